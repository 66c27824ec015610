// Whole returns of salaried employees: the salary from the withholding slip
// (the payer document) or typed in the salary dialog, through form B's pages
// 1 and 2 to the tax due.
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class SalaryReturns : public CRvReturnTest {};

// The return year 令和6年 (2024), typed on the basic information.
#define RV_YEAR_2024 {__LINE__, 12, 0, "6"}, {__LINE__, 13, 0, "12"}, {__LINE__, 14, 0, "31"}

TEST_F(SalaryReturns, OneSlipWithSocialInsurance)
{
    // One slip: 6,000,000 paid, 120,000 withheld, 880,000 social insurance.
    // Salary income: 6,000,000 x 20 % + 440,000 = 1,640,000 deducted, 4,360,000.
    // Deductions: social insurance 880,000 + basic 480,000 = 1,360,000.
    // Taxable 3,000,000: tax 3,000,000 x 10 % - 97,500 = 202,500; the 2024
    // fixed-amount reduction for the taxpayer alone 30,000 leaves 172,500;
    // reconstruction tax 172,500 x 2.1 % = 3,622.5, 3,622 (whole yen, down);
    // 176,122 less 120,000 withheld = 56,122, 56,100 due (hundreds, down).
    Run({__LINE__, "one salary slip", {30, 40, 3011}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "6000000"},
             {__LINE__, 17583, 0, "120000"},
             {__LINE__, 17586, 0, "880000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             {__LINE__, 17615, 0, "東京都千代田区"},
         },
         {
             {__LINE__, 15, 0, "2024"},
             {__LINE__, 3011, 0, "6000000"},
             {__LINE__, 8973, 0, "6000000"},
             {__LINE__, 9011, 0, "4360000"},
             {__LINE__, 9021, 0, "4360000"},
             {__LINE__, 9023, 0, "880000"},
             {__LINE__, 9051, 0, "480000"},
             {__LINE__, 9063, 0, "1360000"},
             {__LINE__, 9064, 0, "3000000"},
             {__LINE__, 9066, 0, "202500"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "172500"},
             {__LINE__, 9093, 0, "3622"},
             {__LINE__, 9094, 0, "176122"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 9098, 0, "56100"},
             {__LINE__, 9101, 0, "56100"},
         }});
}

}  // namespace
