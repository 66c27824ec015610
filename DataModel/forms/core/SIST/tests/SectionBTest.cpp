// Section B of the income-by-kind sheet, worked out by hand: the special
// deduction of the transfers (500,000 shared, the short-term row first, or
// the transfer statement's deductions within the same 500,000 of the year),
// the incomes before the
// later stages, the stages that follow the loss-offsetting statement while it
// is selected and the plain amounts otherwise, and the occasional income.
// The dialogs D3100 to D3120 and the return form stand in as plain inputs, so
// that a figure "shown" by a dialog is the one the test gives it.
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include "fields/IDObject.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class IncomeByKindSectionB : public CRvKitTest {
protected:
    // The scenarios give the return calculation's adjusted transfer amounts by hand (7773, 7775): they stand in as plain inputs, as
    // they did before those items were calculated.
    IncomeByKindSectionB()
    {
        m_StandInFirst = {7773, 7775};
        m_StandInFirst.insert(m_StandInFirst.end(), std::begin(kReadElsewhere), std::end(kReadElsewhere));
        // The loss-offset statement's amounts are given by hand, as plain inputs.
        m_StandInFirst.insert(m_StandInFirst.end(), {16533, 16535, 16549, 16550, 16551, 16537, 16539, 16554, 16555,
                                                     16556, 16542, 16559, 16560, 16561});
    }

    // The scenarios over section B with the transfer statement holding the
    // number of rows given.
    void Scenarios(const std::vector<RvScenario>& scenarios, int statementRows = 0)
    {
        RunOn(
            [this, statementRows] {
                // The return calculation's offset steps and relays: the
                // scenarios write the stage amounts by hand, as the steps will.
                for (int id = 7597; id <= 7618; ++id)
                    m_Factory->MadeByTest(id);
                m_Factory->MakeModels({"RvSIST_B"});
                CIDObject::zSetArraySize(13885, statementRows);
            },
            scenarios);
    }

    // The dialogs' items that section B reads, and the return form (A or B).
    static constexpr int kReadElsewhere[] = {5,    3044, 3045, 3046, 3047, 3048, 3049, 3051, 3052, 3056, 3057, 3058,
                                             3059, 3060, 3061, 3063, 3064, 3069, 3070, 3071, 3072, 3073, 3074, 3075};
};

// The balances at stage A2 (through the plain amounts 7912 and 7938, the
// statement not selected) and the short-term deduction as the dialog D3100
// holds it; both dialogs take the figures from the breakdown.
std::vector<RvCell> Balances(const char* shortTerm, const char* longTerm, const char* shortDeduction)
{
    return {{3044, 0, "0"}, {3056, 0, "0"}, {7912, 0, shortTerm}, {7938, 0, longTerm}, {3051, 0, shortDeduction}};
}

std::vector<RvCell> Deductions(const char* shortTerm, const char* longTerm)
{
    return {{7917, 0, shortTerm}, {7943, 0, longTerm}};
}

