// Draws the demo's pictures into a resource folder at build time: the
// tool-bar strip (two 16 by 16 images), the menu pictures and the login
// animation. Everything is drawn here from plain shapes; the mask colour
// 0xFF00FF marks the transparent pixels.
//   vanta-screen-demo-draw <folder>

#include <wx/anidecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/init.h>
#include <wx/palette.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const unsigned char kMask[3] = {255, 0, 255};

wxImage Blank(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), kMask[0], kMask[1], kMask[2]);
    return image;
}

void Fill(wxImage& image, int x, int y, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    image.SetRGB(wxRect(x, y, w, h), r, g, b);
}

// A magnifier at offset ox: a ring, a handle and a plus or a minus.
void Magnifier(wxImage& image, int ox, bool plus)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double d = std::hypot(x - 6.5, y - 6.5);
            if (d >= 4.5 && d <= 6.0)
                image.SetRGB(ox + x, y, 30, 60, 140);
            else if (d < 4.5)
                image.SetRGB(ox + x, y, 220, 235, 255);
        }
    for (int i = 0; i < 4; ++i)
        Fill(image, ox + 11 + i, 11 + i, 2, 2, 90, 60, 20);
    Fill(image, ox + 4, 6, 6, 2, 30, 60, 140);
    if (plus)
        Fill(image, ox + 6, 4, 2, 6, 30, 60, 140);
}

bool Save(const wxImage& image, const std::string& path)
{
    if (!image.SaveFile(path, wxBITMAP_TYPE_PNG)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vanta-screen-demo-draw <folder>\n");
        return 2;
    }
    wxInitializer init;
    wxInitAllImageHandlers();
    const std::string dir = argv[1];

    // The tool-bar strip: zoom in, zoom out, business menu.
    wxImage strip = Blank(48, 16);
    Magnifier(strip, 0, true);
    Magnifier(strip, 16, false);
    for (int row = 0; row < 3; ++row) {
        Fill(strip, 34, 3 + 4 * row, 2, 2, 40, 120, 40);
        Fill(strip, 38, 3 + 4 * row, 8, 2, 40, 120, 40);
    }
    bool ok = Save(strip, dir + "/bitmap-1.png");
    // The menu pictures: quit (a door), zoom in, zoom out, business menu.
    wxImage quit = Blank(16, 16);
    Fill(quit, 3, 1, 9, 14, 120, 70, 30);
    Fill(quit, 5, 3, 5, 10, 170, 110, 60);
    Fill(quit, 9, 8, 1, 2, 250, 220, 60);
    ok = Save(quit, dir + "/bitmap-300.png") && ok;
    ok = Save(strip.GetSubImage(wxRect(0, 0, 16, 16)), dir + "/bitmap-301.png") && ok;
    ok = Save(strip.GetSubImage(wxRect(16, 0, 16, 16)), dir + "/bitmap-302.png") && ok;
    ok = Save(strip.GetSubImage(wxRect(32, 0, 16, 16)), dir + "/bitmap-303.png") && ok;

    // The login animation: a dot that goes round, eight frames of 48 by 24.
    // The GIF writer takes images with a palette: the three colours used.
    const unsigned char red[4] = {240, 20, 180, 0}, green[4] = {240, 110, 190, 0}, blue[4] = {240, 220, 200, 0};
    const wxPalette palette(4, red, green, blue);
    wxImageArray frames;
    for (int f = 0; f < 8; ++f) {
        wxImage frame(48, 24);
        frame.SetRGB(wxRect(0, 0, 48, 24), 240, 240, 240);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979 / 4;
            const int x = 24 + static_cast<int>(std::lround(8 * std::cos(a))) - 2;
            const int y = 12 + static_cast<int>(std::lround(8 * std::sin(a))) - 2;
            const bool lit = i == f;
            Fill(frame, x, y, 4, 4, lit ? 20 : 180, lit ? 110 : 190, lit ? 220 : 200);
        }
        frame.SetPalette(palette);
        frames.Add(frame);
    }
    wxFileOutputStream out(dir + "/animation-2.gif");
    wxGIFHandler gif;
    if (!out.IsOk() || !gif.SaveAnimation(frames, &out, false, 120)) {
        std::fprintf(stderr, "cannot write %s/animation-2.gif\n", dir.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
