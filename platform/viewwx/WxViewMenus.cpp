#include "platform/viewwx/WxViewMenus.h"

#include "platform/uiwx/WxText.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

wxColour Colour(std::uint32_t rgb) { return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

std::uint32_t Rgb(const wxColour& c)
{
    return (std::uint32_t(c.Red()) << 16) | (std::uint32_t(c.Green()) << 8) | c.Blue();
}

wxRect Rect(const ViewRect& r) { return wxRect(r.left, r.top, r.width, r.height); }

}  // namespace

ViewMenuColors CWxMenuPainter::Colors()
{
    ViewMenuColors c;
    c.menu = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    c.highlight = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    c.menuText = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_MENUTEXT));
    c.grayText = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    c.btnShadow = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    c.btnHighlight = Rgb(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    return c;
}

void CWxMenuPainter::Paint(const ViewMenuPaint& plan, const ViewPicture* picture, const CString& label,
                           const CString& accel)
{
    const ViewMenuColors colors = Colors();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(Colour(colors.menu)));
    m_dc.DrawRectangle(Rect(plan.fill));
    if (plan.separator) {
        // An etched line: shadow above, highlight below.
        m_dc.SetPen(wxPen(Colour(colors.btnShadow)));
        m_dc.DrawLine(plan.etched.left, plan.etched.top, plan.etched.Right(), plan.etched.top);
        m_dc.SetPen(wxPen(Colour(colors.btnHighlight)));
        m_dc.DrawLine(plan.etched.left, plan.etched.top + 1, plan.etched.Right(), plan.etched.top + 1);
        return;
    }
    if (plan.highlight) {
        m_dc.SetBrush(wxBrush(Colour(colors.highlight)));
        m_dc.DrawRectangle(Rect(plan.bar));
    }
    if (plan.frame != VIEW_MENU_FRAME_NONE) {
        const ViewRect& f = plan.frameRect;
        m_dc.SetPen(wxPen(Colour(plan.frameTopLeft)));
        m_dc.DrawLine(f.left, f.top, f.Right() - 1, f.top);
        m_dc.DrawLine(f.left, f.top, f.left, f.Bottom() - 1);
        m_dc.SetPen(wxPen(Colour(plan.frameBottomRight)));
        m_dc.DrawLine(f.left, f.Bottom() - 1, f.Right(), f.Bottom() - 1);
        m_dc.DrawLine(f.Right() - 1, f.top, f.Right() - 1, f.Bottom());
    }
    if (picture && plan.picture != VIEW_MENU_PICTURE_NONE) {
        // The picture laid over what is drawn there, through a pixel buffer.
        ViewPicture back;
        back.width = back.height = VIEW_MENU_PICTURE_SIZE;
        back.pixels.assign(VIEW_MENU_PICTURE_SIZE * VIEW_MENU_PICTURE_SIZE, plan.highlight ? colors.highlight
                                                                                          : colors.menu);
        if (plan.pictureDisabled)
            ViewDrawDisabledPicture(back, 0, 0, *picture, VIEW_MENU_MASK_COLOR);
        else
            ViewDrawPicture(back, 0, 0, *picture, VIEW_MENU_MASK_COLOR);
        wxImage image(back.width, back.height);
        for (int y = 0; y < back.height; ++y)
            for (int x = 0; x < back.width; ++x) {
                const std::uint32_t p = back.At(x, y);
                image.SetRGB(x, y, (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
            }
        m_dc.DrawBitmap(wxBitmap(image), plan.pictureX, plan.pictureY);
    }
    m_dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    auto text = [this, &label, &accel](const ViewRect& r, std::uint32_t colour) {
        m_dc.SetTextForeground(Colour(colour));
        m_dc.DrawLabel(UiWxText(label), Rect(r), wxALIGN_LEFT | wxALIGN_CENTRE_VERTICAL);
        if (!accel.IsEmpty())
            m_dc.DrawLabel(UiWxText(accel), Rect(r), wxALIGN_RIGHT | wxALIGN_CENTRE_VERTICAL);
    };
    if (plan.emboss)
        text(plan.embossRect, 0xFFFFFF);
    text(plan.textRect, plan.textColor);
}

CWxBusinessMenu::CWxBusinessMenu(wxWindow* parent, CWendalFrame* frame, int value, int flag)
    : wxPopupTransientWindow(parent, wxBORDER_SIMPLE), m_frame(frame)
{
    SetName("hvBusinessMenu");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    for (CBusinessMenuList* list : CBusinessMenuList::GetLists())
        for (const CBusinessMenuList::Entry& e : list->GetEntries()) {
            const int choosable = CBusinessMenuList::IsChoosableKind(e.kind);
            m_menu.AppendMenu(MF_STRING | (!choosable || frame->GetMainMenuState(e.id) == 0 ? MF_GRAYED : 0), e.id,
                              e.text);
            m_ids.push_back(e.id);
            m_choosable.push_back(choosable);
        }
    int y = 0;
    for (UINT id : m_ids) {
        MEASUREITEMSTRUCT m;
        m.itemID = id;
        m.menu = &m_menu;
        frame->MeasureMenuItem(&m);
        const int h = std::max(20, static_cast<int>(m.itemHeight));
        m_tops.push_back(y);
        m_heights.push_back(h);
        m_width = std::max(m_width, static_cast<int>(m.itemWidth));
        y += h;
    }
    m_width = std::max(m_width, 120);
    SetClientSize(m_width, std::max(y, 20));
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (value != 0 && m_ids[i] == static_cast<UINT>(value) && IsEntryEnabled(static_cast<int>(i)))
            m_marked = static_cast<int>(i);
    Bind(wxEVT_PAINT, &CWxBusinessMenu::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &CWxBusinessMenu::OnKey, this);
    Bind(wxEVT_MOTION, &CWxBusinessMenu::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CWxBusinessMenu::OnMouse, this);
    if (flag)
        SetFocus();
}

UINT CWxBusinessMenu::GetMarked() const
{
    return m_marked < 0 ? 0 : m_ids[static_cast<std::size_t>(m_marked)];
}

int CWxBusinessMenu::IsEntryEnabled(int i) const
{
    return m_choosable.at(static_cast<std::size_t>(i)) &&
                   (m_menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) == 0
               ? 1
               : 0;
}

void CWxBusinessMenu::MoveMark(int forward)
{
    const int n = GetEntryCount();
    if (n == 0)
        return;
    int i = m_marked;
    for (int step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i <= 0 ? n - 1 : i - 1);
        if (IsEntryEnabled(i)) {
            m_marked = i;
            Refresh();
            return;
        }
    }
}

