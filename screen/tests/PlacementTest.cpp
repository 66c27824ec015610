// The frame window's place and size: the start and close rules over the
// desktop's monitors, the values kept in the product's settings key, the
// program title and the database-management commands' state.

#include "platform/settings/Settings.h"
#include "screen/HvPlacement.h"
#include "screen/tests/ScreenKit.h"
#include "screen/tests/ScreenTestItems.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Monitor A is the primary one; B stands to its right.
const ViewRect kA{0, 0, 1920, 1080};
const ViewRect kB{1920, 0, 1280, 1024};
ViewMonitors TwoMonitors() { return ViewMonitors{{kA, kB}, 0}; }

// The settings files are UTF-8, whatever the program's own texts are.
const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A settings folder of the test's own, with the given user root.
// The test's own settings folder.
class CSettingsFolder : public screentest::CSettingsFolder {
public:
    explicit CSettingsFolder(const char* user) : screentest::CSettingsFolder("vanta-placement", user) {}
};

// The frame's protected title, and its monitors for the test's span.
class CPlacedFrame : public CHvFrame {
public:
    CPlacedFrame() : CHvFrame("G", "P") { ViewSetMonitorSource(TwoMonitors); }
    ~CPlacedFrame() override { ViewSetMonitorSource(nullptr); }
    using CHvFrame::GetProgramTitle;
    using CHvFrame::IsSQLServerLocalConnectEnable;
};

DWORD StoredValue(const char* name)
{
    CSettingsKey key;
    DWORD value = 12345;
    if (key.Open("G", "P"))
        key.GetDWORD("WinInf\\WindowSize", name, value);
    return value;
}

}  // namespace

TEST(HvPlacement, MonitorsOfARectangle)
{
    const struct {
        int line;
        ViewRect rect;
        int on;       // HvMonitorFromRect
        int nearest;  // HvNearestMonitor
    } cases[] = {
        {__LINE__, {100, 100, 800, 600}, 0, 0},
        {__LINE__, {2020, 100, 800, 600}, 1, 1},
        // Mostly on B, a little on A: on A first, nearest B (more pixels).
        {__LINE__, {1900, 100, 800, 600}, 0, 1},
        // Right of B: 100 from B, 1380 from A.
        {__LINE__, {3300, 100, 100, 100}, -1, 1},
        // Left of A and below B's bottom edge: A is 10 away.
        {__LINE__, {-110, 1050, 100, 100}, -1, 0},
        // Touching A's right edge from outside B's height: B is 0 away on x,
        // 6 on y; A is 0 away on x (its right edge is 1920) and 0 on y.
        {__LINE__, {1920, 1030, 10, 10}, -1, 0},
        // An empty rectangle lies on no monitor.
        {__LINE__, {100, 100, 0, 600}, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.on, HvMonitorFromRect(TwoMonitors(), c.rect)) << c.line;
        EXPECT_EQ(c.nearest, HvNearestMonitor(TwoMonitors(), c.rect)) << c.line;
    }
    EXPECT_EQ(-1, HvNearestMonitor(ViewMonitors{}, ViewRect{0, 0, 10, 10}));
}

