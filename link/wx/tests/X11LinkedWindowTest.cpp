// The calling-window port on a real X server, against a window of another
// client: whether it exists, the result message, the parent made unusable
// for the pointer while we run and usable again afterwards, or when our
// process goes away; and our windows made transient and modal for it.
#include "tests/fixtures/WxTestKit.h"
#include "platform/uiwx/WxText.h"

#include <wx/dialog.h>

#include <gtest/gtest.h>

#include "link/wx/tests/X11CallerKit.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/X11LinkedWindow.h"

namespace {

using x11kit::ClickAt;
using x11kit::FakeCaller;

TEST(X11LinkedWindow, ExistsAndPostOnlyForLiveWindows)
{
    std::unique_ptr<CLinkedWindowPort> port = UiX11CreateLinkedWindowPort();
    ASSERT_TRUE(port);
    FakeCaller caller(20, 20, 200, 150);
    ASSERT_TRUE(caller.Ok());
    Window gone =
        XCreateSimpleWindow(caller.GetDisplay(), DefaultRootWindow(caller.GetDisplay()), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(caller.GetDisplay(), gone);
    XSync(caller.GetDisplay(), False);

    EXPECT_TRUE(port->Exists(caller.Id()));
    for (LinkedWindowId id : {LinkedWindowId(0), LinkedWindowId(gone), LinkedWindowId(0x1FFFFFFFFull)}) {
        EXPECT_FALSE(port->Exists(id)) << id;
        EXPECT_FALSE(port->Post(id, 1024, 5, 0)) << id;
        port->Enable(id, false);  // nothing to block, and no X error ends us
        port->Activate(id);
        EXPECT_EQ(0u, UiWxGetLinkedParent()) << id;
    }

    EXPECT_TRUE(port->Post(caller.Id(), 1024, 5, 0));
    EXPECT_TRUE(port->Post(caller.Id(), 0x8001, 0xFFFFFFFFu, -1));
    ASSERT_TRUE(caller.WaitForMessages(2));
    const auto& messages = caller.Messages();
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ((std::array<long, 3>{1024, 5, 0}), messages[0]);
    // Format 32 carries 32 bits a field: a receiver reads wParam as unsigned.
    EXPECT_EQ(0x8001, messages[1][0]);
    EXPECT_EQ(0xFFFFFFFFu, static_cast<std::uint32_t>(messages[1][1]));
    EXPECT_EQ(-1, messages[1][2]);
}

TEST(X11LinkedWindow, DisabledParentTakesNoClicksAtAnySizeUntilEnabled)
{
    FakeCaller caller(100, 100, 200, 150);
    ASSERT_TRUE(caller.Ok());
    std::unique_ptr<CLinkedWindowPort> port = UiX11CreateLinkedWindowPort();
    ASSERT_TRUE(port);

    ASSERT_TRUE(ClickAt(150, 150));
    EXPECT_EQ(1, caller.ButtonPresses()) << "the click reaches the window before it is disabled";

    port->Enable(caller.Id(), false);
    EXPECT_EQ(caller.Id(), UiWxGetLinkedParent());
    ASSERT_TRUE(ClickAt(150, 150));
    // The parent grows: its new part is covered too.
    XResizeWindow(caller.GetDisplay(), caller.Id(), 600, 500);
    XSync(caller.GetDisplay(), False);
    ASSERT_TRUE(ClickAt(650, 550));
    port->Activate(caller.Id());
    EXPECT_EQ(1, caller.ButtonPresses()) << "no click while disabled";

    port->Enable(caller.Id(), true);
    EXPECT_EQ(0u, UiWxGetLinkedParent());
    ASSERT_TRUE(ClickAt(650, 550));
    EXPECT_EQ(2, caller.ButtonPresses()) << "clicks reach it again once enabled";
}

TEST(X11LinkedWindow, ParentIsUsableAgainWhenThePortGoesWithoutEnabling)
{
    FakeCaller caller(100, 100, 200, 150);
    ASSERT_TRUE(caller.Ok());
    {
        std::unique_ptr<CLinkedWindowPort> port = UiX11CreateLinkedWindowPort();
        ASSERT_TRUE(port);
        port->Enable(caller.Id(), false);
        ASSERT_TRUE(ClickAt(150, 150));
        EXPECT_EQ(0, caller.ButtonPresses());
        UiWxSetLinkedParent(0);
    }  // the port's connection closes, as when our process ends
    ASSERT_TRUE(ClickAt(150, 150));
    EXPECT_EQ(1, caller.ButtonPresses());
}

// The X window of a shown toolkit window, found as the program finds it.
Window XWindowOf(wxWindow* window)
{
    auto getWindow = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    auto getXid = reinterpret_cast<unsigned long (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!getWindow || !getXid)
        return 0;
    void* gdkWindow = getWindow(window->GetHandle());
    return gdkWindow ? getXid(gdkWindow) : 0;
}

bool HasModalState(Display* display, Window window)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool modal = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data) {
        const Atom wanted = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
        for (unsigned long i = 0; i < count; ++i)
            modal = modal || reinterpret_cast<Atom*>(data)[i] == wanted;
        XFree(data);
    }
    return modal;
}

TEST(X11LinkedWindow, ShownWindowsAreTransientAndModalForTheLinkedParentOnly)
{
    FakeCaller caller(100, 100, 300, 200);
    ASSERT_TRUE(caller.Ok());
    Display* display = caller.GetDisplay();
    for (const bool linked : {true, false}) {
        UiWxSetLinkedParent(linked ? caller.Id() : 0);
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, UiWxText("owner test"));
        UiWxAttachToOwner(dialog);
        dialog->Show();
        WxTestPump(400);
        const Window own = XWindowOf(dialog);
        ASSERT_NE(0u, own);
        Window transientFor = 0;
        const bool hasTransient = XGetTransientForHint(display, own, &transientFor) != 0;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        if (linked) {
            EXPECT_TRUE(hasTransient);
            EXPECT_EQ(caller.Id(), transientFor);
            EXPECT_TRUE(HasModalState(display, own));
            EXPECT_EQ(own, focus) << "no window manager runs: our window takes the focus";
        } else {
            EXPECT_TRUE(!hasTransient || transientFor != caller.Id());
            EXPECT_FALSE(HasModalState(display, own));
        }
        dialog->Destroy();
        WxTestPump(50);
    }
    UiWxSetLinkedParent(0);
}

}  // namespace
