// A sheet with its title board and board on screen, bound to field objects,
// typed into and moved through with xdotool's keyboard and mouse on an Xvfb
// server of its own. Items: 60001 and 60002 inputs (60002 disabled while the
// flag 60006 is true), 60003 their sum in a display, 60004 switchable (twice
// 60001 while calculated), 60005 a text, 60010 twelve rows shown five per
// page, 60011 the page number in the title.

#include "fields/IDObject.h"
#include "platform/uiwx/WxScreenshot.h"
#include "platform/uiwx/WxText.h"
#include "platform/viewwx/WxBoardWindow.h"
#include "platform/viewwx/WxSheetWindow.h"
#include "platform/viewwx/WxTitleWindow.h"
#include "platform/viewwx/WxViewColours.h"
#include "platform/viewwx/WxViewDialog.h"
#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvFrame.h"
#include "screen/HvPageSheets.h"
#include "screen/HvTitleBoard.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/tests/ScreenTestItems.h"
#include "tests/fixtures/WxTestKit.h"
#include "tests/fixtures/X11TestKit.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace x11kit;

using screentest::CRowAmount;

class CSumAmount : public CIDCalcNumber {
public:
    explicit CSumAmount(int id) : CIDCalcNumber(-1)
    {
        static const int reads[] = {60001, 60002, -1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(60001) + GetBCDValue(60002);
        return 1;
    }
};

class CDoubled : public CIDInputCalcNumber {
public:
    explicit CDoubled(int id) : CIDInputCalcNumber(-1, IDC_IC_CALC)
    {
        static const int reads[] = {60001, -1};
        IDEntry(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD v = GetBCDValue(60001);
        m_Value = v.IsNull() ? v : v * CCmxIsValueBCD(2);
        return 1;
    }
};

// The test sheet: Page Down and Page Up page, F5 switches 60004 to input.
class CWindowSheet : public CHvWysiwygPageCtrlSheet {
    HV_DECLARE_EVENT_MAP(CWindowSheet)
public:
    CWindowSheet(CWendalBook* book, UINT id) : CHvWysiwygPageCtrlSheet(book, id, 0) { SetPageInfoID(60011, -1); }

    // Every output redisplays the whole sheet, so that the calculated
    // controls follow.
    int NotifyKillFocus(UINT, UINT, int, int, int) override
    {
        UpdateBoard(-1, 0, 1);
        return 0;
    }

