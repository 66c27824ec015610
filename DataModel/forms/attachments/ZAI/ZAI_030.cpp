// The continuation sheet of the statement of assets and liabilities (model
// RvZAI_030 of the group "ZAI_02XGroup"): the heading of each further page,
// copied from the summary table with its print items, and the statement's
// page mechanism. The first page is the statement's own sheet, so page row
// k is page k + 2 and the page numbers run from 2; with one page the
// continuation total and its single page-number row stay empty.
#include "DataModel/forms/attachments/ZAI/RvZAIStatement.h"

namespace {

inline constexpr RvZAIPages kZai030Pages = {19987, 19991, 19990, 2, 19984, 19915, 19985};

// clang-format off
RV_ITEM(CRvZAI_030_00010_Prn, CRvGatedCopy<CIDCalcString>, 19952, (897, 20));
RV_ITEM(CRvZAI_030_00022_PrnStr, CRvZAIYearText, 19953, (898, 12));
RV_ITEM(CRvZAI_030_00430, CRvCopy<CIDCalcBOOL>, 19954, (19756));
RV_ITEM(CRvZAI_030_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 19955, (899, 19954));
RV_ITEM(CRvZAI_030_00440, CRvCopy<CIDCalcBOOL>, 19956, (19758));
RV_ITEM(CRvZAI_030_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 19957, (899, 19956));
RV_ITEM(CRvZAI_030_00450, CRvCopy<CIDCalcBOOL>, 19958, (19760));
RV_ITEM(CRvZAI_030_00450_Prn, CRvGatedCopy<CIDCalcBOOL>, 19959, (899, 19958));
RV_ITEM(CRvZAI_030_00060, CRvCopy<CIDCalcString>, 19960, (19766));
RV_ITEM(CRvZAI_030_00060_Prn, CRvGatedCopy<CIDCalcString>, 19961, (899, 19766));
RV_ITEM(CRvZAI_030_00070, CRvCopy<CIDCalcString>, 19962, (19768));
RV_ITEM(CRvZAI_030_00070_Prn, CRvGatedCopy<CIDCalcString>, 19963, (899, 19768));
RV_ITEM(CRvZAI_030_00080, CRvCopy<CIDCalcString>, 19964, (19770));
RV_ITEM(CRvZAI_030_00080_Prn, CRvGatedCopy<CIDCalcString>, 19965, (899, 19770));
RV_ITEM(CRvZAI_030_00090, CRvCopy<CIDCalcString>, 19966, (19772));
RV_ITEM(CRvZAI_030_00090_Prn, CRvGatedCopy<CIDCalcString>, 19967, (899, 19772));
RV_ITEM(CRvZAI_030_00120, CRvCopy<CIDCalcString>, 19968, (19775));
RV_ITEM(CRvZAI_030_00120_Prn, CRvGatedCopy<CIDCalcString>, 19969, (900, 19775));
RV_ITEM(CRvZAI_030_00130, CRvCopy<CIDCalcString>, 19970, (19777));
RV_ITEM(CRvZAI_030_00130_Prn, CRvGatedCopy<CIDCalcString>, 19971, (900, 19777));
RV_ITEM(CRvZAI_030_00150, CRvCopy<CIDCalcBOOL>, 19972, (19785));
RV_ITEM(CRvZAI_030_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 19973, (901, 19785));
RV_ITEM(CRvZAI_030_00160, CRvCopy<CIDCalcBOOL>, 19974, (19787));
RV_ITEM(CRvZAI_030_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 19975, (901, 19787));
RV_ITEM(CRvZAI_030_00170, CRvCopy<CIDCalcBOOL>, 19976, (19789));
RV_ITEM(CRvZAI_030_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 19977, (901, 19789));
RV_ITEM(CRvZAI_030_00180, CRvCopy<CIDCalcString>, 19978, (19791));
RV_ITEM(CRvZAI_030_00180_Prn, CRvGatedCopy<CIDCalcString>, 19979, (901, 19791));
RV_ITEM(CRvZAI_030_00190, CRvCopy<CIDCalcString>, 19980, (19793));
RV_ITEM(CRvZAI_030_00190_Prn, CRvGatedCopy<CIDCalcString>, 19981, (901, 19793));
RV_ITEM(CRvZAI_030_00200, CRvCopy<CIDCalcString>, 19982, (19795));
RV_ITEM(CRvZAI_030_00200_Prn, CRvGatedCopy<CIDCalcString>, 19983, (901, 19795));
RV_ITEM(CRvZAI_030_Page_Ctrl, CRvZAIPageCtrl, 19986, (19987, 19988, 19989, 19991, 19916), kZai030Pages);
RV_GROUP(CRvZAI_030_Page_Struct, 19991, (19988, 19989, 19990));
// clang-format on

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(19990, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/ZAI/ZAI_030.items.inc"
