// The search filter window as a real window: a client condition set through
// its controls and Enter give IDOK with the filter; Esc leaves the caller's
// filter alone. A picture of the open dialog goes to the test artifacts.
#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "link/tests/LinkTestKit.h"
#include "link/wx/FilterView.h"
#include "tests/fixtures/WxTestKit.h"
#include "platform/uiwx/WxScreenshot.h"
#include "platform/uiwx/WxText.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <string>
#include <unistd.h>

namespace {

// Clicks a radio button as the user would: it is selected and reports it.
void Choose(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(event);
}

class FilterView : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, DataModelComponentInitialize(0, LinkCatalogueBesideProgram().c_str()));
        ASSERT_EQ(1, CreateSearchModel());
    }
    void TearDown() override
    {
        DestroySearchModel();
        DataModelComponentUninitialize();
    }
    LinkSettingsFolder settings;
};

TEST_F(FilterView, ClientConditionThroughTheControlsAndEnterGiveTheFilter)
{
    bool ran = false;
    std::string title, firstTab, secondTab, codeAfterTyping;
    bool codeEnabledBefore = true, codeEnabledAfter = false, fieldEnabledAfter = false, nameShown = true,
         referenceKeyEnabled = true;
    WxTestRunLater(
        [&] {
            wxDialog* dialog = WxTestFindDialog("filterDialog");
            ASSERT_NE(dialog, nullptr);
            ran = true;
            title = WxTestCp932(dialog->GetTitle());
            auto* pages = wxDynamicCast(dialog->FindWindow("pages"), wxNotebook);
            ASSERT_NE(pages, nullptr);
            firstTab = WxTestCp932(pages->GetPageText(0));
            secondTab = WxTestCp932(pages->GetPageText(1));
            auto* contains = wxDynamicCast(dialog->FindWindow("clientCondition2"), wxRadioButton);
            auto* code = wxDynamicCast(dialog->FindWindow("clientCode"), wxTextCtrl);
            auto* name = dialog->FindWindow("clientName");
            auto* field = dialog->FindWindow("clientField");
            auto* f3 = dialog->FindWindow("keyF3");
            ASSERT_TRUE(contains && code && name && field && f3);
            codeEnabledBefore = code->IsEnabled();
            referenceKeyEnabled = f3->IsEnabled();
            Choose(contains);
            codeEnabledAfter = code->IsEnabled();
            fieldEnabledAfter = field->IsEnabled();
            nameShown = name->IsShown();
            code->SetValue(UiWxText("１２"));  // full width: the code edit makes it half width
            codeAfterTyping = WxTestCp932(code->GetValue());
            WxTestPump(400);  // lets the theme finish its transitions before the picture
            UiSaveScreenshot((WxTestArtifacts() + "/filter-dialog.png").c_str());
            WxTestPressKey(dialog, WXK_RETURN);
        },
        300);
    WxTestCancelLater("filterDialog", kWxTestPatienceMs);

    CVorrBopDBInfo info;
    CPravDataListFilter filter;
    EXPECT_EQ(RvWxRunFilterDialog(info, nullptr, filter), 1);
    ASSERT_TRUE(ran);
    EXPECT_EQ(title, "検索（フィルタ）");
    EXPECT_EQ(firstTab, "検索");
    EXPECT_EQ(secondTab, "高度な検索");
    EXPECT_FALSE(codeEnabledBefore);
    EXPECT_FALSE(referenceKeyEnabled);
    EXPECT_TRUE(codeEnabledAfter);
    EXPECT_TRUE(fieldEnabledAfter);
    EXPECT_FALSE(nameShown);
    EXPECT_EQ(codeAfterTyping, "12");
    EXPECT_EQ(std::string(filter.GetFilterString().GetString()), "( KomonsakiCode like '%12%' )");
    ASSERT_EQ(filter.GetConditions().size(), 1u);
    EXPECT_EQ(std::string(filter.GetConditions()[0].text.GetString()), "12");
    EXPECT_FALSE(filter.HasCodeFilter());
}

// With the user's screen property "EnterMove" 1, Enter in the client code
// moves the focus on and leaves the dialog open; full-move mode off keeps Tab
// off the read-only database name.
TEST_F(FilterView, EnterMovesLikeTabWhenTheScreenPropertySaysSo)
{
    settings.WriteUser("[SYOTOKU\\Rv52]\n[SYOTOKU\\Rv52\\ScreenProperty]\ndword \"EnterMove\" = 1\n");
    bool ran = false, focusedBefore = false, movedOn = false, stillOpen = false, nameByKeyboard = true;
    WxTestRunLater(
        [&] {
            wxDialog* dialog = WxTestFindDialog("filterDialog");
            ASSERT_NE(dialog, nullptr);
            ran = true;
            Choose(wxDynamicCast(dialog->FindWindow("clientCondition2"), wxRadioButton));
            auto* code = wxDynamicCast(dialog->FindWindow("clientCode"), wxTextCtrl);
            ASSERT_NE(code, nullptr);
            code->SetFocus();
            WxTestPump(200);
            focusedBefore = wxWindow::FindFocus() == code;
            WxTestPressKey(dialog, WXK_RETURN);
            WxTestPump(200);
            movedOn = wxWindow::FindFocus() != code;
            stillOpen = dialog->IsModal();
            nameByKeyboard = dialog->FindWindow("databaseName")->CanAcceptFocusFromKeyboard();
            WxTestPressKey(dialog, WXK_ESCAPE);
        },
        300);
    WxTestCancelLater("filterDialog", kWxTestPatienceMs);
    CVorrBopDBInfo info;
    CPravDataListFilter filter;
    EXPECT_EQ(RvWxRunFilterDialog(info, nullptr, filter), 2);  // cancelled
    ASSERT_TRUE(ran);
    EXPECT_TRUE(focusedBefore);
    EXPECT_TRUE(movedOn);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(nameByKeyboard);
}

TEST_F(FilterView, EscapeLeavesTheFilterAsItWas)
{
    WxTestRunLater(
        [] {
            wxDialog* dialog = WxTestFindDialog("filterDialog");
            ASSERT_NE(dialog, nullptr);
            Choose(wxDynamicCast(dialog->FindWindow("clientCondition1"), wxRadioButton));
            wxDynamicCast(dialog->FindWindow("clientCode"), wxTextCtrl)->SetValue("9");
            WxTestPressKey(dialog, WXK_ESCAPE);
        },
        300);
    WxTestCancelLater("filterDialog", kWxTestPatienceMs);
    CVorrBopDBInfo info;
    info.m_strDBName = "bop1";
    CPravDataListFilter filter;
    filter.SetFilterString("before");
    EXPECT_EQ(RvWxRunFilterDialog(info, nullptr, filter), 2);
    EXPECT_EQ(std::string(filter.GetFilterString().GetString()), "before");
    EXPECT_EQ(std::string(info.m_strDBName.GetString()), "bop1");
}

}  // namespace
