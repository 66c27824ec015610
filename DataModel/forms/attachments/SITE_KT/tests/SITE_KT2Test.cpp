// Page 2 of the share transfer statement for specified rights, worked out by
// hand from the page's rules: list 2's share-class marks and totals by class
// that page 1 takes; list 1's marks with its first two rows printed apart,
// its difference and totals, and its take-over from the annual trading
// report (a stand-in) with the lock, the modes and the kind texts.
#include "DataModel/tests/fixtures/RvKitFixture.h"

using namespace kittest;

namespace {

class RightsShareTransfers : public CRvKitTest {};

TEST_F(RightsShareTransfers, TheTotalsByShareClass)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "a general row and a listed row",
         {{12335, 0, "1"}, {12320, 0, "1000"}, {12321, 0, "400"}, {12322, 0, "100"},
          {12335, 1, "2"}, {12320, 1, "2000"}, {12321, 1, "900"}, {12322, 1, "50"}},
         {{12306, 0, "TRUE"}, {12307, 0, RV_NULL}, {12306, 1, RV_NULL}, {12307, 1, "TRUE"},
          {12270, 0, "1000"}, {12271, 0, "400"}, {12272, 0, "100"},
          {12273, 0, "2000"}, {12274, 0, "900"}, {12275, 0, "50"},
          {12091, 0, "1000"}, {12094, 0, "400"}, {12095, 0, "100"},
          {12138, 0, "2000"}, {12150, 0, "900"}, {12154, 0, "50"}}},
        {__LINE__, "a row without a class counts in neither",
         {{12335, 0, "0"}, {12320, 0, "1000"}, {12335, 1, "1"}, {12320, 1, "300"}},
         {{12306, 0, RV_NULL}, {12307, 0, RV_NULL}, {12270, 0, "300"}, {12273, 0, RV_NULL}}},
        {__LINE__, "no rows", {}, {{12270, 0, RV_NULL}, {12275, 0, RV_NULL}, {12091, 0, RV_NULL}}},
    });
    // clang-format on
}

constexpr const char* kNoRow = "<no item>";

TEST_F(RightsShareTransfers, List1MarksAndTheFirstTwoRows)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "a bank and a sub-branch in rows 0 and 1 are also marked other and get their fixed texts",
         {{12279, 0, "1"}, {12283, 0, "2"}, {12289, 0, "1"}, {12279, 1, "2"}, {12289, 1, "3"}},
         {{12280, 0, "TRUE"}, {12281, 0, RV_NULL}, {12281, 1, "TRUE"},
          {12284, 0, RV_NULL}, {12285, 0, "TRUE"}, {12286, 0, "TRUE"}, {12287, 0, "銀行"},
          {12290, 0, "TRUE"}, {12293, 0, "TRUE"}, {12294, 0, "本店"},
          {12292, 1, "TRUE"}, {12293, 1, "TRUE"}, {12294, 1, "出張所"}, {12286, 1, RV_NULL}}},
        {__LINE__, "the same kinds from row 2 on: no other mark, the texts cleared",
         {{12287, 2, "X銀行"}, {12283, 2, "2"}, {12294, 5, "Y出張所"}, {12289, 5, "3"}, {12294, 3, "Z本店"},
          {12289, 3, "1"}},
         {{12285, 2, "TRUE"}, {12286, 2, RV_NULL}, {12287, 2, RV_NULL},
          {12292, 5, "TRUE"}, {12293, 5, RV_NULL}, {12294, 5, RV_NULL},
          {12290, 3, "TRUE"}, {12293, 3, RV_NULL}, {12294, 3, RV_NULL}}},
        {__LINE__, "other kinds keep the texts as typed",
         {{12287, 0, "信託"}, {12283, 0, "3"}, {12294, 1, "営業所"}, {12289, 1, "4"}, {12283, 2, "1"},
          {12289, 2, "2"}},
         {{12286, 0, "TRUE"}, {12287, 0, "信託"}, {12293, 1, "TRUE"}, {12294, 1, "営業所"},
          {12284, 2, "TRUE"}, {12286, 2, RV_NULL}, {12291, 2, "TRUE"}, {12293, 2, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(RightsShareTransfers, List1DifferenceAndTotals)
{
    m_StandInFirst = {12273};
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "three rows, one amount missing in each of two",
         {{12295, 0, "1000"}, {12296, 0, "600"}, {12298, 0, "7"}, {12295, 1, "500"}, {12296, 2, "200"}},
         {{12297, 0, "400"}, {12297, 1, "500"}, {12297, 2, "-200"},
          {12266, 0, "1500"}, {12267, 0, "800"}, {12268, 0, "700"}, {12269, 0, "7"},
          {12138, 0, "1500"}, {12150, 0, "800"}}},
        {__LINE__, "no rows", {}, {{12266, 0, RV_NULL}, {12267, 0, RV_NULL}, {12268, 0, RV_NULL}, {12269, 0, RV_NULL}}},
    });
    // clang-format on
}

