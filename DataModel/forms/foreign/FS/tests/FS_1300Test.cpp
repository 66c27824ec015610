// The compensation summary, NPR page: the detail rows by DIDO group rebuilt
// from the allocation sheets, the summary rows with their four columns and
// the user's overwrites kept by group, and the single-item chain. Scenarios
// worked out by hand from the page's rules; the allocation amounts come from
// the sheet's own inputs (o and p switched to input, the yen rows for the
// yen total, q entered).
#include "DataModel/tests/fixtures/RvKitFixture.h"
#include "fields/IDObject.h"

#include <string>

using namespace kittest;

namespace {

constexpr const char* kNoRow = "<no item>";

class Fs1300 : public CRvKitTest {};

// The allocation sheets keep the order of their numbers: the scenarios load
// the sheet rows first and number them from the last row up (sheet numbers
// 1, 2, ...), so that no number set sorts the rows.
std::vector<RvCell> Numbers(int sheets)
{
    std::vector<RvCell> cells;
    for (int row = sheets - 1; row >= 0; --row)
        cells.push_back({24466, row, Stored(std::to_string(row + 1))});
    return cells;
}

// Allocation sheet `row` of residence type `type` (0 NPR, 1 PR, 2 NR), DIDO
// group `group` (RV_NULL for none), o, p, a yen total (one yen row linked by
// the internal code row + 1) and q.
std::vector<RvCell> Sheet(int row, const char* type, const char* group, const char* o, const char* p, const char* yen,
                          const char* q)
{
    std::vector<RvCell> cells = {{24490, row, type},
                                 {24539, row, Stored(std::to_string(row + 1))},
                                 {24528, row, o, IDC_IC_INPUT},
                                 {24530, row, p, IDC_IC_INPUT},
                                 {24532, row, q}};
    if (group)
        cells.push_back({24492, row, group});
    if (yen) {
        cells.push_back({24562, row, Stored(std::to_string(row + 1))});
        cells.push_back({24560, row, yen});
    }
    return cells;
}

// An NPR sheet of the group with o, p and the yen total, q = 0.
std::vector<RvCell> Npr(int row, const char* group, const char* o, const char* p, const char* yen)
{
    return Sheet(row, "0", group, o, p, yen, "0");
}

TEST_F(Fs1300, DetailRowsByGroup)
{
    // Groups 3, 1, 3, 2 in row order; sheets 1 to 4, o = 100 * (row + 1),
    // p = 10, yen 1.
    const auto sheets = Join({Numbers(4), Npr(0, "3", "100", "10", "1"), Npr(1, "1", "200", "10", "1"),
                              Npr(2, "3", "300", "10", "1"), Npr(3, "2", "400", "10", "1")});
    // clang-format off
    RunLoaded({"FS"}, {{24540, 4}}, {
        {__LINE__, "groups 3, 1, 3, 2: ten rows, the groups ascending, group 3's rows in row order", sheets,
         {{24346, 0, "1"}, {24346, 1, "2"}, {24346, 2, "3"}, {24346, 3, "1"}, {24346, 4, "2"}, {24346, 5, "3"},
          {24346, 6, "1"}, {24346, 7, "2"}, {24346, 8, "2"}, {24346, 9, "3"}, {24346, 10, kNoRow},
          {24345, 0, "1"}, {24345, 2, "1"}, {24345, 3, "2"}, {24345, 6, "3"}, {24345, 9, "3"},
          {24335, 0, "DIDO GROUP (1)"}, {24335, 1, "　From Sheet2"}, {24335, 2, "　DIDO GROUP Total"},
          {24335, 6, "DIDO GROUP (3)"}, {24335, 7, "　From Sheet1"}, {24335, 8, "　From Sheet3"},
          // a sheet row: amount 1 = o + p, 2 = o, 3 = p, 4 = yen, 5 = q
          {24336, 7, "110"}, {24338, 7, "100"}, {24340, 7, "10"}, {24342, 7, "1"}, {24344, 7, "0"},
          // group 3's total row and its marks; header and sheet rows have none
          {24336, 9, "420"}, {24338, 9, "400"}, {24340, 9, "20"}, {24342, 9, "2"}, {24344, 9, "0"},
          {24337, 9, "A"}, {24339, 9, "B"}, {24341, 9, "C"}, {24343, 9, "D"},
          {24337, 6, RV_NULL}, {24336, 6, RV_NULL}, {24337, 7, RV_NULL},
          // one summary row per group, pointing at its total row
          {24355, 0, "2"}, {24355, 1, "5"}, {24355, 2, "9"}, {24355, 3, kNoRow},
          {24354, 0, "1"}, {24354, 1, "2"}, {24354, 2, "3"},
          {24348, 0, "DIDO GROUP (1)"}, {24348, 2, "DIDO GROUP (3)"},
          // grand totals over the total rows only
          {24298, 0, "1040"}, {24299, 0, "1000"}, {24300, 0, "40"}, {24301, 0, "4"}, {24302, 0, "0"}},
         {{{{24492, 1, RV_NULL}},
           {{24335, 0, "DIDO GROUP (0)"}, {24345, 0, "0"}, {24335, 1, "　From Sheet2"}, {24354, 0, "0"},
            {24348, 0, "DIDO GROUP (0)"}, {24355, 0, "2"}}}}},
    });
    RunLoaded({"FS"}, {{24540, 1}}, {
        {__LINE__, "no sheet number: the label is a full-width space alone", Npr(0, "1", "100", "10", "1"),
         {{24335, 1, "　"}, {24335, 2, "　DIDO GROUP Total"}}},
        {__LINE__, "an empty q: 0 on the sheet and the total row, and adds nothing",
         Join(Join(Numbers(1), Npr(0, "1", "100", "10", "1")), {{24532, 0, RV_NULL, IDC_IC_CALC}}),
         {{24344, 1, "0"}, {24344, 2, "0"}, {24302, 0, "0"}}},
        {__LINE__, "o empty: amount 1 is p", Join(Join(Numbers(1), Npr(0, "1", "100", "10", "1")), {{24528, 0, RV_NULL}}),
         {{24336, 1, "10"}, {24338, 1, RV_NULL}, {24336, 2, "10"}}},
    });
    RunLoaded({"FS"}, {{24540, 2}}, {
        {__LINE__, "only PR and NR sheets: no rows, empty totals",
         Join({Numbers(2), Sheet(0, "1", "1", "800", "100", RV_NULL, "50"), Sheet(1, "2", "1", "1", "1", RV_NULL, "0")}),
         {{24346, 0, kNoRow}, {24355, 0, kNoRow}, {24298, 0, RV_NULL}, {24299, 0, RV_NULL}, {24300, 0, RV_NULL},
          {24301, 0, RV_NULL}, {24302, 0, RV_NULL}, {24303, 0, RV_NULL}, {24304, 0, RV_NULL}, {24305, 0, RV_NULL},
          {24306, 0, RV_NULL}}},
    });
    // clang-format on
}

TEST_F(Fs1300, SummaryColumnsOfAGroupTotal)
{
    struct Case {
        int line;
        const char *two, *four, *three;  // amounts 2 (o), 4 (yen), 3 (p) of the total row
        const char *c1, *c2, *c3, *c4, *total;
    };
    const Case cases[] = {
        {__LINE__, "500", "300", "200", "300", "200", "0", "200", "700"},
        {__LINE__, "300", "500", "400", "300", "0", "200", "200", "700"},
        {__LINE__, "300", "300", "100", "300", "0", "0", "100", "400"},
    };
    for (const Case& c : cases) {
        // clang-format off
        RunLoaded({"FS"}, {{24540, 1}}, {
            {c.line, "one group", Join(Numbers(1), Npr(0, "1", c.two, c.three, c.four)),
             {{24349, 0, c.c1}, {24350, 0, c.c2}, {24351, 0, c.c3}, {24352, 0, c.c4}, {24353, 0, c.total},
              {24303, 0, c.c1}, {24304, 0, c.c2}, {24305, 0, c.c3}, {24306, 0, c.c4}, {24307, 0, c.total}}},
        });
        // clang-format on
    }
}

TEST_F(Fs1300, OverwritesStayWithTheirGroup)
{
    MakeFamilies({"FS"});
    CIDObject::zSetArraySize(24540, 2);
    std::string why;
    // Sheet 2 (row 1) a PR sheet for now.
    for (const RvCell& cell : Join({Numbers(2), {{24490, 1, "1"}}, Npr(0, "2", "500", "200", "300")}))
        ASSERT_TRUE(SetValue(cell, why)) << why;
    ASSERT_TRUE(SetValue({24350, 0, "50", IDC_IC_INPUT}, why)) << why;
    EXPECT_EQ(ValueText(24353, 0), "550");  // 300 + 50 + 0 + 200

    // A group 1 before it: group 2 moves to row 1 with its 50 in mode 2.
    for (const RvCell& cell : Npr(1, "1", "100", "0", "100"))
        ASSERT_TRUE(SetValue(cell, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(ValueText(24354, 1), "2");
    EXPECT_EQ(ValueText(24350, 1), "50");
    EXPECT_EQ(Mode(24350, 1), IDC_IC_INPUT);
    EXPECT_EQ(Mode(24350, 0), IDC_IC_CALC);
    EXPECT_EQ(ValueText(24350, 0), "0");

    // Group 2 gone and back: its column 2 calculates again.
    ASSERT_TRUE(SetValue({24492, 0, "1"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24357), 1);
    ASSERT_TRUE(SetValue({24492, 0, "2"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(Mode(24350, 1), IDC_IC_CALC);
    EXPECT_EQ(ValueText(24350, 1), "200");

    // An overwrite again, then no NPR sheet at all: every summary row goes.
    ASSERT_TRUE(SetValue({24350, 1, "50", IDC_IC_INPUT}, why)) << why;
    ASSERT_TRUE(SetValue({24490, 0, "1"}, why)) << why;
    ASSERT_TRUE(SetValue({24490, 1, "1"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(CIDObject::zGetArraySize(24357), 0);
    EXPECT_EQ(CIDObject::zGetArraySize(24347), 0);
    ASSERT_TRUE(SetValue({24490, 0, "0"}, why)) << why;
    CIDObject::zCalcAll();
    EXPECT_EQ(Mode(24350, 0), IDC_IC_CALC);
    EXPECT_EQ(ValueText(24350, 0), "200");
}

TEST_F(Fs1300, TheSingleItemChain)
{
    // NPR sheet of group 1: o = 500, p = 200, yen 300, q = 0; a PR and an
    // NR sheet that the page leaves out.
    const auto sheets = Join({Numbers(3), Npr(0, "1", "500", "200", "300"),
                              Sheet(1, "1", "1", "800", "100", RV_NULL, "50"), Sheet(2, "2", "1", "7", "7", "7", "7")});
    // clang-format off
    RunLoaded({"FS"}, {{24540, 3}}, {
        {__LINE__, "24308 = 1,000", Join(sheets, {{24308, 0, "1000"}}),
         {{24303, 0, "300"}, {24304, 0, "200"}, {24305, 0, "0"}, {24306, 0, "200"}, {24307, 0, "700"},
          {24309, 0, "300"}, {24313, 0, "700"},
          {24314, 0, "200"}, {24315, 0, "200"}, {24316, 0, "400"}, {24317, 0, "300"}, {24320, 0, "200"},
          {24321, 0, "700"}, {24322, 0, "700"}, {24323, 0, "200"}, {24324, 0, "0"}, {24325, 0, "200"}},
         {{{{24308, 0, RV_NULL}}, {{24314, 0, "0"}, {24315, 0, "0"}, {24316, 0, "0"}}},
          {{{24308, 0, "150"}}, {{24314, 0, "150"}, {24315, 0, "0"}}},
          {{{24308, 0, "300"}, {24310, 0, "300", IDC_IC_INPUT}}, {{24314, 0, "300"}, {24315, 0, "0"}}},
          {{{24308, 0, "1000"}, {24312, 0, "700", IDC_IC_INPUT}}, {{24315, 0, "700"}, {24323, 0, "700"}}},
          {{{24324, 0, "25", IDC_IC_INPUT}}, {{24325, 0, "725"}}}}},
        {__LINE__, "24308 starts at 0", sheets, {{24308, 0, "0"}, {24314, 0, "0"}, {24315, 0, "0"}}},
    });
    // clang-format on
}

}  // namespace
