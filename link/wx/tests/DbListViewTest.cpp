// The database list, a message box and the progress window as real windows.
#include "link/tests/DatabaseListKit.h"
#include "link/tests/LinkTestKit.h"
#include "link/wx/DatabaseListView.h"
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "tests/fixtures/WxTestKit.h"
#include "storage/ArnwSession.h"
#include "storage/DbPath.h"
#include "platform/uiwx/WxProgress.h"
#include "platform/uiwx/WxText.h"
#include "platform/uiwx/WxUiHost.h"
#include "values/util/CmxMessageBox.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/statbmp.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

}  // namespace

TEST(DbListView, ShowsTheRowsAndEnterConfirmsThePreselectedRow)
{
    LinkSettingsFolder settings;
    const std::string server = (settings.Dir() / "server").string();
    ASSERT_TRUE(LinkMakeDatabaseListServer(server));
    settings.WriteUser(
        "[VESK\\Vesk]\nstring \"TarnProductCode\" = \"P1\"\n[VESK\\Vesk\\Login]\ndword \"State\" = 1\n"
        "[Common\\Vorrine]\nstring \"Server\" = \"" +
        server + "\"\n");
    CUiWxHost host;
    UiSetHost(&host);

    std::vector<std::string> headers, rows;
    std::vector<int> widths;
    std::vector<bool> fits;
    long selected = -2;
    std::string title;
    WxTestRunLater([&] {
        wxDialog* dialog = WxTestFindDialog("databaseListDialog");
        ASSERT_NE(nullptr, dialog);
        title = WxTestCp932(dialog->GetTitle());
        auto* list = wxDynamicCast(dialog->FindWindow("databaseList"), wxListCtrl);
        ASSERT_NE(nullptr, list);
        for (int c = 0; c < list->GetColumnCount(); ++c) {
            wxListItem column;
            column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
            list->GetColumn(c, column);
            headers.push_back(WxTestCp932(column.GetText()) +
                              (column.GetAlign() == wxLIST_FORMAT_CENTRE ? "|centre" : "|left"));
            widths.push_back(list->GetColumnWidth(c));
            // Every text of the column fits it, with room for the cell's margins.
            int widest = list->GetTextExtent(column.GetText()).GetWidth();
            for (int r = 0; r < list->GetItemCount(); ++r)
                widest = std::max(widest, list->GetTextExtent(list->GetItemText(r, c)).GetWidth());
            fits.push_back(widest + 8 <= list->GetColumnWidth(c));
        }
        for (int r = 0; r < list->GetItemCount(); ++r)
            rows.push_back(WxTestCp932(list->GetItemText(r, 0)) + "|" + WxTestCp932(list->GetItemText(r, 1)));
        selected = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
        WxTestPressKey(dialog, WXK_RETURN);
    });
    WxTestCancelLater("databaseListDialog", kWxTestPatienceMs);

    CVorrBopDBInfo info;
    info.m_strDBName = "first";
    info.m_strDispName = "同じ名前";
    EXPECT_EQ(1, RvWxChooseDatabase(info, nullptr));
    UiSetHost(nullptr);

    EXPECT_EQ("事業者データベース一覧", title);
    EXPECT_EQ((std::vector<std::string>{"データベース名称|left", "最終保存年月日|centre"}), headers);
    // The system's widths, widened where the toolkit's font needs more.
    ASSERT_EQ(2u, widths.size());
    EXPECT_GE(widths[0], 242);
    EXPECT_GE(widths[1], 126);
    EXPECT_EQ((std::vector<bool>{true, true}), fits) << widths[0] << " " << widths[1];
    EXPECT_EQ((std::vector<std::string>{"本社|", "同じ名前|", "同じ名前|2024/11/30 18:00:05"}), rows);
    EXPECT_EQ(2, selected);
    EXPECT_EQ(CString("second"), info.m_strDBName);
}

TEST(DbListView, MessageBoxShowsItsButtonsAndEscCancels)
{
    CUiWxHost host;
    UiSetHost(&host);
    std::vector<std::string> labels;
    std::string defaultLabel, title;
    bool hasIcon = false;
    WxTestRunLater([&] {
        wxDialog* box = WxTestFindDialog("messageBox");
        ASSERT_NE(nullptr, box);
        title = WxTestCp932(box->GetTitle());
        for (wxWindow* child : box->GetChildren()) {
            if (auto* b = dynamic_cast<wxButton*>(child))
                labels.push_back(WxTestCp932(b->GetLabel()));
            hasIcon = hasIcon || dynamic_cast<wxStaticBitmap*>(child) != nullptr;
        }
        if (auto* def = wxDynamicCast(box->GetDefaultItem(), wxButton))
            defaultLabel = WxTestCp932(def->GetLabel());
        WxTestPressKey(box, WXK_ESCAPE);
    });
    WxTestCancelLater("messageBox", kWxTestPatienceMs);
    const unsigned result = CmxMessageBox("保存しますか？", "所得税", MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2);
    UiSetHost(nullptr);

    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ("所得税", title);
    EXPECT_EQ((std::vector<std::string>{"OK", "キャンセル"}), labels);
    EXPECT_EQ("キャンセル", defaultLabel);
    EXPECT_TRUE(hasIcon);
}

