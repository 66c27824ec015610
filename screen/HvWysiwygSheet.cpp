#include "screen/HvWysiwygSheet.h"

#include "screen/HvApp.h"
#include "screen/HvBook.h"
#include "screen/HvTitleBoard.h"
#include "screen/HvWysiwygBoard.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kNoKey = 0xFFFFFFFFu;

UINT KeyOf(const DisableCheckTag& t) { return t.nCtrlID; }
UINT KeyOf(const ReadOnlyCheckTag& t) { return t.nCtrlID; }
UINT KeyOf(const FixArrayDataTag& t) { return t.nItemID; }
UINT KeyOf(const NotChgColorTag& t) { return t.nCtrlID; }

bool IsEnd(const DisableCheckTag& t) { return t.nDisableMode == 0; }
bool IsEnd(const ReadOnlyCheckTag& t) { return t.nCtrlID == kNoKey; }
bool IsEnd(const FixArrayDataTag& t) { return t.nItemID == kNoKey; }
bool IsEnd(const NotChgColorTag& t) { return t.nCtrlID == kNoKey; }

// Copies the list up to its terminator, sorts it by key and puts a sentinel
// of key -1 after it. Entries of one key keep their order of registration.
template <class T>
int Enter(const T* items, std::vector<T>& table, const T& sentinel)
{
    table.clear();
    if (!items)
        return 0;
    for (const T* p = items; !IsEnd(*p); ++p)
        table.push_back(*p);
    std::stable_sort(table.begin(), table.end(), [](const T& a, const T& b) { return KeyOf(a) < KeyOf(b); });
    const int count = static_cast<int>(table.size());
    table.push_back(sentinel);
    return count;
}

// The binary search over the first count entries; null when the key is not
// there.
template <class T>
const T* Search(const std::vector<T>& table, int count, UINT key)
{
    int low = 0, high = count - 1;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const UINT k = KeyOf(table[static_cast<std::size_t>(mid)]);
        if (k == key)
            return &table[static_cast<std::size_t>(mid)];
        if (k < key)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return nullptr;
}

template <class T>
T* Query(const std::vector<T>& table, int count, UINT key, std::vector<T>& buffer, const T& end)
{
    buffer.clear();
    int i = 0;
    while (i < count && KeyOf(table[static_cast<std::size_t>(i)]) != key)
        ++i;
    if (i == count)
        return nullptr;
    for (; i < count && KeyOf(table[static_cast<std::size_t>(i)]) == key; ++i)
        buffer.push_back(table[static_cast<std::size_t>(i)]);
    buffer.push_back(end);
    return buffer.data();
}

int KeyDifference(UINT a, UINT b) { return static_cast<int>(a) - static_cast<int>(b); }

}  // namespace

CHvWysiwygSheet::CHvWysiwygSheet(CWendalBook* book, UINT id, int style) : CWysiwygSheet(book, id, style)
{
    m_ZoomArray.Add(100);
}

CHvWysiwygSheet::~CHvWysiwygSheet() = default;

// --- boards ---------------------------------------------------------------------------------

void CHvWysiwygSheet::AddWysiwygBoard(CWysiwygBoard* board)
{
    m_pWysiwygBoard = board;
    CWysiwygSheet::AddWysiwygBoard(board);
}

void CHvWysiwygSheet::AddTitleBoard(CTitleBoard* board)
{
    m_pTitleBoard = board;
    CWysiwygSheet::AddTitleBoard(board);
}

CWendalBoard* CHvWysiwygSheet::GetActiveBoard() const { return m_pWysiwygBoard; }

UINT CHvWysiwygSheet::GetSheetID() const { return HasWindow() ? static_cast<UINT>(GetDlgCtrlID()) : 0; }

UINT CHvWysiwygSheet::GetIDConvSheetID() { return GetSheetID(); }

void CHvWysiwygSheet::GetCurrentFocusID(UINT* ctrl, int* id, int* row)
{
    if (ctrl)
        *ctrl = 0;
    if (id)
        *id = -1;
    if (row)
        *row = -1;
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->GetCurrentFocusID(ctrl, id, row);
}

int CHvWysiwygSheet::ExecDialog(CDialog* dialog)
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->BeforeDialog();
    return dialog ? static_cast<int>(dialog->DoModal()) : 1;
}

void CHvWysiwygSheet::UpdateFocus()
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard()))
        board->SetNextFocusControl();
}

