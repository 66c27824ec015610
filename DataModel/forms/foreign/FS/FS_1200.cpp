// The travel schedule (FS_1200): the year's trips with their dates entered in
// parts and shown as texts, the four day columns and their totals, a view of
// the trips sorted by departure date, and one label per printed page.
//
// The resident-status sheet, the allocation sheet and the dialog of the
// allocation read the day totals, which are therefore never empty.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// --- the trips -------------------------------------------------------------------------------------

// The date texts read the month, the year and the day in this order.
inline constexpr RvFSParts kMonthYearDay{1, 0, 2};

RV_ITEM(CRvFS_1200_00035_Date, CRvFSRowDate, 24266, (24267, 24268, 24269));
RV_ITEM(CRvFS_1200_00040_Yy, CRvFSRowZeroNum, 24267, (), 4);
RV_ITEM(CRvFS_1200_00040_Mm, CRvFSRowZeroNum, 24268, (), 2);
RV_ITEM(CRvFS_1200_00040_Dd, CRvFSRowZeroNum, 24269, (), 2);
RV_ITEM(CRvFS_1200_00040, CRvFSRowDateText, 24270, (24268, 24267, 24269), kMonthYearDay);
RV_ITEM(CRvFS_1200_00045_Date, CRvFSRowDate, 24271, (24272, 24273, 24274));
RV_ITEM(CRvFS_1200_00050_Yy, CRvFSRowZeroNum, 24272, (), 4);
RV_ITEM(CRvFS_1200_00050_Mm, CRvFSRowZeroNum, 24273, (), 2);
RV_ITEM(CRvFS_1200_00050_Dd, CRvFSRowZeroNum, 24274, (), 2);
RV_ITEM(CRvFS_1200_00050, CRvFSRowDateText, 24275, (24272, 24273, 24274));
RV_GROUP(CRvFS_1200_Meisai_Struct, 24282,
         (24266, 24267, 24268, 24269, 24270, 24271, 24272, 24273, 24274, 24275, 24276, 24277, 24278, 24279, 24280,
          24281));

// --- the totals ------------------------------------------------------------------------------------

RV_ITEM(CRvFS_1200_00110, CRvFSColumnTotal, 24261, (24277));  // business days (B)
RV_ITEM(CRvFS_1200_00120, CRvFSColumnTotal, 24262, (24278));  // home-leave days (H)
RV_ITEM(CRvFS_1200_00130, CRvFSColumnTotal, 24263, (24279));  // vacation days (V)
RV_ITEM(CRvFS_1200_00140, CRvFSColumnTotal, 24264, (24280));  // total days

// --- the trips by departure date -------------------------------------------------------------------

RV_ITEM(CRvFS_1200_Mei_View_Idx, CRvInput<CRvRows<CIDInputNumber>>, 24290, (), "-1");
RV_GROUP(CRvFS_1200_Mei_View_Struct, 24291, (24283, 24284, 24285, 24286, 24287, 24288, 24289, 24290));

inline constexpr RvFSViewColumn kTripColumns[] = {{24283, 24270}, {24284, 24275}, {24285, 24276}, {24286, 24277},
                                                  {24287, 24278}, {24288, 24279}, {24289, 24280}, {-1, -1}};
inline constexpr RvFSView kTripView = {24282, 24266, {-1, -1, -1}, 24291, kTripColumns, 24290};
// The view sorts by the departure date 24266, which its read list therefore
// holds after the copied columns: the date texts alone do not tell two
// centuries apart, so a changed century would leave the view in its old
// order.
RV_ITEM(CRvFS_1200_Mei_View_Ctrl, CRvFSViewCtrl, 24292, (24270, 24275, 24276, 24277, 24278, 24279, 24280, 24266),
        kTripView);

// --- the page labels -------------------------------------------------------------------------------

RV_ITEM(CRvFS_1200_PageCtrl, CRvFSPageCtrl, 24294, (24293), 24295);
RV_ITEM(CRvFS_1200_00010, CRvFSPageLabel, 24295, (24293));

}  // namespace

// The running number of a trip.
RV_MAKE(24281, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/foreign/FS/FS_1200.items.inc"