void CWxBusinessMenu::Choose()
{
    const UINT id = GetMarked();
    if (id == 0)
        return;
    CWendalFrame* frame = m_frame;
    Dismiss();
    frame->NotifyMainMenuEvent(id);
}

void CWxBusinessMenu::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    CWxMenuPainter painter(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU)));
    dc.Clear();
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        DRAWITEMSTRUCT d;
        d.itemID = m_ids[i];
        d.selected = static_cast<int>(i) == m_marked ? 1 : 0;
        d.grayed = (m_menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) ? 1 : 0;
        d.rcItem = ViewRect{0, m_tops[i], m_width, m_heights[i]};
        d.menu = &m_menu;
        d.painter = &painter;
        m_frame->DrawMenuItem(&d);
    }
}

void CWxBusinessMenu::OnKey(wxKeyEvent& e)
{
    switch (e.GetKeyCode()) {
    case WXK_DOWN:
        MoveMark(1);
        break;
    case WXK_UP:
        MoveMark(0);
        break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        Choose();
        break;
    case WXK_ESCAPE:
        Dismiss();
        break;
    default:
        e.Skip();
    }
}

int CWxBusinessMenu::HitTest(int y) const
{
    for (std::size_t i = 0; i < m_tops.size(); ++i)
        if (y >= m_tops[i] && y < m_tops[i] + m_heights[i])
            return static_cast<int>(i);
    return -1;
}

void CWxBusinessMenu::OnMouse(wxMouseEvent& e)
{
    const int i = HitTest(e.GetPosition().y);
    if (i < 0 || !IsEntryEnabled(i))
        return;
    if (m_marked != i) {
        m_marked = i;
        Refresh();
    }
    if (e.GetEventType() == wxEVT_LEFT_UP)
        Choose();
}
