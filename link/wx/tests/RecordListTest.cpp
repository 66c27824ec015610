// The record list as a real window over a fixture database: its caption,
// columns, function keys and rows in the sort order; Enter on the record with
// a password opens the password dialog, a wrong password there lets the user
// try again, and cancelling it keeps the list open with the record unlocked.
// In stand-alone mode Enter asks for the file in the save dialog; cancelling
// that, too, keeps the list open and the record unlocked. The program's
// stand-alone run, with these windows, says why a file could not be written
// and offers the save dialog again.
#include "link/CCD0010.h"
#include "link/CRvToKqApp.h"
#include "link/RvxMessage.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "link/wx/RecordListView.h"
#include "link/wx/SaveAsDialog.h"
#include "link/wx/WindowParts.h"
#include "link/wx/tests/WindowStepsKit.h"
#include "tests/fixtures/WxTestKit.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxScreenshot.h"
#include "platform/uiwx/WxText.h"
#include "platform/uiwx/WxUiHost.h"
#include "storage/BrelDataModel.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Selects a row as a click does: its state and the control's event.
void SelectRow(wxListCtrl* rows, long item)
{
    rows->SetItemState(item, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, rows->GetId());
    event.m_itemIndex = item;
    event.SetEventObject(rows);
    rows->GetEventHandler()->ProcessEvent(event);
}

}  // namespace

TEST(RecordListWindow, ListsTheRecordsAndACancelledPasswordKeepsTheListOpen)
{
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    std::vector<long> keys;
    const CRvFixtureRecord records[] = {
        {"0002", "佐藤花子", 0, 1, 1, CCmxIsValueFmDate(2024, 3, 15)},
        {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2023, 3, 15)},
        {"0001", "山田太郎", 0, 1, 1, CCmxIsValueFmDate(2024, 3, 15)},
        {"0003", "鈴木一郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15), {{70, true}}, "pw"},
    };
    for (const CRvFixtureRecord& r : records) {
        keys.push_back(server.AddRecord("bop1", r));
        ASSERT_NE(keys.back(), 0) << server.LastError();
    }
    settings.WriteUser(server.SettingsText());

    std::string caption, firstTitle, f4Label;
    std::vector<std::string> codes, kinds;
    int narrowest = 1 << 20;  // the least room a cell's text leaves in its column
    bool passwordShown = false, retryOffered = false, stillOpen = false, lockable = false;
    WxTestRunLater([&] {
        wxDialog* list = WxTestFindDialog("recordListDialog");
        ASSERT_NE(list, nullptr);
        caption = WxTestCp932(list->GetTitle());
        if (auto* f4 = wxDynamicCast(list->FindWindow("keyF4"), wxButton))
            f4Label = WxTestCp932(f4->GetLabel());
        auto* rows = wxDynamicCast(list->FindWindow("recordList"), wxListCtrl);
        ASSERT_NE(rows, nullptr);
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT);
        rows->GetColumn(0, column);
        firstTitle = WxTestCp932(column.GetText());
        long passwordRow = -1;
        for (long i = 0; i < rows->GetItemCount(); ++i) {
            codes.push_back(WxTestCp932(rows->GetItemText(i, 0)));
            kinds.push_back(WxTestCp932(rows->GetItemText(i, 5)));
            if (codes.back() == "0003")
                passwordRow = i;
            // No text is cut: each fits its column with room to spare (the
            // control draws a cell's text inset and cuts it short with "..."
            // where it does not fit; the date and time of the last column
            // did not).
            for (int p = 0; p < rows->GetColumnCount(); ++p)
                narrowest =
                    std::min(narrowest, rows->GetColumnWidth(p) - rows->GetTextExtent(rows->GetItemText(i, p)).x);
        }
        ASSERT_GE(passwordRow, 0);
        SelectRow(rows, passwordRow);
        WxTestPump(200);
        UiSaveScreenshot((WxTestArtifacts() + "/RecordList.png").c_str());

        // Enter runs the check, which opens the password dialog. A wrong
        // password keeps it open with the field emptied; then Esc.
        WxTestRunLater([&] {
            wxDialog* password = WxTestFindDialog("passwordDialog");
            passwordShown = password != nullptr;
            if (!password)
                return;
            if (auto* text = wxDynamicCast(password->FindWindow("passwordText"), wxTextCtrl)) {
                text->SetValue("wrong");
                WxTestPressKey(password, WXK_RETURN);
                retryOffered = password->IsShown() && password->IsModal() && text->GetValue().empty();
            }
            WxTestPressKey(password, WXK_ESCAPE);
        });
        WxTestPressKey(list, WXK_RETURN);
        stillOpen = list->IsShown() && list->IsModal();

        std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
        CRvRecordStore::Error error;
        lockable = store->Open(server.Folder().c_str(), "bop1", error) && store->Lock(keys[3], error) != nullptr;
        WxTestPressKey(list, WXK_ESCAPE);
    });
    WxTestCancelLater("passwordDialog", kWxTestPatienceMs);
    WxTestCancelLater("recordListDialog", kWxTestPatienceMs);

    std::unique_ptr<CRvRecordListDialog> dialog = RvWxCreateRecordList(RvxLinkLinked, 0);
    EXPECT_EQ(dialog->DoModal(), 2);

    EXPECT_EQ(caption, "開く");
    EXPECT_GE(narrowest, 8) << "a text of the list is cut";
    EXPECT_EQ(firstTitle, "個人コード");
    EXPECT_EQ(f4Label, "F4 表示切替");
    // Client code, then the later return year first.
    EXPECT_EQ(codes, (std::vector<std::string>{"0001", "0001", "0002", "0003"}));
    EXPECT_EQ(kinds, (std::vector<std::string>{"白色", "青色", "白色", "青色"}));
    EXPECT_TRUE(passwordShown);
    EXPECT_TRUE(retryOffered);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(lockable);
    std::shared_ptr<void> lock;
    dialog->GetLock(lock);
    EXPECT_EQ(lock, nullptr);
}

