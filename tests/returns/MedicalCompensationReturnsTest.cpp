// Whole returns with the medical-expense statement (sheet kind 160) and the
// self-medication statement (170): a compensation (insurance and the like)
// takes off only the expense it was paid for, up to that expense, and what it
// pays beyond it is not taken off the other expenses (Income Tax Act art.
// 73(1) with the Basic Circular 73-9; the self-medication purchases, Special
// Taxation Measures Act art. 41-17(1)). The return then claims the larger of
// the two deductions (neither page 2 nor the dialog chooses).
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class MedicalCompensationReturns : public CRvReturnTest {};

// Form B, a salary typed in the salary dialog: 4,000,000 paid, 60,000
// withheld; 600,000 social insurance typed on page 2. Salary income (Income
// Tax Act art. 28(3) and its table): 4,000,000 / 4 = 1,000,000, times 4,
// times 80 % less 440,000 = 2,760,000, the total income that the 5 % of the
// threshold is taken of (art. 73(1)): 138,000, so the threshold is 100,000.
std::vector<RvTyped> Salary()
{
    return {
        RV_YEAR_2024,
        {__LINE__, 3008, 0, "1"},
        {__LINE__, 3009, 0, "給料", IDC_IC_INPUT},
        {__LINE__, 3010, 0, "南海商事株式会社", IDC_IC_INPUT},
        {__LINE__, 3011, 0, "4000000", IDC_IC_INPUT},
        {__LINE__, 3013, 0, "60000", IDC_IC_INPUT},
        {__LINE__, 9572, 0, "1"},
        {__LINE__, 9573, 0, "社会保険料"},
        {__LINE__, 9574, 0, "600000"},
    };
}

// The medical-expense statement: a hospital stay of 150,000 with what the
// insurance paid back for it, a dentist's 80,000 and a pharmacy's 60,000.
std::vector<RvTyped> MedicalRows(const char* stayPaidBack)
{
    return {
        {__LINE__, 10743, 0, "東都病院"},   {__LINE__, 10753, 0, "150000"}, {__LINE__, 10755, 0, stayPaidBack},
        {__LINE__, 10743, 1, "南歯科医院"}, {__LINE__, 10753, 1, "80000"},  {__LINE__, 10743, 2, "さくら薬局"},
        {__LINE__, 10753, 2, "60000"},
    };
}

// The figures every return here shares: the salary income, the total
// income, the withholding.
std::vector<RvFigure> SalaryFigures()
{
    return {
        {__LINE__, 9011, 0, "2760000"}, {__LINE__, 7724, 0, "2760000"}, {__LINE__, 9023, 0, "600000"},
        {__LINE__, 9097, 0, "60000"},
    };
}

TEST_P(MedicalCompensationReturns, AHospitalStayPaidBackBeyondItsCost)
{
    // The self-medication statement beside it: 30,000 of purchases, nothing
    // paid back: 30,000 - 12,000 = 18,000 (Special Taxation Measures Act art.
    // 41-17(1)).
    const std::vector<RvTyped> selfMedication = {
        {__LINE__, 10795, 0, "かぜ薬"},
        {__LINE__, 10798, 0, "30000"},
    };
    // The insurance paid back 200,000 for the 150,000 stay: it takes off the
    // stay, 150,000, and the 50,000 beyond it is not taken off the dentist's
    // or the pharmacy's (Basic Circular 73-9). Paid 290,000, made good
    // 150,000: 140,000, less the threshold 100,000: 40,000 (art. 73(1)). The
    // whole 200,000 taken off left 90,000 and no deduction, and the return
    // chose the self-medication deduction's 18,000. Now 40,000 is the larger
    // (the return's choice 7580 is 0, the medical-expense deduction), page
    // 2's figures are the statement's (9058, 9059) and page 1's box is 40,000.
    // Deductions: 600,000 + 40,000 + the basic 480,000 (art. 86) = 1,120,000;
    // taxable 2,760,000 - 1,120,000 = 1,640,000; tax 5 % (art. 89(1)): 82,000;
    // the 2024 fixed-amount reduction for the taxpayer (Special Taxation
    // Measures Act art. 41-3-3): 52,000; reconstruction tax 2.1 %
    // (Reconstruction Finance Act art. 13): 1,092; 53,092 less the 60,000
    // withheld: -6,908, refunded (a tax due below 0 is not cut).
    Run({__LINE__, "200,000 paid back for a stay of 150,000", {30, 40, 160, 170}, 1,
         Join(Join(Salary(), MedicalRows("200000")), selfMedication),
         Join<RvFigure>(SalaryFigures(), {
                                             {__LINE__, 10724, 0, "290000"},
                                             {__LINE__, 10725, 0, "150000"},
                                             {__LINE__, 10728, 0, "290000"},
                                             {__LINE__, 10729, 0, "150000"},
                                             {__LINE__, 10730, 0, "140000"},
                                             {__LINE__, 10732, 0, "138000"},
                                             {__LINE__, 10733, 0, "100000"},
                                             {__LINE__, 10734, 0, "40000"},
                                             {__LINE__, 10786, 0, RV_NULL},
                                             {__LINE__, 10789, 0, "30000"},
                                             {__LINE__, 10790, 0, "18000"},
                                             {__LINE__, 7580, 0, "0"},
                                             {__LINE__, 7581, 0, "0"},
                                             {__LINE__, 9058, 0, "290000"},
                                             {__LINE__, 9059, 0, "150000"},
                                             {__LINE__, 7582, 0, "40000"},
                                             {__LINE__, 9061, 0, "40000"},
                                             {__LINE__, 9063, 0, "1120000"},
                                             {__LINE__, 9064, 0, "1640000"},
                                             {__LINE__, 9066, 0, "82000"},
                                             {__LINE__, 9089, 0, "30000"},
                                             {__LINE__, 9092, 0, "52000"},
                                             {__LINE__, 9093, 0, "1092"},
                                             {__LINE__, 9094, 0, "53092"},
                                             {__LINE__, 9098, 0, "-6908"},
                                             {__LINE__, 9104, 0, "6908"},
                                         })});
}

