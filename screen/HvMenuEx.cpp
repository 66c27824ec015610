#include "screen/HvMenuEx.h"

#include "platform/text/Convert.h"

#include <cstdlib>
#include <fstream>
#include <string>

// --- the picture store ----------------------------------------------------------------------

CBrelMenuBitmap& CBrelMenuBitmap::Get()
{
    static CBrelMenuBitmap store;
    return store;
}

CBrelMenuBitmap::~CBrelMenuBitmap() { RemoveAllBitmaps(); }

int CBrelMenuBitmap::AddBitmap(UINT id, UINT bitmapId)
{
    if (FindBitmap(id))
        return 0;
    ViewPicture picture;
    // The resource number is a 16-bit resource ID.
    if (!ViewLoadBitmapResource(bitmapId & 0xFFFFu, picture))
        return 0;
    m_pictures.push_back(MenuData{id, std::move(picture)});
    return 1;
}

void CBrelMenuBitmap::RemoveAllBitmaps() { m_pictures.clear(); }

const ViewPicture* CBrelMenuBitmap::FindBitmap(UINT id) const
{
    for (const MenuData& data : m_pictures)
        if (data.nID == id)
            return &data.bitmap;
    return nullptr;
}

void CBrelMenuBitmap::LoadCheckBitmap(UINT bitmapId)
{
    if (bitmapId == 0)
        return;
    auto picture = std::make_unique<ViewPicture>();
    if (ViewLoadBitmapResource(bitmapId & 0xFFFFu, *picture))
        m_check = std::move(picture);
}

void CBrelMenuBitmap::DrawBitmap(ViewPicture& target, int x, int y, const ViewPicture* picture) const
{
    if (picture)
        ViewDrawPicture(target, x, y, *picture, m_maskColor);
}

void CBrelMenuBitmap::DrawDisabledBitmap(ViewPicture& target, int x, int y, const ViewPicture* picture) const
{
    if (picture)
        ViewDrawDisabledPicture(target, x, y, *picture, m_maskColor);
}

// --- the menu resource ----------------------------------------------------------------------

namespace {

// The quoted text of a line, its escapes read; false when malformed.
bool QuotedText(const std::string& line, std::size_t from, std::string& text)
{
    const std::size_t open = line.find('"', from);
    if (open == std::string::npos)
        return false;
    text.clear();
    for (std::size_t i = open + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            for (std::size_t j = i + 1; j < line.size(); ++j)
                if (line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
                    return false;
            return true;
        }
        if (c == '\\') {
            if (++i >= line.size())
                return false;
            const char e = line[i];
            if (e == 't')
                text += '\t';
            else if (e == '\\' || e == '"')
                text += e;
            else
                return false;
        } else {
            text += c;
        }
    }
    return false;
}

bool Cp932Text(const std::string& utf8, std::string& out) { return Utf8ToCp932(utf8, out); }

}  // namespace

int CBrelMenuEx::LoadMenu(UINT id)
{
    DestroyMenu();
    const std::string path = ViewFindResource("menu", id, "menu");
    std::ifstream in(path, std::ios::binary);
    if (path.empty() || !in)
        return 0;
    std::vector<CMenu*> open{this};
    std::vector<std::unique_ptr<CMenu>> popups;
    std::string line;
    bool good = true;
    while (good && std::getline(in, line)) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const std::size_t end = line.find_first_of(" \t\r", start);
        const std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string text, cp932;
        if (word == "popup") {
            good = QuotedText(line, start, text) && Cp932Text(text, cp932);
            if (good) {
                popups.push_back(std::make_unique<CMenu>());
                open.back()->AppendPopup(popups.back().get(), cp932.c_str());
                open.push_back(popups.back().get());
            }
        } else if (word == "item") {
            const std::size_t number = line.find_first_not_of(" \t", end);
            char* stop = nullptr;
            const unsigned long value =
                number == std::string::npos ? 0 : std::strtoul(line.c_str() + number, &stop, 0);
            good = number != std::string::npos && stop != line.c_str() + number && (*stop == ' ' || *stop == '\t') &&
                   value > 0 && value <= 0xFFFFu && QuotedText(line, static_cast<std::size_t>(stop - line.c_str()), text) &&
                   Cp932Text(text, cp932);
            if (good)
                open.back()->AppendMenu(MF_STRING, static_cast<UINT>(value), cp932.c_str());
        } else if (word == "separator") {
            open.back()->AppendMenu(MF_SEPARATOR);
        } else if (word == "end") {
            good = open.size() > 1;
            if (good)
                open.pop_back();
        } else {
            good = false;
        }
    }
    if (!good || open.size() != 1) {
        RemoveAllItems();
        return 0;
    }
    m_popups = std::move(popups);
    m_loaded = 1;
    return 1;
}