void CHvWysiwygSheet::UpdateBoard(int id, int row, int redraw)
{
    if (CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(m_pWysiwygBoard))
        board->RedispBoard(id, row, redraw);
    if (CHvTitleBoard* title = dynamic_cast<CHvTitleBoard*>(m_pTitleBoard))
        title->RedispBoard(id, row, redraw);
}

CHvWysiwygBoard* CHvWysiwygSheet::NextLevel() const
{
    CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(m_pWysiwygBoard);
    return board && board->HasWindow() ? board : nullptr;
}

// --- item attribute tables ------------------------------------------------------------------

void CHvWysiwygSheet::EntryDisableItems(const DisableCheckTag* items)
{
    m_DisableQuery.clear();
    m_nDisableItems = Enter(items, m_DisableItems, DisableCheckTag{0, kNoKey, kNoKey});
}

void CHvWysiwygSheet::EntryReadOnlyItems(const ReadOnlyCheckTag* items)
{
    m_ReadOnlyQuery.clear();
    m_nReadOnlyItems = Enter(items, m_ReadOnlyItems, ReadOnlyCheckTag{kNoKey, kNoKey});
}

void CHvWysiwygSheet::EntryFixArrayItems(const FixArrayDataTag* items)
{
    m_nFixArrayItems = Enter(items, m_FixArrayItems, FixArrayDataTag{kNoKey});
}

void CHvWysiwygSheet::EntryNotChgColorItems(const NotChgColorTag* items)
{
    m_nNotChgColorItems = Enter(items, m_NotChgColorItems, NotChgColorTag{kNoKey});
}

int CHvWysiwygSheet::CompDisableCheck(const void* a, const void* b)
{
    return KeyDifference(static_cast<const DisableCheckTag*>(a)->nCtrlID, static_cast<const DisableCheckTag*>(b)->nCtrlID);
}

int CHvWysiwygSheet::CompReadOnlyCheck(const void* a, const void* b)
{
    return KeyDifference(static_cast<const ReadOnlyCheckTag*>(a)->nCtrlID,
                         static_cast<const ReadOnlyCheckTag*>(b)->nCtrlID);
}

int CHvWysiwygSheet::CompFixArrayCheck(const void* a, const void* b)
{
    return KeyDifference(static_cast<const FixArrayDataTag*>(a)->nItemID, static_cast<const FixArrayDataTag*>(b)->nItemID);
}

int CHvWysiwygSheet::CompNotChgColor(const void* a, const void* b)
{
    return KeyDifference(static_cast<const NotChgColorTag*>(a)->nCtrlID, static_cast<const NotChgColorTag*>(b)->nCtrlID);
}

int CHvWysiwygSheet::IsDisableItem(UINT ctrl) { return Search(m_DisableItems, m_nDisableItems, ctrl) ? 1 : 0; }
int CHvWysiwygSheet::IsReadOnlyItem(UINT ctrl) { return Search(m_ReadOnlyItems, m_nReadOnlyItems, ctrl) ? 1 : 0; }
int CHvWysiwygSheet::IsFixArrayItem(UINT item) { return Search(m_FixArrayItems, m_nFixArrayItems, item) ? 1 : 0; }
int CHvWysiwygSheet::IsNotChgColorItem(UINT ctrl)
{
    return Search(m_NotChgColorItems, m_nNotChgColorItems, ctrl) ? 1 : 0;
}

DisableCheckTag CHvWysiwygSheet::GetDisableInfo(UINT ctrl)
{
    const DisableCheckTag* found = Search(m_DisableItems, m_nDisableItems, ctrl);
    return found ? *found : DisableCheckTag{0, kNoKey, kNoKey};
}

ReadOnlyCheckTag CHvWysiwygSheet::GetReadOnlyInfo(UINT ctrl)
{
    const ReadOnlyCheckTag* found = Search(m_ReadOnlyItems, m_nReadOnlyItems, ctrl);
    return found ? *found : ReadOnlyCheckTag{kNoKey, kNoKey};
}

FixArrayDataTag CHvWysiwygSheet::GetFixArrayInfo(UINT item)
{
    const FixArrayDataTag* found = Search(m_FixArrayItems, m_nFixArrayItems, item);
    return found ? *found : FixArrayDataTag{kNoKey};
}

NotChgColorTag CHvWysiwygSheet::GetNotChgColorInfo(UINT ctrl)
{
    const NotChgColorTag* found = Search(m_NotChgColorItems, m_nNotChgColorItems, ctrl);
    return found ? *found : NotChgColorTag{kNoKey};
}

DisableCheckTag* CHvWysiwygSheet::GetDisableQuery(UINT ctrl)
{
    return Query(m_DisableItems, m_nDisableItems, ctrl, m_DisableQuery, DisableCheckTag{0, kNoKey, kNoKey});
}