// A header dragged onto another column's place moves its column there, the
// rows following; a press and release on one header still sorts by it.
TEST(RecordListWindow, HeadersDraggedToAnotherPlaceMoveTheirColumns)
{
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    for (const CRvFixtureRecord& r : {CRvFixtureRecord{"0002", "佐藤花子", 0, 1, 1, CCmxIsValueFmDate(2024, 3, 15)},
                                      CRvFixtureRecord{"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2023, 3, 15)}})
        ASSERT_NE(server.AddRecord("bop1", r), 0) << server.LastError();
    settings.WriteUser(server.SettingsText());

    std::vector<std::string> titles, firstRow, afterClick;
    WxTestRunLater([&] {
        wxDialog* list = WxTestFindDialog("recordListDialog");
        ASSERT_NE(list, nullptr);
        auto* rows = wxDynamicCast(list->FindWindow("recordList"), wxListCtrl);
        ASSERT_NE(rows, nullptr);
        wxWindow* header = nullptr;
        for (wxWindow* child : rows->GetChildren())
            if (static_cast<void*>(child) == static_cast<void*>(rows->m_headerWin))
                header = child;
        ASSERT_NE(header, nullptr);
        auto mouse = [header](wxEventType type, int x) {
            wxMouseEvent event(type);
            event.m_x = x;
            event.m_y = 5;
            event.SetEventObject(header);
            header->GetEventHandler()->ProcessEvent(event);
        };
        auto middle = [rows](int position) {
            int x = 0;
            for (int p = 0; p < position; ++p)
                x += rows->GetColumnWidth(p);
            return x + rows->GetColumnWidth(position) / 2;
        };
        // The client code (position 0) dropped on the return year (position 2).
        mouse(wxEVT_LEFT_DOWN, middle(0));
        mouse(wxEVT_LEFT_UP, middle(2));
        for (int p = 0; p < 3; ++p) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT);
            rows->GetColumn(p, column);
            titles.push_back(WxTestCp932(column.GetText()));
            firstRow.push_back(WxTestCp932(rows->GetItemText(0, p)));
        }
        // A press and release on the name (now position 0) sorts by names.
        mouse(wxEVT_LEFT_DOWN, middle(0));
        mouse(wxEVT_LEFT_UP, middle(0));
        for (long i = 0; i < rows->GetItemCount(); ++i)
            afterClick.push_back(WxTestCp932(rows->GetItemText(i, 0)));
        WxTestPressKey(list, WXK_ESCAPE);
    });
    WxTestCancelLater("recordListDialog", kWxTestPatienceMs);
    std::unique_ptr<CRvRecordListDialog> dialog = RvWxCreateRecordList(RvxLinkLinked, 0);
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(titles, (std::vector<std::string>{"氏名", "申告年度", "個人コード"}));
    ASSERT_EQ(firstRow.size(), 3u);
    EXPECT_EQ(firstRow[0], "山田太郎");  // the sort text's order: client code first
    EXPECT_EQ(firstRow[2], "0001");
    EXPECT_EQ(afterClick, (std::vector<std::string>{"佐藤花子", "山田太郎"}));
}

TEST(RecordListWindow, StandAloneAsksForTheFileAndACancelKeepsTheListOpen)
{
    // The file dialog keeps its settings in memory: the test's X server has
    // no session bus for the desktop's settings store.
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    LinkSettingsFolder settings;
    CRvFixtureServer server((settings.Dir() / "server").string());
    ASSERT_TRUE(server.IsReady()) << server.LastError();
    ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
    const long key = server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)});
    ASSERT_NE(key, 0) << server.LastError();
    const std::string folder = settings.Dir().string();
    settings.WriteUser(server.SettingsText() + "string \"ExportFolder\" = \"" + folder + "\"\n");

    std::string name, directory, title;
    bool stillOpen = false, lockable = false;
    WxTestRunLater([&] {
        wxDialog* list = WxTestFindDialog("recordListDialog");
        ASSERT_NE(list, nullptr);
        // The first record is selected: Enter takes it. The file dialog is
        // looked for until it is shown.
        std::function<void(int)> cancelSave = [&](int triesLeft) {
            wxFileDialog* save = FindFileDialog();
            if (!save) {
                if (triesLeft > 0)
                    WxTestRunLater([&, triesLeft] { cancelSave(triesLeft - 1); }, 100);
                return;
            }
            name = WxTestCp932(save->GetFilename());
            directory = WxTestCp932(save->GetDirectory());
            title = WxTestCp932(save->GetMessage());
            save->EndModal(wxID_CANCEL);
        };
        WxTestRunLater([&] { cancelSave(kWxTestPatienceMs / 100); }, 100);
        WxTestPressKey(list, WXK_RETURN);
        stillOpen = list->IsShown() && list->IsModal();
        std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
        CRvRecordStore::Error error;
        lockable = store->Open(server.Folder().c_str(), "bop1", error) && store->Lock(key, error) != nullptr;
        WxTestPressKey(list, WXK_ESCAPE);
    });
    WxTestCancelLater("recordListDialog", kWxTestPatienceMs);

    std::unique_ptr<CRvRecordListDialog> dialog = RvWxCreateRecordList(RvxLinkStandAlone, 0);
    EXPECT_EQ(dialog->DoModal(), 2);
    EXPECT_EQ(title, "名前を付けて保存");
    EXPECT_EQ(name.rfind("0001山田太郎_", 0), 0u) << name;
    EXPECT_NE(name.find("年分.XML"), std::string::npos) << name;
    EXPECT_EQ(directory, folder);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(lockable);
    EXPECT_TRUE(dialog->GetOutputPath().IsEmpty());
}

