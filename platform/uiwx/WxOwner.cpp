#include "platform/uiwx/WxOwner.h"

#include "platform/uiwx/X11LinkedWindow.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/event.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::uint64_t g_parent = 0;

// The display connection of this file; opened when first needed, kept for the
// life of the process.
Display* OwnDisplay()
{
    static Display* display = XOpenDisplay(nullptr);
    return display;
}

// The X window of a shown toolkit window, through the toolkit's own functions
// looked up at run time (the process has them loaded through wx); 0 when it
// has none yet.
Window XWindowOf(wxTopLevelWindow* window)
{
    typedef void* (*GetWindowFn)(void*);
    typedef unsigned long (*GetXidFn)(void*);
    static const auto getWindow = reinterpret_cast<GetWindowFn>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static const auto getXid = reinterpret_cast<GetXidFn>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!getWindow || !getXid || !window->GetHandle())
        return 0;
    void* gdkWindow = getWindow(window->GetHandle());
    return gdkWindow ? static_cast<Window>(getXid(gdkWindow)) : 0;
}

bool WindowManagerRuns(Display* display)
{
    char name[32];
    std::snprintf(name, sizeof name, "WM_S%d", DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name, False)) != None;
}

// Adds the modal state to the window's _NET_WM_STATE: in the property (what a
// window manager reads when it manages the window) and as a request to the
// root (what it acts on for a window it manages already).
void AddModalState(Display* display, Window window)
{
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    std::vector<Atom> atoms;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_ATOM && format == 32)
            atoms.assign(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
        XFree(data);
    }
    bool present = false;
    for (Atom a : atoms)
        present = present || a == modal;
    if (!present) {
        atoms.push_back(modal);
        XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    }
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // add
    event.xclient.data.l[1] = static_cast<long>(modal);
    event.xclient.data.l[3] = 1;  // source: an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

// Runs step on the window once it is viewable, looking again every 20 ms a
// few times (the toolkit maps a window asynchronously); nothing when the
// window is gone or never comes.
void WhenViewable(wxTopLevelWindow* window, int attemptsLeft, void (*step)(wxTopLevelWindow*))
{
    Display* display = OwnDisplay();
    if (!display || !window->IsShown())
        return;
    const Window own = XWindowOf(window);
    bool viewable = false;
    if (own) {
        CUiX11ErrorTrap trap(display);
        XWindowAttributes attributes;
        viewable = XGetWindowAttributes(display, own, &attributes) && attributes.map_state == IsViewable;
        if (trap.Failed())
            viewable = false;
    }
    if (viewable) {
        step(window);
        return;
    }
    if (attemptsLeft <= 0)
        return;
    wxTimer* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, window, attemptsLeft, step](wxTimerEvent&) {
        timer->Stop();
        // The window may be gone by now; only a window still shown is among
        // the toplevel windows.
        if (wxTopLevelWindows.Find(window))
            WhenViewable(window, attemptsLeft - 1, step);
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->StartOnce(20);
}

// Ties the shown window to the calling window. The toolkit writes the
// window's state afresh when it maps the window, so this runs once the window
// is mapped (WhenViewable).
void TieToParent(wxTopLevelWindow* window)
{
    Display* display = OwnDisplay();
    const std::uint64_t parent = g_parent;
    const Window own = XWindowOf(window);
    if (!display || parent == 0 || !own)
        return;
    CUiX11ErrorTrap trap(display);
    XSetTransientForHint(display, own, static_cast<Window>(parent));
    AddModalState(display, own);
    if (!WindowManagerRuns(display)) {
        XRaiseWindow(display, own);
        XSetInputFocus(display, own, RevertToParent, CurrentTime);
    }
    trap.Failed();
}

// The window manager's frame around the window (left, right, top, bottom):
// what it says (_NET_FRAME_EXTENTS), else a title bar's worth above where a
// window manager runs, else nothing.
void FrameExtents(Display* display, Window window, long extents[4])
{
    extents[0] = extents[1] = extents[2] = extents[3] = 0;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    CUiX11ErrorTrap trap(display);
    const Atom frame = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, window, frame, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 4)
            for (int i = 0; i < 4; ++i)
                extents[i] = reinterpret_cast<long*>(data)[i];
        XFree(data);
        if (count == 4)
            return;
    }
    trap.Failed();
    if (WindowManagerRuns(display))
        extents[2] = 40;
}

