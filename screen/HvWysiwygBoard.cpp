#include "screen/HvWysiwygBoard.h"

#include "fields/IDObject.h"
#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvPageSheets.h"
#include "screen/HvWysiwygSheet.h"
#include "values/CmxStringEdit.h"
#include "values/util/CmxWindow.h"

#include <cstring>
#include <string>

namespace {

constexpr UINT kNoControl = 0xFFFFFFFFu;

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The full-width digits, minus, comma and point of a typed text in ASCII, so
// that an amount typed through the input method keeps its figures; every
// other character stays as it is.
CString NumberCharsToAscii(const CString& text)
{
    static const char* const wide[] = {"０", "１", "２", "３", "４", "５", "６", "７",
                                       "８", "９", "－", "，", "．"};
    static const char narrow[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-', ',', '.'};
    const std::string in = text.GetString();
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        if (IsLeadByte(c) && i + 1 < in.size()) {
            bool mapped = false;
            for (std::size_t k = 0; k < std::size(wide) && !mapped; ++k) {
                if (in.compare(i, 2, wide[k]) == 0) {
                    out += narrow[k];
                    mapped = true;
                }
            }
            if (!mapped)
                out.append(in, i, 2);
            i += 2;
        } else {
            out += in[i];
            ++i;
        }
    }
    return CString(out.c_str());
}

bool IsDisplayKind(int kind) { return kind == 13 || kind == 14 || kind == 15 || kind == 16 || kind == 21; }

}  // namespace

CHvWysiwygBoard::CHvWysiwygBoard(UINT id, CWysiwygSheet* sheet) : CWysiwygBoard(id, sheet) {}

CHvWysiwygBoard::~CHvWysiwygBoard() = default;

CHvWysiwygSheet* CHvWysiwygBoard::ParentSheet() const { return dynamic_cast<CHvWysiwygSheet*>(GetParent()); }

int CHvWysiwygBoard::ResolveControl(UINT ctrl, int* id, int* row)
{
    *id = -1;
    *row = 0;
    CmxGidConv* conv = GetCurrentIDConv();
    CHvWysiwygSheet* sheet = ParentSheet();
    if (!conv || !sheet)
        return 0;
    conv->Open(sheet->GetIDConvSheetID());
    const int known = conv->ConvGid2Did(ctrl, id, row);
    if (known && *id != -1)
        *row += PageShift(sheet, *id);
    return known;
}

int CHvWysiwygBoard::PageShift(CHvWysiwygSheet* sheet, int id)
{
    // The rows of a row item move with the page of a paged sheet, unless
    // the sheet keeps the item's rows fixed.
    CHvWysiwygPageCtrlSheet* paged = dynamic_cast<CHvWysiwygPageCtrlSheet*>(sheet);
    if (!paged || paged->IsFixArrayItem(static_cast<UINT>(id)))
        return 0;
    if (!(CIDObject::zIsGrowType(id) != 0 || CIDObject::zGetArraySize(id) > 1))
        return 0;
    return paged->GetCorrect(id);
}

// --- input and output -----------------------------------------------------------------------

int CHvWysiwygBoard::InExec(UINT ctrl, UINT)
{
    CHvWysiwygSheet* sheet = ParentSheet();
    if (!(sheet && sheet->NotifyUpdateStatusBar(ctrl))) {
        const char* text = "";
        int item = -1, row = 0;
        if (ResolveControl(ctrl, &item, &row) && item != -1) {
            CIDObject* object = CIDObject::zGetIDObject(item, row);
            if (object && object->GetKind() == IDC_KIND_INPUTCALC) {
                if (CIDInputCalc* switchable = dynamic_cast<CIDInputCalc*>(object)) {
                    const IDC_IC_MODE mode = switchable->GetICMode();
                    if (mode == IDC_IC_INPUT)
                        text = "上書入力";
                    else if (mode == IDC_IC_CALC)
                        text = "自動計算";
                }
            }
        }
        CmxSetStatusBar(1, text);
    }
    if (CHvApp* app = dynamic_cast<CHvApp*>(AfxGetApp())) {
        app->UpdateFunctionUI();
        app->UpdateToolButtonUI();
    }
    return 1;
}