    int printed = 0;

protected:
    int OnPrint()
    {
        ++printed;
        return 0;
    }
    int OnNextPage()
    {
        NextPage();
        return 0;
    }
    int OnPrevPage()
    {
        PrevPage();
        return 0;
    }
    int OnSwitch()
    {
        if (CIDInputCalc* item = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(60004, 0)))
            item->SetICMode(IDC_IC_INPUT);
        UpdateBoard(-1, 0, 1);
        return 0;
    }
};

HV_BEGIN_EVENT_MAP(CWindowSheet, CHvWysiwygPageCtrlSheet)
    HV_ON_EVENT(EventTypeKey, EventModeNone, VK_NEXT, OnNextPage)
    HV_ON_EVENT(EventTypeKey, EventModeNone, VK_PRIOR, OnPrevPage)
    HV_ON_EVENT(EventTypeFunction, EventModeNone, 5, OnSwitch)
    HV_ON_EVENT(EventTypeIconButton, EventModeNone, 201, OnPrint)
    // The idle state updates keep the button enabled.
    HV_ON_EVENT(EventTypeIconButtonUI, EventModeNone, 201, EnableUI)
HV_END_EVENT_MAP()

class CTestApp : public CHvApp {};

// The registry is emptied before the items register.
struct CFreshRegistry {
    CFreshRegistry() { CIDObject::zInitializeIDObject(); }
};

struct CModel : CFreshRegistry {
    CIDInputNumber a{60001};
    CIDInputNumber b{60002};
    CSumAmount sum{60003};
    CDoubled doubled{60004};
    CIDInputString name{60005};
    CIDInputBOOL flag{60006};
    CRowAmount rows{60010};
    CIDInputNumber page{60011};
    CTestApp app;
    CHvFrame frame{"Group", "Program"};
    CHvBook book{&frame, 1, "book", ""};
    CWindowSheet sheet{&book, 100};
    CHvWysiwygBoard board{500, &sheet};
    CHvTitleBoard title{600, &sheet};
};

int Amount(int id) { return CIDObject::zGetBCDValue(id, 0).GetInt(); }

class SheetWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char name[] = "/tmp/windowmapXXXXXX";
        const int fd = ::mkstemp(name);
        ::close(fd);
        s_map = name;
        std::ofstream map(s_map);
        map << "100 1001 60001 0\n100 1002 60002 0\n100 1003 60003 0\n100 1004 60004 0\n100 1005 60005 0\n"
               "100 2001 60011 0\n100 1020 60005 0\n";
        for (int r = 0; r < 5; ++r)
            map << "100 " << 1010 + r << " 60010 " << r << "\n";
        map.close();
        s_model = new CModel;
        CModel& m = *s_model;
        m.app.GetIDConv()->Init(s_map.c_str());
        m.app.m_pMainWnd = &m.frame;
        m.board.AddControl(1000, VIEW_KIND_CAPTION, 10, 10, 80, 20, "収入");
        m.board.AddControl(1001, VIEW_KIND_NUMBER_EDIT, 100, 10, 100, 20);
        m.board.AddControl(1002, VIEW_KIND_NUMBER_EDIT, 100, 40, 100, 20);
        m.board.AddControl(1003, VIEW_KIND_NUMBER_DISP, 100, 70, 100, 20);
        m.board.AddControl(1004, VIEW_KIND_NUMBER_EDIT, 100, 100, 100, 20);
        m.board.AddControl(1005, VIEW_KIND_TEXT_EDIT, 100, 130, 160, 20);
        for (int r = 0; r < 5; ++r)
            m.board.AddControl(1010 + r, VIEW_KIND_NUMBER_EDIT, 300, 10 + 30 * r, 100, 20);
        m.board.AddControl(1099, VIEW_KIND_LINE, 280, 0, 0, 160);
        m.board.AddControl(1020, VIEW_KIND_SELECTION, 100, 170, 120, 20);
        m.board.AddControl(1021, VIEW_KIND_DROP_BUTTON, 220, 170, 20, 20);
        m.board.SetSelectionList(1020, {"甲", "乙", "丙"});
        m.title.AddControl(2001, VIEW_KIND_TITLE_TEXT, 10, 4, 200, 18);
        m.title.AddControl(201, VIEW_KIND_ICON_BUTTON, 300, 2, 60, 20, "印刷");
        m.sheet.AddWysiwygBoard(&m.board);
        m.sheet.AddTitleBoard(&m.title);
        static const DisableCheckTag disable[] = {{1, 1002, 60006}, {0, 0, 0}};
        m.sheet.EntryDisableItems(disable);
        for (CWnd* w : {static_cast<CWnd*>(&m.frame), static_cast<CWnd*>(&m.book), static_cast<CWnd*>(&m.sheet),
                        static_cast<CWnd*>(&m.board), static_cast<CWnd*>(&m.title)})
            w->Create();
        CIDObject::zSetBOOLValue(60006, 0, CCmxIsValueBOOL(1));
        CIDObject::zSetArraySize(60010, 12);
        for (int r = 0; r < 12; ++r)
            CIDObject::zSetBCDValue(60010, r, CCmxIsValueBCD(100 + r));
        CIDObject::zSetStringValue(60005, 0, CCmxIsValueString("abc"));

        s_top = new wxFrame(nullptr, wxID_ANY, "sheet", wxPoint(0, 0), wxSize(700, 420));
        s_window = new WxSheetWindow(s_top, &m.sheet);
        s_top->Show();
        WxTestPump(300);
        m.sheet.NotifyInitSheet();
        m.board.RedispBoard(-1, 0, 1);
        m.book.SelectSheet(100);
        FocusTop();
    }
    static void TearDownTestSuite()
    {
        s_top->Destroy();
        WxTestPump(100);
        delete s_model;
        std::remove(s_map.c_str());
    }
    // No window manager runs: the test gives its frame the keyboard.
    static void FocusTop()
    {
        Xdotool({"windowfocus", "--sync", std::to_string(WxTestXWindowOf(s_top))});
        WxTestPump(150);
    }
    static void Keys(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = {"key", "--delay", "40"};
        all.insert(all.end(), args.begin(), args.end());
        Xdotool(all);
        WxTestPump(250);
    }
    static void Type(const char* text)
    {
        Xdotool({"type", "--delay", "40", text});
        WxTestPump(250);
    }
    static CWendalBoard& Board() { return s_model->board; }
    static WxBoardWindow* BoardWindow() { return s_window->GetBoardWindow(); }
    static UINT Focus() { return Board().GetCurrentControlFocus(); }
    static void Shot(const char* name) { UiSaveScreenshot((WxTestArtifacts() + "/" + name).c_str()); }
    // The colour on screen at the middle of the control's left half (its
    // number, right-aligned, lies elsewhere).
    static wxColour PixelOf(UINT id)
    {
        WxBoardWindow* window = BoardWindow();
        const wxSize size = window->GetClientSize();
        wxBitmap bitmap(size);
        {
            wxClientDC client(window);
            wxMemoryDC memory(bitmap);
            memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
        }
        const wxImage image = bitmap.ConvertToImage();
        const wxRect r = window->ControlClientRect(id);
        const int x = r.x + r.width / 4, y = r.y + r.height / 2;
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    static std::string Text(UINT id) { return Board().GetItemString(id).GetString(); }

    static CModel* s_model;
    static wxFrame* s_top;
    static WxSheetWindow* s_window;
    static std::string s_map;
};

