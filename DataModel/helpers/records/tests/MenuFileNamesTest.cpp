// File names of the business menus in the view resource folder: what each
// function composes from its argument, the rules the names follow across all
// menus, and the cases the menus' own layout singles out.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataModel/helpers/records/RvMenuFileNames.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

const char kView[] =
    "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/rv\"\n"
    "[SYOTOKU\\Rv52\\Resource]\nstring \"ViewFolder\" = \"View\"\n";
const std::string kFolder = "/opt/rv/View/";

bool StartsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }
bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The file name without the folder; "" for an empty result.
std::string Name(const CString& path)
{
    const std::string s = Str(path);
    if (s.empty())
        return s;
    EXPECT_TRUE(StartsWith(s, kFolder)) << s;
    return s.substr(kFolder.size());
}

std::string Book(int menu)
{
    CString path = "untouched";
    const int found = RvxGetBookFileName(menu, &path);
    EXPECT_EQ(found == 1, Str(path) != "untouched") << menu;
    return found ? Name(path) : "";
}

// The menus in use, 0 to 4 and 10 to 38, and a few around them.
constexpr int kFirstMenu = -1;
constexpr int kLastMenu = 40;
bool InUse(int menu) { return (menu >= 0 && menu <= 4) || (menu >= 10 && menu <= 38); }

// Each function puts the view folder before the name, stores a book only when
// the menu has one and leaves the path alone otherwise, and without a view
// folder gives the bare name.
TEST(MenuFiles, NamesAreComposedInTheViewFolder)
{
    SettingsFolder folder;
    folder.Machine(kView);
    CString path = "untouched";
    EXPECT_EQ(RvxGetBookFileName(10, &path), 1);
    EXPECT_EQ(Str(path), kFolder + "Rv52BOOK_SI.TRC");
    path = "untouched";
    EXPECT_EQ(RvxGetBookFileName(14, &path), 0);
    EXPECT_EQ(Str(path), "untouched");
    EXPECT_EQ(RvxGetBookFileName(10, nullptr), 1);
    EXPECT_EQ(RvxGetBookFileName(14, nullptr), 0);
    EXPECT_EQ(Str(RvxGetBookIconFileName(1)), kFolder + "GMI_KIHON.IMG");
    EXPECT_EQ(Str(RvxGetMenuFileName(0, 0)), kFolder + "GMB_TITLE_DONYU.IMG");
    EXPECT_EQ(Str(RvxGetMenuFileName(0, 1)), kFolder + "GMB_EN_TITLE_DONYU.IMG");
    EXPECT_EQ(Str(RvxGetMenuFileName(0, 2)), kFolder + "GMB_EN_TITLE_DONYU.IMG") << "any non-zero flag";
    EXPECT_EQ(Str(RvxGetMenuBkFileName(RVX_MENU_BK_EMPTY)), kFolder + "GMB_RV_EMPTY_BACKGROUND.IMG");

    folder.Machine("");  // no product key: names without a folder
    EXPECT_EQ(Str(RvxGetMenuFileName(1, 0)), "GMB_MENU_KIHON.IMG");
    EXPECT_EQ(Str(RvxGetBookIconFileName(1)), "GMI_KIHON.IMG");
    EXPECT_EQ(Str(RvxGetMenuBkFileName(RVX_MENU_BK_NORMAL)), "GMB_RV_NORMAL_BACKGROUND.IMG");
    ASSERT_EQ(RvxGetBookFileName(5, &path), 1);
    EXPECT_EQ(Str(path), "Rv52BOOK_KU.TRC");
}

// Across every menu: a book is "Rv52BOOK_" + two letters + ".TRC"; an icon is
// a "GMI_" image; every menu in use has menu images in both layouts and no
// other menu has any; the English image is the Japanese one with "EN_" after
// "GMB_" where the two differ; no two menus share a menu image.
TEST(MenuFiles, NamesFollowTheirPatternForEveryMenu)
{
    SettingsFolder folder;
    folder.Machine(kView);
    std::set<std::string> japanese;
    std::set<std::string> english;
    for (int menu = kFirstMenu; menu <= kLastMenu; ++menu) {
        SCOPED_TRACE(menu);
        const std::string book = Book(menu);
        if (!book.empty()) {
            EXPECT_TRUE(StartsWith(book, "Rv52BOOK_")) << book;
            EXPECT_TRUE(EndsWith(book, ".TRC")) << book;
            EXPECT_EQ(book.size(), std::string("Rv52BOOK_KU.TRC").size()) << book;
            EXPECT_FALSE(Name(RvxGetBookIconFileName(menu)).empty()) << "a menu with a book has an icon";
        }
        const std::string icon = Name(RvxGetBookIconFileName(menu));
        if (!icon.empty()) {
            EXPECT_TRUE(StartsWith(icon, "GMI_")) << icon;
            EXPECT_TRUE(EndsWith(icon, ".IMG") || EndsWith(icon, ".img")) << icon;
        }

        const std::string ja = Name(RvxGetMenuFileName(menu, 0));
        const std::string en = Name(RvxGetMenuFileName(menu, 1));
        if (!InUse(menu)) {
            EXPECT_EQ(ja, "");
            EXPECT_EQ(en, "");
            continue;
        }
        ASSERT_FALSE(ja.empty());
        ASSERT_FALSE(en.empty());
        EXPECT_TRUE(StartsWith(ja, "GMB_") && EndsWith(ja, ".IMG")) << ja;
        EXPECT_TRUE(StartsWith(en, "GMB_") && EndsWith(en, ".IMG")) << en;
        if (ja != en) {
            EXPECT_EQ(en, "GMB_EN_" + ja.substr(4));
        }
        EXPECT_TRUE(japanese.insert(ja).second) << ja << " serves two menus";
        EXPECT_TRUE(english.insert(en).second) << en << " serves two menus";
    }
}

