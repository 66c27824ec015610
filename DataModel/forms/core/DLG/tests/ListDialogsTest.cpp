// The list dialogs: row groups that gain and lose rows with their members,
// the members that start with a value, and the texts of a line, the line
// count and the remark text.
#include "DataModel/helpers/choices/RvTaxAgentForeignLists.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "DataModel/tests/fixtures/RvKitFixture.h"

#include <typeinfo>

using namespace kittest;

namespace {

class ListDialogs : public CRvKitTest {};

TEST_F(ListDialogs, RowGroupsGainAndLoseRowsWithTheirMembers)
{
    const struct {
        int line, group;
        const char* className;
        std::vector<int> members;
    } groups[] = {
        {__LINE__, 1980, "CRvSIJotoDlg_D3470_Struct", {1977, 1978, 1979}},
        {__LINE__,
         2286,
         "CRvDLG_D4570_00030_Struct",
         {2274, 2275, 2276, 2277, 2278, 2279, 2280, 2281, 2282, 2283, 2284, 2285}},
        {__LINE__, 2488, "CRvDLG_D4940_00030_Struct", {2481, 2482, 2483, 2484, 2485, 2486, 2487}},
        {__LINE__, 2536, "CRvDLG_D6220_00010_Struct", {2530, 2531, 2532, 2533, 2534, 2535}},
        {__LINE__, 2543, "CRvDLG_D6230_00010_Struct", {2538, 2539, 2540, 2541, 2542}},
        {__LINE__, 2547, "CRvDLG_D8010_00010_Struct", {2544, 2545, 2546}},
        {__LINE__, 2560, "CRvDLG_D8060_00010_Struct", {2558, 2559}},
        {__LINE__, 2573, "CRvDLG_D8080_00010_Struct", {2571, 2572}},
        {__LINE__, 2585, "CRvDLG_D8090_00100_Struct", {2580, 2581, 2582, 2583, 2584}},
        {__LINE__, 2604, "CRvDLG_D8120_00020_Struct", {2599, 2600, 2601, 2602, 2603}},
        {__LINE__, 2626, "CRvDLG_D8150_00010_Struct", {2619, 2620, 2621, 2622, 2623, 2624, 2625}},
        {__LINE__, 2638, "CRvDLG_D8180_00010_Struct", {2635, 2636, 2637}},
        {__LINE__, 2642, "CRvDLG_D8190_00010_Struct", {2640, 2641}},
        {__LINE__,
         2657,
         "CRvDLG_D8200_Struct",
         {2644, 2645, 2646, 2647, 2648, 2649, 2650, 2651, 2652, 2653, 2654, 2655, 2656}},
        {__LINE__, 2865, "CRvDLG_KD0010_00010_Struct", {2862, 2863, 2864}},
        {__LINE__,
         2839,
         "CRvDLG_SD0010_Struct",
         {2826, 2827, 2828, 2829, 2830, 2831, 2832, 2833, 2834, 2835, 2836, 2837, 2838}},
        {__LINE__, 2845, "CRvDLG_SD0020_00030_Struct", {2843, 2844}},
        {__LINE__, 2861, "CRvDLG_SD0050_00010_Struct", {2858, 2859, 2860}},
        {__LINE__, 2882, "CRvDLG_ZD0020_Struct", {2880, 2881}},
        {__LINE__, 2877, "CRvxTorikomiDlg_Struct", {2867, 2868, 2869, 2870, 2871, 2872, 2873, 2874, 2875, 2876}},
    };
    MakeFamilies({"DLG"});
    for (const auto& g : groups) {
        SCOPED_TRACE(testing::Message() << "group at line " << g.line);
        ASSERT_EQ(CIDObject::zSetArraySize(g.group, 3), 1);
        for (int id : g.members) {
            EXPECT_EQ(CIDObject::zGetArraySize(id), 3) << "member " << id;
            CIDObject* member = CIDObject::zGetIDObject(id, 2);
            ASSERT_NE(member, nullptr) << "member " << id;
            EXPECT_EQ(member->GetStructParent(), g.group) << "member " << id;
        }
        EXPECT_EQ(static_cast<int>(CIDObject::zGetIDObject(g.group, 0)->GetStructMember()->GetSize()),
                  static_cast<int>(g.members.size()) + (g.group == 2560 ? 1 : 0));
        CIDObject* added = CIDObject::zGetIDObject(g.group, 2);
        ASSERT_NE(added, nullptr);
        EXPECT_NE(std::string(typeid(*added).name()).find(g.className), std::string::npos);
        ASSERT_EQ(CIDObject::zRemoveIDObject(g.group, 0), 1);
        for (int id : g.members)
            EXPECT_EQ(CIDObject::zGetArraySize(id), 2) << "member " << id;
    }

    // 2557 belongs to the group 2560 but keeps its single value.
    EXPECT_EQ(CIDObject::zIsGrowType(2557), 0);
    EXPECT_EQ(CIDObject::zGetIDObject(2557, 1), nullptr);
    EXPECT_EQ(ValueText(2557, 0), "0");
    EXPECT_EQ(CIDObject::zGetIDObject(2557, 0)->GetStructParent(), 2560);
}

TEST_F(ListDialogs, MembersStartWithTheirValuesOnEveryNewRow)
{
    const struct {
        int line, group, id;
        const char* value;
    } initial[] = {
        {__LINE__, 2488, 2481, "FALSE"}, {__LINE__, 2488, 2485, "0"},      {__LINE__, 2488, 2487, "0"},
        {__LINE__, 2536, 2533, "0"},     {__LINE__, 2536, 2535, "0"},      {__LINE__, 2543, 2540, "0"},
        {__LINE__, 2543, 2542, "0"},     {__LINE__, 2604, 2600, "FALSE"},  {__LINE__, 2626, 2622, "FALSE"},
        {__LINE__, 2626, 2625, "FALSE"}, {__LINE__, 2839, 2826, "1"},      {__LINE__, 2861, 2860, "FALSE"},
        {__LINE__, 2865, 2864, "FALSE"}, {__LINE__, 2488, 2482, "<null>"}, {__LINE__, 2839, 2827, "<null>"},
        {__LINE__, 2488, 2486, "0"},     {__LINE__, 2536, 2534, "0"},      {__LINE__, 2543, 2541, "0"},
        {__LINE__, 2626, 2623, "FALSE"}, {__LINE__, 2626, 2624, "FALSE"},  {__LINE__, 2536, 2530, "<null>"},
        {__LINE__, 2882, 2881, "<null>"},
    };
    MakeFamilies({"DLG"});
    for (const auto& c : initial) {
        CIDObject::zSetArraySize(c.group, 2);
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(ValueText(c.id, row), c.value) << "line " << c.line << ", row " << row;
    }
}

TEST_F(ListDialogs, TextsOfALine)
{
    Run({"DLG"},
        {
            {__LINE__,
             "the sheet numbers of three lines",
             {{1978, 2, RV_NULL}},
             {{1977, 0, "提出 3枚のうちの 1"}, {1977, 1, "提出 3枚のうちの 2"}, {1977, 2, "提出 3枚のうちの 3"}},
             {{{{1979, 3, RV_NULL}}, {{1977, 1, "提出 4枚のうちの 2"}, {1977, 3, "提出 4枚のうちの 4"}}}}},
            {__LINE__,
             "joined texts",
             {{2636, 0, "東京都"},
              {2637, 0, "千代田区"},
              {2636, 1, "大阪府"},
              {2637, 2, "港区"},
              {2831, 0, "A"},
              {2832, 0, "B"},
              {2832, 1, "C"}},
             {{2635, 0, "東京都千代田区"}, {2635, 1, "大阪府"}, {2635, 2, "港区"}, {2833, 0, "AB"}, {2833, 1, "C"}},
             {{{{2636, 1, RV_NULL}}, {{2635, 1, RV_NULL}}}}},
            {__LINE__,
             "a period of two dates",
             {{2647, 0, "20240401"}, {2648, 0, "20250331"}, {2647, 1, "20190430"}, {2648, 1, "20190501"}},
             {{2649, 0, "R06･04･01～R07･03･31"}, {2649, 1, "H31･04･30～R01･05･01"}}},
            {__LINE__,
             "one date empty: no half text",
             {{2647, 0, "20240401"}, {2648, 1, "20250331"}},
             {{2649, 0, RV_NULL}, {2649, 1, RV_NULL}},
             {{{{2648, 0, "20250331"}}, {{2649, 0, "R06･04･01～R07･03･31"}}}}},
            {__LINE__,
             "the line count from the first line on",
             {{2827, 2, RV_NULL}},
             {{2825, 0, "件数：3件"}},
             {{{{2827, 0, RV_NULL}}, {{2825, 0, "件数：3件"}}}}},
            {__LINE__, "no lines: no count", {}, {{2825, 0, RV_NULL}}},
        });
}

TEST_F(ListDialogs, LineCountFollowsTheRows)
{
    MakeFamilies({"DLG"});
    EXPECT_EQ(ValueText(2825, 0), "<null>");
    CIDObject::zSetArraySize(2839, 1);
    EXPECT_EQ(ValueText(2825, 0), "件数：1件");
    CIDObject::zAddIDObject(2839);
    EXPECT_EQ(ValueText(2825, 0), "件数：2件");
    CIDObject::zRemoveIDObject(2839, -1);
    EXPECT_EQ(ValueText(2825, 0), "<null>");
}

TEST_F(ListDialogs, ALocalisedSheetNumberIsTakenOnlyWithTheSameConversions)
{
    {
        helpertest::InstalledCatalogue catalogue(helpertest::U8(u8"key D3470_LIST_NO = \"Sheet %d of %d\"\n"));
        Run({"DLG"}, {{__LINE__, "the same conversions", {{1978, 1, RV_NULL}}, {{1977, 1, "Sheet 2 of 2"}}}});
    }
    {
        helpertest::InstalledCatalogue catalogue(helpertest::U8(u8"key D3470_LIST_NO = \"Sheet %s of %d\"\n"));
        Run({"DLG"}, {{__LINE__,
                           "another conversion: the default text",
                           {{1978, 1, RV_NULL}},
                           {{1977, 1, "提出 2枚のうちの 2"}}}});
    }
}

TEST_F(ListDialogs, RemarkTextOfFD9010)
{
    MakeFamilies({"DLG"});
    EXPECT_EQ(CIDObject::zIsGrowType(2818), 0);
    EXPECT_EQ(ValueText(2818, 0), std::string(RvxGetTokkiTeikeibunString(0).GetString()));
    EXPECT_EQ(ValueText(2818, 0), "TA for Refund");
    EXPECT_FALSE(ValueText(2818, 0).empty());
}

}  // namespace
