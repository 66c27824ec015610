// The application classes: start-up, the business-menu list, the idle
// refreshes and the lookups of the current objects.

#include "screen/tests/ScreenKit.h"
#include "values/util/CmxWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A frame that notes every state query the idle refreshes make of it.
class CIdleFrame : public CHvFrame {
public:
    CIdleFrame() : CHvFrame("Group", "Program") {}
    void OnFunctionUIEvent(UINT n) override
    {
        asked.push_back("F" + std::to_string(n));
        CHvFrame::OnFunctionUIEvent(n);
    }
    void OnIconButtonUIEvent(UINT id) override
    {
        asked.push_back("I" + std::to_string(id));
        CHvFrame::OnIconButtonUIEvent(id);
    }
    void OnMainMenuUIEvent(UINT id) override
    {
        asked.push_back("M" + std::to_string(id));
        CHvFrame::OnMainMenuUIEvent(id);
    }
    void OnMenuUIEvent(UINT id) override
    {
        asked.push_back("U" + std::to_string(id));
        CHvFrame::OnMenuUIEvent(id);
    }
    std::vector<std::string> asked;
};

struct CIdleApp {
    CIdleApp()
    {
        title.AddControl(201, VIEW_KIND_ICON_BUTTON);
        title.AddControl(210, VIEW_KIND_TITLE_TEXT);
        title.AddControl(202, VIEW_KIND_ICON_BUTTON);
        sheet.AddTitleBoard(&title);
        app.m_pMainWnd = &frame;
        frame.Create();
        book.Create();
        sheet.Create();
        title.Create();
    }
    ~CIdleApp() { app.m_pMainWnd = nullptr; }
    CTestApp app;
    CIdleFrame frame;
    CHvBook book{&frame, 1, "", ""};
    CHvWysiwygSheet sheet{&book, 100, 0};
    CHvTitleBoard title{600, &sheet};
};

std::string Joined(const std::vector<std::string>& v)
{
    std::string out;
    for (const std::string& s : v)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

}  // namespace

// Idle count 0 refreshes the function keys (not 1, 2, 5 and 12), then the
// title board's icon buttons; 1 the business-menu entries; 2 the 100
// function-menu entries and ends idle processing; larger counts answer as
// the base.
TEST(HvAppIdle, RunsTheFourRefreshesInTheirPhases)
{
    CIdleApp a;
    const INT_PTR before = CHvBusinessMenuList::m_MenuList.GetSize();
    CHvBusinessMenuList list;
    list.AddMenuData("帳票", 901, 2, "");
    list.AddMenuData("保存", 902, 4, "");

    a.frame.asked.clear();
    EXPECT_EQ(TRUE, a.app.OnIdle(0));
    EXPECT_EQ("F3 F4 F6 F7 F8 F9 F10 F11 F13 I201 I202", Joined(a.frame.asked));

    a.frame.asked.clear();
    EXPECT_EQ(TRUE, a.app.OnIdle(1));
    ASSERT_EQ(static_cast<std::size_t>(before + 2), a.frame.asked.size());
    EXPECT_EQ("M901", a.frame.asked[static_cast<std::size_t>(before)]);
    EXPECT_EQ("M902", a.frame.asked[static_cast<std::size_t>(before + 1)]);

    a.frame.asked.clear();
    EXPECT_EQ(FALSE, a.app.OnIdle(2));
    ASSERT_EQ(100u, a.frame.asked.size());
    EXPECT_EQ("U0", a.frame.asked.front());
    EXPECT_EQ("U99", a.frame.asked.back());
    // Nothing answers the queries: every function-menu entry is disabled.
    EXPECT_EQ(0, a.sheet.GetFuncAttribute(0));
    EXPECT_EQ(0, a.sheet.GetFuncAttribute(99));

    a.frame.asked.clear();
    EXPECT_EQ(a.app.CWinApp::OnIdle(3), a.app.OnIdle(3));
    EXPECT_TRUE(a.frame.asked.empty());
}