TEST(HvPlacement, StartAndCloseRules)
{
    const struct {
        int line;
        HvWindowSize stored;
        int placed;
        ViewRect rect;
    } starts[] = {
        {__LINE__, {1, 0, 0, 0, 0}, 0, {}},  // first start: the defaults
        {__LINE__, {0, 100, 100, 800, 600}, 1, {100, 100, 800, 600}},
        {__LINE__, {0, 5000, 0, 800, 600}, 0, {}},  // on no monitor
        {__LINE__, {0, -8, 0, 800, 600}, 1, {-8, 0, 800, 600}},
        {__LINE__, {0, 2000, 10, 300, 200}, 1, {2000, 10, 300, 200}},  // on B
        {__LINE__, {2, 100, 100, 800, 600}, 0, {}},
    };
    for (const auto& c : starts) {
        ViewRect rect{1, 2, 3, 4};
        EXPECT_EQ(c.placed, HvStartPlacement(c.stored, TwoMonitors(), rect)) << c.line;
        EXPECT_EQ((c.placed ? c.rect : ViewRect{1, 2, 3, 4}), rect) << c.line;
    }
    // A start on a primary monitor that is not the first of the list.
    {
        ViewRect rect;
        EXPECT_EQ(1, HvStartPlacement({0, 10, 20, 300, 200}, ViewMonitors{{kA, kB}, 1}, rect));
        EXPECT_EQ((ViewRect{1930, 20, 300, 200}), rect);
    }

    const struct {
        int line;
        ViewWindowPlacement placement;
        HvWindowSize stored;
    } closes[] = {
        {__LINE__, {1, 0, {2020, 100, 800, 600}}, {1, 0, 0, 0, 0}},
        {__LINE__, {0, 0, {2020, 100, 800, 600}}, {0, 100, 100, 800, 600}},
        {__LINE__, {0, 1, {50, 60, 700, 500}}, {0, 50, 60, 700, 500}},
        {__LINE__, {0, 0, {-8, 0, 800, 600}}, {0, -8, 0, 800, 600}},
        {__LINE__, {0, 0, {3300, 100, 100, 100}}, {0, 1380, 100, 100, 100}},
    };
    for (const auto& c : closes)
        EXPECT_EQ(c.stored, HvClosePlacement(c.placement, TwoMonitors())) << c.line;
    EXPECT_EQ((HvWindowSize{0, 5, 6, 7, 8}), HvClosePlacement({0, 0, {5, 6, 7, 8}}, ViewMonitors{}));
}

// The frame stores its values on closing and reads them before its window is
// made; the window closed on B comes back at the same offsets on A.
TEST(HvPlacementFrame, StoresOnCloseAndPlacesAtTheNextStart)
{
    CSettingsFolder folder(Utf8(u8"[G\\P]\nstring \"ProgramTitle\" = \"画面\"\n"));
    CTestApp app;
    const struct {
        int line;
        ViewWindowPlacement placement;
        DWORD stored[5];
        int placed;
        CREATESTRUCT cs;
        int readX;  // the left offset as the next start reads it
    } cases[] = {
        {__LINE__, {1, 0, {10, 10, 500, 500}}, {1, 0, 0, 0, 0}, 0, {}, 0},
        {__LINE__, {0, 0, {2020, 100, 800, 600}}, {0, 100, 100, 800, 600}, 1, {100, 100, 800, 600, 1}, 100},
        {__LINE__, {0, 1, {50, 60, 700, 500}}, {0, 50, 60, 700, 500}, 1, {50, 60, 700, 500, 1}, 50},
        {__LINE__, {0, 0, {-8, 40, 800, 600}}, {0, 0xFFFFFFF8u, 40, 800, 600}, 1, {-8, 40, 800, 600, 1}, -8},
    };
    const char* names[5] = {"DefWindowSize", "WindowPositionX", "WindowPositionY", "WindowLengthX",
                            "WindowLengthY"};
    for (const auto& c : cases) {
        {
            CPlacedFrame frame;
            frame.Create();
            frame.SetPlacement(c.placement);
            frame.OnClose();
            EXPECT_FALSE(frame.HasWindow()) << c.line;
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.stored[i], StoredValue(names[i])) << c.line << " " << names[i];
        CPlacedFrame next;
        app.m_nCmdShow = SW_SHOWNORMAL;
        CREATESTRUCT cs;
        EXPECT_EQ(TRUE, next.PreCreateWindow(cs)) << c.line;
        EXPECT_EQ(c.placed ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED, app.m_nCmdShow) << c.line;
        EXPECT_EQ(c.cs.placed, cs.placed) << c.line;
        if (c.placed) {
            EXPECT_EQ(c.cs.x, cs.x) << c.line;
            EXPECT_EQ(c.cs.y, cs.y) << c.line;
            EXPECT_EQ(c.cs.cx, cs.cx) << c.line;
            EXPECT_EQ(c.cs.cy, cs.cy) << c.line;
        }
        int d = 0, x = 0, y = 0, cx = 0, cy = 0;
        next.LoadWindowSizeFromRegistry(d, x, y, cx, cy);
        EXPECT_EQ(static_cast<int>(c.stored[0]), d) << c.line;
        EXPECT_EQ(c.readX, x) << c.line;
    }
}