TEST_F(IncomeByKindSectionB, TheSharedSpecialDeduction)
{
    // clang-format off
    Scenarios({
        {__LINE__, "both below: the short-term row takes its balance, the long-term row what is left",
         Balances("300000", "400000", "300000"), Join({Deductions("300000", "200000"), {{7916, 0, "300000"}}})},
        {__LINE__, "short-term above 500,000: 500,000, nothing left",
         Balances("700000", "400000", "500000"), Deductions("500000", "0")},
        {__LINE__, "short-term above 500,000, long-term 0",
         Balances("700000", "0", "500000"), Deductions("500000", "0")},
        {__LINE__, "short-term exactly 500,000",
         Balances("500000", "100000", "500000"), Deductions("500000", "0")},
        {__LINE__, "no short-term balance: its deduction null, the long-term row up to 500,000",
         Balances(N, "400000", N), Deductions(N, "400000")},
        {__LINE__, "no short-term balance, long-term above 500,000",
         Balances(N, "800000", N), Deductions(N, "500000")},
        {__LINE__, "no long-term balance: null although room is left",
         Balances("300000", N, "300000"), Deductions("300000", N)},
        {__LINE__, "the short-term deduction overridden with 100,000: 400,000 left",
         Balances("700000", "400000", "100000"), Deductions("500000", "400000")},
        {__LINE__, "a short-term loss: its deduction 0, not negative",
         Balances("-200000", "300000", "0"), Deductions("0", "300000")},
        {__LINE__, "a long-term loss: its deduction 0",
         Balances("100000", "-50000", "100000"), Deductions("100000", "0")},
        {__LINE__, "the short-term deduction overridden above 500,000: the long-term deduction 0",
         Balances("700000", "400000", "600000"), Deductions("500000", "0")},
        {__LINE__, "an empty source choice counts as the breakdown",
         {{7912, 0, "200000"}, {7938, 0, "600000"}, {3051, 0, "200000"}}, Deductions("200000", "300000")},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionB, TheDeductionFromTheTransferStatement)
{
    // Kind positions: column 1 (14053) 0 none, 1 short-term; column 2
    // (14074) 0 none, 1 long-term; columns 3 and 4 (14177, 14196) 0 none,
    // 1 short-term, 2 long-term.
    const std::vector<RvCell> statement = {{3044, 0, "2"},       {3056, 0, "2"},
                                           {14053, 0, "1"},      {14071, 0, "300000"},  // short-term
                                           {14074, 0, "1"},      {14092, 0, "50000"},   // long-term
                                           {14196, 0, "0"},      {14212, 0, "999"},     // no kind: counts for neither
                                           {14177, 1, "1"},      {14193, 1, "400000"},  // short-term
                                           {14196, 1, "2"},      {14212, 1, "20000"},   // long-term
                                           {7912, 0, "2000000"}, {7938, 0, "2000000"}};
    // clang-format off
    Scenarios({
        // Income Tax Act art. 33 (3) to (5): at most the gain of the term,
        // 500,000 a year over both terms, the short-term gains first.
        {__LINE__, "short-term 300,000 + 400,000: the year's 500,000; long-term 50,000 + 20,000",
         statement, Deductions("500000", "70000")},
        {__LINE__, "gains of 250,000 and 40,000 below the statements' deductions: the gains",
         Join({statement, {{7912, 0, "250000"}, {7938, 0, "40000"}}}), Deductions("250000", "40000")},
        {__LINE__, "a short-term loss takes no deduction",
         Join({statement, {{7912, 0, "-100000"}}}), Deductions("0", "70000")},
        {__LINE__, "no short-term balance: no deduction",
         Join({statement, {{7912, 0, N}}}), Deductions(N, "70000")},
        {__LINE__, "the short-term dialog holding 470,000: the long-term row takes the 30,000 left",
         Join({statement, {{3051, 0, "470000"}}}), Deductions("500000", "30000")},
        {__LINE__, "the short-term dialog holding 500,000: nothing left for the long-term row",
         Join({statement, {{3051, 0, "500000"}}}), Deductions("500000", "0")},
        {__LINE__, "a column changed to no kind drops out",
         Join({statement, {{14053, 0, "0"}}}), Deductions("400000", "70000")},
        {__LINE__, "the other row's choice not the statement: its balance capped as usual",
         Join({statement, {{3056, 0, "1"}, {3051, 0, "700000"}}}), Deductions("500000", "0")},
    }, 2);
    Scenarios({
        {__LINE__, "no column of the kind: null",
         {{3044, 0, "2"}, {3056, 0, "2"}, {14053, 0, "0"}, {14071, 0, "300000"}, {14074, 0, "0"},
          {7912, 0, "100000"}},
         Deductions(N, N)},
    }, 1);
    Scenarios({
        {__LINE__, "a statement without rows: null",
         {{3044, 0, "2"}, {7912, 0, "100000"}, {7938, 0, "100000"}}, Deductions(N, "100000")},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionB, TheIncomesBeforeTheLaterStages)
{
    // clang-format off
    Scenarios({
        {__LINE__, "from the breakdown: the balance at A2 less the deduction the dialog holds",
         {{3044, 0, "0"}, {3056, 0, "1"}, {7912, 0, "800000"}, {3051, 0, "500000"}, {7938, 0, "900000"},
          {3063, 0, "0"}, {7773, 0, "1"}, {7775, 0, "1"}},
         {{7927, 0, "300000"}, {7953, 0, "900000"}}},
        {__LINE__, "from the statement: the return calculation's transfer income less the deduction",
         {{3044, 0, "2"}, {3056, 0, "2"}, {7912, 0, "800000"}, {7773, 0, "1200000"}, {3051, 0, "500000"},
          {7775, 0, "250000"}, {3063, 0, "100000"}},
         {{7927, 0, "700000"}, {7953, 0, "150000"}}},
        {__LINE__, "nothing: null",
         {}, {{7927, 0, N}, {7953, 0, N}, {7916, 0, N}, {7942, 0, N}}},
        {__LINE__, "dialog figures copied",
         {{3045, 0, "ゴルフ会員権"}, {3046, 0, "東京"}, {3047, 0, "3000000"}, {3048, 0, "2000000"},
          {3049, 0, "1000000"}, {3052, 0, "400000"}, {3057, 0, "書画"}, {3061, 0, "-300000"},
          {3064, 0, "123"}},
         {{7908, 0, "ゴルフ会員権"}, {7909, 0, "東京"}, {7910, 0, "3000000"}, {7911, 0, "2000000"},
          {7915, 0, "1000000"}, {7928, 0, "400000"}, {7934, 0, "書画"}, {7941, 0, "-300000"},
          {7954, 0, "123"}}},
    });
    // clang-format on
}

// The plain amounts of every stage, and the statement's figures for them.
const std::vector<RvCell> kPlainStages = {
    {7912, 0, "101"}, {7925, 0, "102"}, {7921, 0, "103"}, {7923, 0, "104"}, {7919, 0, "105"}, {7932, 0, "106"},
    {7938, 0, "201"}, {7951, 0, "202"}, {7947, 0, "203"}, {7949, 0, "204"}, {7945, 0, "205"}, {7958, 0, "206"},
    {7975, 0, "302"}, {7971, 0, "303"}, {7973, 0, "304"}, {7969, 0, "305"}, {7981, 0, "306"}};
const std::vector<RvCell> kStatementStages = {
    {16533, 0, "1001"}, {16535, 0, "1002"}, {16549, 0, "1003"}, {16550, 0, "1004"}, {16551, 0, "1005"},
    {16537, 0, "2001"}, {16539, 0, "2002"}, {16554, 0, "2003"}, {16555, 0, "2004"}, {16556, 0, "2005"},
    {16542, 0, "3002"}, {16559, 0, "3003"}, {16560, 0, "3004"}, {16561, 0, "3005"}};

// The stage items (A2, J1, S1, S2, SA, then the row's 080 or 100 copy and
// _KN) of the three rows with the figures given.
std::vector<RvCell> Stages(std::initializer_list<const char*> r1, std::initializer_list<const char*> r2,
                           std::initializer_list<const char*> r3)
{
    std::vector<RvCell> cells;
    auto add = [&cells](std::initializer_list<int> ids, std::initializer_list<const char*> values) {
        auto v = values.begin();
        for (int id : ids)
            cells.push_back({id, 0, *v++});
    };
    add({7913, 7926, 7922, 7924, 7920, 7916, 7929, 7933}, r1);
    add({7939, 7952, 7948, 7950, 7946, 7942, 7955, 7959}, r2);
    add({7976, 7972, 7974, 7970, 7982}, r3);
    return cells;
}

TEST_F(IncomeByKindSectionB, TheStagesFollowTheStatementOrThePlainAmounts)
{
    const auto plain =
        Stages({"101", "102", "103", "104", "105", "101", "105", "106"},
               {"201", "202", "203", "204", "205", "201", "205", "206"}, {"302", "303", "304", "305", "306"});
    const auto statement = Stages({"1001", "1002", "1003", "1004", "1005", "1001", "1005", "106"},
                                  {"2001", "2002", "2003", "2004", "2005", "2001", "2005", "206"},
                                  {"3002", "3003", "3004", "3005", "306"});
    // clang-format off
    Scenarios({
        {__LINE__, "not selected: the plain amounts; selected: the statement; deselected: plain again",
         Join({kPlainStages, kStatementStages, Selected({"10"})}), plain,
         {{Selected({"10", "280"}), statement},
          {{{371, 1, "FALSE"}}, plain}}},
        {__LINE__, "selected: a stage the statement leaves empty is null",
         Join({kPlainStages, Selected({"280"})}),
         Stages({N, N, N, N, N, N, N, "106"}, {N, N, N, N, N, N, N, "206"}, {N, N, N, N, "306"})},
        {__LINE__, "a later stage written by its control reaches the income",
         {{7919, 0, "-50000"}}, {{7920, 0, "-50000"}, {7929, 0, "-50000"}},
         {{{{7919, 0, "0"}}, {{7929, 0, "0"}}}}},
    });
    // clang-format on
}

TEST_F(IncomeByKindSectionB, OccasionalIncome)
{
    const std::vector<RvCell> dialog = {{3071, 0, "800000"}, {3072, 0, "100000"}, {3073, 0, "500000"}};
    // clang-format off
    Scenarios({
        {__LINE__, "800,000 less 100,000, deduction 500,000 shown; return A: the income before the stages",
         Join({dialog, {{5, 0, "0"}, {7969, 0, "150000"}}}),
         {{7966, 0, "700000"}, {7967, 0, "500000"}, {7968, 0, "500000"}, {7977, 0, "200000"},
          {7978, 0, "200000"}}},
        {__LINE__, "return B: the income at stage SA",
         Join({dialog, {{5, 0, "1"}, {7969, 0, "150000"}}}), {{7977, 0, "200000"}, {7978, 0, "150000"}}},
        {__LINE__, "the return form empty: the income at stage SA",
         Join({dialog, {{7969, 0, "150000"}}}), {{7978, 0, "150000"}}},
        {__LINE__, "a deduction overridden with 200,000",
         {{3071, 0, "800000"}, {3072, 0, "100000"}, {3073, 0, "200000"}, {5, 0, "0"}},
         {{7967, 0, "500000"}, {7977, 0, "500000"}, {7978, 0, "500000"}}},
        {__LINE__, "below 500,000: the whole balance",
         {{3071, 0, "300000"}, {3073, 0, "300000"}}, {{7966, 0, "300000"}, {7967, 0, "300000"}, {7977, 0, "0"}}},
        {__LINE__, "a loss: balance and deduction 0",
         {{3071, 0, "100000"}, {3072, 0, "250000"}}, {{7966, 0, "0"}, {7967, 0, "0"}, {7977, 0, "0"}}},
        {__LINE__, "nothing: null",
         {}, {{7966, 0, N}, {7967, 0, N}, {7977, 0, N}, {7978, 0, N}}},
        {__LINE__, "texts and withheld tax (071 before 070 in the IDs)",
         {{3069, 0, "懸賞"}, {3070, 0, "A社"}, {3074, 0, "10210"}, {3075, 0, "100"}},
         {{7960, 0, "懸賞"}, {7961, 0, "A社"}, {7964, 0, "10210"}, {7965, 0, "100"}}},
    });
    // clang-format on
}

}  // namespace
