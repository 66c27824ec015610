// The second part of the doctors' attachment to the white statements and its
// other-income copy, made through the kit's fixture with part 1 and the
// white statement page they read: scenarios worked out by hand from the
// attachment's rules. The statement's necessary expenses come from its own
// inputs (the expense line 5031 goes into the expense total 5054).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class KuteIs2 : public CRvKitTest {};

// The other-income copy's ID of an item of the attachment.
constexpr int S(int id) { return id + 140; }

// The fees as the further social-insurance amount (7301) and all revenue
// the fees + the free-care revenue (7304).
std::vector<RvCell> Fees(const char* fees, const char* freeCare) { return {{7301, 0, fees}, {7304, 0, freeCare}}; }

// A share of 8.50 by days: 17 free-care days (7303) of 200 (183 in 7227).
const std::vector<RvCell> kShare = {{7303, 0, "17"}, {7227, 0, "183"}};

TEST_F(KuteIs2, DeemedExpensesByBracketWithinTheLimits)
{
    // clang-format off
    Run({"KUTE_IS2"}, {
        {__LINE__, "20,000,000 at 72 %, the fees from both amounts",
         {{7229, 0, "15000000"}, {7301, 0, "5000000"}},
         {{7354, 0, "20000000"}, {7355, 0, "72"}, {7356, 0, RV_NULL}, {7357, 0, "14400000"}, {7358, 0, "14400000"},
          {7359, 0, RV_NULL}, {7360, 0, "14400000"}}},
        {__LINE__, "12,345,678 at 72 %: 8,888,888.16 rounded up", Fees("12345678", "0"), {{7357, 0, "8888889"}}},
        {__LINE__, "28,000,000: 70 % and 500,000", Fees("28000000", "0"),
         {{7355, 0, "70"}, {7356, 0, "500000"}, {7357, 0, "20100000"}}},
        {__LINE__, "exactly 50,000,000: 57 % and 4,900,000", Fees("50000000", "0"),
         {{7355, 0, "57"}, {7356, 0, "4900000"}, {7357, 0, "33400000"}}},
        {__LINE__, "50,000,001: no deemed expenses, no difference", Fees("50000001", "0"),
         {{7355, 0, RV_NULL}, {7356, 0, RV_NULL}, {7357, 0, RV_NULL}, {7358, 0, RV_NULL}, {7359, 0, RV_NULL},
          {7360, 0, RV_NULL}}},
        {__LINE__, "all revenue exactly 70,000,000 with fees 30,000,000", Fees("30000000", "40000000"),
         {{7339, 0, "70000000"}, {7357, 0, "21500000"}},
         {{{{7304, 0, "40000001"}}, {{7339, 0, "70000001"}, {7357, 0, RV_NULL}, {7360, 0, RV_NULL}}}}},
        // Actual expenses 1,000 (no share): shown only against deemed
        // expenses.
        {__LINE__, "expenses beyond the fees' limit, then within it",
         Join({Fees("50000001", "0"), {{5031, 0, "1000"}}}),
         {{7353, 0, "1000"}, {7358, 0, RV_NULL}, {7359, 0, RV_NULL}, {7360, 0, RV_NULL}},
         {{{{7301, 0, "20000000"}}, {{7358, 0, "14400000"}, {7359, 0, "1000"}, {7360, 0, "14399000"}}}}},
        {__LINE__, "no fees: nothing of the special case", {{7304, 0, "1000"}},
         {{7354, 0, RV_NULL}, {7355, 0, RV_NULL}, {7356, 0, RV_NULL}, {7357, 0, RV_NULL}, {7359, 0, RV_NULL},
          {7360, 0, RV_NULL}}},
        {__LINE__, "the deemed expenses typed over: the rows after follow", Fees("20000000", "0"),
         {{7360, 0, "14400000"}},
         {{{{7357, 0, "1000000", IDC_IC_INPUT}, {7301, 0, "28000000"}}, {{7358, 0, "1000000"}, {7360, 0, "1000000"}}}}},
    });
    // clang-format on
}

