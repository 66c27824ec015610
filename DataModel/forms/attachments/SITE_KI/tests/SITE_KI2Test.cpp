// Page 2 of the share transfer statement, made with the rest of the family
// through the kit's fixture: scenarios worked out by hand from the page's
// rules. The annual trading report's rows are a stand-in row group.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class ShareTransferPage2 : public CRvKitTest {};

TEST_F(ShareTransferPage2, List2TotalsByTheShareKindMark)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "a general row, a listed row and a row without a kind",
         {{12019, 0, "1"}, {12004, 0, "1000"}, {12005, 0, "400"}, {12006, 0, "100"},
          {12019, 1, "2"}, {12004, 1, "2000"}, {12005, 1, "900"}, {12006, 1, "50"},
          {12004, 2, "5000"}, {12005, 2, "7"}},
         {{11990, 0, "TRUE"}, {11991, 0, RV_NULL}, {11990, 1, RV_NULL}, {11991, 1, "TRUE"},
          {11990, 2, RV_NULL}, {11991, 2, RV_NULL},
          {11958, 0, "1000"}, {11959, 0, "400"}, {11960, 0, "100"},
          {11961, 0, "2000"}, {11962, 0, "900"}, {11963, 0, "50"},
          // page 1: the listed row goes to the listed column only
          {11890, 0, "1000"}, {11904, 0, "2000"}, {11920, 0, "50"}}},
        {__LINE__, "two general rows add up; an empty amount adds nothing",
         {{12019, 0, "1"}, {12004, 0, "1000"}, {12019, 1, "1"}, {12004, 1, "300"}, {12005, 1, "20"}},
         {{11958, 0, "1300"}, {11959, 0, "20"}, {11960, 0, RV_NULL}, {11961, 0, RV_NULL}}},
        {__LINE__, "a position outside the list marks nothing",
         {{12019, 0, "3"}, {12004, 0, "1000"}}, {{11990, 0, RV_NULL}, {11991, 0, RV_NULL}, {11958, 0, RV_NULL}}},
        {__LINE__, "no rows: every total empty", {},
         {{11958, 0, RV_NULL}, {11959, 0, RV_NULL}, {11960, 0, RV_NULL}, {11961, 0, RV_NULL},
          {11962, 0, RV_NULL}, {11963, 0, RV_NULL}, {11890, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage2, List1MarksDifferenceAndTotals)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the marks follow the codes of the positions",
         {{11964, 0, "1"}, {11968, 0, "3"}, {11974, 0, "4"}, {11964, 1, "2"}, {11968, 1, "1"}, {11974, 1, "2"}},
         {{11965, 0, "TRUE"}, {11966, 0, RV_NULL}, {11969, 0, RV_NULL}, {11970, 0, RV_NULL}, {11971, 0, "TRUE"},
          {11975, 0, RV_NULL}, {11977, 0, RV_NULL}, {11978, 0, "TRUE"},
          {11965, 1, RV_NULL}, {11966, 1, "TRUE"}, {11969, 1, "TRUE"}, {11976, 1, "TRUE"}, {11978, 1, RV_NULL}}},
        {__LINE__, "position 0 and a position outside a list mark nothing",
         {{11964, 0, "3"}, {11974, 0, "5"}},
         {{11965, 0, RV_NULL}, {11966, 0, RV_NULL}, {11969, 0, RV_NULL}, {11970, 0, RV_NULL}, {11971, 0, RV_NULL},
          {11975, 0, RV_NULL}, {11976, 0, RV_NULL}, {11977, 0, RV_NULL}, {11978, 0, RV_NULL}}},
        {__LINE__, "the difference per row and the four totals over every row",
         {{11980, 0, "1000"}, {11981, 0, "1200"}, {11983, 0, "15"}, {11980, 1, "3000"}, {11981, 1, "1000"}},
         {{11982, 0, "-200"}, {11982, 1, "2000"}, {11954, 0, "4000"}, {11955, 0, "2200"}, {11956, 0, "1800"},
          {11957, 0, "15"}}},
        {__LINE__, "no rows: the totals are empty", {},
         {{11954, 0, RV_NULL}, {11955, 0, RV_NULL}, {11956, 0, RV_NULL}, {11957, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage2, EraTextsOfTheSecondAndThirdDates)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "the second date's era, the third date without one",
         {{12004, 0, "1"}, {12007, 0, "20230310"}},
         {{12008, 0, "5"}, {12012, 0, "令和"}, {12018, 0, RV_NULL}}},
        {__LINE__, "an earlier era", {{12004, 0, "1"}, {12013, 0, "20180105"}},
         {{12018, 0, "平成"}, {12012, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage2, RowCodesOfFilledRows)
{
    // clang-format off
    Run({"SITE_KI"}, {
        {__LINE__, "a filled row of each list gets the next code of its list",
         {{11980, 0, "10"}, {12004, 0, "20"}},
         {{11984, 0, "00000022001000000001"}, {11947, 0, "1"}, {12021, 0, "00000022002000000001"},
          {11949, 0, "1"}},
         {{{{11980, 0, RV_NULL}, {12004, 1, "5"}},
           {{11984, 0, RV_NULL}, {11947, 0, "1"}, {12021, 0, "00000022002000000001"},
            {12021, 1, "00000022002000000002"}, {11949, 0, "2"}}}}},
        {__LINE__, "a row whose positions are 0 is empty", {{11968, 1, "2"}},
         {{11984, 0, RV_NULL}, {11984, 1, "00000022001000000001"}}},
    });
    // clang-format on
}

TEST_F(ShareTransferPage2, ChoiceListTexts)
{
    // clang-format off
    RunLoaded({"SITE_KI"}, {{11952, 2}, {11953, 1}, {12020, 3}}, {
        {__LINE__, "each row holds the text of its position", {},
         {{11952, 0, "申告する特定口座の株式等に係る譲渡所得等の金額の合計"}, {11952, 1, "特定口座以外で譲渡した株式等の明細"},
          {11953, 0, "特定口座以外で譲渡した株式等の明細"},
          {12020, 0, "選択なし"}, {12020, 1, "一般株式等"}, {12020, 2, "上場株式等"}}},
    });
    // clang-format on
}

// --- list 1 taken over from the annual trading report ----------------------------------------------------

class ShareTransferReport : public CRvKitTest {
protected:
    ShareTransferReport()
    {
        m_StandInFirst = {{18258, {18175, 18240, 18241, 18242, 18244, 18245, 18246, 18189, 18190, 18178}}};
    }

    void Set(const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells) {
            std::string why;
            ASSERT_TRUE(SetValue(c, why)) << why;
        }
        CIDObject::zCalcAll();
    }
    void Expect(int line, const std::vector<RvCell>& cells)
    {
        for (const RvCell& c : cells)
            EXPECT_EQ(ValueText(c.id, c.row), c.value ? c.value : "<null>")
                << "item " << c.id << " row " << c.row << ", line " << line;
    }
};

// Three report rows, the second without revenue.
const std::vector<RvCell> kReport = {
    {18175, 0, "1"},    {18240, 0, "甲証券"}, {18241, 0, "1"},    {18244, 0, "本店営業部"}, {18245, 0, "1"},
    {18189, 0, "1000"}, {18190, 0, "800"},    {18178, 0, "30"},   {18240, 1, "乙銀行"},     {18190, 1, "50"},
    {18175, 2, "2"},    {18240, 2, "丙社"},   {18241, 2, "3"},    {18242, 2, "ネット取引"}, {18244, 2, "新宿"},
    {18245, 2, "4"},    {18246, 2, "相談所"}, {18189, 2, "2000"}, {18190, 2, "2500"},       {18178, 2, "0"}};

constexpr int kLinked[] = {11964, 11967, 11968, 11972, 11973, 11974, 11979, 11980, 11981, 11983};

TEST_F(ShareTransferReport, ListOneMirrorsTheReportAndKeepsItsRowsWhenDeselected)
{
    MakeFamilies({"SITE_KI"});
    // A row typed before the report is selected.
    Set({{11973, 0, "手入力"}, {11980, 0, "999"}});
    Expect(__LINE__, {{11984, 0, "00000022001000000001"}, {11947, 0, "1"}, {11988, 0, "FALSE"}});

    // The report is filled first and then selected: one rebuild.
    Set(Join({kReport, Selected({"220", "3091"})}));
    // clang-format off
    Expect(__LINE__, {
        {11988, 0, "TRUE"}, {11980, 2, "<no item>"},
        {11964, 0, "1"}, {11965, 0, "TRUE"}, {11967, 0, "甲証券"}, {11968, 0, "1"}, {11969, 0, "TRUE"},
        {11972, 0, RV_NULL}, {11973, 0, "本店営業部"}, {11974, 0, "1"}, {11975, 0, "TRUE"}, {11979, 0, RV_NULL},
        {11980, 0, "1000"}, {11981, 0, "800"}, {11982, 0, "200"}, {11983, 0, "30"},
        {11964, 1, "2"}, {11966, 1, "TRUE"}, {11967, 1, "丙社"}, {11968, 1, "3"}, {11971, 1, "TRUE"},
        {11972, 1, "ネット取引"}, {11973, 1, "新宿"}, {11974, 1, "4"}, {11978, 1, "TRUE"}, {11979, 1, "相談所"},
        {11980, 1, "2000"}, {11981, 1, "2500"}, {11982, 1, "-500"}, {11983, 1, "0"},
        // the typed row is gone; the new rows get new codes
        {11984, 0, "00000022001000000002"}, {11984, 1, "00000022001000000003"}, {11947, 0, "3"},
        {11954, 0, "3000"}, {11955, 0, "3300"}, {11956, 0, "-300"}, {11957, 0, "30"},
        {11904, 0, "3000"}, {11916, 0, "3300"}});
    // clang-format on
    std::vector<RvModeCase> linked;
    for (int id : kLinked)
        for (int row : {0, 1})
            linked.push_back({__LINE__, id, row, IDC_IC_INPUT});
    ExpectModes(linked);

    // A change of the report rebuilds the list: a row typed into it is gone.
    Set({{11980, 2, "77"}});
    Set({{18189, 1, "10"}});
    Expect(__LINE__,
           {{11980, 0, "1000"}, {11967, 1, "乙銀行"}, {11980, 1, "10"}, {11980, 2, "2000"}, {11980, 3, "<no item>"}});

    // Deselected: the rows stay, the linked items go back to mode 1 at their
    // initial values, and the emptied rows lose their codes.
    Set({{371, 1, "FALSE"}});
    // clang-format off
    Expect(__LINE__, {
        {11988, 0, "FALSE"}, {11980, 2, RV_NULL}, {11980, 3, "<no item>"},
        {11964, 0, "0"}, {11965, 0, RV_NULL}, {11967, 0, RV_NULL}, {11968, 0, "0"}, {11973, 0, RV_NULL},
        {11974, 0, "0"}, {11979, 2, RV_NULL}, {11980, 0, RV_NULL}, {11981, 1, RV_NULL}, {11982, 0, RV_NULL},
        {11983, 0, RV_NULL}, {11984, 0, RV_NULL}, {11984, 1, RV_NULL}, {11984, 2, RV_NULL},
        {11954, 0, RV_NULL}});
    // clang-format on
    std::vector<RvModeCase> reset;
    for (int id : kLinked)
        for (int row : {0, 1, 2})
            reset.push_back({__LINE__, id, row, IDC_IC_INPUT_FIXED});
    ExpectModes(reset);
}

TEST_F(ShareTransferReport, FreshListGetsTheFirstCodes)
{
    MakeFamilies({"SITE_KI"});
    Set(Join({kReport, Selected({"3091"})}));
    Expect(__LINE__, {{11984, 0, "00000022001000000001"},
                      {11984, 1, "00000022001000000002"},
                      {11947, 0, "2"},
                      {11967, 0, "甲証券"},
                      {11967, 1, "丙社"}});
}

TEST_F(ShareTransferReport, WithoutTheReportTheRowsAreTyped)
{
    MakeFamilies({"SITE_KI"});
    Set(Join({Selected({"220"}), kReport, {{11967, 0, "手入力"}, {11980, 0, "5"}}}));
    Expect(__LINE__, {{11988, 0, "FALSE"}, {11967, 0, "手入力"}, {11980, 0, "5"}, {11980, 1, "<no item>"}});
    ExpectModes({{__LINE__, 11967, 0, IDC_IC_INPUT_FIXED}, {__LINE__, 11980, 0, IDC_IC_INPUT_FIXED}});
}

}  // namespace
