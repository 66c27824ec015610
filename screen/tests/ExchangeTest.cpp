// The board's exchange with the field objects: the typed text written back
// on leaving a control, the status text on entering one, leaving the board,
// dialogs and the next focus.

#include "screen/tests/ScreenKit.h"
#include "values/CmxUpdateListener.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "null" for a null amount, else its value compared with the expected one.
bool AmountIs(int id, const char* expected)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, 0);
    if (!expected)
        return v.IsNull() != 0;
    return !v.IsNull() && v == CCmxIsValueBCD(expected);
}

class CCountingListener : public CCmxMessageL {
public:
    void OnUpdateValue(int) override { ++updates; }
    void OnUpdateValue(int, int, int) override { ++updates; }
    int updates = 0;
};

// A dialog that moves the focus away while it runs, as a real one does.
class CFocusTakingDialog : public CDialog {
public:
    CFocusTakingDialog(CWendalBoard& board, UINT to) : m_board(board), m_to(to) {}
    INT_PTR DoModal() override
    {
        m_board.SetControlFocus(m_to, 0);
        return 7;
    }

private:
    CWendalBoard& m_board;
    UINT m_to;
};

}  // namespace

TEST(HvBoardWriteBack, TypedAmounts)
{
    const struct {
        int line;
        UINT ctrl;
        int item;
        const char* typed;
        const char* stored;  // null: a null amount
        int result;
    } cases[] = {
        {__LINE__, 1001, 60001, "1,234", "1234", 1},
        {__LINE__, 1001, 60001, "abc", nullptr, 1},
        {__LINE__, 1001, 60001, "", nullptr, 1},
        {__LINE__, 1001, 60001, "-12.5", "-12.5", 1},
        {__LINE__, 1001, 60001, "１，２３４", "1234", 1},
        {__LINE__, 1001, 60001, "－１２", "-12", 1},
        {__LINE__, 1001, 60001, "１２．５", "12.5", 1},
        {__LINE__, 1001, 60001, "1-2", "12", 1},
        {__LINE__, 1008, 60008, "5", "5", 1},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.Type(c.ctrl, c.typed);
        EXPECT_EQ(c.result, f.board.KillFocusFromControl(c.ctrl, 0)) << c.line;
        EXPECT_TRUE(AmountIs(c.item, c.stored)) << c.line << ": " << ValueText(c.item);
    }
}

TEST(HvBoardWriteBack, TypedTexts)
{
    const struct {
        int line;
        const char* typed;
        int null;
    } cases[] = {
        {__LINE__, "", 1},
        {__LINE__, "田中　一郎", 0},
        {__LINE__, "１２３", 0},  // a text item keeps full-width digits
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.Type(1005, c.typed);
        EXPECT_EQ(1, f.board.KillFocusFromControl(1005, 0)) << c.line;
        const CCmxIsValueString v = CIDObject::zGetStringValue(60005, 0);
        EXPECT_EQ(c.null, v.IsNull()) << c.line;
        if (!c.null) {
            EXPECT_EQ(std::string(c.typed), v.GetString()) << c.line;
        }
        // The control shows the stored value again.
        EXPECT_EQ(CString(c.typed), f.board.GetItemString(1005)) << c.line;
    }
}

// A refused value: 0, and the sheet is not told.
TEST(HvBoardWriteBack, ARefusedValueIsNotReported)
{
    CScreenFixture f;
    f.Type(1008, "-5");
    EXPECT_EQ(0, f.board.OutExec(1008, 0));
    EXPECT_TRUE(f.sheet.kills.empty());
    // A focus loss goes on regardless.
    f.board.SetControlFocus(1008, 0);
    f.board.SetControlFocus(1001, 0);
    EXPECT_EQ(1001u, f.board.GetCurrentControlFocus());
}

// A figure beyond the amount's digits: refused, the item keeps its figure,
// the control shows it again and pane 0 says what the item takes.
TEST(HvBoardWriteBack, AFigureTheItemCannotHoldIsRefusedWithItsMessage)
{
    CScreenFixture f;
    f.Type(1001, "1,234");
    ASSERT_EQ(1, f.board.KillFocusFromControl(1001, 0));
    f.Type(1001, "123456789012345678901234567890");
    EXPECT_EQ(0, f.board.KillFocusFromControl(1001, 0));
    EXPECT_TRUE(AmountIs(60001, "1234")) << ValueText(60001);
    EXPECT_EQ(CString("1234"), f.board.GetItemString(1001));
    EXPECT_NE(std::string(f.frame.GetStatusBarText(0).GetString()).find("金額は整数部26桁まで"), std::string::npos)
        << f.frame.GetStatusBarText(0).GetString();
}

