// Annex (3) of page 4 of the loss return: the copy sheet (SISC_4F3P,
// table-less). The year prints always; the return-kind text and the number
// print under the copy sheet's own options (820, 821).
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_4F3P_00012_Prn, CRvCopy<CIDCalcNumber>, 10569, (12));
RV_ITEM(CRvSISC_4F3P_00012_PrnStr, CRvFormat<CIDCalcString>, 10570, (10569), "%02d");
RV_ITEM(CRvSISC_4F3P_00020_Prn, CRvGatedCopy<CIDCalcString>, 10571, (820, 10454));
RV_ITEM(CRvSISC_4F3P_00030_Prn, CRvGatedCopy<CIDCalcString>, 10572, (821, 20));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_4F3P.items.inc"
