// The second part of the doctors' attachment to the blue statements and its
// other-income copy, made through the kit's fixture with part 1 and the blue
// statement pages they read: scenarios worked out by hand from the
// attachment's rules. The statement's figures come from its own inputs: the
// cost of sales from the opening stock 3898, the expense total from the
// expense line 3904; the family-employee salaries 3942 and the bad-debt
// reserve 4008 are typed over (they are input or calculated on the
// statement).
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class KuteIa2 : public CRvKitTest {};

// The other-income copy's ID of a business item of the attachment.
constexpr int S(int id) { return id + 157; }

// The share of free care by days: free-care days (5989) of all days (with
// the social-insurance days 5913).
std::vector<RvCell> DaysShare(const char* free, const char* social) { return {{5989, 0, free}, {5913, 0, social}}; }

// The fees R as the further social-insurance amount (5987) and the total
// revenue R + free-care revenue (5990).
std::vector<RvCell> Fees(const char* fees, const char* freeCare) { return {{5987, 0, fees}, {5990, 0, freeCare}}; }

TEST_F(KuteIa2, DeemedExpensesByBracketWithinTheLimits)
{
    // clang-format off
    Run({"KUTE_IA2"}, {
        {__LINE__, "20,000,000 at 72 %, the fees from both amounts",
         {{5915, 0, "15000000"}, {5987, 0, "5000000"}, {5990, 0, "40000000"}},
         {{6057, 0, "20000000"}, {6020, 0, "60000000"}, {6058, 0, "72"}, {6059, 0, RV_NULL}, {6060, 0, "14400000"},
          {6061, 0, "14400000"}}},
        {__LINE__, "25,000,000 is the first bracket's limit", Fees("25000000", "35000000"),
         {{6058, 0, "72"}, {6059, 0, RV_NULL}, {6060, 0, "18000000"}}},
        {__LINE__, "25,000,001: 70 % and 500,000, rounded up", Fees("25000001", "34999999"),
         {{6058, 0, "70"}, {6059, 0, "500000"}, {6060, 0, "18000001"}}},
        {__LINE__, "10: 7.2 rounded up to 8", Fees("10", "0"), {{6058, 0, "72"}, {6059, 0, RV_NULL}, {6060, 0, "8"}}},
        {__LINE__, "30,000,000: 70 % and 500,000", Fees("30000000", "0"),
         {{6058, 0, "70"}, {6059, 0, "500000"}, {6060, 0, "21500000"}}},
        {__LINE__, "40,000,000: 62 % and 2,900,000", Fees("40000000", "0"),
         {{6058, 0, "62"}, {6059, 0, "2900000"}, {6060, 0, "27700000"}}},
        {__LINE__, "50,000,000 and a total of 70,000,000: both limits pass", Fees("50000000", "20000000"),
         {{6057, 0, "50000000"}, {6020, 0, "70000000"}, {6058, 0, "57"}, {6059, 0, "4900000"},
          {6060, 0, "33400000"}, {6061, 0, "33400000"}, {6062, 0, RV_NULL}, {6063, 0, "33400000"}}},
        {__LINE__, "fees above 50,000,000: no special case", Fees("50000001", "9999999"),
         {{6058, 0, RV_NULL}, {6059, 0, RV_NULL}, {6060, 0, RV_NULL}, {6061, 0, RV_NULL}, {6062, 0, RV_NULL},
          {6063, 0, RV_NULL}}},
        {__LINE__, "total revenue above 70,000,000: no special case", Fees("10000000", "60000001"),
         {{6058, 0, "72"}, {6059, 0, RV_NULL}, {6060, 0, RV_NULL}, {6063, 0, RV_NULL}}},
        {__LINE__, "fees of -5: no rate, a computed expense of 0", Fees("-5", "5"),
         {{6057, 0, "-5"}, {6020, 0, "0"}, {6058, 0, RV_NULL}, {6059, 0, RV_NULL}, {6060, 0, "0"},
          {6061, 0, "0"}, {6063, 0, "0"}}},
        {__LINE__, "no fees", {},
         {{6057, 0, RV_NULL}, {6058, 0, RV_NULL}, {6059, 0, RV_NULL}, {6060, 0, RV_NULL}, {6063, 0, RV_NULL}}},
        {__LINE__, "the computed expense typed over: its copy and the adjustment follow", Fees("20000000", "0"),
         {{6060, 0, "14400000"}},
         {{{{6060, 0, "10000000", IDC_IC_INPUT}, {5987, 0, "30000000"}}, {{6060, 0, "10000000"}, {6063, 0, "10000000"}}},
          {{{6060, 0, RV_NULL, IDC_IC_CALC}}, {{6060, 0, "21500000"}, {6061, 0, "21500000"}}}}},
    });
    // clang-format on
}

