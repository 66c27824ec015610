// The view library's input side without a toolkit: focus moves by Tab and
// Enter, the reports of function keys, other keys and typed characters
// along board, sheet, book and frame, flags, push buttons, selection windows,
// clicks, the init mode, a shown sheet and the keyboard leaving for a dialog.

#include "platform/view/ViewBases.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    return heard;
}

std::map<std::string, int>& Answers()
{
    static std::map<std::string, int> answers;
    return answers;
}

int Hear(const std::string& what, const std::string& level)
{
    Heard().push_back(what);
    auto found = Answers().find(level);
    return found == Answers().end() ? 1 : found->second;
}

std::string Joined()
{
    std::string out;
    for (const std::string& h : Heard())
        out += (out.empty() ? "" : " ") + h;
    return out;
}

class CInFrame : public CWendalFrame {
public:
    int NotifyFunctionEvent(UINT key) override { return Hear("frame:F" + std::to_string(key), "frame"); }
    int NotifyMenuEvent(UINT id) override { return Hear("frame:M" + std::to_string(id), "frame"); }
};

class CInBook : public CWendalBook {
public:
    explicit CInBook(CWendalFrame* frame) : CWendalBook(frame, 1, "book", "") {}
    int NotifyFunctionEvent(UINT key) override { return Hear("book:F" + std::to_string(key), "book"); }
    int NotifyMenuEvent(UINT id) override { return Hear("book:M" + std::to_string(id), "book"); }
    int NotifyKeyFromSheet(UINT key, int flag) override
    {
        return Hear("book:K" + std::to_string(key) + "/" + std::to_string(flag), "book");
    }
    void NotifyOnCharFromSheet(UINT ch, int) override { Hear("book:C" + std::to_string(ch), "book"); }
};

class CInSheet : public CWysiwygSheet {
public:
    CInSheet(CWendalBook* book, UINT id) : CWysiwygSheet(book, id, 0) {}
    int NotifyFunctionEvent(UINT key) override { return Hear("sheet:F" + std::to_string(key), "sheet"); }
    int NotifyMenuEvent(UINT id) override { return Hear("sheet:M" + std::to_string(id), "sheet"); }
    int NotifyKeyFromBoard(UINT key, int flag) override
    {
        return Hear("sheet:K" + std::to_string(key) + "/" + std::to_string(flag), "sheet");
    }
    void NotifyOnCharFromBoard(UINT ch, int) override { Hear("sheet:C" + std::to_string(ch), "sheet"); }
};

class CInBoard : public CWysiwygBoard {
public:
    explicit CInBoard(CWysiwygSheet* sheet) : CWysiwygBoard(500, sheet) {}
    UINT NotifyFocusFromControl(UINT ctrl, BOOL gaining, UINT other) override
    {
        Heard().push_back((gaining ? "+" : "-") + std::to_string(ctrl) + "/" + std::to_string(other));
        if (!gaining && redirect) {
            const UINT next = redirect;
            redirect = 0;
            return next;
        }
        return 0;
    }
    int NotifyFunctionEvent(UINT key) override { return Hear("board:F" + std::to_string(key), "board"); }
    int NotifyKeyFromControl(UINT key, int flag) override
    {
        return Hear("board:K" + std::to_string(key) + "/" + std::to_string(flag), "board");
    }
    void NotifyOnCharFromControl(UINT ch, int) override { Hear("board:C" + std::to_string(ch), "board"); }
    int NotifyMenuEvent(UINT id) override { return Hear("board:M" + std::to_string(id), "board"); }
    void NotifyDblClickfromSelWin(UINT id) override
    {
        Heard().push_back("board:D" + std::to_string(id) + "=" + GetItemString(id).GetString());
    }
    UINT redirect = 0;
};

// Controls in list order: 1 caption, 10 number edit, 11 number display, 12
// text edit (disabled), 13 flag, 14 code edit (read-only), 15 push button,
// 16 selection with its drop button 17.
struct CInputFixture {
    CInputFixture()
    {
        board.AddControl(1, VIEW_KIND_CAPTION);
        board.AddControl(10, VIEW_KIND_NUMBER_EDIT);
        board.AddControl(11, VIEW_KIND_NUMBER_DISP);
        board.AddControl(12, VIEW_KIND_TEXT_EDIT);
        board.AddControl(13, VIEW_KIND_FLAG);
        board.AddControl(14, VIEW_KIND_CODE_EDIT);
        board.AddControl(15, VIEW_KIND_BUTTON);
        board.AddControl(16, VIEW_KIND_SELECTION);
        board.AddControl(17, VIEW_KIND_DROP_BUTTON);
        board.SetEnableControl(12, FALSE);
        board.SetReadOnlyMode(14, TRUE);
        board.SetSelectionList(16, {"甲", "乙", "丙"});
        sheet.AddWysiwygBoard(&board);
        frame.Create();
        book.Create();
        sheet.Create();
        board.Create();
        Heard().clear();
        Answers().clear();
    }
    ~CInputFixture()
    {
        Heard().clear();
        Answers().clear();
    }
    CInFrame frame;
    CInBook book{&frame};
    CInSheet sheet{&book, 100};
    CInBoard board{&sheet};
};

}  // namespace

