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

VANTA_ON_BOTH_ENGINES(TaxSheetReturns);

}  // namespace