// Only the kinds 2, 4 and 8 are recorded, an ID added twice stands twice.
TEST(HvBusinessMenu, RecordsTheKindsWhoseStateIsRefreshed)
{
    CHvBusinessMenuList list;
    const struct {
        int line;
        bool ex;
        int kind;
        UINT id;
        int grows;
    } cases[] = {
        {__LINE__, false, 1, 5, 0}, {__LINE__, false, 2, 5, 1}, {__LINE__, false, 2, 5, 1},
        {__LINE__, false, 3, 6, 0}, {__LINE__, false, 4, 7, 1}, {__LINE__, false, 8, 9, 1},
        {__LINE__, true, 1, 11, 0}, {__LINE__, true, 2, 12, 1}, {__LINE__, true, 3, 13, 0},
        {__LINE__, true, 4, 14, 1}, {__LINE__, true, 8, 15, 1},
    };
    for (const auto& c : cases) {
        const INT_PTR before = CHvBusinessMenuList::m_MenuList.GetSize();
        if (c.ex)
            list.AddMenuDataEx("x", c.id, c.kind, "", "");
        else
            list.AddMenuData("x", c.id, c.kind, "");
        ASSERT_EQ(before + c.grows, CHvBusinessMenuList::m_MenuList.GetSize()) << c.line;
        if (c.grows) {
            EXPECT_EQ(c.id, CHvBusinessMenuList::m_MenuList[before]) << c.line;
        }
    }
    // Every entry reaches the view library's list, recorded or not.
    EXPECT_EQ(std::size(cases), list.GetEntries().size());
}

// Start-up takes the cloud client's install state from the settings.
TEST(HvAppStartUp, TakesTheTarnInstallState)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vanta-screen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("VANTA_SETTINGS_DIR", dir.c_str(), 1);
    const struct {
        int line;
        const char* settings;
        int state;
    } cases[] = {
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n", 1},
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"\"\n", 0},
        {__LINE__, "", 0},
    };
    for (const auto& c : cases) {
        std::ofstream(dir / "user.settings", std::ios::binary) << c.settings;
        CTestApp app;
        EXPECT_EQ(0, app.IsTarnInstallState()) << c.line;
        EXPECT_EQ(TRUE, app.InitInstance()) << c.line;
        EXPECT_EQ(c.state, app.IsTarnInstallState()) << c.line;
        EXPECT_EQ(c.state, GetTarnInstallState()) << c.line;
        EXPECT_EQ(0, app.ExitInstance()) << c.line;
    }
    {
        CWinApp plain;  // the current application object, not a CBrelApp
        EXPECT_EQ(0, GetTarnInstallState());
    }
    ::unsetenv("VANTA_SETTINGS_DIR");
    std::filesystem::remove_all(dir);
}

// Each missing link leaves the lookups without an answer.
TEST(HvAppLookups, AnswerNoneWhenALinkIsMissing)
{
    CTestApp app;
    EXPECT_EQ(app.GetIDConv(), GetCurrentIDConv());
    EXPECT_EQ(nullptr, GetMainFrame());  // no main window
    CHvFrame frame("G", "P");
    app.m_pMainWnd = &frame;
    EXPECT_EQ(&frame, GetMainFrame());
    EXPECT_EQ(nullptr, GetActiveBook());  // no book
    EXPECT_EQ(nullptr, GetActiveSheet());
    {
        CHvBook book(&frame, 1, "", "");
        EXPECT_EQ(&book, GetActiveBook());
        EXPECT_EQ(nullptr, GetActiveSheet());  // no sheet
        CWendalSheet plain(&book, 100);        // shown, not a WYSIWYG sheet
        plain.Create();
        EXPECT_EQ(&plain, GetActiveSheet());
        EXPECT_EQ(nullptr, GetActiveWysiwygBoard());
        EXPECT_EQ(0u, GetActiveSheetID());
        EXPECT_EQ(nullptr, GetActiveTitleBoard());
    }
    {
        CHvBook book(&frame, 2, "", "");
        CHvWysiwygSheet sheet(&book, 100, 0);
        CHvWysiwygBoard board(500, &sheet);
        CHvTitleBoard title(600, &sheet);
        sheet.AddWysiwygBoard(&board);
        sheet.AddTitleBoard(&title);
        EXPECT_EQ(0u, GetActiveSheetID());  // no window yet
        sheet.Create();
        EXPECT_EQ(&board, GetActiveWysiwygBoard());
        EXPECT_EQ(100u, GetActiveSheetID());
        EXPECT_EQ(&title, GetActiveTitleBoard());
    }
    app.m_pMainWnd = nullptr;
    {
        CWinApp plain;
        EXPECT_EQ(nullptr, GetCurrentIDConv());
    }
}

// The screen frame's host gives the common library the main frame, so that
// its status-bar texts arrive there.
TEST(HvAppHost, TheStatusBarReachesTheFrame)
{
    CScreenFixture f;
    CmxSetStatusBar(0, "入力");
    EXPECT_EQ(CString("入力"), f.frame.GetStatusBarText(0));
}
