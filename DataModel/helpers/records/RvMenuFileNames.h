// The files of the business menus that a program of the suite shows: the book
// definition, icon, menu-image and background files, all in the view resource
// folder (RvxGetResFilePath with RVX_RES_VIEW). Names are composed only; no
// file is opened. Without a view resource folder the bare names come back.
#pragma once

#include "platform/mfc/CString.h"

// The number of a business menu (0 to 4 and 10 to 38 are in use).
typedef int RvGyoumuMenu;

enum RvxBusinessMenuBkType : int {
    RVX_MENU_BK_EMPTY = 0,
    RVX_MENU_BK_NORMAL = 1,
    RVX_MENU_BK_SELECT = 2,
    RVX_MENU_BK_NORMAL_SUBMENU = 3,
    RVX_MENU_BK_SELECT_SUBMENU = 4,
};

// 1 and folder + "Rv52" + the book file of the menu in *path (when not
// null); 0 and *path untouched for a menu without a book.
int RvxGetBookFileName(RvGyoumuMenu menu, CString* path);
// folder + the icon file of the menu; "" for a menu without one.
CString RvxGetBookIconFileName(RvGyoumuMenu menu);
// folder + the menu image of the menu, the English layout when english is not
// 0; "" for a menu without one.
CString RvxGetMenuFileName(RvGyoumuMenu menu, int english);
// folder + the background file of the kind; "" for another kind.
CString RvxGetMenuBkFileName(RvxBusinessMenuBkType kind);