// Makes the window no larger than the work area of its display (with its
// frame) and moves it inside, through the toolkit's window functions.
void FitIntoWorkArea(wxTopLevelWindow* window)
{
    typedef void (*GetPairFn)(void*, int*, int*);
    typedef void (*SetPairFn)(void*, int, int);
    static const auto getSize = reinterpret_cast<GetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
    static const auto resize = reinterpret_cast<SetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_resize"));
    static const auto getPosition = reinterpret_cast<GetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_position"));
    static const auto move = reinterpret_cast<SetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    Display* display = OwnDisplay();
    void* gtkWindow = window->GetHandle();
    if (!getSize || !resize || !getPosition || !move || !display || !gtkWindow)
        return;
    int width = 0, height = 0, x = 0, y = 0;
    getSize(gtkWindow, &width, &height);
    getPosition(gtkWindow, &x, &y);
    const int index = wxDisplay::GetFromPoint(wxPoint(x + width / 2, y + height / 2));
    const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
    long frame[4];
    FrameExtents(display, XWindowOf(window), frame);
    const int frameWidth = static_cast<int>(frame[0] + frame[1]);
    const int frameHeight = static_cast<int>(frame[2] + frame[3]);
    const int fitWidth = std::min(width, area.GetWidth() - frameWidth);
    const int fitHeight = std::min(height, area.GetHeight() - frameHeight);
    if (fitWidth != width || fitHeight != height)
        resize(gtkWindow, fitWidth, fitHeight);
    const int fitX = std::max(area.GetLeft(), std::min(x, area.GetRight() + 1 - fitWidth - frameWidth));
    const int fitY = std::max(area.GetTop(), std::min(y, area.GetBottom() + 1 - fitHeight - frameHeight));
    if (fitX != x || fitY != y)
        move(gtkWindow, fitX, fitY);
}

}  // namespace

void UiWxKeepInWorkArea(wxTopLevelWindow* window)
{
    if (window)
        window->CallAfter([window] { WhenViewable(window, 50, FitIntoWorkArea); });
}

namespace {

void CentreInWorkArea(wxTopLevelWindow* window)
{
    typedef void (*GetPairFn)(void*, int*, int*);
    typedef void (*SetPairFn)(void*, int, int);
    static const auto getSize = reinterpret_cast<GetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
    static const auto move = reinterpret_cast<SetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    Display* display = OwnDisplay();
    void* gtkWindow = window->GetHandle();
    if (!getSize || !move || !display || !gtkWindow)
        return;
    int width = 0, height = 0;
    getSize(gtkWindow, &width, &height);
    const wxRect area = wxDisplay(0u).GetClientArea();
    long frame[4];
    FrameExtents(display, XWindowOf(window), frame);
    const int outerWidth = width + static_cast<int>(frame[0] + frame[1]);
    const int outerHeight = height + static_cast<int>(frame[2] + frame[3]);
    move(gtkWindow, area.GetLeft() + std::max(0, (area.GetWidth() - outerWidth) / 2),
         area.GetTop() + std::max(0, (area.GetHeight() - outerHeight) / 2));
}

// The class (WM_CLASS) of a window; empty when it has none.
std::string ClassOf(Display* display, Window window)
{
    XClassHint hint = {};
    std::string name;
    if (XGetClassHint(display, window, &hint)) {
        if (hint.res_class)
            name = hint.res_class;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return name;
}

// The process that a window says it is of (_NET_WM_PID); 0 when it says none.
long ProcessOf(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = reinterpret_cast<long*>(data)[0];
        XFree(data);
    }
    return pid;
}

// Where the viewable windows of class name of other processes stand on the
// screen: the root's children, and their children (a window manager's frames
// hold the programs' windows).
std::vector<std::pair<int, int>> OthersOfClass(Display* display, const std::string& name, long ownProcess)
{
    std::vector<std::pair<int, int>> found;
    const Window root = DefaultRootWindow(display);
    auto look = [&](Window w) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, w, &attributes) || attributes.map_state != IsViewable)
            return;
        if (ClassOf(display, w) != name || ProcessOf(display, w) == ownProcess)
            return;
        int x = 0, y = 0;
        Window child = 0;
        if (XTranslateCoordinates(display, w, root, 0, 0, &x, &y, &child))
            found.emplace_back(x, y);
    };
    Window rootBack = 0, parent = 0;
    Window* top = nullptr;
    unsigned int topCount = 0;
    if (!XQueryTree(display, root, &rootBack, &parent, &top, &topCount))
        return found;
    for (unsigned int i = 0; i < topCount; ++i) {
        look(top[i]);
        Window* inner = nullptr;
        unsigned int innerCount = 0;
        if (XQueryTree(display, top[i], &rootBack, &parent, &inner, &innerCount)) {
            for (unsigned int j = 0; j < innerCount; ++j)
                look(inner[j]);
            if (inner)
                XFree(inner);
        }
    }
    if (top)
        XFree(top);
    return found;
}

