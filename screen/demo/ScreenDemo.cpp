// The demo of the screen frame: a small form of real field objects shown in
// the frame window. One navigation book holds two sheets: sheet 1 "収支"
// (income, expenses, income after expenses, a deduction that is calculated
// or typed, a name and two flags) and sheet 2 "明細" (a list of amounts that
// grows by pages of five rows, and its total). docs/architecture.md, "The
// screen-frame demo", lists its maps.
//
//   vanta-screen-demo [--values-out FILE]
//   vanta-screen-demo --help | --version
//
// With --values-out the demo items are written at exit, one line
// "<item> <row> <text>" each (UTF-8), every row of the row item.

#include "fields/IDObject.h"
#include "platform/process/DataFolder.h"
#include "platform/text/Convert.h"
#include "platform/view/ViewWnd.h"
#include "platform/viewwx/WxViewFrame.h"
#include "screen/HvApp.h"
#include "screen/HvFrame.h"
#include "screen/HvPageSheets.h"
#include "screen/HvSheetCtrlBook.h"
#include "screen/HvTitleBoard.h"
#include "screen/HvWysiwygBoard.h"
#include "values/CmxUpdateListener.h"
#include "values/util/CmxWindow.h"
#include "values/version/VerlCommandLine.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The sheets, boards and commands of the demo.
constexpr UINT kBook = 1;
constexpr UINT kSheet1 = 1, kSheet2 = 2;
constexpr UINT kBoard1 = 100, kBoard2 = 200, kTitle2 = 210;
constexpr UINT kQuit = 0x8001, kZoomIn = 0x8010, kZoomOut = 0x8011, kBusinessMenu = 0x8020;
constexpr UINT kShowSheet1 = 9001, kShowSheet2 = 9002;

std::string g_valuesOut;

// --- the items ------------------------------------------------------------------------------

// 60001: an amount that can not be negative; a refusal says why in pane 0.
class CIncomeAmount : public CIDInputNumber {
public:
    CIncomeAmount() : CIDInputNumber(-1) { IDEntry(60001, nullptr); }

protected:
    int ValueCheck() override
    {
        const CCmxIsValueBCD v = GetBCDValue();
        if (!v.IsNull() && v < CCmxIsValueBCD(0)) {
            CmxSetStatusBar(0, "マイナスの金額は入力できません");
            return 0;
        }
        return 1;
    }
};

