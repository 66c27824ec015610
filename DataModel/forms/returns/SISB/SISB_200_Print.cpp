// Return form B, page 2: the print copies of the heading and of the
// preparing tax accountant's lines, each the copied item's value while its
// print option (721 to 733) is on. The year text prints the year copy with
// two digits.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISB_200_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 9281, (721, 12));
RV_ITEM(CRvSISB_200_00010_PrnStr, CRvFormat<CIDCalcString>, 9282, (9281), "%02d");
RV_ITEM(CRvSISB_200_02650_Prn, CRvGatedCopy<CIDCalcString>, 9284, (722, 9283));
RV_ITEM(CRvSISB_200_00030_Prn, CRvGatedCopy<CIDCalcString>, 9286, (723, 9285));
RV_ITEM(CRvSISB_200_00040_Prn, CRvGatedCopy<CIDCalcString>, 9288, (723, 9287));
RV_ITEM(CRvSISB_200_00050_Prn, CRvGatedCopy<CIDCalcString>, 9289, (724, 46));
RV_ITEM(CRvSISB_200_00070_Prn, CRvGatedCopy<CIDCalcString>, 9291, (725, 9290));
RV_ITEM(CRvSISB_200_00080_Prn, CRvGatedCopy<CIDCalcString>, 9293, (726, 9292));
RV_ITEM(CRvSISB_200_00960_Prn, CRvGatedCopy<CIDCalcString>, 9322, (727, 9321));
RV_ITEM(CRvSISB_200_00990_Prn, CRvGatedCopy<CIDCalcString>, 9296, (730, 9295));
RV_ITEM(CRvSISB_200_00970_Prn, CRvGatedCopy<CIDCalcString>, 9280, (731, 9279));
RV_ITEM(CRvSISB_200_02570_Prn, CRvGatedCopy<CIDCalcString>, 9511, (732, 191));
RV_ITEM(CRvSISB_200_02580_Prn, CRvGatedCopy<CIDCalcString>, 9512, (732, 192));
RV_ITEM(CRvSISB_200_02590_Prn, CRvGatedCopy<CIDCalcString>, 9513, (732, 193));
RV_ITEM(CRvSISB_200_02600_Prn, CRvGatedCopy<CIDCalcString>, 9514, (733, 184));
RV_ITEM(CRvSISB_200_02610_Prn, CRvGatedCopy<CIDCalcString>, 9515, (733, 185));
RV_ITEM(CRvSISB_200_02620_Prn, CRvGatedCopy<CIDCalcString>, 9516, (733, 186));

}  // namespace

#include "DataModel/forms/returns/SISB/SISB_200_Print.items.inc"
