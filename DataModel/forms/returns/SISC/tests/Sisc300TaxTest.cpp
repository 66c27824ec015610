// Return page 3: the aggregate part, the chain of the deductions left, the
// taxable amounts and the taxes. Scenarios worked out by hand from the
// page's rules; the deductions (9063) and the total income (9020) of page 1
// and the incomes by kind are given by hand.
#include "DataModel/forms/returns/SISC/tests/Sisc300TestKit.h"

using namespace sisc3test;

namespace {

class Sisc300Tax : public CSisc300Test {};

constexpr const char* N = RV_NULL;

TEST_F(Sisc300Tax, TheDeductionsReachTheIncomesInTheirOrder)
{
    // clang-format off
    Page3({
        {__LINE__, "deductions above the aggregate income pass on to the transfers and shares",
         {{9063, 0, "3000000"}, {9020, 0, "2000000"}, {7993, 0, "600000"}, {8007, 0, "500000"},
          {8038, 0, "800000"}, {8270, 0, "300000"}, {7721, 0, "30000"}, {7626, 0, "120000"}},
         {{9759, 0, "2000000"}, {9760, 0, "3000000"}, {9761, 0, "0"}, {9763, 0, "1000000"},
          {9730, 0, "600000"}, {9764, 0, "0"}, {9765, 0, "400000"}, {9766, 0, "100000"}, {9769, 0, N},
          {9767, 0, "100000"}, {9770, 0, "800000"}, {9777, 0, N}, {9778, 0, "300000"}, {9779, 0, N},
          {9775, 0, "800000"}, {9781, 0, "300000"}, {9783, 0, N}, {9786, 0, N}, {9771, 0, N}, {9773, 0, N},
          {9789, 0, N}, {9792, 0, N}, {9784, 0, N}, {9787, 0, N}, {9790, 0, N}, {9793, 0, N},
          {9795, 0, "0"}, {9796, 0, "30000"}, {9797, 0, "120000"}, {9798, 0, "45000"}, {9799, 0, N},
          {9800, 0, N}, {9801, 0, N}, {9802, 0, N}, {9803, 0, "195000"}}},
        {__LINE__, "a remainder used up exactly is null: the next income is taxed in full",
         {{9063, 0, "500000"}, {9020, 0, "500000"}, {7993, 0, "400000"}},
         {{9761, 0, "0"}, {9763, 0, N}, {9764, 0, "400000"}, {9765, 0, N}, {9767, 0, "400000"}}},
        {__LINE__, "no deductions: every remainder null, each amount its income in whole thousands",
         {{9020, 0, "1234567"}, {7993, 0, "765432"}, {8349, 0, "99999"}},
         {{9760, 0, N}, {9761, 0, "1234000"}, {9763, 0, N}, {9764, 0, "765000"}, {9765, 0, N},
          {9767, 0, "765000"}, {9786, 0, N}, {9784, 0, "99000"}, {9799, 0, "14850"}}},
        {__LINE__, "an income of 0 or below passes the remainder on",
         {{9063, 0, "1000000"}, {9020, 0, "-200000"}, {7993, 0, "0"}, {8007, 0, "1500000"}},
         {{9759, 0, "-200000"}, {9761, 0, "0"}, {9763, 0, "1000000"}, {9764, 0, "0"}, {9765, 0, "1000000"},
          {9766, 0, "500000"}, {9769, 0, N}, {9767, 0, "500000"}}},
        // 1,000,000 of deductions: the long-term specified 700,000 takes 700,000
        // (taxable 0), 300,000 pass over the shares and dividends to the
        // futures 600,000 (taxable 300,000, tax 45,000); nothing is left for
        // the forest income.
        {__LINE__, "the long-term specified transfers take their share before the futures income",
         {{9063, 0, "1000000"}, {8277, 0, "600000"}, {8074, 0, "700000"}, {8293, 0, "2000000"}},
         {{9759, 0, N}, {9761, 0, N}, {9763, 0, "1000000"}, {9777, 0, "1000000"}, {9772, 0, "0"},
          {9773, 0, "300000"}, {9775, 0, "0"}, {9789, 0, "300000"}, {9786, 0, "300000"}, {9787, 0, "300000"},
          {9800, 0, "45000"}, {9771, 0, N}, {9752, 0, "2000000"}, {9790, 0, "2000000"}, {9792, 0, N},
          {9795, 0, N}, {9801, 0, "100000"}}},
        // 2,000,000 of deductions: 1,000,000 to the long-term specified income
        // (taxable 0), the other 1,000,000 to the listed shares: 3,000,000 less
        // 1,000,000 is 2,000,000 taxable at 15 %, a tax of 300,000.
        {__LINE__, "deductions that reach the long-term specified transfers pass to the shares after them",
         {{9063, 0, "2000000"}, {8074, 0, "1000000"}, {8337, 0, "3000000"}},
         {{9777, 0, "2000000"}, {9772, 0, "0"}, {9773, 0, "1000000"}, {9789, 0, "1000000"},
          {9779, 0, "1000000"}, {9780, 0, "2000000"}, {9781, 0, "2000000"}, {9783, 0, N}, {9798, 0, "300000"},
          {9803, 0, "300000"}}},
        {__LINE__, "the listed shares take what the general shares left",
         {{9063, 0, "100000"}, {8270, 0, "50000"}, {8337, 0, "80000"}},
         {{9777, 0, "100000"}, {9778, 0, "0"}, {9779, 0, "50000"}, {9780, 0, "30000"}, {9783, 0, N},
          {9781, 0, "30000"}, {9798, 0, "4500"}}},
        {__LINE__, "the forest income before the retirement income",
         {{9063, 0, "300000"}, {8293, 0, "100000"}, {8324, 0, "1500999"}},
         {{9789, 0, "300000"}, {9790, 0, "0"}, {9792, 0, "200000"}, {9756, 0, "1500999"},
          {9793, 0, "1300000"}, {9802, 0, "65000"}}},
        {__LINE__, "with the loss offset here the aggregate income takes the specified loss",
         Join(kOffsetHere, {{9020, 0, "1000000"}, {9063, 0, "100000"}}),
         {{9759, 0, "700000"}, {9761, 0, "600000"}, {9763, 0, N}}},
    });
    // clang-format on
}

// Page 1 of a loss return (page 4) has no total income: the aggregate
// income is what the deduction of the carried-forward losses leaves of it
// (3482), while some is left.
TEST_F(Sisc300Tax, ALossReturnsAggregateIncomeIsWhatItsCarriedLossesLeave)
{
    // Page 4 (1)'s total of the ordinary incomes, given by hand: with no
    // carried-forward loss the deduction leaves it whole (3482).
    m_StandInFirst.push_back(9999);
    // clang-format off
    Page3({
        // 2,560,000 - 980,000 = 1,580,000 taxable: 5 %, 79,000.
        {__LINE__, "page 4: the income left",
         Join(Selected({"60"}), {{9999, 0, "2560000"}, {9063, 0, "980000"}}),
         {{9759, 0, "2560000"}, {9761, 0, "1580000"}, {9763, 0, N}, {9795, 0, "79000"}, {9803, 0, "79000"}}},
        {__LINE__, "page 4: less than 1 left, page 1's empty total",
         Join(Selected({"60"}), {{9999, 0, "0.5"}, {9063, 0, "980000"}}), {{9759, 0, N}, {9761, 0, N}}},
        {__LINE__, "no page 4: page 1's total", {{9999, 0, "2560000"}, {9020, 0, "1000000"}}, {{9759, 0, "1000000"}}},
    });
    // clang-format on
}

TEST_F(Sisc300Tax, Taxes)
{
    // clang-format off
    Page3({
        {__LINE__, "the averaging statement's tax even without a taxable income",
         Join(Selected({"180"}), {{10844, 0, "77700"}}), {{9761, 0, N}, {9795, 0, "77700"}, {9803, 0, "77700"}}},
        {__LINE__, "without it the brackets on the taxable income",
         {{9020, 0, "1000999"}, {10844, 0, "77700"}}, {{9761, 0, "1000000"}, {9795, 0, "50000"}}},
        {__LINE__, "15 % of dividends and futures, not rounded",
         {{8349, 0, "123456"}, {8277, 0, "10999"}},
         {{9784, 0, "123000"}, {9799, 0, "18450"}, {9787, 0, "10000"}, {9800, 0, "1500"}, {9803, 0, "19950"}}},
        {__LINE__, "an empty record: every tax and the total null", {},
         {{9795, 0, N}, {9796, 0, N}, {9797, 0, N}, {9798, 0, N}, {9799, 0, N}, {9800, 0, N}, {9801, 0, N},
          {9802, 0, N}, {9803, 0, N}}},
        {__LINE__, "a negative taxable shares figure typed over gives a tax of 0",
         {{9781, 0, "-10000", IDC_IC_INPUT}}, {{9781, 0, "-10000"}, {9798, 0, "0"}, {9803, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
