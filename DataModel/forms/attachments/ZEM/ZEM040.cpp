// Page 3 of the written statement on the preparation of the return ("申告書の作成に関する計算事項等記載書面(3面)", sheet
// kind 2140, model RvZEM040): free-text page that repeats the reference number of page 1.
#include "DataModel/forms/attachments/ZEM/RvZEMRules.h"

namespace {

RV_ITEM(CRvZEM040_40010, CRvCopy<CIDCalcString>, 17021, (16793));
RV_ITEM(CRvZEM040_40010_Prn, CRvGatedCopy<CIDCalcString>, 17022, (1010, 17021));

}  // namespace

#include "DataModel/forms/attachments/ZEM/ZEM040.items.inc"
