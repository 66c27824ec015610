// The link program's waits for a database server that does not answer, on
// an X server: the progress window of a wait says in Japanese that the
// program waits for the server, takes the input alone and stops on Esc or
// its button; end to end, Enter on a record of a server that stopped
// answering (a relay in front of the test cluster, frozen) shows that window
// within 2 seconds, Esc gives up without a word and the list works again
// (the next Enter takes the record once the relay goes on); started against
// a server that accepts and never answers, the program shows the window at
// once, and Esc there leads to the record list, with a box that says why it
// is empty. Screenshots of the windows go to the artifacts folder.
#include "link/RvServerWait.h"
#include "platform/uiwx/WxProgress.h"
#include "platform/uiwx/WxScreenshot.h"
#include "storage/tests/kit/PgTestCluster.h"
#include "storage/tests/kit/StandInServer.h"

#include <gtest/gtest.h>

#include "link/wx/tests/X11CallerKit.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace x11kit;

long long NowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The texts of the window's children: its labels and its button.
std::set<std::string> TextsOf(wxWindow* window)
{
    std::set<std::string> texts;
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.insert(WxTestCp932(text->GetLabelText()));
        else if (auto* button = dynamic_cast<wxButton*>(child))
            texts.insert(WxTestCp932(button->GetLabel()));
        const std::set<std::string> inner = TextsOf(child);
        texts.insert(inner.begin(), inner.end());
    }
    return texts;
}

// The wait's window, as the program shows it: its texts Japanese (the
// program's key name "Esc" beside its button's words, as on every function
// key), the program's other windows disabled while it is shown, and stopped
// by Esc or by its button.
TEST(WaitWindow, SaysInJapaneseThatItWaitsAndStopsOnEscOrItsButton)
{
    auto* other = new wxDialog(nullptr, wxID_ANY, "other", wxDefaultPosition, wxSize(200, 100));
    other->Show();
    const struct {
        int line;
        bool byEsc;  // else its button
    } cases[] = {{__LINE__, true}, {__LINE__, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        {
            CUiWxProcessingMsg window;
            window.SetWindowCaption(CRvServerWait::Caption());
            window.SetMessageString(CRvServerWait::WaitingText());
            window.SetStopButton(CRvServerWait::StopLabel());
            window.StartProcessingMsg(1, 1, 0);
            wxFrame* frame = window.GetWindow();
            ASSERT_NE(frame, nullptr);
            ASSERT_TRUE(frame->IsShown());
            EXPECT_EQ("データベースサーバーの応答待ち", WxTestCp932(frame->GetTitle()));
            const std::set<std::string> texts = {"処理中です。しばらくお待ちください。",
                                                 "データベースサーバーの応答を待っています。", "Esc 待つのをやめる"};
            EXPECT_EQ(texts, TextsOf(frame));
            EXPECT_FALSE(other->IsEnabled()) << "another window takes input while the program waits";
            if (c.line == cases[0].line)
                UiSaveScreenshot((WxTestArtifacts() + "/ServerWaitWindow.png").c_str());
            EXPECT_FALSE(window.PollStop());
            if (c.byEsc) {
                WxTestPressKey(frame, WXK_ESCAPE);
            } else {
                auto* stop = wxDynamicCast(frame->FindWindow("stopButton"), wxButton);
                ASSERT_NE(stop, nullptr);
                wxCommandEvent click(wxEVT_BUTTON, stop->GetId());
                click.SetEventObject(stop);
                stop->GetEventHandler()->ProcessEvent(click);
            }
            EXPECT_TRUE(window.PollStop());
            window.EndProcessingMsg();
            EXPECT_FALSE(frame->IsShown());
        }
        EXPECT_TRUE(other->IsEnabled()) << "the other window stayed disabled";
    }
    other->Destroy();
    WxTestPump(100);
}

// The demo data in a folder of this test's own, removed at the end; its
// settings name the server given.
struct DemoFolder {
    explicit DemoFolder(const std::string& name)
        : root(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        settings = MakeDemoData((root / "demo").string());
    }
    ~DemoFolder() { fs::remove_all(root); }
    // Points the settings at another server.
    bool UseServer(const std::string& server) const
    {
        const fs::path file = fs::path(settings) / "user.settings";
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        std::string line;
        bool set = false;
        while (std::getline(in, line)) {
            if (line.rfind("string \"Server\" = ", 0) == 0) {
                line = "string \"Server\" = \"" + server + "\"";
                set = true;
            }
            text << line << "\n";
        }
        in.close();
        std::ofstream(file, std::ios::binary) << text.str();
        return set;
    }
    fs::path root;
    std::string settings;  // empty: the demo data could not be made
};

bool Shown(const char8_t* title)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const bool found = FindTitled(display, DefaultRootWindow(display), reinterpret_cast<const char*>(title)) != 0;
    XCloseDisplay(display);
    return found;
}

// Waits until no window holds the title; false when one still does after ms.
bool GoneWithin(const char8_t* title, int ms)
{
    for (int waited = 0; waited <= ms; waited += 50) {
        if (!Shown(title))
            return true;
        SleepMs(50);
    }
    return false;
}

constexpr char8_t kWaitTitle[] = u8"データベースサーバーの応答待ち";
// The caption of the program's message boxes begins so.
constexpr char8_t kBoxTitle[] = u8"消費税の";

