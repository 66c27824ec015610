// The link program on a Japanese desktop: CTest runs this program under
// LANG=ja_JP.UTF-8 (a locale made for the tests where the machine has none).
// The toolkit's own dialogs then speak Japanese while the system's own texts
// stay as they are; a failed write says which file, why (the C library's
// reason, in Japanese) and what to do; the database layer's reason comes in a
// box with the program's title and icon; and the lines the program writes to
// its error stream are UTF-8, the locale's character set, not CP932.
#include "link/CCD0010.h"
#include "link/CRvToKqApp.h"
#include "link/RvxMessage.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "link/wx/RecordListView.h"
#include "link/wx/WindowParts.h"
#include "link/wx/tests/WindowStepsKit.h"
#include "link/wx/tests/X11CallerKit.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxUiHost.h"

#include <gtest/gtest.h>

#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The environment names the Japanese locale and the machine has it (false
// where the tests could not make it).
bool JapaneseLocaleAvailable()
{
    const char* lang = std::getenv("LANG");
    if (!lang || std::string(lang).rfind("ja_JP", 0) != 0)
        return false;
    const locale_t japanese = ::newlocale(LC_ALL_MASK, lang, static_cast<locale_t>(0));
    if (!japanese)
        return false;
    ::freelocale(japanese);
    return true;
}

// Skips where the Japanese locale is not there; else the program must have
// taken it at start-up (the toolkit's start does it).
#define REQUIRE_JAPANESE_DESKTOP()                                                                                \
    do {                                                                                                          \
        if (!JapaneseLocaleAvailable())                                                                           \
            GTEST_SKIP() << "no Japanese locale here (tests/fixtures/make-test-locale.sh could not make it)";     \
        const char* messages = std::setlocale(LC_MESSAGES, nullptr);                                              \
        ASSERT_EQ(std::string(messages ? messages : ""), std::getenv("LANG")) << "the program kept the C locale"; \
    } while (false)

// The texts of the labels inside a button of the toolkit's dialog, as shown
// (a mnemonic without its underscore; UTF-8), read through GTK itself: the dialog is
// the toolkit's native one, with no windows of wx inside.
std::string ToolkitButtonText(wxFileDialog* dialog, int response)
{
    using Walk = void (*)(void*, void*);
    static auto forAll = reinterpret_cast<void (*)(void*, Walk, void*)>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
    static auto isA =
        reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    static auto labelType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_label_get_type"));
    static auto containerType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    static auto labelText = reinterpret_cast<const char* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_label_get_text"));
    static auto forResponse =
        reinterpret_cast<void* (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_widget_for_response"));
    if (!forAll || !isA || !labelType || !containerType || !labelText || !forResponse)
        return "(GTK not found)";
    void* button = forResponse(dialog->GetHandle(), response);
    if (!button)
        return "(no button)";
    struct Collect {
        static void Into(void* widget, void* text)
        {
            if (isA(widget, labelType()))
                *static_cast<std::string*>(text) += labelText(widget);
            if (isA(widget, containerType()))
                forAll(widget, &Collect::Into, text);
        }
    };
    std::string text;
    Collect::Into(button, &text);
    return text;
}

constexpr int kGtkResponseCancel = -6;
constexpr int kGtkResponseAccept = -3;

// The stand-alone run on a fixture record: the save dialog comes with the
// toolkit's Japanese buttons around the system's own title; the user saves in
// a folder where a folder already has the file's name, and the box says so
// with the C library's Japanese reason; the dialog offered again is
// cancelled, and then the record list.
TEST(JapaneseDesktop, TheSaveDialogSpeaksJapaneseAndAFailedWriteSaysWhyInJapanese)
{
    REQUIRE_JAPANESE_DESKTOP();
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    ASSERT_NE(server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)}), 0)
        << server.LastError();
    const fs::path taken = settings.Dir() / "taken";
    fs::create_directories(taken);
    WriteStandAloneSettings(settings, server, settings.Dir());

    std::string cancelText, saveText, title, failedPath, boxText;
    const auto running = std::make_shared<bool>(true);
    OnTheSaveDialogOfTheFirstRecord(running, [&](wxFileDialog* save) {
        cancelText = ToolkitButtonText(save, kGtkResponseCancel);
        saveText = ToolkitButtonText(save, kGtkResponseAccept);
        title = WxTestCp932(save->GetMessage());
        fs::create_directory(taken / Utf8(save->GetFilename()));
        failedPath = taken.string() + "/" + WxTestCp932(save->GetFilename());
        WhenReady(running, MessageBoxShown, [&] {
            boxText = MessageBoxText(WxTestFindDialog("messageBox"));
            // Esc in the dialog offered again goes back to the record list,
            // and Esc there ends the run.
            WhenReady(running, SaveDialogReady, [running] {
                FindFileDialog()->EndModal(wxID_CANCEL);
                WhenReady(
                    running, [] { return !FindFileDialog() && WxTestFindDialog("recordListDialog"); },
                    [] { WxTestPressKey(WxTestFindDialog("recordListDialog"), WXK_ESCAPE); });
            });
            PressOnlyButton(WxTestFindDialog("messageBox"));
        });
        SaveIn(running, save, taken);
    });
    EXPECT_EQ(RunStandAlone(running), 1);
    // The toolkit's own buttons, from its Japanese catalogue ("C" and "S"
    // are their access keys); in the C locale they read "Cancel" and "Save".
    EXPECT_EQ(cancelText, reinterpret_cast<const char*>(u8"キャンセル(C)"));
    EXPECT_EQ(saveText, reinterpret_cast<const char*>(u8"保存(S)"));
    // The system's own title, as it stands.
    EXPECT_EQ(title, "名前を付けて保存");
    // Which file (once), why ("Is a directory" in the C library's Japanese)
    // and what to do.
    EXPECT_EQ(boxText, WithoutLineBreaks(std::string(kRvToKqExportFailedText) + "\n" + "ファイル「" + failedPath +
                                     "」を置き換えられません（ディレクトリです）。別の名前を付けるか、"
                                     "その名前のフォルダーやファイルを確かめてください。"));
}

