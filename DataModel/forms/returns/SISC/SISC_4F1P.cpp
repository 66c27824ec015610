// Annex (1) of page 4 of the loss return: the copy sheet (SISC_4F1P,
// table-less). Each item prints the same item as the annex's print copy of
// its code, under the copy sheet's own print options (801 to 805); the year
// prints always, and the jurisdiction boxes are null while their option is
// off.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSISC_4F1P_00540_Prn, CRvCopy<CIDCalcNumber>, 10372, (12));
RV_ITEM(CRvSISC_4F1P_00540_PrnStr, CRvFormat<CIDCalcString>, 10373, (10372), "%02d");
RV_ITEM(CRvSISC_4F1P_00010_Prn, CRvGatedCopy<CIDCalcString>, 10374, (801, 10297));
RV_ITEM(CRvSISC_4F1P_00020_Prn, CRvGatedCopy<CIDCalcString>, 10375, (805, 20));
RV_ITEM(CRvSISC_4F1P_00030_Prn, CRvGatedCopy<CIDCalcString>, 10376, (802, 10300));
RV_ITEM(CRvSISC_4F1P_00040_Prn, CRvGatedCopy<CIDCalcString>, 10377, (802, 10302));
RV_ITEM(CRvSISC_4F1P_00580_Prn, CRvGatedCopy<CIDCalcBOOL>, 10378, (802, 10304));
RV_ITEM(CRvSISC_4F1P_00590_Prn, CRvGatedCopy<CIDCalcBOOL>, 10379, (802, 10306));
RV_ITEM(CRvSISC_4F1P_00080_Prn, CRvGatedCopy<CIDCalcString>, 10380, (803, 3));
RV_ITEM(CRvSISC_4F1P_00100_Prn, CRvGatedCopy<CIDCalcString>, 10381, (804, 4));

}  // namespace

#include "DataModel/forms/returns/SISC/SISC_4F1P.items.inc"
