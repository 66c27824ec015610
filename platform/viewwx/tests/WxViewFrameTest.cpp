// The frame window on the toolkit: its parts, the tool bar and its login
// pane, books as tabs, the function bar and the keys the frame takes first,
// the status bar.

#include "platform/uiwx/WxScreenshot.h"
#include "platform/uiwx/WxText.h"
#include "platform/view/ViewBars.h"
#include "platform/viewwx/WxSheetWindow.h"
#include "platform/viewwx/WxViewFrame.h"
#include "platform/viewwx/WxViewMenus.h"
#include "screen/HvApp.h"
#include "screen/HvFrame.h"
#include "screen/tests/ScreenTestItems.h"
#include "tests/fixtures/WxTestKit.h"
#include "values/util/CmxWindow.h"

#include <gtest/gtest.h>

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class CTestApp : public CHvApp {};

// A frame that notes the commands and function keys that reach it.
class CJournalFrame : public CHvFrame {
public:
    CJournalFrame() : CHvFrame("G", "P") {}
    void OnMenuBarEvent(UINT id) override
    {
        journal.push_back("menu " + std::to_string(id));
        CHvFrame::OnMenuBarEvent(id);
    }
    int NotifyFunctionEvent(UINT key) override
    {
        journal.push_back("key " + std::to_string(key));
        return CHvFrame::NotifyFunctionEvent(key);
    }
    int NotifyShortCutKeyEvent(UINT key) override
    {
        journal.push_back("short " + std::to_string(key));
        return shortCutAnswer;
    }
    // The business-menu entries' states: every entry enabled but 9002.
    void OnMainMenuUIEvent(UINT id) override { ChangeMainMenu(id, id == 9002 ? 0 : 1); }
    int NotifyMainMenuEvent(UINT id) override
    {
        journal.push_back("main " + std::to_string(id));
        return 1;
    }
    // Function-menu entries: the journal of choices, and every entry enabled
    // but 5 at the idle refresh.
    int NotifyMenuEvent(UINT id) override
    {
        journal.push_back("frame menu " + std::to_string(id));
        return 1;
    }
    void OnMenuUIEvent(UINT id) override
    {
        if (CWendalSheet* sheet = GetActiveSheet())
            sheet->SetFuncAttribute(static_cast<int>(id), id == 5 ? 0 : 1);
    }
    void OnToolBarUIEvent(CCmdUI* ui) override
    {
        if (ui)
            ui->Enable(ui->m_nID != disabledTool);
    }
    std::vector<std::string> journal;
    int shortCutAnswer = 0;
    UINT disabledTool = 0;
};

// A book that notes what it hears and may refuse to close.
class CJournalBook : public CWendalBook {
public:
    CJournalBook(CWendalFrame* frame, UINT id, const char* title, std::vector<std::string>& journal)
        : CWendalBook(frame, id, title, ""), m_journal(journal)
    {
    }
    void NotifyChangeActiveBook() override { m_journal.push_back("active " + std::to_string(GetDlgCtrlID())); }
    void NotifyChangeNonActiveBook() override
    {
        m_journal.push_back("nonactive " + std::to_string(GetDlgCtrlID()));
    }
    int NotifyMenuEvent(UINT id) override
    {
        m_journal.push_back("book menu " + std::to_string(id));
        return 1;
    }
    int NotifyTerminateBook() override
    {
        m_journal.push_back("terminate " + std::to_string(GetDlgCtrlID()));
        return refuse ? 0 : 1;
    }
    int refuse = 0;

private:
    std::vector<std::string>& m_journal;
};

// A settings folder of the test's own.
class CSettingsFolder : public screentest::CSettingsFolder {
public:
    explicit CSettingsFolder(const char* user) : screentest::CSettingsFolder("vanta-wxframe", user) {}
};

