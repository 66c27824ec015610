// Whole returns with the tax amount management table (sheet kind 330): the
// next year's income-tax prepayments, worked from the return's tax before the
// 2024 fixed-amount reduction, beside the tax calculation sheet (340) that
// agrees with page 1, and the English tax payment schedule (1100) that shows
// the prepayments.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class PrepaymentReturns : public CRvReturnTest {};

// Form B, one salary slip of 18,000,000 with 1,800,000 social insurance and
// the withheld tax given.
std::vector<RvTyped> HighSalary(const char* withheld)
{
    return {RV_YEAR_2024,
            {__LINE__, 17580, 0, "給料・賞与"},
            {__LINE__, 17581, 0, "18000000"},
            {__LINE__, 17584, 0, withheld},
            {__LINE__, 17586, 0, "1800000"},
            {__LINE__, 17616, 0, "株式会社北辰"}};
}

// The figures both returns share, up to the tax before the withholding.
// Salary income (Income Tax Act art. 28(3), above 8,500,000 the deduction is
// 1,950,000): 18,000,000 - 1,950,000 = 16,050,000. Deductions: social
// insurance 1,800,000 (art. 74) and the basic deduction 480,000 (art. 86, a
// total income up to 24,000,000): 2,280,000. Taxable 13,770,000; the tax
// (art. 89(1), the band above 9,000,000 up to 18,000,000) 13,770,000 x 33 %
// - 1,536,000 = 3,008,100. The 2024 fixed-amount reduction for the taxpayer
// (Special Taxation Measures Act art. 41-3-3, a total income up to
// 18,050,000): 30,000, leaving 2,978,100; the reconstruction tax on it
// (Reconstruction Finance Act art. 13) 2.1 %: 62,540.1, 62,540; together
// 3,040,640.
std::vector<RvFigure> TaxBeforeWithholding()
{
    return {
        {__LINE__, 9021, 0, "16050000"}, {__LINE__, 9063, 0, "2280000"}, {__LINE__, 9064, 0, "13770000"},
        {__LINE__, 9066, 0, "3008100"},  {__LINE__, 9089, 0, "30000"},   {__LINE__, 9092, 0, "2978100"},
        {__LINE__, 9093, 0, "62540"},    {__LINE__, 9094, 0, "3040640"}, {__LINE__, 14635, 0, "3008100"},
        {__LINE__, 14637, 0, "2978100"}, {__LINE__, 14639, 0, "2978100"}, {__LINE__, 14642, 0, "62540"},
    };
}

// The base of the 2025 prepayments (Income Tax Act art. 104(1), the
// Reconstruction Finance Act art. 16) is the tax as if the 2024 reduction had
// not been given: its 2024 amendment keeps the one-year reduction out of the
// next year's base. The sheet's income tax stays page 1's.
TEST_P(PrepaymentReturns, ThePrepaymentsAreWorkedBeforeTheFixedAmountReduction)
{
    // 2,000,000 withheld. Page 1: 3,040,640 - 2,000,000 = 1,040,640, cut to
    // hundreds (Act on General Rules for National Taxes art. 119(1)):
    // 1,040,600; the sheet's 14643 the same. The base: the tax 3,008,100
    // with its 2.1 % 63,170 (63,170.1), less the 2,000,000 withheld:
    // 1,071,270. Each prepayment a third (art. 104(1)): 357,090, cut to
    // hundreds (art. 119(1)): 357,000 (from the sheet's 1,040,600 it was
    // 346,800). The table's fifth and ninth rows (the prepayments of July
    // and November) show them.
    Run({__LINE__, "2,000,000 withheld", {30, 40, 3011, 340, 330}, 1, HighSalary("2000000"),
         Join<RvFigure>(TaxBeforeWithholding(),
                        {
                            {__LINE__, 9097, 0, "2000000"},
                            {__LINE__, 9098, 0, "1040600"},
                            {__LINE__, 14640, 0, "2000000"},
                            {__LINE__, 14641, 0, "978100"},
                            {__LINE__, 14643, 0, "1040600"},
                            {__LINE__, 14587, 0, "1071270"},
                            {__LINE__, 14588, 0, "357000"},
                            {__LINE__, 14589, 0, "357000"},
                            {__LINE__, 14620, 4, "357000"},
                            {__LINE__, 14620, 8, "357000"},
                        })});
    // 2,900,000 withheld. Page 1: 3,040,640 - 2,900,000 = 140,640, 140,600.
    // The base: 3,071,270 - 2,900,000 = 171,270, at least 150,000 (art.
    // 104(1)), so prepayments are due: 57,090 each, 57,000 (the sheet's 140,600
    // was below 150,000 and gave none).
    Run({__LINE__, "2,900,000 withheld", {30, 40, 3011, 340, 330}, 1, HighSalary("2900000"),
         Join<RvFigure>(TaxBeforeWithholding(),
                        {
                            {__LINE__, 9097, 0, "2900000"},
                            {__LINE__, 9098, 0, "140600"},
                            {__LINE__, 14640, 0, "2900000"},
                            {__LINE__, 14641, 0, "78100"},
                            {__LINE__, 14643, 0, "140600"},
                            {__LINE__, 14587, 0, "171270"},
                            {__LINE__, 14588, 0, "57000"},
                            {__LINE__, 14589, 0, "57000"},
                            {__LINE__, 14620, 4, "57000"},
                            {__LINE__, 14620, 8, "57000"},
                        })});
}

// The English tax payment schedule of the foreign-national sheets (add-on 1,
// sheet kind 1100) shows the prepayments of the table while its base is at
// least 150,000 and its provisional-tax lines are chosen. The salary of the
// returns above typed in the salary dialog (with an add-on the dialog's
// salary comes from the add-on's sheets unless typed), nothing withheld, the
// social insurance on page 2: the tax 3,040,640 with the reduction, 3,040,600
// due. The base 3,008,100 + 63,170 = 3,071,270; a third 1,023,756, cut to
// hundreds 1,023,700 on the table and on the schedule (from the sheet's
// 3,040,600 it was 1,013,500).
TEST_P(PrepaymentReturns, TheForeignNationalScheduleShowsThePrepayments)
{
    Machine("[SYOTOKU\\Rv52\\Environment]\ndword \"ForeignTaxAddOn\" = 1\n");
    Run({__LINE__, "the schedule, nothing withheld", {30, 40, 340, 330, 1100}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 3008, 0, "1"},
             {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
             {__LINE__, 3010, 0, "株式会社北辰", IDC_IC_INPUT},
             {__LINE__, 3011, 0, "18000000", IDC_IC_INPUT},
             {__LINE__, 9572, 0, "1"},
             {__LINE__, 9573, 0, "社会保険料"},
             {__LINE__, 9574, 0, "1800000"},
             {__LINE__, 25194, 0, "TRUE"},
         },
         Join<RvFigure>(TaxBeforeWithholding(),
                        {
                            {__LINE__, 9098, 0, "3040600"},
                            {__LINE__, 14643, 0, "3040600"},
                            {__LINE__, 14587, 0, "3071270"},
                            {__LINE__, 14588, 0, "1023700"},
                            {__LINE__, 14589, 0, "1023700"},
                            {__LINE__, 25185, 0, "1023700"},
                            {__LINE__, 25188, 0, "1023700"},
                        })});
}

VANTA_ON_BOTH_ENGINES(PrepaymentReturns);

}  // namespace
