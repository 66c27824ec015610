// The WYSIWYG sheet: zoom stepping, the item attribute tables, the cached
// function keys and labels, the icon buttons and the focus-move settings.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// A sheet of its own in a book without frame.
struct CLoneSheet {
    CLoneSheet() { sheet.Create(); }
    CHvBook book{nullptr, 1, "", ""};
    CTestSheet sheet{&book, 100};
};

void SetZoomTable(CHvWysiwygSheet& sheet)
{
    CWordArray sizes;
    for (WORD s : {50, 75, 100, 150, 200})
        sizes.Add(s);
    sheet.SetZoomSize(&sizes);
}

}  // namespace

TEST(HvSheetZoom, StepsThroughTheTableAndWraps)
{
    const struct {
        int line;
        int current;
        bool in;
        int result;
    } cases[] = {
        {__LINE__, 100, true, 150}, {__LINE__, 200, true, 50},   {__LINE__, 50, false, 200},
        {__LINE__, 120, true, 150}, {__LINE__, 120, false, 75},  {__LINE__, 75, false, 50},
        {__LINE__, 150, true, 200}, {__LINE__, 100, false, 75},
    };
    for (const auto& c : cases) {
        CLoneSheet s;
        SetZoomTable(s.sheet);
        if (c.current != 100)
            s.sheet.Zoom(c.current);
        s.sheet.ClearViewCalls();
        const int repaints = s.sheet.GetRepaintCount();
        if (c.in)
            s.sheet.ZoomIn();
        else
            s.sheet.ZoomOut();
        EXPECT_EQ(c.result, s.sheet.GetCurrentZoomSize()) << c.line;
        const auto sizes = s.sheet.GetViewCalls("ChangeBoardSize");
        ASSERT_EQ(1u, sizes.size()) << c.line;
        EXPECT_EQ(c.result, sizes[0].args[0]) << c.line;
        EXPECT_EQ(repaints + 1, s.sheet.GetRepaintCount()) << c.line;
    }
}

TEST(HvSheetZoom, NearSizes)
{
    CLoneSheet s;
    SetZoomTable(s.sheet);
    const struct {
        int line;
        int size, near, index;
    } cases[] = {
        {__LINE__, 30, 100, 0}, {__LINE__, 50, 50, 0},   {__LINE__, 120, 100, 2},
        {__LINE__, 150, 150, 3}, {__LINE__, 250, 200, 4}, {__LINE__, 74, 50, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.near, s.sheet.GetNearZoomSize(c.size)) << c.line;
        EXPECT_EQ(c.index, s.sheet.GetNearZoomSizeIndex(c.size)) << c.line;
    }
}

TEST(HvSheetZoom, TheSameSizeOrAnEmptyTableChangesNothing)
{
    CLoneSheet s;
    SetZoomTable(s.sheet);
    s.sheet.ClearViewCalls();
    const int repaints = s.sheet.GetRepaintCount();
    s.sheet.Zoom(100);
    EXPECT_TRUE(s.sheet.GetViewCalls().empty());
    EXPECT_EQ(repaints, s.sheet.GetRepaintCount());

    CWordArray none;
    s.sheet.SetZoomSize(&none);
    s.sheet.ZoomIn();
    s.sheet.ZoomOut();
    EXPECT_EQ(100, s.sheet.GetCurrentZoomSize());
    EXPECT_TRUE(s.sheet.GetViewCalls().empty());
    EXPECT_EQ(100, s.sheet.GetNearZoomSize(30));
}

// Entries of one control keep the order they were registered in.
TEST(HvSheetTables, DisableTable)
{
    CLoneSheet s;
    EXPECT_EQ(0, s.sheet.IsDisableItem(1001));
    EXPECT_EQ(nullptr, s.sheet.GetDisableQuery(1001));
    const DisableCheckTag table[] = {{1, 1004, 60006}, {1, 1001, 60006}, {2, 1001, 60007}, {0, 0, 0}};
    s.sheet.EntryDisableItems(table);
    const struct {
        int line;
        UINT ctrl;
        int is;
        std::vector<UINT> checks;
    } cases[] = {
        {__LINE__, 1001, 1, {60006, 60007}},
        {__LINE__, 1004, 1, {60006}},
        {__LINE__, 1002, 0, {}},
        {__LINE__, 9999, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.is, s.sheet.IsDisableItem(c.ctrl)) << c.line;
        const DisableCheckTag* q = s.sheet.GetDisableQuery(c.ctrl);
        if (c.checks.empty()) {
            EXPECT_EQ(nullptr, q) << c.line;
            continue;
        }
        ASSERT_NE(nullptr, q) << c.line;
        for (std::size_t i = 0; i < c.checks.size(); ++i) {
            EXPECT_EQ(c.ctrl, q[i].nCtrlID) << c.line;
            EXPECT_EQ(c.checks[i], q[i].nCheckID) << c.line;
        }
        EXPECT_EQ(0xFFFFFFFFu, q[c.checks.size()].nCtrlID) << c.line;
    }
    const DisableCheckTag none = s.sheet.GetDisableInfo(9999);
    EXPECT_EQ(0u, none.nDisableMode);
    EXPECT_EQ(0xFFFFFFFFu, none.nCtrlID);
    EXPECT_EQ(0xFFFFFFFFu, none.nCheckID);
    EXPECT_EQ(1004u, s.sheet.GetDisableInfo(1004).nCtrlID);
    // A new list replaces the table; none empties it.
    s.sheet.EntryDisableItems(nullptr);
    EXPECT_EQ(0, s.sheet.IsDisableItem(1001));
}

