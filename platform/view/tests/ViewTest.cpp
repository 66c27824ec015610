#include "platform/view/ViewBases.h"
#include "platform/view/ViewWnd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string TempFolder()
{
    char name[] = "/tmp/viewtestXXXXXX";
    return ::mkdtemp(name);
}

// A board that records the focus notifications it hears, and may name a
// control to focus next when one loses the focus.
class CFocusBoard : public CWysiwygBoard {
public:
    CFocusBoard(CWysiwygSheet* sheet) : CWysiwygBoard(500, sheet) {}
    UINT NotifyFocusFromControl(UINT ctrl, BOOL gaining, UINT other) override
    {
        heard.push_back({ctrl, gaining ? 1u : 0u, other});
        if (!gaining && redirect) {
            const UINT next = redirect;
            redirect = 0;
            return next;
        }
        return 0;
    }
    struct Heard {
        UINT ctrl, gaining, other;
    };
    std::vector<Heard> heard;
    UINT redirect = 0;
};

class CClosingWnd : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        got.push_back({message, wParam, lParam});
        if (message == WM_USER + 1)
            ViewPostMessage(this, WM_USER + 2, 0, 0);  // posted while draining
        return 0;
    }
    struct Got {
        UINT message;
        WPARAM w;
        LPARAM l;
    };
    std::vector<Got> got;
};

}  // namespace

// The layout text: one control per line, in list order, with an optional
// caption; comments and blank lines are skipped.
TEST(ViewBoardLayout, IsReadFromTheResourceChainInLineOrder)
{
    const std::string first = TempFolder(), second = TempFolder();
    std::ofstream(second + "/board-700.layout") << "# control kind x y w h caption\n"
                                                << "1001 107 10 20 80 16\n"
                                                << "\n"
                                                << "1000 0 10 0 60 16 \"収入 # 金額\"\n"
                                                << "1005 108 10 40 120 16  # a text\n";
    std::ofstream(second + "/board-701.layout") << "1001 107 10 20 80\n";
    ViewSetResourceFolders({first, second});
    EXPECT_EQ(second + "/board-700.layout", ViewFindResource("board", 700, "layout"));
    EXPECT_EQ("", ViewFindResource("board", 702, "layout"));

    CWendalBoard board(700, nullptr);
    ASSERT_TRUE(board.Create());
    CArray<ItemResIDKind> list;
    const struct {
        int line;
        UINT id;
        int kind;
        int background;
    } cases[] = {
        {__LINE__, 1001, 107, 20},
        {__LINE__, 1000, 0, 11},
        {__LINE__, 1005, 108, 20},
    };
    ASSERT_EQ(3, board.GetItemResIDList(list));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].id, list[static_cast<INT_PTR>(i)].nResID) << cases[i].line;
        EXPECT_EQ(cases[i].kind, list[static_cast<INT_PTR>(i)].nKind) << cases[i].line;
        EXPECT_EQ(cases[i].background, board.GetItemColor(cases[i].id, 3)) << cases[i].line;
    }

    // A line short of a number keeps nothing of the file.
    CWendalBoard bad(701, nullptr);
    bad.Create();
    EXPECT_EQ(0, bad.GetItemResIDList(list));
    ViewSetResourceFolders({});
}

// Control state is kept per control and read back; colours go back to the
// layout's defaults.
TEST(ViewBoardState, KeepsWhatWasSet)
{
    CWendalBoard board(1, nullptr);
    board.AddControl(1001, 107);
    board.AddControl(1002, 14);
    board.SetItemString(1001, "1,234");
    board.SetEnableControl(1001, FALSE);
    board.SetReadOnlyMode(1002, TRUE);
    board.ChangeItemColor(1001, 3, 22);
    EXPECT_EQ(CString("1,234"), board.GetItemString(1001));
    EXPECT_FALSE(board.IsEnableControl(1001));
    EXPECT_TRUE(board.IsEnableControl(1002));
    EXPECT_TRUE(board.GetReadOnlyMode(1002));
    EXPECT_EQ(22, board.GetItemColor(1001, 3));
    board.ResetItemColor(1001);
    EXPECT_EQ(20, board.GetItemColor(1001, 3));
    EXPECT_EQ(-1, board.GetItemColor(9999, 3));
    EXPECT_EQ(5u, board.GetViewCalls().size());
    const auto set = board.GetViewCalls("SetItemString");
    ASSERT_EQ(1u, set.size());
    EXPECT_EQ(1001, set[0].args[0]);
    EXPECT_EQ(CString("1,234"), set[0].texts[0]);
}