// 60003: income less expenses, never below 0.
class CNetIncome : public CIDCalcNumber {
public:
    CNetIncome() : CIDCalcNumber(-1)
    {
        static const int reads[] = {60001, 60002, -1};
        IDEntry(60003, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD net = GetBCDValue(60001) - GetBCDValue(60002);
        m_Value = net < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : net;
        return 1;
    }
};

// 60004: 10 % of 60003 cut to the yen while calculated; starts calculated.
class CDeduction : public CIDInputCalcNumber {
public:
    CDeduction() : CIDInputCalcNumber(-1, IDC_IC_CALC)
    {
        static const int reads[] = {60003, -1};
        IDEntry(60004, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD net = GetBCDValue(60003);
        m_Value = net.IsNull() ? net : CCmxIsValueBCD(net.GetLong() / 10);
        return 1;
    }
};

// 60010: the detail amounts, one row each.
class CDetailAmount : public CIDInputNumber {
public:
    CDetailAmount() : CIDInputNumber(-1) { IDEntry(60010, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CDetailAmount; }
};

// 60011: the sum of every row of 60010.
class CDetailTotal : public CIDCalcNumber {
public:
    CDetailTotal() : CIDCalcNumber(-1)
    {
        static const int reads[] = {60010, -1};
        IDEntry(60011, reads);
    }

protected:
    int Calc() override
    {
        CCmxIsValueBCD sum(0);
        const int rows = CIDObject::zGetArraySize(60010);
        for (int r = 0; r < rows; ++r) {
            const CCmxIsValueBCD v = CIDObject::zGetBCDValue(60010, r);
            if (!v.IsNull())
                sum += v;
        }
        m_Value = sum;
        return 1;
    }
};

// Empties the registry before the items that follow it register: members
// are made in their order, before the body of a constructor runs.
struct CEmptyRegistry {
    CEmptyRegistry() { CIDObject::zInitializeIDObject(); }
};

struct CDemoItems {
    CEmptyRegistry empty;
    CIncomeAmount income;
    CIDInputNumber expenses{60002};
    CNetIncome net;
    CDeduction deduction;
    CIDInputString name{60005};
    CIDInputBOOL noExpenses{60006};
    CIDInputBOOL confirmed{60007};
    CDetailAmount detail;
    CDetailTotal total;
    CIDInputNumber page{60020};
    CIDInputNumber pageCount{60021};
};

// A state handler's answer: the state written, the query ended.
int Report(int* state, int value)
{
    if (state)
        *state = value;
    return 0;
}

// The shown sheet when it is one of the screen frame's sheets.
CHvWysiwygSheet* ShownSheet() { return dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet()); }

// --- the sheets -----------------------------------------------------------------------------

class CIncomeSheet : public CHvWysiwygMoveCtrlSheet {
    HV_DECLARE_EVENT_MAP(CIncomeSheet)
public:
    CIncomeSheet(CWendalBook* book) : CHvWysiwygMoveCtrlSheet(book, kSheet1, 0)
    {
        static const DisableCheckTag disable[] = {{1, 1002, 60006}, {0, 0, 0}};
        EntryDisableItems(disable);
        static const ReadOnlyCheckTag readOnly[] = {{1005, 60007}, {static_cast<UINT>(-1), 0}};
        EntryReadOnlyItems(readOnly);
    }
    void NotifyInitSheet() override
    {
        CHvWysiwygMoveCtrlSheet::NotifyInitSheet();
        ChangeFuncString(5, "入力切替", "");
        ChangeFuncString(6, "戻る", "");
        ChangeFuncString(7, "前へ", "");
        ChangeFuncString(8, "次へ", "");
        ChangeFuncString(10, "確定", "");
    }
    // Every committed value asks for the refresh of the changed items.
    int NotifyKillFocus(UINT, UINT, int, int, int) override { return 1; }

protected:
    // F5: 60004 between typed (mode 2) and calculated (mode 3).
    int OnSwitchDeduction()
    {
        if (auto* item = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(60004, 0)))
            item->SetICMode(item->GetICMode() == IDC_IC_CALC ? IDC_IC_INPUT : IDC_IC_CALC);
        UpdateBoard(-1, 0, 1);
        return 0;
    }
    // F10: 60007 toggled.
    int OnToggleConfirmed()
    {
        const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(60007, 0);
        CIDObject::zSetBOOLValue(60007, 0, CCmxIsValueBOOL(!v.IsNull() && static_cast<int>(v) != 0 ? 0 : 1));
        UpdateBoard(-1, 0, 1);
        return 0;
    }
};

HV_BEGIN_EVENT_MAP(CIncomeSheet, CHvWysiwygMoveCtrlSheet)
    HV_ON_EVENT(EventTypeFunction, EventModeOutFocus, 5, OnSwitchDeduction)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 5, EnableUI)
    HV_ON_EVENT(EventTypeFunction, EventModeOutFocus, 10, OnToggleConfirmed)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 10, EnableUI)
HV_END_EVENT_MAP()

class CDetailSheet : public CHvWysiwygPageGrowSheet {
    HV_DECLARE_EVENT_MAP(CDetailSheet)
public:
    CDetailSheet(CWendalBook* book) : CHvWysiwygPageGrowSheet(book, kSheet2, 0)
    {
        static const PageGrowInfo grow[] = {{60010, 5, 0}, {-1, 0, 0}};
        SetGrowInfo(grow);
        SetFitData(1);
        SetPageInfoID(60020, 60021);
    }
    void NotifyInitSheet() override
    {
        CHvWysiwygPageGrowSheet::NotifyInitSheet();
        ChangeFuncString(6, "戻る", "");
        ChangeFuncString(7, "前へ", "");
        ChangeFuncString(8, "次へ", "");
    }
    int NotifyKillFocus(UINT, UINT, int, int, int) override { return 1; }

protected:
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
    int OnNextPageUI(int* state) { return Report(state, NextPageCheck()); }
    int OnPrevPageUI(int* state) { return Report(state, PrevPageCheck()); }
};

