#include "screen/HvLoginInfo.h"

#include "values/util/TarnClient.h"

int CHvTarnLoginSource::IsLoggedIn() { return TarnGetLoginState() != TARN_LOGGED_OUT ? 1 : 0; }

CString CHvTarnLoginSource::GetLoginName() { return TarnGetLoginName(); }

HvLoginLayoutResult HvLoginLayout(int w, int right, int height, int lastRight)
{
    HvLoginLayoutResult r;
    r.text = ViewRect{0, 0, w, height};
    r.animation = ViewRect{w + 1, 0, 48, height};
    int x = right - (w + 48);
    if (x <= lastRight)
        x = lastRight;
    r.pane = ViewRect{x, 0, right - x, height};
    return r;
}

CHvLoginInfo::CHvLoginInfo(CHvLoginSource* source) : m_source(source ? source : &m_tarn) {}

CHvLoginInfo::~CHvLoginInfo() { DestroyWindow(); }

int CHvLoginInfo::Create(DWORD, CToolBar* toolBar, UINT animationId, int ctrlId)
{
    SetParentWnd(toolBar);
    SetDlgCtrlID(static_cast<UINT>(ctrlId));
    const BOOL made = CWnd::Create();
    if (made)
        m_timer = 1;
    m_text.SetFontHeight(kFontHeight);
    m_text.SetParentWnd(this);
    m_text.SetDlgCtrlID(static_cast<UINT>(-1));
    m_text.CWnd::Create();
    m_animation.SetParentWnd(this);
    m_animation.SetDlgCtrlID(static_cast<UINT>(-1));
    m_animation.CWnd::Create();
    m_animation.Open(animationId);
    if (toolBar && toolBar->GetButtonCount() > 0) {
        const ViewRect last = toolBar->GetItemRect(toolBar->GetButtonCount() - 1);
        m_nLastRight = last.Right();
        m_nLastBottom = last.Bottom();
    }
    OnTimer(1);
    EnableWindow(FALSE);
    return made ? 1 : 0;
}

void CHvLoginInfo::OnDestroy() { m_timer = 0; }

void CHvLoginInfo::OnTimer(UINT)
{
    const CString before = m_strShown;
    const int loggedIn = m_source->IsLoggedIn();
    if (loggedIn) {
        CString text;
        text.Format(" ログイン：%s    ", m_source->GetLoginName().GetString());
        m_strShown = text;
    } else {
        m_strShown = " Norvikオフライン    ";
    }
    if (m_strShown == before)
        return;
    m_text.SetWindowText(m_strShown);
    if (loggedIn) {
        m_animation.Play(0, -1, -1);
    } else {
        m_animation.Stop();
        m_animation.Play(0, 0, 1);
    }
    Layout();
}

void CHvLoginInfo::Layout()
{
    ++m_nLayouts;
    const int w = ViewMeasureText(m_strShown, kFontHeight).width;
    const CWnd* bar = GetParent();
    const ViewRect client = bar ? bar->GetWindowRect() : ViewRect{};
    const HvLoginLayoutResult r = HvLoginLayout(w, client.width, client.height, m_nLastRight);
    m_text.MoveWindow(r.text);
    m_animation.MoveWindow(r.animation);
    MoveWindow(r.pane);
    Invalidate(FALSE);
}
