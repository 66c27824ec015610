// The settings of D0020 and the generic items of the print dialogs: their
// starting values, the choice texts at their positions, and the last used
// row of a separate sheet as the real-estate statement's depreciation sheet
// finds it.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/forms/core/PrnSel/tests/PrnSelTestKit.h"

using namespace kittest;
using namespace prnseltest;

namespace {

class PrnSelSettings : public CRvKitTest {
protected:
    helpertest::SettingsFolder m_Settings;
};

TEST_F(PrnSelSettings, StartingValuesAndChoiceTexts)
{
    // clang-format off
    Run({"PrnSel"}, {
        {__LINE__, "output, copies, print units and methods", {},
         {{1517, 0, "0"}, {1519, 0, "FALSE"}, {1520, 0, "0"}, {1521, 0, "左上"}, {1531, 0, "0"}, {1532, 0, "1部"},
          {1533, 0, "TRUE"}, {1534, 0, "0"}, {1535, 0, "TRUE"}, {1536, 0, "0"}, {1537, 0, "TRUE"}, {1538, 0, "0"},
          {1539, 0, "TRUE"}, {1540, 0, "0"}, {1541, 0, "TRUE"}, {1547, 0, "0"}, {1548, 0, "TRUE"}, {1549, 0, "0"},
          {1550, 0, "1部"}, {1551, 0, "TRUE"}, {1553, 0, "0"}, {1588, 0, "0"}, {1611, 0, "0"}, {1612, 0, "0"},
          {1649, 0, "0"}, {1650, 0, "1部"}, {1651, 0, "TRUE"}, {1652, 0, "0"}, {1660, 0, "0"}, {1705, 0, "0"}}},
        {__LINE__, "the print options of the OCR sets", {},
         {{1596, 0, "TRUE"}, {1597, 0, "TRUE"}, {1598, 0, "TRUE"}, {1599, 0, "TRUE"}, {1600, 0, "TRUE"},
          {1601, 0, "TRUE"}, {1602, 0, "TRUE"}, {1603, 0, "TRUE"}, {1604, 0, "TRUE"}, {1605, 0, "TRUE"},
          {1606, 0, "TRUE"}, {1607, 0, "TRUE"}, {1608, 0, "TRUE"}, {1609, 0, "TRUE"}, {1610, 0, "TRUE"}}},
        {__LINE__, "the batch dialogs' single flags", {}, {{1349, 0, "FALSE"}, {1356, 0, "FALSE"}}},
    });
    // clang-format on
}

TEST_F(PrnSelSettings, TheOutputTargetsTextIsARowPerPosition)
{
    MakeFamilies({"PrnSel"});
    for (int i = 0; i < 4; ++i)
        ASSERT_NE(CIDObject::zAddIDObject(1518), nullptr);
    EXPECT_EQ(ValueText(1518, 0), "プリンタ");
    EXPECT_EQ(ValueText(1518, 1), "ファイル（PDF形式）");
    EXPECT_EQ(ValueText(1518, 2), "ファイル（DocuWorks形式）");
    EXPECT_EQ(ValueText(1518, 3), "");
}

// --- the last used row of a separate sheet ------------------------------------------------------------
// The real-estate statement's depreciation sheet: the detail rows 3696 (a
// fixture group: an input text 3662, a calculated member 3663, the row total
// 3690 and the row number 3697, which do not tell a used row) and the rows
// the sheet shows, 6893. The test item 60990 holds what the print list asks.

inline constexpr int kIgnored[] = {3690, 3697, -1};

class CLastUsedRow : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 60990;
    static constexpr int kReads[] = {3662, 3663, 3690, 3697, 6893, -1};
    CLastUsedRow() : CRvCalc(kRvSameIds) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(RvLastUsedSheetRow(3696, 6893, kIgnored));
        return 1;
    }
};

RV_ITEM(CCalculatedMember, CRvConst<CRvRows<CIDCalcNumber>>, 3663, (), "5");
RV_GROUP(CDetailRows, 3696, (3662, 3663, 3690, 3697));

class PrnSelLastUsedRow : public CRvKitTest {
protected:
    void MakeSheet()
    {
        Input(3662, 43);
        Input(3690, 42);
        Input(3697, 42);
        Input(6893, 42);
        Keep(new CCalculatedMember);
        Keep(new CDetailRows);
        Keep(new CLastUsedRow);
    }
};

TEST_F(PrnSelLastUsedRow, TheRowCountsFromTheSheetsFirstRow)
{
    const std::vector<RvCell> tenRows = {{3662, 9, RV_NULL}};
    const std::vector<RvCell> shows7to9 = {{6893, 0, "7"}, {6893, 1, "8"}, {6893, 2, "9"}};
    // clang-format off
    RunOn([this] { MakeSheet(); }, {
        {__LINE__, "a sheet without rows", Join({tenRows, {{3662, 8, "a"}}}), {{60990, 0, "-1"}}},
        {__LINE__, "rows 7 to 9 of 10 shown, nothing changed", Join({tenRows, shows7to9}), {{60990, 0, "-1"}}},
        {__LINE__, "the same with row 8 changed", Join({tenRows, shows7to9, {{3662, 8, "a"}}}), {{60990, 0, "1"}},
         {{{{3662, 9, "b"}}, {{60990, 0, "2"}}},        // the last used row counts
          {{{3662, 9, RV_NULL}, {3662, 8, RV_NULL}}, {{60990, 0, "-1"}}}}},
        {__LINE__, "7 detail rows, the sheet from row 7", {{3662, 6, "a"}, {6893, 0, "7"}}, {{60990, 0, "-1"}}},
        {__LINE__, "only the ignored members changed; the calculated one holds a value",
         Join({tenRows, shows7to9, {{3690, 8, "100"}, {3697, 9, "10"}}}), {{60990, 0, "-1"}}},
        {__LINE__, "a changed row before the sheet's first", Join({tenRows, shows7to9, {{3662, 6, "a"}}}),
         {{60990, 0, "-1"}}},
        // The search starts at the sheet's last shown row, or at the last
        // detail row when the sheet names rows past the end.
        {__LINE__, "the sheet shows rows 7 and 8 of 10: a changed row 9 is not on it",
         Join({tenRows, {{6893, 0, "7"}, {6893, 1, "8"}, {3662, 9, "b"}}}), {{60990, 0, "-1"}},
         {{{{3662, 7, "a"}}, {{60990, 0, "0"}}}}},
        {__LINE__, "rows 7 to 9 shown of 9 detail rows: the last of them is row 8",
         Join({shows7to9, {{3662, 8, "a"}}}), {{60990, 0, "1"}}},
    });
    // clang-format on
}

}  // namespace