// The application, its frame and the frame's window.
struct CFrameFixture {
    explicit CFrameFixture()
    {
        app.InitInstance();
        app.m_nCmdShow = SW_SHOWNORMAL;
        app.m_pMainWnd = &frame;
        UiSetHost(&host);
        window = ViewWxCreateFrame(&frame, "画面フレーム");
        WxTestPump(100);
    }
    ~CFrameFixture()
    {
        UiSetHost(nullptr);
        if (ViewWxFrameWindow(&frame))
            window->Destroy();
        WxTestPump(50);
        app.m_pMainWnd = nullptr;
    }
    void Key(int code, bool ctrl = false, bool shift = false)
    {
        wxKeyEvent e(wxEVT_CHAR_HOOK);
        e.m_keyCode = code;
        e.m_controlDown = ctrl;
        e.m_shiftDown = shift;
        e.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(e);
    }
    template <typename T>
    T* Find(const char* name)
    {
        return dynamic_cast<T*>(wxWindow::FindWindowByName(name, window));
    }
    CTestApp app;
    CJournalFrame frame;
    CHvUiHost host;
    wxFrame* window = nullptr;
};

const CHvFrame::HvToolBarInfo kBar[] = {{0x8010}, {-1}, {0x8011}, {-2}};

}  // namespace

TEST(WxViewFrame, HasItsPartsAndShowsTheStatusBar)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    ASSERT_NE(nullptr, f.window);
    EXPECT_EQ("hvFrame", f.window->GetName());
    EXPECT_EQ("画面フレーム", WxTestCp932(f.window->GetTitle()));
    EXPECT_NE(nullptr, f.Find<wxNotebook>("hvBooks"));
    EXPECT_NE(nullptr, f.Find<wxWindow>("hvFunctionBar"));
    for (const char* name : {"funcF1", "funcF10", "funcF12", "funcEnter"})
        EXPECT_NE(nullptr, f.Find<wxButton>(name)) << name;
    ASSERT_NE(nullptr, f.window->GetStatusBar());
    EXPECT_EQ(3, f.window->GetStatusBar()->GetFieldsCount());
    CmxSetStatusBar(1, "入力できます");
    WxTestPump(100);
    EXPECT_EQ("入力できます", WxTestCp932(f.window->GetStatusBar()->GetStatusText(1)));
    EXPECT_EQ("", WxTestCp932(f.window->GetStatusBar()->GetStatusText(0)));
    UiSaveScreenshot((WxTestArtifacts() + "/frame-start.png").c_str());
}

TEST(WxViewFrame, ToolBarButtonsReachTheFrameAndFollowTheirStates)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    ASSERT_EQ(1, f.frame.CreateToolBar(1, 2, kBar, 16, 16, 0xFF00FF, 0, 0));
    WxTestPump(100);
    auto* tools = f.Find<wxAuiToolBar>("hvToolBar");
    ASSERT_NE(nullptr, tools);
    EXPECT_TRUE(tools->HasFlag(wxAUI_TB_GRIPPER));
    ASSERT_EQ(3u, tools->GetToolCount());
    EXPECT_EQ(ViewWxCommandId(0x8010), tools->FindToolByIndex(0)->GetId());
    EXPECT_EQ(wxITEM_SEPARATOR, tools->FindToolByIndex(1)->GetKind());
    EXPECT_EQ(ViewWxCommandId(0x8011), tools->FindToolByIndex(2)->GetId());
    // No cloud client: no pane.
    EXPECT_EQ(nullptr, f.Find<wxWindow>("hvLoginPane"));
    wxCommandEvent click(wxEVT_TOOL, ViewWxCommandId(0x8011));
    click.SetEventObject(tools);
    tools->GetEventHandler()->ProcessEvent(click);
    ASSERT_FALSE(f.frame.journal.empty());
    EXPECT_EQ("menu " + std::to_string(0x8011), f.frame.journal.back());
    // The state follows the maps at the next idle.
    EXPECT_TRUE(tools->GetToolEnabled(ViewWxCommandId(0x8010)));
    f.frame.disabledTool = 0x8010;
    WxTestPump(100);
    EXPECT_FALSE(tools->GetToolEnabled(ViewWxCommandId(0x8010)));
    EXPECT_TRUE(tools->GetToolEnabled(ViewWxCommandId(0x8011)));
    // A second CreateToolBar leaves one tool bar.
    ASSERT_EQ(1, f.frame.CreateToolBar(1, 2, kBar, 16, 16, 0xFF00FF, 0, 0));
    WxTestPump(100);
    int bars = 0;
    for (wxWindow* child : f.Find<wxWindow>("hvToolBand")->GetChildren())
        bars += dynamic_cast<wxAuiToolBar*>(child) ? 1 : 0;
    EXPECT_EQ(1, bars);
}

