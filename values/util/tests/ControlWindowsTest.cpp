// The controls' and the dialog base's windows as the window host makes them:
// without windows Create gives 0 and the logic works alone; with a host that
// makes windows, the window's reports reach the control's handlers and the
// window shows every text the control takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/util/BrelNormalControlDialog.h"
#include "values/util/CmxEditControls.h"

namespace {

// A host whose windows only record: the dialog gets the window id 77, an edit
// keeps its events and the texts shown.
class RecordingHost : public CUiHost {
public:
    struct Edit : CUiEditWindow {
        std::vector<std::string>* shown;
        void ShowText(const char* text) override { shown->push_back(text); }
    };
    struct Dialog : CUiDialogWindow {
        std::uint64_t GetWindowId() const override { return 77; }
    };
    std::unique_ptr<CUiEditWindow> CreateEdit(CUiEditEvents& e, DWORD style, const UiRect&, UiWindowId parent,
                                              UINT id) override
    {
        if (parent != 77)
            return nullptr;
        events = &e;
        lastStyle = style;
        lastId = id;
        auto edit = std::make_unique<Edit>();
        edit->shown = &shown;
        return edit;
    }
    std::unique_ptr<CUiDialogWindow> CreateDialogWindow(UINT templateId, UiWindowId) override
    {
        if (!UiFindDialogTemplate(templateId))
            return nullptr;
        return std::make_unique<Dialog>();
    }
    CUiEditEvents* events = nullptr;
    DWORD lastStyle = 0;
    UINT lastId = 0;
    std::vector<std::string> shown;
};

class ReadyDialog : public CBrelNormalControlDialog {
public:
    using CBrelNormalControlDialog::CBrelNormalControlDialog;
    int inits = 0;

protected:
    int OnInitDialog() override { return ++inits; }
};

TEST(ControlWindows, WithoutWindowsCreateGivesNoneAndTheLogicWorksAlone)
{
    UiRegisterDialogTemplate(4101, {"TEST_4101", "確認", 300, 120});
    ReadyDialog dialog(4101, 0);
    EXPECT_EQ(dialog.Create(), 0);
    EXPECT_EQ(dialog.GetSafeHwnd(), 0u);
    EXPECT_EQ(dialog.inits, 0);
    CCmxHyphenEdit edit;
    EXPECT_EQ(edit.Create(WS_VISIBLE, {10, 10, 40, 30}, dialog.GetSafeHwnd(), 1001), 0);
    EXPECT_EQ(edit.HasWindow(), 0);
    edit.OnLButtonDown();
    EXPECT_EQ(edit.GetCheck(), 1);
}

TEST(ControlWindows, TheWindowReportsReachTheHandlersAndShowTheControlsText)
{
    RecordingHost host;
    UiSetHost(&host);
    UiRegisterDialogTemplate(4102, {"TEST_4102", "確認", 300, 120});
    ReadyDialog unknown(4999, 0);
    EXPECT_EQ(unknown.Create(), 0);  // no such template
    ReadyDialog dialog(4102, 0);
    ASSERT_EQ(dialog.Create(), 1);
    EXPECT_EQ(dialog.inits, 1);
    EXPECT_EQ(dialog.GetSafeHwnd(), 77u);

    CCmxHyphenEdit hyphen;
    EXPECT_EQ(hyphen.Create(WS_VISIBLE | ES_READONLY, {10, 10, 40, 30}, 76, 1001), 0);  // not our dialog
    ASSERT_EQ(hyphen.Create(WS_VISIBLE, {10, 10, 40, 30}, dialog.GetSafeHwnd(), 1001), 1);
    EXPECT_EQ(host.lastId, 1001u);
    EXPECT_EQ(hyphen.GetDlgCtrlID(), 1001u);
    CUiEditEvents& window = *host.events;
    struct Step {
        int line;
        char event;  // c character, k key, m left click, s SetCheck
        unsigned arg;
        bool passedOn;
        const char* text;
    };
    const Step steps[] = {
        {__LINE__, 'c', 'a', false, ""},  // a letter leaves the text alone
        {__LINE__, 'm', 0, true, "-"},
        {__LINE__, 'c', '-', false, "-"},
        {__LINE__, 'k', CMX_KEY_BACK, true, ""},
        {__LINE__, 'c', '-', false, "-"},
        {__LINE__, 'k', CMX_KEY_DELETE, true, ""},
        {__LINE__, 's', 1, false, "-"},
        {__LINE__, 'm', 0, true, ""},
    };
    for (const Step& s : steps) {
        host.shown.clear();
        const std::string before = window.GetEditText().GetString();
        bool passed = false;
        switch (s.event) {
        case 'c': passed = window.OnEditChar(s.arg); break;
        case 'k': passed = window.OnEditKeyDown(s.arg); break;
        case 'm': passed = window.OnEditLButtonDown(); break;
        default: hyphen.SetCheck(static_cast<int>(s.arg)); break;
        }
        EXPECT_EQ(passed, s.passedOn) << "line " << s.line;
        EXPECT_EQ(std::string(window.GetEditText().GetString()), s.text) << "line " << s.line;
        // every change of the text is shown in the window
        if (before != s.text) {
            EXPECT_EQ(host.shown, std::vector<std::string>{s.text}) << "line " << s.line;
        }
    }

    // A quote-refusing edit: a refused character stops, a text the window's
    // own handling changed is taken over.
    CBrelNCDEdit text;
    ASSERT_EQ(text.Create(WS_VISIBLE | ES_READONLY, {10, 40, 200, 60}, dialog.GetSafeHwnd(), 1002), 1);
    EXPECT_TRUE(text.IsReadOnly());
    EXPECT_FALSE(host.events->OnEditChar('"'));
    EXPECT_TRUE(host.events->OnEditChar('x'));
    host.events->OnEditTextChanged("abc");
    EXPECT_EQ(std::string(text.GetText().GetString()), "abc");
    UiSetHost(nullptr);
}

}  // namespace
