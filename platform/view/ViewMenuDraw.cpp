#include "platform/view/ViewMenuDraw.h"

#include "platform/view/ViewWnd.h"

#include <algorithm>
#include <utility>

namespace {

std::function<bool(const std::string&, ViewPicture&)>& Decoder()
{
    static std::function<bool(const std::string&, ViewPicture&)> decoder;
    return decoder;
}

template <typename Paint>
void LayOver(ViewPicture& target, int x, int y, const ViewPicture& picture, std::uint32_t maskColor, Paint paint)
{
    const int w = std::min(picture.width, VIEW_MENU_PICTURE_SIZE);
    const int h = std::min(picture.height, VIEW_MENU_PICTURE_SIZE);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height)
                continue;
            const std::uint32_t pixel = picture.At(px, py) & 0xFFFFFF;
            if (pixel != (maskColor & 0xFFFFFF))
                target.At(tx, ty) = paint(pixel);
        }
}

}  // namespace

void ViewSetPictureDecoder(std::function<bool(const std::string&, ViewPicture&)> decoder)
{
    Decoder() = std::move(decoder);
}

bool ViewLoadBitmapResource(UINT id, ViewPicture& picture)
{
    const std::string path = ViewFindResource("bitmap", id, "png");
    if (path.empty() || !Decoder())
        return false;
    ViewPicture decoded;
    if (!Decoder()(path, decoded) || decoded.width <= 0 || decoded.height <= 0 ||
        decoded.pixels.size() != static_cast<std::size_t>(decoded.width) * static_cast<std::size_t>(decoded.height))
        return false;
    picture = std::move(decoded);
    return true;
}

std::vector<std::uint8_t> ViewPictureMask(const ViewPicture& picture, std::uint32_t maskColor)
{
    std::vector<std::uint8_t> mask(picture.pixels.size());
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = (picture.pixels[i] & 0xFFFFFF) == (maskColor & 0xFFFFFF) ? 1 : 0;
    return mask;
}

void ViewDrawPicture(ViewPicture& target, int x, int y, const ViewPicture& picture, std::uint32_t maskColor)
{
    LayOver(target, x, y, picture, maskColor, [](std::uint32_t pixel) { return pixel; });
}

void ViewDrawDisabledPicture(ViewPicture& target, int x, int y, const ViewPicture& picture, std::uint32_t maskColor)
{
    LayOver(target, x, y, picture, maskColor, [](std::uint32_t) { return VIEW_MENU_DISABLED_GREY; });
}

void ViewSplitMenuText(const CString& text, CString& label, CString& accel, int& hasTab)
{
    std::string cut(text.GetString(), static_cast<std::size_t>(std::min(text.GetLength(), VIEW_MENU_TEXT_MAX)));
    const std::size_t tab = cut.find('\t');
    hasTab = tab == std::string::npos ? 0 : 1;
    label = CString(cut.substr(0, tab).c_str());
    accel = hasTab ? CString(cut.substr(tab + 1).c_str()) : CString();
}

ViewTextSize ViewMeasureMenuItem(int separator, ViewTextSize label, int hasTab, ViewTextSize accel)
{
    if (separator)
        return ViewTextSize{26, 8};
    ViewTextSize size;
    if (hasTab) {
        size.width = label.width + 16 + accel.width + 40;
        size.height = std::max(label.height, accel.height) + 2;
    } else {
        size.width = label.width + 40;
        size.height = label.height + 2;
    }
    size.height = std::max(size.height, 20);
    return size;
}

ViewMenuPaint ViewPlanMenuItem(const ViewRect& r, const ViewMenuItemState& s, const ViewMenuColors& colors)
{
    ViewMenuPaint plan;
    plan.fill = r;
    if (s.separator) {
        plan.separator = 1;
        plan.etched = ViewRect{r.left + 4, r.top + 4, r.width - 7, 1};
        return plan;
    }
    if (s.selected && (s.action & (VIEW_ODA_DRAWENTIRE | VIEW_ODA_SELECT))) {
        const int left = s.hasPicture || s.checked ? r.left + 22 : r.left + 2;
        plan.highlight = 1;
        plan.bar = ViewRect{left, r.top, r.Right() - 2 - left, r.height};
        plan.textColor = s.grayed ? colors.grayText : (colors.menuText ^ 0xFFFFFF);
    } else {
        plan.textColor = s.grayed ? colors.grayText : colors.menuText;
    }
    plan.pictureX = r.left + 4;
    plan.pictureY = r.top + 2;
    const ViewRect frame{plan.pictureX - 2, plan.pictureY - 2, 20, 20};
    if (s.hasPicture) {
        plan.picture = VIEW_MENU_PICTURE_OWN;
        plan.pictureDisabled = s.grayed ? 1 : 0;
        if (s.checked) {
            plan.frame = VIEW_MENU_FRAME_SUNKEN;
            plan.frameTopLeft = colors.btnShadow;
            plan.frameBottomRight = colors.btnHighlight;
        } else if (s.selected && !s.grayed) {
            plan.frame = VIEW_MENU_FRAME_RAISED;
            plan.frameTopLeft = colors.btnHighlight;
            plan.frameBottomRight = colors.btnShadow;
        }
        if (plan.frame != VIEW_MENU_FRAME_NONE)
            plan.frameRect = frame;
    } else if (s.checked && s.hasCheckBitmap) {
        plan.picture = VIEW_MENU_PICTURE_CHECK;
        plan.pictureDisabled = s.grayed ? 1 : 0;
    }
    plan.textRect = ViewRect{r.left + 24, r.top, r.width - 44, r.height};
    if (s.grayed && !s.selected) {
        plan.emboss = 1;
        plan.embossRect = ViewRect{plan.textRect.left + 1, plan.textRect.top + 1, plan.textRect.width,
                                   plan.textRect.height};
    }
    return plan;
}
