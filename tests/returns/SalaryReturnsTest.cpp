// Whole returns of salaried employees: the salary from the withholding slip
// (the payer document) or typed in the salary dialog, through form B's pages
// 1 and 2 to the tax due.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class SalaryReturns : public CRvReturnTest {};

TEST_P(SalaryReturns, OneSlipWithSocialInsuranceAndLifeInsurance)
{
    // One slip: 6,000,000 paid, 120,000 withheld, 880,000 social insurance,
    // 100,000 of new-contract life premiums.
    // Salary income: 6,000,000 x 20 % + 440,000 = 1,640,000 deducted, 4,360,000.
    // Life insurance, new contracts above 80,000: 40,000.
    // Deductions: 880,000 + 40,000 + basic 480,000 = 1,400,000.
    // Taxable 2,960,000: tax 2,960,000 x 10 % - 97,500 = 198,500; the 2024
    // fixed-amount reduction for the taxpayer alone 30,000 leaves 168,500;
    // reconstruction tax 168,500 x 2.1 % = 3,538.5, 3,538 (whole yen, down);
    // 172,038 less 120,000 withheld = 52,038, 52,000 due (hundreds, down).
    // The export of the link program carries the taxpayer's name and the
    // year of the return.
    Run({__LINE__, "one salary slip", {30, 40, 3011}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 4, 0, "山田太郎"},
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "6000000"},
             {__LINE__, 17584, 0, "120000"},
             {__LINE__, 17586, 0, "880000"},
             {__LINE__, 17594, 0, "100000"},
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
             {__LINE__, 9027, 0, "40000"},
             {__LINE__, 9051, 0, "480000"},
             {__LINE__, 9063, 0, "1400000"},
             {__LINE__, 9064, 0, "2960000"},
             {__LINE__, 9066, 0, "198500"},
             {__LINE__, 9088, 0, "1"},
             {__LINE__, 9089, 0, "30000"},
             {__LINE__, 9092, 0, "168500"},
             {__LINE__, 9093, 0, "3538"},
             {__LINE__, 9094, 0, "172038"},
             {__LINE__, 9097, 0, "120000"},
             {__LINE__, 9098, 0, "52000"},
             {__LINE__, 9101, 0, "52000"},
         },
         {
             {__LINE__, "<KOMONSAKINAME>山田太郎</KOMONSAKINAME>"},
             {__LINE__, "<SINKOKUNENDO_SEIREKI>2024</SINKOKUNENDO_SEIREKI>"},
         }});
}

TEST_P(SalaryReturns, SalaryTypedInTheDialogWithTheMedicalStatement)
{
    // The salary typed in the salary dialog (choice 1, typed by hand): 5,123,456
    // paid, 98,000 withheld. Salary income by the statute's table: 5,123,456 / 4
    // = 1,280,864, down to thousands 1,280,000, times 4 = 5,120,000; times 80 %
    // less 440,000 = 3,656,000.
    // Social insurance typed on page 2: 720,000.
    // Medical statement: 280,000 + 45,000 paid, 30,000 made good: 295,000, less
    // the smaller of 5 % of 3,656,000 (182,800) and 100,000: 195,000.
    // Deductions 720,000 + 195,000 + 480,000 basic = 1,395,000; taxable
    // 2,261,000; tax 226,100 - 97,500 = 128,600; less the 30,000 reduction
    // 98,600; reconstruction 98,600 x 2.1 % = 2,070.6, 2,070; 100,670 less the
    // 98,000 withheld = 2,670, 2,600 due.
    Run({__LINE__, "salary typed, medical statement", {30, 40, 160}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 3008, 0, "1"},
             {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
             {__LINE__, 3010, 0, "南海商事株式会社", IDC_IC_INPUT},
             {__LINE__, 3011, 0, "5123456", IDC_IC_INPUT},
             {__LINE__, 3013, 0, "98000", IDC_IC_INPUT},
             {__LINE__, 9572, 0, "1"},
             {__LINE__, 9573, 0, "社会保険料"},
             {__LINE__, 9574, 0, "720000"},
             {__LINE__, 10743, 0, "東都病院"},
             {__LINE__, 10753, 0, "280000"},
             {__LINE__, 10755, 0, "30000"},
             {__LINE__, 10743, 1, "さくら薬局"},
             {__LINE__, 10753, 1, "45000"},
         },
         {
             {__LINE__, 8973, 0, "5123456"},
             {__LINE__, 9011, 0, "3656000"},
             {__LINE__, 9021, 0, "3656000"},
             {__LINE__, 10728, 0, "325000"},
             {__LINE__, 10729, 0, "30000"},
             {__LINE__, 10734, 0, "195000"},
             {__LINE__, 9058, 0, "325000"},
             {__LINE__, 9059, 0, "30000"},
             {__LINE__, 9061, 0, "195000"},
             {__LINE__, 9023, 0, "720000"},
             {__LINE__, 9063, 0, "1395000"},
             {__LINE__, 9064, 0, "2261000"},
             {__LINE__, 9066, 0, "128600"},
             {__LINE__, 9092, 0, "98600"},
             {__LINE__, 9093, 0, "2070"},
             {__LINE__, 9094, 0, "100670"},
             {__LINE__, 9097, 0, "98000"},
             {__LINE__, 9098, 0, "2600"},
             {__LINE__, 9101, 0, "2600"},
         }});
}