ReadOnlyCheckTag* CHvWysiwygSheet::GetReadOnlyQuery(UINT ctrl)
{
    return Query(m_ReadOnlyItems, m_nReadOnlyItems, ctrl, m_ReadOnlyQuery, ReadOnlyCheckTag{kNoKey, kNoKey});
}

// --- zoom -----------------------------------------------------------------------------------

void CHvWysiwygSheet::SetZoomSize(CWordArray* sizes)
{
    m_ZoomArray.RemoveAll();
    if (sizes)
        for (INT_PTR i = 0; i < sizes->GetSize(); ++i)
            m_ZoomArray.Add((*sizes)[i]);
}

void CHvWysiwygSheet::Zoom(int size)
{
    if (size == m_nZoomSize)
        return;
    m_nZoomSize = size;
    CWysiwygSheet::ChangeBoardSize(size);
    UpdateWindow();
}

int CHvWysiwygSheet::GetNearZoomSizeIndex(int size)
{
    int result = 0;
    for (INT_PTR i = 0; i < m_ZoomArray.GetSize(); ++i) {
        const int entry = m_ZoomArray[i];
        if (entry == size)
            return static_cast<int>(i);
        if (entry > size)
            break;
        result = static_cast<int>(i);
    }
    return result;
}

int CHvWysiwygSheet::GetNearZoomSize(int size)
{
    int result = 100;
    for (INT_PTR i = 0; i < m_ZoomArray.GetSize(); ++i) {
        const int entry = m_ZoomArray[i];
        if (entry == size)
            return entry;
        if (entry > size)
            break;
        result = entry;
    }
    return result;
}

void CHvWysiwygSheet::ZoomIn()
{
    const int count = static_cast<int>(m_ZoomArray.GetSize());
    if (count == 0)
        return;
    int next = GetNearZoomSizeIndex(m_nZoomSize) + 1;
    if (next >= count)
        next = 0;
    Zoom(m_ZoomArray[next]);
}

void CHvWysiwygSheet::ZoomOut()
{
    const int count = static_cast<int>(m_ZoomArray.GetSize());
    if (count == 0)
        return;
    int previous = GetNearZoomSizeIndex(m_nZoomSize) - 1;
    if (previous < 0)
        previous = count - 1;
    Zoom(m_ZoomArray[previous]);
}

// --- function keys --------------------------------------------------------------------------

void CHvWysiwygSheet::ResetFunctionAttr(int attr)
{
    m_FuncAttrArray.RemoveAll();
    for (UINT n = 1; n <= 13; ++n) {
        m_FuncAttrArray.Add(n | static_cast<DWORD>(attr) << 16);
        CWendalSheet::ChangeFuncMenu(static_cast<int>(n), attr);
    }
}

int CHvWysiwygSheet::GetFunctionAttr(UINT number)
{
    for (INT_PTR i = 0; i < m_FuncAttrArray.GetSize(); ++i)
        if ((m_FuncAttrArray[i] & 0xFFFF) == number)
            return static_cast<int>(m_FuncAttrArray[i] >> 16);
    return 0;
}

void CHvWysiwygSheet::SetFunctionAttr(UINT number, int attr)
{
    for (INT_PTR i = 0; i < m_FuncAttrArray.GetSize(); ++i) {
        if ((m_FuncAttrArray[i] & 0xFFFF) == number) {
            m_FuncAttrArray[i] = (number & 0xFFFF) | static_cast<DWORD>(attr) << 16;
            return;
        }
    }
}

void CHvWysiwygSheet::ChangeFunctionAttr(UINT number, int attr)
{
    if (GetFunctionAttr(number) != attr) {
        CWendalSheet::ChangeFuncMenu(static_cast<int>(number), attr);
        SetFunctionAttr(number, attr);
    }
}

void CHvWysiwygSheet::ChangeFuncString(UINT number, const char* label, const char* text2)
{
    if (m_FuncStringArray.GetSize() < static_cast<INT_PTR>(number) + 1)
        m_FuncStringArray.SetSize(static_cast<INT_PTR>(number) + 1);
    const char* text = label ? label : "";
    if (std::strcmp(m_FuncStringArray[number].GetString(), text) != 0) {
        CWendalSheet::ChangeFuncString(static_cast<int>(number), text, text2);
        m_FuncStringArray[number] = text;
    }
}

// --- icon buttons ---------------------------------------------------------------------------