int CHvWysiwygBoard::KillFocusFromControl(UINT ctrl, UINT)
{
    if (!m_bRedisplayed)
        RedispBoard(-1, 0, 1);
    if (CHvWysiwygSheet* sheet = ParentSheet()) {
        if (sheet->IsDisableItem(ctrl)) {
            for (const DisableCheckTag* entry = sheet->GetDisableQuery(ctrl); entry && entry->nCtrlID != kNoControl;
                 ++entry)
                if (CIDObject::zGetBOOLValue(static_cast<int>(entry->nCheckID)) != 0)
                    return 1;
        }
    }
    int item = -1, row = 0;
    if (!ResolveControl(ctrl, &item, &row))
        return 1;
    CIDObject* object = CIDObject::zGetIDObject(item, row);
    if (!object)
        return 1;
    const CString text = GetItemString(ctrl);
    int result;
    if (object->GetDataType() == CMX_VALUE_BCD) {
        CCmxIsValueBCD value;
        if (!text.IsEmpty()) {
            const CString reduced = CmxGetNumberStringChar(NumberCharsToAscii(text));
            if (!reduced.IsEmpty())
                value = CCmxIsValueBCD(reduced.GetString());
        }
        result = object->OutExec(value, -1, 0);
    } else {
        CCmxIsValueString value;
        if (!text.IsEmpty())
            value = text;
        result = object->OutExec(value, -1, 0);
    }
    // A value the item cannot hold is refused: the item keeps its value,
    // which the board shows again, and pane 0 says what the item takes.
    CIDIdx where;
    CString refusal;
    if (result == 0 && CIDObject::zGetRefusal(where, refusal))
        CmxSetStatusBar(0, refusal.GetString());
    RedispBoard(item, row, 1);
    return result;
}

int CHvWysiwygBoard::OutExec(UINT ctrl, UINT flag)
{
    int item = -1, row = 0;
    ResolveControl(ctrl, &item, &row);
    if (!GetCurrentIDConv() || item == -1)
        return 1;
    // The view refresh is held back while the control is written.
    const int mode = CIDObject::zGetUpdateViewMode();
    const CCmxIsValueString before = CIDObject::zGetStringValue(item, row);
    CIDObject::zSetUpdateViewMode(0);
    const int result = KillFocusFromControl(ctrl, flag);
    const CCmxIsValueString after = CIDObject::zGetStringValue(item, row);
    const int changed = std::strcmp(before.GetString(), after.GetString()) != 0 ? 1 : 0;
    int notify = 0;
    if (result != 0)
        if (CHvWysiwygSheet* sheet = ParentSheet())
            notify = sheet->NotifyKillFocus(sheet->GetIDConvSheetID(), ctrl, item, row, changed);
    CIDObject::zSetUpdateViewMode(mode);
    if (mode != 0 && notify != 0)
        CIDObject::zUpdateView();
    return result;
}

int CHvWysiwygBoard::OutExecCurrentFocus()
{
    m_bSkipOutExec = 1;
    const int r = OutExec(GetCurrentControlFocus(), 0);
    m_bSkipOutExec = 0;
    UpdateFocus();
    return r != 0 ? 1 : 0;
}

int CHvWysiwygBoard::OutExecBoard()
{
    if (CHvBook* book = dynamic_cast<CHvBook*>(GetActiveBook()))
        if (book->IsQuit())
            return 1;
    m_bSkipOutExec = 1;
    int r = OutExec(GetCurrentControlFocus(), 0);
    UpdateFocus();
    if (r == 0) {
        m_bSkipOutExec = 0;
        return 0;
    }
    if (m_bAllCheck && OutExecAll() == 0) {
        m_bSkipOutExec = 0;
        return 0;
    }
    r = EventControl(EventTypeOut, 0, 0, nullptr);
    UpdateFocus();
    m_bSkipOutExec = 0;
    return r;
}

