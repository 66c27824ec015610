// Return page 3, separate taxation: the heading (year, return kind, the two
// address lines, name reading, name, name line, the number under NouzeiNo and
// the trade name) with the page's print copies, and the special-provision
// rows: the law choice, the texts of its list and its three flags.
//
// The heading copies the texts that pages 1 and 2 of form B compute; each
// print copy shows its item only while its print option is on.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

namespace {

RV_ITEM(CRvSISC_300_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 9705, (748, 12));
RV_ITEM(CRvSISC_300_00010_PrnStr, CRvFormat<CIDCalcString>, 9706, (9705), "%02d");
RV_ITEM(CRvSISC_300_00020, CRvCopy<CIDCalcString>, 9707, (8903));
RV_ITEM(CRvSISC_300_00020_Prn, CRvGatedCopy<CIDCalcString>, 9708, (749, 9707));
RV_ITEM(CRvSISC_300_00050, CRvCopy<CIDCalcString>, 9709, (8913));
RV_ITEM(CRvSISC_300_00050_Prn, CRvGatedCopy<CIDCalcString>, 9710, (750, 9709));
RV_ITEM(CRvSISC_300_00055, CRvCopy<CIDCalcString>, 9711, (8915));
RV_ITEM(CRvSISC_300_00055_Prn, CRvGatedCopy<CIDCalcString>, 9712, (750, 9711));
RV_ITEM(CRvSISC_300_00060, CRvCopy<CIDCalcString>, 9713, (9290));
RV_ITEM(CRvSISC_300_00060_Prn, CRvGatedCopy<CIDCalcString>, 9714, (751, 9713));
RV_ITEM(CRvSISC_300_00070, CRvCopy<CIDCalcString>, 9715, (9292));
RV_ITEM(CRvSISC_300_00070_Prn, CRvGatedCopy<CIDCalcString>, 9716, (752, 9715));
RV_ITEM(CRvSISC_300_00075, CRvCopy<CIDCalcString>, 9717, (8928));
RV_ITEM(CRvSISC_300_00080_Prn, CRvGatedCopy<CIDCalcString>, 9718, (753, 20));
RV_ITEM(CRvSISC_300_00690_Prn, CRvGatedCopy<CIDCalcString>, 9829, (756, 46));

// The law choice of each special-provision row (position 0 an empty text,
// 1 "所法", 2 "措法", 3 "震法"; the code equals the position), the texts of the
// list (row r the text of position r) and the flag of each law at the row.
RV_ITEM(CRvSISC_300_D3420_Sentaku, CRvInput<CRvRows<CIDInputNumber>>, 9853, (), RvxGetHouInitValue);
RV_ITEM(CRvSISC_300_D3420_List, CRvListText<CRvRows<CIDCalcString>>, 9852, (), RvxGetHouString);
inline constexpr int kSyohou[] = {1, -1};
inline constexpr int kSohou[] = {2, -1};
inline constexpr int kSinhou[] = {3, -1};
RV_ITEM(CRvSISC_300_00522, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 9844, (9853), RvxGetHouSentaku, kSyohou);
RV_ITEM(CRvSISC_300_00524, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 9845, (9853), RvxGetHouSentaku, kSohou);
RV_ITEM(CRvSISC_300_00526, CRvFlagOf<CRvRows<CIDCalcBOOL>>, 9846, (9853), RvxGetHouSentaku, kSinhou);

}  // namespace

RV_MAKE(9854, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/returns/SISC/SISC_300_Header.items.inc"
