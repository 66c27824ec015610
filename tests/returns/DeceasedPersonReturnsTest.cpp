// Whole returns of a taxpayer who died (the attachment to a deceased person's
// return, sheet kind 410, with the date of death 11811) with the tax
// calculation sheet (340) and the tax amount management table (330): the
// income tax of the year of death stays; the 2025 prepayments and the 2025
// resident tax fall only on a taxpayer alive on the day each arises.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class DeceasedPersonReturns : public CRvReturnTest {};

// The return year and one salary slip: 6,000,000 paid, nothing withheld,
// 880,000 of social insurance. Salary income 6,000,000 - (6,000,000 x 20 %
// + 440,000) = 4,360,000 (Income Tax Act art. 28(3)).
#define RV_SALARY_SLIP_NOTHING_WITHHELD                                                                           \
    RV_YEAR_2024, {__LINE__, 17580, 0, "給料・賞与"}, {__LINE__, 17581, 0, "6000000"},                            \
        {__LINE__, 17586, 0, "880000"}, {__LINE__, 17616, 0, "株式会社北辰"}

// The slip and a date of death on the attachment: Reiwa (era 5), its year,
// month and day.
std::vector<RvTyped> Died(const char* eraYear, const char* month, const char* day)
{
    return {RV_SALARY_SLIP_NOTHING_WITHHELD,
            {__LINE__, 11812, 0, "5"},
            {__LINE__, 11813, 0, eraYear},
            {__LINE__, 11814, 0, month},
            {__LINE__, 11815, 0, day}};
}

// The income tax of 2024 and its prepayment base, which every return below
// has. Deductions 880,000 + the basic 480,000 = 1,360,000 (art. 74, 86);
// taxable 3,000,000, tax 3,000,000 x 10 % - 97,500 = 202,500 (art. 89(1));
// less the 2024 reduction 30,000 (Special Taxation Measures Act art.
// 41-3-3): 172,500; reconstruction tax 2.1 % 3,622 (3,622.5;
// Reconstruction Finance Act art. 13): 176,122, 176,100 to pay (Act on
// General Rules for National Taxes art. 119(1)), the table's first row.
// The prepayment base before the reduction (Income Tax Act art. 104(1),
// Reconstruction Finance Act art. 16): 202,500 + 4,252 (4,252.5) = 206,752.
const std::vector<RvFigure> kIncomeTax = {
    {__LINE__, 9098, 0, "176100"},  {__LINE__, 14643, 0, "176100"}, {__LINE__, 14587, 0, "206752"},
    {__LINE__, 14620, 0, "176100"},
};

// The 2025 prepayments: a third of the base each, 68,918, cut to hundreds:
// 68,900, in the table's rows of July (kind 5) and November (kind 9).
const std::vector<RvFigure> kPrepayments = {
    {__LINE__, 14588, 0, "68900"}, {__LINE__, 14589, 0, "68900"}, {__LINE__, 14620, 4, "68900"},
    {__LINE__, 14620, 8, "68900"},
};
const std::vector<RvFigure> kNoPrepayments = {
    {__LINE__, 14588, 0, RV_NULL}, {__LINE__, 14589, 0, RV_NULL}, {__LINE__, 14620, 4, RV_NULL},
    {__LINE__, 14620, 8, RV_NULL},
};