// Stored values the frame can not use, and what it reads of a partial set.
TEST(HvPlacementFrame, ReadsWhatIsStoredAndDefaultsTheRest)
{
    const struct {
        int line;
        const char* user;
        int values[5];
        int cmdShow;
    } cases[] = {
        {__LINE__, "[G\\P]\n", {1, 0, 0, 0, 0}, SW_SHOWMAXIMIZED},
        {__LINE__,
         "[G\\P\\WinInf\\WindowSize]\ndword \"DefWindowSize\" = 0\ndword \"WindowPositionX\" = 5000\n"
         "dword \"WindowPositionY\" = 0\ndword \"WindowLengthX\" = 800\ndword \"WindowLengthY\" = 600\n",
         {0, 5000, 0, 800, 600},
         SW_SHOWMAXIMIZED},
        // Only the flag: a window of no size lies on no monitor.
        {__LINE__, "[G\\P\\WinInf\\WindowSize]\ndword \"DefWindowSize\" = 0\n", {0, 0, 0, 0, 0}, SW_SHOWMAXIMIZED},
        {__LINE__,
         "[G\\P\\WinInf\\WindowSize]\ndword \"DefWindowSize\" = 0\ndword \"WindowPositionX\" = 4294967288\n"
         "dword \"WindowLengthX\" = 800\ndword \"WindowLengthY\" = 600\n",
         {0, -8, 0, 800, 600},
         SW_SHOWNORMAL},
    };
    CTestApp app;
    for (const auto& c : cases) {
        CSettingsFolder folder(c.user);
        CPlacedFrame frame;
        int v[5] = {9, 9, 9, 9, 9};
        frame.LoadWindowSizeFromRegistry(v[0], v[1], v[2], v[3], v[4]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(c.values[i], v[i]) << c.line << " " << i;
        app.m_nCmdShow = SW_SHOWNORMAL;
        CREATESTRUCT cs;
        frame.PreCreateWindow(cs);
        EXPECT_EQ(c.cmdShow, app.m_nCmdShow) << c.line;
    }
}

// Without the product's key: defaults, nothing saved, an empty title.
TEST(HvPlacementFrame, NoProductKey)
{
    CSettingsFolder folder("[G\\Other]\nstring \"ProgramTitle\" = \"x\"\n");
    CTestApp app;
    CPlacedFrame frame;
    int v[5] = {9, 9, 9, 9, 9};
    frame.LoadWindowSizeFromRegistry(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_EQ(1, v[0]);
    EXPECT_EQ(0, v[1] | v[2] | v[3] | v[4]);
    EXPECT_EQ(CString(), frame.GetProgramTitle());
    const std::string before = folder.UserFile();
    frame.SetPlacement({0, 0, {10, 20, 300, 400}});
    frame.OnClose();
    EXPECT_EQ(before, folder.UserFile());
}

TEST(HvPlacementFrame, ProgramTitleAndDatabaseCommands)
{
    const struct {
        int line;
        const char* user;
        const char* title;
    } cases[] = {
        {__LINE__, Utf8(u8"[G\\P]\nstring \"ProgramTitle\" = \"画面フレームのデモ\"\n"), "画面フレームのデモ"},
        {__LINE__, "[G\\P]\nstring \"Other\" = \"x\"\n", ""},
        {__LINE__, "[G\\P]\ndword \"ProgramTitle\" = 1\n", ""},
        {__LINE__, "", ""},
    };
    for (const auto& c : cases) {
        CSettingsFolder folder(c.user);
        CPlacedFrame frame;
        EXPECT_EQ(CString(c.title), frame.GetProgramTitle()) << c.line;
    }
    CPlacedFrame frame;
    EXPECT_EQ(1, frame.IsSQLServerLocalConnectEnable());
    int state = 7;
    EXPECT_EQ(0, frame.OnDBManageUI(&state));
    EXPECT_EQ(1, state);
    state = 7;
    EXPECT_EQ(0, frame.OnWizardUI(&state));
    EXPECT_EQ(1, state);
}