// A control whose disable condition holds writes nothing.
TEST(HvBoardWriteBack, ADisabledControlWritesNothing)
{
    const struct {
        int line;
        int flag6, flag7;
        const char* stored;
    } cases[] = {
        {__LINE__, 0, 0, "99"},
        {__LINE__, 1, 0, nullptr},
        {__LINE__, 0, 1, nullptr},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        const DisableCheckTag table[] = {{1, 1001, 60006}, {2, 1001, 60007}, {1, 1004, 60006}, {0, 0, 0}};
        f.sheet.EntryDisableItems(table);
        CIDObject::zSetBOOLValue(60006, 0, CCmxIsValueBOOL(c.flag6));
        CIDObject::zSetBOOLValue(60007, 0, CCmxIsValueBOOL(c.flag7));
        f.Type(1001, "99");
        EXPECT_EQ(1, f.board.KillFocusFromControl(1001, 0)) << c.line;
        EXPECT_TRUE(AmountIs(60001, c.stored)) << c.line;
    }
}

// Leaving a control tells the sheet with the change flag.
TEST(HvBoardWriteBack, TheSheetHearsOfTheChange)
{
    CScreenFixture f;
    f.board.SetControlFocus(1001, 0);
    f.Type(1001, "5");
    f.board.SetControlFocus(1005, 0);
    f.board.SetControlFocus(1001, 0);
    f.Type(1001, "5");
    f.board.SetControlFocus(1005, 0);
    std::vector<CTestSheet::Kill> of1001;
    for (const auto& k : f.sheet.kills)
        if (k.ctrl == 1001)
            of1001.push_back(k);
    ASSERT_EQ(2u, of1001.size());
    const int changed[] = {1, 0};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(100u, of1001[i].sheet);
        EXPECT_EQ(60001, of1001[i].id);
        EXPECT_EQ(0, of1001[i].row);
        EXPECT_EQ(changed[i], of1001[i].changed);
    }
}

