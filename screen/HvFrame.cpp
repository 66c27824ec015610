#include "screen/HvFrame.h"

#include "platform/settings/Settings.h"
#include "screen/HvPlacement.h"

#include <cstdint>

#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/HvWysiwygSheet.h"

namespace {

CHvBook* NextBook() { return dynamic_cast<CHvBook*>(GetActiveBook()); }

}  // namespace

CHvFrame::CHvFrame(const char* groupCode, const char* programCode)
    : m_strGroupCode(groupCode ? groupCode : ""), m_strProgramCode(programCode ? programCode : "")
{
}

CHvFrame::~CHvFrame()
{
    SetControlBars(nullptr, nullptr, nullptr);
    m_pLoginInfo.reset();
    m_pToolBar.reset();
    m_pReBar.reset();
}

// --- the tool bar ---------------------------------------------------------------------------

int CHvFrame::CreateToolBar(UINT bitmapId, UINT animationId, const HvToolBarInfo* info, int cx, int cy,
                            std::uint32_t maskColor, DWORD ctrlStyle, DWORD style)
{
    SetControlBars(nullptr, nullptr, nullptr);
    m_pLoginInfo.reset();
    m_pToolBar.reset();
    m_pReBar.reset();

    auto toolBar = std::make_unique<CToolBar>();
    if (!toolBar->CreateEx(this, ctrlStyle, style, ViewRect{}, AFX_IDW_TOOLBAR))
        return 0;
    int n = 0;
    while (info && info[n].nID != -2)
        ++n;
    ViewPicture strip;
    ViewLoadBitmapResource(bitmapId & 0xFFFFu, strip);
    toolBar->SetImageList(strip, cx, cy, maskColor);
    toolBar->SetSizes(ViewTextSize{cx + 7, cy + 6}, ViewTextSize{cx, cy});
    std::vector<ViewToolButton> buttons;
    int images = 0;
    for (int i = 0; i < n; ++i) {
        ViewToolButton b;
        if (info[i].nID == -1) {
            b.separator = 1;
            b.width = 4;
        } else {
            b.id = static_cast<UINT>(info[i].nID);
            b.image = images++;
        }
        buttons.push_back(b);
    }
    toolBar->SetButtons(std::move(buttons));

    auto rebar = std::make_unique<CReBar>();
    if (rebar->Create(this, 0, 0, AFX_IDW_REBAR))
        rebar->AddBar(toolBar.get(), RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    m_pToolBar = std::move(toolBar);
    m_pReBar = std::move(rebar);
    if (GetTarnInstallState() != 0) {
        m_pLoginInfo = std::make_unique<CHvLoginInfo>(m_pLoginSource);
        m_pLoginInfo->Create(0, m_pToolBar.get(), animationId, -1);
    }
    SetControlBars(m_pReBar.get(), m_pToolBar.get(), m_pLoginInfo.get());
    return 1;
}

int CHvFrame::IsToolBarVisible() const { return m_pReBar && m_pReBar->IsWindowVisible() ? 1 : 0; }

void CHvFrame::ShowToolBar(int show)
{
    if (!m_pReBar)
        return;
    m_pReBar->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (m_pLoginInfo && m_pLoginInfo->HasWindow())
        m_pLoginInfo->Layout();
}

void CHvFrame::ShowFuncBar(int show)
{
    CWendalFrame::ShowFuncBar(show);
    if (m_pLoginInfo && m_pLoginInfo->HasWindow())
        m_pLoginInfo->Layout();
}

void CHvFrame::OnSize()
{
    if (m_pLoginInfo && m_pLoginInfo->HasWindow())
        m_pLoginInfo->Layout();
}

// --- commands -------------------------------------------------------------------------------

int CHvFrame::NotifyMainMenuEvent(UINT id)
{
    int r = EventControl(EventTypeMainMenu, id, 0, nullptr);
    if (r == 1)
        if (CHvBook* book = NextBook())
            r = book->OnMainMenuEvent(id);
    UpdateFocus();
    return r;
}

int CHvFrame::NotifyMenuEvent(UINT id)
{
    const int r = EventControl(EventTypeMenu, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvFrame::NotifyFunctionEvent(UINT key)
{
    const int r = EventControl(EventTypeFunction, static_cast<UINT>(FunctionKeyNumber(key)), 0, nullptr);
    UpdateFocus();
    return r;
}

void CHvFrame::OnMenuBarEvent(UINT id)
{
    if (EventControl(EventTypeMenuBar, id, 0, nullptr) == 1)
        if (CHvBook* book = NextBook())
            book->OnMenuBarEvent(id);
    UpdateFocus();
}

int CHvFrame::OnIconButtonEvent(UINT id)
{
    const int r = EventControl(EventTypeIconButton, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvFrame::NotifyShortCutKeyEvent(UINT key)
{
    // A key whose state is 0 reaches no map.
    if (OnShortCutUIEvent(key) == 0)
        return 1;
    const int r = EventControl(EventTypeShortCut, key, 0, nullptr);
    if (r == 1)
        if (CHvBook* book = NextBook())
            book->OnShortCutEvent(key);
    UpdateFocus();
    return r;
}

// --- state queries --------------------------------------------------------------------------

void CHvFrame::OnMainMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMainMenuUI, id, 0, &state);
    if (CWendalFrame* frame = GetMainFrame())
        frame->ChangeMainMenu(id, state);
    if (r != 0)
        if (CHvBook* book = NextBook())
            book->OnMainMenuUIEvent(id);
}

void CHvFrame::OnMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuUI, id, 0, &state);
    if (CWendalSheet* sheet = GetActiveSheet())
        sheet->SetFuncAttribute(static_cast<int>(id), state);
    if (r != 0)
        if (CHvBook* book = NextBook())
            book->OnMenuUIEvent(id);
}

void CHvFrame::OnFunctionUIEvent(UINT number)
{
    int state = 0;
    if (CallEventFunc(EventTypeFunctionUI, number, 0, &state) != 0) {
        if (CHvBook* book = NextBook())
            book->OnFunctionUIEvent(number);
    } else if (CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet())) {
        sheet->ChangeFunctionAttr(number, state);
    }
}