// Moving the focus tells the control that loses it first, then the one that
// gains it; a control named by the loss gets the focus instead.
TEST(ViewBoardFocus, TellsTheLossBeforeTheGain)
{
    CFocusBoard board(nullptr);
    board.AddControl(1001, 107);
    board.AddControl(1004, 107);
    board.AddControl(1005, 108);
    board.SetControlFocus(1001, 0);
    board.SetControlFocus(1004, 0);
    board.redirect = 1005;
    board.SetControlFocus(1001, 0);
    const struct {
        int line;
        UINT ctrl, gaining, other;
    } cases[] = {
        {__LINE__, 1001, 1, 0},    {__LINE__, 1001, 0, 1004}, {__LINE__, 1004, 1, 1001},
        {__LINE__, 1004, 0, 1001}, {__LINE__, 1001, 1, 1004}, {__LINE__, 1001, 0, 1005},
        {__LINE__, 1005, 1, 1001},
    };
    ASSERT_EQ(std::size(cases), board.heard.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(cases[i].ctrl, board.heard[i].ctrl) << cases[i].line;
        EXPECT_EQ(cases[i].gaining, board.heard[i].gaining) << cases[i].line;
        EXPECT_EQ(cases[i].other, board.heard[i].other) << cases[i].line;
    }
    EXPECT_EQ(1005u, board.GetCurrentControlFocus());
}

// Posted messages run in order when the queue is drained, also those posted
// meanwhile; a window that goes takes its messages with it.
TEST(ViewPostQueue, RunsInOrderWhenDrained)
{
    CClosingWnd wnd;
    ViewPostMessage(&wnd, WM_USER + 10, 7, 0);
    ViewPostMessage(&wnd, WM_USER + 1, 0, 0x10001);
    EXPECT_EQ(2, ViewGetPostQueueSize());
    EXPECT_TRUE(wnd.got.empty());
    EXPECT_EQ(3, ViewDrainPostQueue());
    ASSERT_EQ(3u, wnd.got.size());
    EXPECT_EQ(WM_USER + 10, wnd.got[0].message);
    EXPECT_EQ(7u, wnd.got[0].w);
    EXPECT_EQ(0x10001, wnd.got[1].l);
    EXPECT_EQ(WM_USER + 2, wnd.got[2].message);
    {
        CClosingWnd gone;
        ViewPostMessage(&gone, WM_USER + 10, 0, 0);
    }
    EXPECT_EQ(0, ViewDrainPostQueue());
}

// Destroying a window runs its WM_DESTROY while it still exists, then its
// children's, and the frame's books leave it as their windows go.
TEST(ViewWindows, DestroyParentFirstAndBooksLeaveTheFrame)
{
    CWendalFrame frame;
    CWendalBook one(&frame, 1, "", ""), two(&frame, 2, "", "");
    CWendalSheet sheet(&one, 100);
    frame.Create();
    one.Create();
    two.Create();
    sheet.Create();
    EXPECT_EQ(&one, frame.MDIGetActive());
    EXPECT_EQ(&sheet, one.GetCurrentSheet());
    ASSERT_EQ(2, frame.GetBookCount());
    one.OnClose();
    EXPECT_FALSE(one.HasWindow());
    EXPECT_FALSE(sheet.HasWindow());
    ASSERT_EQ(1, frame.GetBookCount());
    EXPECT_EQ(&two, frame.MDIGetActive());
    frame.OnClose();
    EXPECT_FALSE(two.HasWindow());
    EXPECT_FALSE(frame.HasWindow());
    EXPECT_EQ(0, frame.GetBookCount());
}

// Menus: items by ID and by position; enabling and graying.
TEST(ViewMenu, ItemsByIdAndPosition)
{
    CMenu popup, menu;
    popup.AppendMenu(MF_STRING, 0x8001, "開く");
    menu.AppendMenu(MF_STRING, 0x8003, "保存");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendPopup(&popup, "ファイル");
    menu.AppendMenu(MF_GRAYED, 0xE001, "終了");
    const struct {
        int line;
        int position;
        UINT id;
    } cases[] = {{__LINE__, 0, 0x8003}, {__LINE__, 1, 0}, {__LINE__, 2, 0xFFFFFFFF}, {__LINE__, 3, 0xE001}, {__LINE__, 4, 0xFFFFFFFF}};
    for (const auto& c : cases)
        EXPECT_EQ(c.id, menu.GetMenuItemID(c.position)) << c.line;
    EXPECT_EQ(&popup, menu.GetSubMenu(2));
    EXPECT_EQ(MF_GRAYED, menu.GetMenuState(0xE001, MF_BYCOMMAND));
    EXPECT_EQ(MF_GRAYED, menu.EnableMenuItem(0xE001, MF_BYCOMMAND | MF_ENABLED));
    EXPECT_EQ(MF_ENABLED, menu.GetMenuState(0xE001, MF_BYCOMMAND));
    EXPECT_EQ(MF_ENABLED, menu.EnableMenuItem(0x8003, MF_BYCOMMAND | MF_GRAYED));
    EXPECT_EQ(MF_GRAYED, menu.GetMenuState(0, MF_BYPOSITION));
    EXPECT_EQ(0xFFFFFFFFu, menu.EnableMenuItem(0x9999, MF_GRAYED));
    CString text;
    menu.GetMenuString(3, text, MF_BYPOSITION);
    EXPECT_EQ(CString("終了"), text);
}
