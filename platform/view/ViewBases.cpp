#include "platform/view/ViewBases.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

long L(UINT v) { return static_cast<long>(v); }

// The background a control starts with: input for the kinds that take typed
// or chosen values, the disabled colour for everything else.
int DefaultBackground(int kind)
{
    switch (kind) {
    case VIEW_KIND_NUMBER_EDIT:
    case VIEW_KIND_TEXT_EDIT:
    case VIEW_KIND_FLAG:
    case VIEW_KIND_SELECTION:
    case VIEW_KIND_CODE_EDIT:
        return VIEW_COLOR_INPUT;
    default:
        return VIEW_COLOR_DISABLED;
    }
}

}  // namespace

int ViewKindTakesFocus(int kind)
{
    switch (kind) {
    case VIEW_KIND_BUTTON:
    case VIEW_KIND_NUMBER_EDIT:
    case VIEW_KIND_TEXT_EDIT:
    case VIEW_KIND_FLAG:
    case VIEW_KIND_SELECTION:
    case VIEW_KIND_CODE_EDIT:
        return 1;
    default:
        return 0;
    }
}

// --- the frame ------------------------------------------------------------------------------

CWendalFrame::~CWendalFrame()
{
    for (CWendalBook* book : m_books)
        book->m_frame = nullptr;
}

int CWendalFrame::NotifyMainMenuEvent(UINT) { return 1; }
int CWendalFrame::NotifyFunctionEvent(UINT) { return 1; }
int CWendalFrame::NotifyMenuEvent(UINT) { return 1; }
int CWendalFrame::NotifyShortCutKeyEvent(UINT) { return 1; }

void CWendalFrame::ChangeMainMenu(UINT id, int state)
{
    RecordCall("ChangeMainMenu", {L(id), state});
    m_mainMenu[id] = state;
}

int CWendalFrame::GetMainMenuState(UINT id) const
{
    auto found = m_mainMenu.find(id);
    return found == m_mainMenu.end() ? -1 : found->second;
}

void CWendalFrame::SetStatusBar(int pane, const char* text)
{
    RecordCall("SetStatusBar", {pane}, {CString(text ? text : "")});
    m_status[pane] = text ? text : "";
}

CString CWendalFrame::GetStatusBarText(int pane) const
{
    auto found = m_status.find(pane);
    return found == m_status.end() ? CString() : found->second;
}

void CWendalFrame::ShowFuncBar(int show) { RecordCall("ShowFuncBar", {show}); }

void CWendalFrame::SetMenuModeEx(int first, int custom, int mode, int second)
{
    RecordCall("SetMenuModeEx", {first, custom, mode, second});
}

void CWendalFrame::OpenBusinessMenu(int value, int flag)
{
    RecordCall("OpenBusinessMenu", {value, flag});
    m_businessValue = value;
    m_businessFlag = flag;
    ++m_businessRequests;
}

void CWendalFrame::OnClose()
{
    const std::vector<CWendalBook*> books = m_books;
    for (CWendalBook* book : books)
        book->DestroyWindow();
    DestroyWindow();
}

void CWendalFrame::MDIActivate(CWendalBook* book)
{
    if (book == m_active)
        return;
    CWendalBook* left = m_active;
    m_active = book;
    RecordCall("MDIActivate", {book ? book->GetDlgCtrlID() : 0L});
    if (left)
        left->NotifyChangeNonActiveBook();
    if (book)
        book->NotifyChangeActiveBook();
}

void CWendalFrame::AttachBook(CWendalBook* book)
{
    m_books.push_back(book);
    if (!m_active)
        m_active = book;
}

void CWendalFrame::DetachBook(CWendalBook* book)
{
    m_books.erase(std::remove(m_books.begin(), m_books.end(), book), m_books.end());
    if (m_active == book)
        m_active = m_books.empty() ? nullptr : m_books.front();
}

// --- the book -------------------------------------------------------------------------------

