// The product family's dialog base and check-mark edit as real windows: the
// dialog of a numbered template is shown modeless with its caption, and the
// edit made in it answers clicks, typed characters and Backspace as a check
// mark, showing what its logic holds.
#include "tests/fixtures/WxTestKit.h"
#include "platform/uiwx/WxUiHost.h"
#include "values/util/BrelNormalControlDialog.h"
#include "values/util/CmxEditControls.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <string>

namespace {

void Send(wxWindow* window, wxEvent& event)
{
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

void Click(wxWindow* window)
{
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    Send(window, event);
}

void Type(wxWindow* window, wxChar ch)
{
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = ch;
    event.m_uniChar = ch;
    Send(window, event);
}

void Press(wxWindow* window, int key)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    Send(window, event);
}

}  // namespace

TEST(ControlWindows, TheHyphenEditInAModelessTemplateDialog)
{
    CUiWxHost host;
    UiSetHost(&host);
    UiRegisterDialogTemplate(4201, {"TEST_4201_TITLE", "チェック", 320, 140});
    CBrelNormalControlDialog dialog(4201, 0);
    ASSERT_EQ(dialog.Create(), 1);
    WxTestPump(200);
    wxDialog* shown = WxTestFindDialog("dialog4201");
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsModal());
    EXPECT_EQ(WxTestCp932(shown->GetTitle()), "チェック");
    EXPECT_EQ(shown->GetClientSize(), wxSize(320, 140));
    ASSERT_NE(dialog.GetSafeHwnd(), 0u);

    CCmxHyphenEdit edit;
    ASSERT_EQ(edit.Create(WS_VISIBLE | WS_TABSTOP, {20, 20, 60, 44}, dialog.GetSafeHwnd(), 1001), 1);
    auto* control = wxDynamicCast(shown->FindWindow(1001), wxTextCtrl);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetPosition(), wxPoint(20, 20));

    Click(control);
    EXPECT_EQ(WxTestCp932(control->GetValue()), "-");
    EXPECT_EQ(edit.GetCheck(), 1);
    Type(control, 'a');  // ignored
    EXPECT_EQ(WxTestCp932(control->GetValue()), "-");
    Press(control, WXK_BACK);
    EXPECT_EQ(WxTestCp932(control->GetValue()), "");
    EXPECT_EQ(edit.GetCheck(), 0);
    Type(control, '-');
    EXPECT_EQ(WxTestCp932(control->GetValue()), "-");
    edit.SetCheck(0);
    EXPECT_EQ(WxTestCp932(control->GetValue()), "");

    dialog.DestroyWindow();
    WxTestPump(200);
    EXPECT_EQ(WxTestFindDialog("dialog4201"), nullptr);
    EXPECT_EQ(dialog.GetSafeHwnd(), 0u);
    UiSetHost(nullptr);
}
