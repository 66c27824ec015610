// The statement of foreign assets ("国外財産調書", sheet kind 6050, model
// RvZAI_050 of the group "ZAI_050Group"): the header copied from the summary
// table of foreign assets with its print items, the total of the foreign
// rows, the statement lines of the category-2 rows (15 to a page, the text
// 19739 included) and the statement's own page mechanism: page row k is
// page k + 1, and the page numbers run from 1.
#include "DataModel/forms/attachments/ZAI/RvZAIStatement.h"

namespace {

inline constexpr RvZAILines kZai050Lines = {20191, 20177, true, 20175, 131, 131};
inline constexpr RvZAIPages kZai050Pages = {20175, 20196, 20195, 1, 20172, -1, 20173};

// clang-format off
RV_ITEM(CRvZAI_050_00010_Prn, CRvGatedCopy<CIDCalcString>, 20138, (934, 20));
RV_ITEM(CRvZAI_050_00060, CRvCopy<CIDCalcString>, 20146, (20029));
RV_ITEM(CRvZAI_050_00060_Prn, CRvGatedCopy<CIDCalcString>, 20147, (936, 20029));
RV_ITEM(CRvZAI_050_00070, CRvCopy<CIDCalcString>, 20148, (20031));
RV_ITEM(CRvZAI_050_00070_Prn, CRvGatedCopy<CIDCalcString>, 20149, (936, 20031));
RV_ITEM(CRvZAI_050_00080, CRvCopy<CIDCalcString>, 20150, (20033));
RV_ITEM(CRvZAI_050_00080_Prn, CRvGatedCopy<CIDCalcString>, 20151, (936, 20033));
RV_ITEM(CRvZAI_050_00090, CRvCopy<CIDCalcString>, 20152, (20035));
RV_ITEM(CRvZAI_050_00090_Prn, CRvGatedCopy<CIDCalcString>, 20153, (936, 20035));
RV_ITEM(CRvZAI_050_00120, CRvCopy<CIDCalcString>, 20154, (20038));
RV_ITEM(CRvZAI_050_00120_Prn, CRvGatedCopy<CIDCalcString>, 20155, (937, 20038));
RV_ITEM(CRvZAI_050_00130, CRvCopy<CIDCalcString>, 20156, (20040));
RV_ITEM(CRvZAI_050_00130_Prn, CRvGatedCopy<CIDCalcString>, 20157, (937, 20040));
RV_ITEM(CRvZAI_050_00150, CRvCopy<CIDCalcBOOL>, 20158, (20048));
RV_ITEM(CRvZAI_050_00150_Prn, CRvGatedCopy<CIDCalcBOOL>, 20159, (938, 20048));
RV_ITEM(CRvZAI_050_00160, CRvCopy<CIDCalcBOOL>, 20160, (20050));
RV_ITEM(CRvZAI_050_00160_Prn, CRvGatedCopy<CIDCalcBOOL>, 20161, (938, 20050));
RV_ITEM(CRvZAI_050_00170, CRvCopy<CIDCalcBOOL>, 20162, (20052));
RV_ITEM(CRvZAI_050_00170_Prn, CRvGatedCopy<CIDCalcBOOL>, 20163, (938, 20052));
RV_ITEM(CRvZAI_050_00180, CRvCopy<CIDCalcString>, 20164, (20054));
RV_ITEM(CRvZAI_050_00180_Prn, CRvGatedCopy<CIDCalcString>, 20165, (938, 20054));
RV_ITEM(CRvZAI_050_00190, CRvCopy<CIDCalcString>, 20166, (20056));
RV_ITEM(CRvZAI_050_00190_Prn, CRvGatedCopy<CIDCalcString>, 20167, (938, 20056));
RV_ITEM(CRvZAI_050_00200, CRvCopy<CIDCalcString>, 20168, (20058));
RV_ITEM(CRvZAI_050_00200_Prn, CRvGatedCopy<CIDCalcString>, 20169, (938, 20058));
RV_ITEM(CRvZAI_050_00420, CRvCopy<CIDCalcBOOL>, 20140, (20019));
RV_ITEM(CRvZAI_050_00420_Prn, CRvGatedCopy<CIDCalcBOOL>, 20141, (936, 20140));
RV_ITEM(CRvZAI_050_00430, CRvCopy<CIDCalcBOOL>, 20142, (20021));
RV_ITEM(CRvZAI_050_00430_Prn, CRvGatedCopy<CIDCalcBOOL>, 20143, (936, 20142));
RV_ITEM(CRvZAI_050_00440, CRvCopy<CIDCalcBOOL>, 20144, (20023));
RV_ITEM(CRvZAI_050_00440_Prn, CRvGatedCopy<CIDCalcBOOL>, 20145, (936, 20144));
RV_ITEM(CRvZAI_050_00022_PrnStr, CRvZAIYearText, 20139, (935, 12));
RV_ITEM(CRvZAI_050_00350, CRvZAIRowSum, 20170, (19748, 19735, 19745), rvzai::Take::Foreign);
RV_ITEM(CRvZAI_050_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 20137, (20136));
RV_ITEM(CRvZAI_050_00410, CRvZAIPageNumber, 20173, (20176));
RV_ITEM(CRvZAI_050_Meisai_Ctrl, CRvZAIStatementLines, 20176,
        (19748, 19735, 19736, 19737, 19738, 19739, 19740, 19741, 19742, 19743, 19744, 19745, 19746), kZai050Lines);
RV_GROUP(CRvZAI_050_Meisai_Struct, 20191,
         (20177, 20178, 20179, 20180, 20181, 20182, 20183, 20184, 20185, 20186, 20187, 20188, 20189, 20190));
RV_ITEM(CRvZAI_050_Page_Ctrl, CRvZAIPageCtrl, 20174, (20175, 20192, 20193, 20194, 20196, 20176), kZai050Pages);
RV_GROUP(CRvZAI_050_Page_Struct, 20196, (20192, 20193, 20194, 20195));
// clang-format on

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(20195, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/ZAI/ZAI_050.items.inc"