HV_BEGIN_EVENT_MAP(CDetailSheet, CHvWysiwygPageGrowSheet)
    HV_ON_EVENT(EventTypeKey, EventModeOutFocus, VK_PRIOR, OnPrevPage)
    HV_ON_EVENT(EventTypeKey, EventModeOutFocus, VK_NEXT, OnNextPage)
    HV_ON_EVENT(EventTypeIconButton, EventModeOutFocus, 201, OnPrevPage)
    HV_ON_EVENT(EventTypeIconButton, EventModeOutFocus, 202, OnNextPage)
    HV_ON_EVENT(EventTypeIconButtonUI, EventModeNone, 201, OnPrevPageUI)
    HV_ON_EVENT(EventTypeIconButtonUI, EventModeNone, 202, OnNextPageUI)
HV_END_EVENT_MAP()

// --- the book -------------------------------------------------------------------------------

class CDemoBook : public CHvSheetCtrlBook {
    HV_DECLARE_EVENT_MAP(CDemoBook)
public:
    CDemoBook(CWendalFrame* frame) : CHvSheetCtrlBook(frame, kBook, "画面フレームのデモ", "") {}

    // Shows the sheet: the one it leaves hears that it is left and the one
    // it enters that it is entered, as the moving sheets report to the book,
    // and the entered one is shown afresh.
    void Show(UINT id)
    {
        Move([this, id] { SelectSheet(id); });
    }

protected:
    // Runs a step that may change the shown sheet; after a change the old
    // sheet is left and the new one entered and shown afresh.
    template <class Step>
    int Move(Step step)
    {
        CWendalSheet* before = GetCurrentSheet();
        step();
        CWendalSheet* after = GetCurrentSheet();
        if (after == before || !after)
            return 0;
        if (before)
            before->NotifyTerminateSheet();
        after->NotifyInitSheet();
        if (auto* shown = dynamic_cast<CHvWysiwygSheet*>(after))
            shown->UpdateBoard(-1, 0, 1);
        return 0;
    }
    int OnReturn() { return Move([this] { ReturnSheet(); }); }
    int OnPrev() { return Move([this] { PrevSheetMove(); }); }
    int OnNext() { return Move([this] { NextSheetMove(); }); }
    int OnReturnUI(int* state) { return Report(state, ReturnSheetCheck()); }
    int OnPrevUI(int* state) { return Report(state, PrevSheetCheck()); }
    int OnNextUI(int* state) { return Report(state, NextSheetCheck()); }
};

HV_BEGIN_EVENT_MAP(CDemoBook, CHvSheetCtrlBook)
    HV_ON_EVENT(EventTypeFunction, EventModeOutBook, 6, OnReturn)
    HV_ON_EVENT(EventTypeFunction, EventModeOutBook, 7, OnPrev)
    HV_ON_EVENT(EventTypeFunction, EventModeOutBook, 8, OnNext)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 6, OnReturnUI)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 7, OnPrevUI)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 8, OnNextUI)
HV_END_EVENT_MAP()

// --- the frame ------------------------------------------------------------------------------

class CDemoFrame : public CHvFrame {
    HV_DECLARE_EVENT_MAP(CDemoFrame)
public:
    CDemoFrame() : CHvFrame("VESK", "ScreenDemo") {}
    using CHvFrame::GetProgramTitle;

protected:
    int OnQuit()
    {
        Quit();
        return 0;
    }
    int OnZoomIn()
    {
        if (CHvWysiwygSheet* sheet = ShownSheet())
            sheet->ZoomIn();
        return 0;
    }
    int OnZoomOut()
    {
        if (CHvWysiwygSheet* sheet = ShownSheet())
            sheet->ZoomOut();
        return 0;
    }
    int OnOpenBusiness()
    {
        OpenBusinessMenu(0, 1);
        return 0;
    }
    int Show(UINT sheet)
    {
        if (auto* book = dynamic_cast<CDemoBook*>(GetActiveBook()))
            book->Show(sheet);
        return 0;
    }
    int OnShowSheet1() { return Show(kSheet1); }
    int OnShowSheet2() { return Show(kSheet2); }
};

