#include "screen/tests/ScreenKit.h"

#include "platform/ui/UiHost.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

CScreenJournal& Journal()
{
    static CScreenJournal journal;
    return journal;
}

HV_BEGIN_EVENT_MAP(CTestFrameB, CHvFrame)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 301, B301)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 306, B306)
    HV_ON_EVENT(EventTypeMenuBar, EventModeOutSheet, 0x8010, B8010)
    HV_ON_EVENT(EventTypeTerminate, EventModeNone, 0, BTerm)
HV_END_EVENT_MAP()

HV_BEGIN_EVENT_MAP(CTestFrame, CTestFrameB)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 301, F301)
    HV_ON_EVENT_PASS(EventTypeMainMenu, EventModeOutBook, 306)
    HV_ON_EVENT(EventTypeMenuBar, 0, 0x8100, F8003)
    HV_ON_EVENT(EventTypeMenuBar, 1, 0x8101, F8003)
    HV_ON_EVENT(EventTypeMenuBar, 2, 0x8102, F8003)
    HV_ON_EVENT(EventTypeMenuBar, 3, 0x8103, F8003)
    HV_ON_EVENT(EventTypeMenuBar, 4, 0x8104, F8003)
    HV_ON_EVENT(EventTypeMenuBar, 7, 0x8107, F8003)
    HV_ON_EVENT(EventTypeTerminate, EventModeNone, 0, FTerm)
    HV_ON_EVENT(EventTypeMainMenuUI, EventModeNone, 401, EnableUI)
    HV_ON_EVENT(EventTypeIconButton, EventModeNone, 201, FIcon)
    HV_ON_EVENT(EventTypeShortCutUI, EventModeNone, 'S', DisableUI)
    HV_ON_EVENT(EventTypeShortCut, EventModeNone, 'S', FShort)
    HV_ON_EVENT(EventTypeMenu, EventModeNone, 320, FMenu)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 3, FFunc3)
    HV_ON_EVENT(EventTypeIconButtonUI, EventModeNone, 202, FIconUI202)
HV_END_EVENT_MAP()

HV_BEGIN_EVENT_MAP(CTestBook, CHvBook)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 301, K301)
    HV_ON_EVENT(EventTypeOut, EventModeNone, 0, KOut)
    HV_ON_EVENT(EventTypeTerminate, EventModeNone, 0, KTerm)
    HV_ON_EVENT(EventTypeIconButton, EventModeNone, 201, KIcon)
    HV_ON_EVENT(EventTypeShortCut, EventModeNone, 'S', KShort)
    HV_ON_EVENT(EventTypeDblClickSelWin, EventModeNone, 77, KDbl)
    HV_ON_EVENT(EventTypeInit, EventModeNone, 0, KInit)
    HV_ON_EVENT(EventTypeMenu, EventModeNone, 320, KMenu)
    HV_ON_EVENT(EventTypeChar, EventModeNone, 1 << 16 | 'x', KChar)
    HV_ON_EVENT(EventTypeKey, EventModeNone, 0x41, KKey)
HV_END_EVENT_MAP()

HV_BEGIN_EVENT_MAP(CTestSheet, CHvWysiwygSheet)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 301, S301)
    HV_ON_EVENT(EventTypeOut, EventModeNone, 0, SOut)
    HV_ON_EVENT(EventTypeTerminate, EventModeNone, 0, STerm)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 5, DisableUI)
    HV_ON_EVENT(EventTypeIconButton, EventModeNone, 201, SIcon)
    HV_ON_EVENT(EventTypeShortCut, EventModeNone, 'S', SShort)
    HV_ON_EVENT(EventTypeDblClickSelWin, EventModeOutBook, 77, SDbl)
    HV_ON_EVENT(EventTypeInit, EventModeNone, 0, SInit)
    HV_ON_EVENT(EventTypeMenu, EventModeNone, 320, SMenu)
    HV_ON_EVENT(EventTypeChar, EventModeNone, 1 << 16 | 'x', SChar)
    HV_ON_EVENT(EventTypeKey, EventModeNone, 0x41, SKey)
HV_END_EVENT_MAP()