void CHvFrame::OnMenuBarUIEvent(CMenu* menu, UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuBarUI, id, 0, &state);
    if (menu)
        menu->EnableMenuItem(id, MF_BYCOMMAND | (state ? MF_ENABLED : MF_GRAYED));
    if (r != 0)
        if (CHvBook* book = NextBook())
            book->OnMenuBarUIEvent(menu, id);
}

void CHvFrame::OnToolBarUIEvent(CCmdUI* ui)
{
    if (!ui)
        return;
    int state = 0;
    if (CallEventFunc(EventTypeMenuBarUI, ui->m_nID, 0, &state) != 0) {
        if (CHvBook* book = NextBook())
            book->OnToolBarUIEvent(ui);
    } else {
        ui->Enable(state != 0);
    }
}

void CHvFrame::OnIconButtonUIEvent(UINT id)
{
    int state = 0;
    if (CallEventFunc(EventTypeIconButtonUI, id, 0, &state) != 0) {
        if (CHvBook* book = NextBook())
            book->OnIconButtonUIEvent(id);
    } else if (CTitleBoard* title = GetActiveTitleBoard()) {
        title->SetEnableIconBtn(id, state);
    }
}

int CHvFrame::OnShortCutUIEvent(UINT key)
{
    int state = 0;
    if (CallEventFunc(EventTypeShortCutUI, key, 0, &state) == 0)
        return state;
    CHvBook* book = NextBook();
    return book ? book->OnShortCutUIEvent(key) : state;
}

void CHvFrame::OnToolBarUI(CCmdUI* ui)
{
    if (ui && ui->m_nSource == CMDUI_FROM_TOOLBAR)
        OnToolBarUIEvent(ui);
}

// --- books ----------------------------------------------------------------------------------

void CHvFrame::NotifyBookClose(UINT) {}

LRESULT CHvFrame::OnBookClose(WPARAM wParam, LPARAM)
{
    NotifyBookClose(static_cast<UINT>(wParam));
    return 0;
}

LRESULT CHvFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_HV_BOOKCLOSE)
        return OnBookClose(wParam, lParam);
    if (message == WM_HV_OPENBUSINESSMENU)
        return OnOpenBusinessMenu(wParam, lParam);
    return CWendalFrame::WindowProc(message, wParam, lParam);
}

// --- menus --------------------------------------------------------------------------------

