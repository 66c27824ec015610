#pragma once
// The progress window of long operations (opening and writing a record) and
// its bar, as the data-model controller drives them. Positions are
// thousandths of the whole operation. This default shows nothing: it keeps
// the state a real window would show (open or not, caption, message line,
// range and position), so that callers and tests can read it back. A window
// toolkit may derive from it and draw.
//
// A window of a wait that the user may end (a wait for a server) has a stop
// button: SetStopButton before StartProcessingMsg. While such a window is
// shown, the program's other windows take no input; the one who waits
// asks it now and then (PollStop) whether the user pressed the button, or
// Esc on the window.
//
// Header only, user-interface thread only.

#include "platform/mfc/CString.h"

// The bar: a range and a position inside it.
class CProgressCtrl {
public:
    virtual ~CProgressCtrl() = default;
    virtual void SetRange(int low, int high)
    {
        m_low = low;
        m_high = high;
        m_pos = Clamp(m_pos);
    }
    // Each answers the position before the call, as the bar's messages do.
    virtual int SetPos(int pos)
    {
        const int old = m_pos;
        m_pos = Clamp(pos);
        return old;
    }
    virtual int OffsetPos(int delta) { return SetPos(m_pos + delta); }
    virtual int GetPos() const { return m_pos; }
    int GetLow() const { return m_low; }
    int GetHigh() const { return m_high; }

private:
    int Clamp(int pos) const { return pos < m_low ? m_low : (pos > m_high ? m_high : pos); }
    int m_low = 0;
    int m_high = 100;
    int m_pos = 0;
};

// The window. parent is the window that owns it (0: none).
class COrlithProcessingMsg {
public:
    explicit COrlithProcessingMsg(unsigned long long parent = 0) : m_parent(parent) { ++LiveCount(); }
    virtual ~COrlithProcessingMsg() { --LiveCount(); }
    COrlithProcessingMsg(const COrlithProcessingMsg&) = delete;
    COrlithProcessingMsg& operator=(const COrlithProcessingMsg&) = delete;

    // Shows the window; the two numbers choose its layout and are only kept.
    virtual void StartProcessingMsg(int a, int b, int c)
    {
        m_shown = 1;
        m_layoutA = a;
        m_layoutB = b;
        (void)c;
    }
    virtual void EndProcessingMsg() { m_shown = 0; }
    virtual void PauseProcessingMsg(int pause) { m_paused = pause; }
    virtual void SetWindowCaption(const char* caption) { m_caption = caption ? caption : ""; }
    virtual void SetMessageString(const char* message) { m_message = message ? message : ""; }
    // The stop button's label; empty: none (the default).
    virtual void SetStopButton(const char* label) { m_stopLabel = label ? label : ""; }
    // Lets the window take what the user did meanwhile (a drawing window runs
    // its own input events, no other window's) and answers whether the user
    // asked to stop since it was made. This default answers what RequestStop
    // set.
    virtual bool PollStop()
    {
        ++m_polls;
        return m_stopRequested;
    }
    // The user asked to stop (the button, Esc; a test in their place).
    void RequestStop() { m_stopRequested = true; }
    // The bar of the window (a drawing window gives its own).
    virtual CProgressCtrl* GetProgressControl() { return &m_bar; }

    int IsShown() const { return m_shown; }
    int IsPaused() const { return m_paused; }
    int GetLayoutA() const { return m_layoutA; }
    int GetLayoutB() const { return m_layoutB; }
    unsigned long long GetParent() const { return m_parent; }
    const CString& GetCaption() const { return m_caption; }
    const CString& GetMessage() const { return m_message; }
    const CString& GetStopLabel() const { return m_stopLabel; }
    int GetPollCount() const { return m_polls; }

    // How many windows exist now (tests check that none is made without progress).
    static int& LiveCount()
    {
        static int count = 0;
        return count;
    }

private:
    unsigned long long m_parent;
    CProgressCtrl m_bar;
    int m_shown = 0;
    int m_paused = 0;
    int m_layoutA = 0;
    int m_layoutB = 0;
    CString m_caption;
    CString m_message;
    CString m_stopLabel;
    bool m_stopRequested = false;
    int m_polls = 0;
};