// The cases the menus' layout singles out.
TEST(MenuFiles, TheMenusLayoutCases)
{
    SettingsFolder folder;
    folder.Machine(kView);
    // Menus 5 to 9 share one book; menu 14 has no book but an icon and images.
    for (int menu = 5; menu <= 9; ++menu)
        EXPECT_EQ(Book(menu), "Rv52BOOK_KU.TRC") << menu;
    EXPECT_EQ(Book(14), "");
    EXPECT_NE(Name(RvxGetBookIconFileName(14)), "");
    EXPECT_NE(Name(RvxGetMenuFileName(14, 0)), "");
    // Menus 5 to 9 have books and icons but no menu images of their own.
    for (int menu = 5; menu <= 9; ++menu)
        EXPECT_EQ(Name(RvxGetMenuFileName(menu, 0)), "") << menu;
    // Menu 17 shows its Japanese image in both layouts; menus 18 to 31 have
    // one image for both.
    EXPECT_EQ(Name(RvxGetMenuFileName(17, 1)), "GMB_MENU_ZAISANSAIMU.IMG");
    for (int menu = 17; menu <= 31; ++menu)
        EXPECT_EQ(Name(RvxGetMenuFileName(menu, 0)), Name(RvxGetMenuFileName(menu, 1))) << menu;
    for (int menu : {16, 32})
        EXPECT_NE(Name(RvxGetMenuFileName(menu, 0)), Name(RvxGetMenuFileName(menu, 1))) << menu;
    // Menus 3 and 18 have menu images but no icon; neither do 0, 24, 32, 34.
    for (int menu : {0, 3, 18, 24, 32, 34})
        EXPECT_EQ(Name(RvxGetBookIconFileName(menu)), "") << menu;
    // The icons of menus 19 to 23 end in ".img" in lower case, the others in
    // ".IMG"; menus 25 to 31 share one icon.
    for (int menu = 0; menu <= 38; ++menu) {
        const std::string icon = Name(RvxGetBookIconFileName(menu));
        if (!icon.empty()) {
            EXPECT_TRUE(EndsWith(icon, menu >= 19 && menu <= 23 ? ".img" : ".IMG")) << menu << " " << icon;
        }
    }
    for (int menu = 25; menu <= 31; ++menu)
        EXPECT_EQ(Name(RvxGetBookIconFileName(menu)), "GMI_ZASKCUSTOMIZE.IMG") << menu;
}

// The five kinds of background each have a file of their own; any other
// kind has none.
TEST(MenuFiles, BackgroundsByKind)
{
    SettingsFolder folder;
    folder.Machine(kView);
    const struct {
        int line;
        int kind;
        const char* file;
    } cases[] = {
        {__LINE__, RVX_MENU_BK_EMPTY, "GMB_RV_EMPTY_BACKGROUND.IMG"},
        {__LINE__, RVX_MENU_BK_NORMAL, "GMB_RV_NORMAL_BACKGROUND.IMG"},
        {__LINE__, RVX_MENU_BK_SELECT, "GMB_RV_SELECT_BACKGROUND.IMG"},
        {__LINE__, RVX_MENU_BK_NORMAL_SUBMENU, "GMB_RV_NORMAL_SUBMENU_BACKGROUND.IMG"},
        {__LINE__, RVX_MENU_BK_SELECT_SUBMENU, "GMB_RV_SELECT_SUBMENU_BACKGROUND.IMG"},
        {__LINE__, 5, ""},
        {__LINE__, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(RvxGetMenuBkFileName(static_cast<RvxBusinessMenuBkType>(c.kind))), c.file) << "line " << c.line;
}

}  // namespace