TEST_F(KuteIa2, ExpensesOfTheInsurancePracticeAndTheAdjustment)
{
    // Days share 10 (40 of 400 days); fees 27,000,000 (26,000,000 in column
    // 4 and 1,000,000 further) and free-care revenue 3,000,000, so that the
    // revenue share is 8.5 and the computed expense 27,000,000 × 70 % +
    // 500,000 = 19,400,000. Necessary expenses 2,000,000 + 10,000,000.
    const std::vector<RvCell> practice = Join({DaysShare("40", "360"),
                                               {{5915, 0, "26000000"},
                                                {5987, 0, "1000000"},
                                                {5990, 0, "3000000"},
                                                {3898, 0, "2000000"},
                                                {3904, 0, "10000000"},
                                                {6033, 0, "1000000"},
                                                {6035, 0, "300000"}}});
    // clang-format off
    Run({"KUTE_IA2"}, {
        {__LINE__, "days share 10: (12,000,000 - 1,000,000) × 10 % + 300,000", practice,
         {{6032, 0, "12000000"}, {6034, 0, "10"}, {6036, 0, "1400000"}, {6045, 0, "12000000"},
          {6046, 0, "1400000"}, {6047, 0, "10600000"}, {6056, 0, RV_NULL}, {6060, 0, "19400000"},
          {6062, 0, "10600000"}, {6063, 0, "8800000"}},
         // The revenue method: every share row takes the revenue row's share.
         {{{{6027, 0, "1"}}, {{6034, 0, "8.5"}, {6036, 0, "1235000"}, {6047, 0, "10765000"},
                              {6063, 0, "8635000"}}},
          // An unlisted method counts as not the days method: the revenue
          // row, which then holds no share.
          {{{6027, 0, "4"}}, {{6034, 0, RV_NULL}, {6036, 0, "300000"}, {6047, 0, "11700000"}}}}},
        {__LINE__, "20050 typed over: 20150 and 20160 follow", practice, {{6047, 0, "10600000"}},
         {{{{6036, 0, "1000000", IDC_IC_INPUT}}, {{6046, 0, "1000000"}, {6047, 0, "11000000"}, {6063, 0, "8400000"}}},
          {{{3904, 0, "20000000"}}, {{6036, 0, "1000000"}, {6045, 0, "22000000"}, {6047, 0, "21000000"},
                                     {6063, 0, "-1600000"}}}}},
        {__LINE__, "20010 typed over: 20030 and 20050 follow, 20140 keeps the statement's expenses", practice,
         {{6032, 0, "12000000"}},
         // (5,000,000 - 1,000,000) × 10 % + 300,000.
         {{{{6032, 0, "5000000", IDC_IC_INPUT}},
           {{6034, 0, "10"}, {6036, 0, "700000"}, {6045, 0, "12000000"}, {6046, 0, "700000"}, {6047, 0, "11300000"},
            {6063, 0, "8100000"}}},
          {{{6032, 0, RV_NULL, IDC_IC_CALC}}, {{6032, 0, "12000000"}, {6036, 0, "1400000"}}}}},
        {__LINE__, "20140 typed over: 20160 follows, 20010 keeps the statement's expenses", practice,
         {{6045, 0, "12000000"}},
         {{{{6045, 0, "20000000", IDC_IC_INPUT}},
           {{6032, 0, "12000000"}, {6036, 0, "1400000"}, {6047, 0, "18600000"}, {6063, 0, "800000"}}}}},
        {__LINE__, "no expenses and nothing added: no free-care share", DaysShare("40", "360"),
         {{6032, 0, RV_NULL}, {6034, 0, RV_NULL}, {6036, 0, RV_NULL}, {6047, 0, RV_NULL}}},
        {__LINE__, "no share: the added amount alone", {{3904, 0, "100"}, {6035, 0, "7"}},
         {{6034, 0, RV_NULL}, {6036, 0, "7"}, {6047, 0, "93"}}},
        {__LINE__, "nothing added: the share of the expenses alone", Join({DaysShare("40", "360"), {{3904, 0, "5"}}}),
         {{6036, 0, "1"}}},  // 0.5 rounded up
        {__LINE__, "a share of 0.3 is rounded up too", Join({DaysShare("40", "360"), {{3904, 0, "3"}}}),
         {{6032, 0, "3"}, {6036, 0, "1"}}},
    });
    // clang-format on
}

