#include "DataModel/helpers/records/RvMenuFileNames.h"

#include "DataModel/helpers/records/RvFilePaths.h"

namespace {

struct BookRow {
    int menu;
    const char* file;
};
const BookRow kBooks[] = {
    {5, "BOOK_KU.TRC"},  {6, "BOOK_KU.TRC"},  {7, "BOOK_KU.TRC"},  {8, "BOOK_KU.TRC"},  {9, "BOOK_KU.TRC"},
    {10, "BOOK_SI.TRC"}, {11, "BOOK_DA.TRC"}, {12, "BOOK_KO.TRC"}, {13, "BOOK_NF.TRC"}, {15, "BOOK_NO.TRC"},
    {16, "BOOK_ZE.TRC"}, {17, "BOOK_ZA.TRC"}, {20, "BOOK_FC.TRC"}, {21, "BOOK_FN.TRC"}, {27, "BOOK_KY.TRC"},
    {28, "BOOK_HK.TRC"}, {29, "BOOK_NY.TRC"}, {33, "BOOK_ZM.TRC"},
};

const BookRow kIcons[] = {
    {1, "GMI_KIHON.IMG"},          {2, "GMI_KAZOKU.IMG"},         {4, "GMI_KESSAN.IMG"},
    {5, "GMI_KESSAN_I.IMG"},       {6, "GMI_KESSAN_S.IMG"},       {7, "GMI_KESSAN_F.IMG"},
    {8, "GMI_KESSAN_N.IMG"},       {9, "GMI_KESSAN_Z.IMG"},       {10, "GMI_SINKOKU.IMG"},
    {11, "GMI_DAISANSYORUI.IMG"},  {12, "GMI_KOUSEISEIKYU.IMG"},  {13, "GMI_NOUFUSHO.IMG"},
    {14, "GMI_NOUZEIZENKI.IMG"},   {15, "GMI_NOUZEIKANRI.IMG"},   {16, "GMI_ZENKIHIKAKU.IMG"},
    {17, "GMI_ZAISANSAIMU.IMG"},   {33, "GMI_ZEIMU.IMG"},         {35, "GMI_ERROR.IMG"},
    {36, "GMI_PRINT.IMG"},         {37, "GMI_IMPORT.IMG"},        {38, "GMI_EXPORT.IMG"},
    {19, "GMI_CUSTOMIZE.img"},     {20, "GMI_COMPENSATION.img"},  {21, "GMI_NOUZEIKANRI_CS.img"},
    {22, "GMI_PRINT_CS.img"},      {23, "GMI_COVERLETTER.img"},   {25, "GMI_ZASKCUSTOMIZE.IMG"},
    {26, "GMI_ZASKCUSTOMIZE.IMG"}, {27, "GMI_ZASKCUSTOMIZE.IMG"}, {28, "GMI_ZASKCUSTOMIZE.IMG"},
    {29, "GMI_ZASKCUSTOMIZE.IMG"}, {30, "GMI_ZASKCUSTOMIZE.IMG"}, {31, "GMI_ZASKCUSTOMIZE.IMG"},
};

struct MenuRow {
    int menu;
    const char* japanese;
    const char* english;
};
const MenuRow kMenus[] = {
    {0, "GMB_TITLE_DONYU.IMG", "GMB_EN_TITLE_DONYU.IMG"},
    {1, "GMB_MENU_KIHON.IMG", "GMB_EN_MENU_KIHON.IMG"},
    {2, "GMB_MENU_KAZOKU.IMG", "GMB_EN_MENU_KAZOKU.IMG"},
    {3, "GMB_TITLE_KESSANSINKOKU.IMG", "GMB_EN_TITLE_KESSANSINKOKU.IMG"},
    {4, "GMB_MENU_KESSAN.IMG", "GMB_EN_MENU_KESSAN.IMG"},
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
};

const char* const kBackgrounds[] = {
    "GMB_RV_EMPTY_BACKGROUND.IMG",          "GMB_RV_NORMAL_BACKGROUND.IMG",         "GMB_RV_SELECT_BACKGROUND.IMG",
    "GMB_RV_NORMAL_SUBMENU_BACKGROUND.IMG", "GMB_RV_SELECT_SUBMENU_BACKGROUND.IMG",
};

CString ViewFolder()
{
    CString folder;
    RvxGetResFilePath(RVX_RES_VIEW, &folder);
    return folder;
}

template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int menu)
{
    for (const Row& row : rows)
        if (row.menu == menu)
            return &row;
    return nullptr;
}

}  // namespace

int RvxGetBookFileName(RvGyoumuMenu menu, CString* path)
{
    CString folder = ViewFolder();
    const BookRow* row = Find(kBooks, menu);
    if (!row)
        return 0;
    if (path)
        *path = folder + "Rv52" + row->file;
    return 1;
}

CString RvxGetBookIconFileName(RvGyoumuMenu menu)
{
    CString folder = ViewFolder();
    const BookRow* row = Find(kIcons, menu);
    return row ? folder + row->file : CString();
}

CString RvxGetMenuFileName(RvGyoumuMenu menu, int english)
{
    CString folder = ViewFolder();
    const MenuRow* row = Find(kMenus, menu);
    if (!row)
        return CString();
    return folder + (english ? row->english : row->japanese);
}

CString RvxGetMenuBkFileName(RvxBusinessMenuBkType kind)
{
    CString folder = ViewFolder();
    if (kind < 0 || kind >= static_cast<int>(std::size(kBackgrounds)))
        return CString();
    return folder + kBackgrounds[kind];
}
