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

// The base of the prepayments is the tax on the taxable total income alone
// (Income Tax Act art. 104(1)): the separately taxed incomes are no part of
// it, neither is the income that the article leaves out (the comprehensive
// transfers, the occasional, the miscellaneous income with the public
// pensions, the extraordinary income), and only the tax withheld on the
// incomes that remain comes off it.
//
// A salary of 8,000,000 with 300,000 withheld and 1,000,000 of social
// insurance; listed-share dividends of 1,000,000 on a payment notice, taxed
// separately, with 153,150 withheld (15.315 %) and 300,000 of interest on
// the money borrowed for the shares (Income Tax Act art. 24(2)): a dividend
// income of 700,000; a plot of land owned for more than five years sold for
// 20,000,000 that cost 18,000,000, with 1,000,000 of expenses: a long-term
// gain of 1,000,000.
// Salary income (art. 28(3), 6,600,000 to 8,500,000: 10 % + 1,100,000):
// 8,000,000 - 1,900,000 = 6,100,000. Deductions: social insurance 1,000,000
// (art. 74) and the basic deduction 480,000 (art. 86; the total income
// 6,100,000 + 700,000 + 1,000,000 = 7,800,000): 1,480,000, all taken by the
// salary income. Page 3: the taxable total income 4,620,000, its tax (art.
// 89(1), 3,300,000 to 6,950,000) 4,620,000 x 20 % - 427,500 = 496,500; the
// dividends 700,000 x 15 % = 105,000 (Special Taxation Measures Act art.
// 8-4(1)); the land 1,000,000 x 15 % = 150,000 (art. 31(1)): 751,500. Less
// the 2024 reduction 30,000 (art. 41-3-3): 721,500; reconstruction tax 2.1 %
// 15,151 (15,151.5; Reconstruction Finance Act art. 13): 736,651, less the
// 453,150 withheld: 283,501, 283,500 due.
// The sheet taxes the salary and the dividends (14632 6,800,000): 496,500 +
// 105,000 = 601,500, less the reduction 571,500, 12,001 (12,001.5) of
// reconstruction tax, less all 453,150 withheld: 130,351, 130,300.
// The base: the tax on the taxable total income 496,500 (the sheet's
// 601,500 less its 105,000 on the dividends), its 2.1 % 10,426 (10,426.5;
// Reconstruction Finance Act art. 16), less the 300,000 withheld on the
// salary (not the dividends' 153,150): 206,926, a third each 68,975, cut to
// hundreds (Act on General Rules for National Taxes art. 119(1)): 68,900.
// From the sheet's tax with the dividends and all the tax withheld it was
// 601,500 + 12,631 - 453,150 = 160,981 and 53,600 each.
TEST_P(PrepaymentReturns, TheSeparatelyTaxedDividendsStayOutOfTheBase)
{
    Run({__LINE__, "salary, separate dividends, a long-term land gain", {30, 40, 50, 230, 3011, 3101, 340, 330}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "8000000"},
             {__LINE__, 17584, 0, "300000"},
             {__LINE__, 17586, 0, "1000000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             {__LINE__, 18166, 0, "1"},
             {__LINE__, 18275, 0, "東邦電機株式会社"},
             {__LINE__, 18279, 0, "1"},
             {__LINE__, 18276, 0, "1000000"},
             {__LINE__, 18277, 0, "153150"},
             {__LINE__, 18291, 0, "300000"},
             {__LINE__, 12750, 0, "東京都杉並区高円寺"},
             {__LINE__, 12842, 0, "20000000"},
             {__LINE__, 12903, 0, "18000000"},
             {__LINE__, 12996, 0, "1000000"},
             {__LINE__, 13035, 0, "3"},
         },
         {
             // The dividends and their tax withheld.
             {__LINE__, 3276, 0, "1000000"},
             {__LINE__, 3277, 0, "300000"},
             {__LINE__, 3279, 0, "153150"},
             {__LINE__, 8349, 0, "700000"},
             {__LINE__, 8342, 0, "153150"},
             // Page 3 and page 1.
             {__LINE__, 9021, 0, "6100000"},
             {__LINE__, 9063, 0, "1480000"},
             {__LINE__, 9761, 0, "4620000"},
             {__LINE__, 9795, 0, "496500"},
             {__LINE__, 9797, 0, "150000"},
             {__LINE__, 9799, 0, "105000"},
             {__LINE__, 9066, 0, "751500"},
             {__LINE__, 9092, 0, "721500"},
             {__LINE__, 9093, 0, "15151"},
             {__LINE__, 9097, 0, "453150"},
             {__LINE__, 9098, 0, "283500"},
             // The sheet, as it was.
             {__LINE__, 14632, 0, "6800000"},
             {__LINE__, 14635, 0, "601500"},
             {__LINE__, 14637, 0, "571500"},
             {__LINE__, 14640, 0, "453150"},
             {__LINE__, 14642, 0, "12001"},
             {__LINE__, 14643, 0, "130300"},
             // The base and the prepayments of July and November.
             {__LINE__, 14587, 0, "206926"},
             {__LINE__, 14588, 0, "68900"},
             {__LINE__, 14589, 0, "68900"},
             {__LINE__, 14620, 4, "68900"},
             {__LINE__, 14620, 8, "68900"},
         }});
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
