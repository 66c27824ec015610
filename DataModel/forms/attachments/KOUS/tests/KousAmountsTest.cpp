// The amounts of the return being corrected, as scenarios worked out by hand
// from the sheet's rules: presence marks and sums, the dependant count, the
// two lines that follow the third or the fourth page, and the refund
// account. The return's pages stand in as plain inputs; the relatives' rows
// are the basic information's own.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

constexpr const char* N = RV_NULL;

class KousAmounts : public CRvKitTest {
protected:
    KousAmounts()
    {
        m_StandInFirst = {9064, 9066, 9761, 9795, 9101, 9104, 9106, 147, 148, 149, 150, 151,
                          152,  153,  154,  146,  165,  166,  288,  280, 277, 279, 286};
        // Items of the return's first page (form B) that are calculated there;
        // the scenarios give them by hand.
        for (int id : {9003, 9011, 9020, 9022, 9024, 9026, 9028, 9030, 9032, 9035, 9042, 9047, 9050, 9054, 9056, 9061,
                       9062, 9063, 9067, 9070, 9073, 9075, 9081, 9085, 9086, 9087, 9088, 9089, 9092, 9093, 9094, 9096,
                       9097, 9098})
            m_StandInFirst.push_back(id);
        // The person deductions of dialog D3360 of the return's second page
        // (form B), calculated there.
        for (int id : {9521, 9522})
            m_StandInFirst.push_back(id);
    }
    void Run(const std::vector<RvScenario>& scenarios) { CRvKitTest::Run({"KOUS"}, scenarios); }
};

// A presence mark is TRUE for 0 and FALSE for null, never null; a sum is
// null only when both operands are.
TEST_F(KousAmounts, PresenceMarksAndSums)
{
    Run({
        {__LINE__, "9022 0, 9024 empty", {{9022, 0, "0"}}, {{20248, 0, "TRUE"}, {20249, 0, "FALSE"}, {20250, 0, "0"}}},
        {__LINE__,
         "nothing entered",
         {},
         {{20248, 0, "FALSE"},
          {20249, 0, "FALSE"},
          {20250, 0, N},
          {20251, 0, "FALSE"},
          {20253, 0, N},
          {20254, 0, "FALSE"},
          {20255, 0, "FALSE"},
          {20256, 0, "FALSE"},
          {20257, 0, "FALSE"},
          {20258, 0, N},
          {20264, 0, "FALSE"},
          {20266, 0, N},
          {20272, 0, "FALSE"},
          {20274, 0, N}}},
        {__LINE__,
         "both operands",
         {{9026, 0, "100"}, {9028, 0, "-30"}, {9067, 0, "5"}, {9070, 0, "6"}},
         {{20251, 0, "TRUE"},
          {20252, 0, "TRUE"},
          {20253, 0, "70"},
          {20272, 0, "TRUE"},
          {20273, 0, "TRUE"},
          {20274, 0, "11"}}},
        {__LINE__, "9056 and 9061", {{9061, 0, "8"}}, {{20264, 0, "FALSE"}, {20265, 0, "TRUE"}, {20266, 0, "8"}}},
    });
}

// 20254 and 20255 need 9032; 20256 and 20257 need 9035 and their own
// deduction.
TEST_F(KousAmounts, PairedPresenceMarks)
{
    Run({
        {__LINE__, "9032 empty, 9030 set", {{9030, 0, "1"}}, {{20254, 0, "FALSE"}, {20255, 0, "FALSE"}}},
        {__LINE__,
         "9032 set, 9030 empty",
         {{9032, 0, "0"}},
         {{20254, 0, "TRUE"}, {20255, 0, "FALSE"}, {20258, 0, "0"}}},
        {__LINE__,
         "9032 and 9030 set",
         {{9032, 0, "270000"}, {9030, 0, "1"}},
         {{20254, 0, "FALSE"}, {20255, 0, "TRUE"}, {20258, 0, "270000"}}},
        {__LINE__,
         "9035 with 9521",
         {{9035, 0, "270000"}, {9521, 0, "270000"}},
         {{20256, 0, "TRUE"}, {20257, 0, "FALSE"}, {20258, 0, "270000"}}},
        {__LINE__,
         "9035 with 9522",
         {{9035, 0, "1"}, {9522, 0, "0"}, {9032, 0, "2"}},
         {{20256, 0, "FALSE"}, {20257, 0, "TRUE"}, {20258, 0, "3"}}},
        {__LINE__,
         "9521 and 9522 without 9035",
         {{9521, 0, "1"}, {9522, 0, "1"}},
         {{20256, 0, "FALSE"}, {20257, 0, "FALSE"}}},
    });
}

// Copies keep the source's null.
TEST_F(KousAmounts, Copies)
{
    const int copies[][2] = {{20247, 9020}, {20259, 9042}, {20261, 9047}, {20262, 9050}, {20263, 9054}, {20267, 9062},
                             {20268, 9063}, {20271, 9066}, {20275, 9073}, {20276, 9075}, {20277, 9081}, {20278, 9085},
                             {20279, 9086}, {20280, 9087}, {20281, 9088}, {20282, 9089}, {20284, 9092}, {20285, 9093},
                             {20286, 9094}, {20287, 9096}, {20288, 9097}, {20289, 9098}, {20290, 9099}, {20291, 9101},
                             {20292, 9104}, {20293, 9106}};
    std::vector<RvCell> inputs;
    std::vector<RvCell> expects;
    std::vector<RvCell> nulls;
    int k = 0;
    for (const auto& c : copies) {
        const char* v = Stored(std::to_string(-5 + 1000 * k++));
        inputs.push_back({c[1], 0, v});
        expects.push_back({c[0], 0, v});
        nulls.push_back({c[0], 0, N});
    }
    inputs.push_back({9091, 0, "特記"});
    expects.push_back({20283, 0, "特記"});
    nulls.push_back({20283, 0, N});
    Run({{__LINE__, "every source set", inputs, expects}, {__LINE__, "no source set", {}, nulls}});
}

// --- the dependant count -----------------------------------------------------------------------------

// One relatives' row: its name (261), 288, its relation position (286,
// position 0 is code 0), 280, 277 and 279; RV_NULL leaves a column empty.
struct Relative {
    const char* name;
    const char* shown;
    const char* relation;
    const char* under16;
    const char* abroad;
    const char* category;
};

std::vector<RvCell> Relatives(const std::vector<Relative>& rows)
{
    std::vector<RvCell> cells;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const Relative& r = rows[i];
        cells.push_back({261, i, r.name ? r.name : RV_ROWS});
        const std::pair<int, const char*> columns[] = {
            {288, r.shown}, {286, r.relation}, {280, r.under16}, {277, r.abroad}, {279, r.category}};
        for (const auto& [id, value] : columns)
            if (value)
                cells.push_back({id, i, value});
    }
    return cells;
}

const Relative kCounts = {"長男", N, "0", N, N, N};

TEST_F(KousAmounts, DependantCount)
{
    struct Case {
        int line;
        const char* name;
        Relative row;
        const char* count;
    };
    const Case cases[] = {
        {__LINE__, "named, 288 empty, relation 0, 280 and 277 empty", kCounts, "1"},
        {__LINE__, "280 and 277 FALSE, 288 0", {"長男", "0", "0", "FALSE", "FALSE", N}, "1"},
        {__LINE__, "no name", {N, N, "0", N, N, N}, N},
        {__LINE__, "288 = 1", {"長男", "1", "0", N, N, N}, N},
        {__LINE__, "relation code 1", {"長男", N, "1", N, N, N}, N},
        {__LINE__, "relation outside the list (-1)", {"長男", N, "9", N, N, N}, N},
        {__LINE__, "under 16", {"長男", N, "0", "TRUE", N, N}, N},
        {__LINE__, "abroad with category 0", {"長男", N, "0", N, "TRUE", "0"}, N},
        {__LINE__, "abroad with category 1", {"長男", N, "0", N, "TRUE", "1"}, "1"},
        {__LINE__, "abroad with category empty", {"長男", N, "0", N, "TRUE", N}, "1"},
    };
    std::vector<RvScenario> scenarios;
    for (const Case& c : cases)
        scenarios.push_back({c.line, c.name, Join({{{9047, 0, "380000"}}, Relatives({c.row})}), {{20260, 0, c.count}}});
    Run(scenarios);
}

TEST_F(KousAmounts, DependantCountOverRows)
{
    const std::vector<Relative> rows = {kCounts, {"次男", "1", "0", N, N, N}, kCounts, {"母", N, "0", N, N, N}};
    Run({
        {__LINE__, "three of four rows count", Join({{{9047, 0, "0"}}, Relatives(rows)}), {{20260, 0, "3"}}},
        {__LINE__, "9047 empty: empty whatever the rows", Relatives(rows), {{20260, 0, N}}},
        {__LINE__, "9047 set, no rows", {{9047, 0, "1"}}, {{20260, 0, N}}},
        {__LINE__,
         "switched to input, the user's count stands",
         Join({{{9047, 0, "1"}, {20260, 0, "5", 2}}, Relatives(rows)}),
         {{20260, 0, "5"}}},
    });
}

// --- the lines that follow the third or the fourth page ------------------------------------------

const std::vector<RvCell> kLines = {{9064, 0, "64"}, {9066, 0, "66"}, {9761, 0, "61"}, {9795, 0, "95"}};

TEST_F(KousAmounts, LinesByPage)
{
    Run({
        {__LINE__, "no third or fourth page", kLines, {{20269, 0, "64"}, {20270, 0, "66"}}},
        {__LINE__, "third page, table 1 empty", Join(kLines, Selected({"50"})), {{20269, 0, "61"}, {20270, 0, "95"}}},
        {__LINE__,
         "third page with table 1 rows",
         Join({kLines, {{9003, 0, "1"}}, Selected({"50", "60"})}),
         {{20269, 0, "61"}, {20270, 0, "95"}}},
        {__LINE__,
         "fourth page with table 1 rows",
         Join({kLines, {{9011, 0, "0"}}, Selected({"60"})}),
         {{20269, 0, N}, {20270, 0, "0"}}},
        // The last row of table 1 goes: both lines empty, not what the
        // earlier calculation wrote.
        {__LINE__,
         "fourth page, table 1 emptied",
         Join({kLines, Selected({"50"}), {{9011, 0, "0"}}}),
         {{20269, 0, "61"}, {20270, 0, "95"}},
         {{{{375, 0, "60"}}, {{20269, 0, N}, {20270, 0, "0"}}}, {{{9011, 0, N}}, {{20269, 0, N}, {20270, 0, N}}}}},
    });
}

// --- the refund account ------------------------------------------------------------------------------

const std::vector<RvCell> kAccount = {{147, 0, "甲銀行"}, {148, 0, "2"},    {149, 0, "本町"},   {150, 0, "5"},
                                      {151, 0, "5"},      {152, 0, "別段"}, {153, 0, "郵便局"}, {154, 0, "1234567"},
                                      {146, 0, "0"},      {165, 0, "TRUE"}};

std::vector<RvCell> Refund(const char* a, const char* b, const char* c)
{
    std::vector<RvCell> cells;
    if (a)
        cells.push_back({9106, 0, a});
    if (b)
        cells.push_back({9101, 0, b});
    if (c)
        cells.push_back({9104, 0, c});
    return cells;
}

// Every item of the account empty or FALSE, 20312 as given.
std::vector<RvCell> Empty(const char* publicFunds)
{
    std::vector<RvCell> cells = {{20295, 0, N}, {20301, 0, N}, {20307, 0, N},       {20308, 0, N},
                                 {20309, 0, N}, {20310, 0, N}, {20311, 0, "FALSE"}, {20312, 0, publicFunds}};
    for (int id = 20296; id <= 20300; ++id)
        cells.push_back({id, 0, "FALSE"});
    for (int id = 20302; id <= 20306; ++id)
        cells.push_back({id, 0, "FALSE"});
    return cells;
}

TEST_F(KousAmounts, RefundAccount)
{
    Run({
        {__LINE__,
         "a refund of 50",
         Join(kAccount, Refund("100", "300", "250")),
         {{20294, 0, "50"},
          {20295, 0, "甲銀行"},
          {20296, 0, "FALSE"},
          {20297, 0, "TRUE"},
          {20298, 0, "FALSE"},
          {20299, 0, "FALSE"},
          {20300, 0, "FALSE"},
          {20301, 0, "本町"},
          {20302, 0, "FALSE"},
          {20305, 0, "FALSE"},
          {20306, 0, "TRUE"},
          {20307, 0, "別段"},
          {20308, 0, "1234567"},
          {20309, 0, N},
          {20310, 0, "郵便局"},
          {20311, 0, "TRUE"},
          {20312, 0, N}}},
        {__LINE__, "a refund of 0", Join(kAccount, Refund("100", "100", "0")), Join({{20294, 0, "0"}}, Empty("FALSE"))},
        {__LINE__, "no refund amount", Join(kAccount, {{166, 0, "TRUE"}}), Join({{20294, 0, N}}, Empty("FALSE"))},
        {__LINE__, "a negative refund", Join(kAccount, Refund(N, "1", N)), Join({{20294, 0, "-1"}}, Empty("FALSE"))},
        {__LINE__, "a refund of 1 with the public-funds account",
         Join({kAccount, Refund(N, N, "1"), {{166, 0, "TRUE"}}}), Join({{20294, 0, "1"}}, Empty("TRUE"))},
        {__LINE__,
         "166 FALSE is copied",
         Join({kAccount, Refund("1", N, N), {{166, 0, "FALSE"}}}),
         {{20312, 0, "FALSE"}, {20311, 0, "TRUE"}, {20295, 0, "甲銀行"}}},
    });
}

TEST_F(KousAmounts, RefundAccountChoices)
{
    const std::vector<RvCell> refund = Refund("10", N, N);
    Run({
        {__LINE__,
         "deposit kinds 1 to 4",
         Join(refund, {{151, 0, "1"}}),
         {{20307, 0, "普通"}},
         {{{{151, 0, "2"}}, {{20307, 0, "当座"}}},
          {{{151, 0, "3"}}, {{20307, 0, "納税準備"}}},
          {{{151, 0, "4"}}, {{20307, 0, "貯蓄"}}},
          {{{151, 0, "5"}}, {{20307, 0, N}}},
          {{{152, 0, "通知"}}, {{20307, 0, "通知"}}},
          {{{151, 0, "6"}}, {{20307, 0, N}}}}},
        {__LINE__,
         "a post-office account (146 = 1)",
         Join(refund, {{146, 0, "1"}, {154, 0, "9876"}}),
         {{20308, 0, N}, {20309, 0, "9876"}}},
        {__LINE__,
         "146 empty or 2: neither",
         Join(refund, {{154, 0, "9876"}}),
         {{20308, 0, N}, {20309, 0, N}},
         {{{{146, 0, "2"}}, {{20308, 0, N}, {20309, 0, N}}}}},
        {__LINE__,
         "institution kinds",
         Join(refund, {{148, 0, "1"}, {150, 0, "3"}}),
         {{20296, 0, "TRUE"}, {20297, 0, "FALSE"}, {20302, 0, "FALSE"}, {20304, 0, "TRUE"}},
         {{{{148, 0, "6"}}, {{20296, 0, "FALSE"}, {20300, 0, "FALSE"}}}}},
        {__LINE__, "165 empty is copied", refund, {{20311, 0, N}}},
    });
}

}  // namespace
