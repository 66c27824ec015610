#pragma once
// The frame's owner-drawn menus: one process-wide store of the menu pictures
// and the check-mark bitmap (CBrelMenuBitmap), and the frame's menu
// (CBrelMenuEx), which loads itself from the resource chain and measures and
// draws its items.
//
// A menu resource is the file "menu-<ID>.menu" of the resource chain, UTF-8,
// one entry per line, '#' starting a comment line:
//
//   popup "ファイル(&F)"
//   item 0x8001 "終了(&X)\tCtrl+Q"
//   separator
//   end
//
// A popup holds the lines up to its "end"; popups nest. An item's ID is
// decimal or 0x-hexadecimal; "\t" in a text stands for the tab between the
// label and the accelerator, "\\" and "\"" for a backslash and a quote.

#include "platform/view/ViewMenuDraw.h"
#include "platform/view/ViewWnd.h"

#include <memory>
#include <vector>

// An element of the array SetMenuEx takes: a command and its picture's
// bitmap resource.
struct TMenuData {
    UINT nID;
    UINT nBitmapID;
};

class CBrelMenuBitmap {
public:
    // The one store of the process.
    static CBrelMenuBitmap& Get();
    virtual ~CBrelMenuBitmap();

    // 0 when the command has a picture already, or the bitmap does not load;
    // 1 when the picture was added.
    int AddBitmap(UINT id, UINT bitmapId);
    // Every command picture goes; the check-mark bitmap stays.
    void RemoveAllBitmaps();
    // The first picture of the command, or none.
    const ViewPicture* FindBitmap(UINT id) const;
    // A non-zero ID loads the new check-mark bitmap (when it loads).
    void LoadCheckBitmap(UINT bitmapId);
    const ViewPicture* GetCheckBitmap() const { return m_check.get(); }
    int GetBitmapCount() const { return static_cast<int>(m_pictures.size()); }

    // Lays the picture over the target, transparent where the mask colour
    // is; the disabled form paints its opaque pixels flat grey.
    void DrawBitmap(ViewPicture& target, int x, int y, const ViewPicture* picture) const;
    void DrawDisabledBitmap(ViewPicture& target, int x, int y, const ViewPicture* picture) const;

    std::uint32_t GetMaskColor() const { return m_maskColor; }

private:
    CBrelMenuBitmap() = default;
    struct MenuData {
        UINT nID;
        ViewPicture bitmap;
    };
    std::uint32_t m_maskColor = VIEW_MENU_MASK_COLOR;
    std::unique_ptr<ViewPicture> m_check;
    std::vector<MenuData> m_pictures;
};

class CBrelMenuEx : public CMenu {
public:
    // Reads the menu resource; 1 when read. A malformed file keeps the menu
    // empty and gives 0.
    int LoadMenu(UINT id);
    // Empties the menu and its popups.
    void DestroyMenu();
    int IsLoaded() const { return m_loaded; }

    // The size of an item, read by command from the given menu (this one
    // when none is given).
    void MeasureItem(MEASUREITEMSTRUCT* measure);
    // Plans the item and hands the plan to the structure's painter.
    void DrawItem(DRAWITEMSTRUCT* draw);

private:
    std::vector<std::unique_ptr<CMenu>> m_popups;
    int m_loaded = 0;
};
