// Whole returns with dividends: listed-share dividends from the payment
// notices, taxed with the other income (with the dividend credit) or
// separately on page 3.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class DividendReturns : public CRvReturnTest {};

TEST_P(DividendReturns, ListedDividendsTaxedWithTheOtherIncome)
{
    // A payment notice of listed-share dividends, 500,000 with 76,575 of
    // income tax withheld (15.315 %), taxed with the other income (the
    // documents' treatment 0).
    // Total income 4,360,000 + 500,000 = 4,860,000; taxable 3,500,000; tax
    // 3,500,000 x 20 % - 427,500 = 272,500. Dividend credit: the taxable income
    // is within 10,000,000, 500,000 x 10 % = 50,000. 222,500 less the 30,000
    // reduction 192,500; reconstruction 192,500 x 2.1 % = 4,042.5, 4,042;
    // 196,542 less 120,000 + 76,575 withheld: a refund of 33.
    Run({__LINE__, "salary and listed dividends, aggregate taxation", {30, 40, 3011, 3101}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18166, 0, "0"},
             {__LINE__, 18275, 0, "東邦電機株式会社"},
             {__LINE__, 18279, 0, "1"},
             {__LINE__, 18276, 0, "500000"},
             {__LINE__, 18277, 0, "76575"},
         },
         {
             {__LINE__, 2997, 0, "500000"},
             {__LINE__, 2999, 0, "76575"},
             {__LINE__, 8971, 0, "500000"},
             {__LINE__, 9009, 0, "500000"},
             {__LINE__, 9021, 0, "4860000"},
             {__LINE__, 9063, 0, "1360000"},
             {__LINE__, 9064, 0, "3500000"},
             {__LINE__, 9066, 0, "272500"},
             {__LINE__, 9067, 0, "50000"},
             {__LINE__, 9085, 0, "222500"},
             {__LINE__, 9092, 0, "192500"},
             {__LINE__, 9093, 0, "4042"},
             {__LINE__, 9094, 0, "196542"},
             {__LINE__, 9097, 0, "196575"},
             {__LINE__, 9098, 0, "-33"},
             {__LINE__, 9104, 0, "33"},
         }});
}

TEST_P(DividendReturns, ListedDividendsTaxedSeparatelyOnPageThree)
{
    // The same slip and a notice of 400,000 of listed-share dividends with
    // 61,260 withheld (15.315 %), taxed separately (the documents' treatment
    // 1), page 3 selected.
    // Page 3: the aggregate taxable income 4,360,000 - 1,360,000 = 3,000,000
    // takes every deduction; its tax 3,000,000 x 10 % - 97,500 = 202,500. The
    // listed dividends 400,000 are taxable whole: 15 %, 60,000. Tax 262,500,
    // no dividend credit; less the 30,000 reduction 232,500; reconstruction
    // 232,500 x 2.1 % = 4,882.5, 4,882; 237,382 less 120,000 + 61,260
    // withheld = 56,122, 56,100 due.
    Run({__LINE__, "salary and listed dividends, separate taxation", {30, 40, 50, 3011, 3101}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18166, 0, "1"},
             {__LINE__, 18275, 0, "東邦電機株式会社"},
             {__LINE__, 18279, 0, "1"},
             {__LINE__, 18276, 0, "400000"},
             {__LINE__, 18277, 0, "61260"},
         },
         {
             {__LINE__, 2997, 0, RV_NULL},
             {__LINE__, 3276, 0, "400000"},
             {__LINE__, 3279, 0, "61260"},
             {__LINE__, 9009, 0, RV_NULL},
             {__LINE__, 9021, 0, "4360000"},
             {__LINE__, 9726, 0, "400000"},
             {__LINE__, 8349, 0, "400000"},
             {__LINE__, 9761, 0, "3000000"},
             {__LINE__, 9795, 0, "202500"},
             {__LINE__, 9784, 0, "400000"},
             {__LINE__, 9799, 0, "60000"},
             {__LINE__, 9803, 0, "262500"},
             {__LINE__, 9066, 0, "262500"},
             {__LINE__, 9067, 0, RV_NULL},
             {__LINE__, 9092, 0, "232500"},
             {__LINE__, 9093, 0, "4882"},
             {__LINE__, 9094, 0, "237382"},
             {__LINE__, 9097, 0, "181260"},
             {__LINE__, 9098, 0, "56100"},
         }});
}

VANTA_ON_BOTH_ENGINES(DividendReturns);

}  // namespace
