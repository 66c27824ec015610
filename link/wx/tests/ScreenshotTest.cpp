// The screenshot of the display: a compressed PNG file of the screen's size,
// with the pixels where they are on the screen, written whole or not at all.
#include "tests/fixtures/WxTestKit.h"
#include "platform/uiwx/WxScreenshot.h"

#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace {

TEST(Screenshot, WritesTheScreenWithAWindowOfKnownColour)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, display);
    const int screen = DefaultScreen(display);
    // An orange-ish window at (40, 30): the three channels differ, so a
    // swapped channel order shows.
    XColor colour = {};
    colour.red = 0xF000;
    colour.green = 0x8000;
    colour.blue = 0x1000;
    colour.flags = DoRed | DoGreen | DoBlue;
    ASSERT_TRUE(XAllocColor(display, DefaultColormap(display, screen), &colour));
    XSetWindowAttributes attributes = {};
    attributes.background_pixel = colour.pixel;
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display, RootWindow(display, screen), 40, 30, 100, 80, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(display, window);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const std::filesystem::path dir = WxTestArtifacts();
    const std::filesystem::path path = dir / "screenshot-test.png";
    ASSERT_TRUE(UiSaveScreenshot(path.c_str()));
    EXPECT_FALSE(UiSaveScreenshot((dir / "no-such-folder" / "a.png").c_str()));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << "temporary file left";

    // Read back by the PNG reader, which checks every chunk and the stream.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture;
    {
        const wxLogNull quiet;
        ASSERT_TRUE(picture.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG));
    }
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    EXPECT_EQ(width, picture.GetWidth());
    EXPECT_EQ(height, picture.GetHeight());
    EXPECT_EQ(0xF0, picture.GetRed(90, 70));  // inside the window
    EXPECT_EQ(0x80, picture.GetGreen(90, 70));
    EXPECT_EQ(0x10, picture.GetBlue(90, 70));
    EXPECT_NE(0xF0, picture.GetRed(20, 20));  // outside it

    // A screen of two colours compresses far below its raw pixels (a writer
    // of stored blocks writes more than them).
    const std::uintmax_t raw = std::uintmax_t(width) * std::uintmax_t(height) * 3;
    EXPECT_LT(std::filesystem::file_size(path) * 20, raw) << std::filesystem::file_size(path) << " bytes";

    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace
