// Whole returns with the tax calculation sheet: the resident tax that the
// return's figures give, municipal and prefectural, with the per-capita
// levies the user types.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class TaxSheetReturns : public CRvReturnTest {};

TEST_F(TaxSheetReturns, ResidentTaxOfASalariedEmployee)
{
    // The salary slip with 100,000 of new-contract life premiums; not a
    // designated city. Per-capita levies typed: municipal 3,000, prefectural
    // 1,000.
    // Resident-tax deductions: social insurance 880,000, life insurance
    // (new contracts above 56,000) 28,000, basic 430,000: 1,338,000.
    // Taxable 4,360,000 - 1,338,000 = 3,022,000. Income levy: municipal 6 %
    // 181,320, prefectural 4 % 120,880.
    // Adjustment deduction: the differences of the personal deductions are
    // the basic 50,000 alone; taxable 1,022,000 above 2,000,000 leaves
    // nothing above the minimum: 1,500 municipal, 1,000 prefectural.
    // Municipal 3,000 + 179,820 = 182,820, 182,800; prefectural 1,000 +
    // 119,880 = 120,880, 120,800; together 303,600, with the 1,000 fixed
    // levy 304,600.
    Run({__LINE__, "resident tax on the tax calculation sheet", {30, 40, 3011, 340}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 17594, 0, "100000"},
             {__LINE__, 14726, 0, "3000"},
             {__LINE__, 14748, 0, "1000"},
         },
         {
             {__LINE__, 14671, 0, "4360000"},
             {__LINE__, 14683, 0, "880000"},
             {__LINE__, 14685, 0, "28000"},
             {__LINE__, 14694, 0, "430000"},
             {__LINE__, 14697, 0, "1338000"},
             {__LINE__, 14698, 0, "3022000"},
             {__LINE__, 14799, 0, "6"},
             {__LINE__, 14800, 0, "4"},
             {__LINE__, 14727, 0, "181320"},
             {__LINE__, 14749, 0, "120880"},
             {__LINE__, 14735, 0, "181320"},
             {__LINE__, 14757, 0, "120880"},
             {__LINE__, 7813, 0, "50000"},
             {__LINE__, 14737, 0, "1500"},
             {__LINE__, 14759, 0, "1000"},
             {__LINE__, 14744, 0, "179820"},
             {__LINE__, 14766, 0, "119880"},
             {__LINE__, 14747, 0, "182800"},
             {__LINE__, 14769, 0, "120800"},
             {__LINE__, 14791, 0, "303600"},
             {__LINE__, 14792, 0, "1000"},
             {__LINE__, 14793, 0, "304600"},
         }});
}

// A salary slip with nothing withheld, for the return year.
std::vector<RvTyped> Slip(const char* paid)
{
    return {RV_YEAR_2024,
            {__LINE__, 17580, 0, "給料・賞与"},
            {__LINE__, 17581, 0, paid},
            {__LINE__, 17616, 0, "株式会社北辰"}};
}

// The sheet's per-capita lines, the forest environment levy and the resident
// tax: the per-capita levies municipal p and prefectural q, the forest levy
// f, with nothing else to pay (the income levy 0 below its own threshold).
std::vector<RvFigure> PerCapitaLines(const char* p, const char* q, const char* total, const char* f,
                                     const char* due)
{
    return {{__LINE__, 14747, 0, p},     {__LINE__, 14769, 0, q},     {__LINE__, 14770, 0, total},
            {__LINE__, 14791, 0, total}, {__LINE__, 14792, 0, f},     {__LINE__, 14793, 0, due},
            {__LINE__, 14727, 0, "0"},   {__LINE__, 14749, 0, "0"},   {__LINE__, 7739, 0, "TRUE"}};
}

// Below the per-capita threshold no per-capita levy is due (Local Tax Act
// art. 295(3) and its order art. 47-3, a first-class municipality: 350,000
// for each member of the household, the taxpayer included, and 100,000,
// with 210,000 more for a spouse or dependant), and so no forest environment
// levy, which falls on those who owe the municipal per-capita levy (Forest
// Environment Tax Act). The income levy is 0 below its own threshold
// (supplementary provisions art. 3-3: 320,000 in place of 210,000).
TEST_F(TaxSheetReturns, NoPerCapitaLevyBelowItsThreshold)
{
    // A single person paid 1,000,000: salary income 1,000,000 - 550,000 =
    // 450,000, at the threshold 350,000 + 100,000.
    Run({__LINE__, "single at 450,000", {30, 40, 3011, 340}, 1, Slip("1000000"),
         Join<RvFigure>({{__LINE__, 7758, 0, "450000"}, {__LINE__, 7742, 0, "TRUE"}},
              PerCapitaLines("0", "0", "0", "0", "0"))});
    // A couple, the wife without income, the husband paid 1,560,000: salary
    // income 1,010,000, at the threshold 2 x 350,000 + 100,000 + 210,000.
    Run({__LINE__, "a couple at 1,010,000", {30, 40, 3011, 340}, 1,
         Join<RvTyped>(Slip("1560000"), {{__LINE__, 79, 0, "山田花子"}, {__LINE__, 98, 0, "0"}}),
         Join<RvFigure>({{__LINE__, 7758, 0, "1010000"}, {__LINE__, 7805, 0, "TRUE"}, {__LINE__, 7742, 0, "TRUE"}},
              PerCapitaLines("0", "0", "0", "0", "0"))});
    // One dependant, paid 1,550,000: salary income 1,000,000, within the
    // threshold 1,010,000.
    Run({__LINE__, "one dependant at 1,000,000", {30, 40, 3011, 340}, 1,
         Join<RvTyped>(Slip("1550000"), {{__LINE__, 261, 0, "山田一郎"}, {__LINE__, 286, 0, "0"}}),
         Join<RvFigure>({{__LINE__, 7758, 0, "1000000"}, {__LINE__, 7742, 0, "TRUE"}},
              PerCapitaLines("0", "0", "0", "0", "0"))});
    // A couple paid 1,650,000: salary income by the statute's table 1,650,000
    // / 4 = 412,500, 412,000 x 4 = 1,648,000 x 60 % + 100,000 = 1,088,800,
    // above the per-capita threshold 1,010,000 and within the income levy's
    // 1,120,000: the per-capita levies 3,000 and 1,000 and the forest levy
    // 1,000 are due, no income levy: 5,000.
    Run({__LINE__, "a couple at 1,088,800", {30, 40, 3011, 340}, 1,
         Join<RvTyped>(Slip("1650000"), {{__LINE__, 79, 0, "山田花子"}, {__LINE__, 98, 0, "0"}}),
         Join<RvFigure>({{__LINE__, 7758, 0, "1088800"}, {__LINE__, 7741, 0, "TRUE"}, {__LINE__, 7742, 0, "FALSE"}},
              PerCapitaLines("3000", "1000", "4000", "1000", "5000"))});
}

}  // namespace
