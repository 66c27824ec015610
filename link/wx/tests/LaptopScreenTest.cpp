// The windows of the link program on a laptop's screen, 1366 x 768 (CTest
// runs this program on an X server of that size): each long message of the
// record list and the database layer fits the screen in lines that keep the
// Japanese line-breaking rules, and the save dialog, which GTK opens taller
// than that screen, fits it with its buttons.
#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/CRvToKqApp.h"
#include "link/RvxMessage.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "link/wx/tests/WindowStepsKit.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/UiTextWrap.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxScreenshot.h"
#include "platform/uiwx/WxUiHost.h"
#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "tests/fixtures/WxTestKit.h"
#include "values/util/CmxMessageBox.h"

#include <gtest/gtest.h>

#include <wx/display.h>
#include <wx/stattext.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;

// The screen is the laptop's: the test means nothing on another.
void ExpectTheLaptopScreen()
{
    const wxRect screen = wxDisplay(0u).GetGeometry();
    ASSERT_EQ(screen.GetWidth(), kScreenWidth) << "run it on a screen of 1366 x 768 (VANTA_XVFB_SCREEN)";
    ASSERT_EQ(screen.GetHeight(), kScreenHeight) << "run it on a screen of 1366 x 768 (VANTA_XVFB_SCREEN)";
}

// Where an X window is on the screen, and its size.
struct Placement {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
    bool known = false;
};

Placement PlacementOf(unsigned long window)
{
    static Display* display = XOpenDisplay(nullptr);
    Placement p;
    if (!display || !window)
        return p;
    XWindowAttributes attributes;
    Window child = 0;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &p.x, &p.y, &child))
        return p;
    p.width = static_cast<unsigned>(attributes.width);
    p.height = static_cast<unsigned>(attributes.height);
    p.known = true;
    return p;
}

bool OnTheScreen(const Placement& p)
{
    return p.known && p.x >= 0 && p.y >= 0 && p.x + static_cast<int>(p.width) <= kScreenWidth &&
           p.y + static_cast<int>(p.height) <= kScreenHeight;
}

std::string Describe(const Placement& p)
{
    return p.known ? std::to_string(p.width) + "x" + std::to_string(p.height) + "+" + std::to_string(p.x) + "+" +
                         std::to_string(p.y)
                   : "not shown";
}

// The texts of the boxes that the record list shows through the database
// layer, as the program makes them: no server set, a database whose key
// file is missing, a server that cannot be reached.
std::vector<std::string> LongMessagesOfTheRecordList()
{
    std::vector<std::string> texts;
    CUiScriptedHost host;
    UiSetHost(&host);
    {
        LinkSettingsFolder settings;
        CRvDataList list("SYOTOKU", "Rv52");
        list.InitDataList();
    }
    {
        LinkSettingsFolder settings;
        CRvFixtureServer server((settings.Dir() / "a-long-folder-name-of-the-office" / "server").string());
        EXPECT_TRUE(server.IsReady() && server.AddDatabase("bop1", "本社", 1)) << server.LastError();
        EXPECT_NE(0, server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)}));
        settings.WriteUser(server.SettingsText());
        CArnwSession1::CloseKeptConnections();
        const fs::path noKeys = settings.Dir() / "no-keys";
        fs::create_directories(noKeys);
        const char* keys = std::getenv("VANTA_KEY_DIR");
        const std::string keysBefore = keys ? keys : "";
        ::setenv("VANTA_KEY_DIR", noKeys.c_str(), 1);
        CRvDataList list("SYOTOKU", "Rv52");
        std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
        CCD0010 dialog(RvxLinkStandAlone, list, *store);
        dialog.OnInitDialog();
        ::setenv("VANTA_KEY_DIR", keysBefore.c_str(), 1);
        CArnwSession1::CloseKeptConnections();
    }
    CArnwSession1 unreachable;
    if (!unreachable.OpenCommon("pg://127.0.0.1:1", false))
        host.ShowMessageBox({0, CommCreateErrorInfo().message, "", MB_OK});
    UiSetHost(nullptr);
    for (const UiMessageBoxRequest& shown : host.Shown())
        texts.push_back(shown.text.GetString());
    EXPECT_GE(texts.size(), 2u) << "the record list showed fewer boxes than expected";
    return texts;
}

