#pragma once
// The login-state pane at the right end of the frame's tool bar: whether the
// user is logged in to the cloud service, with the login name, and an
// animation that runs while logged in. It polls the state once a second
// (the window layer runs the timer) and touches its text, animation and
// layout only when the shown text changes.

#include "platform/view/ViewBars.h"

// Where the pane reads the login state and name.
class CHvLoginSource {
public:
    virtual ~CHvLoginSource() = default;
    // Non-zero when a user is logged in (a cached login counts).
    virtual int IsLoggedIn() = 0;
    virtual CString GetLoginName() = 0;
};

// The cloud client's state (values/util/TarnClient.h).
class CHvTarnLoginSource : public CHvLoginSource {
public:
    int IsLoggedIn() override;
    CString GetLoginName() override;
};

// The places of the pane, its text and its animation.
struct HvLoginLayoutResult {
    ViewRect pane;
    ViewRect text;
    ViewRect animation;
};
// The layout for a text w pixels wide in a tool bar whose client area ends
// at R and is h high, whose last button ends at lastRight: the text at the
// pane's left, the 48 pixels wide animation one pixel after it, the pane at
// the tool bar's right end but never left of the last button's right edge.
HvLoginLayoutResult HvLoginLayout(int w, int right, int height, int lastRight);

class CHvLoginInfo : public CWnd {
public:
    // The pane reads the state through the source; the Tarn client when none
    // is given.
    explicit CHvLoginInfo(CHvLoginSource* source = nullptr);
    ~CHvLoginInfo() override;

    // Makes the pane a child of the tool bar with its text and animation,
    // remembers the last button's edges, shows the state at once and takes
    // no input; the result of making the pane's window.
    int Create(DWORD style, CToolBar* toolBar, UINT animationId, int ctrlId);
    // A poll of the login state.
    void OnTimer(UINT timerId) override;
    // The pane placed again from its text and the tool bar's size.
    void Layout();

    // The timer: running from the window's creation to its destruction,
    // with its period.
    int IsTimerRunning() const { return m_timer; }
    static constexpr int kTimerPeriod = 1000;
    // The pane's font height in pixels.
    static constexpr int kFontHeight = 12;

    const CString& GetShownText() const { return m_strShown; }
    CStatic& GetTextControl() { return m_text; }
    CAnimateCtrl& GetAnimation() { return m_animation; }
    int GetLastButtonRight() const { return m_nLastRight; }
    int GetLastButtonBottom() const { return m_nLastBottom; }
    int GetLayoutCount() const { return m_nLayouts; }

protected:
    void OnDestroy() override;

private:
    CHvTarnLoginSource m_tarn;
    CHvLoginSource* m_source;
    CStatic m_text;
    CAnimateCtrl m_animation;
    CString m_strShown;
    int m_nLastRight = 0;
    int m_nLastBottom = 0;
    int m_timer = 0;
    int m_nLayouts = 0;
};