CModel* SheetWindowTest::s_model = nullptr;
wxFrame* SheetWindowTest::s_top = nullptr;
WxSheetWindow* SheetWindowTest::s_window = nullptr;
std::string SheetWindowTest::s_map;

}  // namespace

TEST_F(SheetWindowTest, TypingAndTabWriteTheItemAndSkipTheDisabledControl)
{
    ASSERT_EQ(1001u, Focus());
    ASSERT_NE(nullptr, BoardWindow()->GetEditor());
    EXPECT_TRUE(BoardWindow()->GetEditor()->IsShown());
    Type("1234");
    EXPECT_EQ(std::string("1234"), Text(1001));
    Keys({"Tab"});
    EXPECT_EQ(1234, Amount(60001));
    EXPECT_EQ("1234", Text(1003));  // the sum follows
    // 1002 is disabled and 1004 calculated (read-only): both are skipped.
    EXPECT_EQ(1005u, Focus());
    Keys({"shift+Tab"});
    EXPECT_EQ(1001u, Focus());
}

TEST_F(SheetWindowTest, ColoursOfTheControlsAreOnScreen)
{
    Board().SetControlFocus(1005, 0);
    WxTestPump(200);
    Shot("sheet-disabled-readonly.png");
    const struct {
        int line;
        UINT ctrl;
        int code;
    } cases[] = {
        {__LINE__, 1001, 20},
        {__LINE__, 1004, 21},
        {__LINE__, 1002, 11},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewWxColour(c.code).GetRGB(), PixelOf(c.ctrl).GetRGB()) << c.line;
    EXPECT_EQ("", Text(1002));
    EXPECT_EQ(FALSE, Board().IsEnableControl(1002));
    // F5 switches 60004 to input: overwrite colour, and it takes typing.
    Keys({"F5"});
    EXPECT_EQ(ViewWxColour(22).GetRGB(), PixelOf(1004).GetRGB());
    Keys({"shift+Tab"});
    ASSERT_EQ(1004u, Focus());
    Type("9");
    Keys({"Tab"});
    EXPECT_EQ(9, Amount(60004));
}

TEST_F(SheetWindowTest, AZoomScalesTheForm)
{
    Board().SetControlFocus(1001, 0);
    WxTestPump(200);
    Shot("sheet-100.png");
    s_model->sheet.Zoom(150);
    WxTestPump(300);
    wxTextCtrl* editor = BoardWindow()->GetEditor();
    ASSERT_NE(nullptr, editor);
    EXPECT_NEAR(150, editor->GetSize().x, 1);
    EXPECT_NEAR(30, editor->GetSize().y, 1);
    EXPECT_EQ(wxRect(150, 15, 150, 30), BoardWindow()->ControlRect(1001));
    Shot("sheet-150.png");
    s_model->sheet.Zoom(100);
    WxTestPump(200);
    EXPECT_NEAR(100, editor->GetSize().x, 1);
}

