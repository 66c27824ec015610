// The board's redisplay: texts written only where they differ, the disable,
// read-only, forced read-only and no-colour tables, the states and colours by
// item kind and mode, the focused control that becomes disabled, repainting.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int Count(const CWnd& wnd, const char* name) { return static_cast<int>(wnd.GetViewCalls(name).size()); }

void SetFlag(int id, int on) { CIDObject::zSetBOOLValue(id, 0, CCmxIsValueBOOL(on)); }

int Color(const CWendalBoard& board, UINT ctrl) { return board.GetItemColor(ctrl, VIEW_COLOR_PART_BACK); }

}  // namespace

TEST(HvRedisplay, IsNumeric)
{
    const struct {
        int line;
        const char* text;
        int numeric;
    } cases[] = {
        {__LINE__, "  -1,234.5", 1}, {__LINE__, ",5", 1},   {__LINE__, ".5", 1},    {__LINE__, "1,,2", 0},
        {__LINE__, "1,", 0},         {__LINE__, "1.2.3", 0}, {__LINE__, "-", 0},     {__LINE__, ".", 0},
        {__LINE__, "12 3", 0},       {__LINE__, "", 0},      {__LINE__, "+7", 1},    {__LINE__, "-+7", 0},
        {__LINE__, "1-", 0},         {__LINE__, "12a", 0},   {__LINE__, "1,2,3", 1}, {__LINE__, "5.", 1},
        {__LINE__, "+", 0},          {__LINE__, "\t9", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.numeric, CHvWysiwygBoard::IsNumeric(c.text)) << c.line << " \"" << c.text << "\"";
}

TEST(HvRedisplay, CompareData)
{
    const struct {
        int line;
        int item;
        const char* value;  // null: the item stays null
        const char* text;
        int blank;
        int same;
    } cases[] = {
        {__LINE__, 60001, "1234", "1,234", 0, 1},
        {__LINE__, 60001, "1234", "1234", 0, 1},
        {__LINE__, 60001, "1234", "1235", 0, 0},
        {__LINE__, 60001, nullptr, "", 0, 1},
        {__LINE__, 60001, nullptr, "abc", 0, 0},
        {__LINE__, 60001, "1234", "", 0, 0},
        {__LINE__, 60001, "1234", "", 1, 1},
        {__LINE__, 60001, "1234", "1234", 1, 0},
        {__LINE__, 60005, "abc", "abc", 0, 1},
        {__LINE__, 60005, "abc", "abd", 0, 0},
        {__LINE__, 60005, nullptr, "", 0, 1},
        {__LINE__, 99999, "1", "x", 0, 1},  // no item: nothing to compare
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        if (c.value && c.item == 60001)
            CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(c.value));
        if (c.value && c.item == 60005)
            CIDObject::zSetStringValue(60005, 0, CCmxIsValueString(c.value));
        EXPECT_EQ(c.same, f.board.CompareData(c.item, 0, c.text, c.blank)) << c.line;
    }
}

// A grouped amount counts as the item's value: the control gets the item's
// own text, which is no change to repaint.
TEST(HvRedisplay, AGroupedAmountIsRewrittenWithoutARepaint)
{
    CScreenFixture f;
    CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(1234));
    f.ClearCalls();
    f.Type(1001, "1,234");
    f.board.RedispBoard(60001, 0, 1);
    EXPECT_STREQ("1234", f.board.GetItemString(1001).GetString());
    EXPECT_EQ(0, Count(f.board, "Invalidate"));
    EXPECT_EQ(0, f.sheet.modified);
}

TEST(HvRedisplay, ADisabledControlOfModeOneShowsNothing)
{
    CScreenFixture f;
    const DisableCheckTag disable[] = {{1, 1001, 60006}, {0, 0, 0}};
    f.sheet.EntryDisableItems(disable);
    CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(5));
    const struct {
        int line;
        int flag;
        const char* text;
        int color;
        BOOL enabled;
    } steps[] = {
        {__LINE__, 1, "", 11, FALSE},
        {__LINE__, 0, "5", 20, TRUE},
        {__LINE__, 1, "", 11, FALSE},
    };
    for (const auto& s : steps) {
        SetFlag(60006, s.flag);
        f.board.RedispBoard(-1, 0, 1);
        EXPECT_STREQ(s.text, f.board.GetItemString(1001).GetString()) << s.line;
        EXPECT_EQ(s.color, Color(f.board, 1001)) << s.line;
        EXPECT_EQ(s.enabled, f.board.IsEnableControl(1001)) << s.line;
    }
}

TEST(HvRedisplay, ADisabledControlOfAnotherModeKeepsItsValue)
{
    CScreenFixture f;
    const DisableCheckTag disable[] = {{2, 1001, 60006}, {0, 0, 0}};
    f.sheet.EntryDisableItems(disable);
    CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(5));
    SetFlag(60006, 1);
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_STREQ("5", f.board.GetItemString(1001).GetString());
    EXPECT_EQ(11, Color(f.board, 1001));
    EXPECT_EQ(FALSE, f.board.IsEnableControl(1001));
}

TEST(HvRedisplay, ASwitchableItemByMode)
{
    CScreenFixture f;
    const struct {
        int line;
        IDC_IC_MODE mode;
        BOOL readOnly;
        int color;
    } steps[] = {
        {__LINE__, IDC_IC_INPUT, FALSE, 22},
        {__LINE__, IDC_IC_CALC, TRUE, 21},
        {__LINE__, IDC_IC_INPUT, FALSE, 22},
        {__LINE__, IDC_IC_CALC_FIXED, FALSE, 11},
        {__LINE__, IDC_IC_INPUT_FIXED, FALSE, 20},
    };
    for (const auto& s : steps) {
        f.items.doubled.SetMode(s.mode);
        f.board.RedispBoard(-1, 0, 1);
        EXPECT_EQ(s.readOnly, f.board.GetReadOnlyMode(1004)) << s.line;
        EXPECT_EQ(s.color, Color(f.board, 1004)) << s.line;
    }
}