int CHvFrame::SetMenuEx(UINT menuId, CWnd* window, const CArray<TMenuData>& data, UINT checkId)
{
    m_menu.LoadMenu(menuId);
    if (window) {
        CMenu* before = window->GetMenu();
        window->SetMenu(&m_menu);
        if (before && before != &m_menu)
            before->RemoveAllItems();
    }
    CBrelMenuBitmap& store = CBrelMenuBitmap::Get();
    store.LoadCheckBitmap(checkId);
    for (INT_PTR i = 0; i < data.GetSize(); ++i)
        if (!store.AddBitmap(data[i].nID, data[i].nBitmapID))
            return 0;
    return data.GetSize() > 0 ? 1 : 0;
}

void CHvFrame::RemoveMenuEx(CWnd* window)
{
    CBrelMenuBitmap::Get().RemoveAllBitmaps();
    if (!window)
        return;
    if (CMenu* menu = window->GetMenu()) {
        window->SetMenu(nullptr);
        if (menu != &m_menu)
            menu->RemoveAllItems();
    }
    m_menu.DestroyMenu();
}

void CHvFrame::MakeOwnerDraw(CMenu* popup)
{
    if (!popup)
        return;
    for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        if (state & (MF_POPUP | MF_SEPARATOR))
            popup->SetOwnerDraw(pos, MF_BYPOSITION, reinterpret_cast<std::uintptr_t>(popup));
        else {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            popup->SetOwnerDraw(id, MF_BYCOMMAND, popup->GetItemData(id, MF_BYCOMMAND));
        }
    }
}

void CHvFrame::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu)
{
    if (sysMenu || !popup)
        return;
    // The rule for a maximised book's own system menu never applies here:
    // books are tabs and are never maximised.
    MakeOwnerDraw(popup);
    for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        if (id != 0 && id != static_cast<UINT>(-1) && id >= 0x8000 && id <= 0xDFFF)
            OnMenuBarUIEvent(popup, id);
    }
}

void CHvFrame::OnMeasureItem(int, MEASUREITEMSTRUCT* measure)
{
    if (measure && measure->CtlType == ODT_MENU)
        m_menu.MeasureItem(measure);
}

void CHvFrame::OnDrawItem(int, DRAWITEMSTRUCT* draw)
{
    if (draw && draw->CtlType == ODT_MENU)
        m_menu.DrawItem(draw);
}

// --- the business menu ----------------------------------------------------------------------

void CHvFrame::OpenBusinessMenu(int value, int flag)
{
    // The flag in the high word, 0 in the low word: not a leaving request.
    const LPARAM lParam = static_cast<LPARAM>((static_cast<std::uint32_t>(flag) & 0xFFFFu) << 16);
    ViewPostMessage(this, WM_HV_OPENBUSINESSMENU, static_cast<WPARAM>(value), lParam);
}

void CHvFrame::OpenBusinessMenuNoActiveWhenLeavingMode(int value)
{
    ViewPostMessage(this, WM_HV_OPENBUSINESSMENU, static_cast<WPARAM>(value), 0x1);
}

void CHvFrame::OpenBusinessMenuWhenLeavingMode(int value)
{
    ViewPostMessage(this, WM_HV_OPENBUSINESSMENU, static_cast<WPARAM>(value), 0x10001);
}

void CHvFrame::SetMenuMode(int mode, int second)
{
    m_nBusinessMenuMode = mode;
    SetMenuModeEx(1, CVMENUEX_CUSTOM, mode, second);
}

LRESULT CHvFrame::OnOpenBusinessMenu(WPARAM wParam, LPARAM lParam)
{
    // A copy: a state handler may add entries.
    std::vector<UINT> ids;
    for (INT_PTR i = 0; i < CHvBusinessMenuList::m_MenuList.GetSize(); ++i)
        ids.push_back(CHvBusinessMenuList::m_MenuList[i]);
    for (UINT id : ids)
        OnMainMenuUIEvent(id);
    const unsigned low = static_cast<unsigned>(lParam) & 0xFFFFu;
    const int high = static_cast<int>((static_cast<std::uint32_t>(lParam) >> 16) & 0xFFFFu);
    if (low == 0 || m_nBusinessMenuMode != 0)
        CWendalFrame::OpenBusinessMenu(static_cast<int>(wParam), high);
    return 0;
}

