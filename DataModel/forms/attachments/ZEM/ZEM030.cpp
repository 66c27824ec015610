// Page 2 of the written statement on the preparation of the return ("申告書の作成に関する計算事項等記載書面(2面)", sheet
// kind 2130, model RvZEM030): free-text page that repeats the reference number of page 1.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

RV_ITEM(CRvZEM030_20010, CRvCopy<CIDCalcString>, 16900, (16793));
RV_ITEM(CRvZEM030_20010_Prn, CRvGatedCopy<CIDCalcString>, 16901, (1007, 16900));

}  // namespace

#include "DataModel/forms/attachments/ZEM/ZEM030.items.inc"
