// File names of the business menus in the view resource folder.
#include <gtest/gtest.h>

#include "DataModel/helpers/records/RvMenuFileNames.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

const char kView[] =
    "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/rv\"\n"
    "[SYOTOKU\\Rv52\\Resource]\nstring \"ViewFolder\" = \"View\"\n";

TEST(MenuFiles, Books)
{
    SettingsFolder folder;
    folder.Machine(kView);
    struct Case {
        int menu;
        const char* file;  // nullptr: no book
    };
    const Case cases[] = {
        {5, "BOOK_KU.TRC"},  {6, "BOOK_KU.TRC"},  {7, "BOOK_KU.TRC"},  {8, "BOOK_KU.TRC"},  {9, "BOOK_KU.TRC"},
        {10, "BOOK_SI.TRC"}, {11, "BOOK_DA.TRC"}, {12, "BOOK_KO.TRC"}, {13, "BOOK_NF.TRC"}, {14, nullptr},
        {15, "BOOK_NO.TRC"}, {16, "BOOK_ZE.TRC"}, {17, "BOOK_ZA.TRC"}, {18, nullptr},       {20, "BOOK_FC.TRC"},
        {21, "BOOK_FN.TRC"}, {27, "BOOK_KY.TRC"}, {28, "BOOK_HK.TRC"}, {29, "BOOK_NY.TRC"}, {33, "BOOK_ZM.TRC"},
        {0, nullptr},        {4, nullptr},        {34, nullptr},
    };
    for (const Case& c : cases) {
        CString path = "untouched";
        EXPECT_EQ(RvxGetBookFileName(c.menu, &path), c.file ? 1 : 0) << c.menu;
        EXPECT_EQ(Str(path), c.file ? std::string("/opt/rv/View/Rv52") + c.file : "untouched") << c.menu;
    }
    EXPECT_EQ(RvxGetBookFileName(10, nullptr), 1);
}