HV_BEGIN_EVENT_MAP(CDemoFrame, CHvFrame)
    HV_ON_EVENT(EventTypeMenuBar, EventModeOutBook, kQuit, OnQuit)
    HV_ON_EVENT(EventTypeMenuBarUI, EventModeNone, kQuit, EnableUI)
    HV_ON_EVENT(EventTypeMenuBar, EventModeNone, kZoomIn, OnZoomIn)
    HV_ON_EVENT(EventTypeMenuBarUI, EventModeNone, kZoomIn, EnableUI)
    HV_ON_EVENT(EventTypeMenuBar, EventModeNone, kZoomOut, OnZoomOut)
    HV_ON_EVENT(EventTypeMenuBarUI, EventModeNone, kZoomOut, EnableUI)
    HV_ON_EVENT(EventTypeMenuBar, EventModeNone, kBusinessMenu, OnOpenBusiness)
    HV_ON_EVENT(EventTypeMenuBarUI, EventModeNone, kBusinessMenu, EnableUI)
    HV_ON_EVENT(EventTypeMainMenu, EventModeOutBook, kShowSheet1, OnShowSheet1)
    HV_ON_EVENT(EventTypeMainMenuUI, EventModeNone, kShowSheet1, EnableUI)
    HV_ON_EVENT(EventTypeMainMenu, EventModeOutBook, kShowSheet2, OnShowSheet2)
    HV_ON_EVENT(EventTypeMainMenuUI, EventModeNone, kShowSheet2, EnableUI)
HV_END_EVENT_MAP()

// The host's side of the view refresh: the queued items are shown again on
// the shown sheet.
class CDemoRefresh : public CCmxMessageL {
public:
    void OnUpdateValue(int) override { Redisplay(); }
    void OnUpdateValue(int, int, int) override { Redisplay(); }

private:
    static void Redisplay()
    {
        CHvWysiwygSheet* sheet = ShownSheet();
        if (!sheet)
            return;
        CIDIdxArray queued;
        CIDObject::zGetUpdateViewData(queued);
        for (int i = 0; i < queued.GetSize(); ++i)
            sheet->UpdateBoard(queued[i].GetID(), queued[i].GetIdx(), 1);
    }
};

// Every demo item, every row, as UTF-8 lines.
void WriteValues(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int id : {60001, 60002, 60003, 60004, 60005, 60006, 60007, 60010, 60011, 60020, 60021}) {
        const int rows = id == 60010 ? CIDObject::zGetArraySize(id) : 1;
        for (int r = 0; r < rows; ++r) {
            // Amounts as whole yen, flags as 0 or 1, texts as they are;
            // nothing for an empty value.
            std::string text;
            CIDObject* object = CIDObject::zGetIDObject(id, r);
            const int type = object ? object->GetDataType() : CMX_VALUE_NONE;
            if (type == CMX_VALUE_BCD) {
                const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, r);
                if (!v.IsNull())
                    text = std::to_string(v.GetLong());
            } else if (type == CMX_VALUE_BOOL) {
                const CCmxIsValueBOOL v = CIDObject::zGetBOOLValue(id, r);
                if (!v.IsNull())
                    text = static_cast<int>(v) != 0 ? "1" : "0";
            } else {
                const CCmxIsValueString v = CIDObject::zGetStringValue(id, r);
                if (!v.IsNull())
                    Cp932ToUtf8(v.GetString(), text);
            }
            out << id << ' ' << r << ' ' << text << '\n';
        }
    }
}