TEST_P(MedicalCompensationReturns, ACompensationAtOrBelowItsExpenseTakesOffWhatItPays)
{
    // Without the self-medication statement. Paid back exactly the stay: the
    // same 150,000 off, the return as above (deduction 40,000, tax 82,000,
    // refund 6,908). Paid back 100,000 of it: 100,000 off, 290,000 - 100,000
    // = 190,000, less 100,000: 90,000; deductions 1,170,000, taxable
    // 1,590,000, tax 79,500, less 30,000: 49,500, reconstruction tax 1,039.5,
    // 1,039; 50,539 less 60,000: -9,461.
    const struct {
        int line;
        const char* name;
        const char* paidBack;
        std::vector<RvFigure> figures;
    } cases[] = {
        {__LINE__, "paid back exactly the stay", "150000",
         {{__LINE__, 10725, 0, "150000"},
          {__LINE__, 10730, 0, "140000"},
          {__LINE__, 10734, 0, "40000"},
          {__LINE__, 7580, 0, "0"},
          {__LINE__, 7582, 0, "40000"},
          {__LINE__, 9064, 0, "1640000"},
          {__LINE__, 9098, 0, "-6908"}}},
        {__LINE__, "paid back part of the stay", "100000",
         {{__LINE__, 10725, 0, "100000"},
          {__LINE__, 10730, 0, "190000"},
          {__LINE__, 10734, 0, "90000"},
          {__LINE__, 9059, 0, "100000"},
          {__LINE__, 7582, 0, "90000"},
          {__LINE__, 9063, 0, "1170000"},
          {__LINE__, 9064, 0, "1590000"},
          {__LINE__, 9066, 0, "79500"},
          {__LINE__, 9092, 0, "49500"},
          {__LINE__, 9093, 0, "1039"},
          {__LINE__, 9098, 0, "-9461"}}},
    };
    for (const auto& c : cases)
        Run({c.line, c.name, {30, 40, 160}, 1, Join(Salary(), MedicalRows(c.paidBack)),
             Join(SalaryFigures(), c.figures)});
}

TEST_P(MedicalCompensationReturns, APurchasePaidBackBeyondItsCost)
{
    // The medical-expense statement without compensation: 80,000 + 60,000 =
    // 140,000, less 100,000: 40,000. The self-medication statement: 70,000
    // of purchases and one of 8,000 for which 10,000 was paid back, which
    // takes off the 8,000 only (Special Taxation Measures Act art. 41-17(1)):
    // 78,000 - 8,000 = 70,000, less 12,000: 58,000 (the whole 10,000 gave
    // 56,000). The larger, self-medication, is claimed (7580 is 1): page 2's
    // figures are that statement's (9058 78,000, 9059 8,000) and the
    // deduction 58,000. Deductions 600,000 + 58,000 + 480,000 = 1,138,000;
    // taxable 1,622,000; tax 81,100, less 30,000: 51,100; reconstruction tax
    // 1,073.1, 1,073; 52,173 less 60,000: -7,827.
    const std::vector<RvTyped> rows = {
        {__LINE__, 10743, 0, "南歯科医院"}, {__LINE__, 10753, 0, "80000"}, {__LINE__, 10743, 1, "さくら薬局"},
        {__LINE__, 10753, 1, "60000"},      {__LINE__, 10795, 0, "かぜ薬"}, {__LINE__, 10798, 0, "70000"},
        {__LINE__, 10795, 1, "湿布薬"},     {__LINE__, 10798, 1, "8000"},   {__LINE__, 10800, 1, "10000"},
    };
    Run({__LINE__, "10,000 paid back for a purchase of 8,000", {30, 40, 160, 170}, 1, Join(Salary(), rows),
         Join<RvFigure>(SalaryFigures(), {
                                             {__LINE__, 10734, 0, "40000"},
                                             {__LINE__, 10785, 0, "78000"},
                                             {__LINE__, 10786, 0, "8000"},
                                             {__LINE__, 10788, 0, "8000"},
                                             {__LINE__, 10789, 0, "70000"},
                                             {__LINE__, 10790, 0, "58000"},
                                             {__LINE__, 7580, 0, "1"},
                                             {__LINE__, 9058, 0, "78000"},
                                             {__LINE__, 9059, 0, "8000"},
                                             {__LINE__, 7582, 0, "58000"},
                                             {__LINE__, 9061, 0, "58000"},
                                             {__LINE__, 9063, 0, "1138000"},
                                             {__LINE__, 9064, 0, "1622000"},
                                             {__LINE__, 9066, 0, "81100"},
                                             {__LINE__, 9092, 0, "51100"},
                                             {__LINE__, 9093, 0, "1073"},
                                             {__LINE__, 9098, 0, "-7827"},
                                         })});
}

VANTA_ON_BOTH_ENGINES(MedicalCompensationReturns);

}  // namespace
