// The second print copy of the continuation sheet (model RvZAI_03P of the
// group "ZAI_02XGroup"): the heading print items under the options 904 to
// 908, and the era year as a number (null while the year is null) with its
// two-digit text.
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_03P_00010_Prn, CRvGatedCopy<CIDCalcString>, 19994, (904, 20));
RV_ITEM(CRvZAI_03P_00022_Prn, CRvGatedCopy<CIDCalcNumber>, 19995, (905, 12));
RV_ITEM(CRvZAI_03P_00022_PrnStr, CRvFormat<CIDCalcString>, 19996, (19995), "%02d");
RV_ITEM(CRvZAI_03P_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 19997, (906, 19954));
RV_ITEM(CRvZAI_03P_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 19998, (906, 19956));
RV_ITEM(CRvZAI_03P_00450_Prn, CRvGatedCopy<CIDCalcBOOL>, 19999, (906, 19958));
RV_ITEM(CRvZAI_03P_00060_Prn, CRvGatedCopy<CIDCalcString>, 20000, (906, 19766));
RV_ITEM(CRvZAI_03P_00070_Prn, CRvGatedCopy<CIDCalcString>, 20001, (906, 19768));
RV_ITEM(CRvZAI_03P_00080_Prn, CRvGatedCopy<CIDCalcString>, 20002, (906, 19770));
RV_ITEM(CRvZAI_03P_00090_Prn, CRvGatedCopy<CIDCalcString>, 20003, (906, 19772));
RV_ITEM(CRvZAI_03P_00120_Prn, CRvGatedCopy<CIDCalcString>, 20004, (907, 19775));
RV_ITEM(CRvZAI_03P_00130_Prn, CRvGatedCopy<CIDCalcString>, 20005, (907, 19777));
RV_ITEM(CRvZAI_03P_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 20006, (908, 19785));
RV_ITEM(CRvZAI_03P_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 20007, (908, 19787));
RV_ITEM(CRvZAI_03P_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 20008, (908, 19789));
RV_ITEM(CRvZAI_03P_00180_Prn, CRvGatedCopy<CIDCalcString>, 20009, (908, 19791));
RV_ITEM(CRvZAI_03P_00190_Prn, CRvGatedCopy<CIDCalcString>, 20010, (908, 19793));
RV_ITEM(CRvZAI_03P_00200_Prn, CRvGatedCopy<CIDCalcString>, 20011, (908, 19795));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_03P.items.inc"
