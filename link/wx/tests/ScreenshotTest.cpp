// The screenshot of the display: a PNG file that a decoder accepts (every
// chunk's CRC, the zlib stream of stored blocks with its Adler-32), of the
// screen's size, with the pixels where they are on the screen.
#include "link/wx/tests/WxTestKit.h"
#include "platform/uiwx/WxScreenshot.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::uint32_t Big32(const std::string& s, std::size_t at)
{
    return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint32_t(std::uint8_t(s[at + 3]));
}

// CRC-32 and Adler-32 written out bit by bit, apart from the code under test.
std::uint32_t SlowCrc(const std::string& s)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : s) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}
std::uint32_t SlowAdler(const std::string& s)
{
    std::uint64_t a = 1, b = 0;
    for (unsigned char c : s) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return static_cast<std::uint32_t>((b << 16) | a);
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<std::string> chunkTypes;
    std::string pixels;  // RGB rows without the filter bytes
};

// Decodes what the writer writes; every fault found is a test failure.
Decoded Decode(const std::string& png)
{
    Decoded d;
    EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), png.substr(0, 8));
    std::string idat;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = Big32(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        EXPECT_EQ(SlowCrc(typed), Big32(png, at + 8 + length)) << "CRC of chunk " << typed.substr(0, 4);
        d.chunkTypes.push_back(typed.substr(0, 4));
        const std::string data = typed.substr(4);
        if (typed.compare(0, 4, "IHDR") == 0) {
            EXPECT_EQ(13u, length);
            d.width = Big32(data, 0);
            d.height = Big32(data, 4);
            EXPECT_EQ(std::string("\x08\x02\x00\x00\x00", 5), data.substr(8));
        } else if (typed.compare(0, 4, "IDAT") == 0) {
            idat += data;
        }
        at += 12 + length;
    }
    EXPECT_EQ(png.size(), at) << "bytes after the last chunk";
    EXPECT_EQ(0, ((std::uint8_t(idat[0]) << 8) | std::uint8_t(idat[1])) % 31) << "zlib header check";
    EXPECT_EQ(8, idat[0] & 0x0F) << "deflate";
    std::string raw;
    std::size_t pos = 2;
    bool last = false;
    while (!last && pos + 5 <= idat.size()) {
        const int head = std::uint8_t(idat[pos]);
        last = head & 1;
        EXPECT_EQ(0, head >> 1) << "stored block";
        const unsigned n = std::uint8_t(idat[pos + 1]) | (std::uint8_t(idat[pos + 2]) << 8);
        const unsigned nn = std::uint8_t(idat[pos + 3]) | (std::uint8_t(idat[pos + 4]) << 8);
        EXPECT_EQ(0xFFFFu, n ^ nn);
        raw += idat.substr(pos + 5, n);
        pos += 5 + n;
    }
    EXPECT_TRUE(last);
    EXPECT_EQ(idat.size(), pos + 4);
    EXPECT_EQ(SlowAdler(raw), Big32(idat, pos));
    const std::size_t row = std::size_t(d.width) * 3 + 1;
    EXPECT_EQ(row * d.height, raw.size());
    for (std::size_t y = 0; y < d.height && (y + 1) * row <= raw.size(); ++y) {
        EXPECT_EQ(0, raw[y * row]) << "filter of row " << y;
        d.pixels += raw.substr(y * row + 1, row - 1);
    }
    return d;
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(Png, EncodesSmallPicturesAndPicturesOverSeveralBlocks)
{
    struct Case {
        int width, height;
    } cases[] = {{1, 1}, {3, 2}, {200, 120}};  // the last takes two stored blocks
    for (const Case& c : cases) {
        std::string rgb;
        for (int i = 0; i < c.width * c.height * 3; ++i)
            rgb += static_cast<char>(i * 7 + 1);
        const Decoded d = Decode(UiEncodePng(c.width, c.height, reinterpret_cast<const unsigned char*>(rgb.data())));
        EXPECT_EQ(std::uint32_t(c.width), d.width);
        EXPECT_EQ(std::uint32_t(c.height), d.height);
        EXPECT_EQ((std::vector<std::string>{"IHDR", "IDAT", "IEND"}), d.chunkTypes);
        EXPECT_EQ(rgb, d.pixels) << c.width << "x" << c.height;
    }
}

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

    const Decoded d = Decode(ReadFile(path));
    EXPECT_EQ(std::uint32_t(DisplayWidth(display, screen)), d.width);
    EXPECT_EQ(std::uint32_t(DisplayHeight(display, screen)), d.height);
    const std::size_t at = (std::size_t(70) * d.width + 90) * 3;  // inside the window
    ASSERT_LT(at + 2, d.pixels.size());
    EXPECT_EQ(0xF0, std::uint8_t(d.pixels[at]));
    EXPECT_EQ(0x80, std::uint8_t(d.pixels[at + 1]));
    EXPECT_EQ(0x10, std::uint8_t(d.pixels[at + 2]));
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(std::string::npos, entry.path().filename().string().find(".tmp")) << "temporary file left";

    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace
