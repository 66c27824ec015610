// The frame's business-menu requests: posted, the entries' states refreshed
// first, and the leaving-mode forms held back while the mode is 0.

#include "screen/tests/ScreenKit.h"

#include <gtest/gtest.h>

namespace {

// A frame that notes the business-menu entries whose state it is asked.
class CMenuFrame : public CHvFrame {
public:
    CMenuFrame() : CHvFrame("G", "P") {}
    void OnMainMenuUIEvent(UINT id) override
    {
        asked.push_back(id);
        CHvFrame::OnMainMenuUIEvent(id);
    }
    std::vector<UINT> asked;
};

}  // namespace

TEST(HvFrameBusinessMenu, RequestsRunAfterTheEventAndFollowTheMode)
{
    CTestApp app;
    CHvBusinessMenuList list;
    list.AddMenuData("収支", 9001, 2, "");
    list.AddMenuData("見出し", 9000, 1, "");
    list.AddMenuData("明細", 9002, 2, "");
    const struct {
        int line;
        int mode;     // SetMenuMode before the request; -1 leaves the mode alone
        int request;  // 0 OpenBusinessMenu (5, 1), 1 the no-active leaving form, 2 the leaving form
        int opens;
        long flag;  // the flag the view library gets
    } cases[] = {
        {__LINE__, -1, 0, 1, 1},  // the mode starts at 1
        {__LINE__, -1, 1, 1, 0},
        {__LINE__, -1, 2, 1, 1},
        {__LINE__, 0, 0, 1, 1},
        {__LINE__, 0, 1, 0, 0},
        {__LINE__, 0, 2, 0, 0},
        {__LINE__, 3, 2, 1, 1},
    };
    for (const auto& c : cases) {
        CMenuFrame frame;
        app.m_pMainWnd = &frame;
        frame.Create();
        if (c.mode >= 0) {
            frame.SetMenuMode(c.mode, 7);
            const auto calls = frame.GetViewCalls("SetMenuModeEx");
            ASSERT_EQ(1u, calls.size()) << c.line;
            EXPECT_EQ((std::vector<long>{1, 1, c.mode, 7}), calls[0].args) << c.line;
            EXPECT_EQ(c.mode, frame.GetMenuMode()) << c.line;
        }
        if (c.request == 0)
            frame.OpenBusinessMenu(5, 1);
        else if (c.request == 1)
            frame.OpenBusinessMenuNoActiveWhenLeavingMode(5);
        else
            frame.OpenBusinessMenuWhenLeavingMode(5);
        // Nothing before the current event ends.
        EXPECT_TRUE(frame.GetViewCalls("OpenBusinessMenu").empty()) << c.line;
        EXPECT_TRUE(frame.asked.empty()) << c.line;
        EXPECT_EQ(1, ViewDrainPostQueue()) << c.line;
        // Every recorded entry (of any list of the process) is refreshed,
        // also when nothing opens; the last three are this test's.
        ASSERT_EQ(static_cast<std::size_t>(CHvBusinessMenuList::m_MenuList.GetSize()), frame.asked.size())
            << c.line;
        ASSERT_LE(2u, frame.asked.size());
        EXPECT_EQ(9001u, frame.asked[frame.asked.size() - 2]) << c.line;
        EXPECT_EQ(9002u, frame.asked.back()) << c.line;
        const auto opened = frame.GetViewCalls("OpenBusinessMenu");
        ASSERT_EQ(static_cast<std::size_t>(c.opens), opened.size()) << c.line;
        if (c.opens) {
            EXPECT_EQ((std::vector<long>{5, c.flag}), opened[0].args) << c.line;
            // The states come first.
            const auto& all = frame.GetViewCalls();
            std::size_t lastState = 0, open = 0;
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (all[i].name == "ChangeMainMenu")
                    lastState = i;
                if (all[i].name == "OpenBusinessMenu")
                    open = i;
            }
            EXPECT_LT(lastState, open) << c.line;
        }
        app.m_pMainWnd = nullptr;
    }
}
