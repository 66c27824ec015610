// Return page 4 (2) of the loss return: the copy sheet (SISC_42P,
// table-less). Each item prints the same item as the page's print copy of
// its code, under the copy sheet's own print options (788 to 791); the years
// before come through the page's disable items of their year parts.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_42P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 10195, (788, 12));
RV_ITEM(CRvSISC_42P_00010_PrnStr, CRvFormat<CIDCalcString>, 10196, (10195), "%02d");
RV_ITEM(CRvSISC_42P_00020_Prn, CRvGatedCopy<CIDCalcString>, 10197, (789, 10069));
RV_ITEM(CRvSISC_42P_00030_Prn, CRvGatedCopy<CIDCalcString>, 10198, (790, 20));
RV_ITEM(CRvSISC_42P_0027X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10199, (791, 10231));
RV_ITEM(CRvSISC_42P_0044X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10200, (791, 10246));
RV_ITEM(CRvSISC_42P_0068X_Yy_Prn, CRvGatedCopy<CIDCalcNumber>, 10201, (791, 10268));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_42P.items.inc"
