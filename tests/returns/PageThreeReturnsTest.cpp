// Whole returns filed with page 3, the separately taxed incomes: the
// retirement income that no carried loss reduced, in its plain box.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class PageThreeReturns : public CRvReturnTest {};

TEST_P(PageThreeReturns, RetirementIncomeWithNoLossCarried)
{
    // A salary slip of 5,000,000 (100,000 withheld): salary income
    // 5,000,000 - (5,000,000 x 20 % + 440,000) = 3,560,000; with the basic
    // deduction alone 3,080,000 taxed: 3,080,000 x 10 % - 97,500 = 210,500.
    // A retirement allowance of 10,000,000 after 20 years of service, typed in
    // the retirement dialog: the deduction 400,000 x 20 = 8,000,000 (Income
    // Tax Act art. 30 (3)), the income (10,000,000 - 8,000,000) / 2 =
    // 1,000,000, taxed apart at 5 %: 50,000.
    // No loss is carried, so the carried-loss deduction of the retirement
    // income is 0, and page 3 shows the 1,000,000 in its plain box, with no
    // bracketed box (that box is for an income a carried loss reduced).
    // Tax 210,500 + 50,000 = 260,500; the 2024 reduction 30,000: 230,500;
    // reconstruction 230,500 x 2.1 % = 4,840.5, 4,840; 235,340 less 100,000
    // withheld = 135,340, 135,300 due.
    Run({__LINE__, "retirement income, nothing carried", {30, 40, 50, 3011}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "5000000"},
             {__LINE__, 17584, 0, "100000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             {__LINE__, 3231, 0, "1"},
             {__LINE__, 3247, 0, "10000000", IDC_IC_INPUT},
             {__LINE__, 3248, 0, "20", IDC_IC_INPUT},
         },
         {
             // The retirement dialog and the income by kind.
             {__LINE__, 3250, 0, "8000000"},
             {__LINE__, 3254, 0, "1000000"},
             {__LINE__, 8318, 0, "1000000"},
             {__LINE__, 8400, 0, "0"},
             {__LINE__, 8323, 0, "0"},
             {__LINE__, 8324, 0, "1000000"},
             // Page 3: the plain box, no bracketed box.
             {__LINE__, 9729, 0, "10000000"},
             {__LINE__, 9755, 0, RV_NULL},
             {__LINE__, 9756, 0, "1000000"},
             {__LINE__, 9757, 0, RV_NULL},
             {__LINE__, 9758, 0, RV_NULL},
             {__LINE__, 9761, 0, "3080000"},
             {__LINE__, 9793, 0, "1000000"},
             {__LINE__, 9795, 0, "210500"},
             {__LINE__, 9802, 0, "50000"},
             {__LINE__, 9803, 0, "260500"},
             // Page 1.
             {__LINE__, 9066, 0, "260500"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "230500"},
             {__LINE__, 9093, 0, "4840"},
             {__LINE__, 9094, 0, "235340"},
             {__LINE__, 9097, 0, "100000"},
             {__LINE__, 9098, 0, "135300"},
         }});
}

VANTA_ON_BOTH_ENGINES(PageThreeReturns);

}  // namespace