TEST(ViewInput, TabWalksTheTabStopsAndWraps)
{
    const struct {
        int line;
        int fullMoveDisabled;
        UINT from;
        int forward;
        UINT to;
    } cases[] = {
        {__LINE__, 1, 0, 1, 10},  {__LINE__, 1, 10, 1, 13}, {__LINE__, 1, 13, 1, 15}, {__LINE__, 1, 15, 1, 16},
        {__LINE__, 1, 16, 1, 10}, {__LINE__, 1, 10, 0, 16}, {__LINE__, 1, 13, 0, 10}, {__LINE__, 0, 13, 1, 14},
        {__LINE__, 0, 15, 0, 14}, {__LINE__, 1, 0, 0, 16},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        f.board.DisableFullMoveMode(c.fullMoveDisabled);
        if (c.from)
            f.board.SetControlFocus(c.from, 0);
        EXPECT_EQ(1, f.board.ViewKeyDown(VK_TAB, c.forward ? 0 : 1)) << c.line;
        EXPECT_EQ(c.to, f.board.GetCurrentControlFocus()) << c.line;
    }
}

TEST(ViewInput, TheBoardStartsWithTheFullMoveModeDisabled)
{
    CInputFixture f;
    EXPECT_EQ(1, f.board.GetDisableFullMoveMode());
}

TEST(ViewInput, EveryFocusMoveIsHeardLosingFirst)
{
    CInputFixture f;
    f.board.SetControlFocus(10, 0);
    f.board.ViewKeyDown(VK_TAB, 0);
    EXPECT_EQ("+10/0 -10/13 +13/10", Joined());
    Heard().clear();
    f.board.redirect = 16;  // the losing control names another
    f.board.ViewKeyDown(VK_TAB, 0);
    EXPECT_EQ("-13/15 +15/13 -15/16 +16/15", Joined());
    EXPECT_EQ(16u, f.board.GetCurrentControlFocus());
}

TEST(ViewInput, EnterMovesOrIsFunctionThirteen)
{
    const struct {
        int line;
        int enterTab;
        int disabledFor10;
        UINT focus;
        const char* heard;
    } cases[] = {
        {__LINE__, 1, 0, 13, "-10/13 +13/10"},
        {__LINE__, 1, 1, 10, "board:F13 sheet:F13 book:F13 frame:F13"},
        {__LINE__, 0, 0, 10, "board:F13 sheet:F13 book:F13 frame:F13"},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        f.board.SetEnterTabEmulate(c.enterTab);
        f.board.DisableEnterTabEmulate(10, c.disabledFor10);
        f.board.SetControlFocus(10, 0);
        Heard().clear();
        EXPECT_EQ(1, f.board.ViewKeyDown(VK_RETURN, 0)) << c.line;
        EXPECT_EQ(c.focus, f.board.GetCurrentControlFocus()) << c.line;
        EXPECT_EQ(c.heard, Joined()) << c.line;
    }
}

TEST(ViewInput, FunctionKeysGoUpWhileNotHandled)
{
    const struct {
        int line;
        const char* handledBy;  // the level that answers 0, "" for none
        const char* heard;
    } cases[] = {
        {__LINE__, "board", "board:F116"},
        {__LINE__, "sheet", "board:F116 sheet:F116"},
        {__LINE__, "book", "board:F116 sheet:F116 book:F116"},
        {__LINE__, "", "board:F116 sheet:F116 book:F116 frame:F116"},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        if (*c.handledBy)
            Answers()[c.handledBy] = 0;
        EXPECT_EQ(1, f.board.ViewKeyDown(VK_F5, 0)) << c.line;
        EXPECT_EQ(c.heard, Joined()) << c.line;
    }
}

