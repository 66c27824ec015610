// The screen demo end to end: the program started as a child on the test's X
// server at the place its settings give, driven with xdotool's keyboard
// (typing, Tab, function keys, paging, zoom, Quit), its values file and its
// stored place read back after it ends, and a second start at that place. Screenshots
// go to the artifacts folder for review; they are not compared.

#include "platform/uiwx/WxScreenshot.h"
#include "tests/fixtures/WxTestKit.h"
#include "tests/fixtures/X11TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

using namespace x11kit;

const char8_t kTitle[] = u8"画面フレームのデモ";

class ScreenDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("vanta-screendemo-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        // Logged in as "デモ 太郎", the window placed at (100, 80), 1000 by 700;
        // no "ProgramTitle": the frame is found by the title it then has.
        std::ofstream(m_dir / "user.settings", std::ios::binary) << reinterpret_cast<const char*>(
            u8"[VESK\\ScreenDemo\\WinInf\\WindowSize]\ndword \"DefWindowSize\" = 0\n"
            u8"dword \"WindowPositionX\" = 100\ndword \"WindowPositionY\" = 80\n"
            u8"dword \"WindowLengthX\" = 1000\ndword \"WindowLengthY\" = 700\n"
            u8"[VESK\\Vesk]\nstring \"TarnProductCode\" = \"VANTA-DEMO\"\n"
            u8"[VESK\\Vesk\\Login]\ndword \"State\" = 1\nstring \"LoginName\" = \"デモ 太郎\"\n");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Program() const { return WxTestBinDir() + "/vanta-screen-demo"; }
    std::string Values() const { return (m_dir / "values.txt").string(); }
    std::vector<std::string> Env() const { return {"VANTA_SETTINGS_DIR=" + m_dir.string()}; }

    // Keys and texts go to the focused window (the X server's own input:
    // the toolkit ignores sent events).
    static void Keys(const std::string&, std::vector<std::string> keys)
    {
        keys.insert(keys.begin(), {"key", "--delay", "60"});
        Xdotool(keys);
        SleepMs(300);
    }
    static void Type(const std::string&, const char* text)
    {
        Xdotool({"type", "--delay", "60", "--", text});
        SleepMs(300);
    }
    static void Shot(const char* name)
    {
        SleepMs(200);
        UiSaveScreenshot((WxTestArtifacts() + "/" + name).c_str());
    }
    static std::pair<int, int> Position(const std::string& window)
    {
        const std::string out = Xdotool({"getwindowgeometry", "--shell", window}).value_or("");
        std::map<std::string, int> v;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            if (const auto eq = line.find('='); eq != std::string::npos)
                v[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
        return {v["X"], v["Y"]};
    }
    // The values file: "<item> <row>" to text.
    std::map<std::string, std::string> ReadValues() const
    {
        std::map<std::string, std::string> values;
        std::ifstream in(Values());
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string item, row;
            fields >> item >> row;
            std::string text;
            std::getline(fields, text);
            values[item + " " + row] = text.empty() ? "" : text.substr(1);
        }
        return values;
    }

    std::filesystem::path m_dir;
};

}  // namespace

// The colours counted on screen: the calculated deduction (21), the
// deduction typed over its figure (22), the title strip of sheet 2.
constexpr unsigned long kAutoCalc = 0xCCE5FF, kOverwrite = 0xFFFFCC, kTitleStrip = 0xDCE2EC;