class CDemoApp : public CHvApp {
public:
    BOOL InitInstance() override
    {
        if (!CHvApp::InitInstance())
            return FALSE;
        // The installed program's resources are in its data folder; in the
        // build tree they are the source's and the build's own.
        std::string data;
        if (ProcessInstalledDataFolder(data))
            ViewSetResourceFolders({data + "screen-demo/resources", data + "screen-demo/pictures"});
        else
            ViewSetResourceFolders({VANTA_SCREEN_DEMO_RESOURCES, VANTA_SCREEN_DEMO_PICTURES});
        GetIDConv()->Init(ViewFindResource("screen", 0, "map").c_str());
        m_items = std::make_unique<CDemoItems>();
        CIDObject::zSetArraySize(60010, 12);
        CIDObject::zSetBOOLValue(60006, 0, CCmxIsValueBOOL(0));
        CIDObject::zSetBOOLValue(60007, 0, CCmxIsValueBOOL(0));
        CIDObject::zSetUpdateViewMode(1);
        CCmxMessageL::m_pMsg = &m_refresh;
        UiSetHost(&m_host);

        m_menu.AddMenuData("画面", 0, 1, "");
        m_menu.AddMenuData("収支", kShowSheet1, 2, "");
        m_menu.AddMenuData("明細", kShowSheet2, 2, "");

        m_frame = new CDemoFrame;
        m_pMainWnd = m_frame;
        m_frame->Create();
        // Settings that name no "ProgramTitle" still give the frame a title.
        CString title = m_frame->GetProgramTitle();
        if (title.IsEmpty())
            title = "画面フレームのデモ";
        ViewWxCreateFrame(m_frame, title);
        static const CHvFrame::HvToolBarInfo bar[] = {{kZoomIn}, {kZoomOut}, {-1}, {kBusinessMenu}, {-2}};
        m_frame->CreateToolBar(1, 2, bar, 16, 16, 0xFF00FF, 0, 0);
        CArray<TMenuData> pictures;
        pictures.Add(TMenuData{kQuit, 300});
        pictures.Add(TMenuData{kZoomIn, 301});
        pictures.Add(TMenuData{kZoomOut, 302});
        pictures.Add(TMenuData{kBusinessMenu, 303});
        m_frame->SetMenuEx(1, m_frame, pictures, 0);

        m_book = std::make_unique<CDemoBook>(m_frame);
        m_sheet1 = std::make_unique<CIncomeSheet>(m_book.get());
        m_board1 = std::make_unique<CHvWysiwygBoard>(kBoard1, m_sheet1.get());
        m_sheet2 = std::make_unique<CDetailSheet>(m_book.get());
        m_board2 = std::make_unique<CHvWysiwygBoard>(kBoard2, m_sheet2.get());
        m_title2 = std::make_unique<CHvTitleBoard>(kTitle2, m_sheet2.get());
        m_sheet1->AddWysiwygBoard(m_board1.get());
        m_sheet2->AddWysiwygBoard(m_board2.get());
        m_sheet2->AddTitleBoard(m_title2.get());
        CWordArray zoom;
        for (WORD z : {75, 100, 125, 150})
            zoom.Add(z);
        m_sheet1->SetZoomSize(&zoom);
        m_sheet2->SetZoomSize(&zoom);
        // The moving sheets put themselves on the book's own list.
        m_book->Initialize(-1, -1, "");
        for (CWnd* w : {static_cast<CWnd*>(m_book.get()), static_cast<CWnd*>(m_sheet1.get()),
                        static_cast<CWnd*>(m_board1.get()), static_cast<CWnd*>(m_sheet2.get()),
                        static_cast<CWnd*>(m_board2.get()), static_cast<CWnd*>(m_title2.get())})
            w->Create();
        m_book->SetFirstSheet(kSheet1);
        m_book->SelectSheet(kSheet1);
        m_sheet1->NotifyInitSheet();
        m_sheet1->UpdateBoard(-1, 0, 1);
        ViewWxSyncFrame(m_frame);
        return TRUE;
    }
    int ExitInstance() override
    {
        if (!g_valuesOut.empty())
            WriteValues(g_valuesOut);
        CCmxMessageL::m_pMsg = nullptr;
        UiSetHost(nullptr);
        m_pMainWnd = nullptr;
        return CHvApp::ExitInstance();
    }

private:
    std::unique_ptr<CDemoItems> m_items;
    CDemoRefresh m_refresh;
    CHvUiHost m_host;
    CHvBusinessMenuList m_menu;
    CDemoFrame* m_frame = nullptr;
    std::unique_ptr<CDemoBook> m_book;
    std::unique_ptr<CIncomeSheet> m_sheet1;
    std::unique_ptr<CHvWysiwygBoard> m_board1;
    std::unique_ptr<CDetailSheet> m_sheet2;
    std::unique_ptr<CHvWysiwygBoard> m_board2;
    std::unique_ptr<CHvTitleBoard> m_title2;
};

}  // namespace

namespace {

const char kUsage[] =
    "usage: vanta-screen-demo [--values-out FILE]\n"
    "       vanta-screen-demo --help | --version\n"
    "Shows the screen frame on a small form of its own.\n"
    "  --values-out FILE  writes the demo's items to FILE at exit\n";

}  // namespace

int main(int argc, char** argv)
{
    const int answered = VerlAnswerStandardOption(argc, argv, "vanta-screen-demo", kUsage);
    if (answered >= 0)
        return answered;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--values-out") == 0 && i + 1 < argc)
            g_valuesOut = argv[++i];
        else
            return VerlRefuseCommandLine("vanta-screen-demo", (std::string("unknown argument ") + argv[i]).c_str(),
                                         kUsage);
    }
    static CDemoApp app;
    return ViewWxRunApp(1, argv);
}
