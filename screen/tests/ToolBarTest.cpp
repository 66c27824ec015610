// The frame's tool bar and the login-state pane at its right end.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The login state as a test scripts it.
class CScriptedLogin : public CHvLoginSource {
public:
    int IsLoggedIn() override { return loggedIn; }
    CString GetLoginName() override { return name; }
    int loggedIn = 1;
    CString name = "A";
};

// A settings folder where the cloud client is installed (or not).
class CClientSettings {
public:
    explicit CClientSettings(const char* user)
        : m_dir(std::filesystem::temp_directory_path() / ("vanta-toolbar-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        std::ofstream(m_dir / "user.settings", std::ios::binary) << user;
        ::setenv("VANTA_SETTINGS_DIR", m_dir.c_str(), 1);
    }
    ~CClientSettings()
    {
        ::unsetenv("VANTA_SETTINGS_DIR");
        std::filesystem::remove_all(m_dir);
    }

private:
    std::filesystem::path m_dir;
};

const char* const kInstalled = "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n";

const CHvFrame::HvToolBarInfo kBar[] = {{100}, {-1}, {101}, {-2}};

}  // namespace

TEST(HvToolBar, ButtonsSeparatorsAndSizes)
{
    CClientSettings settings("");
    CTestApp app;
    app.InitInstance();
    CHvFrame frame("G", "P");
    // No window yet: no tool bar, no band, no pane.
    EXPECT_EQ(0, frame.CreateToolBar(1, 2, kBar, 16, 15, 0xFF00FF, 0, 0));
    EXPECT_EQ(nullptr, frame.GetToolBar());
    EXPECT_EQ(nullptr, frame.GetReBar());
    EXPECT_EQ(0, frame.IsToolBarVisible());
    frame.ShowToolBar(1);
    EXPECT_EQ(0, frame.IsToolBarVisible());

    frame.Create();
    EXPECT_EQ(1, frame.CreateToolBar(1, 2, kBar, 16, 15, 0xFF00FF, 0, 0));
    CToolBar* bar = frame.GetToolBar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(static_cast<int>(AFX_IDW_TOOLBAR), bar->GetDlgCtrlID());
    const struct {
        int line;
        int separator;
        UINT id;
        int image;
        ViewRect rect;
    } entries[] = {
        {__LINE__, 0, 100, 0, {0, 0, 23, 21}},
        {__LINE__, 1, 0, -1, {23, 0, 4, 21}},
        {__LINE__, 0, 101, 1, {27, 0, 23, 21}},
    };
    ASSERT_EQ(3, bar->GetButtonCount());
    for (int i = 0; i < 3; ++i) {
        const auto& e = entries[i];
        EXPECT_EQ(e.separator, bar->GetButton(i).separator) << e.line;
        EXPECT_EQ(e.id, bar->GetButton(i).id) << e.line;
        EXPECT_EQ(e.image, bar->GetButton(i).image) << e.line;
        EXPECT_EQ(e.separator ? 4 : 0, bar->GetButton(i).width) << e.line;
        EXPECT_EQ(e.rect, bar->GetItemRect(i)) << e.line;
    }
    EXPECT_EQ(16, bar->GetImageSize().width);
    EXPECT_EQ(15, bar->GetImageSize().height);
    EXPECT_EQ(0xFF00FFu, bar->GetMaskColor());
    CReBar* band = frame.GetReBar();
    ASSERT_NE(nullptr, band);
    ASSERT_EQ(1, band->GetBandCount());
    EXPECT_EQ(bar, band->GetBand(0));
    EXPECT_EQ(RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP, band->GetBandStyle(0));
    // Without the cloud client there is no pane.
    EXPECT_EQ(nullptr, frame.GetLoginInfo());
    EXPECT_EQ(nullptr, frame.GetToolBarPane());
    EXPECT_EQ(1, frame.IsToolBarVisible());
    frame.ShowToolBar(0);
    EXPECT_EQ(0, frame.IsToolBarVisible());
    frame.ShowToolBar(1);
    EXPECT_EQ(1, frame.IsToolBarVisible());
    // A tool-bar command UI sets the button's state.
    CToolCmdUI ui(bar, 101);
    ui.Enable(FALSE);
    EXPECT_EQ(0, bar->IsButtonEnabled(101));
    EXPECT_EQ(1, bar->IsButtonEnabled(100));
}