TEST_F(ScreenDemoTest, TheFormIsTypedPagedZoomedAndQuit)
{
    std::pair<int, int> moved;
    {
        Child demo({Program(), "--values-out", Values()}, Env());
        ASSERT_TRUE(demo.Started());
        const std::optional<std::string> window = WaitForWindow(kTitle, demo, kWxTestPatienceMs);
        ASSERT_TRUE(window.has_value());
        const std::string w = *window;
        SleepMs(800);
        // At the stored place and size.
        const std::string geometry = Xdotool({"getwindowgeometry", w}).value_or("");
        EXPECT_NE(std::string::npos, geometry.find("Position: 100,80")) << geometry;
        EXPECT_NE(std::string::npos, geometry.find("1000x700")) << geometry;
        Xdotool({"windowfocus", "--sync", w});
        SleepMs(300);
        Shot("demo-start.png");
        // The pixels of a colour in the frame's own area of the screen, once
        // they are as the check expects (at least `least`, or none) or the
        // patience has run out: the frame draws what a key did when it gets
        // to it, later on a loaded machine.
        const auto pixels = [](unsigned long rgb, int least = 0) {
            int count = CountPixels(100, 80, 1000, 700, rgb);
            for (int waited = 0; waited < kWxTestPatienceMs && (least > 0 ? count < least : count != 0);
                 waited += 100) {
                SleepMs(100);
                count = CountPixels(100, 80, 1000, 700, rgb);
            }
            return count;
        };
        // A control is 140 by 22 at 100 %: most of it is its background.
        constexpr int kControl = 2000;
        // Sheet 1: income and expenses typed; the calculated deduction is
        // read-only, so Tab passes over it, and it is drawn as calculated.
        Type(w, "1000000");
        Keys(w, {"Tab"});
        Type(w, "300000");
        Keys(w, {"Tab"});
        EXPECT_GE(pixels(kAutoCalc, kControl), kControl);
        EXPECT_EQ(0, pixels(kOverwrite));
        // F5 makes the deduction typed; back to it and a figure of its own.
        Keys(w, {"F5", "shift+Tab"});
        Type(w, "50000");
        Keys(w, {"Tab"});
        EXPECT_GE(pixels(kOverwrite, kControl), kControl);
        EXPECT_EQ(0, pixels(kAutoCalc));
        Shot("demo-sheet1.png");
        // Back to the income: a negative figure is refused and sheet 1 stays;
        // Ctrl+A, which no map takes, reaches the editor and selects the text,
        // so the good figure replaces it.
        Keys(w, {"shift+Tab", "shift+Tab", "shift+Tab"});
        Type(w, "-5");
        Keys(w, {"F8"});
        EXPECT_EQ(0, pixels(kTitleStrip));
        Shot("demo-refused.png");
        Keys(w, {"ctrl+a"});
        Type(w, "1000000");
        Keys(w, {"F8"});
        EXPECT_GT(pixels(kTitleStrip, 1), 0);
        // Sheet 2: rows 0 and 1, two pages on, row 12 (the control that had
        // the focus, two pages further).
        Type(w, "100");
        Keys(w, {"Tab"});
        Type(w, "200");
        Keys(w, {"Tab"});
        Keys(w, {"Next", "Next"});
        Type(w, "5");
        Keys(w, {"Tab"});
        Shot("demo-sheet2-page3.png");
        // F6 returns to sheet 1; F10 reaches its map (toggling 60007) and
        // not the menu bar, which would take the keys that follow.
        Keys(w, {"F6"});
        EXPECT_EQ(0, pixels(kTitleStrip));
        Keys(w, {"F10"});
        Keys(w, {"ctrl+i", "ctrl+i"});
        Shot("demo-zoomed.png");
        // The file menu with its pictures, opened by a click on its title in
        // the menu bar (at the frame's top left, no window manager's frame
        // around it) and closed.
        ClickAt(140, 93);
        SleepMs(400);
        Shot("demo-menu.png");
        Keys(w, {"Escape"});
        // The business menu (Ctrl+B): "明細" shows sheet 2, then "収支" sheet 1.
        Keys(w, {"ctrl+b"});
        Shot("demo-business-menu.png");
        Keys(w, {"Down", "Down", "Return"});
        EXPECT_GT(pixels(kTitleStrip, 1), 0);
        Keys(w, {"ctrl+b"});
        Keys(w, {"Down", "Return"});
        EXPECT_EQ(0, pixels(kTitleStrip));
        // Moved; then from the income to the expenses, a figure typed, and
        // Quit through its accelerator at once: leaving commits the figure.
        Xdotool({"windowmove", "--sync", w, "160", "120"});
        SleepMs(300);
        moved = Position(w);
        EXPECT_EQ(std::make_pair(160, 120), moved);
        Xdotool({"windowfocus", "--sync", w});
        SleepMs(300);
        Keys(w, {"Tab"});
        Type(w, "77");
        Keys(w, {"ctrl+q"});
        const std::optional<int> status = demo.Wait(kWxTestPatienceMs);
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(*status == 0 || *status == Child::kReapedElsewhere) << *status;
    }
    // Every demo item has its line in the values file.
    std::map<std::string, std::string> values = ReadValues();
    for (const char* key :
         {"60001 0", "60002 0", "60003 0", "60004 0", "60005 0", "60006 0", "60007 0", "60011 0", "60020 0", "60021 0"})
        EXPECT_EQ(1u, values.count(key)) << key;
    // The typed figures reached the items, and what is calculated from them
    // followed: 1,000,000 income less 77 expenses typed last; the deduction
    // typed over its calculated figure stays 50,000 (the -5 typed into the
    // income was replaced after Ctrl+A selected it); "確定" set by F10, "経費
    // なし" untouched; the rows typed on pages 1 and 3 and their total; sheet
    // 2 left on page 3 of 3.
    const struct {
        int line;
        const char* key;
        const char* text;
    } typed[] = {
        {__LINE__, "60001 0", "1000000"}, {__LINE__, "60002 0", "77"},  {__LINE__, "60003 0", "999923"},
        {__LINE__, "60004 0", "50000"},   {__LINE__, "60006 0", "0"},   {__LINE__, "60007 0", "1"},
        {__LINE__, "60010 0", "100"},     {__LINE__, "60010 1", "200"}, {__LINE__, "60010 2", ""},
        {__LINE__, "60010 11", ""},       {__LINE__, "60010 12", "5"},  {__LINE__, "60011 0", "305"},
        {__LINE__, "60020 0", "3"},       {__LINE__, "60021 0", "3"},
    };
    for (const auto& c : typed)
        EXPECT_EQ(c.text, values[c.key]) << "line " << c.line << " " << c.key;

    // The moved place is stored, and a second start appears there.
    std::ifstream settings(m_dir / "user.settings");
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, text.find("\"WindowPositionX\" = " + std::to_string(moved.first))) << text;
    EXPECT_NE(std::string::npos, text.find("\"WindowPositionY\" = " + std::to_string(moved.second))) << text;
    Child again({Program()}, Env());
    const std::optional<std::string> window = WaitForWindow(kTitle, again, kWxTestPatienceMs);
    ASSERT_TRUE(window.has_value());
    SleepMs(500);
    EXPECT_EQ(moved, Position(*window));
    Keys(*window, {"ctrl+q"});
    EXPECT_TRUE(again.Wait(kWxTestPatienceMs).has_value());
}