TEST_F(KuteIs2, ExpensesOfFreeCareAndOfTheInsurancePractice)
{
    // clang-format off
    Run({"KUTE_IS2"}, {
        // (10,000,000 - 1,000,000) × 8.5 % + 100,000 = 865,000.
        {__LINE__, "necessary expenses 10,000,000 at 8.50",
         Join({kShare, {{5031, 0, "10000000"}, {7347, 0, "1000000"}, {7349, 0, "100000"}, {7229, 0, "20000000"}}}),
         {{7346, 0, "10000000"}, {7348, 0, "8.5"}, {7350, 0, "865000"}, {7351, 0, "10000000"}, {7352, 0, "865000"},
          {7353, 0, "9135000"}, {7357, 0, "14400000"}, {7359, 0, "9135000"}, {7360, 0, "5265000"}},
         {{{{7350, 0, "1000000", IDC_IC_INPUT}}, {{7352, 0, "1000000"}, {7353, 0, "9000000"}, {7360, 0, "5400000"}}},
          // Expenses of 30,000,000: the difference is negative here.
          {{{5031, 0, "30000000"}}, {{7346, 0, "30000000"}, {7350, 0, "1000000"}, {7353, 0, "29000000"},
                                     {7360, 0, "-14600000"}}}}},
        {__LINE__, "the share by revenue: the revenue row's share", {{7325, 0, "1"}, {7304, 0, "3000000"},
          {7229, 0, "26000000"}, {7301, 0, "1000000"}, {5031, 0, "200"}},
         {{7348, 0, "8.5"}, {7350, 0, "17"}}},  // 200 × 8.5 % = 17
        {__LINE__, "an unlisted method: the revenue row, which holds no share",
         Join({kShare, {{7325, 0, "7"}, {5031, 0, "200"}, {7349, 0, "3"}}}),
         {{7348, 0, RV_NULL}, {7350, 0, "3"}, {7353, 0, "197"}}},
        {__LINE__, "no necessary expenses and nothing added", Join({kShare, {{7229, 0, "20000000"}}}),
         {{7346, 0, RV_NULL}, {7348, 0, RV_NULL}, {7350, 0, RV_NULL}, {7353, 0, RV_NULL}, {7359, 0, RV_NULL},
          {7360, 0, "14400000"}}},
        // 1,001 × 8.5 % = 85.085, rounded up.
        {__LINE__, "a fraction below one half rounded up", Join({kShare, {{5031, 0, "1001"}}}),
         {{7348, 0, "8.5"}, {7350, 0, "86"}, {7352, 0, "86"}, {7353, 0, "915"}}},
        {__LINE__, "nothing but the added amount", {{7349, 0, "100"}},
         {{7348, 0, RV_NULL}, {7350, 0, "100"}, {7353, 0, "-100"}}},
    });
    // clang-format on
}

TEST_F(KuteIs2, TheOtherIncomeCopyReadsItsOwnStatementAndPartOne)
{
    // The other-income statement's expense line 6658 (5031 + 1627).
    // clang-format off
    Run({"KUTE_IS2"}, {
        {__LINE__, "the other-income figures",
         {{6658, 0, "10000000"}, {S(7347), 0, "1000000"}, {S(7349), 0, "100000"}, {S(7303), 0, "17"},
          {S(7227), 0, "183"}, {S(7229), 0, "20000000"}, {5031, 0, "5"}},
         {{S(7346), 0, "10000000"}, {S(7348), 0, "8.5"}, {S(7350), 0, "865000"}, {S(7353), 0, "9135000"},
          {S(7354), 0, "20000000"}, {S(7357), 0, "14400000"}, {S(7360), 0, "5265000"},
          // The business copy reads the business statement only.
          {7346, 0, "5"}, {7348, 0, RV_NULL}, {7354, 0, RV_NULL}, {7360, 0, RV_NULL}}},
    });
    // clang-format on
}

// Each source of the necessary expenses its own power of two: the cost of
// sales 5023 as 1 (opening stock 9 less closing stock 8, so that the stock
// total 5021 taken in its place shows), the expense total 5054 as 2 + 4 (an
// expense line and a further expense, so that the line total 5053 taken in
// its place shows) and the family-employee deduction 5056 as 8, typed; the
// business statement's the same times 16.
TEST_F(KuteIs2, NecessaryExpensesFromEachSourceOfTheStatement)
{
    // clang-format off
    Run({"KUTE_IS2"}, {
        {__LINE__, "both statements",
         {{6646, 0, "9"}, {6649, 0, "8"}, {6658, 0, "2"}, {6653, 0, "4"}, {6683, 0, "8", IDC_IC_INPUT},
          {5019, 0, "144"}, {5022, 0, "128"}, {5031, 0, "32"}, {5026, 0, "64"}, {5056, 0, "128", IDC_IC_INPUT}},
         {{S(7346), 0, "15"}, {S(7351), 0, "15"}, {S(7353), 0, "15"},
          {7346, 0, "240"}, {7351, 0, "240"}, {7353, 0, "240"}}},
    });
    // clang-format on
}

