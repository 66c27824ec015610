#include "screen/HvBook.h"

#include "screen/HvApp.h"
#include "screen/HvFrame.h"
#include "screen/HvWysiwygBoard.h"
#include "screen/HvWysiwygSheet.h"

CHvBook::CHvBook(CWendalFrame* frame, UINT id, const char* title, const char* text)
    : CWendalBook(frame, id, title, text), m_nBookID(id)
{
}

CHvBook::~CHvBook() = default;

CHvWysiwygSheet* CHvBook::NextLevel() const
{
    CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetCurrentSheet());
    return sheet && sheet->HasWindow() ? sheet : nullptr;
}

void CHvBook::Quit()
{
    m_bQuit = 1;
    OnClose();  // WM_CLOSE, sent: the close runs inside the call
}

int CHvBook::OutExecBook()
{
    if (m_bQuit)
        return 1;
    return EventControl(EventTypeOut, 0, 0, nullptr);
}

int CHvBook::ExecDialog(CDialog* dialog)
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->BeforeDialog();
    return dialog ? static_cast<int>(dialog->DoModal()) : 1;
}

void CHvBook::UpdateFocus()
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->SetNextFocusControl();
}

void CHvBook::UpdateSheet(int id, int row, int redraw)
{
    if (CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetCurrentSheet()))
        sheet->UpdateBoard(id, row, redraw);
}

// --- commands -------------------------------------------------------------------------------

int CHvBook::OnMainMenuEvent(UINT id)
{
    int r = EventControl(EventTypeMainMenu, id, 0, nullptr);
    if (r == 1)
        if (CHvWysiwygSheet* sheet = NextLevel())
            r = sheet->OnMainMenuEvent(id);
    UpdateFocus();
    return r;
}

int CHvBook::NotifyMenuEvent(UINT id)
{
    const int r = EventControl(EventTypeMenu, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvBook::NotifyFunctionEvent(UINT key)
{
    const int r = EventControl(EventTypeFunction, static_cast<UINT>(FunctionKeyNumber(key)), 0, nullptr);
    UpdateFocus();
    return r;
}

void CHvBook::OnMenuBarEvent(UINT id)
{
    if (EventControl(EventTypeMenuBar, id, 0, nullptr) == 1)
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnMenuBarEvent(id);
    UpdateFocus();
}

int CHvBook::OnIconButtonEvent(UINT id)
{
    // The frame's map first: a 0 there ends the click.
    if (CHvFrame* frame = dynamic_cast<CHvFrame*>(GetMainFrame()))
        if (frame->OnIconButtonEvent(id) == 0)
            return 0;
    const int r = EventControl(EventTypeIconButton, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvBook::OnShortCutEvent(UINT key)
{
    // The sheet's result is not taken.
    const int r = EventControl(EventTypeShortCut, key, 0, nullptr);
    if (r == 1)
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnShortCutEvent(key);
    UpdateFocus();
    return r;
}

int CHvBook::NotifyKeyFromSheet(UINT key, int flag)
{
    const int r = EventControl(EventTypeKey, key, static_cast<UINT>(flag), nullptr);
    UpdateFocus();
    return r;
}

void CHvBook::NotifyOnCharFromSheet(UINT ch, int flag)
{
    EventControl(EventTypeChar, ch, static_cast<UINT>(flag), nullptr);
    UpdateFocus();
}

int CHvBook::OnDblClickSelWinEvent(UINT id)
{
    CallEventFunc(EventTypeDblClickSelWin, id, 0, nullptr);
    UpdateFocus();
    return 1;
}

// --- state queries --------------------------------------------------------------------------

void CHvBook::OnMainMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMainMenuUI, id, 0, &state);
    if (CWendalFrame* frame = GetMainFrame())
        frame->ChangeMainMenu(id, state);
    if (r != 0)
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnMainMenuUIEvent(id);
}

void CHvBook::OnMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuUI, id, 0, &state);
    if (CWendalSheet* sheet = GetActiveSheet())
        sheet->SetFuncAttribute(static_cast<int>(id), state);
    if (r != 0)
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnMenuUIEvent(id);
}

void CHvBook::OnFunctionUIEvent(UINT number)
{
    int state = 0;
    if (CallEventFunc(EventTypeFunctionUI, number, 0, &state) != 0) {
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnFunctionUIEvent(number);
    } else if (CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet())) {
        sheet->ChangeFunctionAttr(number, state);
    }
}

void CHvBook::OnMenuBarUIEvent(CMenu* menu, UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuBarUI, id, 0, &state);
    if (menu)
        menu->EnableMenuItem(id, MF_BYCOMMAND | (state ? MF_ENABLED : MF_GRAYED));
    if (r != 0)
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnMenuBarUIEvent(menu, id);
}

void CHvBook::OnToolBarUIEvent(CCmdUI* ui)
{
    if (!ui)
        return;
    int state = 0;
    if (CallEventFunc(EventTypeMenuBarUI, ui->m_nID, 0, &state) != 0) {
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnToolBarUIEvent(ui);
    } else {
        ui->Enable(state != 0);
    }
}

void CHvBook::OnIconButtonUIEvent(UINT id)
{
    int state = 0;
    if (CallEventFunc(EventTypeIconButtonUI, id, 0, &state) != 0) {
        if (CHvWysiwygSheet* sheet = NextLevel())
            sheet->OnIconButtonUIEvent(id);
    } else if (CTitleBoard* title = GetActiveTitleBoard()) {
        title->SetEnableIconBtn(id, state);
    }
}

int CHvBook::OnShortCutUIEvent(UINT key)
{
    int state = 0;
    if (CallEventFunc(EventTypeShortCutUI, key, 0, &state) == 0)
        return state;
    CHvWysiwygSheet* sheet = NextLevel();
    return sheet ? sheet->OnShortCutUIEvent(key) : state;
}

// --- the library's notifications ------------------------------------------------------------

void CHvBook::NotifyInitBook()
{
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
}

void CHvBook::NotifyChangeActiveBook()
{
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
}

void CHvBook::NotifyChangeNonActiveBook()
{
    OutExecBook();
    UpdateFocus();
}

int CHvBook::NotifyTerminateBook()
{
    const int ok = m_bQuit ? 1 : OutExecBook();
    UpdateFocus();
    if (ok == 0)
        return 0;
    EventControl(EventTypeTerminate, 0, 0, nullptr);
    if (CHvFrame* frame = dynamic_cast<CHvFrame*>(GetMainFrame()))
        frame->NotifyBookClose(m_nBookID);
    return 1;
}

void CHvBook::OnDestroy()
{
    CWendalBook::OnDestroy();
    if (CWendalFrame* frame = GetMainFrame())
        for (int pane = 0; pane <= 2; ++pane)
            frame->SetStatusBar(pane, "");
}