TEST(WxViewFrame, TheLoginPaneShowsTheState)
{
    CSettingsFolder settings(reinterpret_cast<const char*>(
        u8"[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 1\n"
        u8"string \"LoginName\" = \"デモ 太郎\"\n"));
    CFrameFixture f;
    ASSERT_EQ(1, f.frame.CreateToolBar(1, 2, kBar, 16, 16, 0xFF00FF, 0, 0));
    WxTestPump(100);
    wxWindow* pane = f.Find<wxWindow>("hvLoginPane");
    ASSERT_NE(nullptr, pane);
    EXPECT_FALSE(pane->AcceptsFocus());
    wxStaticText* text = nullptr;
    for (wxWindow* child : pane->GetChildren())
        if (auto* t = dynamic_cast<wxStaticText*>(child))
            text = t;
    ASSERT_NE(nullptr, text);
    EXPECT_EQ(" ログイン：デモ 太郎    ", WxTestCp932(text->GetLabel()));
    // The pane lies at the tool bar's right end, right of the last button.
    auto* tools = f.Find<wxAuiToolBar>("hvToolBar");
    ASSERT_NE(nullptr, tools);
    EXPECT_EQ(tools->GetClientSize().x, pane->GetRect().GetRight() + 1);
    EXPECT_GE(pane->GetRect().x, tools->GetToolRect(ViewWxCommandId(0x8011)).GetRight());
    // Logged out: the next poll (about a second) shows it.
    std::ofstream(std::string(std::getenv("VANTA_SETTINGS_DIR")) + "/user.settings", std::ios::binary)
        << "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 0\n";
    WxTestPump(1500);
    EXPECT_EQ(" Norvikオフライン    ", WxTestCp932(text->GetLabel()));
    UiSaveScreenshot((WxTestArtifacts() + "/frame-login-offline.png").c_str());
    // Logged in again, under another name.
    std::ofstream(std::string(std::getenv("VANTA_SETTINGS_DIR")) + "/user.settings", std::ios::binary)
        << reinterpret_cast<const char*>(u8"[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n"
                                         u8"[VESK\\Vesk\\Login]\ndword \"State\" = 1\n"
                                         u8"string \"LoginName\" = \"花子\"\n");
    WxTestPump(1500);
    EXPECT_EQ(" ログイン：花子    ", WxTestCp932(text->GetLabel()));
}

TEST(WxViewFrame, BooksAsTabs)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    std::vector<std::string> journal;
    CJournalBook one(&f.frame, 1, "一", journal);
    CJournalBook two(&f.frame, 2, "二", journal);
    one.Create();
    two.Create();
    WxTestPump(100);
    auto* books = f.Find<wxNotebook>("hvBooks");
    ASSERT_NE(nullptr, books);
    ASSERT_EQ(2u, books->GetPageCount());
    EXPECT_EQ("二", WxTestCp932(books->GetPageText(1)));
    EXPECT_EQ(0, books->GetSelection());
    // Switching: the old book leaves, the new one is told.
    books->SetSelection(1);
    WxTestPump(50);
    EXPECT_EQ((std::vector<std::string>{"nonactive 1", "active 2"}), journal);
    EXPECT_EQ(&two, f.frame.MDIGetActive());
    // Ctrl+F4 closes the active book; a refused leave keeps it.
    journal.clear();
    two.refuse = 1;
    f.Key(WXK_F4, true);
    WxTestPump(50);
    EXPECT_EQ((std::vector<std::string>{"terminate 2"}), journal);
    EXPECT_EQ(2u, books->GetPageCount());
    two.refuse = 0;
    f.Key(WXK_F4, true);
    WxTestPump(50);
    EXPECT_EQ(1u, books->GetPageCount());
    EXPECT_EQ("一", WxTestCp932(books->GetPageText(0)));
}