// The view refresh after an output runs only when it was on and the sheet
// asked for it.
TEST(HvBoardWriteBack, TheViewRefreshFollowsTheSheet)
{
    const struct {
        int line;
        int mode, asked;
        int updates;
    } cases[] = {
        {__LINE__, 1, 1, 1},
        {__LINE__, 1, 0, 0},
        {__LINE__, 0, 1, 0},
        {__LINE__, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        CCountingListener listener;
        CCmxMessageL::m_pMsg = &listener;
        CIDObject::zSetUpdateViewMode(c.mode);
        f.sheet.killAnswer = c.asked;
        f.Type(1001, "8");
        EXPECT_EQ(1, f.board.OutExec(1001, 0)) << c.line;
        EXPECT_EQ(c.updates, listener.updates) << c.line;
        EXPECT_EQ(c.mode, CIDObject::zGetUpdateViewMode()) << c.line;  // restored
        CCmxMessageL::m_pMsg = nullptr;
        CIDObject::zSetUpdateViewMode(1);
    }
}

// Entering a control shows the item's input mode in pane 1, unless the sheet
// sets the status bar itself; the function keys and tool buttons are
// refreshed in every case.
TEST(HvBoardEnter, StatusTextOfTheInputMode)
{
    const struct {
        int line;
        UINT ctrl;
        IDC_IC_MODE mode;
        int sheetSets;
        const char* pane1;
    } cases[] = {
        {__LINE__, 1004, IDC_IC_INPUT, 0, "上書入力"},
        {__LINE__, 1004, IDC_IC_CALC, 0, "自動計算"},
        {__LINE__, 1004, IDC_IC_INPUT_FIXED, 0, ""},
        {__LINE__, 1004, IDC_IC_CALC_FIXED, 0, ""},
        {__LINE__, 1001, IDC_IC_CALC, 0, ""},
        {__LINE__, 1000, IDC_IC_CALC, 0, ""},  // a control the map does not know
        {__LINE__, 1004, IDC_IC_INPUT, 1, "前"},
        {__LINE__, 1001, IDC_IC_INPUT, 1, "前"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.items.doubled.SetMode(c.mode);
        f.sheet.statusAnswer = c.sheetSets;
        f.frame.SetStatusBar(1, "前");
        f.ClearCalls();
        EXPECT_EQ(1, f.board.InExec(c.ctrl, 0)) << c.line;
        EXPECT_EQ(CString(c.pane1), f.frame.GetStatusBarText(1)) << c.line;
        EXPECT_EQ("FFunc3 FIconUI202", Journal().Joined()) << c.line;
    }
}

TEST(HvBoardLeave, AllCheckStopsBeforeTheLeaveEvent)
{
    CScreenFixture f;
    f.board.SetControlFocus(1001, 0);
    f.Type(1001, "7");
    f.Type(1008, "-5");
    EXPECT_EQ(0, f.board.SetAllCheck(1));
    f.ClearCalls();
    EXPECT_EQ(0, f.board.OutExecBoard());
    EXPECT_EQ("", Journal().Joined());
    EXPECT_TRUE(AmountIs(60001, "7"));
    EXPECT_EQ(1, f.board.SetAllCheck(0));
    // Without the check the leave event runs.
    EXPECT_EQ(1, f.board.OutExecBoard());
    EXPECT_EQ("WOut", Journal().Joined());
}

// Every control except the display kinds: the text display 1006 showing a
// refused amount is skipped.
TEST(HvBoardLeave, OutExecAllSkipsTheDisplays)
{
    CScreenFixture f;
    f.Type(1001, "3");
    f.Type(1005, "名");
    f.Type(1006, "-5");
    f.Type(1008, "5");
    EXPECT_EQ(1, f.board.OutExecAll());
    EXPECT_TRUE(AmountIs(60001, "3"));
    EXPECT_TRUE(AmountIs(60008, "5"));
    EXPECT_EQ(std::string("名"), ValueText(60005));
    f.Type(1008, "-6");
    EXPECT_EQ(0, f.board.OutExecAll());
}

TEST(HvBoardLeave, NothingIsWrittenWhileTheBookQuits)
{
    CScreenFixture f;
    f.board.SetControlFocus(1008, 0);
    f.Type(1008, "-5");
    int during = -1;
    f.frame.onBookClose = [&] { during = f.board.OutExecBoard(); };
    f.book.Quit();
    EXPECT_EQ(1, during);
    EXPECT_TRUE(AmountIs(60008, nullptr));
}

TEST(HvBoardDialogs, TheFocusLossOfADialogWritesNothing)
{
    CScreenFixture f;
    f.board.SetControlFocus(1001, 0);
    f.Type(1001, "5");
    CFocusTakingDialog dialog(f.board, 1005);
    EXPECT_EQ(7, f.book.ExecDialog(&dialog));
    EXPECT_EQ(1005u, f.board.GetCurrentControlFocus());
    EXPECT_TRUE(AmountIs(60001, nullptr));
    // The next focus loss writes again.
    f.board.SetControlFocus(1001, 0);
    f.Type(1001, "6");
    f.board.SetControlFocus(1005, 0);
    EXPECT_TRUE(AmountIs(60001, "6"));
    EXPECT_EQ(1, f.sheet.ExecDialog(nullptr));
    EXPECT_EQ(1, f.frame.ExecDialog(nullptr));
    EXPECT_EQ(1, f.board.ExecDialog(nullptr));
}

// A handler names the item and row to focus next; the focus moves after the
// handler, once.
TEST(HvBoardNextFocus, FocusesTheControlOfAnItemAfterTheHandler)
{
    const struct {
        int line;
        int item, row;
        const char* calls;
    } cases[] = {
        {__LINE__, 60005, 0, "SetControlFocus(1005,0)"},
        {__LINE__, 60008, 0, "SetControlFocus(1006,0)"},  // the first control of the map's lines
        {__LINE__, 60005, 1, ""},
        {__LINE__, 60009, 0, ""},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.board.nextItem = c.item;
        f.board.nextRow = c.row;
        f.frame.NotifyMainMenuEvent(310);
        std::string calls;
        for (const CViewCall& call : f.board.GetViewCalls("SetControlFocus"))
            calls += (calls.empty() ? "" : " ") + call.name + "(" + std::to_string(call.args[0]) + "," +
                     std::to_string(call.args[1]) + ")";
        EXPECT_EQ(c.calls, calls) << c.line;
        EXPECT_EQ(0u, f.board.GetNextFocus()) << c.line;
    }
}