// Each long message in the program's box: the box is on the screen, no line
// is wider than the box's line width, and no line starts or ends where the
// rules forbid it.
TEST(LaptopScreen, EachLongMessageFitsTheScreenInLinesThatKeepTheRules)
{
    ExpectTheLaptopScreen();
    std::vector<std::string> texts = LongMessagesOfTheRecordList();
    for (const char* code : {"ESD010", "ESD020"})
        for (const char* server : {"/srv/vanta/data", "pg:office"})
            texts.push_back(RvxInUseText(code, server).GetString());
    // The holder named as fully as the lock can tell it.
    CPravLockHolder process;
    process.kind = CPravLockHolder::kProcess;
    process.user = "kaori.yamamoto";
    process.program = "vanta-demo-serv";
    process.pid = 4194303;
    texts.push_back(RvxInUseText("ESD010", "/srv/vanta/data", process).GetString());
    CPravLockHolder session;
    session.kind = CPravLockHolder::kSession;
    session.user = "vanta_office";
    session.program = "vanta-demo-server";
    session.login = "kaori.yamamoto";
    session.computer = "desk-accounting-03";
    session.address = "2001:db8:1234:5678::23";
    session.pid = 4194303;
    texts.push_back(RvxInUseText("ESD010", "pg:office", session).GetString());
    for (int id : {18, 19, 33, 54, 56, 71})
        texts.push_back(GetMessageText(id).GetString());
    texts.push_back(std::string(kRvToKqExportFailedText) + "\n/home/kaori/" + std::string(60, 'x') +
                    "/0001山田太郎_令和06年分.XML\nファイル「/home/kaori/0001山田太郎_令和06年分.XML」を置き換えられ"
                    "ません（ディレクトリです）。別の名前を付けるか、その名前のフォルダーやファイルを確かめてください。");

    std::size_t longest = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (texts[i].size() > texts[longest].size())
            longest = i;

    CUiWxHost host;
    UiSetHost(&host);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        const auto running = std::make_shared<bool>(true);
        Placement placement;
        std::vector<std::wstring> lines;
        int widest = 0;
        std::string shown;
        WhenReady(
            running,
            [] {
                wxDialog* box = WxTestFindDialog("messageBox");
                return box && PlacementOf(WxTestXWindowOf(box)).known;
            },
            [&] {
                wxDialog* box = WxTestFindDialog("messageBox");
                placement = PlacementOf(WxTestXWindowOf(box));
                shown = MessageBoxText(box);
                wxStaticText* text = nullptr;
                for (wxWindow* child : box->GetChildren())
                    if (!text)
                        text = dynamic_cast<wxStaticText*>(child);
                if (text) {
                    const wxString label = text->GetLabelText();
                    std::wstring line;
                    for (wxUniChar c : label) {
                        if (c == '\n') {
                            lines.push_back(line);
                            line.clear();
                        } else {
                            line += static_cast<wchar_t>(c.GetValue());
                        }
                    }
                    lines.push_back(line);
                    // A space where a line ends is not shown.
                    for (const std::wstring& l : lines)
                        widest = std::max(widest, text->GetTextExtent(wxString(l.substr(0, l.find_last_not_of(L" \x3000") + 1))).GetWidth());
                }
                if (i == longest) {
                    WxTestPump(300);
                    UiSaveScreenshot((fs::path(WxTestArtifacts()) / "message-1366x768.png").c_str());
                }
                PressOnlyButton(box);
            });
        EndTheRunLater(running, kWxTestPatienceMs);
        CmxMessageBox(texts[i].c_str(), "所得税", MB_ICONEXCLAMATION | MB_OK);
        *running = false;

        EXPECT_TRUE(OnTheScreen(placement)) << Describe(placement);
        EXPECT_EQ(shown, WithoutLineBreaks(texts[i])) << "a character was lost";
        EXPECT_LE(widest, 480);
        EXPECT_FALSE(lines.empty());
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::wstring& line = lines[l];
            if (line.empty())
                continue;
            EXPECT_FALSE(l > 0 && UiTextNoLineStart(line.front())) << "line " << l << " starts with a closing mark";
            std::size_t end = line.find_last_not_of(L" \x3000");
            if (end != std::wstring::npos && l + 1 < lines.size()) {
                EXPECT_FALSE(UiTextNoLineEnd(line[end])) << "line " << l << " ends with an opening mark";
            }
        }
    }
    UiSetHost(nullptr);
}

