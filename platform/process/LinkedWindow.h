#pragma once
// The calling window of a linked run (an X11 window id on Linux): whether it
// exists, disabling and enabling it (while disabled, our windows are transient
// and modal for it), asking the window manager to bring it forward, and
// posting the result to it as a client message carrying the message number,
// wParam and lParam.
//
// The program installs the port of its display; without one the port without
// a display answers that no window exists and posts nothing, so a linked run
// ends silently. Tests install CLinkedWindowRecorder.

#include <cstdint>
#include <string>
#include <vector>

typedef std::uint64_t LinkedWindowId;

class CLinkedWindowPort {
public:
    virtual ~CLinkedWindowPort() = default;
    virtual bool Exists(LinkedWindowId window) = 0;
    virtual void Enable(LinkedWindowId window, bool enable) = 0;
    virtual void Activate(LinkedWindowId window) = 0;
    // False when nothing could be posted (no such window).
    virtual bool Post(LinkedWindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) = 0;
};

// Installs a port (not owned); null puts back the port without a display.
void LinkedWindowSetPort(CLinkedWindowPort* port);
CLinkedWindowPort& LinkedWindowGetPort();

// Records every call as a line ("enable 123 0", "activate 123",
// "post 123 1024 5 0") for the windows it is told exist.
class CLinkedWindowRecorder : public CLinkedWindowPort {
public:
    void AddWindow(LinkedWindowId window) { m_windows.push_back(window); }
    const std::vector<std::string>& Calls() const { return m_calls; }

    bool Exists(LinkedWindowId window) override;
    void Enable(LinkedWindowId window, bool enable) override;
    void Activate(LinkedWindowId window) override;
    bool Post(LinkedWindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) override;

private:
    std::vector<LinkedWindowId> m_windows;
    std::vector<std::string> m_calls;
};