TEST(WxViewFrame, KeysAndTheFunctionBar)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    const struct {
        int line;
        int code;
        bool ctrl;
        const char* journal;
    } cases[] = {
        {__LINE__, WXK_F10, false, "key 121"},
        {__LINE__, WXK_F1, false, "key 112"},
        {__LINE__, WXK_RETURN, false, "key 13"},
        {__LINE__, 'Q', true, "short 81"},
        {__LINE__, '5', true, "short 53"},
    };
    for (const auto& c : cases) {
        f.frame.journal.clear();
        f.Key(c.code, c.ctrl);
        ASSERT_EQ(1u, f.frame.journal.size()) << c.line;
        EXPECT_EQ(c.journal, f.frame.journal[0]) << c.line;
    }
    // A click on the function bar does what the key does.
    f.frame.journal.clear();
    auto* f5 = f.Find<wxButton>("funcF5");
    ASSERT_NE(nullptr, f5);
    wxCommandEvent click(wxEVT_BUTTON, f5->GetId());
    click.SetEventObject(f5);
    f5->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ((std::vector<std::string>{"key 116"}), f.frame.journal);
}

// Closing the frame's window closes the frame.
TEST(WxViewFrame, ClosingTheWindowClosesTheFrame)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    f.window->Close();
    WxTestPump(100);
    EXPECT_FALSE(f.frame.HasWindow());
    EXPECT_EQ(nullptr, ViewWxFrameWindow(&f.frame));
}

// The stored place: the window starts there, and closing it stores where it
// was moved.
TEST(WxViewFrame, StartsAtTheStoredPlaceAndStoresItOnClosing)
{
    CSettingsFolder settings("[G\\P\\WinInf\\WindowSize]\ndword \"DefWindowSize\" = 0\n"
                             "dword \"WindowPositionX\" = 100\ndword \"WindowPositionY\" = 80\n"
                             "dword \"WindowLengthX\" = 1000\ndword \"WindowLengthY\" = 700\n");
    CFrameFixture f;
    EXPECT_EQ(SW_SHOWNORMAL, f.app.m_nCmdShow);
    EXPECT_EQ(wxRect(100, 80, 1000, 700), f.window->GetRect());
    f.window->Move(140, 90);
    WxTestPump(100);
    f.window->Close();
    WxTestPump(100);
    int values[5] = {9, 9, 9, 9, 9};
    CHvFrame reader("G", "P");
    reader.LoadWindowSizeFromRegistry(values[0], values[1], values[2], values[3], values[4]);
    EXPECT_EQ(0, values[0]);
    EXPECT_EQ(140, values[1]);
    EXPECT_EQ(90, values[2]);
    EXPECT_EQ(1000, values[3]);
    EXPECT_EQ(700, values[4]);
}

// Without stored values the window starts maximised.
TEST(WxViewFrame, AFirstStartIsMaximised)
{
    CSettingsFolder settings("[G\\P]\n");
    CFrameFixture f;
    EXPECT_EQ(SW_SHOWMAXIMIZED, f.app.m_nCmdShow);
}