TEST(HvToolBar, ASecondCreateRebuildsOneBarAndOnePane)
{
    CClientSettings settings(kInstalled);
    CTestApp app;
    app.InitInstance();
    CScriptedLogin login;
    CHvFrame frame("G", "P");
    frame.SetLoginSource(&login);
    frame.Create();
    ASSERT_EQ(1, frame.CreateToolBar(1, 2, kBar, 16, 15, 0xFF00FF, 0, 0));
    ASSERT_EQ(1, frame.CreateToolBar(1, 2, kBar, 16, 15, 0xFF00FF, 0, 0));
    int bars = 0, bands = 0;
    for (int i = 0; i < frame.GetChildCount(); ++i) {
        bars += dynamic_cast<CToolBar*>(frame.GetChild(i)) ? 1 : 0;
        bands += dynamic_cast<CReBar*>(frame.GetChild(i)) ? 1 : 0;
    }
    EXPECT_EQ(1, bars);
    EXPECT_EQ(1, bands);
    CToolBar* bar = frame.GetToolBar();
    ASSERT_NE(nullptr, frame.GetLoginInfo());
    EXPECT_EQ(frame.GetLoginInfo(), frame.GetToolBarPane());
    ASSERT_EQ(1, bar->GetChildCount());
    EXPECT_EQ(frame.GetLoginInfo(), bar->GetChild(0));
    // The last button ends at 50, 21.
    EXPECT_EQ(50, frame.GetLoginInfo()->GetLastButtonRight());
    EXPECT_EQ(21, frame.GetLoginInfo()->GetLastButtonBottom());
    // The pane takes no input and its timer runs.
    EXPECT_EQ(FALSE, frame.GetLoginInfo()->IsWindowEnabled());
    EXPECT_EQ(1, frame.GetLoginInfo()->IsTimerRunning());
}

TEST(HvLoginPane, Layout)
{
    const struct {
        int line;
        int w, right, height, lastRight;
        ViewRect pane, text, animation;
    } cases[] = {
        {__LINE__, 150, 800, 30, 300, {602, 0, 198, 30}, {0, 0, 150, 30}, {151, 0, 48, 30}},
        {__LINE__, 600, 800, 30, 300, {300, 0, 500, 30}, {0, 0, 600, 30}, {601, 0, 48, 30}},
        // Exactly at the last button's edge.
        {__LINE__, 452, 800, 30, 300, {300, 0, 500, 30}, {0, 0, 452, 30}, {453, 0, 48, 30}},
        {__LINE__, 451, 800, 30, 300, {301, 0, 499, 30}, {0, 0, 451, 30}, {452, 0, 48, 30}},
    };
    for (const auto& c : cases) {
        const HvLoginLayoutResult r = HvLoginLayout(c.w, c.right, c.height, c.lastRight);
        EXPECT_EQ(c.pane, r.pane) << c.line;
        EXPECT_EQ(c.text, r.text) << c.line;
        EXPECT_EQ(c.animation, r.animation) << c.line;
    }
}

