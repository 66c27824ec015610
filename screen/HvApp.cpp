#include "screen/HvApp.h"

#include "platform/settings/Settings.h"
#include "screen/HvFrame.h"
#include "screen/HvWysiwygSheet.h"
#include "values/util/CmxTarnService.h"

// --- the business-menu list -----------------------------------------------------------------

CWordArray CHvBusinessMenuList::m_MenuList;

CHvBusinessMenuList::CHvBusinessMenuList() = default;
CHvBusinessMenuList::~CHvBusinessMenuList() = default;

namespace {

bool IsRefreshedKind(int kind) { return kind == 2 || kind == 8 || kind == 4; }

}  // namespace

void CHvBusinessMenuList::AddMenuData(const char* text, UINT id, int kind, const char* text2)
{
    CBusinessMenuList::AddMenuData(text, id, kind, text2);
    if (IsRefreshedKind(kind))
        m_MenuList.Add(static_cast<WORD>(id));
}

void CHvBusinessMenuList::AddMenuDataEx(const char* text, UINT id, int kind, const char* text2, const char* text3)
{
    CBusinessMenuList::AddMenuDataEx(text, id, kind, text2, text3);
    if (IsRefreshedKind(kind))
        m_MenuList.Add(static_cast<WORD>(id));
}

// --- the suite's application ----------------------------------------------------------------

CBrelApp::CBrelApp() = default;
CBrelApp::~CBrelApp() = default;

BOOL CBrelApp::InitInstance()
{
    CWinApp::InitInstance();
    EnableControlContainer();
    InitializeOle();
    RegisterKeyRedirection();
    InitializeDatabaseManager();
    DisableWindowsGhosting();
    m_nTarnInstallState = CmxGetTarnInstallState();
    return TRUE;
}

int CBrelApp::ExitInstance()
{
    UninitializeDatabaseManager();
    UninitializeOle();
    return CWinApp::ExitInstance();
}

void CBrelApp::RegisterKeyRedirection()
{
    SettingsSetRoots("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvelle\\Vanta", "HKEY_CURRENT_USER\\SOFTWARE\\Orvelle\\Vanta");
}

int GetTarnInstallState()
{
    CBrelApp* app = dynamic_cast<CBrelApp*>(AfxGetApp());
    return app ? app->IsTarnInstallState() : 0;
}

// --- the form-sheet application -------------------------------------------------------------

CHvApp::CHvApp() = default;
CHvApp::~CHvApp() = default;

BOOL CHvApp::OnIdle(LONG count)
{
    const BOOL base = CWinApp::OnIdle(count);
    switch (count) {
    case 0:
        UpdateFunctionUI();
        UpdateToolButtonUI();
        return TRUE;
    case 1:
        UpdateMainMenuUI();
        return TRUE;
    case 2:
        UpdateMenuUI();
        return FALSE;
    default:
        return base;
    }
}

namespace {

CHvFrame* MainHvFrame() { return dynamic_cast<CHvFrame*>(GetMainFrame()); }

}  // namespace

void CHvApp::UpdateFunctionUI()
{
    // Function keys 1, 2, 5 and 12 are not refreshed.
    static const UINT numbers[] = {3, 4, 6, 7, 8, 9, 10, 11, 13};
    if (CHvFrame* frame = MainHvFrame())
        for (UINT n : numbers)
            frame->OnFunctionUIEvent(n);
}

void CHvApp::UpdateToolButtonUI()
{
    CHvFrame* frame = MainHvFrame();
    if (!frame)
        return;
    const int n = frame->GetIconButtons();
    for (int i = 0; i < n; ++i)
        frame->OnIconButtonUIEvent(static_cast<UINT>(frame->GetIconButtonID(i)));
}

void CHvApp::UpdateMainMenuUI()
{
    CHvFrame* frame = MainHvFrame();
    if (!frame)
        return;
    // The list may grow while a handler runs; each ID is read at its turn.
    for (INT_PTR i = 0; i < CHvBusinessMenuList::m_MenuList.GetSize(); ++i)
        frame->OnMainMenuUIEvent(CHvBusinessMenuList::m_MenuList[i]);
}

void CHvApp::UpdateMenuUI()
{
    if (CHvFrame* frame = MainHvFrame())
        for (UINT i = 0; i < 100; ++i)
            frame->OnMenuUIEvent(i);
}

// --- the current objects --------------------------------------------------------------------

CWendalFrame* GetMainFrame()
{
    CWinApp* app = AfxGetApp();
    return app ? dynamic_cast<CWendalFrame*>(app->m_pMainWnd) : nullptr;
}

CWendalBook* GetActiveBook()
{
    CWendalFrame* frame = GetMainFrame();
    return frame ? frame->MDIGetActive() : nullptr;
}

CWendalSheet* GetActiveSheet()
{
    CWendalBook* book = GetActiveBook();
    return book ? book->GetCurrentSheet() : nullptr;
}

CWendalBoard* GetActiveWysiwygBoard()
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->GetActiveBoard() : nullptr;
}

UINT GetActiveSheetID()
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->GetSheetID() : 0;
}

CTitleBoard* GetActiveTitleBoard()
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->GetTitleBoard() : nullptr;
}

CmxGidConv* GetCurrentIDConv()
{
    CHvApp* app = dynamic_cast<CHvApp*>(AfxGetApp());
    return app ? app->GetIDConv() : nullptr;
}

CUiMainFrame* CHvUiHost::GetMainFrame() { return ::GetMainFrame(); }