// The idle phases of the application: 0, 1 and 2 within one burst, then a
// new burst starts at 0 again.
TEST(WxViewFrame, IdlePhases)
{
    struct CPhaseApp : CHvApp {
        BOOL OnIdle(LONG count) override
        {
            counts.push_back(count);
            return CHvApp::OnIdle(count);
        }
        std::vector<LONG> counts;
    };
    CPhaseApp app;
    CHvFrame frame("G", "P");
    app.m_pMainWnd = &frame;
    const int answers[] = {ViewWxIdle(), ViewWxIdle(), ViewWxIdle(), ViewWxIdle()};
    EXPECT_EQ(1, answers[0]);
    EXPECT_EQ(1, answers[1]);
    EXPECT_EQ(0, answers[2]);
    EXPECT_EQ(1, answers[3]);
    EXPECT_EQ((std::vector<LONG>{0, 1, 2, 0}), app.counts);
    ViewWxIdle();
    ViewWxIdle();  // ends the burst for the next test
    app.m_pMainWnd = nullptr;
}

// A book's page holds its sheets' windows, the shown sheet on top; a
// function key goes to the shown board and from there up to the frame.
TEST(WxViewFrame, ABooksPageShowsItsSheets)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    std::vector<std::string> journal;
    CJournalBook book(&f.frame, 1, "本", journal);
    CWysiwygSheet one(&book, 100, 0);
    CWysiwygSheet two(&book, 200, 0);
    CWysiwygBoard boardOne(500, &one);
    CWysiwygBoard boardTwo(501, &two);
    boardOne.AddControl(1000, VIEW_KIND_NUMBER_EDIT, 10, 10, 80, 16);
    boardTwo.AddControl(1001, VIEW_KIND_NUMBER_EDIT, 10, 10, 80, 16);
    one.AddWysiwygBoard(&boardOne);
    two.AddWysiwygBoard(&boardTwo);
    book.Create();
    one.Create();
    two.Create();
    boardOne.Create();
    boardTwo.Create();
    WxTestPump(100);
    auto* page = f.Find<wxSimplebook>("hvBookPage");
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(2u, page->GetPageCount());
    EXPECT_EQ(0, page->GetSelection());
    EXPECT_EQ(&one, static_cast<WxSheetWindow*>(page->GetPage(0))->GetSheet());
    book.SelectSheet(200);
    WxTestPump(100);
    EXPECT_EQ(1, page->GetSelection());
    f.frame.journal.clear();
    f.Key(WXK_F5);
    EXPECT_EQ((std::vector<std::string>{"key 116"}), f.frame.journal);
    UiSaveScreenshot((WxTestArtifacts() + "/frame-book-sheet.png").c_str());
    // The windows go before the sheets and boards they draw, which end with
    // this test while the fixture's frame would outlive them.
    f.window->Destroy();
    WxTestPump(50);
}

// The sheet and its boards can go before the toolkit's windows that show
// them (the frame destroys its windows later, in its own order): the
// windows then hide and paint, click and type nothing.
TEST(WxViewFrame, WindowsOutlivingTheirSheetPaintNothing)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    std::vector<std::string> journal;
    CJournalBook book(&f.frame, 1, "本", journal);
    {
        CWysiwygSheet one(&book, 100, 0);
        CWysiwygBoard board(500, &one);
        board.AddControl(1000, VIEW_KIND_NUMBER_EDIT, 10, 10, 80, 16);
        one.AddWysiwygBoard(&board);
        book.Create();
        one.Create();
        board.Create();
        WxTestPump(100);
        ASSERT_NE(nullptr, f.Find<wxWindow>("hvBoard"));
        EXPECT_TRUE(f.Find<wxWindow>("hvBoard")->IsShown());
    }
    wxWindow* shown = f.Find<wxWindow>("hvBoard");
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(shown->IsShown());
    shown->Refresh(false);
    f.Key(WXK_F5);
    WxTestPump(100);
}