int CHvWysiwygBoard::OutExecAll()
{
    const int mode = CIDObject::zGetUpdateViewMode();
    CIDObject::zSetUpdateViewMode(0);
    int r = 1;
    CArray<ItemResIDKind> list;
    GetItemResIDList(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (IsDisplayKind(list[i].nKind))
            continue;
        r = OutExec(list[i].nResID, 0);
        if (r == 0)
            break;
    }
    CIDObject::zSetUpdateViewMode(mode);
    return r;
}

int CHvWysiwygBoard::SetAllCheck(int on)
{
    const int before = m_bAllCheck;
    m_bAllCheck = on;
    return before;
}

void CHvWysiwygBoard::SetInitMode(int on) { SetInitModeFlag(on); }

// --- the next focus -------------------------------------------------------------------------

void CHvWysiwygBoard::SetNextFocus(int id, int row)
{
    m_nNextFocus = 0;
    CHvWysiwygSheet* sheet = ParentSheet();
    CmxGidConv* conv = GetCurrentIDConv();
    if (!sheet || !conv)
        return;
    conv->Open(sheet->GetIDConvSheetID());
    if (id != -1 && row != -1)
        row -= PageShift(sheet, id);
    CDWordArray list;
    conv->ConvDid2Gid(id, row, list);
    if (list.GetSize() > 0)
        m_nNextFocus = list[0];
}

UINT CHvWysiwygBoard::GetNextFocus()
{
    const UINT next = m_nNextFocus;
    m_nNextFocus = 0;
    return next;
}

void CHvWysiwygBoard::SetNextFocusControl()
{
    const UINT next = GetNextFocus();
    if (next != 0)
        SetControlFocus(next, 0);
}

void CHvWysiwygBoard::UpdateFocus() { SetNextFocusControl(); }

UINT CHvWysiwygBoard::NotifyFocusFromControl(UINT ctrl, BOOL gaining, UINT other)
{
    if (gaining) {
        InExec(ctrl, other);
        return 0;
    }
    if (m_bSkipOutExec) {
        m_bSkipOutExec = 0;
        return GetNextFocus();
    }
    OutExec(ctrl, other);
    return GetNextFocus();
}

int CHvWysiwygBoard::ExecDialog(CDialog* dialog)
{
    BeforeDialog();
    return dialog ? static_cast<int>(dialog->DoModal()) : 1;
}

void CHvWysiwygBoard::GetCurrentFocusID(UINT* ctrl, int* id, int* row)
{
    if (id)
        *id = -1;
    if (row)
        *row = -1;
    const UINT focus = GetCurrentControlFocus();
    if (ctrl)
        *ctrl = focus;
    if (!id && !row)
        return;
    CHvWysiwygSheet* sheet = ParentSheet();
    CmxGidConv* conv = GetCurrentIDConv();
    if (!sheet || !conv || sheet->GetIDConvSheetID() == 0)
        return;
    conv->Open(sheet->GetIDConvSheetID());
    int item = -1, r = 0;
    conv->ConvGid2Did(focus, &item, &r);
    if (id)
        *id = item;
    if (row)
        *row = r;
}

// --- the board level of the dispatch --------------------------------------------------------

void CHvWysiwygBoard::NotifyInitBoard()
{
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
}

void CHvWysiwygBoard::NotifyChangeActiveBoard()
{
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
}

int CHvWysiwygBoard::NotifyTerminateBoard()
{
    const int r = OutExecBoard();
    UpdateFocus();
    return r;
}

void CHvWysiwygBoard::NotifyChangeNonActiveBoard()
{
    OutExecBoard();
    UpdateFocus();
}

