#pragma once
// The progress window of long operations on wx: a small plain window with the
// line "処理中です。しばらくお待ちください。", the caller's message line below
// it and the bar, shown from StartProcessingMsg to EndProcessingMsg (hidden
// while paused). It is repainted at once on every change (no event loop runs
// while the operation works).
//
// With a stop button (a wait the user may end) the bar shows that the wait
// goes on rather than how far it is, the button has the focus and Esc
// presses it, and while the window is shown it is modal: every other window
// of the program is disabled and the toolkit's input goes to it alone.
// PollStop runs the window's events (the user's input among them) and
// nothing of the program's: timers and the program's own events wait in the
// queue.
//
// The bar that draws is the one GetProgressControl gives, also through a
// pointer to the windowless base.

#include "platform/ui/UiProgress.h"

#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>

class wxButton;
class wxGauge;
class wxStaticText;
class wxWindowDisabler;
class CUiWxProcessingMsg;

// The drawing bar: it keeps the base window's bar in step.
class CUiWxProgressBar : public CProgressCtrl {
public:
    explicit CUiWxProgressBar(CUiWxProcessingMsg& window) : m_window(window) {}
    void SetRange(int low, int high) override;
    int SetPos(int pos) override;
    int OffsetPos(int delta) override { return SetPos(GetPos() + delta); }

private:
    CUiWxProcessingMsg& m_window;
};

class CUiWxProcessingMsg : public COrlithProcessingMsg {
public:
    explicit CUiWxProcessingMsg(unsigned long long parent = 0);
    ~CUiWxProcessingMsg() override;

    void StartProcessingMsg(int a, int b, int c) override;
    void EndProcessingMsg() override;
    void PauseProcessingMsg(int pause) override;
    void SetWindowCaption(const char* caption) override;
    void SetMessageString(const char* message) override;
    bool PollStop() override;
    // The bar that draws.
    CProgressCtrl* GetProgressControl() override { return &m_bar; }

    // The window while it exists (after the first start); for tests.
    wxFrame* GetWindow() const { return m_frame; }

private:
    friend class CUiWxProgressBar;
    // Brings the window up to date with the state and paints it now.
    void Refresh();
    // The window of a stop button modal while it is shown, not otherwise.
    void HoldInput(bool hold);

    CUiWxProgressBar m_bar;
    wxWeakRef<wxFrame> m_frame;  // forgotten when the toolkit takes the window away
    wxStaticText* m_line = nullptr;
    wxGauge* m_gauge = nullptr;
    wxButton* m_stop = nullptr;
    std::unique_ptr<wxWindowDisabler> m_others;  // the other windows, disabled while the stop window is shown
    wxWeakRef<wxWindow> m_focusBefore;           // the window that had the keyboard's focus before
};