// The business menu: opened after the current event with the entry marked,
// headings and greyed entries passed over, a choice raises the frame's
// main-menu event.
TEST(WxViewFrame, TheBusinessMenu)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    CHvBusinessMenuList list;
    list.AddMenuData("収支", 9001, 2, "");
    list.AddMenuData("見出し", 9000, 1, "");
    list.AddMenuData("明細", 9002, 2, "");
    list.AddMenuData("控除", 9003, 4, "");
    f.frame.OpenBusinessMenu(9001, 1);
    EXPECT_EQ(nullptr, ViewWxBusinessMenu(&f.frame));  // not before the event ends
    WxTestPump(150);
    CWxBusinessMenu* menu = ViewWxBusinessMenu(&f.frame);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ("hvBusinessMenu", menu->GetName());
    EXPECT_TRUE(menu->IsShown());
    // The entries of every living list in order; the application's two
    // lists are empty.
    ASSERT_EQ(4, menu->GetEntryCount());
    const struct {
        int line;
        UINT id;
        int enabled;
    } entries[] = {
        {__LINE__, 9001, 1},
        {__LINE__, 9000, 0},  // a heading
        {__LINE__, 9002, 0},  // greyed by the frame's state
        {__LINE__, 9003, 1},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(entries[i].id, menu->GetEntryID(i)) << entries[i].line;
        EXPECT_EQ(entries[i].enabled, menu->IsEntryEnabled(i)) << entries[i].line;
    }
    EXPECT_EQ(9001u, menu->GetMarked());
    UiSaveScreenshot((WxTestArtifacts() + "/frame-business-menu.png").c_str());
    // Opened with the flag, it has the keyboard: Down reaches it.
    EXPECT_TRUE(menu->HasKeyboard());
    f.Key(WXK_DOWN);
    EXPECT_EQ(9003u, menu->GetMarked());
    menu->MoveMark(1);
    EXPECT_EQ(9001u, menu->GetMarked());  // round again
    menu->MoveMark(0);
    EXPECT_EQ(9003u, menu->GetMarked());
    f.frame.journal.clear();
    menu->Choose();
    WxTestPump(100);
    EXPECT_EQ(nullptr, ViewWxBusinessMenu(&f.frame));
    EXPECT_EQ((std::vector<std::string>{"main 9003"}), f.frame.journal);
    // Without the flag the keys stay with the form, and nothing is marked.
    f.frame.OpenBusinessMenu(0, 0);
    WxTestPump(150);
    menu = ViewWxBusinessMenu(&f.frame);
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(menu->HasKeyboard());
    f.Key(WXK_DOWN);
    EXPECT_EQ(0u, menu->GetMarked());
    menu->Dismiss();
}

// A sheet that notes the function-menu entries chosen.
class CMenuSheet : public CWysiwygSheet {
public:
    CMenuSheet(CWendalBook* book, std::vector<std::string>& journal) : CWysiwygSheet(book, 100, 0), m_journal(journal)
    {
    }
    int NotifyMenuEvent(UINT id) override
    {
        m_journal.push_back("sheet menu " + std::to_string(id));
        return 1;
    }

private:
    std::vector<std::string>& m_journal;
};

