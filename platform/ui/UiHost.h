#pragma once
// What the common code asks of the window side: the active window and its
// safe owner, message boxes, the application's main frame with its status bar
// and the wait cursor. The real windows plug in their own CUiHost; until one
// is installed a host without windows answers (no active window, no main
// frame, a message box answered by its default button, as pressing Enter
// would, no cursor). Tests install a CUiScriptedHost, which records every box
// and the wait cursor and answers from a script.
//
// User-interface thread only; the installed host is read without a lock.

#include "platform/ui/UiControls.h"
#include "platform/ui/UiProgress.h"

#include <memory>
#include "platform/mfc/CString.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// A window: an X11 window id on Linux; 0 is no window.
typedef std::uint64_t UiWindowId;

// Message-box style bits and results, with the values the code passes along.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_CANCELTRYCONTINUE = 0x6;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONMASK = 0xF0;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFBUTTON4 = 0x300;
constexpr unsigned MB_DEFMASK = 0xF00;

constexpr unsigned IDOK = 1;
constexpr unsigned IDCANCEL = 2;
constexpr unsigned IDABORT = 3;
constexpr unsigned IDRETRY = 4;
constexpr unsigned IDIGNORE = 5;
constexpr unsigned IDYES = 6;
constexpr unsigned IDNO = 7;
constexpr unsigned IDTRYAGAIN = 10;
constexpr unsigned IDCONTINUE = 11;

// The buttons of a style's button set in their order; empty for a style whose
// button set is not one of the seven above.
std::vector<unsigned> UiMessageBoxButtons(unsigned style);
// The result of the style's default button (a default past the last button is
// the first one, as the system does); 0 when the style has no valid button set.
unsigned UiMessageBoxDefaultButton(unsigned style);

struct UiMessageBoxRequest {
    UiWindowId owner = 0;  // 0: an unowned box
    CString text;
    CString caption;
    unsigned style = MB_OK;
};

// The application's main frame window with its status bar.
class CUiMainFrame {
public:
    virtual ~CUiMainFrame() = default;
    virtual void SetStatusBar(int pane, const char* text) = 0;
};

class CUiHost {
public:
    virtual ~CUiHost() = default;
    // The active window of the calling thread; 0 when there is none.
    virtual UiWindowId GetActiveWindow();
    // The top-level window that may own a modal box for that window.
    virtual UiWindowId GetSafeOwner(UiWindowId window);
    // Shows the box and gives the button pressed (0 when it can not be shown).
    virtual unsigned ShowMessageBox(const UiMessageBoxRequest& request);
    // The application's main frame; null when there is none.
    virtual CUiMainFrame* GetMainFrame();
    // The application's wait cursor, shown from a Begin to its End; the calls
    // nest (the cursor goes when the outermost ends). Use CUiWaitCursor.
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();
    // A progress window owned by parent (0: none), not yet shown: this host
    // makes the windowless one, a window toolkit's host its own that draws.
    virtual std::unique_ptr<COrlithProcessingMsg> CreateProcessingMsg(UiWindowId parent);
    // The window of an edit control in parent (a dialog window of this
    // host), with the style bits WS_* and ES_* and its control id; null when
    // there is no such parent or no windows (this host).
    virtual std::unique_ptr<CUiEditWindow> CreateEdit(CUiEditEvents& events, DWORD style, const UiRect& rect,
                                                      UiWindowId parent, UINT id);
    // A modeless dialog made from the numbered template, owned by parent (0:
    // none), shown; null when the template is not registered or there are no
    // windows (this host).
    virtual std::unique_ptr<CUiDialogWindow> CreateDialogWindow(UINT templateId, UiWindowId parent);
};

// Installs a host (not owned); null puts back the host without windows.
void UiSetHost(CUiHost* host);
CUiHost& UiGetHost();

// The wait cursor while an object lives, ended on every way out (a return, an
// exception) by the host that began it.
class CUiWaitCursor {
public:
    CUiWaitCursor() : m_host(UiGetHost()) { m_host.BeginWaitCursor(); }
    ~CUiWaitCursor() { m_host.EndWaitCursor(); }
    CUiWaitCursor(const CUiWaitCursor&) = delete;
    CUiWaitCursor& operator=(const CUiWaitCursor&) = delete;

private:
    CUiHost& m_host;
};

// A host for tests: the answers given with Answer are used in turn, then the
// default button; every box shown is kept in Shown(). OnShow runs its
// function as each box shows, before it is answered (to see what the
// program holds while a box waits for the user).
class CUiScriptedHost : public CUiHost {
public:
    void Answer(unsigned button) { m_answers.push_back(button); }
    void OnShow(std::function<void()> look) { m_onShow = std::move(look); }
    void SetActiveWindow(UiWindowId window, UiWindowId safeOwner)
    {
        m_active = window;
        m_owner = safeOwner;
    }
    void SetMainFrame(CUiMainFrame* frame) { m_frame = frame; }

    const std::vector<UiMessageBoxRequest>& Shown() const { return m_shown; }
    std::size_t AnswersLeft() const { return m_answers.size(); }
    // How many wait cursors were begun, and how many of them have not ended.
    int WaitCursorsBegun() const { return m_waitBegun; }
    int WaitCursorDepth() const { return m_waitDepth; }

    UiWindowId GetActiveWindow() override { return m_active; }
    UiWindowId GetSafeOwner(UiWindowId window) override;
    unsigned ShowMessageBox(const UiMessageBoxRequest& request) override;
    CUiMainFrame* GetMainFrame() override { return m_frame; }
    void BeginWaitCursor() override
    {
        ++m_waitBegun;
        ++m_waitDepth;
    }
    void EndWaitCursor() override { --m_waitDepth; }

private:
    std::deque<unsigned> m_answers;
    std::vector<UiMessageBoxRequest> m_shown;
    std::function<void()> m_onShow;
    UiWindowId m_active = 0;
    UiWindowId m_owner = 0;
    CUiMainFrame* m_frame = nullptr;
    int m_waitBegun = 0;
    int m_waitDepth = 0;
};
