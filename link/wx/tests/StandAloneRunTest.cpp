// The link program started by a user on the demo data, end to end on an X
// server: the record list appears, F5 opens the search filter, Esc closes the
// filter and then the record list, and the program ends; F3 opens the list of
// business-operator databases. Screenshots of the windows go to the
// artifacts folder.
#include "platform/uiwx/WxScreenshot.h"

#include <gtest/gtest.h>

#include "link/wx/tests/X11CallerKit.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace x11kit;

// The demo data in a folder of this test's own, removed at the end.
struct DemoFolder {
    explicit DemoFolder(const std::string& name)
        : root(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        settings = MakeDemoData((root / "demo").string());
    }
    ~DemoFolder() { fs::remove_all(root); }
    fs::path root;
    std::string settings;  // empty: the demo data could not be made
};

TEST(StandAloneRun, RecordListThenFilterDialogThenEscBothEndsTheProgram)
{
    const DemoFolder demo("vanta-stand-alone");
    const fs::path artifacts = WxTestArtifacts();
    const std::string& settings = demo.settings;
    ASSERT_FALSE(settings.empty()) << "the demo data could not be made";

    Child program({WxTestBinDir() + "/Tavrix"}, {"VANTA_SETTINGS_DIR=" + settings});
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> list = WaitForWindow(u8"開く", program, kWxTestPatienceMs);
    ASSERT_TRUE(list) << "the record list did not appear";
    SleepMs(300);  // let it draw its rows
    EXPECT_TRUE(UiSaveScreenshot((artifacts / "record-list.png").c_str()));

    ASSERT_TRUE(PressKey(*list, "F5"));
    const std::optional<std::string> filter = WaitForWindow(u8"検索（フィルタ）", program, kWxTestPatienceMs);
    ASSERT_TRUE(filter) << "the filter dialog did not appear";
    SleepMs(300);
    EXPECT_TRUE(UiSaveScreenshot((artifacts / "filter-dialog-standalone.png").c_str()));

    ASSERT_TRUE(PressKey(*filter, "Escape"));
    SleepMs(300);
    ASSERT_TRUE(program.Running()) << "Esc in the filter dialog ended the program";
    ASSERT_TRUE(PressKey(*list, "Escape"));
    EXPECT_TRUE(program.Wait(kWxTestPatienceMs)) << "the program did not end";
}

// F3 in the record list opens the list of business-operator databases on the
// demo data (its settings have the cloud client installed and logged in);
// Esc closes it and leaves the record list open.
TEST(StandAloneRun, F3OpensTheDatabaseListOnTheDemoData)
{
    const DemoFolder demo("vanta-stand-alone-f3");
    const std::string& settings = demo.settings;
    ASSERT_FALSE(settings.empty()) << "the demo data could not be made";

    Child program({WxTestBinDir() + "/Tavrix"}, {"VANTA_SETTINGS_DIR=" + settings});
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> list = WaitForWindow(u8"開く", program, kWxTestPatienceMs);
    ASSERT_TRUE(list) << "the record list did not appear";
    SleepMs(300);
    ASSERT_TRUE(PressKey(*list, "F3"));
    const std::optional<std::string> databases = WaitForWindow(u8"事業者データベース一覧", program, kWxTestPatienceMs);
    ASSERT_TRUE(databases) << "the database list did not appear";
    SleepMs(300);
    EXPECT_TRUE(UiSaveScreenshot((fs::path(WxTestArtifacts()) / "database-list-demo.png").c_str()));
    ASSERT_TRUE(PressKey(*databases, "Escape"));
    SleepMs(300);
    ASSERT_TRUE(program.Running()) << "Esc in the database list ended the program";
    ASSERT_TRUE(PressKey(*list, "Escape"));
    EXPECT_TRUE(program.Wait(kWxTestPatienceMs)) << "the program did not end";
}

// The shown window of the program's own (the record list: its other
// windows are not mapped), once there; nullopt when none comes in time.
std::optional<std::string> ShownWindowOf(Child& program)
{
    for (int waited = 0; waited <= kWxTestPatienceMs && program.Running(); waited += 100) {
        const std::optional<std::string> found =
            Xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(program.Id()), "--class", "Tavrix"});
        if (found && !found->empty())
            return found->substr(0, found->find('\n'));
        SleepMs(100);
    }
    return std::nullopt;
}

// A user who starts the program a second time (two records at once) finds
// the second record list beside the first, not exactly on it, so that both
// can be seen and told apart.
TEST(StandAloneRun, ASecondStartOpensItsRecordListBesideTheFirst)
{
    const DemoFolder demo("vanta-stand-alone-twice");
    const std::string& settings = demo.settings;
    ASSERT_FALSE(settings.empty()) << "the demo data could not be made";

    Child first({WxTestBinDir() + "/Tavrix"}, {"VANTA_SETTINGS_DIR=" + settings});
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitForWindow(u8"開く", first, kWxTestPatienceMs)) << "the first record list did not appear";
    const std::optional<std::string> firstList = ShownWindowOf(first);
    ASSERT_TRUE(firstList);
    SleepMs(300);
    Child second({WxTestBinDir() + "/Tavrix"}, {"VANTA_SETTINGS_DIR=" + settings});
    ASSERT_TRUE(second.Started());
    const std::optional<std::string> secondList = ShownWindowOf(second);
    ASSERT_TRUE(secondList) << "the second record list did not appear";
    ASSERT_NE(*firstList, *secondList);
    SleepMs(500);  // moved aside once shown
    const std::optional<Rect> a = Geometry(*firstList);
    const std::optional<Rect> b = Geometry(*secondList);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(std::abs(a->x - b->x) >= 16 || std::abs(a->y - b->y) >= 16)
        << "both at " << a->x << "," << a->y << " and " << b->x << "," << b->y;
    EXPECT_TRUE(UiSaveScreenshot((fs::path(WxTestArtifacts()) / "record-list-twice.png").c_str()));
    ASSERT_TRUE(PressKey(*secondList, "Escape"));
    EXPECT_TRUE(second.Wait(kWxTestPatienceMs)) << "the second program did not end";
    ASSERT_TRUE(PressKey(*firstList, "Escape"));
    EXPECT_TRUE(first.Wait(kWxTestPatienceMs)) << "the first program did not end";
}

}  // namespace
