#pragma once
// Pieces of the window tests that play the calling application on the X
// server: a window of a foreign client (a connection of its own) that counts
// the button presses it gets and receives the result message, and child
// programs (xdotool, the demo data maker, the link program) started with an
// argument vector.

#include "link/wx/tests/WxTestKit.h"
#include "platform/uiwx/X11LinkedWindow.h"

// Before Xlib, whose macros (None, Bool) clash with names of the test library.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace x11kit {

inline void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A started program; killed when it is still running at the end of the scope,
// so that a failed test leaves nothing behind.
class Child {
public:
    static constexpr int kReapedElsewhere = -2;

    // extraEnv: "NAME=value" entries put before the inherited environment.
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
          bool captureOutput = false)
    {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<std::string> envStore = extraEnv;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool overridden = false;
            for (const std::string& x : extraEnv)
                overridden = overridden || entry.compare(0, x.find('=') + 1, x, 0, x.find('=') + 1) == 0;
            if (!overridden)
                envStore.push_back(entry);
        }
        std::vector<char*> env;
        for (std::string& e : envStore)
            env.push_back(e.data());
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int fds[2] = {-1, -1};
        if (captureOutput && ::pipe(fds) == 0) {
            posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
            posix_spawn_file_actions_addclose(&actions, fds[0]);
            posix_spawn_file_actions_addclose(&actions, fds[1]);
        }
        if (posix_spawnp(&m_pid, args[0], &actions, nullptr, args.data(), env.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        if (fds[1] >= 0) {
            ::close(fds[1]);
            m_out = fds[0];
        }
    }
    ~Child()
    {
        if (m_pid > 0 && !m_done) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0)
            ::close(m_out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return m_pid > 0; }
    // True while it has not ended.
    bool Running() { return m_pid > 0 && !Wait(0); }
    // The exit status, or nullopt when it has not ended within the time.
    std::optional<int> Wait(int timeoutMs)
    {
        for (int waited = 0; m_pid > 0 && !m_done; waited += 10) {
            int status = 0;
            const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
            if (got == m_pid) {
                m_done = true;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            if (got < 0 && errno == ECHILD) {
                // Reaped by a handler of the toolkit's: ended, status unknown.
                m_done = true;
                m_status = kReapedElsewhere;
                break;
            }
            if (waited >= timeoutMs)
                return std::nullopt;
            SleepMs(10);
        }
        if (!m_done)
            return std::nullopt;
        return m_status;
    }
    // The output of a captured child (read to its end).
    std::string Output()
    {
        std::string text;
        char buffer[512];
        ssize_t n;
        while (m_out >= 0 && (n = ::read(m_out, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    bool m_done = false;
    int m_status = -1;
};

// Makes the demo data in the folder with the demo server program and gives the
// settings folder it prints on its first line; "" when it failed.
inline std::string MakeDemoData(const std::string& folder)
{
    Child maker({WxTestBinDir() + "/vanta-demo-server", folder}, {}, true);
    if (maker.Wait(20000).value_or(-1) != 0)
        return {};
    const std::string out = maker.Output();
    return out.substr(0, out.find('\n'));
}

// Runs xdotool with the arguments; its output, or nullopt when it failed or
// did not end within the time.
inline std::optional<std::string> Xdotool(const std::vector<std::string>& args, int timeoutMs = 10000)
{
    std::vector<std::string> argv = {"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    Child child(argv, {}, true);
    if (!child.Started())
        return std::nullopt;
    std::optional<int> status = child.Wait(timeoutMs);
    if (!status || (*status != 0 && *status != Child::kReapedElsewhere))
        return std::nullopt;
    return child.Output();
}

// A click of the first button at a point of the screen. (No "--sync": that
// waits for ever when the pointer is there already.) The X server handles
// the clicker's requests in their order but at its own pace beside ours, so
// the click is given a moment to arrive.
inline bool ClickAt(int x, int y)
{
    const bool done = Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"}).has_value();
    SleepMs(100);
    return done;
}

// The title of a window as UTF-8: _NET_WM_NAME, else WM_NAME.
inline std::string WindowTitle(Display* display, Window window)
{
    std::string title;
    for (const char* property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024, False, AnyPropertyType,
                               &type, &format, &count, &after, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        if (!title.empty())
            break;
    }
    return title;
}

// A viewable window below parent whose title holds the text; 0 when none.
inline Window FindTitled(Display* display, Window parent, const std::string& text)
{
    Window root, up, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (WindowTitle(display, children[i]).find(text) != std::string::npos)
            found = children[i];
        else
            found = FindTitled(display, children[i], text);
    }
    if (children)
        XFree(children);
    return found;
}

// The first shown window whose title holds the text (UTF-8, as the title is
// on the X side), while the program runs; nullopt when none appears within
// the time or the program ends first. (xdotool's search reads only WM_NAME,
// which the toolkit leaves unset for a Japanese title in the C locale, so the
// tree is searched here.)
inline std::optional<std::string> WaitForWindow(const char8_t* title, Child& program, int timeoutMs)
{
    const std::string text(reinterpret_cast<const char*>(title));
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<std::string> result;
    for (int waited = 0; waited <= timeoutMs && program.Running(); waited += 100) {
        if (const Window found = FindTitled(display, DefaultRootWindow(display), text)) {
            result = std::to_string(found);
            break;
        }
        SleepMs(100);
    }
    XCloseDisplay(display);
    return result;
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
        for (int i = 0; i < 200 && !m_mapped; ++i) {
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
    std::optional<std::array<long, 3>> WaitForMessage(int timeoutMs)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 10) {
            if (!Messages().empty())
                return m_messages.front();
            SleepMs(10);
        }
        return std::nullopt;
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