void CBrelMenuEx::DestroyMenu()
{
    RemoveAllItems();
    m_popups.clear();
    m_loaded = 0;
}

// --- measuring and drawing ------------------------------------------------------------------

namespace {

// The item of that command in the menu or one of its popups.
const CMenu* Holder(const CMenu* menu, UINT id)
{
    if (!menu)
        return nullptr;
    if (menu->GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1))
        return menu;
    for (UINT i = 0; i < menu->GetMenuItemCount(); ++i)
        if (const CMenu* found = Holder(menu->GetSubMenu(static_cast<int>(i)), id))
            return found;
    return nullptr;
}

}  // namespace

void CBrelMenuEx::MeasureItem(MEASUREITEMSTRUCT* measure)
{
    if (!measure)
        return;
    const CMenu* menu = Holder(measure->menu ? measure->menu : this, measure->itemID);
    const UINT state = menu ? menu->GetMenuState(measure->itemID, MF_BYCOMMAND) : 0;
    const int separator = menu && (state & MF_SEPARATOR) && !(state & MF_POPUP) ? 1 : 0;
    ViewTextSize label, accel;
    int hasTab = 0;
    if (!separator) {
        CString text, labelText, accelText;
        if (menu)
            menu->GetMenuString(measure->itemID, text, MF_BYCOMMAND);
        ViewSplitMenuText(text, labelText, accelText, hasTab);
        label = ViewMeasureText(labelText, 0);
        if (hasTab)
            accel = ViewMeasureText(accelText, 0);
    }
    const ViewTextSize size = ViewMeasureMenuItem(separator, label, hasTab, accel);
    measure->itemWidth = static_cast<UINT>(size.width);
    measure->itemHeight = static_cast<UINT>(size.height);
}

void CBrelMenuEx::DrawItem(DRAWITEMSTRUCT* draw)
{
    if (!draw || !draw->painter)
        return;
    const CMenu* menu = Holder(draw->menu ? draw->menu : this, draw->itemID);
    const UINT state = menu ? menu->GetMenuState(draw->itemID, MF_BYCOMMAND) : 0;
    CBrelMenuBitmap& store = CBrelMenuBitmap::Get();
    ViewMenuItemState s;
    s.separator = menu && (state & MF_SEPARATOR) && !(state & MF_POPUP) ? 1 : 0;
    s.selected = draw->selected;
    s.checked = draw->checked;
    s.grayed = draw->grayed;
    s.action = static_cast<int>(draw->itemAction);
    const ViewPicture* picture = store.FindBitmap(draw->itemID);
    s.hasPicture = picture ? 1 : 0;
    s.hasCheckBitmap = store.GetCheckBitmap() ? 1 : 0;
    const ViewMenuPaint plan = ViewPlanMenuItem(draw->rcItem, s, draw->painter->Colors());
    CString text, label, accel;
    int hasTab = 0;
    if (menu && !s.separator)
        menu->GetMenuString(draw->itemID, text, MF_BYCOMMAND);
    ViewSplitMenuText(text, label, accel, hasTab);
    const ViewPicture* shown = plan.picture == VIEW_MENU_PICTURE_OWN     ? picture
                               : plan.picture == VIEW_MENU_PICTURE_CHECK ? store.GetCheckBitmap()
                                                                         : nullptr;
    draw->painter->Paint(plan, shown, label, accel);
}