HV_BEGIN_EVENT_MAP(CTestBoard, CHvWysiwygBoard)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 301, W301)
    HV_ON_EVENT(EventTypeOut, EventModeNone, 0, WOut)
    HV_ON_EVENT(EventTypeTerminate, EventModeNone, 0, WTerm)
    HV_ON_EVENT(EventTypeMainMenuUI, EventModeNone, 402, EnableUI)
    HV_ON_EVENT(EventTypeFunctionUI, EventModeNone, 5, WFuncUI)
    HV_ON_EVENT(EventTypeIconButton, EventModeNone, 201, WIcon)
    HV_ON_EVENT(EventTypeShortCut, EventModeNone, 'S', WShort)
    HV_ON_EVENT(EventTypeDblClickSelWin, EventModeNone, 77, WDbl)
    HV_ON_EVENT(EventTypeKey, EventModeNone, 2 << 16 | 0x41, WKeyA)
    HV_ON_EVENT(EventTypeFunction, EventModeNone, 0xFFFF, WF)
    HV_ON_EVENT(EventTypeMainMenu, EventModeNone, 310, WNext)
    HV_ON_EVENT(EventTypeInit, EventModeNone, 0, WInit)
    HV_ON_EVENT(EventTypeMenu, EventModeNone, 320, WMenu)
    HV_ON_EVENT(EventTypeChar, EventModeNone, 1 << 16 | 'x', WChar)
HV_END_EVENT_MAP()

CScreenItems::CScreenItems() = default;

CScreenItems::~CScreenItems() = default;

CScreenFixture::CScreenFixture()
{
    char name[] = "/tmp/screenmapXXXXXX";
    const int fd = ::mkstemp(name);
    ::close(fd);
    mapPath = name;
    std::ofstream(mapPath) << "# sheet control item row\n"
                              "100 1001 60001 0\n"
                              "100 1004 60004 0\n"
                              "100 1005 60005 0\n"
                              "100 1006 60008 0\n"
                              "100 1008 60008 0\n";
    app.GetIDConv()->Init(mapPath.c_str());
    app.m_pMainWnd = &frame;
    UiSetHost(&host);

    board.AddControl(1000, VIEW_KIND_CAPTION, 0, 0, 80, 16, "金額");
    board.AddControl(1001, VIEW_KIND_NUMBER_EDIT, 0, 20, 80, 16);
    board.AddControl(1004, VIEW_KIND_NUMBER_EDIT, 0, 40, 80, 16);
    board.AddControl(1005, VIEW_KIND_TEXT_EDIT, 0, 60, 80, 16);
    board.AddControl(1006, VIEW_KIND_TEXT_DISP, 0, 80, 80, 16);
    board.AddControl(1008, VIEW_KIND_NUMBER_EDIT, 0, 100, 80, 16);
    title.AddControl(201, VIEW_KIND_ICON_BUTTON);
    title.AddControl(210, VIEW_KIND_TITLE_TEXT);
    title.AddControl(202, VIEW_KIND_ICON_BUTTON);
    sheet.AddWysiwygBoard(&board);
    sheet.AddTitleBoard(&title);
    frame.Create();
    book.Create();
    sheet.Create();
    board.Create();
    title.Create();
    // The board is shown before anything is typed into it.
    board.RedispBoard(-1, 0, 1);
    ClearCalls();
}

CScreenFixture::~CScreenFixture()
{
    UiSetHost(nullptr);
    app.m_pMainWnd = nullptr;
    std::remove(mapPath.c_str());
    Journal().Clear();
}

void CScreenFixture::ClearCalls()
{
    frame.ClearViewCalls();
    book.ClearViewCalls();
    sheet.ClearViewCalls();
    board.ClearViewCalls();
    title.ClearViewCalls();
    sheet.modified = 0;
    Journal().Clear();
}

void CScreenFixture::Type(UINT ctrl, const char* text)
{
    board.SetItemString(ctrl, text);
    board.ClearViewCalls();
}

std::string ValueText(int id)
{
    const CCmxIsValueString v = CIDObject::zGetStringValue(id, 0);
    return v.IsNull() ? "null" : v.GetString();
}
