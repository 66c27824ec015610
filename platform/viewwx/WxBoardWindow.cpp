#include "platform/viewwx/WxBoardWindow.h"

#include "platform/uiwx/WxText.h"
#include "platform/viewwx/WxViewColours.h"
#include "platform/viewwx/WxViewKeys.h"
#include "platform/viewwx/WxViewMenus.h"

#include <wx/dcbuffer.h>
#include <wx/listbox.h>
#include <wx/popupwin.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

WxBoardWindow* g_keyboardBoard = nullptr;
std::vector<WxBoardWindow*> g_boards;

bool IsEditKind(int kind) { return kind == 107 || kind == 108 || kind == 111; }
bool IsNumberKind(int kind) { return kind == 107 || kind == 13 || kind == 21; }
bool IsBoxKind(int kind)
{
    return kind == 13 || kind == 14 || kind == 15 || kind == 16 || kind == 21 || IsEditKind(kind) || kind == 109 ||
           kind == 110;
}

// A plain number text ("-1234.5") with its whole part grouped in threes;
// any other text as it is.
std::string Grouped(const std::string& text)
{
    std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == start)
        return text;
    if (end < text.size()) {
        if (text[end] != '.')
            return text;
        for (std::size_t i = end + 1; i < text.size(); ++i)
            if (text[i] < '0' || text[i] > '9')
                return text;
    }
    std::string out = text.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        if (i > start && (end - i) % 3 == 0)
            out += ',';
        out += text[i];
    }
    return out + text.substr(end);
}

}  // namespace

// --- the selection window -------------------------------------------------------------------

class WxSelectionWindow : public wxPopupTransientWindow {
public:
    WxSelectionWindow(WxBoardWindow* owner, UINT id) : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), m_owner(owner)
    {
        SetName("hvSelectionWindow");
        m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
        m_list->SetName("hvSelectionList");
        m_list->SetFont(ViewWxFont(owner->GetZoom()));
        for (const CString& text : owner->GetBoard()->GetSelectionList(id))
            m_list->Append(UiWxText(text));
        const int index = owner->GetBoard()->GetSelectionIndex();
        if (index >= 0 && index < static_cast<int>(m_list->GetCount()))
            m_list->SetSelection(index);
        const wxRect rect = owner->ControlClientRect(id);
        m_list->SetMinSize(wxSize(std::max(rect.width, 80), std::min(200, 20 * (int(m_list->GetCount()) + 1))));
        SetClientSize(m_list->GetMinSize());
        m_list->SetSize(GetClientSize());
        Position(owner->ClientToScreen(rect.GetBottomLeft()), wxSize(0, 0));
        m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Choose(m_list->GetSelection()); });
        m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
            m_owner->GetBoard()->ViewMoveSelection(m_list->GetSelection());
        });
        m_list->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
                Choose(m_list->GetSelection());
            else if (event.GetKeyCode() == WXK_ESCAPE)
                m_owner->GetBoard()->ViewCloseSelection();
            else
                event.Skip();
        });
    }
    wxListBox* GetList() const { return m_list; }
    void Detach() { m_owner = nullptr; }

protected:
    void OnDismiss() override
    {
        if (m_owner && m_owner->GetBoard()->GetOpenSelection())
            m_owner->GetBoard()->ViewCloseSelection();
    }

private:
    void Choose(int index)
    {
        if (m_owner && index >= 0)
            m_owner->GetBoard()->ViewChooseSelection(index);
    }

    WxBoardWindow* m_owner;
    wxListBox* m_list;
};

// --- the board ------------------------------------------------------------------------------

WxBoardWindow::WxBoardWindow(wxWindow* parent, CWendalBoard* board, CWysiwygSheet* sheet)
    : m_board(board), m_sheet(sheet)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxHSCROLL | wxVSCROLL, "hvBoard");
    SetScrollRate(10, 10);
    g_boards.push_back(this);
    m_board->SetViewListener(this);
    Bind(wxEVT_PAINT, &WxBoardWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &WxBoardWindow::OnLeftDown, this);
    // A right click opens the sheet's function menu where it was made.
    Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        if (m_board && m_sheet)
            ViewWxOpenFunctionMenu(this, m_sheet, ClientToScreen(event.GetPosition()));
    });
    Bind(wxEVT_KEY_DOWN, &WxBoardWindow::KeyDown, this);
    Bind(wxEVT_CHAR, &WxBoardWindow::Char, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        GainedKeyboard();
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, &WxBoardWindow::LostKeyboard, this);
    Relayout();
}

WxBoardWindow::~WxBoardWindow()
{
    if (m_selection) {
        m_selection->Detach();
        m_selection->Destroy();
    }
    if (m_board && m_board->GetViewListener() == this)
        m_board->SetViewListener(nullptr);
    g_boards.erase(std::remove(g_boards.begin(), g_boards.end(), this), g_boards.end());
    if (g_keyboardBoard == this)
        g_keyboardBoard = nullptr;
}

