// The statement of assets and liabilities ("財産債務調書", sheet kind 6020,
// model RvZAI_020 of the group "ZAI_02XGroup"), its first sheet: the header
// copied from the summary table of assets and liabilities with its print
// items, the four totals over the detail rows, and the statement lines of
// the rows of categories 1 and 3 (18 on this sheet, 21 on each continuation
// page), whose page count goes to the continuation sheet's page control.
#include "DataModel/forms/attachments/ZAI/RvZAIStatement.h"

namespace {

inline constexpr RvZAILines kZai020Lines = {19930, 19917, false, 19987, 129, 130};

// clang-format off
RV_ITEM(CRvZAI_020_00010_Prn, CRvGatedCopy<CIDCalcString>, 19876, (882, 20));
RV_ITEM(CRvZAI_020_00022_PrnStr, CRvZAIYearText, 19877, (883, 12));
RV_ITEM(CRvZAI_020_00420, CRvCopy<CIDCalcBOOL>, 19878, (19756));
RV_ITEM(CRvZAI_020_00420_Prn, CRvGatedCopy<CIDCalcBOOL>, 19879, (884, 19878));
RV_ITEM(CRvZAI_020_00430, CRvCopy<CIDCalcBOOL>, 19880, (19758));
RV_ITEM(CRvZAI_020_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 19881, (884, 19880));
RV_ITEM(CRvZAI_020_00440, CRvCopy<CIDCalcBOOL>, 19882, (19760));
RV_ITEM(CRvZAI_020_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 19883, (884, 19882));
RV_ITEM(CRvZAI_020_00060, CRvCopy<CIDCalcString>, 19884, (19766));
RV_ITEM(CRvZAI_020_00060_Prn, CRvGatedCopy<CIDCalcString>, 19885, (884, 19766));
RV_ITEM(CRvZAI_020_00070, CRvCopy<CIDCalcString>, 19886, (19768));
RV_ITEM(CRvZAI_020_00070_Prn, CRvGatedCopy<CIDCalcString>, 19887, (884, 19768));
RV_ITEM(CRvZAI_020_00080, CRvCopy<CIDCalcString>, 19888, (19770));
RV_ITEM(CRvZAI_020_00080_Prn, CRvGatedCopy<CIDCalcString>, 19889, (884, 19770));
RV_ITEM(CRvZAI_020_00090, CRvCopy<CIDCalcString>, 19890, (19772));
RV_ITEM(CRvZAI_020_00090_Prn, CRvGatedCopy<CIDCalcString>, 19891, (884, 19772));
RV_ITEM(CRvZAI_020_00120, CRvCopy<CIDCalcString>, 19892, (19775));
RV_ITEM(CRvZAI_020_00120_Prn, CRvGatedCopy<CIDCalcString>, 19893, (885, 19775));
RV_ITEM(CRvZAI_020_00130, CRvCopy<CIDCalcString>, 19894, (19777));
RV_ITEM(CRvZAI_020_00130_Prn, CRvGatedCopy<CIDCalcString>, 19895, (885, 19777));
RV_ITEM(CRvZAI_020_00150, CRvCopy<CIDCalcBOOL>, 19896, (19785));
RV_ITEM(CRvZAI_020_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 19897, (886, 19785));
RV_ITEM(CRvZAI_020_00160, CRvCopy<CIDCalcBOOL>, 19898, (19787));
RV_ITEM(CRvZAI_020_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 19899, (886, 19787));
RV_ITEM(CRvZAI_020_00170, CRvCopy<CIDCalcBOOL>, 19900, (19789));
RV_ITEM(CRvZAI_020_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 19901, (886, 19789));
RV_ITEM(CRvZAI_020_00180, CRvCopy<CIDCalcString>, 19902, (19791));
RV_ITEM(CRvZAI_020_00180_Prn, CRvGatedCopy<CIDCalcString>, 19903, (886, 19791));
RV_ITEM(CRvZAI_020_00190, CRvCopy<CIDCalcString>, 19904, (19793));
RV_ITEM(CRvZAI_020_00190_Prn, CRvGatedCopy<CIDCalcString>, 19905, (886, 19793));
RV_ITEM(CRvZAI_020_00200, CRvCopy<CIDCalcString>, 19906, (19795));
RV_ITEM(CRvZAI_020_00200_Prn, CRvGatedCopy<CIDCalcString>, 19907, (886, 19795));
RV_ITEM(CRvZAI_020_00340, CRvZAIRowSum, 19908, (19748, 19735, 19745), rvzai::Take::Foreign);
RV_ITEM(CRvZAI_020_00350, CRvZAIRowSum, 19909, (19748, 19735, 19736, 19745), rvzai::Take::ForeignSecurities);
RV_ITEM(CRvZAI_020_00370, CRvZAIRowSum, 19911, (19748, 19735, 19745), rvzai::Take::NotDebt);
RV_ITEM(CRvZAI_020_00380, CRvZAIRowSum, 19912, (19748, 19735, 19745), rvzai::Take::Debt);
RV_ITEM(CRvZAI_020_Meisai_Ctrl, CRvZAIStatementLines, 19916,
        (19748, 19735, 19736, 19737, 19738, 19740, 19741, 19742, 19743, 19744, 19745, 19746), kZai020Lines);
RV_GROUP(CRvZAI_020_Meisai_Struct, 19930,
         (19917, 19918, 19919, 19920, 19921, 19922, 19923, 19924, 19925, 19926, 19927, 19928, 19929));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_020.items.inc"