// The sheet's function menu: Shift+F10 or a right click on the board opens
// it with the entries that have a text, greyed by the idle refresh of their
// states; a choice goes to the frame, the book and the sheet in turn.
TEST(WxViewFrame, TheFunctionMenu)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    CJournalBook book(&f.frame, 1, "本", f.frame.journal);
    CMenuSheet sheet(&book, f.frame.journal);
    CWysiwygBoard board(500, &sheet);
    board.AddControl(1000, VIEW_KIND_NUMBER_EDIT, 10, 10, 80, 16);
    sheet.AddWysiwygBoard(&board);
    book.Create();
    sheet.Create();
    board.Create();
    WxTestPump(100);
    // No entry has a text yet: nothing opens.
    f.Key(WXK_F10, false, true);
    WxTestPump(50);
    EXPECT_EQ(nullptr, ViewWxFunctionMenu());
    sheet.SetFuncMenuText(7, "印刷");
    sheet.SetFuncMenuText(0, "最初");
    sheet.SetFuncMenuText(5, "計算");
    // One idle burst of the application refreshes the states.
    while (ViewWxIdle()) {
    }
    EXPECT_EQ(0, sheet.GetFuncAttribute(5));
    f.frame.journal.clear();
    f.Key(WXK_F10, false, true);
    WxTestPump(50);
    EXPECT_TRUE(f.frame.journal.empty());  // Shift+F10 is not function 10
    CWxFunctionMenu* menu = ViewWxFunctionMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ("hvFunctionMenu", menu->GetName());
    const struct {
        int line;
        UINT entry;
        int enabled;
    } entries[] = {
        {__LINE__, 0, 1},
        {__LINE__, 5, 0},
        {__LINE__, 7, 1},
    };
    ASSERT_EQ(3, menu->GetEntryCount());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i].entry, menu->GetEntryID(i)) << entries[i].line;
        EXPECT_EQ(entries[i].enabled, menu->IsEntryEnabled(i)) << entries[i].line;
    }
    EXPECT_EQ(-1, menu->GetMarkedIndex());
    menu->MoveMark(1);
    EXPECT_EQ(0, menu->GetMarkedIndex());  // entry 0 can be marked
    UiSaveScreenshot((WxTestArtifacts() + "/frame-function-menu.png").c_str());
    menu->MoveMark(1);
    EXPECT_EQ(7u, menu->GetMarked());  // over the greyed entry 5
    menu->Choose();
    WxTestPump(50);
    EXPECT_EQ(nullptr, ViewWxFunctionMenu());
    EXPECT_EQ((std::vector<std::string>{"frame menu 7", "book menu 7", "sheet menu 7"}), f.frame.journal);
    // A right click on the board opens it too; entry 0 is chosen like any.
    auto* window = f.Find<wxWindow>("hvBoard");
    ASSERT_NE(nullptr, window);
    wxMouseEvent right(wxEVT_RIGHT_DOWN);
    right.SetPosition(wxPoint(20, 20));
    right.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(right);
    WxTestPump(50);
    menu = ViewWxFunctionMenu();
    ASSERT_NE(nullptr, menu);
    // Its keys reach it through the frame, which keeps the keyboard.
    f.frame.journal.clear();
    f.Key(WXK_DOWN);
    EXPECT_EQ(0, menu->GetMarkedIndex());
    f.Key(WXK_RETURN);
    WxTestPump(50);
    EXPECT_EQ(nullptr, ViewWxFunctionMenu());
    EXPECT_EQ((std::vector<std::string>{"frame menu 0", "book menu 0", "sheet menu 0"}), f.frame.journal);
    // A click elsewhere closes it, and Esc does.
    f.Key(WXK_F10, false, true);
    ASSERT_NE(nullptr, ViewWxFunctionMenu());
    wxMouseEvent left(wxEVT_LEFT_DOWN);
    left.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(left);
    WxTestPump(50);
    EXPECT_EQ(nullptr, ViewWxFunctionMenu());
    f.Key(WXK_F10, false, true);
    ASSERT_NE(nullptr, ViewWxFunctionMenu());
    f.Key(WXK_ESCAPE);
    EXPECT_EQ(nullptr, ViewWxFunctionMenu());
    f.window->Destroy();
    WxTestPump(50);
}