// The stand-alone run of the program, with its windows, on a fixture record:
// the user moves the save dialog to a folder that cannot take the file (its
// name is taken there by a folder), so the box says so with the path and the
// writer's reason, and the save dialog comes again with the same name and
// folder while the record stays loaded and locked. Cancelling there goes
// back to the record list with the record let go, as cancelling the first
// save dialog does, and Esc in the list ends the run as cancelled (1) with
// no folder remembered; another folder takes the file and is remembered.
TEST(StandAloneExport, AFileThatCannotBeWrittenIsSaidAndTheSaveDialogComesAgain)
{
    ::setenv("GSETTINGS_BACKEND", "memory", 0);
    const struct {
        int line;
        bool chooseAnother;  // in the dialog offered again; else cancel it
        int code;
    } cases[] = {
        {__LINE__, false, 1},
        {__LINE__, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LinkSettingsFolder settings;
        CRvFixtureServer server((settings.Dir() / "server").string());
        ASSERT_TRUE(server.IsReady()) << server.LastError();
        ASSERT_TRUE(server.AddDatabase("bop1", "本社", 1)) << server.LastError();
        const long key = server.AddRecord("bop1", {"0001", "山田太郎", 0, 1, 0, CCmxIsValueFmDate(2024, 3, 15)});
        ASSERT_NE(key, 0) << server.LastError();
        const std::filesystem::path last = settings.Dir() / "last", taken = settings.Dir() / "taken",
                                    another = settings.Dir() / "another";
        for (const std::filesystem::path& folder : {last, taken, another})
            std::filesystem::create_directories(folder);
        // The product's program file with its version, which the file names.
        WriteStandAloneSettings(settings, server, last);

        // What each window showed, and the record's state behind the box and
        // behind the dialog offered again.
        struct Offer {
            std::string name, folder, utf8Name;
        } first, again;
        std::string failedPath, boxText, boxCaption;
        int boxes = 0;
        bool lockedBehindTheBox = false, lockedBehindTheDialog = false, loadedBehindTheDialog = false;
        bool listAgain = false, lockedBehindTheListAgain = true;
        auto lockedNow = [&] {
            std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
            CRvRecordStore::Error error;
            return store->Open(server.Folder().c_str(), "bop1", error) && store->Lock(key, error) == nullptr;
        };
        auto offer = [](wxFileDialog* save) {
            return Offer{WxTestCp932(save->GetFilename()), WxTestCp932(save->GetDirectory()),
                         Utf8(save->GetFilename())};
        };
        const auto running = std::make_shared<bool>(true);

        OnTheSaveDialogOfTheFirstRecord(running, [&](wxFileDialog* save) {
            first = offer(save);
            std::filesystem::create_directory(taken / first.utf8Name);
            failedPath = taken.string() + "/" + first.name;
            WhenReady(running, MessageBoxShown, [&] {
                wxDialog* box = WxTestFindDialog("messageBox");
                ++boxes;
                boxText = MessageBoxText(box);
                boxCaption = WxTestCp932(box->GetTitle());
                lockedBehindTheBox = lockedNow();
                WhenReady(running, SaveDialogReady, [&] {
                    wxFileDialog* save = FindFileDialog();
                    again = offer(save);
                    lockedBehindTheDialog = lockedNow();
                    loadedBehindTheDialog = CmxGetDataModel() != nullptr;
                    if (c.chooseAnother) {
                        SaveIn(running, save, another);
                    } else {
                        // Esc goes back to the record list, the record let
                        // go; Esc there ends the run.
                        save->EndModal(wxID_CANCEL);
                        WhenReady(
                            running, [] { return !FindFileDialog() && WxTestFindDialog("recordListDialog"); },
                            [&] {
                                listAgain = true;
                                lockedBehindTheListAgain = lockedNow();
                                WxTestPressKey(WxTestFindDialog("recordListDialog"), WXK_ESCAPE);
                            });
                    }
                });
                PressOnlyButton(box);
            });
            SaveIn(running, save, taken);
        });
        const int code = RunStandAlone(running);

        EXPECT_EQ(code, c.code);
        EXPECT_EQ(first.folder, last.string());
        EXPECT_EQ(first.name.rfind("0001山田太郎_", 0), 0u) << first.name;
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(boxCaption, std::string(GetMessageCaption().GetString()));
        // Which file, why (the C library's reason, in the C locale here) and
        // what to do, in the system's text.
        const std::string reason = "ファイル「" + failedPath + "」を置き換えられません（" + std::strerror(EISDIR) +
                                   "）。別の名前を付けるか、その名前のフォルダーやファイルを確かめてください。";
        EXPECT_EQ(boxText, WithoutLineBreaks(std::string(kRvToKqExportFailedText) + "\n" + reason));
        EXPECT_EQ(listAgain, !c.chooseAnother);
        if (!c.chooseAnother)
            EXPECT_FALSE(lockedBehindTheListAgain) << "the record stayed locked behind the record list";
        EXPECT_TRUE(lockedBehindTheBox);
        EXPECT_EQ(again.name, first.name);
        EXPECT_EQ(again.folder, taken.string());
        EXPECT_TRUE(lockedBehindTheDialog);
        EXPECT_TRUE(loadedBehindTheDialog);
        EXPECT_FALSE(lockedNow()) << "the run ended with the record locked";
        EXPECT_EQ(std::filesystem::exists(another / first.utf8Name), c.chooseAnother);
        if (c.chooseAnother) {
            // The record loaded before the failure is the one written.
            std::ifstream in(another / first.utf8Name, std::ios::binary);
            const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(xml.find("<KOMONSAKINAME>山田太郎</KOMONSAKINAME>"), std::string::npos);
        }
        EXPECT_EQ(std::string(GetExportFolder().GetString()), c.chooseAnother ? another.string() : last.string());
    }
}