// The 2025 resident tax. Deductions 880,000 + the basic 430,000 = 1,310,000
// (Local Tax Act art. 314-2); taxable 3,050,000; the income levy 6 %
// municipal 183,000, 4 % prefectural 122,000 (art. 314-3, 35); the
// adjustment deduction (art. 314-6, 37), the taxable income above 2,000,000:
// the difference of the personal deductions 50,000 less the excess, at least
// 50,000 x 5 % = 2,500, 1,500 municipal and 1,000 prefectural; with the
// per-capita levies 3,000 and 1,000: 184,500 and 122,000, 306,500, and the
// forest environment levy 1,000: 307,500. All of it collected from the
// salary (the sheet's share 14780 is the whole): the first month 307,500 -
// 11 x 25,600 = 25,900 (row of kind 4), each later month 307,500 / 12 =
// 25,625, cut to hundreds 25,600 (rows of kinds 5 to 15); nothing left to
// pay in instalments (the first instalment 0).
const std::vector<RvFigure> kResidentTax = {
    {__LINE__, 14770, 0, "4000"},   {__LINE__, 14771, 0, "305000"}, {__LINE__, 14781, 0, "2500"},
    {__LINE__, 14780, 0, "307500"}, {__LINE__, 14791, 0, "306500"}, {__LINE__, 14792, 0, "1000"},
    {__LINE__, 14793, 0, "307500"}, {__LINE__, 14596, 0, "25900"},  {__LINE__, 14597, 0, "25600"},
    {__LINE__, 14592, 0, "0"},      {__LINE__, 14622, 3, "25900"},  {__LINE__, 14622, 4, "25600"},
    {__LINE__, 14622, 14, "25600"}, {__LINE__, 14606, 0, "307500"},
};
// None: every line of the total column, the fixed levy and the resident tax
// with it are empty, and the table's instalments and rows with them (the
// first instalment takes the empty tax as it is).
const std::vector<RvFigure> kNoResidentTax = {
    {__LINE__, 14770, 0, RV_NULL}, {__LINE__, 14771, 0, RV_NULL}, {__LINE__, 14781, 0, RV_NULL},
    {__LINE__, 14780, 0, RV_NULL}, {__LINE__, 14791, 0, RV_NULL}, {__LINE__, 14792, 0, RV_NULL},
    {__LINE__, 14793, 0, RV_NULL}, {__LINE__, 14596, 0, RV_NULL}, {__LINE__, 14597, 0, RV_NULL},
    {__LINE__, 14592, 0, RV_NULL}, {__LINE__, 14622, 3, RV_NULL}, {__LINE__, 14622, 4, RV_NULL},
    {__LINE__, 14622, 14, RV_NULL}, {__LINE__, 14606, 0, RV_NULL}, {__LINE__, 14605, 0, RV_NULL},
};
// The municipal and prefectural columns stay as the sheet's workings.
const std::vector<RvFigure> kColumns = {
    {__LINE__, 14727, 0, "183000"}, {__LINE__, 14749, 0, "122000"},
    {__LINE__, 14747, 0, "184500"}, {__LINE__, 14769, 0, "122000"},
};

// A taxpayer who died on 20 August 2024 (令和6年8月20日) was no resident when
// the 2025 prepayments arose, at the end of 30 June 2025 (Act on General
// Rules for National Taxes art. 15(2), its order art. 5(i); Income Tax Act
// art. 104(1)), and was not domiciled anywhere on 1 January 2025, the
// assessment day of the 2025 resident tax (Local Tax Act art. 24(1), 39,
// 294(1), 318): neither is owed, where the table showed 68,900 twice and
// the sheet 307,500. The income tax of 2024 stays, the table's total of the
// income tax is that alone.
TEST_P(DeceasedPersonReturns, NoTaxesOfTheYearAfterTheDeath)
{
    Run({__LINE__, "died on 20 August 2024", {30, 40, 3011, 340, 330, 410}, 1, Died("6", "8", "20"),
         Join(Join(Join(kIncomeTax, kNoPrepayments), Join(kNoResidentTax, kColumns)),
              {
                  {__LINE__, 11811, 0, "20240820"},
                  {__LINE__, 14604, 0, "176100"},
                  {__LINE__, 14603, 0, "176100"},
              })});
    // The same return of a living taxpayer owes both.
    Run({__LINE__, "living", {30, 40, 3011, 340, 330}, 1, {RV_SALARY_SLIP_NOTHING_WITHHELD},
        Join(Join(Join(kIncomeTax, kPrepayments), Join(kResidentTax, kColumns)),
              {
                  {__LINE__, 14604, 0, "313900"},
              })});
}

// A taxpayer who died on 10 March 2025 (令和7年3月10日), before filing the
// 2024 return, was domiciled on 1 January 2025 and owes the 2025 resident
// tax (his heirs pay it), but died before the prepayments arose at the end of
// 30 June 2025 and owes none of them. The deceased person's return without a
// date of death is taken as a living taxpayer's, as the ages are.
TEST_P(DeceasedPersonReturns, TheDayOfDeathDecidesEachTax)
{
    Run({__LINE__, "died on 10 March 2025", {30, 40, 3011, 340, 330, 410}, 1, Died("7", "3", "10"),
         Join(Join(kIncomeTax, kNoPrepayments), Join(kResidentTax, kColumns))});
    Run({__LINE__, "no date of death", {30, 40, 3011, 340, 330, 410}, 1, {RV_SALARY_SLIP_NOTHING_WITHHELD},
         Join(Join(kIncomeTax, kPrepayments), kResidentTax)});
}

VANTA_ON_BOTH_ENGINES(DeceasedPersonReturns);

}  // namespace
