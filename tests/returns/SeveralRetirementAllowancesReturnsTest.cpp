// Whole returns with two retirement allowances of the year whose service
// periods lie apart: the years of service count the longest period and the
// parts of the other outside it, not the gap between them.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class SeveralRetirementAllowancesReturns : public CRvReturnTest {};

TEST_P(SeveralRetirementAllowancesReturns, TheGapBetweenTheServicePeriodsDoesNotCount)
{
    // Beside the salary slip (salary income 4,360,000, deductions 1,360,000:
    // 3,000,000 taxed, 3,000,000 x 10 % - 97,500 = 202,500, Income Tax Act
    // art. 89), two retirement-income slips of the year, both of the first
    // kind (the slip's provision choice 1), nothing withheld: a
    // lump sum of 3,000,000 for the service from 1 April 2000 to 31 March
    // 2006 (6 years) and an allowance of 10,000,000 for the service from 1
    // April 2015 to 31 March 2024 (9 years).
    // Years of service: the longer period, 9 years, and the other, which
    // does not overlap it, 6 years: 15 (Income Tax Order art. 69 (1) (ii);
    // not the 24 years from 2000 to 2024).
    // Deduction 400,000 x 15 = 6,000,000 (Income Tax Act art. 30 (3) (i));
    // income (13,000,000 - 6,000,000) / 2 = 3,500,000 (art. 30 (2)), taxed
    // apart: 3,500,000 x 20 % - 427,500 = 272,500 (art. 89, 22 (3)).
    // Page 1: 202,500 + 272,500 = 475,000; the 2024 reduction 30,000
    // (Special Taxation Measures Act art. 41-3-3): 445,000; reconstruction
    // tax 445,000 x 2.1 % = 9,345 (Reconstruction Finance Act art. 13):
    // 454,345; less 120,000 withheld: 334,345, 334,300 due (Act on General
    // Rules art. 119).
    Run({__LINE__, "two retirement allowances with a gap between them", {30, 40, 50, 3011, 3021}, 1,
         {
             RV_SALARY_SLIP,
             {__LINE__, 17634, 0, "1"},
             {__LINE__, 17634, 1, "1"},
             {__LINE__, 17635, 0, "3000000"},
             {__LINE__, 17636, 0, "0"},
             {__LINE__, 17645, 0, "20000401"},
             {__LINE__, 17650, 0, "20060331"},
             {__LINE__, 17684, 0, "株式会社北辰"},
             {__LINE__, 17635, 1, "10000000"},
             {__LINE__, 17636, 1, "0"},
             {__LINE__, 17645, 1, "20150401"},
             {__LINE__, 17650, 1, "20240331"},
             {__LINE__, 17684, 1, "株式会社南星"},
             {__LINE__, 3231, 0, "2"},
         },
         {
             // The retirement dialog and section E.
             {__LINE__, 3247, 0, "13000000"},
             {__LINE__, 3248, 0, "15"},
             {__LINE__, 3250, 0, "6000000"},
             {__LINE__, 3255, 0, "3500000"},
             // Page 3.
             {__LINE__, 9729, 0, "13000000"},
             {__LINE__, 9756, 0, "3500000"},
             {__LINE__, 9793, 0, "3500000"},
             {__LINE__, 9795, 0, "202500"},
             {__LINE__, 9802, 0, "272500"},
             {__LINE__, 9803, 0, "475000"},
             // Page 1.
             {__LINE__, 9066, 0, "475000"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "445000"},
             {__LINE__, 9093, 0, "9345"},
             {__LINE__, 9094, 0, "454345"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 9098, 0, "334300"},
         }});
}

VANTA_ON_BOTH_ENGINES(SeveralRetirementAllowancesReturns);

}  // namespace