// The record list over a server folder that is not there: the database
// layer's reason, which says what to do, in a box with the program's title
// and its warning icon; the list stays empty.
TEST(JapaneseDesktop, TheDatabaseLayersReasonComesInABoxWithTheProgramsTitleAndIcon)
{
    REQUIRE_JAPANESE_DESKTOP();
    LinkSettingsFolder settings;
    const std::string missing = (settings.Dir() / "no-such-server").string();
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + missing + "\"\n");

    std::string boxText, boxCaption;
    bool icon = false;
    long rows = -1;
    const auto running = std::make_shared<bool>(true);
    WhenReady(running, MessageBoxShown, [&] {
        wxDialog* box = WxTestFindDialog("messageBox");
        boxText = MessageBoxText(box);
        boxCaption = WxTestCp932(box->GetTitle());
        for (wxWindow* child : box->GetChildren())
            icon = icon || wxDynamicCast(child, wxStaticBitmap) != nullptr;
        WhenReady(
            running, [] { return WxTestFindDialog("recordListDialog") != nullptr; },
            [&] {
                wxDialog* list = WxTestFindDialog("recordListDialog");
                if (auto* control = wxDynamicCast(list->FindWindow("recordList"), wxListCtrl))
                    rows = control->GetItemCount();
                WxTestPressKey(list, WXK_ESCAPE);
            });
        PressOnlyButton(box);
    });
    EndTheRunLater(running, kWxTestPatienceMs);

    CUiWxHost host;
    UiSetHost(&host);
    std::unique_ptr<CRvRecordListDialog> dialog = RvWxCreateRecordList(RvxLinkLinked, 0);
    EXPECT_EQ(dialog->DoModal(), 2);
    *running = false;
    UiSetHost(nullptr);

    EXPECT_EQ(boxText, WithoutLineBreaks("サーバーのフォルダー「" + missing +
                                     "」がありません。設定のサーバー（キー「Common\\Vorrine」の値「Server」）を"
                                     "確かめてください。"));
    EXPECT_EQ(boxCaption, std::string(GetLinkTitle().GetString()));
    EXPECT_TRUE(icon) << "the box shows no icon";
    EXPECT_EQ(rows, 0);
}

// The installed program started by a caller, on the demo data, with an output
// file in a folder that is not there: the reason on the error stream is the
// locale's UTF-8, with the C library's Japanese reason in it.
TEST(JapaneseDesktop, TheErrorStreamCarriesUtf8)
{
    REQUIRE_JAPANESE_DESKTOP();
    using namespace x11kit;
    const fs::path root = fs::temp_directory_path() / ("vanta-japanese-desktop-" + std::to_string(::getpid()));
    fs::remove_all(root);
    struct Cleanup {
        fs::path path;
        ~Cleanup() { fs::remove_all(path); }
    } cleanup{root};
    const std::string demoSettings = MakeDemoData((root / "demo").string());
    ASSERT_FALSE(demoSettings.empty()) << "the demo data could not be made";
    FakeCaller caller(0, 784, 320, 240);
    ASSERT_TRUE(caller.Ok());
    const fs::path output = root / "no-such-folder" / "out.XML";
    // The error stream joins the captured output.
    Child program({"/bin/sh", "-c", "exec \"$0\" \"$1\" 2>&1", WxTestBinDir() + "/Tavrix",
                   std::to_string(caller.Id()) + ",1024,5," + output.string()},
                  {"VANTA_SETTINGS_DIR=" + demoSettings}, true);
    ASSERT_TRUE(program.Started());
    const std::optional<std::string> list = WaitForWindow(u8"開く", program, kWxTestPatienceMs);
    ASSERT_TRUE(list) << "the record list did not appear";
    ASSERT_TRUE(PressKey(*list, "Return"));
    ASSERT_TRUE(caller.WaitForMessage()) << "no result message";
    EXPECT_EQ(program.Wait(kWxTestPatienceMs).value_or(-1), 2);
    const std::string said = program.Output();
    // UTF-8 bytes, as the terminal and the journal of a Japanese desktop read
    // them (u8 literals keep them UTF-8 in this CP932-compiled source).
    const std::string path = output.string();
    // The path once: the writer's reason names it.
    const std::string expected = "Tavrix: " + std::string(reinterpret_cast<const char*>(u8"ファイル「")) + path +
                                 reinterpret_cast<const char*>(
                                     u8"」を作れません（そのようなファイルやディレクトリはありません）。"
                                     u8"書き込みのできるフォルダーか確かめてください。\n");
    EXPECT_NE(said.find(expected), std::string::npos) << said;
}

}  // namespace
