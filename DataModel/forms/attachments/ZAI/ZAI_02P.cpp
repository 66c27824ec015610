// The second print copy of the statement of assets and liabilities (model
// RvZAI_02P of the group "ZAI_02XGroup"): the header print items under the
// options 889 to 894, and the era year as a number (null while the year is
// null) with its two-digit text.
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_02P_00010_Prn, CRvGatedCopy<CIDCalcString>, 19932, (889, 20));
RV_ITEM(CRvZAI_02P_00022_Prn, CRvGatedCopy<CIDCalcNumber>, 19933, (890, 12));
RV_ITEM(CRvZAI_02P_00022_PrnStr, CRvFormat<CIDCalcString>, 19934, (19933), "%02d");
RV_ITEM(CRvZAI_02P_00420_Prn, CRvGatedCopy<CIDCalcBOOL>, 19935, (891, 19878));
RV_ITEM(CRvZAI_02P_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 19936, (891, 19880));
RV_ITEM(CRvZAI_02P_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 19937, (891, 19882));
RV_ITEM(CRvZAI_02P_00060_Prn, CRvGatedCopy<CIDCalcString>, 19938, (891, 19766));
RV_ITEM(CRvZAI_02P_00070_Prn, CRvGatedCopy<CIDCalcString>, 19939, (891, 19768));
RV_ITEM(CRvZAI_02P_00080_Prn, CRvGatedCopy<CIDCalcString>, 19940, (891, 19770));
RV_ITEM(CRvZAI_02P_00090_Prn, CRvGatedCopy<CIDCalcString>, 19941, (891, 19772));
RV_ITEM(CRvZAI_02P_00120_Prn, CRvGatedCopy<CIDCalcString>, 19942, (892, 19775));
RV_ITEM(CRvZAI_02P_00130_Prn, CRvGatedCopy<CIDCalcString>, 19943, (892, 19777));
RV_ITEM(CRvZAI_02P_00140_Prn, CRvGatedCopy<CIDCalcString>, 19944, (893, 24));
RV_ITEM(CRvZAI_02P_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 19945, (894, 19785));
RV_ITEM(CRvZAI_02P_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 19946, (894, 19787));
RV_ITEM(CRvZAI_02P_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 19947, (894, 19789));
RV_ITEM(CRvZAI_02P_00180_Prn, CRvGatedCopy<CIDCalcString>, 19948, (894, 19791));
RV_ITEM(CRvZAI_02P_00190_Prn, CRvGatedCopy<CIDCalcString>, 19949, (894, 19793));
RV_ITEM(CRvZAI_02P_00200_Prn, CRvGatedCopy<CIDCalcString>, 19950, (894, 19795));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_02P.items.inc"