WxBoardWindow* WxBoardWindow::GetKeyboardBoard() { return g_keyboardBoard; }

wxWindow* WxBoardWindow::GetSelectionWindow() const { return m_selection; }

// The sheet is asked only while it still holds the board: a sheet that has
// gone has left its boards without a parent.
int WxBoardWindow::GetZoom() const
{
    return m_board && m_sheet && m_board->GetParent() == m_sheet ? m_sheet->GetBoardSize() : 100;
}

wxRect WxBoardWindow::ControlRect(UINT id) const
{
    int x = 0, y = 0, w = 0, h = 0;
    if (!m_board || !m_board->GetControlRect(id, &x, &y, &w, &h))
        return wxRect();
    const int z = GetZoom();
    return wxRect(x * z / 100, y * z / 100, w * z / 100, h * z / 100);
}

wxRect WxBoardWindow::ControlClientRect(UINT id) const
{
    wxRect r = ControlRect(id);
    r.SetPosition(CalcScrolledPosition(r.GetPosition()));
    return r;
}

void WxBoardWindow::Relayout()
{
    CArray<ItemResIDKind> list;
    m_board->GetItemResIDList(list);
    int right = 0, bottom = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const wxRect r = ControlRect(list[i].nResID);
        right = std::max(right, r.GetRight() + 1);
        bottom = std::max(bottom, r.GetBottom() + 1);
    }
    SetVirtualSize(right + 8, bottom + 8);
    if (m_editor)
        m_editor->SetFont(ViewWxFont(GetZoom()));
    m_editorFor = 0;
    PlaceEditor();
    Refresh(false);
}

void WxBoardWindow::RefreshControl(UINT id)
{
    if (id == 0)
        return;
    wxRect r = ControlClientRect(id);
    if (r.IsEmpty())
        return;
    r.Inflate(3);
    RefreshRect(r, false);
}

bool WxBoardWindow::OwnsWindow(wxWindow* window) const
{
    return window && (window == this || window == m_editor || (m_selection && window->GetParent() == m_selection) ||
                      window == m_selection);
}

void WxBoardWindow::PlaceEditor()
{
    if (!m_board)
        return;
    const UINT focus = m_board->GetCurrentControlFocus();
    const int kind = m_board->GetControlKind(focus);
    const bool wanted = focus != 0 && IsEditKind(kind) && m_board->IsEnableControl(focus);
    if (!wanted) {
        if (m_editor && m_editor->IsShown()) {
            const bool had = wxWindow::FindFocus() == m_editor;
            m_editor->Hide();
            if (had)
                SetFocus();
        }
        m_editorFor = 0;
        if (focus && !m_board->IsKeyboardAway() && wxWindow::FindFocus() != this && IsShownOnScreen())
            SetFocus();
        return;
    }
    const bool right = IsNumberKind(kind);
    if (m_editor && right != m_editorRight) {
        m_editor->Destroy();
        m_editor = nullptr;
    }
    if (!m_editor) {
        m_editorRight = right;
        m_editor = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxTE_PROCESS_TAB | wxTE_PROCESS_ENTER | wxBORDER_NONE | (right ? wxTE_RIGHT : 0),
                                  wxDefaultValidator, "hvBoardEditor");
        m_editor->SetFont(ViewWxFont(GetZoom()));
        m_editor->Bind(wxEVT_KEY_DOWN, &WxBoardWindow::KeyDown, this);
        m_editor->Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
            const int code = event.GetUnicodeKey();
            if (code >= 0x20 && !event.ControlDown() && !event.AltDown()) {
                const CString text = UiWxToCp932(wxString(static_cast<wxUniChar>(code)));
                const unsigned char* p = reinterpret_cast<const unsigned char*>(text.GetString());
                const UINT ch = p[0] && p[1] ? (static_cast<UINT>(p[0]) << 8 | p[1]) : p[0];
                if (m_board)
                    m_board->ViewReportChar(ch, 0);
            }
            event.Skip();
        });
        m_editor->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            if (m_editorFor && m_board)
                m_board->ViewSetEditText(m_editorFor, UiWxToCp932(m_editor->GetValue()).GetString());
        });
        m_editor->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            GainedKeyboard();
            event.Skip();
        });
        m_editor->Bind(wxEVT_KILL_FOCUS, &WxBoardWindow::LostKeyboard, this);
        m_editorFor = 0;
    }
    // The editor covers the control whole, so that it scales with the zoom.
    m_editor->SetSize(ControlClientRect(focus));
    m_editor->SetBackgroundColour(ViewWxColour(m_board->GetItemColor(focus, VIEW_COLOR_PART_BACK)));
    m_editor->SetEditable(!m_board->GetReadOnlyMode(focus) && !m_board->IsForceReadOnlyMode(focus));
    const wxString text = UiWxText(m_board->GetItemString(focus));
    const bool entered = m_editorFor != focus;
    m_editorFor = focus;
    if (m_editor->GetValue() != text)
        m_editor->ChangeValue(text);
    if (!m_editor->IsShown())
        m_editor->Show();
    if (entered) {
        if (!m_board->IsKeyboardAway() && IsShownOnScreen())
            m_editor->SetFocus();
        if (m_board->IsTextSelected())
            m_editor->SelectAll();
    }
}

