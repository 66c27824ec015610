// Page 2 of the written statement on the review of the return ("申告書に関する審査事項等記載書面(2面)", sheet kind
// 2170, model RvZEM070): free-text page that repeats the reference number of page 1.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

RV_ITEM(CRvZEM070_20010, CRvCopy<CIDCalcString>, 17317, (17210));
RV_ITEM(CRvZEM070_20010_Prn, CRvGatedCopy<CIDCalcString>, 17318, (1027, 17317));

}  // namespace

#include "DataModel/forms/attachments/ZEM/ZEM070.items.inc"