void StepAside(wxTopLevelWindow* window)
{
    typedef void (*GetPairFn)(void*, int*, int*);
    typedef void (*SetPairFn)(void*, int, int);
    static const auto getSize = reinterpret_cast<GetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_size"));
    static const auto getPosition = reinterpret_cast<GetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_get_position"));
    static const auto move = reinterpret_cast<SetPairFn>(dlsym(RTLD_DEFAULT, "gtk_window_move"));
    Display* display = OwnDisplay();
    void* gtkWindow = window->GetHandle();
    const Window own = XWindowOf(window);
    if (!getSize || !getPosition || !move || !display || !gtkWindow || !own)
        return;
    CUiX11ErrorTrap trap(display);
    const std::string name = ClassOf(display, own);
    int x = 0, y = 0;
    Window child = 0;
    if (name.empty() || !XTranslateCoordinates(display, own, DefaultRootWindow(display), 0, 0, &x, &y, &child)) {
        trap.Failed();
        return;
    }
    const std::vector<std::pair<int, int>> others = OthersOfClass(display, name, static_cast<long>(::getpid()));
    trap.Failed();
    int width = 0, height = 0, gx = 0, gy = 0;
    getSize(gtkWindow, &width, &height);
    getPosition(gtkWindow, &gx, &gy);
    const wxRect area = wxDisplay(0u).GetClientArea();
    constexpr int kStep = 32;
    auto taken = [&](int atX, int atY) {
        for (const auto& [ox, oy] : others)
            if (std::abs(ox - atX) < kStep / 2 && std::abs(oy - atY) < kStep / 2)
                return true;
        return false;
    };
    int dx = 0;
    for (int steps = 0; steps < 10 && taken(x + dx, y + dx); ++steps) {
        if (gx + dx + kStep + width > area.GetRight() + 1 || gy + dx + kStep + height > area.GetBottom() + 1)
            break;
        dx += kStep;
    }
    if (dx > 0)
        move(gtkWindow, gx + dx, gy + dx);
}

}  // namespace

void UiWxStepAsideFromOtherPrograms(wxTopLevelWindow* window)
{
    if (!window)
        return;
    // At each showing (a modal window is shown well after it is made).
    window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            window->CallAfter([window] { WhenViewable(window, 50, StepAside); });
    });
}

void UiWxCentreInWorkArea(wxTopLevelWindow* window)
{
    if (window)
        window->CallAfter([window] { WhenViewable(window, 50, CentreInWorkArea); });
}

void UiWxSetLinkedParent(std::uint64_t window) { g_parent = window; }
std::uint64_t UiWxGetLinkedParent() { return g_parent; }

void UiWxAttachToOwner(wxTopLevelWindow* window)
{
    if (!window || g_parent == 0)
        return;
    window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            window->CallAfter([window] { WhenViewable(window, 50, TieToParent); });
    });
}

wxTopLevelWindow* UiWxFindOwnWindow(std::uint64_t window)
{
    if (window == 0)
        return nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(w);
        if (top && top->IsShown() && XWindowOf(top) == static_cast<Window>(window))
            return top;
    }
    return nullptr;
}

std::uint64_t UiWxWindowIdOf(wxTopLevelWindow* window) { return window ? XWindowOf(window) : 0; }
