#pragma once
// Pieces of the window tests that play the calling application on the X
// server: a window of a foreign client (a connection of its own) that counts
// the button presses it gets and receives the result message, and the demo
// data maker. Child programs, xdotool and window search come from the shared
// kit of the window tests.

#include "platform/uiwx/X11LinkedWindow.h"
#include "tests/fixtures/WxTestKit.h"
#include "tests/fixtures/X11TestKit.h"

#include <array>

namespace x11kit {

// Makes the demo data in the folder with the demo server program and gives the
// settings folder it prints on its first line; "" when it failed.
inline std::string MakeDemoData(const std::string& folder)
{
    Child maker({WxTestBinDir() + "/vanta-demo-server", folder}, {}, true);
    if (maker.Wait(kWxTestPatienceMs).value_or(-1) != 0)
        return {};
    const std::string out = maker.Output();
    return out.substr(0, out.find('\n'));
}

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Where a window is on the screen.
inline std::optional<Rect> Geometry(const std::string& window)
{
    const std::optional<std::string> text = Xdotool({"getwindowgeometry", "--shell", window});
    if (!text)
        return std::nullopt;
    Rect r;
    auto value = [&](const char* key) {
        const std::size_t at = text->find(std::string(key) + "=");
        return at == std::string::npos ? 0 : std::atoi(text->c_str() + at + std::string(key).size() + 1);
    };
    r.x = value("X");
    r.y = value("Y");
    r.width = value("WIDTH");
    r.height = value("HEIGHT");
    return r;
}

// Gives the window the keyboard and presses a key there.
inline bool PressKey(const std::string& window, const char* key)
{
    return Xdotool({"windowfocus", "--sync", window}) && Xdotool({"key", key});
}

// The calling application: a plain window of a client of its own.
class FakeCaller {
public:
    FakeCaller(int x, int y, unsigned width, unsigned height)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return;
        XSetWindowAttributes attributes = {};
        attributes.background_pixel = WhitePixel(m_display, DefaultScreen(m_display));
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask | ExposureMask | StructureNotifyMask;
        m_window = XCreateWindow(m_display, DefaultRootWindow(m_display), x, y, width, height, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
        XStoreName(m_display, m_window, "fake caller");
        m_linkAtom = XInternAtom(m_display, kUiX11LinkMessageAtom, False);
        XMapRaised(m_display, m_window);
        // Wait until it is on the screen.
        for (int waited = 0; waited < kWxTestPatienceMs && !m_mapped; waited += 5) {
            Pump();
            if (!m_mapped)
                SleepMs(5);
        }
    }
    ~FakeCaller()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    FakeCaller(const FakeCaller&) = delete;
    FakeCaller& operator=(const FakeCaller&) = delete;

    bool Ok() const { return m_display && m_mapped; }
    Window Id() const { return m_window; }
    Display* GetDisplay() const { return m_display; }
    int ButtonPresses()
    {
        Pump();
        return m_presses;
    }
    // The result messages received so far: l[0], l[1], l[2] each.
    const std::vector<std::array<long, 3>>& Messages()
    {
        Pump();
        return m_messages;
    }
    // Waits for the first result message.
    std::optional<std::array<long, 3>> WaitForMessage()
    {
        if (!WaitForMessages(1))
            return std::nullopt;
        return m_messages.front();
    }
    // Waits until count result messages have come; false when they did not.
    bool WaitForMessages(std::size_t count)
    {
        for (int waited = 0; waited <= kWxTestPatienceMs; waited += 10) {
            if (Messages().size() >= count)
                return true;
            SleepMs(10);
        }
        return false;
    }

private:
    void Pump()
    {
        if (!m_display)
            return;
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == MapNotify && event.xmap.window == m_window)
                m_mapped = true;
            else if (event.type == ButtonPress && event.xbutton.window == m_window)
                ++m_presses;
            else if (event.type == ClientMessage && event.xclient.message_type == m_linkAtom &&
                     event.xclient.format == 32)
                m_messages.push_back({event.xclient.data.l[0], event.xclient.data.l[1], event.xclient.data.l[2]});
        }
    }

    Display* m_display = nullptr;
    Window m_window = 0;
    Atom m_linkAtom = 0;
    bool m_mapped = false;
    int m_presses = 0;
    std::vector<std::array<long, 3>> m_messages;
};

}  // namespace x11kit