void CHvWysiwygSheet::SetupIconButtonInfo()
{
    if (CHvTitleBoard* title = dynamic_cast<CHvTitleBoard*>(m_pTitleBoard))
        title->GetIconButtonInfo(&m_IconButtonArray);
    m_nIconButtons = static_cast<int>(m_IconButtonArray.GetSize());
}

int CHvWysiwygSheet::GetIconButtons()
{
    if (m_nIconButtons == 0)
        SetupIconButtonInfo();
    return m_nIconButtons;
}

int CHvWysiwygSheet::GetIconButtonID(int index)
{
    if (m_nIconButtons == 0)
        SetupIconButtonInfo();
    return static_cast<int>(m_IconButtonArray[index]);
}

// --- focus-move settings --------------------------------------------------------------------

void CHvWysiwygSheet::SetEnterTabEmulate(int on)
{
    if (m_pWysiwygBoard)
        m_pWysiwygBoard->SetEnterTabEmulate(on);
}

int CHvWysiwygSheet::GetEnterTabEmulate() { return m_pWysiwygBoard ? m_pWysiwygBoard->GetEnterTabEmulate() : 0; }

void CHvWysiwygSheet::DisableEnterTabEmulate(UINT ctrl, int disable)
{
    if (m_pWysiwygBoard)
        m_pWysiwygBoard->DisableEnterTabEmulate(ctrl, disable);
}

int CHvWysiwygSheet::GetDisableEnterTabEmulate(UINT ctrl)
{
    return m_pWysiwygBoard ? m_pWysiwygBoard->GetDisableEnterTabEmulate(ctrl) : 0;
}

void CHvWysiwygSheet::DisableFullMoveMode(int disable)
{
    if (m_pWysiwygBoard)
        m_pWysiwygBoard->DisableFullMoveMode(disable);
}

int CHvWysiwygSheet::GetDisableFullMoveMode()
{
    return m_pWysiwygBoard ? m_pWysiwygBoard->GetDisableFullMoveMode() : 0;
}

void CHvWysiwygSheet::UpdateFocusMoveMode()
{
    SetEnterTabEmulate(GetEnterTabMode());
    DisableFullMoveMode(GetFullMode());
}

// --- the sheet level of the dispatch --------------------------------------------------------

int CHvWysiwygSheet::OutExecSheet()
{
    if (CHvBook* book = dynamic_cast<CHvBook*>(GetActiveBook()))
        if (book->IsQuit())
            return 1;
    return EventControl(EventTypeOut, 0, 0, nullptr);
}

int CHvWysiwygSheet::OnMainMenuEvent(UINT id)
{
    int r = EventControl(EventTypeMainMenu, id, 0, nullptr);
    if (r == 1)
        if (CHvWysiwygBoard* board = NextLevel())
            r = board->OnMainMenuEvent(id);
    UpdateFocus();
    return r;
}

int CHvWysiwygSheet::NotifyMenuEvent(UINT id)
{
    int r = EventControl(EventTypeMenu, id, 0, nullptr);
    if (r == 1)
        if (CHvWysiwygBoard* board = NextLevel())
            r = board->NotifyMenuEvent(id);
    UpdateFocus();
    return r;
}

void CHvWysiwygSheet::OnMenuBarEvent(UINT id)
{
    if (EventControl(EventTypeMenuBar, id, 0, nullptr) == 1)
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnMenuBarEvent(id);
    UpdateFocus();
}

int CHvWysiwygSheet::OnShortCutEvent(UINT key)
{
    int r = EventControl(EventTypeShortCut, key, 0, nullptr);
    if (r == 1) {
        CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard());
        if (board && board->HasWindow())
            r = board->OnShortCutEvent(key);
    }
    UpdateFocus();
    return r;
}

int CHvWysiwygSheet::NotifyFunctionEvent(UINT key)
{
    const int r = EventControl(EventTypeFunction, static_cast<UINT>(FunctionKeyNumber(key)), 0, nullptr);
    UpdateFocus();
    return r;
}

int CHvWysiwygSheet::NotifyKeyFromBoard(UINT key, int flag)
{
    const int r = EventControl(EventTypeKey, key, static_cast<UINT>(flag), nullptr);
    UpdateFocus();
    return r;
}

void CHvWysiwygSheet::NotifyOnCharFromBoard(UINT ch, int flag)
{
    EventControl(EventTypeChar, ch, static_cast<UINT>(flag), nullptr);
    UpdateFocus();
}

