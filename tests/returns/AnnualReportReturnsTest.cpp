// Whole returns with listed shares from the annual trading reports of two
// specified accounts: the share dialog takes the reports together, so that
// one account's loss offsets the other's gain before page 3 taxes them.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class AnnualReportReturns : public CRvReturnTest {};

TEST_P(AnnualReportReturns, TheReportsOfTwoAccountsMakeOneIncome)
{
    // Beside the salary slip (salary income 4,360,000, deductions 1,360,000:
    // 3,000,000 taxed, 3,000,000 x 10 % - 97,500 = 202,500, Income Tax Act
    // art. 89), two annual reports of specified accounts at securities
    // companies: the first (丸の内) 500,000 proceeds against 600,000 of cost,
    // a loss of 100,000; the second (日本橋) 1,000,000 against 800,000, a
    // gain of 200,000 with 30,630 withheld (15.315 %).
    // The listed shares' income of the year is one, over every account
    // (Special Taxation Measures Act art. 37-11 (1); each account's report
    // computed apart, art. 37-11-3): proceeds 1,500,000, income 200,000 -
    // 100,000 = 100,000, no loss; the tax withheld 30,630. The payer stays
    // the first account's.
    // Page 3: 100,000 taxed at 15 % (art. 37-11 (1)): 15,000; with the
    // aggregate tax 217,500. The 2024 reduction 30,000 (art. 41-3-3):
    // 187,500; reconstruction tax 187,500 x 2.1 % = 3,937.5, 3,937
    // (Reconstruction Finance Act art. 13): 191,437. Withheld 120,000 +
    // 30,630 = 150,630; 40,807 due, 40,800 (Act on General Rules art. 119).
    Run({__LINE__, "two specified accounts' annual reports", {30, 40, 50, 3011, 3091}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 18240, 0, "丸の内"},
             {__LINE__, 18241, 0, "1"},
             {__LINE__, 18181, 0, "500000"},
             {__LINE__, 18183, 0, "600000"},
             {__LINE__, 18240, 1, "日本橋"},
             {__LINE__, 18241, 1, "1"},
             {__LINE__, 18181, 1, "1000000"},
             {__LINE__, 18183, 1, "800000"},
             {__LINE__, 18178, 1, "30630"},
         },
         {
             // The reports.
             {__LINE__, 18191, 0, "-100000"},
             {__LINE__, 18191, 1, "200000"},
             // The share dialog and the income by kind.
             {__LINE__, 18243, 0, "丸の内証券会社"},
             {__LINE__, 18243, 1, "日本橋証券会社"},
             {__LINE__, 3204, 0, "丸の内証券会社"},
             {__LINE__, 3205, 0, "1500000"},
             {__LINE__, 3209, 0, "100000"},
             {__LINE__, 3210, 0, RV_NULL},
             {__LINE__, 3206, 0, "30630"},
             {__LINE__, 8330, 0, "100000"},
             // Page 3.
             {__LINE__, 9725, 0, "1500000"},
             {__LINE__, 9739, 0, RV_NULL},
             {__LINE__, 9740, 0, "100000"},
             {__LINE__, 9781, 0, "100000"},
             {__LINE__, 9795, 0, "202500"},
             {__LINE__, 9798, 0, "15000"},
             {__LINE__, 9803, 0, "217500"},
             {__LINE__, 9822, 0, "30630"},
             // Page 1.
             {__LINE__, 9066, 0, "217500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "187500"},
             {__LINE__, 9093, 0, "3937"},
             {__LINE__, 9094, 0, "191437"},
             {__LINE__, 9097, 0, "150630"},
             {__LINE__, 9098, 0, "40800"},
         }});
}

VANTA_ON_BOTH_ENGINES(AnnualReportReturns);

}  // namespace
