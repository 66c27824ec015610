#include "platform/uiwx/X11LinkedWindow.h"

#include "platform/uiwx/WxOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <map>

const char* const kUiX11LinkMessageAtom = "_VANTA_LINK_MESSAGE";

// ---------------------------------------------------------------------------
// Error trap

namespace {
CUiX11ErrorTrap* g_innermostTrap = nullptr;
}  // namespace

struct CUiX11TrapAccess {
    static int Handle(Display* display, XErrorEvent* error)
    {
        for (CUiX11ErrorTrap* trap = g_innermostTrap; trap; trap = trap->m_outer)
            if (trap->m_display == display) {
                ++trap->m_errors;
                return 0;
            }
        // Not one of ours: the toolkit's own connection, say.
        CUiX11ErrorTrap* outermost = g_innermostTrap;
        while (outermost && outermost->m_outer)
            outermost = outermost->m_outer;
        const XErrorHandler previous = outermost ? reinterpret_cast<XErrorHandler>(outermost->m_previous) : nullptr;
        return previous ? previous(display, error) : 0;
    }
};

CUiX11ErrorTrap::CUiX11ErrorTrap(Display* display) : m_display(display), m_outer(g_innermostTrap)
{
    XSync(m_display, False);
    m_previous = reinterpret_cast<void*>(XSetErrorHandler(&CUiX11TrapAccess::Handle));
    g_innermostTrap = this;
}

CUiX11ErrorTrap::~CUiX11ErrorTrap()
{
    XSync(m_display, False);
    g_innermostTrap = m_outer;
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(m_previous));
}

bool CUiX11ErrorTrap::Failed()
{
    XSync(m_display, False);
    return m_errors != 0;
}

// ---------------------------------------------------------------------------
// The port

namespace {

class CX11LinkedWindowPort : public CLinkedWindowPort {
public:
    explicit CX11LinkedWindowPort(Display* display) : m_display(display) {}
    ~CX11LinkedWindowPort() override
    {
        for (const auto& [parent, blocker] : m_blockers) {
            CUiX11ErrorTrap trap(m_display);
            XDestroyWindow(m_display, blocker);
        }
        XCloseDisplay(m_display);
    }

    bool Exists(LinkedWindowId window) override
    {
        XWindowAttributes attributes;
        return Attributes(window, attributes);
    }

    void Enable(LinkedWindowId window, bool enable) override
    {
        if (enable) {
            const auto found = m_blockers.find(window);
            if (found != m_blockers.end()) {
                CUiX11ErrorTrap trap(m_display);
                XDestroyWindow(m_display, found->second);
                m_blockers.erase(found);
            }
            if (UiWxGetLinkedParent() == window)
                UiWxSetLinkedParent(0);
            return;
        }
        if (!Exists(window) || m_blockers.count(window))
            return;
        // An input-only child as large as a window can be: the parent clips
        // it, so it covers the parent at whatever size the parent takes.
        // Nobody selects pointer buttons on it and it does not pass them on,
        // so the X server drops them.
        XSetWindowAttributes attributes = {};
        attributes.do_not_propagate_mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
        attributes.win_gravity = NorthWestGravity;
        CUiX11ErrorTrap trap(m_display);
        const Window blocker =
            XCreateWindow(m_display, static_cast<Window>(window), 0, 0, kLargest, kLargest, 0, CopyFromParent,
                          InputOnly, CopyFromParent, CWDontPropagate | CWWinGravity, &attributes);
        XMapRaised(m_display, blocker);
        if (trap.Failed()) {
            XDestroyWindow(m_display, blocker);
            return;
        }
        m_blockers[window] = blocker;
        UiWxSetLinkedParent(window);
    }

    void Activate(LinkedWindowId window) override
    {
        XWindowAttributes attributes;
        if (!Attributes(window, attributes))
            return;
        // Ask the window manager (source: a direct request of the user's);
        // without one nothing listens to the request.
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(window);
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = 0;
        CUiX11ErrorTrap trap(m_display);
        XSendEvent(m_display, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        if (attributes.map_state == IsViewable) {
            XRaiseWindow(m_display, static_cast<Window>(window));
            XSetInputFocus(m_display, static_cast<Window>(window), RevertToParent, CurrentTime);
        }
        trap.Failed();
    }

    bool Post(LinkedWindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam) override
    {
        if (!Exists(window))
            return false;
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(window);
        event.xclient.message_type = XInternAtom(m_display, kUiX11LinkMessageAtom, False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(message);
        event.xclient.data.l[1] = static_cast<long>(wParam);
        event.xclient.data.l[2] = static_cast<long>(lParam);
        CUiX11ErrorTrap trap(m_display);
        // No event mask: the event goes to the client that made the window.
        const Status sent = XSendEvent(m_display, static_cast<Window>(window), False, NoEventMask, &event);
        return sent != 0 && !trap.Failed();
    }

private:
    static constexpr unsigned kLargest = 32767;

    bool Attributes(LinkedWindowId window, XWindowAttributes& attributes)
    {
        if (window == 0 || window > 0xFFFFFFFFu)
            return false;
        CUiX11ErrorTrap trap(m_display);
        const Status ok = XGetWindowAttributes(m_display, static_cast<Window>(window), &attributes);
        return !trap.Failed() && ok != 0;
    }

    Display* m_display;
    std::map<LinkedWindowId, Window> m_blockers;
};

}  // namespace

std::unique_ptr<CLinkedWindowPort> UiX11CreateLinkedWindowPort()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;
    return std::make_unique<CX11LinkedWindowPort>(display);
}