TEST(DbListView, ProgressWindowFollowsTheBarWhileStarted)
{
    CUiWxProcessingMsg progress;
    COrlithProcessingMsg& base = progress;
    progress.SetWindowCaption("書き込み");
    progress.StartProcessingMsg(0, 0, 0);
    wxFrame* frame = progress.GetWindow();
    ASSERT_NE(nullptr, frame);
    auto* gauge = wxDynamicCast(frame->FindWindow("progressBar"), wxGauge);
    ASSERT_NE(nullptr, gauge);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ("書き込み", WxTestCp932(frame->GetTitle()));

    progress.GetProgressControl()->SetRange(0, 1000);
    progress.GetProgressControl()->SetPos(250);
    EXPECT_EQ(1000, gauge->GetRange());
    EXPECT_EQ(250, gauge->GetValue());
    EXPECT_EQ(250, base.GetProgressControl()->GetPos());

    // Through a pointer to the windowless base the bar is the drawing one.
    base.GetProgressControl()->SetPos(700);
    EXPECT_EQ(700, gauge->GetValue());
    base.SetMessageString("様式");
    EXPECT_EQ(700, gauge->GetValue());

    base.PauseProcessingMsg(1);
    EXPECT_FALSE(frame->IsShown());
    base.PauseProcessingMsg(0);
    EXPECT_TRUE(frame->IsShown());
    base.EndProcessingMsg();
    EXPECT_FALSE(frame->IsShown());
}

// The data-model controller's progress window is the host's: the drawing
// window while the program's window host is installed, the windowless one
// without it.
TEST(DbListView, TheControllersProgressWindowIsTheHosts)
{
    {
        CRvDataModelCtrl headless(1, "");
        ASSERT_NE(headless.GetProcessingMsg(), nullptr);
        EXPECT_EQ(dynamic_cast<CUiWxProcessingMsg*>(headless.GetProcessingMsg()), nullptr);
    }
    CUiWxHost host;
    UiSetHost(&host);
    {
        CRvDataModelCtrl withWindows(1, "");
        auto* window = dynamic_cast<CUiWxProcessingMsg*>(withWindows.GetProcessingMsg());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetWindow(), nullptr);  // nothing shown before a start
        CRvDataModelCtrl silent(0, "");
        EXPECT_EQ(silent.GetProcessingMsg(), nullptr);
    }
    UiSetHost(nullptr);
}

TEST(DbListView, EscAnswersTheCancelOrNoButtonOfEachSet)
{
    struct Case {
        unsigned style;
        unsigned escape;
    };
    const Case cases[] = {
        {MB_OK, IDOK},    {MB_OKCANCEL, IDCANCEL},    {MB_ABORTRETRYIGNORE, 0},         {MB_YESNOCANCEL, IDCANCEL},
        {MB_YESNO, IDNO}, {MB_RETRYCANCEL, IDCANCEL}, {MB_CANCELTRYCONTINUE, IDCANCEL}, {0x7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.escape, UiWxMessageEscapeResult(c.style)) << c.style;
    // Every button of every set has its label.
    for (unsigned style = MB_OK; style <= MB_CANCELTRYCONTINUE; ++style)
        for (unsigned result : UiMessageBoxButtons(style))
            EXPECT_NE(nullptr, UiWxMessageButtonLabel(result)) << style << "/" << result;
    EXPECT_STREQ("再実行", UiWxMessageButtonLabel(IDTRYAGAIN));
    EXPECT_EQ(nullptr, UiWxMessageButtonLabel(8));
}

// A button shows its label through the catalogue; without an entry, or
// without a catalogue, the default label.
TEST(DbListView, MessageBoxButtonsShowTheirLocalisedLabels)
{
    EXPECT_EQ("はい", std::string(UiWxMessageButtonText(IDYES).GetString()));
    LinkInstalledTexts texts(u8"key MSGBOX_YES = \"Yes\"\n");
    ASSERT_TRUE(texts.Installed());
    EXPECT_EQ("Yes", std::string(UiWxMessageButtonText(IDYES).GetString()));
    EXPECT_EQ("いいえ", std::string(UiWxMessageButtonText(IDNO).GetString()));
    EXPECT_EQ("", std::string(UiWxMessageButtonText(8).GetString()));
}
