// Whole returns with the tax calculation sheet: the resident tax that the
// return's figures give, municipal and prefectural, with the per-capita
// levies the user types.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class TaxSheetReturns : public CRvReturnTest {};

TEST_P(TaxSheetReturns, ResidentTaxOfASalariedEmployee)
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

// The income tax of the tax calculation sheet (sheet kind 340) is page 1's:
// it takes the disaster reduction and the 2024 fixed-amount reduction before
// the reconstruction tax, as page 1 does, on either form.
TEST_P(TaxSheetReturns, TheIncomeTaxTakesTheReductionsOfPageOne)
{
    // Form B, one slip: 8,000,000 paid, 300,000 withheld, 1,200,000 social
    // insurance; the disaster reduction applies (the choice on page 1).
    // Salary income 8,000,000 - (8,000,000 x 10 % + 1,100,000) = 6,100,000;
    // deductions 1,200,000 + basic 480,000 = 1,680,000; taxable 4,420,000;
    // tax 4,420,000 x 20 % - 427,500 = 456,500. The disaster reduction (Act
    // on the Reduction of Taxes for Disaster Victims art. 2): a total income
    // above 5,000,000 and at most 7,500,000 halves the tax, 228,250; left
    // 228,250. The fixed-amount reduction for the taxpayer alone (Special
    // Taxation Measures Act art. 41-3-3) 30,000: 198,250. Reconstruction tax
    // 198,250 x 2.1 % = 4,163.25, 4,163; 202,413 less 300,000 withheld: a
    // refund of 97,587. The sheet: the tax 456,500 less both reductions
    // 198,250, less the 300,000 withheld -101,750, plus 4,163: -97,587, as
    // page 1 (it took neither reduction: 456,500 - 300,000 + 9,586 = 166,086,
    // 166,000 due).
    Run({__LINE__, "form B with the disaster reduction", {30, 40, 3011, 340}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "8000000"},
             {__LINE__, 17584, 0, "300000"},
             {__LINE__, 17586, 0, "1200000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             {__LINE__, 9186, 0, "0"},
         },
         {
             {__LINE__, 9021, 0, "6100000"}, {__LINE__, 9063, 0, "1680000"}, {__LINE__, 9064, 0, "4420000"},
             {__LINE__, 9066, 0, "456500"},  {__LINE__, 9085, 0, "456500"},  {__LINE__, 9086, 0, "228250"},
             {__LINE__, 9087, 0, "228250"},  {__LINE__, 9089, 0, "30000"},   {__LINE__, 9092, 0, "198250"},
             {__LINE__, 9093, 0, "4163"},    {__LINE__, 9094, 0, "202413"},  {__LINE__, 9097, 0, "300000"},
             {__LINE__, 9098, 0, "-97587"},  {__LINE__, 14632, 0, "6100000"}, {__LINE__, 14633, 0, "1680000"},
             {__LINE__, 14634, 0, "4420000"}, {__LINE__, 14635, 0, "456500"}, {__LINE__, 14637, 0, "198250"},
             {__LINE__, 14639, 0, "198250"}, {__LINE__, 14640, 0, "300000"}, {__LINE__, 14641, 0, "-101750"},
             {__LINE__, 14642, 0, "4163"},   {__LINE__, 14643, 0, "-97587"},
         }});
    // Form A, one slip: 3,000,000 paid, 20,000 withheld. Salary income
    // 2,020,000, taxable 1,540,000 (the basic deduction alone), tax 77,000;
    // form A takes the fixed-amount reduction 30,000 within its 8529:
    // 47,000, reconstruction tax 987, 47,987 less 20,000: 27,900 to pay. The
    // sheet: 77,000 less the 30,000 of form A's rule, 47,000; less the 20,000
    // withheld 27,000, plus 987: 27,987, 27,900 (it gave 77,000 - 20,000 +
    // 1,617 = 58,617, 58,600).
    Run({__LINE__, "form A", {10, 20, 3011, 340}, 1,
         {RV_FORM_A_SALARY_SLIP},
         {
             {__LINE__, 8512, 0, "77000"},   {__LINE__, 8529, 0, "47000"},   {__LINE__, 8535, 0, "27900"},
             {__LINE__, 14632, 0, "2020000"}, {__LINE__, 14634, 0, "1540000"}, {__LINE__, 14635, 0, "77000"},
             {__LINE__, 14637, 0, "47000"},  {__LINE__, 14639, 0, "47000"},  {__LINE__, 14640, 0, "20000"},
             {__LINE__, 14641, 0, "27000"},  {__LINE__, 14642, 0, "987"},    {__LINE__, 14643, 0, "27900"},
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
TEST_P(TaxSheetReturns, NoPerCapitaLevyBelowItsThreshold)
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

VANTA_ON_BOTH_ENGINES(TaxSheetReturns);

}  // namespace