CWendalBook::CWendalBook(CWendalFrame* frame, UINT id, const char* title, const char* text)
    : m_frame(frame), m_title(title ? title : ""), m_text(text ? text : "")
{
    SetDlgCtrlID(id);
    SetParentWnd(frame);
    if (frame)
        frame->AttachBook(this);
}

CWendalBook::~CWendalBook()
{
    if (m_frame)
        m_frame->DetachBook(this);
    for (CWendalSheet* sheet : m_sheets)
        sheet->m_book = nullptr;
}

int CWendalBook::NotifyFunctionEvent(UINT) { return 1; }
int CWendalBook::NotifyMenuEvent(UINT) { return 1; }
int CWendalBook::NotifyKeyFromSheet(UINT, int) { return 1; }

void CWendalBook::OnClose()
{
    if (NotifyTerminateBook())
        DestroyWindow();
}

int CWendalBook::SelectSheet(UINT id)
{
    for (CWendalSheet* sheet : m_sheets) {
        if (static_cast<UINT>(sheet->GetDlgCtrlID()) == id) {
            RecordCall("SelectSheet", {L(id)});
            m_current = sheet;
            if (CWysiwygSheet* shown = dynamic_cast<CWysiwygSheet*>(sheet))
                if (CWysiwygBoard* board = shown->GetViewBoard(); board && board->HasWindow())
                    board->FocusFirstControl();
            return 1;
        }
    }
    return 0;
}

void CWendalBook::PostNcDestroy()
{
    if (m_frame)
        m_frame->DetachBook(this);
    m_frame = nullptr;
}

void CWendalBook::AttachSheet(CWendalSheet* sheet)
{
    m_sheets.push_back(sheet);
    if (!m_current)
        m_current = sheet;
}

void CWendalBook::DetachSheet(CWendalSheet* sheet)
{
    m_sheets.erase(std::remove(m_sheets.begin(), m_sheets.end(), sheet), m_sheets.end());
    if (m_current == sheet)
        m_current = m_sheets.empty() ? nullptr : m_sheets.front();
}

// --- the sheets -----------------------------------------------------------------------------

CWendalSheet::CWendalSheet(CWendalBook* book, UINT id) : m_book(book)
{
    SetDlgCtrlID(id);
    SetParentWnd(book);
    if (book)
        book->AttachSheet(this);
}

CWendalSheet::~CWendalSheet()
{
    if (m_book)
        m_book->DetachSheet(this);
}

int CWendalSheet::NotifyFunctionEvent(UINT) { return 1; }
int CWendalSheet::NotifyMenuEvent(UINT) { return 1; }
int CWendalSheet::NotifyKeyFromBoard(UINT, int) { return 1; }

void CWendalSheet::SetFuncAttribute(int entry, int state)
{
    RecordCall("SetFuncAttribute", {entry, state});
    m_funcAttribute[entry] = state;
}

int CWendalSheet::GetFuncAttribute(int entry) const
{
    auto found = m_funcAttribute.find(entry);
    return found == m_funcAttribute.end() ? -1 : found->second;
}

void CWendalSheet::SetFuncMenuText(int entry, const char* text)
{
    if (entry < 0 || entry > 99)
        return;
    if (text && *text)
        m_funcMenuText[entry] = text;
    else
        m_funcMenuText.erase(entry);
}

CString CWendalSheet::GetFuncMenuText(int entry) const
{
    auto found = m_funcMenuText.find(entry);
    return found == m_funcMenuText.end() ? CString() : found->second;
}

std::vector<int> CWendalSheet::GetFuncMenuEntries() const
{
    std::vector<int> entries;
    for (const auto& [entry, text] : m_funcMenuText)
        entries.push_back(entry);
    return entries;
}

void CWendalSheet::ViewChooseMenu(UINT entry)
{
    CWendalBook* book = GetBook();
    CWendalFrame* frame = book ? book->GetFrame() : nullptr;
    int r = frame ? frame->NotifyMenuEvent(entry) : 1;
    if (r == 1 && book)
        r = book->NotifyMenuEvent(entry);
    if (r == 1)
        NotifyMenuEvent(entry);
}

