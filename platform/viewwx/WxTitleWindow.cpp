#include "platform/viewwx/WxTitleWindow.h"

#include "platform/uiwx/WxText.h"
#include "platform/viewwx/WxViewColours.h"

#include <wx/dcbuffer.h>

#include <algorithm>

WxTitleWindow::WxTitleWindow(wxWindow* parent, CWendalBoard* title, CWysiwygSheet* sheet)
    : m_title(title), m_sheet(sheet)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, "hvTitleBoard");
    m_title->SetViewListener(this);
    Bind(wxEVT_PAINT, &WxTitleWindow::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &WxTitleWindow::OnLeftDown, this);
    Relayout();
}

WxTitleWindow::~WxTitleWindow()
{
    if (m_title && m_title->GetViewListener() == this)
        m_title->SetViewListener(nullptr);
}

wxRect WxTitleWindow::ControlRect(UINT id) const
{
    int x = 0, y = 0, w = 0, h = 0;
    if (!m_title || !m_title->GetControlRect(id, &x, &y, &w, &h))
        return wxRect();
    const int z = Zoom();
    return wxRect(x * z / 100, y * z / 100, w * z / 100, h * z / 100);
}

// The sheet is asked only while it still holds the title board: a sheet
// that has gone has left its boards without a parent.
int WxTitleWindow::Zoom() const
{
    return m_title && m_sheet && m_title->GetParent() == m_sheet ? m_sheet->GetBoardSize() : 100;
}

void WxTitleWindow::Relayout()
{
    if (!m_title)
        return;
    CArray<ItemResIDKind> list;
    m_title->GetItemResIDList(list);
    int bottom = 0;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        bottom = std::max(bottom, ControlRect(list[i].nResID).GetBottom() + 1);
    SetMinSize(wxSize(-1, std::max(24, bottom + 4)));
    if (GetParent())
        GetParent()->Layout();
    Refresh(false);
}

void WxTitleWindow::OnViewChange(CWnd*, int change, UINT id)
{
    if (!m_title)
        return;
    if (change == VIEW_CHANGE_GONE) {
        // The title board is being destroyed: the window forgets it.
        m_title = nullptr;
        Hide();
    } else if (change == VIEW_CHANGE_SIZE || change == VIEW_CHANGE_LAYOUT) {
        Relayout();
    } else if (change == VIEW_CHANGE_CONTROL && id) {
        wxRect r = ControlRect(id);
        r.Inflate(2);
        RefreshRect(r, false);
    } else {
        Refresh(false);
    }
}

void WxTitleWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(220, 226, 236)));
    dc.Clear();
    if (!m_title)
        return;
    dc.SetFont(ViewWxFont(Zoom()));
    CArray<ItemResIDKind> list;
    m_title->GetItemResIDList(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const UINT id = list[i].nResID;
        const wxRect r = ControlRect(id);
        if (list[i].nKind == VIEW_KIND_TITLE_TEXT) {
            // A title text shows what was set on it, or its caption from the
            // layout while nothing is (a fixed title, a "/" between figures).
            CString text = m_title->GetItemString(id);
            if (text.IsEmpty())
                text = m_title->GetControlCaption(id);
            dc.SetTextForeground(*wxBLACK);
            dc.DrawLabel(UiWxText(text), r, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        } else if (list[i].nKind == VIEW_KIND_ICON_BUTTON) {
            const bool enabled = m_title->GetIconBtnState(id) != 0;
            dc.SetPen(wxPen(enabled ? wxColour(80, 80, 80) : wxColour(170, 170, 170)));
            dc.SetBrush(wxBrush(enabled ? wxColour(250, 250, 250) : wxColour(228, 228, 228)));
            dc.DrawRoundedRectangle(r, 3);
            dc.SetTextForeground(enabled ? *wxBLACK : wxColour(150, 150, 150));
            dc.DrawLabel(UiWxText(m_title->GetControlCaption(id)), r, wxALIGN_CENTER);
        }
    }
}

void WxTitleWindow::OnLeftDown(wxMouseEvent& event)
{
    if (!m_title)
        return;
    CArray<ItemResIDKind> list;
    m_title->GetItemResIDList(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        const UINT id = list[i].nResID;
        if (list[i].nKind == VIEW_KIND_ICON_BUTTON && ControlRect(id).Contains(event.GetPosition()) &&
            m_title->GetIconBtnState(id) != 0) {
            if (CWendalSheet* sheet = dynamic_cast<CWendalSheet*>(m_title->GetParent()))
                sheet->NotifyIconBtnClicked(id);
            return;
        }
    }
}