// The menu bar: built from the frame's menu resource with the commands'
// pictures; a popup that opens takes its commands' states from the frame.
TEST(WxViewFrame, MenuBarWithPictures)
{
    CSettingsFolder settings("");
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vanta-wxmenu-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "menu-1.menu", std::ios::binary) << reinterpret_cast<const char*>(
        u8"popup \"ファイル(&F)\"\n  item 0x8001 \"終了(&X)\\tCtrl+Q\"\n  separator\n  item 0x8010 \"拡大\"\nend\n");
    ViewWxInstallSources();  // the PNG handler
    {
        // A 16 by 16 picture: red, transparent at the top left pixel.
        wxImage image(16, 16);
        image.SetRGB(wxRect(0, 0, 16, 16), 255, 0, 0);
        image.SetRGB(0, 0, 255, 0, 255);
        image.SaveFile((dir / "bitmap-300.png").string(), wxBITMAP_TYPE_PNG);
    }
    ViewSetResourceFolders({dir.string()});
    CFrameFixture f;
    CArray<TMenuData> data;
    data.Add(TMenuData{0x8001, 300});
    EXPECT_EQ(1, f.frame.SetMenuEx(1, &f.frame, data, 0));
    WxTestPump(100);
    wxMenuBar* bar = f.window->GetMenuBar();
    ASSERT_NE(nullptr, bar);
    ASSERT_EQ(1u, bar->GetMenuCount());
    EXPECT_EQ("ファイル(&F)", WxTestCp932(bar->GetMenuLabel(0)));
    wxMenu* file = bar->GetMenu(0);
    ASSERT_EQ(3u, file->GetMenuItemCount());
    wxMenuItem* quit = file->FindItem(ViewWxCommandId(0x8001));
    ASSERT_NE(nullptr, quit);
    EXPECT_EQ("終了(&X)\tCtrl+Q", WxTestCp932(quit->GetItemLabel()));
    EXPECT_TRUE(quit->GetBitmap().IsOk());
    EXPECT_FALSE(file->FindItem(ViewWxCommandId(0x8010))->GetBitmap().IsOk());
    EXPECT_TRUE(file->FindItemByPosition(1)->IsSeparator());
    // The popup opens: the frame has no map, so its commands are greyed.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, file);
    f.window->GetEventHandler()->ProcessEvent(open);
    EXPECT_FALSE(quit->IsEnabled());
    EXPECT_FALSE(file->FindItem(ViewWxCommandId(0x8010))->IsEnabled());
    // A command of the menu reaches the frame.
    f.frame.journal.clear();
    wxCommandEvent command(wxEVT_MENU, ViewWxCommandId(0x8010));
    f.window->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ((std::vector<std::string>{"menu " + std::to_string(0x8010)}), f.frame.journal);
    // Ctrl+Q: the short-cut first; its answer 1 passes the key on to the
    // item whose accelerator it is, when that item is enabled.
    const struct {
        int line;
        int answer;
        bool enabled;
        bool shift;
        std::vector<std::string> journal;
    } keys[] = {
        {__LINE__, 1, true, false, {"short 81", "menu 32769"}},
        {__LINE__, 0, true, false, {"short 81"}},
        {__LINE__, 1, false, false, {"short 81"}},
        {__LINE__, 1, true, true, {"short 81"}},
    };
    for (const auto& k : keys) {
        quit->Enable(k.enabled);
        f.frame.shortCutAnswer = k.answer;
        f.frame.journal.clear();
        wxKeyEvent e(wxEVT_CHAR_HOOK);
        e.m_keyCode = 'Q';
        e.m_controlDown = true;
        e.m_shiftDown = k.shift;
        e.SetEventObject(f.window);
        f.window->GetEventHandler()->ProcessEvent(e);
        EXPECT_EQ(k.journal, f.frame.journal) << k.line;
    }
    f.frame.RemoveMenuEx(&f.frame);
    ViewSetResourceFolders({});
    std::filesystem::remove_all(dir);
}

// The frame closed from a handler (Quit, as a menu command would): its window
// goes at the next idle.
TEST(WxViewFrame, QuitTakesTheWindowAway)
{
    CSettingsFolder settings("");
    CFrameFixture f;
    ASSERT_NE(nullptr, ViewWxFrameWindow(&f.frame));
    f.frame.Quit();
    WxTestPump(100);
    EXPECT_FALSE(f.frame.HasWindow());
    EXPECT_EQ(nullptr, ViewWxFrameWindow(&f.frame));
}
