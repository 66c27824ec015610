// Return page 4 (1) of the loss return: the copy sheet (SISC_41P,
// table-less). Each item prints the same item as the page's print copy of
// its code, under the copy sheet's own print options (774 to 779); it
// computes nothing of its own.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_41P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 10057, (774, 12));
RV_ITEM(CRvSISC_41P_00010_PrnStr, CRvFormat<CIDCalcString>, 10058, (10057), "%02d");
RV_ITEM(CRvSISC_41P_00020_Prn, CRvGatedCopy<CIDCalcString>, 10059, (775, 9867));
RV_ITEM(CRvSISC_41P_00060_Prn, CRvGatedCopy<CIDCalcString>, 10060, (776, 9869));
RV_ITEM(CRvSISC_41P_00070_Prn, CRvGatedCopy<CIDCalcString>, 10061, (776, 9871));
RV_ITEM(CRvSISC_41P_01300_Prn, CRvGatedFlag<CIDCalcBOOL>, 10062, (776, 9873));
RV_ITEM(CRvSISC_41P_01310_Prn, CRvGatedFlag<CIDCalcBOOL>, 10063, (776, 9875));
RV_ITEM(CRvSISC_41P_00080_Prn, CRvGatedCopy<CIDCalcString>, 10064, (777, 3));
RV_ITEM(CRvSISC_41P_00090_Prn, CRvGatedCopy<CIDCalcString>, 10065, (778, 4));
RV_ITEM(CRvSISC_41P_00110_Prn, CRvGatedCopy<CIDCalcString>, 10066, (779, 20));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_41P.items.inc"
