// Whole returns of pensioners: the public pension from its withholding slip,
// the pension deduction of a taxpayer of 65 or over, and the self-medication
// deduction in place of the medical-expense deduction.
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class PensionReturns : public CRvReturnTest {};

TEST_P(PensionReturns, PensionOverSixtyFiveWithSelfMedication)
{
    // Born 10 May 1955 (昭和30年): 69 at the end of 2024. One public-pension
    // slip: 2,400,000 paid, 48,000 withheld, 120,000 of care-insurance
    // premiums taken from it.
    // Pension income, 65 or over, other income nil: 2,400,000 is at most
    // 3,300,000, so 1,100,000 is deducted: 1,300,000.
    // Self-medication: 40,000 paid, less 12,000: 28,000.
    // Deductions 120,000 + 28,000 + 480,000 = 628,000; taxable 672,000; tax
    // 5 %: 33,600; less the 30,000 reduction 3,600; reconstruction
    // 3,600 x 2.1 % = 75.6, 75; 3,675 less the 48,000 withheld: a refund of
    // 44,325 (a refund is not rounded).
    Run({__LINE__, "pensioner, self-medication", {30, 40, 3031, 170}, 1,
         {
             {__LINE__, 12, 0, "6"}, {__LINE__, 13, 0, "12"}, {__LINE__, 14, 0, "31"},
             {__LINE__, 62, 0, "3"}, {__LINE__, 63, 0, "30"}, {__LINE__, 64, 0, "5"}, {__LINE__, 65, 0, "10"},
             {__LINE__, 17777, 0, "老齢基礎年金"},
             {__LINE__, 17764, 0, "2400000"},
             {__LINE__, 17766, 0, "48000"},
             {__LINE__, 17776, 0, "120000"},
             {__LINE__, 17780, 0, "日本年金機構"},
             {__LINE__, 10795, 0, "市販薬"},
             {__LINE__, 10798, 0, "40000"},
         },
         {
             {__LINE__, 66, 0, "69"},
             {__LINE__, 3020, 0, "2400000"},
             {__LINE__, 8974, 0, "2400000"},
             {__LINE__, 9012, 0, "1300000"},
             {__LINE__, 9017, 0, "1300000"},
             {__LINE__, 9021, 0, "1300000"},
             {__LINE__, 10790, 0, "28000"},
             {__LINE__, 7581, 0, "1"},
             {__LINE__, 9061, 0, "28000"},
             {__LINE__, 9023, 0, "120000"},
             {__LINE__, 9063, 0, "628000"},
             {__LINE__, 9064, 0, "672000"},
             {__LINE__, 9066, 0, "33600"},
             {__LINE__, 9092, 0, "3600"},
             {__LINE__, 9093, 0, "75"},
             {__LINE__, 9094, 0, "3675"},
             {__LINE__, 9097, 0, "48000"},
             {__LINE__, 9119, 0, "48000"},
             {__LINE__, 9098, 0, "-44325"},
             {__LINE__, 9104, 0, "44325"},
         }});
}

VANTA_ON_BOTH_ENGINES(PensionReturns);

}  // namespace