TEST_P(SalaryReturns, FormATakesTheFixedAmountReduction)
{
    // Return form A with one slip: 3,000,000 paid, 20,000 withheld, nothing
    // else deducted. Salary income 3,000,000 - (3,000,000 x 30 % + 80,000) =
    // 2,020,000; less the basic deduction 480,000, 1,540,000 taxable; tax 5 %:
    // 77,000. The 2024 fixed-amount reduction for the taxpayer alone (Special
    // Taxation Measures Act art. 41-3-3) comes off as on form B: 47,000;
    // reconstruction tax 47,000 x 2.1 % = 987; 47,987 (not 77,000 + 1,617 =
    // 78,617) less 20,000 withheld = 27,987, 27,900 to pay.
    Run({__LINE__, "form A, one salary slip", {10, 20, 3011}, 1,
         {RV_FORM_A_SALARY_SLIP},
         {
             {__LINE__, 8458, 0, "2020000"},
             {__LINE__, 8467, 0, "2020000"},
             {__LINE__, 8496, 0, "480000"},
             {__LINE__, 8509, 0, "480000"},
             {__LINE__, 8510, 0, "1540000"},
             {__LINE__, 8512, 0, "77000"},
             {__LINE__, 8527, 0, "77000"},
             {__LINE__, 8529, 0, "47000"},
             {__LINE__, 8530, 0, "987"},
             {__LINE__, 8531, 0, "47987"},
             {__LINE__, 8534, 0, "20000"},
             {__LINE__, 8535, 0, "27900"},
             {__LINE__, 8537, 0, RV_NULL},
         }});
}

// Form A's fixed-amount reduction on the sheets of the foreign-tax add-ons,
// which show the return's tax line by line: the credits and reductions take
// it on form A as on form B (form B's 9089; form A has no line of its own and
// takes it within 8529), so that the tax less them is the base income tax.
// The salary of FormATakesTheFixedAmountReduction, typed in the salary dialog
// (with an add-on the dialog's salary comes from the add-on's sheets unless
// typed): tax 77,000, the reduction 30,000, 47,000.
TEST_P(SalaryReturns, FormAsReductionOnTheSheetsOfTheForeignTaxAddOns)
{
    const std::vector<RvTyped> slip = {
        RV_YEAR_2024,
        {__LINE__, 5, 0, "0"},
        {__LINE__, 3008, 0, "1"},
        {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
        {__LINE__, 3010, 0, "株式会社北辰", IDC_IC_INPUT},
        {__LINE__, 3011, 0, "3000000", IDC_IC_INPUT},
        {__LINE__, 3013, 0, "20000", IDC_IC_INPUT},
    };
    // The foreign-national sheets (add-on 1), the income tax computation
    // (sheet kind 1080): the tax 77,000, the credits and reductions 30,000
    // (they were empty), the base income tax 47,000. The firm module (add-on
    // 2), its computation (sheet kind 4050): the other credits and reductions
    // taken off, -30,000 (they were empty), the total of the credits -30,000,
    // the base income tax 47,000 = 77,000 - 30,000.
    const struct {
        int line;
        const char* name;
        const char* addOn;
        int sheet;
        std::vector<RvFigure> figures;
    } addOns[] = {
        {__LINE__, "form A, the foreign-national sheets", "ForeignTaxAddOn", 1080,
         {{__LINE__, 8529, 0, "47000"},
          {__LINE__, 25073, 0, "77000"},
          {__LINE__, 25075, 0, "30000"},
          {__LINE__, 25076, 0, "47000"}}},
        {__LINE__, "form A, the firm module", "ForeignTax02AddOn", 4050,
         {{__LINE__, 26427, 0, "77000"},
          {__LINE__, 26432, 0, "-30000"},
          {__LINE__, 26433, 0, "-30000"},
          {__LINE__, 26434, 0, "47000"}}},
    };
    for (const auto& a : addOns) {
        Machine(std::string("[SYOTOKU\\Rv52\\Environment]\ndword \"") + a.addOn + "\" = 1\n");
        Run({a.line, a.name, {10, 20, 3011, a.sheet}, 1, slip, a.figures});
    }
}

VANTA_ON_BOTH_ENGINES(SalaryReturns);

}  // namespace