// A function-menu choice goes down from the frame, the other way from a
// function key; entry 0 is an entry like any other.
TEST(ViewInput, AFunctionMenuChoiceGoesDownWhileNotHandled)
{
    const struct {
        int line;
        UINT entry;
        const char* handledBy;
        const char* heard;
    } cases[] = {
        {__LINE__, 7, "frame", "frame:M7"},
        {__LINE__, 7, "book", "frame:M7 book:M7"},
        {__LINE__, 0, "sheet", "frame:M0 book:M0 sheet:M0"},
        {__LINE__, 99, "", "frame:M99 book:M99 sheet:M99"},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        if (*c.handledBy)
            Answers()[c.handledBy] = 0;
        f.sheet.ViewChooseMenu(c.entry);
        EXPECT_EQ(c.heard, Joined()) << c.line;
    }
}

// The entries of the function menu: those with a text, in entry order.
TEST(ViewInput, TheFunctionMenuListsTheEntriesWithAText)
{
    CInputFixture f;
    f.sheet.SetFuncMenuText(12, "印刷");
    f.sheet.SetFuncMenuText(3, "計算");
    f.sheet.SetFuncMenuText(0, "最初");
    f.sheet.SetFuncMenuText(100, "範囲外");
    f.sheet.SetFuncMenuText(-1, "範囲外");
    f.sheet.SetFuncMenuText(3, "");  // taken off again
    EXPECT_EQ((std::vector<int>{0, 12}), f.sheet.GetFuncMenuEntries());
    EXPECT_EQ("印刷", std::string(f.sheet.GetFuncMenuText(12).GetString()));
    EXPECT_EQ("", std::string(f.sheet.GetFuncMenuText(3).GetString()));
}

TEST(ViewInput, OtherKeysAreReportedWithTheirFlags)
{
    const struct {
        int line;
        UINT key;
        int flags;
        const char* handledBy;
        int used;
        const char* heard;
    } cases[] = {
        {__LINE__, VK_NEXT, 0, "", 0, "board:K34/0 sheet:K34/0 book:K34/0"},
        {__LINE__, VK_NEXT, 0, "board", 0, "board:K34/0"},
        {__LINE__, VK_HOME, 1, "sheet", 0, "board:K36/1 sheet:K36/1"},
        {__LINE__, 0x41, 2, "", 1, "board:K65/2 sheet:K65/2 book:K65/2"},
        {__LINE__, VK_F5, 2, "board", 1, "board:K116/2"},  // a function key with Ctrl
        {__LINE__, VK_F5, 4, "board", 1, "board:K116/4"},
        {__LINE__, VK_ESCAPE, 0, "board", 0, "board:K27/0"},
        {__LINE__, 0x41, 0, "", 0, ""},  // a letter is typed, not a key
        {__LINE__, VK_BACK, 0, "", 0, ""},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        if (*c.handledBy)
            Answers()[c.handledBy] = 0;
        EXPECT_EQ(c.used, f.board.ViewKeyDown(c.key, c.flags)) << c.line;
        EXPECT_EQ(c.heard, Joined()) << c.line;
    }
}

TEST(ViewInput, TypingReplacesTheSelectedText)
{
    CInputFixture f;
    f.board.SetItemString(10, "123");
    f.board.SetControlFocus(10, 0);
    EXPECT_EQ(1, f.board.IsTextSelected());
    Heard().clear();
    f.board.ViewTypeText("45");
    EXPECT_STREQ("45", f.board.GetItemString(10).GetString());
    EXPECT_EQ("board:C52 sheet:C52 book:C52 board:C53 sheet:C53 book:C53", Joined());
    f.board.ViewChar('6');
    EXPECT_STREQ("456", f.board.GetItemString(10).GetString());
    f.board.ViewTypeText("円");  // one double-byte character
    EXPECT_STREQ("456円", f.board.GetItemString(10).GetString());
    EXPECT_EQ(0, f.board.IsTextSelected());
}

TEST(ViewInput, NoTypingIntoWhatCannotBeEdited)
{
    const struct {
        int line;
        UINT ctrl;
        bool readOnly;
    } cases[] = {
        {__LINE__, 10, true},
        {__LINE__, 13, false},  // a flag takes no text
        {__LINE__, 11, false},  // a display neither
    };
    for (const auto& c : cases) {
        CInputFixture f;
        f.board.DisableFullMoveMode(0);
        f.board.SetItemString(c.ctrl, "1");
        f.board.SetControlFocus(c.ctrl, 0);
        if (c.readOnly)
            f.board.SetReadOnlyMode(c.ctrl, TRUE);
        Heard().clear();
        f.board.ViewChar('7');
        EXPECT_STREQ("1", f.board.GetItemString(c.ctrl).GetString()) << c.line;
        EXPECT_EQ("board:C55 sheet:C55 book:C55", Joined()) << c.line;  // still reported
    }
}