TEST_F(KuteIs2, TheOtherIncomeCopyKeepsItsOwnLimitsAndMethod)
{
    // clang-format off
    Run({"KUTE_IS2"}, {
        // Fees 30,000,000 in both copies; all revenue 70,000,000 in one,
        // 70,000,001 in the other.
        {__LINE__, "all revenue over the limit in the other-income copy only",
         {{S(7301), 0, "30000000"}, {S(7304), 0, "40000001"}, {7301, 0, "30000000"}, {7304, 0, "40000000"}},
         {{S(7339), 0, "70000001"}, {S(7354), 0, "30000000"}, {S(7355), 0, "70"}, {S(7356), 0, "500000"},
          {S(7357), 0, RV_NULL}, {S(7360), 0, RV_NULL}, {7339, 0, "70000000"}, {7357, 0, "21500000"},
          {7360, 0, "21500000"}},
         {{{{S(7304), 0, "40000000"}, {7304, 0, "40000001"}},
           {{S(7357), 0, "21500000"}, {S(7360), 0, "21500000"}, {7357, 0, RV_NULL}, {7360, 0, RV_NULL}}}}},
        // The copy by revenue (3,000,000 × 85 ÷ 30,000,000 = 8.50), the
        // business copy left at the days method with nothing: fees
        // 26,000,000 + 1,000,000 at 70 % and 500,000 = 19,400,000; expenses
        // 200, of which 17 free care.
        {__LINE__, "the other-income copy by revenue",
         {{S(7325), 0, "1"}, {S(7304), 0, "3000000"}, {S(7229), 0, "26000000"}, {S(7301), 0, "1000000"},
          {6658, 0, "200"}},
         {{S(7348), 0, "8.5"}, {S(7350), 0, "17"}, {S(7353), 0, "183"}, {S(7354), 0, "27000000"},
          {S(7357), 0, "19400000"}, {S(7359), 0, "183"}, {S(7360), 0, "19399817"},
          {7348, 0, RV_NULL}, {7354, 0, RV_NULL}}},
    });
    // clang-format on
}

// The expenses of free care and the deemed expenses start calculated and
// may be switched to input; the other items are calculated only.
TEST_F(KuteIs2, StartingModes)
{
    MakeFamilies({"KUTE_IS2"});
    // clang-format off
    ExpectModes({
        {__LINE__, 7350, 0, IDC_IC_CALC},    {__LINE__, 7357, 0, IDC_IC_CALC},    {__LINE__, S(7350), 0, IDC_IC_CALC},
        {__LINE__, S(7357), 0, IDC_IC_CALC}, {__LINE__, 7346, 0, -1},             {__LINE__, 7348, 0, -1},
        {__LINE__, 7351, 0, -1},             {__LINE__, 7353, 0, -1},             {__LINE__, 7358, 0, -1},
        {__LINE__, 7360, 0, -1},             {__LINE__, S(7360), 0, -1},
    });
    // clang-format on
}

// The white statement takes the difference: 5061 (a negative difference as
// 0; null beyond the limits), its note 5064, and the income 5062.
TEST_F(KuteIs2, TheWhiteStatementFollowsTheAttachment)
{
    const auto make = [this] {
        m_Factory->MakeFamilies({"KUTE_IS2"});
        for (int id : {5061, 5062, 5064})
            m_Factory->Make(id);
    };
    // Revenue 30,000,000 and expenses 10,000,000: the income 20,000,000.
    const std::vector<RvCell> statement = {{5016, 0, "30000000"}, {5031, 0, "10000000"}};
    // clang-format off
    RunOn(make, {
        {__LINE__, "the difference 5,265,000",
         Join({statement, kShare, {{7347, 0, "1000000"}, {7349, 0, "100000"}, {7229, 0, "20000000"}}}),
         {{7360, 0, "5265000"}, {5061, 0, "5265000"}, {5064, 0, "措置法差額　5,265,000円"}, {5062, 0, "14735000"}},
         // 19,000,000 × 8.5 % + 100,000: actual expenses 18,285,000.
         {{{{5031, 0, "20000000"}}, {{7360, 0, "-3885000"}, {5061, 0, "0"}, {5064, 0, "措置法差額　0円"},
                                     {5062, 0, "10000000"}}}}},
        {__LINE__, "no special case beyond the fees' limit", Join({statement, Fees("50000001", "0")}),
         {{7360, 0, RV_NULL}, {5061, 0, RV_NULL}, {5064, 0, RV_NULL}, {5062, 0, "20000000"}}},
    });
    // clang-format on
}

}  // namespace
