#include "platform/uiwx/WxScreenshot.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The bit position of the lowest set bit of a colour mask and its width.
void MaskShift(unsigned long mask, int& shift, int& bits)
{
    shift = 0;
    bits = 0;
    if (!mask)
        return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

unsigned char Channel(unsigned long pixel, int shift, int bits)
{
    if (bits == 0)
        return 0;
    const unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
    return bits >= 8 ? static_cast<unsigned char>(v >> (bits - 8))
                     : static_cast<unsigned char>(v * 255 / ((1ul << bits) - 1));
}

// The picture as PNG bytes; empty when the writer fails.
std::vector<unsigned char> EncodePng(wxImage& picture)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const wxLogNull quiet;  // a failure is the result, not a message box
    wxMemoryOutputStream stream;
    if (!picture.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return {};
    std::vector<unsigned char> png(static_cast<std::size_t>(stream.GetLength()));
    if (png.empty() || stream.CopyTo(png.data(), png.size()) != png.size())
        return {};
    return png;
}

}  // namespace

bool UiSaveScreenshot(const char* pngPath)
{
    if (!pngPath || !*pngPath)
        return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);
    const int height = DisplayHeight(display, screen);
    XImage* image = XGetImage(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) {
        XCloseDisplay(display);
        return false;
    }
    int rShift, rBits, gShift, gBits, bShift, bBits;
    MaskShift(image->red_mask, rShift, rBits);
    MaskShift(image->green_mask, gShift, gBits);
    MaskShift(image->blue_mask, bShift, bBits);
    wxImage picture(width, height, false);
    if (!picture.IsOk()) {
        XDestroyImage(image);
        XCloseDisplay(display);
        return false;
    }
    unsigned char* rgb = picture.GetData();
    std::size_t i = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            rgb[i++] = Channel(pixel, rShift, rBits);
            rgb[i++] = Channel(pixel, gShift, gBits);
            rgb[i++] = Channel(pixel, bShift, bBits);
        }
    XDestroyImage(image);
    XCloseDisplay(display);

    const std::vector<unsigned char> png = EncodePng(picture);
    if (png.empty())
        return false;
    const std::string temporary = std::string(pngPath) + ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), pngPath) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
