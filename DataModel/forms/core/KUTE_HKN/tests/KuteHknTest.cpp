// The insurance and deduction confirmation sheet, made through the kit's
// fixture with every item of its table, over stand-ins of the medical
// statements (their rows as row groups with their columns), the return
// calculation's choice 7581, the document of deduction certificates (its row
// groups with their columns) and the withholding statements' amounts 17587:
// scenarios worked out by hand from the sheet's rules.
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "platform/calendar/Clock.h"

#include <deque>
#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class KuteHkn : public CRvKitTest {
protected:
    KuteHkn()
    {
        // The return calculation's choice 7581 is given as an input.
        m_StandInFirst = {7581, {10762, {10742, 10743, 10744, 10745, 10747, 10749, 10751, 10753, 10755}},
                          {10804, {10794, 10795, 10796, 10797, 10798, 10800, 10803}}};
        for (int group : {17847, 17852, 17857, 17862, 17867, 17872, 17877, 17882, 17887})
            m_StandInFirst.push_back({group, {group - 4, group - 3}});
        // The certificates' totals and their parts from the slips are
        // calculated by the certificates; the scenarios give them as inputs.
        m_StandInFirst.push_back(17816);
        // So are the statements' totals, which their statements calculate.
        for (int id : {10726, 10727, 10785, 10786})
            m_StandInFirst.push_back(id);
        for (int id = 17826; id <= 17842; ++id)
            m_StandInFirst.push_back(id);
    }
    void Runs(const std::vector<RvScenario>& scenarios) { Run({"KUTE_HKN"}, {"RvKUTE_HKN"}, scenarios); }
};

const char* Text(const std::string& s)
{
    static std::deque<std::string> texts;
    texts.push_back(s);
    return texts.back().c_str();
}

// The document of deduction certificates (form kind 3041) in the return.
const std::vector<RvCell> kDocuments = {{375, 0, "3041"}, {371, 0, "TRUE"}};
// The withholding statements (form kind 3011) in the return.
const std::vector<RvCell> kStatements = {{375, 1, "3011"}, {371, 1, "TRUE"}};

TEST_F(KuteHkn, TodaysDateFollowsTheClock)
{
    // The system date is taken once per process, at its first reading: the
    // scope makes the scenario's reading the first.
    CFixedClock clock(2025, 3, 17);
    CRvSystemDateScope fresh;
    Runs({{__LINE__, "17 March 2025", {}, {{14893, 0, "令和 7年 3月17日"}}}});
}

TEST_F(KuteHkn, WithoutTheDocumentEveryListIsEmpty)
{
    const std::vector<RvCell> document = {{17826, 0, "120000"}, {17843, 0, "国民年金"}, {17844, 0, "200000"},
                                          {17827, 0, "320000"}, {17812, 0, "240000"},   {17816, 0, "240000"}};
    std::vector<RvCell> empty = {{14909, 0, "1/1"}, {14909, 1, kNoRow}};
    for (int list = 14910; list <= 14934; list += 3)
        empty.push_back({list, 0, kNoRow});
    for (int total = 14900; total <= 14908; ++total)
        empty.push_back({total, 0, RV_NULL});
    // clang-format off
    Runs({
        {__LINE__, "not selected: nine empty lists, totals at their initial value, one page", document, empty},
        {__LINE__, "selected, then left out again", Join({document, kDocuments}),
         {{14910, 0, "源泉徴収分"}, {14900, 0, "320000"}, {14913, 0, "小規模企業共済"}, {14901, 0, "240000"}},
         {{{{371, 0, "FALSE"}}, empty}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, TheSocialInsuranceListAndItsPages)
{
    // The withholding row, the three rows of the social-insurance document
    // rows and the two of its other rows: six rows at four a page.
    // clang-format off
    const std::vector<RvCell> rows = Join({kDocuments, {
        {17826, 0, "120000"},
        {17843, 0, "国民年金"}, {17844, 0, "200000"}, {17843, 1, "国民健康保険"}, {17844, 1, "300000"},
        {17843, 2, "介護保険"}, {17844, 2, "40000"},
        {17848, 0, "後期高齢者"}, {17849, 0, "50000"}, {17848, 1, "国民年金基金"}, {17849, 1, "60000"},
        {17827, 0, "770000"}}});
    Runs({
        {__LINE__, "six rows, the withholding row first; two pages", rows,
         {{14910, 0, "源泉徴収分"}, {14911, 0, "120000"}, {14910, 1, "国民年金"}, {14911, 1, "200000"},
          {14910, 3, "介護保険"}, {14910, 4, "後期高齢者"}, {14911, 5, "60000"}, {14910, 6, kNoRow},
          {14900, 0, "770000"}, {14909, 0, "1/2"}, {14909, 1, "2/2"}, {14909, 2, kNoRow}},
         {{{{17826, 0, RV_NULL}}, {{14910, 0, "国民年金"}, {14910, 4, "国民年金基金"}, {14910, 5, kNoRow},
                                   {14909, 0, "1/2"}}},
          {{{17848, 1, RV_NULL}, {17849, 1, RV_NULL}}, {{14910, 4, kNoRow}, {14909, 0, "1/1"}, {14909, 1, kNoRow}}}}},
        {__LINE__, "a row without name and amount is skipped, one with either is copied",
         Join({kDocuments, {{17843, 0, "国民年金"}, {17844, 0, "200000"}, {17843, 2, "国保"}, {17844, 3, "3000"}}}),
         {{14910, 0, "国民年金"}, {14910, 1, "国保"}, {14911, 1, RV_NULL}, {14910, 2, RV_NULL}, {14911, 2, "3000"},
          {14910, 3, kNoRow}, {14900, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, TheSmallEnterpriseListHasItsFixedRows)
{
    // clang-format off
    Runs({
        {__LINE__, "without a withholding amount: the three names and an empty fourth row",
         Join({kDocuments, {{17812, 0, "240000"}, {17813, 0, "120000"}, {17816, 0, "360000"}}}),
         {{14913, 0, "小規模企業共済"}, {14914, 0, "240000"}, {14913, 1, "企業型・個人型年金"}, {14914, 1, "120000"},
          {14913, 2, "心身障害者扶養共済"}, {14914, 2, RV_NULL}, {14913, 3, RV_NULL}, {14914, 3, RV_NULL},
          {14913, 4, kNoRow}, {14901, 0, "360000"}, {14909, 0, "1/1"}}},
        {__LINE__, "with a withholding amount: it takes the first row",
         Join({kDocuments, {{17828, 0, "60000"}, {17812, 0, "240000"}, {17814, 0, "10000"}}}),
         {{14913, 0, "源泉徴収分"}, {14914, 0, "60000"}, {14913, 1, "小規模企業共済"}, {14913, 3, "心身障害者扶養共済"},
          {14914, 3, "10000"}, {14913, 4, kNoRow}},
         {{{{17828, 0, RV_NULL}}, {{14913, 0, "小規模企業共済"}, {14913, 3, RV_NULL}}}}},
        {__LINE__, "selected without any amount: still four rows", kDocuments,
         {{14913, 0, "小規模企業共済"}, {14913, 3, RV_NULL}, {14913, 4, kNoRow}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, TheEarthquakeWithholdingRow)
{
    // clang-format off
    Runs({
        {__LINE__, "no amount, a withholding statement of 50,000: a row without amount",
         Join({kDocuments, kStatements, {{17587, 0, "30000"}, {17587, 1, "50000"}, {17878, 0, "地震保険"}}}),
         {{14931, 0, "源泉徴収分"}, {14932, 0, RV_NULL}, {14931, 1, "地震保険"}, {14931, 2, kNoRow}},
         {{{{17587, 1, "49999"}}, {{14931, 0, "地震保険"}, {14931, 1, kNoRow}}},
          {{{17587, 0, "80000"}, {371, 1, "FALSE"}}, {{14931, 0, "地震保険"}}},
          {{{371, 1, "TRUE"}}, {{14931, 0, "源泉徴収分"}, {14932, 0, RV_NULL}}},
          {{{17839, 0, "15000"}}, {{14931, 0, "源泉徴収分"}, {14932, 0, "15000"}, {14931, 1, "地震保険"}}}}},
        {__LINE__, "an amount: the row whatever the statements",
         Join({kDocuments, {{17839, 0, "15000"}}}), {{14931, 0, "源泉徴収分"}, {14932, 0, "15000"}}},
        {__LINE__, "no rule of the kind for the damage insurance",
         Join({kDocuments, kStatements, {{17587, 0, "50000"}}}), {{14934, 0, kNoRow}, {14931, 0, "源泉徴収分"}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, EachKindFillsItsOwnList)
{
    // Per kind: the withholding amount, one document row and the document's
    // total, and where the sheet shows them.
    struct Kind {
        int withholding, name, amount, total;
        int text, sheetAmount, sheetTotal;
    };
    const Kind kinds[] = {
        {17826, 17843, 17844, 17827, 14910, 14911, 14900}, {17829, 17853, 17854, 17830, 14916, 14917, 14902},
        {17831, 17858, 17859, 17832, 14919, 14920, 14903}, {17833, 17863, 17864, 17834, 14922, 14923, 14904},
        {17835, 17868, 17869, 17836, 14925, 14926, 14905}, {17837, 17873, 17874, 17838, 14928, 14929, 14906},
        {17839, 17878, 17879, 17840, 14931, 14932, 14907}, {17841, 17883, 17884, 17842, 14934, 14935, 14908},
    };
    std::vector<RvCell> inputs = kDocuments;
    std::vector<RvCell> expects;
    int k = 1;
    for (const Kind& kind : kinds) {
        const char* withheld = Text(std::to_string(k * 1000));
        const char* name = Text("名" + std::to_string(k));
        const char* amount = Text(std::to_string(k * 100));
        const char* total = Text(std::to_string(k * 1100));
        inputs.insert(
            inputs.end(),
            {{kind.withholding, 0, withheld}, {kind.name, 0, name}, {kind.amount, 0, amount}, {kind.total, 0, total}});
        expects.insert(expects.end(), {{kind.text, 0, "源泉徴収分"},
                                       {kind.sheetAmount, 0, withheld},
                                       {kind.text, 1, name},
                                       {kind.sheetAmount, 1, amount},
                                       {kind.sheetTotal, 0, total}});
        if (kind.withholding != 17826)
            expects.push_back({kind.text, 2, kNoRow});
        ++k;
    }
    // The social-insurance list takes the other rows (17852) after its own.
    inputs.insert(inputs.end(), {{17848, 0, "その他"}, {17849, 0, "7"}});
    expects.insert(expects.end(), {{14910, 2, "その他"}, {14911, 2, "7"}, {14910, 3, kNoRow}});
    Runs({{__LINE__, "every kind", inputs, expects}});
}

TEST_F(KuteHkn, TheLongestListGivesThePages)
{
    // The new life insurance at five rows a page: the withholding row and ten
    // document rows need three pages.
    std::vector<RvCell> rows = Join({kDocuments, {{17829, 0, "1000"}}});
    for (int r = 0; r < 10; ++r)
        rows.push_back({17853, r, Text("生命" + std::to_string(r))});
    // clang-format off
    Runs({
        {__LINE__, "eleven rows: three pages", rows,
         {{14916, 10, "生命9"}, {14909, 0, "1/3"}, {14909, 1, "2/3"}, {14909, 2, "3/3"}, {14909, 3, kNoRow}},
         {{{{17829, 0, RV_NULL}}, {{14909, 0, "1/2"}, {14909, 1, "2/2"}, {14909, 2, kNoRow}}}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, EachKindPagesAtItsOwnLines)
{
    // Per kind: its document rows' name column and the lines a page of its
    // list. One row more than a page holds needs two pages; without the last
    // row (a row with neither name nor amount is skipped) one page.
    struct Kind {
        int line;
        const char* name;
        int nameColumn;
        int lines;
    };
    const Kind kinds[] = {
        {__LINE__, "social insurance", 17843, 4},     {__LINE__, "new life insurance", 17853, 5},
        {__LINE__, "life insurance", 17858, 5},       {__LINE__, "new individual pension", 17863, 5},
        {__LINE__, "individual pension", 17868, 5},   {__LINE__, "nursing and medical care", 17873, 5},
        {__LINE__, "earthquake", 17878, 4},           {__LINE__, "damage insurance", 17883, 4},
    };
    std::vector<RvScenario> scenarios;
    for (const Kind& kind : kinds) {
        std::vector<RvCell> rows = kDocuments;
        for (int r = 0; r <= kind.lines; ++r)
            rows.push_back({kind.nameColumn, r, Text("契約" + std::to_string(r))});
        scenarios.push_back({kind.line, kind.name, rows, {{14909, 0, "1/2"}, {14909, 1, "2/2"}, {14909, 2, kNoRow}},
                             {{{{kind.nameColumn, kind.lines, RV_NULL}}, {{14909, 0, "1/1"}, {14909, 1, kNoRow}}}}});
    }
    Runs(scenarios);
}

TEST_F(KuteHkn, AMedicalExpenseRowCountsByAnyOfItsEntries)
{
    // Row 0 gives the texts of the summary; row 1 holds one entry only, and
    // counts, so that the summary names one other row.
    const std::vector<RvCell> first = {{7581, 0, "0"}, {10743, 0, "病院"}, {10744, 0, "患者"}};
    const std::vector<RvCell> counted = {{14895, 0, "病院"}, {14896, 0, "患者 他  1件"}};
    // clang-format off
    Runs({
        {__LINE__, "the first text column", Join({first, {{10742, 1, "氏名"}}}), counted},
        {__LINE__, "the second amount", Join({first, {{10755, 1, "2000"}}}), counted},
        {__LINE__, "the second flag", Join({first, {{10747, 1, "TRUE"}}}), counted},
        {__LINE__, "the third flag", Join({first, {{10749, 1, "TRUE"}}}), counted},
        {__LINE__, "the fourth flag", Join({first, {{10751, 1, "TRUE"}}}), counted},
        {__LINE__, "the first text column alone makes the first counted row", {{7581, 0, "0"}, {10742, 0, "氏名"},
         {10743, 1, "病院"}, {10744, 1, "患者"}}, {{14895, 0, RV_NULL}, {14896, 0, " 他  1件"}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, TheMedicalSummaryFollowsTheDeductionChoice)
{
    // Medical-expense rows: row 0 empty, row 1 with texts, row 2 an amount
    // only, row 3 a flag only. Self-medication rows: row 0 only its row
    // number, row 1 with texts.
    // clang-format off
    const std::vector<RvCell> medical = {
        {10743, 1, "東京病院"}, {10744, 1, "山田太郎"}, {10753, 2, "5000"}, {10745, 3, "TRUE"},
        {10726, 0, "150000"}, {10727, 0, "50000"}};
    const std::vector<RvCell> self = {
        {10803, 0, "1"}, {10794, 1, "ドラッグ店"}, {10795, 1, "風邪薬"}, {10785, 0, "12000"}, {10786, 0, "0"}};
    const std::vector<RvCell> none = {{14894, 0, RV_NULL}, {14895, 0, RV_NULL}, {14896, 0, RV_NULL},
                                      {14897, 0, RV_NULL}, {14898, 0, RV_NULL}};
    Runs({
        {__LINE__, "medical expenses: three counted rows", Join({medical, self, {{7581, 0, "0"}}}),
         {{14895, 0, "東京病院"}, {14896, 0, "山田太郎 他  2件"}, {14897, 0, "150000"}, {14898, 0, "50000"},
          {14894, 0, RV_NULL}},
         {{{{10745, 3, RV_NULL}, {10753, 2, RV_NULL}}, {{14896, 0, "山田太郎"}}},
          {{{10743, 1, RV_NULL}, {10744, 1, RV_NULL}}, {{14895, 0, RV_NULL}, {14896, 0, RV_NULL}}}}},
        {__LINE__, "no choice: nothing", Join({medical, self}), none},
        {__LINE__, "another choice: nothing", Join({medical, self, {{7581, 0, "2"}}}), none},
        {__LINE__, "self-medication: the row number alone does not count", Join({medical, self, {{7581, 0, "1"}}}),
         {{14895, 0, "ドラッグ店"}, {14896, 0, "風邪薬"}, {14897, 0, "12000"}, {14898, 0, "0"},
          {14894, 0, "(セルフメディケーション税制適用)"}},
         {{{{10796, 0, "薬局"}}, {{14895, 0, RV_NULL}, {14896, 0, " 他  1件"}}},
          {{{7581, 0, "0"}}, {{14895, 0, "東京病院"}, {14894, 0, RV_NULL}}}}},
        {__LINE__, "self-medication without rows: a total alone gives the mark", {{7581, 0, "1"}, {10785, 0, "12000"}},
         {{14895, 0, RV_NULL}, {14896, 0, RV_NULL}, {14897, 0, "12000"}, {14894, 0, "(セルフメディケーション税制適用)"}},
         {{{{10785, 0, RV_NULL}}, {{14894, 0, RV_NULL}}}}},
    });
    // clang-format on
}

TEST_F(KuteHkn, TheCountOfTheOtherRowsStopsAtAThousand)
{
    // n counted medical-expense rows, each with an amount, the first with the
    // text that the summary shows.
    auto rows = [](int n) {
        std::vector<RvCell> cells = {{7581, 0, "0"}, {10744, 0, "最初"}};
        for (int r = 0; r < n; ++r)
            cells.push_back({10753, r, "1"});
        return cells;
    };
    Runs({
        {__LINE__, "1,000 rows: 999 others", rows(1000), {{14896, 0, "最初 他999件"}}},
        {__LINE__, "1,001 rows: the text alone", rows(1001), {{14896, 0, "最初"}}},
    });
}

}  // namespace
