#pragma once
// The owner-drawn menu items of the frame, worked out without a display: the
// size of an item, what its drawing consists of (fill, highlight bar,
// picture and its frame, text rectangles, emboss), and the two picture
// operations on pixel buffers (the transparent copy and the flat-grey
// disabled copy). The window layer paints what these say.

#include "platform/mfc/CString.h"
#include "platform/view/ViewFrameWnd.h"

#include <cstdint>
#include <vector>

// A picture: rows of 0x00RRGGBB pixels, top row first.
struct ViewPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The picture of a bitmap resource: the file "bitmap-<ID>.png" of the
// resource chain, decoded by the window layer's decoder. FALSE when no
// folder has the file, no decoder is installed or the decoder fails.
void ViewSetPictureDecoder(std::function<bool(const std::string& path, ViewPicture& picture)> decoder);
bool ViewLoadBitmapResource(UINT id, ViewPicture& picture);

// The colour in which menu pictures are transparent, and the flat grey of a
// disabled picture.
constexpr std::uint32_t VIEW_MENU_MASK_COLOR = 0xFF00FF;
constexpr std::uint32_t VIEW_MENU_DISABLED_GREY = 0x7F7F7F;
// Menu pictures are 16 by 16 pixels.
constexpr int VIEW_MENU_PICTURE_SIZE = 16;

// 1 where the picture is transparent (its pixel is the mask colour).
std::vector<std::uint8_t> ViewPictureMask(const ViewPicture& picture, std::uint32_t maskColor);
// The picture's 16 by 16 top left corner laid over the target at (x, y):
// its opaque pixels copied, or painted flat grey for the disabled copy; the
// target keeps its pixels where the picture is transparent, and pixels
// outside the target are left out.
void ViewDrawPicture(ViewPicture& target, int x, int y, const ViewPicture& picture, std::uint32_t maskColor);
void ViewDrawDisabledPicture(ViewPicture& target, int x, int y, const ViewPicture& picture,
                             std::uint32_t maskColor);

// The longest menu text read, in bytes.
constexpr int VIEW_MENU_TEXT_MAX = 255;
// The text cut at 255 bytes, then split at its first tab into the label and
// the accelerator; hasTab 1 when there is a tab.
void ViewSplitMenuText(const CString& text, CString& label, CString& accel, int& hasTab);

// The size of an item: a separator 26 by 8; otherwise the label (and the
// accelerator after a tab) with room for the picture and the margins, at
// least 20 high.
ViewTextSize ViewMeasureMenuItem(int separator, ViewTextSize label, int hasTab, ViewTextSize accel);

// The colours the drawing uses, from the desktop's settings.
struct ViewMenuColors {
    std::uint32_t menu = 0xF0F0F0;
    std::uint32_t highlight = 0x3399FF;
    std::uint32_t menuText = 0x000000;
    std::uint32_t grayText = 0x6D6D6D;
    std::uint32_t btnShadow = 0xA0A0A0;
    std::uint32_t btnHighlight = 0xFFFFFF;
};

// How an item is to be drawn. The item's state flags and the drawing action.
enum ViewMenuAction { VIEW_ODA_DRAWENTIRE = 1, VIEW_ODA_SELECT = 2, VIEW_ODA_FOCUS = 4 };
enum ViewMenuFrame { VIEW_MENU_FRAME_NONE = 0, VIEW_MENU_FRAME_SUNKEN = 1, VIEW_MENU_FRAME_RAISED = 2 };
enum ViewMenuPictureKind { VIEW_MENU_PICTURE_NONE = 0, VIEW_MENU_PICTURE_OWN = 1, VIEW_MENU_PICTURE_CHECK = 2 };

struct ViewMenuItemState {
    int separator = 0;
    int selected = 0;
    int checked = 0;
    int grayed = 0;
    int action = VIEW_ODA_DRAWENTIRE;
    int hasPicture = 0;       // the command has a picture
    int hasCheckBitmap = 0;   // a check-mark bitmap is loaded
};

struct ViewMenuPaint {
    ViewRect fill;  // in the menu colour
    // A separator: the etched line along the top of this rectangle, and
    // nothing more.
    int separator = 0;
    ViewRect etched;
    // The highlight bar.
    int highlight = 0;
    ViewRect bar;
    // The picture at (pictureX, pictureY), flat grey when disabled.
    int picture = VIEW_MENU_PICTURE_NONE;
    int pictureDisabled = 0;
    int pictureX = 0;
    int pictureY = 0;
    // The frame around the picture: top and left in the first colour, bottom
    // and right in the second.
    int frame = VIEW_MENU_FRAME_NONE;
    ViewRect frameRect;
    std::uint32_t frameTopLeft = 0;
    std::uint32_t frameBottomRight = 0;
    // The text: the label left-aligned and the accelerator right-aligned in
    // textRect, both vertically centred on one line; with emboss, first in
    // white in the rectangle moved one pixel right and down.
    std::uint32_t textColor = 0;
    ViewRect textRect;
    int emboss = 0;
    ViewRect embossRect;
};

ViewMenuPaint ViewPlanMenuItem(const ViewRect& item, const ViewMenuItemState& state, const ViewMenuColors& colors);

// What paints a planned item: the window layer's device context, or a
// recorder in tests.
class CViewMenuPainter {
public:
    virtual ~CViewMenuPainter() = default;
    virtual void Paint(const ViewMenuPaint& plan, const ViewPicture* picture, const CString& label,
                       const CString& accel) = 0;
    // The colours of the desktop.
    virtual ViewMenuColors Colors() { return ViewMenuColors{}; }
};

// The owner-draw messages of a menu item.
constexpr UINT ODT_MENU = 1;
struct MEASUREITEMSTRUCT {
    UINT CtlType = ODT_MENU;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    // The menu that holds the item; none for the frame's own menu.
    class CMenu* menu = nullptr;
};
struct DRAWITEMSTRUCT {
    UINT CtlType = ODT_MENU;
    UINT itemID = 0;
    UINT itemAction = VIEW_ODA_DRAWENTIRE;
    int selected = 0;
    int checked = 0;
    int grayed = 0;
    ViewRect rcItem;
    class CMenu* menu = nullptr;
    CViewMenuPainter* painter = nullptr;
};
