// The link program started by a user on the demo data, end to end on an X
// server: the record list appears, F5 opens the search filter, Esc closes the
// filter and then the record list, and the program ends; F3 opens the list of
// business-operator databases. Screenshots of the windows go to the
// artifacts folder.
#include "platform/uiwx/WxScreenshot.h"

#include <gtest/gtest.h>

#include "link/wx/tests/X11CallerKit.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace x11kit;

TEST(StandAloneRun, RecordListThenFilterDialogThenEscBothEndsTheProgram)
{
    const fs::path root = fs::temp_directory_path() / ("vanta-stand-alone-" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove_all(path); }
    } cleanup{root};
    const fs::path artifacts = WxTestArtifacts();
    const std::string settings = MakeDemoData((root / "demo").string());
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
    const fs::path root = fs::temp_directory_path() / ("vanta-stand-alone-f3-" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove_all(path); }
    } cleanup{root};
    const std::string settings = MakeDemoData((root / "demo").string());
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

}  // namespace