void CWendalSheet::ChangeFuncMenu(int number, int attr)
{
    RecordCall("ChangeFuncMenu", {number, attr});
    m_funcMenu[number] = attr;
}

int CWendalSheet::GetFuncMenu(int number) const
{
    auto found = m_funcMenu.find(number);
    return found == m_funcMenu.end() ? -1 : found->second;
}

void CWendalSheet::ChangeFuncString(int number, const char* label, const char* text2)
{
    const CString first = label ? label : "";
    const CString second = text2 ? text2 : "";
    RecordCall("ChangeFuncString", {number}, {first, second});
    m_funcString[number] = {first, second};
}

CString CWendalSheet::GetFuncString(int number) const
{
    auto found = m_funcString.find(number);
    return found == m_funcString.end() ? CString() : found->second.first;
}

CWysiwygSheet::CWysiwygSheet(CWendalBook* book, UINT id, int style) : CWendalSheet(book, id), m_style(style) {}

void CWysiwygSheet::AddWysiwygBoard(CWysiwygBoard* board)
{
    RecordCall("AddWysiwygBoard", {board ? board->GetDlgCtrlID() : 0L});
    m_board = board;
}

void CWysiwygSheet::AddTitleBoard(CTitleBoard* board)
{
    RecordCall("AddTitleBoard", {board ? board->GetDlgCtrlID() : 0L});
    m_title = board;
}

void CWysiwygSheet::ChangeBoardSize(int size)
{
    RecordCall("ChangeBoardSize", {size});
    m_boardSize = size;
    NotifyView(VIEW_CHANGE_SIZE);
    if (m_board)
        m_board->NotifyView(VIEW_CHANGE_SIZE);
    if (m_title)
        m_title->NotifyView(VIEW_CHANGE_SIZE);
}

// --- the boards -----------------------------------------------------------------------------

CWendalBoard::CWendalBoard(UINT id, CWendalSheet* sheet)
{
    SetDlgCtrlID(id);
    SetParentWnd(sheet);
}

BOOL CWendalBoard::Create()
{
    if (m_controls.empty()) {
        const std::string path = ViewFindResource("board", static_cast<UINT>(GetDlgCtrlID()), "layout");
        if (!path.empty())
            LoadLayout(path.c_str());
    }
    return CWnd::Create();
}

void CWendalBoard::AddControl(UINT id, int kind, int x, int y, int width, int height, const char* caption)
{
    Control c;
    c.id = id;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.caption = caption ? caption : "";
    c.defaults[VIEW_COLOR_PART_BACK] = DefaultBackground(kind);
    c.colors = c.defaults;
    m_controls.push_back(c);
    NotifyView(VIEW_CHANGE_LAYOUT);
}

int CWendalBoard::GetControlRect(UINT id, int* x, int* y, int* width, int* height) const
{
    const Control* c = Find(id);
    if (!c)
        return 0;
    if (x)
        *x = c->x;
    if (y)
        *y = c->y;
    if (width)
        *width = c->width;
    if (height)
        *height = c->height;
    return 1;
}

CString CWendalBoard::GetControlCaption(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->caption : CString();
}

int CWendalBoard::LoadLayout(const char* path)
{
    std::ifstream in(path ? path : "", std::ios::binary);
    if (!in)
        return 0;
    std::vector<Control> read;
    std::string line;
    while (std::getline(in, line)) {
        // The caption is the quoted rest of the line; a '#' outside it starts
        // a comment.
        std::string caption;
        const std::size_t quote = line.find('"');
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos && (quote == std::string::npos || hash < quote))
            line.resize(hash);
        else if (quote != std::string::npos) {
            const std::size_t close = line.find('"', quote + 1);
            if (close == std::string::npos)
                return 0;
            caption = line.substr(quote + 1, close - quote - 1);
            line.resize(quote);
        }
        std::istringstream fields(line);
        std::vector<long> numbers;
        std::string word;
        while (fields >> word) {
            char* end = nullptr;
            const long v = std::strtol(word.c_str(), &end, 10);
            if (*end != '\0')
                return 0;
            numbers.push_back(v);
        }
        if (numbers.empty() && caption.empty())
            continue;
        if (numbers.size() != 6 || numbers[0] <= 0)
            return 0;
        Control c;
        c.id = static_cast<UINT>(numbers[0]);
        c.kind = static_cast<int>(numbers[1]);
        c.x = static_cast<int>(numbers[2]);
        c.y = static_cast<int>(numbers[3]);
        c.width = static_cast<int>(numbers[4]);
        c.height = static_cast<int>(numbers[5]);
        c.caption = caption.c_str();
        c.defaults[VIEW_COLOR_PART_BACK] = DefaultBackground(c.kind);
        c.colors = c.defaults;
        read.push_back(c);
    }
    m_controls.insert(m_controls.end(), read.begin(), read.end());
    NotifyView(VIEW_CHANGE_LAYOUT);
    return 1;
}

