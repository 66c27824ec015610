// The basic data of the foreign module (RvFZS_Kihon), 25269 to 25383: the
// return's basic information copied in the English layout, the sex in
// English and the birth date in parts, the dates entered month, day, year,
// and the three residence periods with their days. The settings that follow
// (25384 on) are in FZS_Kihon_Settings.cpp.
//
// The basic-data dialog (RvFZD0010) holds the same items 163 higher; its
// items are this source's copy, whose lines are in FZD/FZD0010_Kihon.map.
#include "DataModel/forms/module/FZS/RvFZSRules.h"

RV_OFFSET_COPY(FZD0010_Kihon, CRvFZS_Kihon_, CRvFZD0010_, RV_SHIFT(25269, 25383, 163), , RV_INTO(FZD));

namespace {

// --- copies of the basic information, sex and birth date ---------------------------------------

RV_ITEM(CRvFZS_Kihon_00010, CRvCopy<CIDCalcString>, 25269, (2));
RV_ITEM(CRvFZS_Kihon_00020, CRvCopy<CIDCalcString>, 25270, (4));
RV_ITEM(CRvFZS_Kihon_00060, CRvFZSSexText, 25274, (60));
RV_ITEM(CRvFZS_Kihon_00101, CRvFZSBirthPart, 25276, (61), RvFZSPart::Month, 2);
RV_ITEM(CRvFZS_Kihon_00102, CRvFZSBirthPart, 25277, (61), RvFZSPart::Day, 2);
RV_ITEM(CRvFZS_Kihon_00103, CRvFZSBirthPart, 25278, (61), RvFZSPart::Year, 4);
RV_ITEM(CRvFZS_Kihon_00360, CRvCopy<CIDCalcString>, 25295, (29));
RV_ITEM(CRvFZS_Kihon_00370, CRvCopy<CIDCalcString>, 25296, (30));
RV_ITEM(CRvFZS_Kihon_00380, CRvCopy<CIDCalcString>, 25297, (25));
RV_ITEM(CRvFZS_Kihon_00390, CRvCopy<CIDCalcString>, 25298, (26));
RV_ITEM(CRvFZS_Kihon_00430, CRvCopy<CIDCalcString>, 25299, (38));
RV_ITEM(CRvFZS_Kihon_00440, CRvCopy<CIDCalcString>, 25300, (39));
RV_ITEM(CRvFZS_Kihon_00450, CRvCopy<CIDCalcString>, 25301, (40));
RV_ITEM(CRvFZS_Kihon_01100, CRvCopy<CIDCalcString>, 25367, (16));

// --- dates of month, day and year ----------------------------------------------------------------

RV_ITEM(CRvFZS_Kihon_00500, CRvFSDate, 25306, (25307, 25308, 25309), kRvFZSMonthDayYear);  // arrival
RV_ITEM(CRvFZS_Kihon_00600, CRvFSDate, 25313, (25314, 25315, 25316), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00630, CRvFSDate, 25317, (25318, 25319, 25320), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00670, CRvFSDate, 25322, (25323, 25324, 25325), kRvFZSMonthDayYear);  // departure

// --- the residence periods: non-permanent resident, permanent resident, non-resident ---------------

RV_ITEM(CRvFZS_Kihon_00840, CRvFSDate, 25337, (25338, 25339, 25340), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00870, CRvFSDate, 25341, (25342, 25343, 25344), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00900, CRvFZSPeriodDays, 25345, (25337, 25341));
RV_ITEM(CRvFZS_Kihon_00920, CRvFSDate, 25347, (25348, 25349, 25350), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00950, CRvFSDate, 25351, (25352, 25353, 25354), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_00980, CRvFZSPeriodDays, 25355, (25347, 25351));
RV_ITEM(CRvFZS_Kihon_01000, CRvFSDate, 25357, (25358, 25359, 25360), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_01030, CRvFSDate, 25361, (25362, 25363, 25364), kRvFZSMonthDayYear);
RV_ITEM(CRvFZS_Kihon_01060, CRvFZSPeriodDays, 25365, (25357, 25361));

}  // namespace

// The employee (0) or director (1) choice.
RV_MAKE(25281, CIDInputNumber, CCmxIsValueBCD("0"))
// The parts of the ten dates: month and day of two digits, the year of four.
RV_MAKE(25307, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25308, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25309, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25314, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25315, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25316, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25318, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25319, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25320, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25323, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25324, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25325, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25338, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25339, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25340, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25342, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25343, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25344, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25348, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25349, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25350, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25352, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25353, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25354, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25358, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25359, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25360, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(25362, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25363, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(25364, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
// The departure flag, the flag of the filing instructions and the three period flags.
RV_MAKE(25321, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25327, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25336, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25346, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(25356, CIDInputBOOL, CCmxIsValueBOOL(0))
// The choices of the filing instructions, of the resident tax's collection and of the refund.
RV_MAKE(25374, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25375, CIDInputNumber, CCmxIsValueBCD("1"))
RV_MAKE(25376, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25377, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25382, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/module/FZS/FZS_Kihon.items.inc"