TEST_F(SheetWindowTest, PageDownShowsTheNextRows)
{
    Board().SetControlFocus(1010, 0);
    WxTestPump(200);
    EXPECT_EQ("100", Text(1010));
    Keys({"Next"});
    EXPECT_EQ(2, s_model->sheet.GetPage());
    const char* const page2[] = {"105", "106", "107", "108", "109"};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(page2[r], Text(1010 + r)) << r;
    EXPECT_EQ("2", std::string(s_model->title.GetItemString(2001).GetString()));
    EXPECT_EQ(wxString("105"), BoardWindow()->GetEditor()->GetValue());
    Shot("sheet-page2.png");
    Keys({"Next"});
    const char* const page3[] = {"110", "111", "", "", ""};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(page3[r], Text(1010 + r)) << r;
    Keys({"Prior", "Prior"});
    EXPECT_EQ(1, s_model->sheet.GetPage());
    EXPECT_EQ("100", Text(1010));
}

TEST_F(SheetWindowTest, ADialogWhileTypingWritesNothing)
{
    Board().SetControlFocus(1001, 0);
    WxTestPump(200);
    FocusTop();
    Type("77");
    ASSERT_EQ("77", Text(1001));
    wxDialog dialog(s_top, wxID_ANY, "dialog", wxPoint(100, 100), wxSize(200, 100));
    int seenWhileOpen = -1;
    WxTestRunLater(
        [&] {
            seenWhileOpen = Amount(60001);
            dialog.EndModal(wxID_OK);
        },
        200);
    WxViewDialog modal(&dialog);
    EXPECT_EQ(1, s_model->sheet.ExecDialog(&modal));
    EXPECT_EQ(1234, seenWhileOpen);
    EXPECT_EQ(1234, Amount(60001));
    FocusTop();
    Keys({"Tab"});
    EXPECT_EQ(77, Amount(60001));
}

TEST_F(SheetWindowTest, AClickFocusesAControlAndWritesTheOneLeft)
{
    Board().SetControlFocus(1001, 0);
    WxTestPump(200);
    FocusTop();
    Type("55");
    const wxRect r = BoardWindow()->ControlClientRect(1005);
    const wxPoint at = BoardWindow()->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    ASSERT_TRUE(ClickAt(at.x, at.y));
    WxTestPump(250);
    EXPECT_EQ(1005u, Focus());
    EXPECT_EQ(55, Amount(60001));
}

TEST_F(SheetWindowTest, TheSelectionWindowChoosesAText)
{
    Board().SetControlFocus(1020, 0);
    WxTestPump(200);
    FocusTop();
    Keys({"F4"});
    ASSERT_EQ(1020u, Board().GetOpenSelection());
    ASSERT_NE(nullptr, BoardWindow()->GetSelectionWindow());
    EXPECT_EQ(wxString("hvSelectionWindow"), BoardWindow()->GetSelectionWindow()->GetName());
    Keys({"Down", "Return"});
    EXPECT_EQ(0u, Board().GetOpenSelection());
    EXPECT_EQ(nullptr, BoardWindow()->GetSelectionWindow());
    EXPECT_EQ(WxTestCp932(UiWxText("乙")), Text(1020));
    // Its drop button opens it too; Esc closes it.
    Board().SetControlFocus(1001, 0);
    WxTestPump(100);
    const wxRect r = BoardWindow()->ControlClientRect(1021);
    const wxPoint at = BoardWindow()->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    ASSERT_TRUE(ClickAt(at.x, at.y));
    WxTestPump(250);
    EXPECT_EQ(1020u, Focus());
    EXPECT_EQ(1020u, Board().GetOpenSelection());
    Keys({"Escape"});
    EXPECT_EQ(0u, Board().GetOpenSelection());
}

TEST_F(SheetWindowTest, AClickOnAnEnabledIconButtonReachesTheSheet)
{
    WxTitleWindow* title = s_window->GetTitleWindow();
    ASSERT_NE(nullptr, title);
    const wxRect r = title->ControlRect(201);
    const wxPoint at = title->ClientToScreen(wxPoint(r.x + r.width / 2, r.y + r.height / 2));
    ASSERT_TRUE(ClickAt(at.x, at.y));
    WxTestPump(200);
    EXPECT_EQ(1, s_model->sheet.printed);
    // Twice: a board that has not yet taken its buttons takes them first.
    s_model->title.SetEnableIconBtn(201, 0);
    s_model->title.SetEnableIconBtn(201, 0);
    WxTestPump(100);
    ASSERT_EQ(0, s_model->title.GetIconBtnState(201));
    ASSERT_TRUE(ClickAt(at.x, at.y));
    WxTestPump(200);
    EXPECT_EQ(1, s_model->sheet.printed);
}