int CWendalBoard::GetItemResIDList(CArray<ItemResIDKind>& list) const
{
    list.RemoveAll();
    for (const Control& c : m_controls)
        list.Add(ItemResIDKind{c.id, c.kind});
    return static_cast<int>(list.GetSize());
}

int CWendalBoard::HasControl(UINT id) const { return Find(id) ? 1 : 0; }

int CWendalBoard::GetControlKind(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->kind : -1;
}

CWendalBoard::Control* CWendalBoard::Find(UINT id)
{
    for (Control& c : m_controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

const CWendalBoard::Control* CWendalBoard::Find(UINT id) const
{
    for (const Control& c : m_controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

CString CWendalBoard::GetItemString(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->text : CString();
}

void CWendalBoard::SetItemString(UINT id, const char* text, int redraw)
{
    RecordCall("SetItemString", {L(id), redraw}, {CString(text ? text : "")});
    if (Control* c = Find(id)) {
        const CString now = text ? text : "";
        if (c->text != now) {
            c->text = now;
            NotifyView(VIEW_CHANGE_CONTROL, id);
        }
    }
}

void CWendalBoard::SetEnableControl(UINT id, BOOL enable)
{
    RecordCall("SetEnableControl", {L(id), enable ? 1L : 0L});
    Control* c = Find(id);
    if (!c || c->enabled == (enable ? TRUE : FALSE))
        return;
    c->enabled = enable ? TRUE : FALSE;
    NotifyView(VIEW_CHANGE_CONTROL, id);
    // A disabled control cannot keep the focus: it goes on to the next tab
    // stop, when there is one.
    if (!enable && id == m_focus)
        if (const UINT next = GetNextTabStop(id, 1))
            MoveFocus(next, false);
}

BOOL CWendalBoard::IsEnableControl(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->enabled : FALSE;
}

void CWendalBoard::SetReadOnlyMode(UINT id, BOOL readOnly)
{
    RecordCall("SetReadOnlyMode", {L(id), readOnly ? 1L : 0L});
    if (Control* c = Find(id); c && c->readOnly != (readOnly ? TRUE : FALSE)) {
        c->readOnly = readOnly ? TRUE : FALSE;
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

BOOL CWendalBoard::GetReadOnlyMode(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->readOnly : FALSE;
}

void CWendalBoard::ChangeItemColor(UINT id, int part, int code)
{
    RecordCall("ChangeItemColor", {L(id), part, code});
    if (Control* c = Find(id)) {
        auto found = c->colors.find(part);
        if (found == c->colors.end() || found->second != code) {
            c->colors[part] = code;
            NotifyView(VIEW_CHANGE_CONTROL, id);
        }
    }
}

int CWendalBoard::GetItemColor(UINT id, int part) const
{
    const Control* c = Find(id);
    if (!c)
        return -1;
    auto found = c->colors.find(part);
    return found == c->colors.end() ? -1 : found->second;
}

void CWendalBoard::ResetItemColor(UINT id)
{
    RecordCall("ResetItemColor", {L(id)});
    if (Control* c = Find(id); c && c->colors != c->defaults) {
        c->colors = c->defaults;
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

void CWendalBoard::SetForceReadOnlyMode(UINT id, BOOL on)
{
    if (Control* c = Find(id); c && c->forceReadOnly != (on ? TRUE : FALSE)) {
        c->forceReadOnly = on ? TRUE : FALSE;
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

BOOL CWendalBoard::IsForceReadOnlyMode(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->forceReadOnly : FALSE;
}

void CWendalBoard::JudgeItemFlag(UINT id, const char* text)
{
    RecordCall("JudgeItemFlag", {L(id)}, {CString(text ? text : "")});
    if (Control* c = Find(id); c && c->text != CString(text ? text : "")) {
        c->text = text ? text : "";
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

void CWendalBoard::SelectItemString(UINT id, const char* text)
{
    RecordCall("SelectItemString", {L(id)}, {CString(text ? text : "")});
    if (Control* c = Find(id); c && c->text != CString(text ? text : "")) {
        c->text = text ? text : "";
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

void CWendalBoard::SetEnableIconBtn(UINT id, int enable)
{
    RecordCall("SetEnableIconBtn", {L(id), enable});
    auto found = m_iconStates.find(id);
    if (found != m_iconStates.end() && found->second == enable)
        return;
    m_iconStates[id] = enable;
    NotifyView(VIEW_CHANGE_CONTROL, id);
}

int CWendalBoard::GetIconBtnState(UINT id) const
{
    auto found = m_iconStates.find(id);
    return found == m_iconStates.end() ? -1 : found->second;
}

void CWendalBoard::SetControlFocus(UINT id, int flag)
{
    RecordCall("SetControlFocus", {L(id), flag});
    MoveFocus(id, true);
}

void CWendalBoard::MoveFocus(UINT id, bool record)
{
    if (id == m_focus || m_focusDepth > 8)
        return;
    ++m_focusDepth;
    const UINT left = m_focus;
    UINT next = 0;
    if (left && !m_initMode)
        next = NotifyFocusFromControl(left, FALSE, id);
    m_focus = id;
    // Entering an edit selects its text, so that typing replaces it.
    m_textSelected = id != 0;
    NotifyView(VIEW_CHANGE_FOCUS, id);
    if (id && !m_initMode)
        NotifyFocusFromControl(id, TRUE, left);
    if (next && next != id) {
        if (record)
            SetControlFocus(next, 0);
        else
            MoveFocus(next, false);
    }
    --m_focusDepth;
}

void CWendalBoard::SetInitModeFlag(int on)
{
    const int was = m_initMode;
    m_initMode = on;
    if (was && !on && m_focus)
        NotifyFocusFromControl(m_focus, TRUE, 0);
}

void CWendalBoard::SetEnterTabEmulate(int on)
{
    RecordCall("SetEnterTabEmulate", {on});
    m_enterTab = on;
}

void CWendalBoard::DisableEnterTabEmulate(UINT id, int disable)
{
    RecordCall("DisableEnterTabEmulate", {L(id), disable});
    if (Control* c = Find(id))
        c->enterTabDisabled = disable;
}

int CWendalBoard::GetDisableEnterTabEmulate(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->enterTabDisabled : 0;
}

void CWendalBoard::DisableFullMoveMode(int disable)
{
    RecordCall("DisableFullMoveMode", {disable});
    m_fullMoveDisabled = disable;
}

int CWendalBoard::NotifyKeyFromControl(UINT, int) { return 1; }
int CWendalBoard::NotifyFunctionEvent(UINT) { return 1; }

CWysiwygBoard::CWysiwygBoard(UINT id, CWysiwygSheet* sheet) : CWendalBoard(id, sheet) {}

int CWysiwygBoard::NotifyKeyFromControl(UINT key, int flag)
{
    RecordCall("NotifyKeyFromControl", {L(key), flag});
    return 1;
}

CTitleBoard::CTitleBoard(UINT id, CWendalSheet* sheet) : CWendalBoard(id, sheet) {}

// --- input ----------------------------------------------------------------------------------

namespace {

bool IsEditKind(int kind)
{
    return kind == VIEW_KIND_NUMBER_EDIT || kind == VIEW_KIND_TEXT_EDIT || kind == VIEW_KIND_CODE_EDIT;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

bool CWendalBoard::IsEditable(const Control& c) const
{
    return IsEditKind(c.kind) && c.enabled && !c.readOnly && !c.forceReadOnly;
}

int CWendalBoard::IsTabStop(UINT id) const
{
    const Control* c = Find(id);
    if (!c || !ViewKindTakesFocus(c->kind) || !c->enabled)
        return 0;
    if (m_fullMoveDisabled && (c->readOnly || c->forceReadOnly))
        return 0;
    return 1;
}

UINT CWendalBoard::GetNextTabStop(UINT from, int forward) const
{
    const int n = static_cast<int>(m_controls.size());
    if (n == 0)
        return 0;
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (m_controls[static_cast<std::size_t>(i)].id == from)
            at = i;
    for (int step = 1; step <= n; ++step) {
        int i;
        if (at < 0)
            i = forward ? step - 1 : n - step;
        else
            i = ((at + (forward ? step : -step)) % n + n) % n;
        const UINT id = m_controls[static_cast<std::size_t>(i)].id;
        if (id == from)
            continue;
        if (IsTabStop(id))
            return id;
    }
    return 0;
}

int CWendalBoard::ViewMoveFocus(int forward)
{
    const UINT next = GetNextTabStop(m_focus, forward);
    if (next == 0)
        return 0;
    MoveFocus(next, false);
    return 1;
}

void CWendalBoard::FocusFirstControl()
{
    if (m_focus == 0)
        if (const UINT first = GetNextTabStop(0, 1))
            MoveFocus(first, false);
}

void CWendalBoard::FunctionKey(UINT key)
{
    // Board, sheet, book, frame, for as long as each answers "not handled".
    int r = NotifyFunctionEvent(key);
    CWendalSheet* sheet = dynamic_cast<CWendalSheet*>(GetParent());
    if (r == 1 && sheet)
        r = sheet->NotifyFunctionEvent(key);
    CWendalBook* book = sheet ? sheet->GetBook() : nullptr;
    if (r == 1 && book)
        r = book->NotifyFunctionEvent(key);
    if (r == 1 && book && book->GetFrame())
        book->GetFrame()->NotifyFunctionEvent(key);
}

void CWendalBoard::ReportKey(UINT key, int flags)
{
    int r = NotifyKeyFromControl(key, flags);
    CWendalSheet* sheet = dynamic_cast<CWendalSheet*>(GetParent());
    if (r == 1 && sheet)
        r = sheet->NotifyKeyFromBoard(key, flags);
    if (r == 1 && sheet && sheet->GetBook())
        sheet->GetBook()->NotifyKeyFromSheet(key, flags);
}

void CWendalBoard::Toggle(UINT id)
{
    Control* c = Find(id);
    if (!c || !c->enabled || c->readOnly || c->forceReadOnly)
        return;
    c->text = c->text == CString("1") ? "0" : "1";
    NotifyView(VIEW_CHANGE_CONTROL, id);
}

int CWendalBoard::ViewKeyDown(UINT key, int flags)
{
    const bool shift = (flags & 1) != 0;
    const bool ctrlOrAlt = (flags & 6) != 0;
    // The selection window takes its own keys while it is open.
    if (m_selectionOpen) {
        const int count = static_cast<int>(GetSelectionList(m_selectionOpen).size());
        switch (key) {
        case VK_UP: ViewMoveSelection(m_selectionIndex - 1); return 1;
        case VK_DOWN: ViewMoveSelection(m_selectionIndex + 1); return 1;
        case VK_HOME: ViewMoveSelection(0); return 1;
        case VK_END: ViewMoveSelection(count - 1); return 1;
        case VK_RETURN: ViewChooseSelection(m_selectionIndex); return 1;
        case VK_ESCAPE: ViewCloseSelection(); return 1;
        default: return 1;
        }
    }
    const Control* focused = Find(m_focus);
    if (key == VK_TAB && !ctrlOrAlt) {
        ViewMoveFocus(shift ? 0 : 1);
        return 1;
    }
    if (key == VK_RETURN && !ctrlOrAlt) {
        if (m_enterTab && !GetDisableEnterTabEmulate(m_focus))
            ViewMoveFocus(shift ? 0 : 1);
        else
            FunctionKey(VK_RETURN);
        return 1;
    }
    if (focused && focused->kind == VIEW_KIND_SELECTION &&
        ((key == VK_F4 && !ctrlOrAlt) || (key == VK_DOWN && (flags & 4) != 0))) {
        ViewOpenSelection(m_focus);
        return 1;
    }
    if (key >= VK_F1 && key <= VK_F12 && !ctrlOrAlt) {
        FunctionKey(key);
        return 1;
    }
    if (key == VK_SPACE && !ctrlOrAlt && focused) {
        if (focused->kind == VIEW_KIND_FLAG) {
            Toggle(m_focus);
            return 1;
        }
        if (focused->kind == VIEW_KIND_BUTTON) {
            if (focused->enabled)
                NotifyMenuEvent(m_focus);
            return 1;
        }
    }
    switch (key) {
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN: case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END:
    case VK_DELETE: case VK_INSERT: case VK_ESCAPE:
        ReportKey(key, flags);
        return 0;
    default:
        break;
    }
    if (ctrlOrAlt && key != VK_SHIFT && key != VK_CONTROL && key != 0) {
        ReportKey(key, flags);
        return 1;
    }
    return 0;
}

void CWendalBoard::ViewReportChar(UINT ch, int flags)
{
    NotifyOnCharFromControl(ch, flags);
    CWendalSheet* sheet = dynamic_cast<CWendalSheet*>(GetParent());
    if (sheet)
        sheet->NotifyOnCharFromBoard(ch, flags);
    if (sheet && sheet->GetBook())
        sheet->GetBook()->NotifyOnCharFromSheet(ch, flags);
}

void CWendalBoard::ViewChar(UINT ch, int flags)
{
    if (Control* c = Find(m_focus); c && IsEditable(*c)) {
        std::string bytes;
        if (ch > 0xFF) {
            bytes += static_cast<char>(ch >> 8);
            bytes += static_cast<char>(ch & 0xFF);
        } else {
            bytes += static_cast<char>(ch);
        }
        const CString before = c->text;
        if (m_textSelected)
            c->text = bytes.c_str();
        else
            c->text = (std::string(c->text.GetString()) + bytes).c_str();
        m_textSelected = false;
        if (c->text != before)
            NotifyView(VIEW_CHANGE_CONTROL, m_focus);
    }
    ViewReportChar(ch, flags);
}

void CWendalBoard::ViewTypeText(const char* text)
{
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        if (IsLeadByte(*p) && p[1]) {
            ViewChar(static_cast<UINT>(p[0]) << 8 | p[1]);
            ++p;
        } else {
            ViewChar(*p);
        }
    }
}

void CWendalBoard::ViewSetEditText(UINT id, const char* text)
{
    Control* c = Find(id);
    if (!c)
        return;
    m_textSelected = false;
    const CString now = text ? text : "";
    if (c->text != now) {
        c->text = now;
        NotifyView(VIEW_CHANGE_CONTROL, id);
    }
}

int CWendalBoard::ViewClick(UINT id)
{
    const Control* c = Find(id);
    if (!c || !c->enabled)
        return 0;
    if (c->kind == VIEW_KIND_DROP_BUTTON) {
        // The drop button belongs to the selection control listed just
        // before it.
        for (std::size_t i = 1; i < m_controls.size(); ++i) {
            if (m_controls[i].id == id && m_controls[i - 1].kind == VIEW_KIND_SELECTION &&
                m_controls[i - 1].enabled) {
                MoveFocus(m_controls[i - 1].id, false);
                return ViewOpenSelection(m_controls[i - 1].id);
            }
        }
        return 0;
    }
    if (!ViewKindTakesFocus(c->kind))
        return 0;
    const int kind = c->kind;
    MoveFocus(id, false);
    if (m_focus != id)
        return 1;
    if (kind == VIEW_KIND_FLAG)
        Toggle(id);
    else if (kind == VIEW_KIND_BUTTON)
        NotifyMenuEvent(id);
    return 1;
}

void CWendalBoard::ViewKeyboardLost()
{
    if (m_keyboardAway)
        return;
    m_keyboardAway = true;
    if (m_focus && !m_initMode) {
        // A control named by the notification takes the focus when the
        // keyboard comes back.
        const UINT next = NotifyFocusFromControl(m_focus, FALSE, 0);
        if (next && next != m_focus && Find(next)) {
            m_focus = next;
            NotifyView(VIEW_CHANGE_FOCUS, next);
        }
    }
}

void CWendalBoard::ViewKeyboardBack()
{
    if (!m_keyboardAway)
        return;
    m_keyboardAway = false;
    if (m_focus && !m_initMode) {
        m_textSelected = true;
        NotifyFocusFromControl(m_focus, TRUE, 0);
    }
}

void CWendalBoard::SetSelectionList(UINT id, const std::vector<CString>& texts)
{
    RecordCall("SetSelectionList", {L(id), static_cast<long>(texts.size())});
    if (Control* c = Find(id))
        c->choices = texts;
}

std::vector<CString> CWendalBoard::GetSelectionList(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->choices : std::vector<CString>();
}

int CWendalBoard::ViewOpenSelection(UINT id)
{
    Control* c = Find(id);
    if (!c || c->kind != VIEW_KIND_SELECTION || !c->enabled || c->readOnly || c->forceReadOnly)
        return 0;
    m_selectionOpen = id;
    m_selectionIndex = c->choices.empty() ? -1 : 0;
    for (std::size_t i = 0; i < c->choices.size(); ++i)
        if (c->choices[i] == c->text)
            m_selectionIndex = static_cast<int>(i);
    NotifyView(VIEW_CHANGE_SELECTION, id);
    return 1;
}

void CWendalBoard::ViewMoveSelection(int index)
{
    const int count = static_cast<int>(GetSelectionList(m_selectionOpen).size());
    if (!m_selectionOpen || count == 0)
        return;
    m_selectionIndex = std::clamp(index, 0, count - 1);
    NotifyView(VIEW_CHANGE_SELECTION, m_selectionOpen);
}

void CWendalBoard::ViewChooseSelection(int index)
{
    const UINT id = m_selectionOpen;
    Control* c = Find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->choices.size()))
        return;
    const CString text = c->choices[static_cast<std::size_t>(index)];
    ViewCloseSelection();
    ViewSetEditText(id, text.GetString());
    NotifyDblClickfromSelWin(id);
}

void CWendalBoard::ViewCloseSelection()
{
    if (!m_selectionOpen)
        return;
    m_selectionOpen = 0;
    m_selectionIndex = -1;
    NotifyView(VIEW_CHANGE_SELECTION, 0);
}

// --- the business menu ----------------------------------------------------------------------

namespace {

std::vector<CBusinessMenuList*>& LivingLists()
{
    static std::vector<CBusinessMenuList*> lists;
    return lists;
}

}  // namespace

CBusinessMenuList::CBusinessMenuList() { LivingLists().push_back(this); }

CBusinessMenuList::~CBusinessMenuList()
{
    auto& lists = LivingLists();
    lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

const std::vector<CBusinessMenuList*>& CBusinessMenuList::GetLists() { return LivingLists(); }

int CBusinessMenuList::IsChoosableKind(int kind) { return kind == 2 || kind == 4 || kind == 8 ? 1 : 0; }

void CBusinessMenuList::AddMenuData(const char* text, UINT id, int kind, const char* text2)
{
    m_entries.push_back(Entry{text ? text : "", id, kind, text2 ? text2 : "", ""});
}

void CBusinessMenuList::AddMenuDataEx(const char* text, UINT id, int kind, const char* text2, const char* text3)
{
    m_entries.push_back(Entry{text ? text : "", id, kind, text2 ? text2 : "", text3 ? text3 : ""});
}