int CHvWysiwygBoard::OnMainMenuEvent(UINT id)
{
    const int r = EventControl(EventTypeMainMenu, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvWysiwygBoard::NotifyMenuEvent(UINT id)
{
    const int r = EventControl(EventTypeMenu, id, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvWysiwygBoard::NotifyFunctionEvent(UINT key)
{
    const int r = EventControl(EventTypeFunction, static_cast<UINT>(FunctionKeyNumber(key)), 0, nullptr);
    UpdateFocus();
    return r;
}

void CHvWysiwygBoard::OnMenuBarEvent(UINT id)
{
    EventControl(EventTypeMenuBar, id, 0, nullptr);
    UpdateFocus();
}

int CHvWysiwygBoard::OnIconButtonEvent(UINT id)
{
    EventControl(EventTypeIconButton, id, 0, nullptr);
    UpdateFocus();
    return 1;
}

int CHvWysiwygBoard::OnShortCutEvent(UINT key)
{
    const int r = EventControl(EventTypeShortCut, key, 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvWysiwygBoard::NotifyKeyFromControl(UINT key, int flag)
{
    const int r = EventControl(EventTypeKey, key, static_cast<UINT>(flag), nullptr);
    CWysiwygBoard::NotifyKeyFromControl(key, flag);
    UpdateFocus();
    return r;
}

void CHvWysiwygBoard::NotifyOnCharFromControl(UINT ch, int flag)
{
    EventControl(EventTypeChar, ch, static_cast<UINT>(flag), nullptr);
    UpdateFocus();
}

void CHvWysiwygBoard::NotifyDblClickfromSelWin(UINT id)
{
    if (CHvWysiwygSheet* sheet = ParentSheet())
        if (sheet->OnDblClickSelWinEvent(id) == 0)
            return;
    EventControl(EventTypeDblClickSelWin, id, 0, nullptr);
    UpdateFocus();
}

void CHvWysiwygBoard::OnMainMenuUIEvent(UINT id)
{
    int state = 0;
    CallEventFunc(EventTypeMainMenuUI, id, 0, &state);
    if (CWendalFrame* frame = GetMainFrame())
        frame->ChangeMainMenu(id, state);
}

void CHvWysiwygBoard::OnMenuUIEvent(UINT id)
{
    int state = 0;
    CallEventFunc(EventTypeMenuUI, id, 0, &state);
    if (CWendalSheet* sheet = GetActiveSheet())
        sheet->SetFuncAttribute(static_cast<int>(id), state);
}

void CHvWysiwygBoard::OnFunctionUIEvent(UINT number)
{
    int state = 0;
    CallEventFunc(EventTypeFunctionUI, number, 0, &state);
    if (CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet()))
        sheet->ChangeFunctionAttr(number, state);
}

void CHvWysiwygBoard::OnMenuBarUIEvent(CMenu* menu, UINT id)
{
    int state = 0;
    CallEventFunc(EventTypeMenuBarUI, id, 0, &state);
    if (menu)
        menu->EnableMenuItem(id, MF_BYCOMMAND | (state ? MF_ENABLED : MF_GRAYED));
}

void CHvWysiwygBoard::OnToolBarUIEvent(CCmdUI* ui)
{
    if (!ui)
        return;
    int state = 0;
    CallEventFunc(EventTypeMenuBarUI, ui->m_nID, 0, &state);
    ui->Enable(state != 0);
}

void CHvWysiwygBoard::OnIconButtonUIEvent(UINT id)
{
    int state = 0;
    CallEventFunc(EventTypeIconButtonUI, id, 0, &state);
    if (CTitleBoard* title = GetActiveTitleBoard())
        title->SetEnableIconBtn(id, state);
}

int CHvWysiwygBoard::OnShortCutUIEvent(UINT key)
{
    int state = 0;
    CallEventFunc(EventTypeShortCutUI, key, 0, &state);
    return state;
}

void CHvWysiwygBoard::OnDestroy()
{
    EventControl(EventTypeTerminate, 0, 0, nullptr);
    CWysiwygBoard::OnDestroy();
}