TEST_F(KuteIa2, CorrectionsForSalariesTheFurtherAmountAndTheReserve)
{
    // Days share 12.34 (1,234 of 10,000 days).
    const std::vector<RvCell> share = DaysShare("1234", "8766");
    // clang-format off
    Run({"KUTE_IA2"}, {
        {__LINE__, "salaries 1,000,001 at 12.34 %: 123,400.1234 rounded up",
         Join({share, {{3942, 0, "1000001", IDC_IC_INPUT}}}),
         {{6037, 0, "1000001"}, {6038, 0, "12.34"}, {6039, 0, "123401"}, {6048, 0, "1000001"}, {6049, 0, "123401"},
          {6056, 0, "876600"}}},
        {__LINE__, "20080 typed over: 20180 and the corrections follow",
         Join({share, {{3942, 0, "1000001", IDC_IC_INPUT}}}), {{6039, 0, "123401"}},
         {{{{6039, 0, "100000", IDC_IC_INPUT}}, {{6049, 0, "100000"}, {6056, 0, "900001"}}}}},
        {__LINE__, "no salaries: no share of them", share, {{6037, 0, RV_NULL}, {6038, 0, RV_NULL}, {6039, 0, RV_NULL}}},
        {__LINE__, "no further amount: no share of it", share,
         {{6043, 0, RV_NULL}, {6044, 0, RV_NULL}, {6050, 0, RV_NULL}, {6051, 0, RV_NULL}}},
        {__LINE__, "the further amount 1,000,001 at 12.34 %: 123,400.1234 rounded up, then typed over",
         Join({share, {{6042, 0, "1000001"}}}), {{6044, 0, "123401"}, {6051, 0, "123401"}},
         {{{{6044, 0, "50000", IDC_IC_INPUT}}, {{6051, 0, "50000"}, {6056, 0, "950001"}}}}},
        // Revenue share 3,000,000 × 85 ÷ 30,000,000 = 8.5 beside the days
        // share 12.34.
        {__LINE__, "the revenue method: both shares from the revenue row",
         Join({share, {{5915, 0, "27000000"}, {5990, 0, "3000000"}, {6027, 0, "1"},
                       {3942, 0, "1000000", IDC_IC_INPUT}, {6042, 0, "200000"}}}),
         {{6038, 0, "8.5"}, {6039, 0, "85000"}, {6043, 0, "8.5"}, {6044, 0, "17000"}, {6056, 0, "1098000"}},
         {{{{6027, 0, "0"}},
           {{6038, 0, "12.34"}, {6039, 0, "123400"}, {6043, 0, "12.34"}, {6044, 0, "24680"}, {6056, 0, "1051920"}}}}},
        {__LINE__, "the further amount 500,000 at 12.34 %", Join({share, {{6042, 0, "500000"}}}),
         {{6043, 0, "12.34"}, {6044, 0, "61700"}, {6050, 0, "500000"}, {6051, 0, "61700"}, {6056, 0, "438300"}}},
        {__LINE__, "5.5 % of 6040", {{6040, 0, "2000000"}}, {{6041, 0, "110000"}, {6053, 0, "110000"}},
         {{{{6040, 0, "1"}}, {{6041, 0, "1"}}},  // 0.055 rounded up
          {{{6040, 0, RV_NULL}}, {{6041, 0, RV_NULL}, {6053, 0, RV_NULL}}}}},
        // The reserve term (200,000 - 110,000) - (150,000 - 50,000) is below 0.
        {__LINE__, "the reserve term is never below 0",
         {{4008, 0, "200000", IDC_IC_INPUT}, {6040, 0, "2000000"}, {6054, 0, "150000"}, {6055, 0, "50000"}},
         {{6052, 0, "200000"}, {6053, 0, "110000"}, {6056, 0, "0"}},
         {{{{6055, 0, "80000"}}, {{6056, 0, "20000"}}},
          // 20100 typed over: 20220 follows.
          {{{6041, 0, "60000", IDC_IC_INPUT}}, {{6053, 0, "60000"}, {6056, 0, "70000"}}}}},
        {__LINE__, "all three terms, and the actual expenses against the computed expense",
         Join({share, {{3942, 0, "1000001", IDC_IC_INPUT}, {6042, 0, "500000"}, {4008, 0, "200000", IDC_IC_INPUT},
                       {6040, 0, "2000000"}, {6054, 0, "150000"}, {6055, 0, "50000"}, {3898, 0, "2000000"},
                       {3904, 0, "10000000"}, {6033, 0, "1000000"}, {6035, 0, "300000"}, {5987, 0, "20000000"}}}),
         // 20050: 11,000,000 × 12.34 % + 300,000 = 1,657,400.
         {{6056, 0, "1314900"}, {6036, 0, "1657400"}, {6047, 0, "10342600"}, {6060, 0, "14400000"},
          {6062, 0, "11657500"}, {6063, 0, "2742500"}}},
    });
    // clang-format on
}