TEST(ViewInput, FlagsToggleAndPushButtonsReport)
{
    CInputFixture f;
    f.board.SetControlFocus(13, 0);
    const char* const after[] = {"1", "0", "1"};
    for (const char* text : after) {
        EXPECT_EQ(1, f.board.ViewKeyDown(VK_SPACE, 0));
        EXPECT_STREQ(text, f.board.GetItemString(13).GetString());
    }
    EXPECT_EQ(1, f.board.ViewClick(13));
    EXPECT_STREQ("0", f.board.GetItemString(13).GetString());
    f.board.SetControlFocus(15, 0);
    Heard().clear();
    EXPECT_EQ(1, f.board.ViewKeyDown(VK_SPACE, 0));
    EXPECT_EQ("board:M15", Joined());
    f.board.SetControlFocus(13, 0);
    Heard().clear();
    f.board.ViewClick(15);
    EXPECT_EQ("-13/15 +15/13 board:M15", Joined());
}

TEST(ViewInput, TheSelectionWindow)
{
    const struct {
        int line;
        std::vector<UINT> keys;  // VK_DOWN with flag 4 is Alt+Down
        std::vector<int> flags;
        UINT open;
        const char* text;
        const char* heard;
    } cases[] = {
        {__LINE__, {VK_F4}, {0}, 16, "", ""},
        {__LINE__, {VK_F4, VK_DOWN, VK_RETURN}, {0, 0, 0}, 0, "乙", "board:D16=乙"},
        {__LINE__, {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {4, 0, 0, 0}, 0, "丙", "board:D16=丙"},
        {__LINE__, {VK_F4, VK_END, VK_UP, VK_RETURN}, {0, 0, 0, 0}, 0, "乙", "board:D16=乙"},
        {__LINE__, {VK_F4, VK_DOWN, VK_ESCAPE}, {0, 0, 0}, 0, "", ""},
        {__LINE__, {VK_F4, VK_F5}, {0, 0}, 16, "", ""},  // the window keeps the keys
    };
    for (const auto& c : cases) {
        CInputFixture f;
        f.board.SetControlFocus(16, 0);
        Heard().clear();
        for (std::size_t i = 0; i < c.keys.size(); ++i)
            EXPECT_EQ(1, f.board.ViewKeyDown(c.keys[i], c.flags[i])) << c.line;
        EXPECT_EQ(c.open, f.board.GetOpenSelection()) << c.line;
        EXPECT_STREQ(c.text, f.board.GetItemString(16).GetString()) << c.line;
        EXPECT_EQ(c.heard, Joined()) << c.line;
    }
}

TEST(ViewInput, TheSelectionWindowMarksTheCurrentTextAndOpensFromItsButton)
{
    CInputFixture f;
    f.board.SetItemString(16, "丙");
    f.board.SetControlFocus(10, 0);
    EXPECT_EQ(1, f.board.ViewClick(17));
    EXPECT_EQ(16u, f.board.GetCurrentControlFocus());
    EXPECT_EQ(16u, f.board.GetOpenSelection());
    EXPECT_EQ(2, f.board.GetSelectionIndex());
    Heard().clear();
    f.board.ViewChooseSelection(0);  // a double click on the first entry
    EXPECT_STREQ("甲", f.board.GetItemString(16).GetString());
    EXPECT_EQ("board:D16=甲", Joined());
    EXPECT_EQ(0u, f.board.GetOpenSelection());
    // F4 elsewhere is a function key.
    f.board.SetControlFocus(10, 0);
    Heard().clear();
    f.board.ViewKeyDown(VK_F4, 0);
    EXPECT_EQ(0u, f.board.GetOpenSelection());
    EXPECT_EQ("board:F115 sheet:F115 book:F115 frame:F115", Joined());
}

TEST(ViewInput, Clicks)
{
    const struct {
        int line;
        UINT ctrl;
        int did;
        UINT focus;
    } cases[] = {
        {__LINE__, 14, 1, 14},  // read-only controls take a click
        {__LINE__, 12, 0, 10},  // a disabled one does nothing
        {__LINE__, 11, 0, 10},  // a display does not take the focus
        {__LINE__, 1, 0, 10},
        {__LINE__, 99, 0, 10},
    };
    for (const auto& c : cases) {
        CInputFixture f;
        f.board.SetControlFocus(10, 0);
        EXPECT_EQ(c.did, f.board.ViewClick(c.ctrl)) << c.line;
        EXPECT_EQ(c.focus, f.board.GetCurrentControlFocus()) << c.line;
    }
}

TEST(ViewInput, NoNotificationsWhileInInitMode)
{
    CInputFixture f;
    f.board.SetInitModeFlag(1);
    f.board.SetControlFocus(10, 0);
    f.board.SetControlFocus(13, 0);
    EXPECT_EQ("", Joined());
    f.board.SetInitModeFlag(0);
    EXPECT_EQ("+13/0", Joined());
}

TEST(ViewInput, AShownSheetFocusesItsFirstTabStop)
{
    CInputFixture f;
    CInSheet second(&f.book, 200);
    CInBoard board(&second);
    board.AddControl(20, VIEW_KIND_NUMBER_DISP);
    board.AddControl(21, VIEW_KIND_TEXT_EDIT);
    second.AddWysiwygBoard(&board);
    second.Create();
    board.Create();
    EXPECT_EQ(1, f.book.SelectSheet(200));
    EXPECT_EQ(21u, board.GetCurrentControlFocus());
    EXPECT_EQ("+21/0", Joined());
    // Shown again: the focus stays where it is.
    board.SetControlFocus(0, 0);
    Heard().clear();
    board.SetControlFocus(21, 0);
    f.book.SelectSheet(100);
    f.book.SelectSheet(200);
    EXPECT_EQ(21u, board.GetCurrentControlFocus());
}

TEST(ViewInput, TheKeyboardLeavesForADialogAndComesBack)
{
    CInputFixture f;
    f.board.SetControlFocus(10, 0);
    f.board.ViewChar('5');
    Heard().clear();
    f.board.ViewKeyboardLost();
    f.board.ViewKeyboardLost();  // once
    EXPECT_EQ("-10/0", Joined());
    EXPECT_EQ(1, f.board.IsKeyboardAway());
    f.board.ViewKeyboardBack();
    EXPECT_EQ("-10/0 +10/0", Joined());
    EXPECT_EQ(10u, f.board.GetCurrentControlFocus());
    EXPECT_EQ(1, f.board.IsTextSelected());
}

TEST(ViewInput, ADisabledFocusedControlPassesTheFocusOn)
{
    CInputFixture f;
    f.board.SetControlFocus(13, 0);
    Heard().clear();
    f.board.SetEnableControl(13, FALSE);
    EXPECT_EQ(15u, f.board.GetCurrentControlFocus());
    EXPECT_EQ("-13/15 +15/13", Joined());
}

namespace {

class CCountingListener : public CViewListener {
public:
    void OnViewChange(CWnd*, int change, UINT id) override { heard.push_back({change, id}); }
    std::vector<std::pair<int, UINT>> heard;
};

}  // namespace

TEST(ViewInput, TheWindowHearsOnlyOfRealChanges)
{
    CInputFixture f;
    CCountingListener window;
    f.board.SetViewListener(&window);
    f.board.SetItemString(10, "");  // as it was
    f.board.SetEnableControl(10, TRUE);
    f.board.ChangeItemColor(10, VIEW_COLOR_PART_BACK, VIEW_COLOR_INPUT);
    f.board.ResetItemColor(10);
    f.board.SetReadOnlyMode(10, FALSE);
    EXPECT_TRUE(window.heard.empty());
    f.board.SetItemString(10, "1");
    f.board.ChangeItemColor(10, VIEW_COLOR_PART_BACK, VIEW_COLOR_OVERWRITE);
    f.board.Invalidate(FALSE);
    f.sheet.ChangeBoardSize(150);
    const std::vector<std::pair<int, UINT>> expected = {
        {VIEW_CHANGE_CONTROL, 10}, {VIEW_CHANGE_CONTROL, 10}, {VIEW_CHANGE_INVALIDATE, 0}, {VIEW_CHANGE_SIZE, 0}};
    EXPECT_EQ(expected, window.heard);
    f.board.SetViewListener(nullptr);
}

// The toolkit's window can outlive the object it shows; the object tells it,
// once, when it goes, and the window is not called again.
TEST(ViewInput, AnObjectThatGoesTellsItsWindowOnce)
{
    CInputFixture f;
    CCountingListener window;
    {
        CWysiwygBoard board(600, &f.sheet);
        board.SetViewListener(&window);
        window.heard.clear();
    }
    const std::vector<std::pair<int, UINT>> expected = {{VIEW_CHANGE_GONE, 0}};
    EXPECT_EQ(expected, window.heard);
}
