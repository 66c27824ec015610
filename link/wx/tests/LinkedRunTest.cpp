// The link program started by a calling application, end to end on an X
// server: a fake caller opens a window and starts the program with
// "<window>,1024,5,<file>" on the demo data; the user accepts the first record
// (Enter) or cancels (Esc) in the record list; the caller receives the result
// message and, on success, finds the XML file. While the program runs, its
// window is transient for the caller's and clicks on the caller's window do
// not reach it.
#include "platform/uiwx/WxScreenshot.h"

#include <gtest/gtest.h>

#include "link/wx/tests/X11CallerKit.h"

#include <X11/Xutil.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace x11kit;

class LinkedRunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = new fs::path(fs::temp_directory_path() / ("vanta-linked-run-" + std::to_string(::getpid())));
        fs::remove_all(*s_root);
        s_settings = new std::string(MakeDemoData((*s_root / "demo").string()));
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*s_root);
        delete s_root;
        delete s_settings;
    }
    void SetUp() override { ASSERT_FALSE(s_settings->empty()) << "the demo data could not be made"; }

    // Starts the program for the caller, as the calling application does.
    std::unique_ptr<Child> StartLinked(FakeCaller& caller, const fs::path& output)
    {
        const std::string commandLine = std::to_string(caller.Id()) + ",1024,5," + output.string();
        return std::make_unique<Child>(std::vector<std::string>{WxTestBinDir() + "/Tavrix", commandLine},
                                       std::vector<std::string>{"VANTA_SETTINGS_DIR=" + *s_settings});
    }

    // A point of the caller's window that the program's window does not
    // cover; clicked while the program runs, it must not reach the caller.
    static void ExpectClickBlocked(FakeCaller& caller, const Rect& callerRect, const std::string& dialog)
    {
        const std::optional<Rect> covered = Geometry(dialog);
        ASSERT_TRUE(covered);
        const int corners[4][2] = {{callerRect.x + 5, callerRect.y + 5},
                                   {callerRect.x + callerRect.width - 6, callerRect.y + 5},
                                   {callerRect.x + 5, callerRect.y + callerRect.height - 6},
                                   {callerRect.x + callerRect.width - 6, callerRect.y + callerRect.height - 6}};
        for (const auto& point : corners) {
            if (covered->Contains(point[0], point[1]))
                continue;
            ASSERT_TRUE(ClickAt(point[0], point[1]));
            EXPECT_EQ(0, caller.ButtonPresses()) << "a click on the caller reached it while the program ran";
            return;
        }
        ADD_FAILURE() << "the program's window covers the whole caller";
    }

    // The program's window is tied to the caller (the tie follows the
    // window's mapping, so it is given a moment).
    static void ExpectTransientFor(FakeCaller& caller, const std::string& dialog)
    {
        const Window window = std::stoul(dialog);
        Window owner = 0;
        for (int waited = 0; waited < kWxTestPatienceMs && owner != caller.Id(); waited += 50) {
            owner = 0;
            XGetTransientForHint(caller.GetDisplay(), window, &owner);
            if (owner != caller.Id())
                SleepMs(50);
        }
        EXPECT_EQ(caller.Id(), owner) << "the record list is not transient for the caller";
    }

    static fs::path* s_root;
    static std::string* s_settings;
};
fs::path* LinkedRunTest::s_root = nullptr;
std::string* LinkedRunTest::s_settings = nullptr;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(LinkedRunTest, EnterWritesTheFileAndPostsCodeZeroEscapePostsCodeOne)
{
    struct Case {
        const char* key;
        long code;
        bool file;
    } cases[] = {{"Return", 0, true}, {"Escape", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Rect callerRect{0, 784, 320, 240};  // the bottom-left corner of the screen
        FakeCaller caller(callerRect.x, callerRect.y, callerRect.width, callerRect.height);
        ASSERT_TRUE(caller.Ok());
        const fs::path output = *s_root / (std::string("out-") + c.key + ".XML");
        std::unique_ptr<Child> program = StartLinked(caller, output);
        ASSERT_TRUE(program->Started());

        const std::optional<std::string> list = WaitForWindow(u8"開く", *program, kWxTestPatienceMs);
        ASSERT_TRUE(list) << "the record list did not appear";
        ExpectTransientFor(caller, *list);
        ExpectClickBlocked(caller, callerRect, *list);
        ASSERT_TRUE(PressKey(*list, c.key));

        const std::optional<std::array<long, 3>> message = caller.WaitForMessage();
        ASSERT_TRUE(message) << "no result message";
        EXPECT_EQ((std::array<long, 3>{1024, 5, c.code}), *message);
        EXPECT_EQ(c.file, fs::exists(output));
        if (c.file) {
            const std::string xml = ReadFile(output);
            // A Shift_JIS declaration, then the REPORT element as the root.
            const std::size_t declarationEnd = xml.find("?>");
            ASSERT_EQ(0u, xml.find("<?xml")) << xml.substr(0, 80);
            ASSERT_NE(std::string::npos, declarationEnd);
            EXPECT_NE(std::string::npos, xml.substr(0, declarationEnd).find("Shift_JIS")) << xml.substr(0, 80);
            EXPECT_EQ(xml.find('<', declarationEnd), xml.find("<REPORT", declarationEnd)) << xml.substr(0, 160);
            EXPECT_NE(std::string::npos, xml.find("</REPORT>"));
        }
        EXPECT_TRUE(program->Wait(kWxTestPatienceMs)) << "the program did not end";
        EXPECT_EQ(1u, caller.Messages().size());
        // The caller takes clicks again.
        ASSERT_TRUE(ClickAt(callerRect.x + 20, callerRect.y + 20));
        EXPECT_EQ(1, caller.ButtonPresses());
    }
}

// An output path whose folder cannot take the file: the caller gets code 2,
// the program shows nothing of its own and ends with a failure status.
TEST_F(LinkedRunTest, AFileThatCannotBeWrittenPostsCodeTwoAndFailsTheRun)
{
    const Rect callerRect{0, 784, 320, 240};
    FakeCaller caller(callerRect.x, callerRect.y, callerRect.width, callerRect.height);
    ASSERT_TRUE(caller.Ok());
    const fs::path output = *s_root / "no-such-folder" / "out.XML";
    std::unique_ptr<Child> program = StartLinked(caller, output);
    ASSERT_TRUE(program->Started());
    const std::optional<std::string> list = WaitForWindow(u8"開く", *program, kWxTestPatienceMs);
    ASSERT_TRUE(list) << "the record list did not appear";
    ASSERT_TRUE(PressKey(*list, "Return"));
    const std::optional<std::array<long, 3>> message = caller.WaitForMessage();
    ASSERT_TRUE(message) << "no result message";
    EXPECT_EQ((std::array<long, 3>{1024, 5, 2}), *message);
    const std::optional<int> status = program->Wait(kWxTestPatienceMs);
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_EQ(2, *status);
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(1u, caller.Messages().size());
}

TEST_F(LinkedRunTest, ACallerWindowThatDoesNotExistEndsTheProgramSilently)
{
    // The destroyed window's connection stays open until the program has
    // ended: the server gives each connection IDs of its own, and those of a
    // closed one to the next that opens, which could be the program's.
    struct Connection {
        Display* display = XOpenDisplay(nullptr);
        ~Connection()
        {
            if (display)
                XCloseDisplay(display);
        }
    } connection;
    ASSERT_TRUE(connection.display);
    Display* display = connection.display;
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    const fs::path output = *s_root / "out-gone.XML";
    Child program({WxTestBinDir() + "/Tavrix", std::to_string(gone) + ",1024,5," + output.string()},
                  {"VANTA_SETTINGS_DIR=" + *s_settings});
    EXPECT_FALSE(WaitForWindow(u8"開く", program, 1500)) << "a window was shown";
    EXPECT_TRUE(program.Wait(kWxTestPatienceMs));
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