void CHvFrame::Quit()
{
    if (MDIGetActive()) {
        // Every book in the frame's order; a closing book leaves the list.
        std::vector<CHvBook*> books;
        for (int i = 0; i < GetBookCount(); ++i)
            if (CHvBook* book = dynamic_cast<CHvBook*>(GetBook(i)))
                books.push_back(book);
        for (CHvBook* book : books)
            book->Quit();
    }
    OnClose();
}

int CHvFrame::SetRedraw(int redraw)
{
    const int before = m_bRedraw;
    m_bRedraw = redraw;
    if (before == 0 && redraw != 0)
        UpdateAllBooks(-1, 0, 1);
    return before;
}

void CHvFrame::UpdateAllBooks(int id, int row, int redraw)
{
    if (!m_bRedraw)
        return;
    for (int i = 0; i < GetBookCount(); ++i)
        if (CHvBook* book = dynamic_cast<CHvBook*>(GetBook(i)))
            book->UpdateSheet(id, row, redraw);
}

void CHvFrame::UpdateFocus()
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->SetNextFocusControl();
}

int CHvFrame::ExecDialog(CDialog* dialog)
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->BeforeDialog();
    return dialog ? static_cast<int>(dialog->DoModal()) : 1;
}

int CHvFrame::GetIconButtons()
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->GetIconButtons() : -1;
}

int CHvFrame::GetIconButtonID(int index)
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet());
    return sheet ? sheet->GetIconButtonID(index) : -1;
}

// --- the window's place and size ---------------------------------------------------------

namespace {

const char* const kWindowSizeKey = "WinInf\\WindowSize";
const char* const kWindowValues[5] = {"DefWindowSize", "WindowPositionX", "WindowPositionY", "WindowLengthX",
                                      "WindowLengthY"};

}  // namespace

void CHvFrame::LoadWindowSizeFromRegistry(int& nDefault, int& x, int& y, int& cx, int& cy)
{
    nDefault = 1;
    x = y = cx = cy = 0;
    CSettingsKey key;
    if (!key.Open(m_strGroupCode, m_strProgramCode))
        return;
    int* out[5] = {&nDefault, &x, &y, &cx, &cy};
    for (int i = 0; i < 5; ++i) {
        DWORD value = 0;
        // A 32-bit number: a negative offset is stored as its two's complement.
        if (key.GetDWORD(kWindowSizeKey, kWindowValues[i], value))
            *out[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
}

void CHvFrame::SaveWindowSizeToRegistry(int nDefault, int x, int y, int cx, int cy)
{
    CSettingsKey key;
    if (!key.Open(m_strGroupCode, m_strProgramCode))
        return;
    const int in[5] = {nDefault, x, y, cx, cy};
    for (int i = 0; i < 5; ++i)
        key.SetDWORD(kWindowSizeKey, kWindowValues[i], static_cast<DWORD>(static_cast<std::uint32_t>(in[i])));
}

BOOL CHvFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    HvWindowSize stored;
    LoadWindowSizeFromRegistry(stored.nDefault, stored.x, stored.y, stored.cx, stored.cy);
    ViewRect rect;
    if (HvStartPlacement(stored, ViewGetMonitors(), rect)) {
        cs.x = rect.left;
        cs.y = rect.top;
        cs.cx = rect.width;
        cs.cy = rect.height;
        cs.placed = 1;
    } else if (CWinApp* app = AfxGetApp()) {
        app->m_nCmdShow = SW_SHOWMAXIMIZED;
    }
    return CWendalFrame::PreCreateWindow(cs);
}

CString CHvFrame::GetProgramTitle()
{
    CString title;
    CSettingsKey key;
    if (key.Open(m_strGroupCode, m_strProgramCode))
        key.GetString("", "ProgramTitle", title);
    return title;
}

int CHvFrame::IsSQLServerLocalConnectEnable() { return 1; }

int CHvFrame::OnDBManageUI(int* state)
{
    if (state)
        *state = IsSQLServerLocalConnectEnable();
    return 0;
}

int CHvFrame::OnWizardUI(int* state)
{
    if (state)
        *state = IsSQLServerLocalConnectEnable();
    return 0;
}

void CHvFrame::OnClose()
{
    const HvWindowSize size = HvClosePlacement(GetPlacement(), ViewGetMonitors());
    SaveWindowSizeToRegistry(size.nDefault, size.x, size.y, size.cx, size.cy);
    EventControl(EventTypeTerminate, 0, 0, nullptr);
    CWendalFrame::OnClose();
}
