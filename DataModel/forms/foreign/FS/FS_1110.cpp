// Page 2 of the resident-status sheet (FS_1110): the stays in Japan in the ten
// calendar years before the return year (table 1) and in the return year
// (table 2), each stay a row with its dates entered in parts and its length in
// years, months and days; each table's totals, whose days carry into months
// at 30 and months into years at 12; and each table's view, sorted by the
// from-date.
//
// Table 2 repeats table 1's columns 35 IDs later under names of its own; its
// totals are table 1's moved by 5, and its view has no year columns.
#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/dates/RvPeriodCalc.h"

namespace {

// --- the window and the caption --------------------------------------------------------------------

inline constexpr RvFSDateGroup kFirstDayParts = {24160, 24161, 24162, 24163};
inline constexpr RvFSDateGroup kLastDayParts = {24165, 24166, 24167, 24168};

RV_ITEM(CRvFS_1110_00310, CRvFSWindowDate, 24159, (15), 10, 1, 1, kFirstDayParts);
RV_ITEM(CRvFS_1110_00320, CRvFSWindowDate, 24164, (15), 1, 12, 31, kLastDayParts);
RV_ITEM(CRvFS_1110_00030, CRvFSWindowYear, 24169, (15), 10);
RV_ITEM(CRvFS_1110_00040, CRvFSWindowYear, 24170, (15), 1);
RV_ITEM(CRvFS_1110_00300, CRvFSYearCaption, 24181, (10));

// --- table 1: the ten years before the return year -------------------------------------------------

RV_ITEM(CRvFS_1110_00045_Date, CRvFSRowDate, 24184, (24185, 24186, 24187));
RV_ITEM(CRvFS_1110_00050, CRvFSRowZeroNum, 24185, (), 4);
RV_ITEM(CRvFS_1110_00060, CRvFSRowZeroNum, 24186, (), 2);
RV_ITEM(CRvFS_1110_00070, CRvFSRowZeroNum, 24187, (), 2);
RV_ITEM(CRvFS_1110_00075_Date, CRvFSRowDate, 24188, (24189, 24190, 24191));
RV_ITEM(CRvFS_1110_00080, CRvFSRowZeroNum, 24189, (), 4);
RV_ITEM(CRvFS_1110_00090, CRvFSRowZeroNum, 24190, (), 2);
RV_ITEM(CRvFS_1110_00100, CRvFSRowZeroNum, 24191, (), 2);
RV_ITEM(CRvFS_1110_00110, CRvFSLength, 24192, (24184, 24188), RvxGetKikanCalcYear);
RV_ITEM(CRvFS_1110_00120, CRvFSLength, 24193, (24184, 24188), RvxGetKikanCalcMonth);
RV_ITEM(CRvFS_1110_00130, CRvFSLength, 24194, (24184, 24188), RvxGetKikanCalcDay);
RV_ITEM(CRvFS_1110_Mei1_Nyukoku, CRvFSRowDate, 24195, (24196, 24197, 24198));
RV_ITEM(CRvFS_1110_Mei1_NyukokuYy, CRvFSRowZeroNum, 24196, (), 4);
RV_ITEM(CRvFS_1110_Mei1_NyukokuMm, CRvFSRowZeroNum, 24197, (), 2);
RV_ITEM(CRvFS_1110_Mei1_NyukokuDd, CRvFSRowZeroNum, 24198, (), 2);
RV_ITEM(CRvFS_1110_Mei1_ZenNenChk, CRvInput<CRvRows<CIDInputBOOL>>, 24199, (), RvInitial(false));
RV_ITEM(CRvFS_1110_Mei1_Rikoku, CRvFSRowDate, 24200, (24201, 24202, 24203));
RV_ITEM(CRvFS_1110_Mei1_RikokuYy, CRvFSRowZeroNum, 24201, (), 4);
RV_ITEM(CRvFS_1110_Mei1_RikokuMm, CRvFSRowZeroNum, 24202, (), 2);
RV_ITEM(CRvFS_1110_Mei1_RikokuDd, CRvFSRowZeroNum, 24203, (), 2);
RV_ITEM(CRvFS_1110_Mei1_SinkokuChk, CRvInput<CRvRows<CIDInputBOOL>>, 24204, (), RvInitial(false));
RV_GROUP(CRvFS_1110_Meisai1_Struct, 24206,
         (24184, 24185, 24186, 24187, 24188, 24189, 24190, 24191, 24192, 24193, 24194, 24195, 24196, 24197, 24198,
          24199, 24200, 24201, 24202, 24203, 24204, 24205));

// The totals: days first, then months, then years, as the read lists order
// them; the carries 24174 and 24172 are plain inputs that the day and month
// totals write.
RV_ITEM(CRvFS_1110_00160, CRvFSCarryTotal, 24175, (24194), 30, 24174, false);
RV_ITEM(CRvFS_1110_00150, CRvFSCarryTotal, 24173, (24193, 24174, 24175), 12, 24172, true);
RV_ITEM(CRvFS_1110_00140, CRvChain<CIDInputCalcNumber>, 24171, (24172, 24192, 24173), "+S.");

// The view of table 1, sorted by the from-date (made from its parts, which
// the control reads).
RV_ITEM(CRvFS_1110_00050_View, CRvFSRowZeroNum, 24207, (), 4);
RV_ITEM(CRvFS_1110_00060_View, CRvFSRowZeroNum, 24208, (), 2);
RV_ITEM(CRvFS_1110_00070_View, CRvFSRowZeroNum, 24209, (), 2);
RV_ITEM(CRvFS_1110_00080_View, CRvFSRowZeroNum, 24210, (), 4);
RV_ITEM(CRvFS_1110_00090_View, CRvFSRowZeroNum, 24211, (), 2);
RV_ITEM(CRvFS_1110_00100_View, CRvFSRowZeroNum, 24212, (), 2);
RV_ITEM(CRvFS_1110_Mei1_View_Idx, CRvInput<CRvRows<CIDInputNumber>>, 24216, (), "-1");
RV_GROUP(CRvFS_1110_Mei1_View_Struct, 24217, (24207, 24208, 24209, 24210, 24211, 24212, 24213, 24214, 24215, 24216));

inline constexpr RvFSViewColumn kView1Columns[] = {{24207, 24185}, {24208, 24186}, {24209, 24187}, {24210, 24189},
                                                   {24211, 24190}, {24212, 24191}, {24213, 24192}, {24214, 24193},
                                                   {24215, 24194}, {-1, -1}};
inline constexpr RvFSView kView1 = {24206, -1, {24185, 24186, 24187}, 24217, kView1Columns, 24216};
RV_ITEM(CRvFS_1110_Mei1_View_Ctrl, CRvFSViewCtrl, 24218,
        (24185, 24186, 24187, 24189, 24190, 24191, 24192, 24193, 24194), kView1);

// --- table 2: the return year ----------------------------------------------------------------------

RV_ITEM(CRvFS_1110_00185_Date, CRvFSRowDate, 24219, (24220, 24221, 24222));
RV_ITEM(CRvFS_1110_00185_Yy, CRvFSRowZeroNum, 24220, (), 4);
RV_ITEM(CRvFS_1110_00190, CRvFSRowZeroNum, 24221, (), 2);
RV_ITEM(CRvFS_1110_00200, CRvFSRowZeroNum, 24222, (), 2);
RV_ITEM(CRvFS_1110_00205_Date, CRvFSRowDate, 24223, (24224, 24225, 24226));
RV_ITEM(CRvFS_1110_00205_Yy, CRvFSRowZeroNum, 24224, (), 4);
RV_ITEM(CRvFS_1110_00210, CRvFSRowZeroNum, 24225, (), 2);
RV_ITEM(CRvFS_1110_00220, CRvFSRowZeroNum, 24226, (), 2);
RV_ITEM(CRvFS_1110_00230, CRvFSLength, 24227, (24219, 24223), RvxGetKikanCalcYear);
RV_ITEM(CRvFS_1110_00240, CRvFSLength, 24228, (24219, 24223), RvxGetKikanCalcMonth);
RV_ITEM(CRvFS_1110_00250, CRvFSLength, 24229, (24219, 24223), RvxGetKikanCalcDay);
RV_ITEM(CRvFS_1110_Mei2_Nyukoku, CRvFSRowDate, 24230, (24231, 24232, 24233));
RV_ITEM(CRvFS_1110_Mei2_NyukokuYy, CRvFSRowZeroNum, 24231, (), 4);
RV_ITEM(CRvFS_1110_Mei2_NyukokuMm, CRvFSRowZeroNum, 24232, (), 2);
RV_ITEM(CRvFS_1110_Mei2_NyukokuDd, CRvFSRowZeroNum, 24233, (), 2);
RV_ITEM(CRvFS_1110_Mei2_ZenNenChk, CRvInput<CRvRows<CIDInputBOOL>>, 24234, (), RvInitial(false));
RV_ITEM(CRvFS_1110_Mei2_Rikoku, CRvFSRowDate, 24235, (24236, 24237, 24238));
RV_ITEM(CRvFS_1110_Mei2_RikokuYy, CRvFSRowZeroNum, 24236, (), 4);
RV_ITEM(CRvFS_1110_Mei2_RikokuMm, CRvFSRowZeroNum, 24237, (), 2);
RV_ITEM(CRvFS_1110_Mei2_RikokuDd, CRvFSRowZeroNum, 24238, (), 2);
RV_ITEM(CRvFS_1110_Mei2_SinkokuChk, CRvInput<CRvRows<CIDInputBOOL>>, 24239, (), RvInitial(false));
RV_GROUP(CRvFS_1110_Meisai2_Struct, 24241,
         (24219, 24220, 24221, 24222, 24223, 24224, 24225, 24226, 24227, 24228, 24229, 24230, 24231, 24232, 24233,
          24234, 24235, 24236, 24237, 24238, 24239, 24240));

RV_ITEM(CRvFS_1110_00280, CRvFSCarryTotal, 24180, (24229), 30, 24179, false);
RV_ITEM(CRvFS_1110_00270, CRvFSCarryTotal, 24178, (24228, 24179, 24180), 12, 24177, true);
RV_ITEM(CRvFS_1110_00260, CRvChain<CIDInputCalcNumber>, 24176, (24177, 24227, 24178), "+S.");

RV_ITEM(CRvFS_1110_00190_View, CRvFSRowZeroNum, 24242, (), 2);
RV_ITEM(CRvFS_1110_00200_View, CRvFSRowZeroNum, 24243, (), 2);
RV_ITEM(CRvFS_1110_00210_View, CRvFSRowZeroNum, 24244, (), 2);
RV_ITEM(CRvFS_1110_00220_View, CRvFSRowZeroNum, 24245, (), 2);
RV_ITEM(CRvFS_1110_Mei2_View_Idx, CRvInput<CRvRows<CIDInputNumber>>, 24249, (), "-1");
RV_GROUP(CRvFS_1110_Mei2_View_Struct, 24250, (24242, 24243, 24244, 24245, 24246, 24247, 24248, 24249));

inline constexpr RvFSViewColumn kView2Columns[] = {{24242, 24221}, {24243, 24222}, {24244, 24225}, {24245, 24226},
                                                   {24246, 24227}, {24247, 24228}, {24248, 24229}, {-1, -1}};
inline constexpr RvFSView kView2 = {24241, -1, {24220, 24221, 24222}, 24250, kView2Columns, 24249};
RV_ITEM(CRvFS_1110_Mei2_View_Ctrl, CRvFSViewCtrl, 24251,
        (24220, 24221, 24222, 24224, 24225, 24226, 24227, 24228, 24229, 24241), kView2);

// --- the print rows, which no item fills or reads --------------------------------------------------

RV_GROUP(CRvFS_1110_Prn_Struct, 24258, (24252, 24253, 24254, 24255, 24256, 24257));

}  // namespace

// The eras of the window's two dates, as two-kanji names.
RV_MAKE(24160, CCmxIDInputGengo, 0)
RV_MAKE(24165, CCmxIDInputGengo, 0)
// The running numbers of the two tables.
RV_MAKE(24205, CCmxIDGrowAutoNumber, 0)
RV_MAKE(24240, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/foreign/FS/FS_1110.items.inc"