// The texts and the animation as the state changes; a poll without change
// touches nothing.
TEST(HvLoginPane, TextsAndAnimation)
{
    CTestApp app;
    CScriptedLogin login;
    login.name = "";
    CToolBar bar;
    bar.Create();
    bar.MoveWindow(ViewRect{0, 0, 800, 30});
    CHvLoginInfo pane(&login);
    EXPECT_EQ(1, pane.Create(0, &bar, 2, -1));
    // Set before any tick.
    EXPECT_EQ(CString(" ログイン：    "), pane.GetShownText());
    EXPECT_EQ(CString(" ログイン：    "), pane.GetTextControl().GetWindowText());
    EXPECT_EQ(1, pane.GetAnimation().IsPlaying());
    EXPECT_EQ(1, pane.GetLayoutCount());
    // Without the window layer the text is 6 pixels a byte: 15 bytes, 90
    // pixels, and the animation 48 more: 800 - 138.
    EXPECT_EQ((ViewRect{662, 0, 138, 30}), pane.GetWindowRect());
    const struct {
        int line;
        int loggedIn;
        const char* name;
        const char* text;
        int playing;
        int layouts;  // after the poll
        std::size_t plays;
    } polls[] = {
        {__LINE__, 1, "", " ログイン：    ", 1, 1, 1},  // nothing changed
        {__LINE__, 1, "A", " ログイン：A    ", 1, 2, 2},
        {__LINE__, 1, "B", " ログイン：B    ", 1, 3, 3},  // started again
        {__LINE__, 0, "B", " Norvikオフライン    ", 0, 4, 4},
        {__LINE__, 0, "C", " Norvikオフライン    ", 0, 4, 4},
        {__LINE__, 1, "C", " ログイン：C    ", 1, 5, 5},
    };
    for (const auto& p : polls) {
        login.loggedIn = p.loggedIn;
        login.name = p.name;
        pane.OnTimer(1);
        EXPECT_EQ(CString(p.text), pane.GetShownText()) << p.line;
        EXPECT_EQ(CString(p.text), pane.GetTextControl().GetWindowText()) << p.line;
        EXPECT_EQ(p.playing, pane.GetAnimation().IsPlaying()) << p.line;
        EXPECT_EQ(p.layouts, pane.GetLayoutCount()) << p.line;
        EXPECT_EQ(p.plays, pane.GetAnimation().GetViewCalls("Play").size()) << p.line;
    }
    // Logged out: stopped, then frame 0 played once.
    login.loggedIn = 0;
    pane.OnTimer(1);
    const auto& calls = pane.GetAnimation().GetViewCalls();
    ASSERT_LE(2u, calls.size());
    EXPECT_EQ("Stop", calls[calls.size() - 2].name);
    EXPECT_EQ("Play", calls.back().name);
    EXPECT_EQ((std::vector<long>{0, 0, 1}), calls.back().args);
    EXPECT_EQ(0, pane.GetAnimation().GetStandingFrame());
    login.loggedIn = 1;
    pane.OnTimer(1);
    EXPECT_EQ((std::vector<long>{0, -1, -1}), pane.GetAnimation().GetViewCalls().back().args);
    pane.DestroyWindow();
    EXPECT_EQ(0, pane.IsTimerRunning());
}

// The cloud client's login name in the settings.
TEST(HvLoginPane, TheCloudClientsState)
{
    const struct {
        int line;
        const char* user;
        int loggedIn;
        const char* name;
    } cases[] = {
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 1\n"
                   "string \"LoginName\" = \"tanaka\"\n",
         1, "tanaka"},
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 2\n"
                   "string \"LoginName\" = \"cached\"\n",
         1, "cached"},
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 1\n",
         1, ""},
        {__LINE__, "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"X\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 0\n"
                   "string \"LoginName\" = \"tanaka\"\n",
         0, ""},
        {__LINE__, "[VESK\\Vesk\\Login]\ndword \"State\" = 1\nstring \"LoginName\" = \"tanaka\"\n", 0, ""},
    };
    for (const auto& c : cases) {
        CClientSettings settings(c.user);
        CHvTarnLoginSource source;
        EXPECT_EQ(c.loggedIn, source.IsLoggedIn()) << c.line;
        EXPECT_EQ(CString(c.name), source.GetLoginName()) << c.line;
    }
}