// The report's rows: the second has no revenue and gives no row; the first
// names a bank with a sub-branch, the third a bank with its head office.
const std::vector<RvCell> kReport = {
    {18175, 0, "1"}, {18240, 0, "A証券"}, {18241, 0, "2"}, {18242, 0, "X"}, {18244, 0, "B支店"}, {18245, 0, "3"},
    {18246, 0, "Y"}, {18189, 0, "1000"}, {18190, 0, "400"}, {18178, 0, "10"},
    {18240, 1, "空行"}, {18190, 1, "5"},
    {18175, 2, "2"}, {18240, 2, "C銀行"}, {18241, 2, "2"}, {18242, 2, "Z"}, {18245, 2, "1"}, {18246, 2, "W"},
    {18189, 2, "2000"}};

TEST_F(RightsShareTransfers, List1FromTheAnnualTradingReport)
{
    m_StandInFirst = {RvStandIn(18258, {18175, 18240, 18241, 18242, 18244, 18245, 18246, 18189, 18190, 18178})};
    // clang-format off
    const RvModeScenario s = {
        {__LINE__, "a row typed by hand, then the report selected, then deselected",
         {{12282, 0, "手入力"}, {12295, 0, "5"}},
         {{12266, 0, "5"}, {12303, 0, "FALSE"}},
         {{Join({kReport, Selected({"3091"})}),
           {{12303, 0, "TRUE"},
            {12279, 0, "1"}, {12282, 0, "A証券"}, {12283, 0, "2"}, {12287, 0, "銀行"}, {12288, 0, "B支店"},
            {12289, 0, "3"}, {12294, 0, "出張所"}, {12295, 0, "1000"}, {12296, 0, "400"}, {12298, 0, "10"},
            {12280, 0, "TRUE"}, {12286, 0, "TRUE"}, {12293, 0, "TRUE"},
            {12279, 1, "2"}, {12282, 1, "C銀行"}, {12287, 1, "銀行"}, {12294, 1, "本店"}, {12295, 1, "2000"},
            {12296, 1, RV_NULL}, {12297, 1, "2000"},
            {12297, 2, kNoRow}, {12266, 0, "3000"}, {12267, 0, "400"}, {12269, 0, "10"}}},
          {{{371, 0, "FALSE"}},
           {{12303, 0, "FALSE"},
            {12279, 0, "0"}, {12282, 0, RV_NULL}, {12283, 0, "0"}, {12287, 0, RV_NULL}, {12289, 0, "0"},
            {12294, 0, RV_NULL}, {12295, 0, RV_NULL}, {12298, 0, RV_NULL}, {12280, 0, RV_NULL},
            {12282, 1, RV_NULL}, {12287, 1, RV_NULL}, {12297, 1, RV_NULL}, {12297, 2, kNoRow},
            {12266, 0, RV_NULL}}}}},
        {{12279, 0, 1}, {12282, 0, 1}, {12287, 0, 1}, {12294, 1, 1}, {12295, 1, 1}, {12298, 1, 1}}};
    // clang-format on
    Run({"SITE_KT"}, {s.run});
    ExpectModesOf(s);
}

TEST_F(RightsShareTransfers, List1LinkedItemsTakeMode2WhileTheReportIsSelected)
{
    m_StandInFirst = {RvStandIn(18258, {18175, 18240, 18241, 18242, 18244, 18245, 18246, 18189, 18190, 18178})};
    // clang-format off
    const RvModeScenario s = {
        {__LINE__, "the report selected", Join({kReport, Selected({"3091"})}), {{12303, 0, "TRUE"}}},
        {{12279, 0, 2}, {12282, 0, 2}, {12283, 0, 2}, {12287, 0, 2}, {12288, 0, 2}, {12289, 0, 2}, {12294, 0, 2},
         {12295, 0, 2}, {12296, 0, 2}, {12298, 1, 2}}};
    // clang-format on
    Run({"SITE_KT"}, {s.run});
    ExpectModesOf(s);
}

// The row codes of list 1: sheet kind 300, list 1, the counter ("%09ld%02ld%09ld").
constexpr const char* kCode1 = "00000030001000000001";
constexpr const char* kCode2 = "00000030001000000002";

TEST_F(RightsShareTransfers, List1RowCodes)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "a row with input gets a code, the counter counts it; an empty row has none",
         {{12295, 0, "100"}, {12297, 1, RV_ROWS}},
         {{12299, 0, kCode1}, {12299, 1, RV_NULL}, {12252, 0, "1"}},
         {{{{12288, 1, "支店"}}, {{12299, 1, kCode2}, {12252, 0, "2"}}},
          {{{12295, 0, RV_NULL}}, {{12299, 0, RV_NULL}, {12299, 1, kCode2}, {12252, 0, "2"}}}}},
    });
    // clang-format on
}

TEST_F(RightsShareTransfers, TheSeparateSheetLists)
{
    // clang-format off
    Run({"SITE_KT"}, {
        {__LINE__, "the list texts by position; the choice starts at 0",
         {{12277, 1, RV_ROWS}, {12278, 0, RV_ROWS}},
         {{12276, 0, "0"}, {12277, 0, "申告する特定口座の株式等に係る譲渡所得等の金額の合計"},
          {12277, 1, "特定口座以外で譲渡した株式等の明細"}, {12278, 0, "特定口座以外で譲渡した株式等の明細"}}},
    });
    // clang-format on
}

}  // namespace