void WxBoardWindow::TakeKeyboard()
{
    if (!m_board || m_board->IsKeyboardAway() || !IsShownOnScreen())
        return;
    if (m_editor && m_editor->IsShown()) {
        m_editor->SetFocus();
        if (m_board->IsTextSelected())
            m_editor->SelectAll();
    } else if (m_board->GetCurrentControlFocus()) {
        SetFocus();
    }
}

bool WxBoardWindow::OpenFunctionMenu()
{
    if (!m_board || !m_sheet)
        return false;
    const wxRect r = ControlClientRect(m_board->GetCurrentControlFocus());
    const wxPoint at = r.IsEmpty() ? wxPoint(0, 0) : r.GetBottomLeft();
    return ViewWxOpenFunctionMenu(this, m_sheet, ClientToScreen(at)) != nullptr;
}

void WxBoardWindow::OnViewChange(CWnd*, int change, UINT id)
{
    if (!m_board)
        return;
    switch (change) {
    case VIEW_CHANGE_GONE:
        LetGo();
        break;
    case VIEW_CHANGE_CONTROL:
        RefreshControl(id);
        if (id == m_board->GetCurrentControlFocus())
            PlaceEditor();
        break;
    case VIEW_CHANGE_INVALIDATE:
        Refresh(false);
        break;
    case VIEW_CHANGE_FOCUS:
        RefreshControl(m_focusDrawn);
        m_focusDrawn = id;
        RefreshControl(id);
        PlaceEditor();
        break;
    case VIEW_CHANGE_SIZE:
    case VIEW_CHANGE_LAYOUT:
        Relayout();
        break;
    case VIEW_CHANGE_SELECTION:
        if (id)
            OpenSelection(id);
        else
            CloseSelection();
        break;
    default:
        break;
    }
}

void WxBoardWindow::OpenSelection(UINT id)
{
    if (m_selection) {
        // Moving the mark within an open window.
        const int index = m_board->GetSelectionIndex();
        if (index >= 0 && index < static_cast<int>(m_selection->GetList()->GetCount()))
            m_selection->GetList()->SetSelection(index);
        return;
    }
    m_selection = new WxSelectionWindow(this, id);
    m_selection->Popup(m_selection->GetList());
}

void WxBoardWindow::CloseSelection()
{
    if (!m_selection)
        return;
    WxSelectionWindow* window = m_selection;
    m_selection = nullptr;
    window->Detach();
    window->Dismiss();
    window->Destroy();
    PlaceEditor();
}

void WxBoardWindow::LetGo()
{
    if (m_selection) {
        WxSelectionWindow* window = m_selection;
        m_selection = nullptr;
        window->Detach();
        window->Dismiss();
        window->Destroy();
    }
    m_board = nullptr;
    m_editorFor = 0;
    if (m_editor)
        m_editor->Hide();
    if (g_keyboardBoard == this)
        g_keyboardBoard = nullptr;
    Hide();
}

UINT WxBoardWindow::HitTest(const wxPoint& client) const
{
    if (!m_board)
        return 0;
    const wxPoint at = CalcUnscrolledPosition(client);
    CArray<ItemResIDKind> list;
    m_board->GetItemResIDList(list);
    UINT hit = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i].nKind != 0 && list[i].nKind != 1 && ControlRect(list[i].nResID).Contains(at))
            hit = list[i].nResID;
    return hit;
}

void WxBoardWindow::OnLeftDown(wxMouseEvent& event)
{
    if (!m_board)
        return;
    g_keyboardBoard = this;
    if (const UINT id = HitTest(event.GetPosition()))
        m_board->ViewClick(id);
    if (!(m_editor && m_editor->IsShown()))
        SetFocus();
}

void WxBoardWindow::KeyDown(wxKeyEvent& event)
{
    const UINT key = ViewWxVirtualKey(event.GetKeyCode());
    if (key == 0 || !m_board || m_board->ViewKeyDown(key, ViewWxKeyFlags(event.GetModifiers())) == 0) {
        event.Skip();
        return;
    }
    // A letter or digit held with Ctrl has been reported; the editor still
    // gets it, for its own keys (Ctrl+A selects the text).
    const bool letterOrDigit = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    if (letterOrDigit && event.ControlDown() && !event.AltDown() && event.GetEventObject() == m_editor)
        event.Skip();
}

void WxBoardWindow::Char(wxKeyEvent& event)
{
    const int code = event.GetUnicodeKey();
    if (code < 0x20 || event.ControlDown() || event.AltDown() || !m_board) {
        event.Skip();
        return;
    }
    const CString text = UiWxToCp932(wxString(static_cast<wxUniChar>(code)));
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.GetString());
    m_board->ViewChar(p[0] && p[1] ? (static_cast<UINT>(p[0]) << 8 | p[1]) : p[0], 0);
}

void WxBoardWindow::GainedKeyboard()
{
    g_keyboardBoard = this;
    if (m_board && m_board->IsKeyboardAway())
        m_board->ViewKeyboardBack();
}

void WxBoardWindow::LostKeyboard(wxFocusEvent& event)
{
    // Only another window of the program (a dialog) takes the keyboard from
    // the board; the board's own editor and selection window do not.
    wxWindow* to = event.GetWindow();
    if (m_board && to && !OwnsWindow(to) && wxGetTopLevelParent(to) != wxGetTopLevelParent(this))
        m_board->ViewKeyboardLost();
    event.Skip();
}

void WxBoardWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(ViewWxFormBackground()));
    dc.Clear();
    if (!m_board)
        return;
    dc.SetFont(ViewWxFont(GetZoom()));
    CArray<ItemResIDKind> list;
    m_board->GetItemResIDList(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        DrawControl(dc, list[i].nResID, list[i].nKind);
}

void WxBoardWindow::DrawControl(wxDC& dc, UINT id, int kind)
{
    const wxRect r = ControlRect(id);
    const bool enabled = m_board->IsEnableControl(id) != FALSE;
    const bool readOnly = m_board->GetReadOnlyMode(id) || m_board->IsForceReadOnlyMode(id);
    const bool focused = id == m_board->GetCurrentControlFocus();
    const wxColour ink = enabled ? wxColour(0, 0, 0) : wxColour(128, 128, 128);
    const wxString caption = UiWxText(m_board->GetControlCaption(id));
    dc.SetTextForeground(ink);
    switch (kind) {
    case VIEW_KIND_CAPTION:
        dc.DrawLabel(caption, r, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        return;
    case VIEW_KIND_LINE:
        dc.SetPen(wxPen(wxColour(96, 96, 96)));
        if (r.width == 0 || r.height == 0) {
            dc.DrawLine(r.x, r.y, r.x + r.width, r.y + r.height);
        } else {
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(r);
        }
        return;
    case VIEW_KIND_BUTTON:
    case VIEW_KIND_DROP_BUTTON:
        dc.SetPen(wxPen(wxColour(120, 120, 120)));
        dc.SetBrush(wxBrush(enabled ? wxColour(225, 225, 225) : wxColour(235, 235, 235)));
        dc.DrawRoundedRectangle(r, 2);
        dc.DrawLabel(kind == VIEW_KIND_DROP_BUTTON ? UiWxText("▼") : caption, r, wxALIGN_CENTER);
        break;
    default:
        if (!IsBoxKind(kind))
            return;
        dc.SetPen(wxPen(readOnly ? wxColour(170, 170, 170) : wxColour(90, 90, 90)));
        dc.SetBrush(wxBrush(ViewWxColour(m_board->GetItemColor(id, VIEW_COLOR_PART_BACK))));
        dc.DrawRectangle(r);
        const std::string text = m_board->GetItemString(id).GetString();
        wxRect inner = r;
        inner.Deflate(3, 1);
        if (kind == VIEW_KIND_FLAG) {
            if (text == "1")
                dc.DrawLabel(UiWxText("レ"), r, wxALIGN_CENTER);
        } else if (kind == VIEW_KIND_SELECTION) {
            dc.DrawLabel(UiWxText(text.c_str()), inner, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        } else if (IsNumberKind(kind)) {
            // Displays group their figures; the control's text stays as set.
            const std::string shown = kind == VIEW_KIND_NUMBER_EDIT ? text : Grouped(text);
            dc.DrawLabel(UiWxText(shown.c_str()), inner, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
        } else {
            dc.DrawLabel(UiWxText(text.c_str()), inner,
                         wxALIGN_LEFT | (kind == VIEW_KIND_MULTI_TEXT_DISP ? wxALIGN_TOP : wxALIGN_CENTER_VERTICAL));
        }
        break;
    }
    if (focused) {
        dc.SetPen(wxPen(wxColour(0, 90, 200), 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        wxRect frame = r;
        frame.Inflate(1);
        dc.DrawRectangle(frame);
    }
}