// The save dialog of a stand-alone run: GTK opens it taller than the
// screen, its buttons below it; it is made to fit, whole on the screen.
TEST(LaptopScreen, TheSaveDialogFitsTheScreen)
{
    ExpectTheLaptopScreen();
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    ASSERT_NE(0, server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)}));
    const fs::path exports = settings.Dir() / "exports";
    fs::create_directories(exports);
    WriteStandAloneSettings(settings, server, exports);

    const auto running = std::make_shared<bool>(true);
    Placement placement;
    OnTheSaveDialogOfTheFirstRecord(running, [&](wxFileDialog*) {
        // The dialog is made to fit once it is shown: wait for that, for as
        // long as the tests wait.
        WhenReady(
            running,
            [&placement] {
                wxFileDialog* save = FindFileDialog();
                const Placement now = save ? PlacementOf(UiWxWindowIdOf(save)) : Placement();
                if (now.known)
                    placement = now;
                return OnTheScreen(now);
            },
            [running] {
                wxFileDialog* save = FindFileDialog();
                WxTestPump(300);
                UiSaveScreenshot((fs::path(WxTestArtifacts()) / "save-dialog-1366x768.png").c_str());
                save->EndModal(wxID_CANCEL);
                // The record list stays open after the save dialog is
                // cancelled: Esc ends it.
                WhenReady(
                    running, [] { return !FindFileDialog() && WxTestFindDialog("recordListDialog"); },
                    [] { WxTestPressKey(WxTestFindDialog("recordListDialog"), WXK_ESCAPE); });
            });
    });
    const int code = RunStandAlone(running);
    EXPECT_NE(code, 0);  // nothing written
    EXPECT_TRUE(OnTheScreen(placement)) << Describe(placement);
    // Not made smaller than a dialog that shows its folder and files.
    EXPECT_GE(placement.height, 400u) << Describe(placement);
}

// A write that fails: the box carries a title though the settings set no
// program title, and the save dialog offered again, which has no record
// list under it, stands where the first one stood (not in the screen's
// corner); Esc there goes back to the record list, as Esc in the first one
// does, and Esc in the list then ends the run as cancelled.
TEST(LaptopScreen, TheSaveDialogOfferedAgainStandsAsTheFirstAndEscGoesBackToTheList)
{
    ExpectTheLaptopScreen();
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    ASSERT_NE(0, server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)}));
    const fs::path taken = settings.Dir() / "taken";
    fs::create_directories(taken);
    WriteStandAloneSettings(settings, server, settings.Dir());

    const auto running = std::make_shared<bool>(true);
    Placement first, second;
    std::string boxTitle;
    bool listAgain = false;
    // Where the shown save dialog stands once it fits the screen.
    auto placed = [](Placement& where) {
        return [&where] {
            wxFileDialog* save = FindFileDialog();
            const Placement now = save ? PlacementOf(UiWxWindowIdOf(save)) : Placement();
            where = now;
            return OnTheScreen(now);
        };
    };
    OnTheSaveDialogOfTheFirstRecord(running, [&](wxFileDialog* save) {
        fs::create_directory(taken / Utf8(save->GetFilename()));
        WhenReady(running, placed(first), [&, save] {
            WhenReady(running, MessageBoxShown, [&] {
                wxDialog* box = WxTestFindDialog("messageBox");
                boxTitle = WxTestCp932(box->GetTitle());
                WhenReady(running, SaveDialogReady, [&] {
                    // Moved where it belongs once shown: give it the time.
                    WxTestPump(500);
                    WhenReady(running, placed(second), [&] {
                        FindFileDialog()->EndModal(wxID_CANCEL);
                        WhenReady(
                            running, [] { return !FindFileDialog() && WxTestFindDialog("recordListDialog"); },
                            [&] {
                                listAgain = true;
                                WxTestPressKey(WxTestFindDialog("recordListDialog"), WXK_ESCAPE);
                            });
                    });
                });
                PressOnlyButton(box);
            });
            SaveIn(running, save, taken);
        });
    });
    const int code = RunStandAlone(running);
    EXPECT_EQ(code, 1);  // cancelled, as Esc in the first save dialog and then in the list
    EXPECT_TRUE(listAgain) << "the record list did not come back";
    EXPECT_EQ(boxTitle, std::string(GetLinkTitle().GetString()));
    ASSERT_TRUE(first.known && second.known) << Describe(first) << " / " << Describe(second);
    EXPECT_LE(std::abs(first.x - second.x), 40) << Describe(first) << " / " << Describe(second);
    EXPECT_LE(std::abs(first.y - second.y), 40) << Describe(first) << " / " << Describe(second);
}

}  // namespace
