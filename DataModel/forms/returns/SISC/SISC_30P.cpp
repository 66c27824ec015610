// Return page 3, separate taxation: the copy sheet (SISC_30P, table-less).
// Each item prints the page's heading item or the basic-information item of
// its code under the copy sheet's own print options (757 to 765); it
// computes nothing of its own.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_30P_00010_Prn, CRvGatedCopy<CIDCalcNumber>, 9856, (757, 12));
RV_ITEM(CRvSISC_30P_00010_PrnStr, CRvFormat<CIDCalcString>, 9857, (9856), "%02d");
RV_ITEM(CRvSISC_30P_00020_Prn, CRvGatedCopy<CIDCalcString>, 9858, (758, 9707));
RV_ITEM(CRvSISC_30P_00050_Prn, CRvGatedCopy<CIDCalcString>, 9859, (759, 9709));
RV_ITEM(CRvSISC_30P_00055_Prn, CRvGatedCopy<CIDCalcString>, 9860, (759, 9711));
RV_ITEM(CRvSISC_30P_00060_Prn, CRvGatedCopy<CIDCalcString>, 9861, (760, 9713));
RV_ITEM(CRvSISC_30P_00070_Prn, CRvGatedCopy<CIDCalcString>, 9862, (761, 9715));
RV_ITEM(CRvSISC_30P_00080_Prn, CRvGatedCopy<CIDCalcString>, 9863, (762, 20));
RV_ITEM(CRvSISC_30P_00690_Prn, CRvGatedCopy<CIDCalcString>, 9864, (765, 46));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_30P.items.inc"
