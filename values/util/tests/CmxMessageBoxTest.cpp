#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "values/util/CmxMessageBox.h"
#include "values/util/CmxWindow.h"

namespace {

class Frame : public CUiMainFrame {
public:
    void SetStatusBar(int pane, const char* text) override { panes.push_back(std::to_string(pane) + ":" + text); }
    std::vector<std::string> panes;
};

class MessageBoxes : public ::testing::Test {
protected:
    void SetUp() override { UiSetHost(&host); }
    void TearDown() override { UiSetHost(nullptr); }
    CUiScriptedHost host;
};

TEST_F(MessageBoxes, OwnedByTheSafeOwnerOfTheActiveWindow)
{
    struct Case {
        UiWindowId active, safeOwner;
        unsigned style;
        std::vector<unsigned> script;
        unsigned expected;
        UiWindowId owner;
    } cases[] = {
        {0, 0, MB_OK | MB_ICONEXCLAMATION, {}, IDOK, 0},  // no active window: unowned, still answered
        {0x2a00005, 0x2a00001, MB_YESNO, {IDNO}, IDNO, 0x2a00001},
        {0x2a00005, 0x2a00001, MB_YESNOCANCEL | MB_DEFBUTTON3, {}, IDCANCEL, 0x2a00001},
        {0x77, 0x77, 0x8, {IDOK}, 0, 0x77},  // a style with no button set can not be shown
    };
    for (const Case& c : cases) {
        CUiScriptedHost scripted;
        UiSetHost(&scripted);
        scripted.SetActiveWindow(c.active, c.safeOwner);
        for (unsigned b : c.script)
            scripted.Answer(b);
        EXPECT_EQ(CmxMessageBox("保存しますか？", "所得税", c.style), c.expected);
        ASSERT_EQ(scripted.Shown().size(), 1u);
        const UiMessageBoxRequest& shown = scripted.Shown()[0];
        EXPECT_EQ(shown.owner, c.owner);
        EXPECT_EQ(std::string(shown.text), "保存しますか？");
        EXPECT_EQ(std::string(shown.caption), "所得税");
        EXPECT_EQ(shown.style, c.style);  // style bits unchanged
    }
    // Without any host installed the box is answered by its default button.
    UiSetHost(nullptr);
    EXPECT_EQ(CmxMessageBox(nullptr, nullptr, MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
}

TEST_F(MessageBoxes, StatusBarOnlyWithAMainFrame)
{
    EXPECT_EQ(CmxGetFrameWindow(), nullptr);
    CmxSetStatusBar(1, "nothing happens");
    Frame frame;
    host.SetMainFrame(&frame);
    EXPECT_EQ(CmxGetFrameWindow(), &frame);
    CmxSetStatusBar(1, "計算中");
    CmxSetStatusBar(0, nullptr);
    EXPECT_EQ(frame.panes, (std::vector<std::string>{"1:計算中", "0:"}));
}

}  // namespace
