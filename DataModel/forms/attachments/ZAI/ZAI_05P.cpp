// The second print copy of the statement of foreign assets (model RvZAI_05P
// of the group "ZAI_050Group"): the header print items under the options
// 941 to 946, and the era year as a number (null while the year is null)
// with its two-digit text.
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_05P_00010_Prn, CRvGatedCopy<CIDCalcString>, 20199, (941, 20));
RV_ITEM(CRvZAI_05P_00022_Prn, CRvGatedCopy<CIDCalcNumber>, 20200, (942, 12));
RV_ITEM(CRvZAI_05P_00022_PrnStr, CRvFormat<CIDCalcString>, 20201, (20200), "%02d");
RV_ITEM(CRvZAI_05P_00060_Prn, CRvGatedCopy<CIDCalcString>, 20205, (943, 20029));
RV_ITEM(CRvZAI_05P_00070_Prn, CRvGatedCopy<CIDCalcString>, 20206, (943, 20031));
RV_ITEM(CRvZAI_05P_00080_Prn, CRvGatedCopy<CIDCalcString>, 20207, (943, 20033));
RV_ITEM(CRvZAI_05P_00090_Prn, CRvGatedCopy<CIDCalcString>, 20208, (943, 20035));
RV_ITEM(CRvZAI_05P_00120_Prn, CRvGatedCopy<CIDCalcString>, 20209, (944, 20038));
RV_ITEM(CRvZAI_05P_00130_Prn, CRvGatedCopy<CIDCalcString>, 20210, (944, 20040));
RV_ITEM(CRvZAI_05P_00140_Prn, CRvGatedCopy<CIDCalcString>, 20211, (945, 24));
RV_ITEM(CRvZAI_05P_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 20212, (946, 20048));
RV_ITEM(CRvZAI_05P_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 20213, (946, 20050));
RV_ITEM(CRvZAI_05P_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 20214, (946, 20052));
RV_ITEM(CRvZAI_05P_00180_Prn, CRvGatedCopy<CIDCalcString>, 20215, (946, 20054));
RV_ITEM(CRvZAI_05P_00190_Prn, CRvGatedCopy<CIDCalcString>, 20216, (946, 20056));
RV_ITEM(CRvZAI_05P_00200_Prn, CRvGatedCopy<CIDCalcString>, 20217, (946, 20058));
RV_ITEM(CRvZAI_05P_00420_Prn, CRvGatedCopy<CIDCalcBOOL>, 20202, (943, 20140));
RV_ITEM(CRvZAI_05P_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 20203, (943, 20142));
RV_ITEM(CRvZAI_05P_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 20204, (943, 20144));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_05P.items.inc"
