// Whole returns on form A with the housing-loan credit of a 2023 move-in:
// the income limit of 20,000,000 that holds for move-ins from 2022 on, on the
// route of the housing-loan statement and on that of the salary slip.
#include "tests/returns/RvCommonCells.h"
#include "tests/returns/RvReturnKit.h"

using namespace returntest;

namespace {

class FormAHousingLoanReturns : public CRvReturnTest {};

// Form A, one salary slip of 26,950,000 with 6,000,000 withheld. Salary
// income 26,950,000 - 1,950,000 = 25,000,000 (Income Tax Act art. 28 (3)),
// the total income; basic deduction 160,000 (art. 86 (1), above 24,500,000 up
// to 25,000,000); taxable 24,840,000: tax 24,840,000 x 40 % - 2,796,000 =
// 7,140,000 (art. 89). No 2024 reduction above a total income of 18,050,000
// (Special Taxation Measures Act art. 41-3-3 (1)). No housing-loan credit: a
// move-in of 2022 or later has none above a total income of 20,000,000 (art.
// 41 (1) as amended in 2022). Reconstruction tax 7,140,000 x 2.1 % = 149,940
// (Reconstruction Finance Act art. 13): 7,289,940; less 6,000,000 withheld:
// 1,289,940, 1,289,900 to pay (Act on General Rules art. 119).
#define RV_FORM_A_SLIP_25000000                                                                                    \
    RV_YEAR_2024, {__LINE__, 5, 0, "0"}, {__LINE__, 17580, 0, "給料・賞与"}, {__LINE__, 17581, 0, "26950000"},    \
        {__LINE__, 17584, 0, "6000000"}, {__LINE__, 17616, 0, "株式会社北辰"}

// The slip's housing-loan credit of 250,000 for a move-in on 1 April 2023
// (令和5年, category code 1).
#define RV_SLIP_CREDIT_2023                                                                                    \
    {__LINE__, 17588, 0, "250000"}, {__LINE__, 17600, 0, "5"}, {__LINE__, 17601, 0, "5"},                     \
        {__LINE__, 17602, 0, "4"}, {__LINE__, 17603, 0, "1"}, {__LINE__, 17604, 0, "1"}

const std::vector<RvFigure> kNoCreditAt25000000 = {
    {__LINE__, 8458, 0, "25000000"}, {__LINE__, 8496, 0, "160000"}, {__LINE__, 8510, 0, "24840000"},
    {__LINE__, 8512, 0, "7140000"},  {__LINE__, 8516, 0, RV_NULL},  {__LINE__, 8527, 0, "7140000"},
    {__LINE__, 8529, 0, "7140000"},  {__LINE__, 8530, 0, "149940"}, {__LINE__, 8531, 0, "7289940"},
    {__LINE__, 8534, 0, "6000000"},  {__LINE__, 8535, 0, "1289900"},
};

TEST_P(FormAHousingLoanReturns, TheStatementsCreditStopsAboveTwentyMillion)
{
    // The housing-loan statement: an energy-saving dwelling (credit kind 4)
    // of 100 m2 bought for 35,000,000 and moved into on 1 April 2023 (令和5
    //年), a year-end balance of 25,000,000. The statement works its credit,
    // 25,000,000 x 0.7 % = 175,000; the return takes none of it.
    Run({__LINE__, "form A, the statement's credit at 25,000,000", {10, 20, 3011, 200, 3081}, 1,
         {
             RV_FORM_A_SLIP_25000000,
             {__LINE__, 10868, 0, "5"},
             {__LINE__, 10869, 0, "5"},
             {__LINE__, 10870, 0, "4"},
             {__LINE__, 10871, 0, "1"},
             {__LINE__, 10881, 0, "1"},
             {__LINE__, 11038, 0, "4"},
             {__LINE__, 10883, 0, "35000000"},
             {__LINE__, 10886, 0, "100"},
             {__LINE__, 10887, 0, "100"},
             {__LINE__, 18119, 0, "TRUE"},
             {__LINE__, 18125, 0, "25000000"},
         },
         Join({{__LINE__, 11008, 0, "175000"}}, kNoCreditAt25000000)});
}

TEST_P(FormAHousingLoanReturns, TheSlipsCreditStopsAboveTwentyMillion)
{
    // The slip shows a housing-loan credit of 250,000 for a move-in on 1
    // April 2023 (令和5年, category code 1): the return takes none of it.
    Run({__LINE__, "form A, the slip's credit at 25,000,000", {10, 20, 3011}, 1,
         {
             RV_FORM_A_SLIP_25000000,
             RV_SLIP_CREDIT_2023,
         },
         kNoCreditAt25000000});
}

TEST_P(FormAHousingLoanReturns, TheSlipsCreditAtTwentyMillion)
{
    // The same slip credit at a total income of 20,000,000, the limit itself
    // (at most 20,000,000, art. 41 (1)): salary 21,950,000, income 21,950,000
    // - 1,950,000 = 20,000,000; basic deduction 480,000; taxable 19,520,000:
    // 19,520,000 x 40 % - 2,796,000 = 5,012,000; less the credit 250,000:
    // 4,762,000; no 2024 reduction (above 18,050,000); reconstruction tax
    // 4,762,000 x 2.1 % = 100,002: 4,862,002; less 4,800,000 withheld: 62,002,
    // 62,000 to pay.
    Run({__LINE__, "form A, the slip's credit at 20,000,000", {10, 20, 3011}, 1,
         {
             RV_YEAR_2024,
             {__LINE__, 5, 0, "0"},
             {__LINE__, 17580, 0, "給料・賞与"},
             {__LINE__, 17581, 0, "21950000"},
             {__LINE__, 17584, 0, "4800000"},
             {__LINE__, 17616, 0, "株式会社北辰"},
             RV_SLIP_CREDIT_2023,
         },
         {
             {__LINE__, 8458, 0, "20000000"},
             {__LINE__, 8496, 0, "480000"},
             {__LINE__, 8510, 0, "19520000"},
             {__LINE__, 8512, 0, "5012000"},
             {__LINE__, 8516, 0, "250000"},
             {__LINE__, 8527, 0, "4762000"},
             {__LINE__, 8529, 0, "4762000"},
             {__LINE__, 8530, 0, "100002"},
             {__LINE__, 8531, 0, "4862002"},
             {__LINE__, 8534, 0, "4800000"},
             {__LINE__, 8535, 0, "62000"},
         }});
}

VANTA_ON_BOTH_ENGINES(FormAHousingLoanReturns);

}  // namespace