TEST_F(KuteIa2, TheOtherIncomeCopyReadsItsOwnStatementAndPartOne)
{
    // The other-income statement's opening stock 6246 and expense line 6252,
    // its family-employee salaries 6290 and its reserve 6356.
    // clang-format off
    Run({"KUTE_IA2"}, {
        {__LINE__, "the other-income figures",
         {{6246, 0, "2000000"}, {6252, 0, "10000000"}, {6290, 0, "300", IDC_IC_INPUT},
          {6356, 0, "400", IDC_IC_INPUT}, {S(5987), 0, "20000000"}, {S(5989), 0, "40"}, {S(5913), 0, "360"},
          {S(6033), 0, "1000000"}, {3898, 0, "5"}},
         {{S(6032), 0, "12000000"}, {S(6045), 0, "12000000"}, {S(6037), 0, "300"}, {S(6048), 0, "300"},
          {S(6052), 0, "400"}, {S(6034), 0, "10"}, {S(6036), 0, "1100000"}, {S(6057), 0, "20000000"},
          {S(6060), 0, "14400000"}, {6220, 0, "3499330"},
          // The business copy reads the business statement only.
          {6032, 0, "5"}, {6034, 0, RV_NULL}, {6037, 0, RV_NULL}, {6057, 0, RV_NULL}, {6063, 0, RV_NULL}}},
        // The copy by revenue (3,000,000 × 85 ÷ 30,000,000), the business
        // copy by days; the business total 70,000,001 is above the limit,
        // the copy's 30,000,000 is not.
        {__LINE__, "the copy's own ratio method and its own total revenue",
         {{6246, 0, "2000000"}, {6252, 0, "10000000"}, {S(5987), 0, "27000000"}, {S(5990), 0, "3000000"},
          {S(6027), 0, "1"}, {5987, 0, "10000000"}, {5990, 0, "60000001"}},
         {{S(6020), 0, "30000000"}, {S(6034), 0, "8.5"}, {S(6036), 0, "1020000"}, {S(6058), 0, "70"},
          {S(6060), 0, "19400000"}, {6020, 0, "70000001"}, {6058, 0, "72"}, {6060, 0, RV_NULL}}},
    });
    // clang-format on
}

