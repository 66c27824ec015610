// The event dispatch over the four levels: the hand-over between maps, the
// commit modes, the state queries, the routing rules of icon buttons,
// short-cut keys and double clicks, and the book's close.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Calls(const std::vector<CViewCall>& calls)
{
    std::string out;
    for (const CViewCall& c : calls) {
        out += (out.empty() ? "" : " ") + c.name + "(";
        for (std::size_t i = 0; i < c.args.size(); ++i)
            out += (i ? "," : "") + std::to_string(c.args[i]);
        for (const CString& t : c.texts)
            out += std::string(",\"") + t.GetString() + "\"";
        out += ")";
    }
    return out;
}

}  // namespace

// D's map is asked first, then B's; a 1 goes on, anything else stops the
// event with that answer.
TEST(HvDispatchMaps, HandOverFromTheDerivedMapToItsBase)
{
    const struct {
        int line;
        int d, b, book;
        int result;
        const char* ran;
    } cases[] = {
        {__LINE__, 2, 1, 1, 2, "F301"},
        {__LINE__, 1, 0, 1, 0, "F301 B301"},
        {__LINE__, 1, 1, 1, 1, "F301 B301 K301 S301 W301"},
        {__LINE__, 1, 1, 0, 0, "F301 B301 K301"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        Journal().answers = {{"F301", c.d}, {"B301", c.b}, {"K301", c.book}};
        EXPECT_EQ(c.result, f.frame.NotifyMainMenuEvent(301)) << c.line;
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
    }
}

// An entry without a handler matches: its mode applies (here every leave)
// and the event goes on to the base's handler.
TEST(HvDispatchMaps, AnEntryWithoutHandlerPassesOn)
{
    CScreenFixture f;
    EXPECT_EQ(1, f.frame.NotifyMainMenuEvent(306));
    EXPECT_EQ("WOut SOut KOut B306", Journal().Joined());
}

TEST(HvDispatchMaps, TheModeComesFromTheFirstMapWithAnEntry)
{
    CScreenFixture f;
    const struct {
        int line;
        UINT type, id;
        UINT mode;
    } cases[] = {
        {__LINE__, EventTypeMenuBar, 0x8010, 3},  // B's entry
        {__LINE__, EventTypeMenuBar, 0x8011, 0},  // none anywhere
        {__LINE__, EventTypeMenuBar, 0x8107, 7},  // D's own, as written
        {__LINE__, EventTypeMainMenu, 306, 4},    // D's entry without handler
        {__LINE__, EventTypeMainMenu, 301, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mode, f.frame.GetEventMode(c.type, c.id, 0)) << c.line;
}

// Only the low 16 bits of the key and of the flag take part.
TEST(HvDispatchMaps, AKeyEntryNeedsTheKeyAndTheFlag)
{
    const struct {
        int line;
        UINT key;
        int flag;
        const char* ran;
    } cases[] = {
        {__LINE__, 0x10041, 0x30002, "WKeyA"},
        {__LINE__, 0x41, 2, "WKeyA"},
        {__LINE__, 0x41, 3, ""},
        {__LINE__, 0x42, 2, ""},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        EXPECT_EQ(1, f.board.NotifyKeyFromControl(c.key, c.flag)) << c.line;
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
        // The view library's own key handling runs in any case.
        EXPECT_EQ(1u, f.board.GetViewCalls("NotifyKeyFromControl").size()) << c.line;
    }
}

TEST(HvDispatchMaps, ATerminateHandlerNeverStopsTheChain)
{
    CScreenFixture f;
    Journal().answers = {{"FTerm", 0}};
    EXPECT_EQ(1, f.frame.EventControl(EventTypeTerminate, 0, 0, nullptr));
    EXPECT_EQ("FTerm BTerm", Journal().Joined());
}

// VK_F1 to VK_F12 give 1 to 12, Enter 13, every other key -1, which the maps
// see as ID 0xFFFF.
TEST(HvDispatchKeys, FunctionKeyNumbers)
{
    const struct {
        int line;
        UINT key;
        int number;
    } cases[] = {
        {__LINE__, 112, 1}, {__LINE__, 116, 5}, {__LINE__, 123, 12},
        {__LINE__, 13, 13}, {__LINE__, 124, -1}, {__LINE__, 65, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.number, FunctionKeyNumber(c.key)) << c.line;

    CScreenFixture f;
    f.board.NotifyFunctionEvent(124);
    f.board.NotifyFunctionEvent(112);
    EXPECT_EQ("WF", Journal().Joined());
}

// A command that commits first: with the focused control 1008 holding a
// refused value nothing runs; with an accepted one the leave events run
// board, sheet, book as the mode asks, then the handler.
TEST(HvDispatchModes, CommitBeforeTheHandler)
{
    const struct {
        int line;
        const char* typed;
        UINT mode;
        const char* ran;
    } cases[] = {
        {__LINE__, "-5", 0, "F8003"},
        {__LINE__, "-5", 1, ""},
        {__LINE__, "-5", 2, ""},
        {__LINE__, "-5", 3, ""},
        {__LINE__, "-5", 4, ""},
        {__LINE__, "-5", 7, ""},
        {__LINE__, "5", 1, "F8003"},
        {__LINE__, "5", 2, "WOut F8003"},
        {__LINE__, "5", 3, "WOut SOut F8003"},
        {__LINE__, "5", 4, "WOut SOut KOut F8003"},
        {__LINE__, "5", 7, "WOut SOut KOut F8003"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.board.SetControlFocus(1008, 0);
        f.Type(1008, c.typed);
        f.ClearCalls();
        const UINT id = 0x8100 + c.mode;
        EXPECT_EQ(c.mode, f.frame.GetEventMode(EventTypeMenuBar, id, 0)) << c.line;
        EXPECT_EQ(c.ran[0] ? 1 : 0, f.frame.EventControl(EventTypeMenuBar, id, 0, nullptr)) << c.line;
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
    }
}

// A refused commit ends the command at the frame: nothing descends.
TEST(HvDispatchModes, ARefusedCommitGoesNoLower)
{
    CScreenFixture f;
    f.board.SetControlFocus(1008, 0);
    f.Type(1008, "-5");
    f.ClearCalls();
    f.frame.OnMenuBarEvent(0x8104);
    EXPECT_EQ("", Journal().Joined());
    f.Type(1008, "5");
    f.frame.OnMenuBarEvent(0x8104);
    EXPECT_EQ("WOut SOut KOut F8003", Journal().Joined());
}

// State queries that no map answers disable at every level; an answer stops
// the descent under pattern U1 at the level that gave it.
TEST(HvDispatchStates, MainMenuStatesAtEveryLevel)
{
    const struct {
        int line;
        UINT id;
        const char* calls;
    } cases[] = {
        {__LINE__, 403, "ChangeMainMenu(403,0) ChangeMainMenu(403,0) ChangeMainMenu(403,0) ChangeMainMenu(403,0)"},
        {__LINE__, 401, "ChangeMainMenu(401,1)"},
        {__LINE__, 402, "ChangeMainMenu(402,0) ChangeMainMenu(402,0) ChangeMainMenu(402,0) ChangeMainMenu(402,1)"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        f.frame.OnMainMenuUIEvent(c.id);
        EXPECT_EQ(c.calls, Calls(f.frame.GetViewCalls())) << c.line;
    }
}

TEST(HvDispatchStates, FunctionKeyStateAppliedWhereHandled)
{
    CScreenFixture f;
    f.sheet.ResetFunctionAttr(1);
    f.ClearCalls();
    f.frame.OnFunctionUIEvent(5);
    EXPECT_EQ("ChangeFuncMenu(5,0)", Calls(f.sheet.GetViewCalls()));
    EXPECT_EQ("", Journal().Joined());  // the board is not asked
    // Nobody answers for key 6: the board applies 0.
    f.ClearCalls();
    f.frame.OnFunctionUIEvent(6);
    EXPECT_EQ("ChangeFuncMenu(6,0)", Calls(f.sheet.GetViewCalls()));
}

TEST(HvDispatchStates, CommandUIsOfToolBarAndMenu)
{
    CScreenFixture f;
    CCmdUI tool(0x8200, CMDUI_FROM_TOOLBAR);
    f.frame.OnToolBarUI(&tool);
    EXPECT_FALSE(tool.m_bEnabled);
    EXPECT_EQ(1, tool.m_nEnableCalls);
    CCmdUI menuItem(0x8200, CMDUI_FROM_MENU);
    f.frame.OnToolBarUI(&menuItem);
    EXPECT_EQ(0, menuItem.m_nEnableCalls);

    CMenu menu;
    menu.AppendMenu(MF_STRING, 0x8200, "印刷");
    f.frame.OnMenuBarUIEvent(&menu, 0x8200);
    ASSERT_EQ(4u, menu.GetViewCalls().size());
    for (const CViewCall& call : menu.GetViewCalls())
        EXPECT_EQ(static_cast<long>(MF_GRAYED), call.args[1]);
}

TEST(HvDispatchStates, ShortCutAndIconButtonStates)
{
    CScreenFixture f;
    EXPECT_EQ(0, f.frame.OnShortCutUIEvent('S'));  // the frame's DisableUI
    EXPECT_EQ(0, f.frame.OnShortCutUIEvent('T'));  // the board's unanswered 0
    // The first icon-button state only takes the buttons in; the second
    // applies the 0 the board gives when nobody answers.
    f.frame.OnIconButtonUIEvent(201);
    EXPECT_EQ("", Calls(f.title.GetViewCalls()));
    f.frame.OnIconButtonUIEvent(201);
    EXPECT_EQ("SetEnableIconBtn(201,0)", Calls(f.title.GetViewCalls()));
    f.frame.OnIconButtonUIEvent(201);
    EXPECT_EQ("SetEnableIconBtn(201,0)", Calls(f.title.GetViewCalls()));
}

// Rule of the icon buttons: frame, book, sheet, board in that order; a 0
// from the frame or the book ends the click.
TEST(HvDispatchRules, IconButtonRunsFromTheFrameDown)
{
    const struct {
        int line;
        int frame, book;
        const char* ran;
    } cases[] = {
        {__LINE__, 1, 1, "FIcon KIcon SIcon WIcon"},
        {__LINE__, 0, 1, "FIcon"},
        {__LINE__, 1, 0, "FIcon KIcon"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        Journal().answers = {{"FIcon", c.frame}, {"KIcon", c.book}};
        f.sheet.NotifyIconBtnClicked(201);
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
    }
}

// Rule of the short-cut keys: a key whose state is 0 is answered 1 and
// reaches no map.
TEST(HvDispatchRules, ADisabledShortCutReachesNoMap)
{
    CScreenFixture f;
    EXPECT_EQ(1, f.frame.NotifyShortCutKeyEvent('S'));
    EXPECT_EQ("", Journal().Joined());
}

// Rule of the double click: book, sheet, board; the book always answers 1,
// a sheet's 0 stops the board, and no mode applies above the board.
TEST(HvDispatchRules, DoubleClickRunsFromTheBook)
{
    const struct {
        int line;
        int book, sheet;
        const char* ran;
    } cases[] = {
        {__LINE__, 1, 1, "KDbl SDbl WDbl"},
        {__LINE__, 0, 1, "KDbl SDbl WDbl"},
        {__LINE__, 1, 0, "KDbl SDbl"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        // A refused value in the focused control: a commit would stop it.
        f.board.SetControlFocus(1008, 0);
        f.Type(1008, "-5");
        f.ClearCalls();
        Journal().answers = {{"KDbl", c.book}, {"SDbl", c.sheet}};
        f.board.NotifyDblClickfromSelWin(77);
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
    }
}

// The book's notifications.
TEST(HvBookNotifications, InitLeaveAndKeys)
{
    CScreenFixture f;
    f.book.NotifyInitBook();
    f.book.NotifyChangeActiveBook();
    f.book.NotifyChangeNonActiveBook();
    EXPECT_EQ("KInit KInit KOut", Journal().Joined());
    Journal().Clear();
    Journal().answers = {{"KOut", 0}};
    f.book.NotifyChangeNonActiveBook();  // a refused leave changes nothing
    EXPECT_EQ("KOut", Journal().Joined());
    EXPECT_TRUE(f.book.HasWindow());
}

TEST(HvBookClose, ARefusedLeaveKeepsTheBookOpen)
{
    CScreenFixture f;
    Journal().answers = {{"KOut", 0}};
    EXPECT_EQ(0, f.book.NotifyTerminateBook());
    f.book.OnClose();
    EXPECT_TRUE(f.book.HasWindow());
    EXPECT_EQ("KOut KOut", Journal().Joined());
    EXPECT_TRUE(f.frame.closed.empty());
}

// Closing: the leave, the terminate event (whose 0 keeps nothing open), the
// frame told, then the windows go, sheet and board with their terminate
// events; the status bar is cleared.
TEST(HvBookClose, ClosesWithLeaveAndTerminate)
{
    CScreenFixture f;
    Journal().answers = {{"KTerm", 0}};
    f.book.OnClose();
    EXPECT_FALSE(f.book.HasWindow());
    EXPECT_EQ("KOut KTerm NotifyBookClose STerm WTerm", Journal().Joined());
    EXPECT_EQ(std::vector<UINT>{1}, f.frame.closed);
    EXPECT_EQ("SetStatusBar(0,\"\") SetStatusBar(1,\"\") SetStatusBar(2,\"\")", Calls(f.frame.GetViewCalls()));
}

TEST(HvBookClose, QuitClosesWithoutLeave)
{
    CScreenFixture f;
    Journal().answers = {{"KOut", 0}, {"SOut", 0}, {"WOut", 0}};
    f.book.Quit();
    EXPECT_EQ(1, f.book.IsQuit());
    EXPECT_FALSE(f.book.HasWindow());
    EXPECT_EQ("KTerm NotifyBookClose STerm WTerm", Journal().Joined());
    EXPECT_EQ(std::vector<UINT>{1}, f.frame.closed);
    EXPECT_EQ("SetStatusBar(0,\"\") SetStatusBar(1,\"\") SetStatusBar(2,\"\")", Calls(f.frame.GetViewCalls()));
}

TEST(HvFrameQuit, ClosesEveryBookThenTheFrame)
{
    CScreenFixture f;
    CTestBook second(&f.frame, 2);
    second.Create();
    f.frame.Quit();
    EXPECT_EQ((std::vector<UINT>{1, 2}), f.frame.closed);
    EXPECT_EQ("KTerm NotifyBookClose STerm WTerm KTerm NotifyBookClose FTerm BTerm", Journal().Joined());
    EXPECT_FALSE(f.frame.HasWindow());
    EXPECT_FALSE(second.HasWindow());
}

// The book-close message posted to the frame tells NotifyBookClose when the
// queue is drained.
TEST(HvFrameBooks, TheBookCloseMessage)
{
    CScreenFixture f;
    ViewPostMessage(&f.frame, CHvFrame::WM_HV_BOOKCLOSE, 7, 0);
    EXPECT_TRUE(f.frame.closed.empty());
    EXPECT_EQ(1, ViewDrainPostQueue());
    EXPECT_EQ(std::vector<UINT>{7}, f.frame.closed);
}

TEST(HvFrameBooks, RedrawRefreshesTheBooksOnceItIsBackOn)
{
    CScreenFixture f;
    CIDObject::zSetStringValue(60005, 0, CCmxIsValueString("田中"));
    EXPECT_EQ(1, f.frame.SetRedraw(0));
    f.frame.UpdateAllBooks(-1, 0, 1);  // held while the flag is 0
    EXPECT_EQ("", Calls(f.board.GetViewCalls()));
    EXPECT_EQ(0, f.frame.SetRedraw(1));
    EXPECT_EQ("SetItemString(1005,0,\"田中\")", Calls(f.board.GetViewCalls("SetItemString")));
    f.board.ClearViewCalls();
    f.board.SetItemString(1005, "x");
    f.board.ClearViewCalls();
    EXPECT_EQ(1, f.frame.SetRedraw(1));
    EXPECT_EQ("", Calls(f.board.GetViewCalls()));
}

TEST(HvFrameBooks, IconButtonsOfTheActiveSheet)
{
    CScreenFixture f;
    EXPECT_EQ(2, f.frame.GetIconButtons());
    EXPECT_EQ(201, f.frame.GetIconButtonID(0));
    EXPECT_EQ(202, f.frame.GetIconButtonID(1));
    CHvFrame bare("G", "P");
    f.app.m_pMainWnd = &bare;
    EXPECT_EQ(-1, bare.GetIconButtons());
    EXPECT_EQ(-1, bare.GetIconButtonID(0));
    f.app.m_pMainWnd = &f.frame;
}

// Menu, key and character events stay at the level that hears them; only
// the sheet hands a menu event down to its board.
TEST(HvDispatchRoutes, LocalEventsStayWhereTheyAreHeard)
{
    const struct {
        int line;
        int level;  // 0 frame, 1 book, 2 sheet, 3 board
        UINT type;
        const char* ran;
    } cases[] = {
        {__LINE__, 0, EventTypeMenu, "FMenu"},
        {__LINE__, 1, EventTypeMenu, "KMenu"},
        {__LINE__, 2, EventTypeMenu, "SMenu WMenu"},
        {__LINE__, 3, EventTypeMenu, "WMenu"},
        {__LINE__, 1, EventTypeChar, "KChar"},
        {__LINE__, 2, EventTypeChar, "SChar"},
        {__LINE__, 3, EventTypeChar, "WChar"},
        {__LINE__, 1, EventTypeKey, "KKey"},
        {__LINE__, 2, EventTypeKey, "SKey"},
    };
    for (const auto& c : cases) {
        CScreenFixture f;
        if (c.type == EventTypeMenu) {
            const UINT id = 320;
            int r = 0;
            switch (c.level) {
            case 0: r = f.frame.NotifyMenuEvent(id); break;
            case 1: r = f.book.NotifyMenuEvent(id); break;
            case 2: r = f.sheet.NotifyMenuEvent(id); break;
            default: r = f.board.NotifyMenuEvent(id); break;
            }
            EXPECT_EQ(1, r) << c.line;
        } else if (c.type == EventTypeChar) {
            switch (c.level) {
            case 1: f.book.NotifyOnCharFromSheet('x', 1); break;
            case 2: f.sheet.NotifyOnCharFromBoard('x', 1); break;
            default: f.board.NotifyOnCharFromControl('x', 1); break;
            }
            // The same character with another flag matches nothing.
            f.book.NotifyOnCharFromSheet('x', 0);
            f.sheet.NotifyOnCharFromBoard('x', 0);
            f.board.NotifyOnCharFromControl('x', 0);
        } else {
            const int r = c.level == 1 ? f.book.NotifyKeyFromSheet(0x41, 0) : f.sheet.NotifyKeyFromBoard(0x41, 0);
            EXPECT_EQ(1, r) << c.line;
        }
        EXPECT_EQ(c.ran, Journal().Joined()) << c.line;
    }
}

// The sheet's and the board's leave and init notifications.
TEST(HvDispatchRoutes, SheetAndBoardNotifications)
{
    CScreenFixture f;
    f.sheet.NotifyChangeActiveSheet();
    f.board.NotifyInitBoard();
    f.board.NotifyChangeActiveBoard();
    EXPECT_EQ("SInit WInit WInit", Journal().Joined());
    Journal().Clear();
    EXPECT_EQ(1, f.sheet.NotifyTerminateSheet());
    f.sheet.NotifyChangeNonActiveSheet();
    EXPECT_EQ(1, f.board.NotifyTerminateBoard());
    f.board.NotifyChangeNonActiveBoard();
    EXPECT_EQ("SOut SOut WOut WOut", Journal().Joined());
    Journal().Clear();
    Journal().answers = {{"SOut", 0}};
    EXPECT_EQ(0, f.sheet.NotifyTerminateSheet());
}
