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

void CWendalFrame::OpenBusinessMenu(int value, int flag) { RecordCall("OpenBusinessMenu", {value, flag}); }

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
}

void CWysiwygSheet::AddTitleBoard(CTitleBoard* board)
{
    RecordCall("AddTitleBoard", {board ? board->GetDlgCtrlID() : 0L});
}

void CWysiwygSheet::ChangeBoardSize(int size)
{
    RecordCall("ChangeBoardSize", {size});
    m_boardSize = size;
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
    if (Control* c = Find(id))
        c->text = text ? text : "";
}

void CWendalBoard::SetEnableControl(UINT id, BOOL enable)
{
    RecordCall("SetEnableControl", {L(id), enable ? 1L : 0L});
    if (Control* c = Find(id))
        c->enabled = enable ? TRUE : FALSE;
}

BOOL CWendalBoard::IsEnableControl(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->enabled : FALSE;
}

void CWendalBoard::SetReadOnlyMode(UINT id, BOOL readOnly)
{
    RecordCall("SetReadOnlyMode", {L(id), readOnly ? 1L : 0L});
    if (Control* c = Find(id))
        c->readOnly = readOnly ? TRUE : FALSE;
}

BOOL CWendalBoard::GetReadOnlyMode(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->readOnly : FALSE;
}

void CWendalBoard::ChangeItemColor(UINT id, int part, int code)
{
    RecordCall("ChangeItemColor", {L(id), part, code});
    if (Control* c = Find(id))
        c->colors[part] = code;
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
    if (Control* c = Find(id))
        c->colors = c->defaults;
}

void CWendalBoard::SetForceReadOnlyMode(UINT id, BOOL on)
{
    if (Control* c = Find(id))
        c->forceReadOnly = on ? TRUE : FALSE;
}

BOOL CWendalBoard::IsForceReadOnlyMode(UINT id) const
{
    const Control* c = Find(id);
    return c ? c->forceReadOnly : FALSE;
}

void CWendalBoard::JudgeItemFlag(UINT id, const char* text)
{
    RecordCall("JudgeItemFlag", {L(id)}, {CString(text ? text : "")});
    if (Control* c = Find(id))
        c->text = text ? text : "";
}

void CWendalBoard::SelectItemString(UINT id, const char* text)
{
    RecordCall("SelectItemString", {L(id)}, {CString(text ? text : "")});
    if (Control* c = Find(id))
        c->text = text ? text : "";
}

void CWendalBoard::SetEnableIconBtn(UINT id, int enable)
{
    RecordCall("SetEnableIconBtn", {L(id), enable});
    m_iconStates[id] = enable;
}

int CWendalBoard::GetIconBtnState(UINT id) const
{
    auto found = m_iconStates.find(id);
    return found == m_iconStates.end() ? -1 : found->second;
}

void CWendalBoard::SetControlFocus(UINT id, int flag)
{
    RecordCall("SetControlFocus", {L(id), flag});
    if (id == m_focus || m_focusDepth > 8)
        return;
    ++m_focusDepth;
    const UINT left = m_focus;
    UINT next = 0;
    if (left)
        next = NotifyFocusFromControl(left, FALSE, id);
    m_focus = id;
    if (id)
        NotifyFocusFromControl(id, TRUE, left);
    if (next && next != id)
        SetControlFocus(next, 0);
    --m_focusDepth;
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

// --- the business menu ----------------------------------------------------------------------

CBusinessMenuList::CBusinessMenuList() = default;
CBusinessMenuList::~CBusinessMenuList() = default;

void CBusinessMenuList::AddMenuData(const char* text, UINT id, int kind, const char* text2)
{
    m_entries.push_back(Entry{text ? text : "", id, kind, text2 ? text2 : "", ""});
}

void CBusinessMenuList::AddMenuDataEx(const char* text, UINT id, int kind, const char* text2, const char* text3)
{
    m_entries.push_back(Entry{text ? text : "", id, kind, text2 ? text2 : "", text3 ? text3 : ""});
}
