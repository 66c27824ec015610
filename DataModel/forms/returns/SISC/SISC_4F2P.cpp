// Annex (2) of page 4 of the loss return: the copy sheet (SISC_4F2P,
// table-less). The year prints always; the return-kind text and the number
// print under the copy sheet's own options (812, 813).
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_4F2P_01210_Prn, CRvCopy<CIDCalcNumber>, 10446, (12));
RV_ITEM(CRvSISC_4F2P_01210_PrnStr, CRvFormat<CIDCalcString>, 10447, (10446), "%02d");
RV_ITEM(CRvSISC_4F2P_00010_Prn, CRvGatedCopy<CIDCalcString>, 10448, (812, 10386));
RV_ITEM(CRvSISC_4F2P_00020_Prn, CRvGatedCopy<CIDCalcString>, 10449, (813, 20));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_4F2P.items.inc"
