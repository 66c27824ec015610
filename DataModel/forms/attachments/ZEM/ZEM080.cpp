// Page 3 of the written statement on the review of the return ("申告書に関する審査事項等記載書面(3面)", sheet kind
// 2180, model RvZEM080): free-text page that repeats the reference number of page 1.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

RV_ITEM(CRvZEM080_40010, CRvCopy<CIDCalcString>, 17438, (17210));
RV_ITEM(CRvZEM080_40010_Prn, CRvGatedCopy<CIDCalcString>, 17439, (1030, 17438));

}  // namespace

#include "DataModel/forms/attachments/ZEM/ZEM080.items.inc"