TEST(MenuFiles, Icons)
{
    SettingsFolder folder;
    folder.Machine(kView);
    struct Case {
        int menu;
        const char* file;  // "" none
    };
    const Case cases[] = {
        {0, ""},
        {1, "GMI_KIHON.IMG"},
        {2, "GMI_KAZOKU.IMG"},
        {3, ""},
        {4, "GMI_KESSAN.IMG"},
        {5, "GMI_KESSAN_I.IMG"},
        {6, "GMI_KESSAN_S.IMG"},
        {7, "GMI_KESSAN_F.IMG"},
        {8, "GMI_KESSAN_N.IMG"},
        {9, "GMI_KESSAN_Z.IMG"},
        {10, "GMI_SINKOKU.IMG"},
        {11, "GMI_DAISANSYORUI.IMG"},
        {12, "GMI_KOUSEISEIKYU.IMG"},
        {13, "GMI_NOUFUSHO.IMG"},
        {14, "GMI_NOUZEIZENKI.IMG"},
        {15, "GMI_NOUZEIKANRI.IMG"},
        {16, "GMI_ZENKIHIKAKU.IMG"},
        {17, "GMI_ZAISANSAIMU.IMG"},
        {18, ""},
        {19, "GMI_CUSTOMIZE.img"},
        {20, "GMI_COMPENSATION.img"},
        {21, "GMI_NOUZEIKANRI_CS.img"},
        {22, "GMI_PRINT_CS.img"},
        {23, "GMI_COVERLETTER.img"},
        {24, ""},
        {25, "GMI_ZASKCUSTOMIZE.IMG"},
        {26, "GMI_ZASKCUSTOMIZE.IMG"},
        {27, "GMI_ZASKCUSTOMIZE.IMG"},
        {28, "GMI_ZASKCUSTOMIZE.IMG"},
        {29, "GMI_ZASKCUSTOMIZE.IMG"},
        {30, "GMI_ZASKCUSTOMIZE.IMG"},
        {31, "GMI_ZASKCUSTOMIZE.IMG"},
        {32, ""},
        {33, "GMI_ZEIMU.IMG"},
        {34, ""},
        {35, "GMI_ERROR.IMG"},
        {36, "GMI_PRINT.IMG"},
        {37, "GMI_IMPORT.IMG"},
        {38, "GMI_EXPORT.IMG"},
        {39, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Str(RvxGetBookIconFileName(c.menu)), *c.file ? std::string("/opt/rv/View/") + c.file : "") << c.menu;
}

TEST(MenuFiles, MenuImagesInBothLayouts)
{
    SettingsFolder folder;
    folder.Machine(kView);
    struct Case {
        int menu;
        const char* japanese;
        const char* english;
    };
    const Case cases[] = {
        {0, "GMB_TITLE_DONYU.IMG", "GMB_EN_TITLE_DONYU.IMG"},
        {1, "GMB_MENU_KIHON.IMG", "GMB_EN_MENU_KIHON.IMG"},
        {2, "GMB_MENU_KAZOKU.IMG", "GMB_EN_MENU_KAZOKU.IMG"},
        {3, "GMB_TITLE_KESSANSINKOKU.IMG", "GMB_EN_TITLE_KESSANSINKOKU.IMG"},
        {4, "GMB_MENU_KESSAN.IMG", "GMB_EN_MENU_KESSAN.IMG"},
        {5, "", ""},
        {9, "", ""},
        {10, "GMB_MENU_SINKOKU.IMG", "GMB_EN_MENU_SINKOKU.IMG"},
        {11, "GMB_MENU_DAISANSYORUI.IMG", "GMB_EN_MENU_DAISANSYORUI.IMG"},
        {12, "GMB_MENU_KOUSEISEIKYU.IMG", "GMB_EN_MENU_KOUSEISEIKYU.IMG"},
        {13, "GMB_MENU_NOUFUSHO.IMG", "GMB_EN_MENU_NOUFUSHO.IMG"},
        {14, "GMB_MENU_NOUZEIZENKI.IMG", "GMB_EN_MENU_NOUZEIZENKI.IMG"},
        {15, "GMB_SUB_NOUZEIKANRI.IMG", "GMB_EN_SUB_NOUZEIKANRI.IMG"},
        {16, "GMB_SUB_ZENKIHIKAKU.IMG", "GMB_EN_SUB_ZENKIHIKAKU.IMG"},
        {17, "GMB_MENU_ZAISANSAIMU.IMG", "GMB_MENU_ZAISANSAIMU.IMG"},
        {18, "GMB_EN_TITLE_DUV.IMG", "GMB_EN_TITLE_DUV.IMG"},
        {19, "GMB_EN_MENU_CUSTOMIZE.IMG", "GMB_EN_MENU_CUSTOMIZE.IMG"},
        {20, "GMB_EN_SUB_COMPENSATION.IMG", "GMB_EN_SUB_COMPENSATION.IMG"},
        {21, "GMB_EN_SUB_NOUZEIKANRI_CS.IMG", "GMB_EN_SUB_NOUZEIKANRI_CS.IMG"},
        {22, "GMB_EN_SUB_PRINT_CS.IMG", "GMB_EN_SUB_PRINT_CS.IMG"},
        {23, "GMB_EN_SUB_FILINGINSTRUCTION.IMG", "GMB_EN_SUB_FILINGINSTRUCTION.IMG"},
        {24, "GMB_EN_TITLE_ZASK.IMG", "GMB_EN_TITLE_ZASK.IMG"},
        {25, "GMB_EN_MENU_ZASKCUSTOMIZE.IMG", "GMB_EN_MENU_ZASKCUSTOMIZE.IMG"},
        {26, "GMB_EN_SUB_ZASKPI.IMG", "GMB_EN_SUB_ZASKPI.IMG"},
        {27, "GMB_EN_SUB_ZASKRTCF.IMG", "GMB_EN_SUB_ZASKRTCF.IMG"},
        {28, "GMB_EN_SUB_ZASKNR.IMG", "GMB_EN_SUB_ZASKNR.IMG"},
        {29, "GMB_EN_SUB_ZASKTPS.IMG", "GMB_EN_SUB_ZASKTPS.IMG"},
        {30, "GMB_EN_SUB_ZASKPRINT.IMG", "GMB_EN_SUB_ZASKPRINT.IMG"},
        {31, "GMB_EN_SUB_ZASKEXPORT.IMG", "GMB_EN_SUB_ZASKEXPORT.IMG"},
        {32, "GMB_TITLE_ZEIMU.IMG", "GMB_EN_TITLE_ZEIMU.IMG"},
        {33, "GMB_MENU_ZEIMU.IMG", "GMB_EN_MENU_ZEIMU.IMG"},
        {34, "GMB_TITLE_UTILITY.IMG", "GMB_EN_TITLE_UTILITY.IMG"},
        {35, "GMB_MENU_ERROR.IMG", "GMB_EN_MENU_ERROR.IMG"},
        {36, "GMB_MENU_PRINT.IMG", "GMB_EN_MENU_PRINT.IMG"},
        {37, "GMB_MENU_IMPORT.IMG", "GMB_EN_MENU_IMPORT.IMG"},
        {38, "GMB_MENU_EXPORT.IMG", "GMB_EN_MENU_EXPORT.IMG"},
        {39, "", ""},
    };
    auto full = [](const char* file) { return *file ? std::string("/opt/rv/View/") + file : std::string(); };
    for (const Case& c : cases) {
        EXPECT_EQ(Str(RvxGetMenuFileName(c.menu, 0)), full(c.japanese)) << c.menu;
        EXPECT_EQ(Str(RvxGetMenuFileName(c.menu, 2)), full(c.english)) << c.menu;
    }
}

TEST(MenuFiles, BackgroundsAndNoFolder)
{
    SettingsFolder folder;
    folder.Machine(kView);
    const char* files[] = {"GMB_RV_EMPTY_BACKGROUND.IMG", "GMB_RV_NORMAL_BACKGROUND.IMG",
                           "GMB_RV_SELECT_BACKGROUND.IMG", "GMB_RV_NORMAL_SUBMENU_BACKGROUND.IMG",
                           "GMB_RV_SELECT_SUBMENU_BACKGROUND.IMG"};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(Str(RvxGetMenuBkFileName(static_cast<RvxBusinessMenuBkType>(kind))),
                  std::string("/opt/rv/View/") + files[kind]);
    EXPECT_EQ(Str(RvxGetMenuBkFileName(static_cast<RvxBusinessMenuBkType>(5))), "");
    EXPECT_EQ(Str(RvxGetMenuBkFileName(static_cast<RvxBusinessMenuBkType>(-1))), "");

    folder.Machine("");  // no product key: names without a folder
    EXPECT_EQ(Str(RvxGetMenuFileName(1, 0)), "GMB_MENU_KIHON.IMG");
    CString path;
    EXPECT_EQ(RvxGetBookFileName(5, &path), 1);
    EXPECT_EQ(Str(path), "Rv52BOOK_KU.TRC");
}

}  // namespace