TEST(HvSheetTables, ReadOnlyFixedRowAndNoColourTables)
{
    CLoneSheet s;
    const ReadOnlyCheckTag readOnly[] = {{1005, 60006}, {1001, 60007}, {1005, 60007}, {0xFFFFFFFF, 0}};
    const FixArrayDataTag fixed[] = {{60005}, {60001}, {0xFFFFFFFF}};
    const NotChgColorTag colour[] = {{1008}, {0xFFFFFFFF}};
    s.sheet.EntryReadOnlyItems(readOnly);
    s.sheet.EntryFixArrayItems(fixed);
    s.sheet.EntryNotChgColorItems(colour);
    const struct {
        int line;
        UINT key;
        int readOnly, fixed, colour;
    } cases[] = {
        {__LINE__, 1005, 1, 0, 0},  {__LINE__, 1001, 1, 0, 0}, {__LINE__, 1008, 0, 0, 1},
        {__LINE__, 60001, 0, 1, 0}, {__LINE__, 60005, 0, 1, 0}, {__LINE__, 60004, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.readOnly, s.sheet.IsReadOnlyItem(c.key)) << c.line;
        EXPECT_EQ(c.fixed, s.sheet.IsFixArrayItem(c.key)) << c.line;
        EXPECT_EQ(c.colour, s.sheet.IsNotChgColorItem(c.key)) << c.line;
    }
    const ReadOnlyCheckTag* q = s.sheet.GetReadOnlyQuery(1005);
    ASSERT_NE(nullptr, q);
    EXPECT_EQ(60006u, q[0].nCheckID);
    EXPECT_EQ(60007u, q[1].nCheckID);
    EXPECT_EQ(0xFFFFFFFFu, q[2].nCtrlID);
    EXPECT_EQ(0xFFFFFFFFu, s.sheet.GetReadOnlyInfo(9).nCtrlID);
    EXPECT_EQ(0xFFFFFFFFu, s.sheet.GetReadOnlyInfo(9).nCheckID);
    EXPECT_EQ(0xFFFFFFFFu, s.sheet.GetFixArrayInfo(9).nItemID);
    EXPECT_EQ(60001u, s.sheet.GetFixArrayInfo(60001).nItemID);
    EXPECT_EQ(0xFFFFFFFFu, s.sheet.GetNotChgColorInfo(9).nCtrlID);
}

TEST(HvSheetTables, CompareByKey)
{
    const DisableCheckTag a{1, 1001, 60006}, b{2, 1004, 60006};
    const ReadOnlyCheckTag c{1005, 1}, d{1001, 2};
    const FixArrayDataTag e{60001}, f{60005};
    const NotChgColorTag g{7}, h{7};
    EXPECT_EQ(-3, CHvWysiwygSheet::CompDisableCheck(&a, &b));
    EXPECT_EQ(4, CHvWysiwygSheet::CompReadOnlyCheck(&c, &d));
    EXPECT_EQ(-4, CHvWysiwygSheet::CompFixArrayCheck(&e, &f));
    EXPECT_EQ(0, CHvWysiwygSheet::CompNotChgColor(&g, &h));
}

// The view library hears of a function-key attribute only when it changes.
TEST(HvSheetFunctionKeys, AttributesOnlyWhenTheyChange)
{
    CLoneSheet s;
    s.sheet.ClearViewCalls();
    // Before any reset there is nothing to compare with but 0.
    s.sheet.ChangeFunctionAttr(5, 0);
    EXPECT_TRUE(s.sheet.GetViewCalls().empty());
    s.sheet.ChangeFunctionAttr(5, 1);
    s.sheet.ChangeFunctionAttr(5, 1);
    EXPECT_EQ(2u, s.sheet.GetViewCalls("ChangeFuncMenu").size());

    s.sheet.ClearViewCalls();
    s.sheet.ResetFunctionAttr(1);
    const auto reset = s.sheet.GetViewCalls("ChangeFuncMenu");
    ASSERT_EQ(13u, reset.size());
    for (std::size_t i = 0; i < reset.size(); ++i) {
        EXPECT_EQ(static_cast<long>(i + 1), reset[i].args[0]);
        EXPECT_EQ(1, reset[i].args[1]);
    }
    const struct {
        int line;
        UINT number;
        int attr;
        int calls;
    } cases[] = {
        {__LINE__, 5, 1, 0}, {__LINE__, 5, 0, 1}, {__LINE__, 5, 0, 0},
        {__LINE__, 5, 1, 1}, {__LINE__, 13, 0, 1}, {__LINE__, 14, 0, 0},
    };
    for (const auto& c : cases) {
        s.sheet.ClearViewCalls();
        s.sheet.ChangeFunctionAttr(c.number, c.attr);
        const auto calls = s.sheet.GetViewCalls("ChangeFuncMenu");
        ASSERT_EQ(static_cast<std::size_t>(c.calls), calls.size()) << c.line;
        if (c.calls) {
            EXPECT_EQ(static_cast<long>(c.number), calls[0].args[0]) << c.line;
            EXPECT_EQ(c.attr, calls[0].args[1]) << c.line;
        }
    }
}

