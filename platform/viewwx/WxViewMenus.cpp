#include "platform/viewwx/WxViewMenus.h"

#include "platform/uiwx/WxText.h"

#include <wx/dcbuffer.h>
#include <wx/eventfilter.h>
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

// Closes the menu at a press of a mouse button on any other window of the
// program; the press goes on to that window.
class CWxPopupMenu::COutsideClick : public wxEventFilter {
public:
    explicit COutsideClick(CWxPopupMenu* menu) : m_menu(menu) { wxEvtHandler::AddFilter(this); }
    ~COutsideClick() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (window != m_menu && m_menu->IsShown())
                m_menu->CallAfter([menu = m_menu] { menu->Dismiss(); });
        }
        return Event_Skip;
    }

private:
    CWxPopupMenu* m_menu;
};

CWxPopupMenu::CWxPopupMenu(wxWindow* parent, CWendalFrame* frame, const char* name)
    : wxPopupWindow(parent, wxBORDER_SIMPLE), m_frame(frame)
{
    SetName(name);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CWxPopupMenu::OnPaint, this);
    Bind(wxEVT_KEY_DOWN, &CWxPopupMenu::OnKey, this);
    Bind(wxEVT_MOTION, &CWxPopupMenu::OnMouse, this);
    Bind(wxEVT_LEFT_UP, &CWxPopupMenu::OnMouse, this);
}

void CWxPopupMenu::AddEntry(UINT id, const CString& text, bool choosable, bool greyed)
{
    m_menu.AppendMenu(MF_STRING | (!choosable || greyed ? MF_GRAYED : 0), id, text);
    m_ids.push_back(id);
    m_choosable.push_back(choosable ? 1 : 0);
}

void CWxPopupMenu::Finish(int value)
{
    int y = 0;
    for (UINT id : m_ids) {
        MEASUREITEMSTRUCT m;
        m.itemID = id;
        m.menu = &m_menu;
        m_frame->MeasureMenuItem(&m);
        const int h = std::max(20, static_cast<int>(m.itemHeight));
        m_tops.push_back(y);
        m_heights.push_back(h);
        m_width = std::max(m_width, static_cast<int>(m.itemWidth));
        y += h;
    }
    m_width = std::max(m_width, 120);
    SetClientSize(m_width, std::max(y, 20));
    for (std::size_t i = 0; i < m_ids.size(); ++i)
        if (value >= 0 && m_ids[i] == static_cast<UINT>(value) && IsEntryEnabled(static_cast<int>(i)))
            m_marked = static_cast<int>(i);
}

CWxPopupMenu::~CWxPopupMenu() = default;

void CWxPopupMenu::Open(const wxPoint& screenAt, bool keyboard)
{
    m_keyboard = keyboard;
    Position(screenAt, wxSize(0, 0));
    Show();
    if (!m_outside)
        m_outside = std::make_unique<COutsideClick>(this);
}

void CWxPopupMenu::Dismiss()
{
    m_outside.reset();
    m_keyboard = false;
    if (IsShown())
        Hide();
}

UINT CWxPopupMenu::GetMarked() const
{
    return m_marked < 0 ? 0 : m_ids[static_cast<std::size_t>(m_marked)];
}

int CWxPopupMenu::IsEntryEnabled(int i) const
{
    return m_choosable.at(static_cast<std::size_t>(i)) &&
                   (m_menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) == 0
               ? 1
               : 0;
}

void CWxPopupMenu::MoveMark(int forward)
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

void CWxPopupMenu::Choose()
{
    if (m_marked < 0)
        return;
    const UINT id = GetMarked();
    Dismiss();
    Chosen(id);
}

void CWxPopupMenu::OnPaint(wxPaintEvent&)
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

bool CWxPopupMenu::TakeKey(int keyCode)
{
    switch (keyCode) {
    case WXK_DOWN:
        MoveMark(1);
        return true;
    case WXK_UP:
        MoveMark(0);
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        Choose();
        return true;
    case WXK_ESCAPE:
        Dismiss();
        return true;
    default:
        return false;
    }
}

void CWxPopupMenu::OnKey(wxKeyEvent& e)
{
    if (!TakeKey(e.GetKeyCode()))
        e.Skip();
}

int CWxPopupMenu::HitTest(int y) const
{
    for (std::size_t i = 0; i < m_tops.size(); ++i)
        if (y >= m_tops[i] && y < m_tops[i] + m_heights[i])
            return static_cast<int>(i);
    return -1;
}

void CWxPopupMenu::OnMouse(wxMouseEvent& e)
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

// --- the business menu ----------------------------------------------------------------------

CWxBusinessMenu::CWxBusinessMenu(wxWindow* parent, CWendalFrame* frame, int value, int flag)
    : CWxPopupMenu(parent, frame, "hvBusinessMenu")
{
    for (CBusinessMenuList* list : CBusinessMenuList::GetLists())
        for (const CBusinessMenuList::Entry& e : list->GetEntries())
            AddEntry(e.id, e.text, CBusinessMenuList::IsChoosableKind(e.kind) != 0,
                     frame->GetMainMenuState(e.id) == 0);
    Finish(value != 0 ? value : -1);
}

void CWxBusinessMenu::Chosen(UINT id)
{
    if (id != 0)
        m_frame->NotifyMainMenuEvent(id);
}

// --- the function menu ----------------------------------------------------------------------

namespace {

CWxFunctionMenu* g_functionMenu = nullptr;

CWendalFrame* FrameOf(CWendalSheet* sheet)
{
    return sheet && sheet->GetBook() ? sheet->GetBook()->GetFrame() : nullptr;
}

}  // namespace

CWxFunctionMenu::CWxFunctionMenu(wxWindow* parent, CWendalSheet* sheet)
    : CWxPopupMenu(parent, FrameOf(sheet), "hvFunctionMenu"), m_sheet(sheet)
{
    for (int entry : sheet->GetFuncMenuEntries())
        AddEntry(static_cast<UINT>(entry), sheet->GetFuncMenuText(entry), true, sheet->GetFuncAttribute(entry) == 0);
    Finish(-1);
    Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == this && g_functionMenu == this)
            g_functionMenu = nullptr;
        e.Skip();
    });
}

void CWxFunctionMenu::Chosen(UINT id)
{
    // The menu is closed already; it goes when the next one opens or with
    // its parent.
    m_sheet->ViewChooseMenu(id);
}

CWxFunctionMenu* ViewWxOpenFunctionMenu(wxWindow* parent, CWendalSheet* sheet, const wxPoint& screenAt)
{
    if (!parent || !FrameOf(sheet) || sheet->GetFuncMenuEntries().empty())
        return nullptr;
    if (g_functionMenu) {
        g_functionMenu->Dismiss();
        g_functionMenu->Destroy();
        g_functionMenu = nullptr;
    }
    g_functionMenu = new CWxFunctionMenu(parent, sheet);
    g_functionMenu->Open(screenAt, true);
    return g_functionMenu;
}

CWxFunctionMenu* ViewWxFunctionMenu()
{
    return g_functionMenu && g_functionMenu->IsShown() ? g_functionMenu : nullptr;
}
