#include "platform/view/ViewBars.h"

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD, const ViewRect&, UINT id)
{
    if (!parent || !parent->HasWindow())
        return FALSE;
    SetParentWnd(parent);
    SetDlgCtrlID(id);
    return Create();
}

void CToolBar::SetImageList(const ViewPicture& strip, int cx, int cy, std::uint32_t maskColor)
{
    m_strip = strip;
    m_imageSize = ViewTextSize{cx, cy};
    m_mask = maskColor;
}

void CToolBar::SetSizes(ViewTextSize button, ViewTextSize image)
{
    m_buttonSize = button;
    m_imageSize = image;
}

ViewRect CToolBar::GetItemRect(int i) const
{
    for (const auto& reported : m_reported)
        if (reported.first == i)
            return reported.second;
    int x = 0;
    for (int k = 0; k < i && k < GetButtonCount(); ++k)
        x += m_buttons[static_cast<std::size_t>(k)].separator ? m_buttons[static_cast<std::size_t>(k)].width
                                                               : m_buttonSize.width;
    const bool sep = i >= 0 && i < GetButtonCount() && m_buttons[static_cast<std::size_t>(i)].separator;
    return ViewRect{x, 0, sep ? m_buttons[static_cast<std::size_t>(i)].width : m_buttonSize.width,
                    m_buttonSize.height};
}

void CToolBar::SetItemRect(int i, const ViewRect& rect)
{
    for (auto& reported : m_reported)
        if (reported.first == i) {
            reported.second = rect;
            return;
        }
    m_reported.emplace_back(i, rect);
}

void CToolBar::EnableButton(UINT id, int enable)
{
    for (ViewToolButton& b : m_buttons)
        if (!b.separator && b.id == id)
            b.enabled = enable ? 1 : 0;
}

int CToolBar::IsButtonEnabled(UINT id) const
{
    for (const ViewToolButton& b : m_buttons)
        if (!b.separator && b.id == id)
            return b.enabled;
    return -1;
}

void CToolCmdUI::Enable(BOOL on)
{
    CCmdUI::Enable(on);
    if (m_pOther)
        m_pOther->EnableButton(m_nID, on ? 1 : 0);
}

BOOL CReBar::Create(CWnd* parent, DWORD, DWORD, UINT id)
{
    if (!parent || !parent->HasWindow())
        return FALSE;
    SetParentWnd(parent);
    SetDlgCtrlID(id);
    return CWnd::Create();
}

BOOL CReBar::AddBar(CWnd* bar, DWORD bandStyle)
{
    if (!bar)
        return FALSE;
    m_bands.emplace_back(bar, bandStyle);
    return TRUE;
}

BOOL CAnimateCtrl::Open(UINT id)
{
    m_path = ViewFindResource("animation", id, "gif");
    m_playing = 0;
    m_frame = 0;
    RecordCall("Open", {static_cast<long>(id)});
    return m_path.empty() ? FALSE : TRUE;
}

BOOL CAnimateCtrl::Play(int from, int to, int repeat)
{
    RecordCall("Play", {from, to, repeat});
    if (from == to && repeat == 1) {
        m_playing = 0;
        m_frame = from;
    } else {
        m_playing = 1;
    }
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    RecordCall("Stop", {});
    m_playing = 0;
    return TRUE;
}