// The seven rows a user may type over start calculated, in both copies; the
// shares, copies and the adjustment are calculated only.
TEST_F(KuteIa2, StartingModes)
{
    MakeFamilies({"KUTE_IA2"});
    // clang-format off
    ExpectModes({
        {__LINE__, 6032, 0, IDC_IC_CALC},    {__LINE__, 6036, 0, IDC_IC_CALC},    {__LINE__, 6039, 0, IDC_IC_CALC},
        {__LINE__, 6041, 0, IDC_IC_CALC},    {__LINE__, 6044, 0, IDC_IC_CALC},    {__LINE__, 6045, 0, IDC_IC_CALC},
        {__LINE__, 6060, 0, IDC_IC_CALC},    {__LINE__, S(6032), 0, IDC_IC_CALC}, {__LINE__, S(6036), 0, IDC_IC_CALC},
        {__LINE__, S(6039), 0, IDC_IC_CALC}, {__LINE__, S(6041), 0, IDC_IC_CALC}, {__LINE__, S(6044), 0, IDC_IC_CALC},
        {__LINE__, S(6045), 0, IDC_IC_CALC}, {__LINE__, S(6060), 0, IDC_IC_CALC}, {__LINE__, 6034, 0, -1},
        {__LINE__, 6037, 0, -1},             {__LINE__, 6038, 0, -1},             {__LINE__, 6043, 0, -1},
        {__LINE__, 6046, 0, -1},             {__LINE__, 6047, 0, -1},             {__LINE__, 6056, 0, -1},
        {__LINE__, 6057, 0, -1},             {__LINE__, 6058, 0, -1},             {__LINE__, 6061, 0, -1},
        {__LINE__, 6062, 0, -1},             {__LINE__, 6063, 0, -1},             {__LINE__, S(6063), 0, -1},
    });
    // clang-format on
}

// The blue statement takes the attachment's adjustment: 3956 on page 1 (a
// negative adjustment as 0), its note 3958, and page 2's income 4027.
TEST_F(KuteIa2, TheBlueStatementFollowsTheAttachment)
{
    const auto make = [this] {
        m_Factory->MakeFamilies({"KUTE_IA2"});
        for (int id : {3956, 3958, 4027})
            m_Factory->Make(id);
    };
    // Sales 30,000,000 (3973), cost of sales 2,000,000 and expenses
    // 10,000,000: the income before the deduction 18,000,000.
    const std::vector<RvCell> statement = {{3973, 0, "30000000"}, {3898, 0, "2000000"}, {3904, 0, "10000000"}};
    // clang-format off
    RunOn(make, {
        // Fees 27,000,000: 19,400,000 computed, 10,600,000 actual (share 10).
        {__LINE__, "the adjustment on both pages",
         Join({statement, DaysShare("40", "360"), {{5915, 0, "26000000"}, {5987, 0, "1000000"},
                                                   {5990, 0, "3000000"}, {6033, 0, "1000000"},
                                                   {6035, 0, "300000"}}}),
         // 4027: (18,000,000 - 8,800,000) - (27,000,000 - 19,400,000).
         {{6063, 0, "8800000"}, {3956, 0, "8800000"}, {3958, 0, "措置法差額　8,800,000円"}, {4027, 0, "1600000"}},
         // A free-care share of 1,200,000 + 9,000,000: actual expenses 1,800,000.
         {{{{6033, 0, RV_NULL}, {6035, 0, "9000000"}},
           {{6036, 0, "10200000"}, {6062, 0, "1800000"}, {6063, 0, "17600000"}, {3956, 0, "17600000"}}},
          // Expenses of 30,000,000: actual expenses 28,800,000 above the computed ones.
          {{{3904, 0, "30000000"}, {6035, 0, RV_NULL}},
           {{6063, 0, "-9400000"}, {3956, 0, "0"}, {3958, 0, "措置法差額　0円"}}}}},
        {__LINE__, "no special case: nothing on the statement", Join({statement, Fees("50000001", "0")}),
         {{6063, 0, RV_NULL}, {3956, 0, RV_NULL}, {3958, 0, RV_NULL}, {4027, 0, "18000000"}}},
    });
    // clang-format on
}

}  // namespace
