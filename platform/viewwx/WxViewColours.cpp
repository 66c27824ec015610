#include "platform/viewwx/WxViewColours.h"

#include "platform/view/ViewBases.h"

#include <algorithm>

wxColour ViewWxColour(int code)
{
    switch (code) {
    case VIEW_COLOR_DISABLED: return wxColour(211, 211, 211);
    case VIEW_COLOR_INPUT: return wxColour(255, 255, 255);
    case VIEW_COLOR_AUTOCALC: return wxColour(204, 229, 255);
    case VIEW_COLOR_OVERWRITE: return wxColour(255, 255, 204);
    default: return ViewWxFormBackground();
    }
}

wxColour ViewWxFormBackground() { return wxColour(240, 240, 232); }

wxFont ViewWxFont(int zoom)
{
    const int pixels = std::max(6, 12 * zoom / 100);
    wxFont font(wxFontInfo(wxSize(0, pixels)).FaceName("Noto Sans CJK JP"));
    if (!font.IsOk())
        font = wxFont(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS));
    return font;
}
