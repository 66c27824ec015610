#pragma once
// The calling window of a linked run on a real X server: the port of
// platform/process/LinkedWindow.h over Xlib.
//
// The port keeps a display connection of its own. Disabling the calling
// window puts an input-only child window over it that swallows every button
// press and release, so clicks on it do nothing while we run; the child
// belongs to our connection and the X server destroys it when our process
// ends, so a run that crashes never leaves the caller blocked. The result is
// a ClientMessage (format 32) of type kUiX11LinkMessageAtom sent to the
// calling window: l[0] the message number, l[1] wParam, l[2] lParam (the
// result code).

#include "platform/process/LinkedWindow.h"

#include <memory>

typedef struct _XDisplay Display;

// The type of the client message that carries the result.
extern const char* const kUiX11LinkMessageAtom;

// The port on the display of the environment (DISPLAY); null when no display
// can be opened.
std::unique_ptr<CLinkedWindowPort> UiX11CreateLinkedWindowPort();

// Catches the X errors of one display while it lives (a foreign window id may
// be stale at any time); errors of other displays go on to the handler that
// was installed before. Requests made before it are synced first, so that
// only errors of the requests made while it lives are counted.
class CUiX11ErrorTrap {
public:
    explicit CUiX11ErrorTrap(Display* display);
    ~CUiX11ErrorTrap();
    CUiX11ErrorTrap(const CUiX11ErrorTrap&) = delete;
    CUiX11ErrorTrap& operator=(const CUiX11ErrorTrap&) = delete;
    // Syncs and tells whether any request since the trap was set failed.
    bool Failed();

private:
    friend struct CUiX11TrapAccess;
    Display* m_display;
    CUiX11ErrorTrap* m_outer;
    void* m_previous;  // the handler installed before, as Xlib's handler type
    int m_errors = 0;
};
