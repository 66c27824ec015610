// The print list of the foreign-national sheets (FD0110, control 2707): the
// created sheets of that kind in their print order, page by page, the
// compensation allocation sheet's page by the residence form of the row that
// 24543 chooses, the Japanese payment schedule unselected.
#include "DataModel/forms/core/PrnSel/tests/PrnSelTestKit.h"

using namespace kittest;
using namespace prnseltest;

namespace {

class PrnSelFD0110 : public CRvKitTest {
protected:
    helpertest::SettingsFolder m_Settings;
};

struct SheetRow {
    const char* name;
    int kind;
    int page;
    const char* selected = "TRUE";
};

// The list 2714 holds exactly these rows: name, kind, page, copy 10, icon 0.
std::vector<RvCell> Sheets(std::initializer_list<SheetRow> rows)
{
    std::vector<RvCell> cells;
    int r = 0;
    for (const SheetRow& s : rows) {
        cells.push_back({2710, r, s.name});
        cells.push_back({2711, r, Keep(std::to_string(s.kind))});
        cells.push_back({2712, r, Keep(std::to_string(s.page))});
        cells.push_back({2713, r, "10"});
        cells.push_back({2708, r, s.selected});
        cells.push_back({2709, r, "0"});
        ++r;
    }
    cells.push_back({2710, r, kNoRow});
    return cells;
}

const SheetRow kEnglishSchedule{"Japan Tax Payment Schedule(ENG)", 1100, 10};
const SheetRow kJapaneseSchedule{"Japan Tax Payment Schedule(JPN)", 1200, 10, "FALSE"};
const SheetRow kSummaryNpr{"Compensation Summary - NPR", 1030, 10};
const SheetRow kSummaryPrNr{"Compensation Summary - PR,NR", 1030, 20};

SheetRow Allocation(int page) { return {"Compensation Allocation Sheet", 1040, page}; }

TEST_F(PrnSelFD0110, TheSheetsInPrintOrder)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "four sheets; the allocation sheet of an NPR row prints its first page",
         Join({Forms({{1030}, {1040}, {1200}, {1100}}), {{24543, 0, "1"}, {24490, 0, "0"}}}),
         Sheets({kEnglishSchedule, kJapaneseSchedule, Allocation(10), kSummaryNpr, kSummaryPrNr}),
         {{{{24490, 0, "1"}}, Sheets({kEnglishSchedule, kJapaneseSchedule, Allocation(10), kSummaryNpr, kSummaryPrNr})},
          {{{24490, 0, "2"}}, Sheets({kEnglishSchedule, kJapaneseSchedule, Allocation(20), kSummaryNpr, kSummaryPrNr})},
          {{{24490, 0, "0"}, {24543, 0, RV_NULL}}, {{2712, 2, "20"}}},   // no row chosen
          {{{24543, 0, "2"}}, {{2712, 2, "20"}}},                         // a row that does not exist
          {{{24490, 1, "1"}}, {{2712, 2, "10"}}},                         // now it does: PR
          {{{375, 3, "1090"}},                                            // a kind changed alone
           Sheets({kJapaneseSchedule, {"Local Inhabitants Tax Based on Income", 1090, 10}, Allocation(10), kSummaryNpr,
                   kSummaryPrNr})}}},
        {__LINE__, "every sheet, made in the reverse order",
         Forms({{1070}, {1020}, {1010}, {1060}, {1030}, {1040}, {1050}, {1090}, {1080}, {1200}, {1100}}),
         Sheets({kEnglishSchedule, kJapaneseSchedule, {"National Income Tax", 1080, 10},
                 {"Local Inhabitants Tax Based on Income", 1090, 10}, Allocation(20), kSummaryNpr, kSummaryPrNr,
                 {"Foreign Tax Credit", 1060, 200}, {"Resident Status", 1010, 200}, {"Travel Schedule", 1020, 10},
                 {"Non-Resident Tax Return", 1070, 10}})},
        {__LINE__, "sheets that are not created, and other kinds, add nothing",
         Forms({{1100, true, false}, {1050}, {1040, true, false}, {30}, {4010}}), Sheets({})},
        {__LINE__, "no form selection", {}, Join({Sheets({}), {{2715, 0, "0"}, {2716, 0, "1 copy"}, {2717, 0, "TRUE"}}})},
    });
    // clang-format on
}

TEST_F(PrnSelFD0110, ARebuildGivesTheRowsTheirStartingChoices)
{
    MakeFamilies({"PrnSel"});
    std::string why;
    for (const RvCell& c : Join({Forms({{1200}, {1100}}), {{2708, 0, "FALSE"}, {2708, 1, "TRUE"}, {2709, 1, "2"}}}))
        ASSERT_TRUE(SetValue(c, why)) << why;
    EXPECT_EQ(ValueText(2710, 0), "Japan Tax Payment Schedule(ENG)");
    EXPECT_EQ(ValueText(2708, 0), "FALSE");
    EXPECT_EQ(ValueText(2708, 1), "TRUE");
    EXPECT_EQ(ValueText(2709, 1), "2");
    ASSERT_TRUE(SetValue({372, 0, "FALSE"}, why)) << why;
    ASSERT_TRUE(SetValue({372, 0, "TRUE"}, why)) << why;
    EXPECT_EQ(ValueText(2708, 0), "TRUE");
    EXPECT_EQ(ValueText(2708, 1), "FALSE");
    EXPECT_EQ(ValueText(2709, 1), "0");
    EXPECT_EQ(CIDObject::zGetArraySize(2714), 2);
}

}  // namespace