void CHvWysiwygSheet::NotifyIconBtnClicked(UINT id)
{
    if (CHvBook* book = dynamic_cast<CHvBook*>(GetActiveBook()))
        if (book->OnIconButtonEvent(id) == 0)
            return;
    EventControl(EventTypeIconButton, id, 0, nullptr);
    CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(GetActiveWysiwygBoard());
    if (board && board->HasWindow()) {
        board->OnIconButtonEvent(id);
        UpdateFocus();
    }
}

int CHvWysiwygSheet::OnDblClickSelWinEvent(UINT id)
{
    if (CHvBook* book = dynamic_cast<CHvBook*>(GetActiveBook()))
        if (book->OnDblClickSelWinEvent(id) == 0)
            return 0;
    const int r = CallEventFunc(EventTypeDblClickSelWin, id, 0, nullptr);
    UpdateFocus();
    return r;
}

void CHvWysiwygSheet::OnMainMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMainMenuUI, id, 0, &state);
    if (CWendalFrame* frame = GetMainFrame())
        frame->ChangeMainMenu(id, state);
    if (r != 0)
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnMainMenuUIEvent(id);
}

void CHvWysiwygSheet::OnMenuUIEvent(UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuUI, id, 0, &state);
    if (CWendalSheet* sheet = GetActiveSheet())
        sheet->SetFuncAttribute(static_cast<int>(id), state);
    if (r != 0)
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnMenuUIEvent(id);
}

void CHvWysiwygSheet::OnMenuBarUIEvent(CMenu* menu, UINT id)
{
    int state = 0;
    const int r = CallEventFunc(EventTypeMenuBarUI, id, 0, &state);
    if (menu)
        menu->EnableMenuItem(id, MF_BYCOMMAND | (state ? MF_ENABLED : MF_GRAYED));
    if (r != 0)
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnMenuBarUIEvent(menu, id);
}

void CHvWysiwygSheet::OnToolBarUIEvent(CCmdUI* ui)
{
    if (!ui)
        return;
    int state = 0;
    if (CallEventFunc(EventTypeMenuBarUI, ui->m_nID, 0, &state) != 0) {
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnToolBarUIEvent(ui);
    } else {
        ui->Enable(state != 0);
    }
}

void CHvWysiwygSheet::OnFunctionUIEvent(UINT number)
{
    int state = 0;
    if (CallEventFunc(EventTypeFunctionUI, number, 0, &state) != 0) {
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnFunctionUIEvent(number);
    } else if (CHvWysiwygSheet* sheet = dynamic_cast<CHvWysiwygSheet*>(GetActiveSheet())) {
        sheet->ChangeFunctionAttr(number, state);
    }
}

void CHvWysiwygSheet::OnIconButtonUIEvent(UINT id)
{
    int state = 0;
    if (CallEventFunc(EventTypeIconButtonUI, id, 0, &state) != 0) {
        if (CHvWysiwygBoard* board = NextLevel())
            board->OnIconButtonUIEvent(id);
    } else if (m_pTitleBoard && m_pTitleBoard->HasWindow()) {
        m_pTitleBoard->SetEnableIconBtn(id, state);
    }
}

int CHvWysiwygSheet::OnShortCutUIEvent(UINT key)
{
    int state = 0;
    if (CallEventFunc(EventTypeShortCutUI, key, 0, &state) == 0)
        return state;
    CHvWysiwygBoard* board = NextLevel();
    return board ? board->OnShortCutUIEvent(key) : state;
}

int CHvWysiwygSheet::NotifyKillFocus(UINT, UINT, int, int, int) { return 0; }

int CHvWysiwygSheet::NotifyUpdateStatusBar(UINT) { return 0; }

// --- the library's notifications ------------------------------------------------------------

void CHvWysiwygSheet::NotifyInitSheet()
{
    CHvWysiwygBoard* board = dynamic_cast<CHvWysiwygBoard*>(m_pWysiwygBoard);
    if (board)
        board->SetInitMode(1);
    ResetFunctionAttr(1);
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
    if (board)
        board->SetInitMode(0);
}

int CHvWysiwygSheet::NotifyTerminateSheet()
{
    const int r = OutExecSheet();
    UpdateFocus();
    return r;
}

void CHvWysiwygSheet::NotifyChangeActiveSheet()
{
    EventControl(EventTypeInit, 0, 0, nullptr);
    UpdateFocus();
}

void CHvWysiwygSheet::NotifyChangeNonActiveSheet()
{
    OutExecSheet();
    UpdateFocus();
}

void CHvWysiwygSheet::OnDestroy()
{
    EventControl(EventTypeTerminate, 0, 0, nullptr);
    CWysiwygSheet::OnDestroy();
}