// The demo's records on the test cluster, the program reading them through
// a relay: Enter once the relay froze shows the wait's window within 2
// seconds; Esc there ends the wait without a box and the record list takes
// keys again; once the relay goes on, Enter takes the record, and the caller
// gets the file.
TEST(ServerWait, EnterOnARecordOfAServerThatStopsAnsweringShowsTheWaitAndEscGivesUp)
{
    dbtest::PgTestCluster& cluster = dbtest::PgTestCluster::Get();
    if (cluster.Unavailable())
        GTEST_SKIP() << "no PostgreSQL test cluster on this machine: " << cluster.Why();
    ASSERT_TRUE(cluster.Ok()) << cluster.Why();
    const DemoFolder demo("vanta-server-wait");
    ASSERT_FALSE(demo.settings.empty()) << "the demo data could not be made";
    Child maker({WxTestBinDir() + "/vanta-demo-server", "--server", dbtest::PgTestCluster::Server()}, {}, true);
    ASSERT_EQ(0, maker.Wait(kWxTestPatienceMs).value_or(-1)) << "the demo databases could not be made on the cluster";
    dbtest::CStandInServer relay(cluster.Folder() + "/.s.PGSQL.5432");
    ASSERT_TRUE(relay.Ok());
    ASSERT_TRUE(demo.UseServer(relay.Name()));

    FakeCaller caller(0, 784, 320, 240);
    ASSERT_TRUE(caller.Ok());
    const fs::path output = demo.root / "out.XML";
    Child program({WxTestBinDir() + "/Tavrix", std::to_string(caller.Id()) + ",1024,5," + output.string()},
                  {"VANTA_SETTINGS_DIR=" + demo.settings});
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> list = WaitForWindow(u8"開く", program, kWxTestPatienceMs);
    ASSERT_TRUE(list) << "the record list did not appear";
    SleepMs(300);

    relay.Freeze();
    const long long pressed = NowMs();
    ASSERT_TRUE(PressKey(*list, "Return"));
    const std::optional<std::string> wait = WaitForWindow(kWaitTitle, program, 5000);
    const long long shownAfter = NowMs() - pressed;
    ASSERT_TRUE(wait) << "no window of the wait";
    EXPECT_LT(shownAfter, 2000) << "the window of the wait came after " << shownAfter << " ms";
    std::printf("the window of the wait came %lld ms after Enter\n", shownAfter);
    SleepMs(200);
    EXPECT_TRUE(UiSaveScreenshot((fs::path(WxTestArtifacts()) / "server-wait-enter.png").c_str()));

    const long long escaped = NowMs();
    ASSERT_TRUE(PressKey(*wait, "Escape"));
    EXPECT_TRUE(GoneWithin(kWaitTitle, 2000)) << "Esc did not end the wait";
    std::printf("the wait ended %lld ms after Esc\n", NowMs() - escaped);
    SleepMs(500);
    EXPECT_FALSE(Shown(kBoxTitle)) << "a box came after the user stopped the wait";
    ASSERT_TRUE(program.Running());
    EXPECT_TRUE(Shown(u8"開く"));
    EXPECT_TRUE(caller.Messages().empty());

    relay.Thaw();
    ASSERT_TRUE(PressKey(*list, "Return"));
    const std::optional<std::array<long, 3>> message = caller.WaitForMessage();
    ASSERT_TRUE(message) << "no result message";
    EXPECT_EQ((std::array<long, 3>{1024, 5, 0}), *message);
    EXPECT_TRUE(fs::exists(output));
    EXPECT_TRUE(program.Wait(kWxTestPatienceMs)) << "the program did not end";
}

// Started against a server that accepts and never answers: the wait's
// window comes as the program starts (before, nothing showed for some 40
// seconds); Esc there leads to a box that says why the list is empty, then
// the empty record list, which Esc ends.
TEST(ServerWait, AStartAgainstASilentServerShowsTheWaitAndEscGivesUp)
{
    const DemoFolder demo("vanta-server-wait-start");
    ASSERT_FALSE(demo.settings.empty()) << "the demo data could not be made";
    dbtest::CStandInServer silent;
    ASSERT_TRUE(silent.Ok());
    ASSERT_TRUE(demo.UseServer(silent.Name()));

    const long long started = NowMs();
    Child program({WxTestBinDir() + "/Tavrix"}, {"VANTA_SETTINGS_DIR=" + demo.settings});
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> wait = WaitForWindow(kWaitTitle, program, 10000);
    const long long shownAfter = NowMs() - started;
    ASSERT_TRUE(wait) << "no window of the wait";
    // The program's own start (the toolkit, the item map) comes first.
    EXPECT_LT(shownAfter, 5000) << "the window of the wait came after " << shownAfter << " ms";
    std::printf("the window of the wait came %lld ms after the start\n", shownAfter);
    SleepMs(200);
    EXPECT_TRUE(UiSaveScreenshot((fs::path(WxTestArtifacts()) / "server-wait-start.png").c_str()));

    ASSERT_TRUE(PressKey(*wait, "Escape"));
    const std::optional<std::string> box = WaitForWindow(kBoxTitle, program, 5000);
    ASSERT_TRUE(box) << "no box said why the list is empty";
    EXPECT_FALSE(Shown(kWaitTitle));
    SleepMs(200);
    EXPECT_TRUE(UiSaveScreenshot((fs::path(WxTestArtifacts()) / "server-wait-start-box.png").c_str()));
    ASSERT_TRUE(PressKey(*box, "Return"));
    const std::optional<std::string> list = WaitForWindow(u8"開く", program, 5000);
    ASSERT_TRUE(list) << "the record list did not appear";
    SleepMs(300);
    ASSERT_TRUE(PressKey(*list, "Escape"));
    EXPECT_TRUE(program.Wait(kWxTestPatienceMs)) << "the program did not end";
    EXPECT_LT(NowMs() - started, 20000);
    EXPECT_GE(silent.Accepted(), 1);
}

}  // namespace
