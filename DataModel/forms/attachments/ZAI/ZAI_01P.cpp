// The second print copy of the summary table of assets and liabilities
// (model RvZAI_01P of the group "ZAI_010Group"): what the table's second
// template prints, each item under its print option of 870 to 879. It has no
// calculated items of its own: it reads the table's header items and the
// basic information.
//
// The era year prints as a number behind option 871 and as its two-digit
// text: with the option on and no year in the return's date, both stay
// empty rather than printing "00".
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_01P_00010_Prn, CRvGatedCopy<CIDCalcString>, 19847, (870, 16));
RV_ITEM(CRvZAI_01P_00032_Prn, CRvGatedCopy<CIDCalcNumber>, 19848, (871, 12));
RV_ITEM(CRvZAI_01P_00032_PrnStr, CRvFormat<CIDCalcString>, 19849, (19848), "%02d");
RV_ITEM(CRvZAI_01P_00040_Prn, CRvGatedCopy<CIDCalcString>, 19850, (877, 20));
RV_ITEM(CRvZAI_01P_00080_Prn, CRvGatedCopy<CIDCalcString>, 19854, (873, 19762));
RV_ITEM(CRvZAI_01P_00090_Prn, CRvGatedCopy<CIDCalcString>, 19855, (873, 19764));
RV_ITEM(CRvZAI_01P_00100_Prn, CRvGatedCopy<CIDCalcString>, 19856, (873, 19766));
RV_ITEM(CRvZAI_01P_00110_Prn, CRvGatedCopy<CIDCalcString>, 19857, (873, 19768));
RV_ITEM(CRvZAI_01P_00120_Prn, CRvGatedCopy<CIDCalcString>, 19858, (873, 19770));
RV_ITEM(CRvZAI_01P_00130_Prn, CRvGatedCopy<CIDCalcString>, 19859, (873, 19772));
RV_ITEM(CRvZAI_01P_00160_Prn, CRvGatedCopy<CIDCalcString>, 19860, (872, 24));
RV_ITEM(CRvZAI_01P_00170_Prn, CRvGatedCopy<CIDCalcString>, 19861, (874, 3));
RV_ITEM(CRvZAI_01P_00180_Prn, CRvGatedCopy<CIDCalcString>, 19862, (875, 19775));
RV_ITEM(CRvZAI_01P_00190_Prn, CRvGatedCopy<CIDCalcString>, 19863, (875, 19777));
RV_ITEM(CRvZAI_01P_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 19864, (876, 19785));
RV_ITEM(CRvZAI_01P_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 19865, (876, 19787));
RV_ITEM(CRvZAI_01P_00260_Prn, CRvGatedFlag<CIDCalcBOOL>, 19866, (876, 19789));
RV_ITEM(CRvZAI_01P_00270_Prn, CRvGatedCopy<CIDCalcString>, 19867, (876, 19791));
RV_ITEM(CRvZAI_01P_00280_Prn, CRvGatedCopy<CIDCalcString>, 19868, (876, 19793));
RV_ITEM(CRvZAI_01P_00290_Prn, CRvGatedCopy<CIDCalcString>, 19869, (876, 19795));
RV_ITEM(CRvZAI_01P_00740_Prn, CRvGatedCopy<CIDCalcString>, 19870, (878, 191));
RV_ITEM(CRvZAI_01P_00750_Prn, CRvGatedCopy<CIDCalcString>, 19871, (878, 192));
RV_ITEM(CRvZAI_01P_00760_Prn, CRvGatedCopy<CIDCalcString>, 19872, (878, 193));
RV_ITEM(CRvZAI_01P_00770_Prn, CRvGatedCopy<CIDCalcString>, 19873, (879, 184));
RV_ITEM(CRvZAI_01P_00780_Prn, CRvGatedCopy<CIDCalcString>, 19874, (879, 185));
RV_ITEM(CRvZAI_01P_00790_Prn, CRvGatedCopy<CIDCalcString>, 19875, (879, 186));
RV_ITEM(CRvZAI_01P_00810_Prn, CRvGatedCopy<CIDCalcBOOL>, 19851, (873, 19756));
RV_ITEM(CRvZAI_01P_00820_Prn, CRvGatedCopy<CIDCalcBOOL>, 19852, (873, 19758));
RV_ITEM(CRvZAI_01P_00830_Prn, CRvGatedCopy<CIDCalcBOOL>, 19853, (873, 19760));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_01P.items.inc"