TEST(HvSheetFunctionKeys, LabelsOnlyWhenTheLabelChanges)
{
    CLoneSheet s;
    const struct {
        int line;
        UINT number;
        const char* label;
        const char* text2;
        int passed;
    } cases[] = {
        {__LINE__, 20, "印刷", "", 1},
        {__LINE__, 20, "印刷", "", 0},
        {__LINE__, 20, "印刷", "プレビュー", 0},
        {__LINE__, 20, "保存", "", 1},
        {__LINE__, 3, "", "", 0},  // the empty label a fresh entry holds
        {__LINE__, 3, "検索", "", 1},
    };
    for (const auto& c : cases) {
        s.sheet.ClearViewCalls();
        s.sheet.ChangeFuncString(c.number, c.label, c.text2);
        const auto calls = s.sheet.GetViewCalls("ChangeFuncString");
        ASSERT_EQ(static_cast<std::size_t>(c.passed), calls.size()) << c.line;
        if (c.passed) {
            EXPECT_EQ(CString(c.label), calls[0].texts[0]) << c.line;
            EXPECT_EQ(CString(c.text2), calls[0].texts[1]) << c.line;
        }
        EXPECT_EQ(21, s.sheet.GetFuncStringCount()) << c.line;
    }
}

TEST(HvSheetIconButtons, TakenFromTheTitleBoardOnce)
{
    CLoneSheet s;
    EXPECT_EQ(0, s.sheet.GetIconButtons());
    CHvTitleBoard title(600, &s.sheet);
    title.AddControl(210, VIEW_KIND_TITLE_TEXT);
    title.AddControl(201, VIEW_KIND_ICON_BUTTON);
    title.AddControl(202, VIEW_KIND_ICON_BUTTON);
    s.sheet.AddTitleBoard(&title);
    EXPECT_EQ(2, s.sheet.GetIconButtons());  // tried again: it was 0
    EXPECT_EQ(201, s.sheet.GetIconButtonID(0));
    EXPECT_EQ(202, s.sheet.GetIconButtonID(1));
    EXPECT_THROW(s.sheet.GetIconButtonID(2), std::out_of_range);
}

TEST(HvSheetFocusMoves, ForwardedToTheActiveBoard)
{
    CLoneSheet s;
    s.sheet.UpdateFocusMoveMode();  // no board: nothing
    EXPECT_EQ(0, s.sheet.GetEnterTabEmulate());
    CTestBoard board(&s.sheet);
    board.AddControl(1001, VIEW_KIND_NUMBER_EDIT);
    s.sheet.AddWysiwygBoard(&board);
    board.SetEnterTabEmulate(1);
    s.sheet.UpdateFocusMoveMode();
    EXPECT_EQ(0, s.sheet.GetEnterTabEmulate());
    EXPECT_EQ(1, s.sheet.GetDisableFullMoveMode());
    s.sheet.DisableEnterTabEmulate(1001, 1);
    EXPECT_EQ(1, s.sheet.GetDisableEnterTabEmulate(1001));
    EXPECT_EQ(1, board.GetDisableEnterTabEmulate(1001));
}

// Initialising the sheet resets the function keys, sends the init event and
// holds the board in its init mode meanwhile.
TEST(HvSheetInit, ResetsTheFunctionKeysAndSendsTheInitEvent)
{
    CScreenFixture f;
    f.sheet.NotifyInitSheet();
    EXPECT_EQ("SInit", Journal().Joined());
    EXPECT_EQ(13u, f.sheet.GetViewCalls("ChangeFuncMenu").size());
    EXPECT_EQ(0, f.board.GetInitModeFlag());
    f.board.SetControlFocus(1005, 0);
    UINT ctrl = 0;
    int id = 0, row = 7;
    f.sheet.GetCurrentFocusID(&ctrl, &id, &row);
    EXPECT_EQ(1005u, ctrl);
    EXPECT_EQ(60005, id);
    EXPECT_EQ(0, row);
}