TEST(HvRedisplay, ReadOnlyWhileAnyEntryHolds)
{
    const struct {
        int line;
        int flag6, flag7;
        BOOL readOnly;
    } cases[] = {
        {__LINE__, 0, 1, TRUE},
        {__LINE__, 1, 0, TRUE},
        {__LINE__, 0, 0, FALSE},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        const ReadOnlyCheckTag readOnly[] = {{1005, 60006}, {1005, 60007}, {0xFFFFFFFFu, 0}};
        f.sheet.EntryReadOnlyItems(readOnly);
        SetFlag(60006, c.flag6);
        SetFlag(60007, c.flag7);
        f.board.RedispBoard(-1, 0, 1);
        EXPECT_EQ(c.readOnly, f.board.GetReadOnlyMode(1005)) << c.line;
        EXPECT_EQ(FALSE, f.board.GetReadOnlyMode(1001)) << c.line;
    }
}

TEST(HvRedisplay, ForcedReadOnlyAndNoColourControls)
{
    CScreenFixture f;
    const NotChgColorTag noColor[] = {{1001}, {0xFFFFFFFFu}};
    f.sheet.EntryNotChgColorItems(noColor);
    f.board.ChangeItemColor(1001, VIEW_COLOR_PART_BACK, 22);
    f.board.SetForceReadOnlyMode(1005, TRUE);
    f.board.ChangeItemColor(1005, VIEW_COLOR_PART_BACK, 22);
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_EQ(22, Color(f.board, 1001));  // never coloured
    EXPECT_EQ(20, Color(f.board, 1005));  // the layout's default back
}

TEST(HvRedisplay, WithoutRedrawNothingIsRepainted)
{
    CScreenFixture f;
    CIDObject::zSetBCDValue(60001, 0, CCmxIsValueBCD(7));
    f.ClearCalls();
    f.board.RedispBoard(60001, 0, 0);
    EXPECT_STREQ("7", f.board.GetItemString(1001).GetString());
    EXPECT_EQ(0, Count(f.board, "Invalidate"));
    EXPECT_EQ(0, f.sheet.modified);
    // Only the controls of that item changed.
    EXPECT_STREQ("", f.board.GetItemString(1004).GetString());
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_STREQ("14", f.board.GetItemString(1004).GetString());
    EXPECT_EQ(1, Count(f.board, "Invalidate"));
    EXPECT_EQ(0, f.board.GetViewCalls("Invalidate")[0].args[0]);  // no erase
    EXPECT_EQ(1, f.sheet.modified);
    // Nothing changed since: nothing to repaint, unless the sheet asks.
    f.ClearCalls();
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_EQ(0, Count(f.board, "Invalidate"));
    EXPECT_EQ(0, Count(f.board, "SetItemString"));
    EXPECT_EQ(0, f.sheet.modified);
    f.sheet.preDispAnswer = 1;
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_EQ(1, Count(f.board, "Invalidate"));
    EXPECT_EQ(0, f.sheet.modified);
}

// The focused control is disabled after the loop; the control that takes the
// focus keeps its colour.
TEST(HvRedisplay, TheFocusedControlIsDisabledLast)
{
    CScreenFixture f;
    const DisableCheckTag disable[] = {{2, 1001, 60006}, {0, 0, 0}};
    f.sheet.EntryDisableItems(disable);
    f.board.SetControlFocus(1001, 0);
    f.board.ChangeItemColor(1005, VIEW_COLOR_PART_BACK, 22);  // not the default
    SetFlag(60006, 1);
    f.ClearCalls();
    f.board.RedispBoard(-1, 0, 1);
    EXPECT_EQ(FALSE, f.board.IsEnableControl(1001));
    EXPECT_EQ(11, Color(f.board, 1001));
    // 1004 is read-only (calculated) and skipped: 1005 takes the focus.
    EXPECT_EQ(1005u, f.board.GetCurrentControlFocus());
    EXPECT_EQ(20, Color(f.board, 1005));  // the redisplay gave the input colour; kept
    const std::vector<CViewCall>& calls = f.board.GetViewCalls();
    std::size_t disabledAt = calls.size(), lastOf1008 = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].name == "SetEnableControl" && calls[i].args == std::vector<long>{1001, 0})
            disabledAt = std::min(disabledAt, i);
        if (!calls[i].args.empty() && calls[i].args[0] == 1008)
            lastOf1008 = i;
    }
    EXPECT_LT(lastOf1008, disabledAt);
    EXPECT_EQ(1, f.sheet.modified);
}

TEST(HvRedisplay, PushButtonsFollowTheDisableTable)
{
    CScreenFixture f;
    f.board.AddControl(1009, VIEW_KIND_BUTTON, 0, 120, 60, 16, "計算");
    const DisableCheckTag disable[] = {{1, 1009, 60006}, {0, 0, 0}};
    f.sheet.EntryDisableItems(disable);
    SetFlag(60006, 1);
    f.board.RedispBoard(60005, 0, 1);  // whatever the item filter
    EXPECT_EQ(FALSE, f.board.IsEnableControl(1009));
    EXPECT_EQ(11, Color(f.board, 1009));
    SetFlag(60006, 0);
    f.board.RedispBoard(60005, 0, 1);
    EXPECT_EQ(TRUE, f.board.IsEnableControl(1009));
}
