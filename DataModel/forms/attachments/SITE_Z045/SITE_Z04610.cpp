// The second inherited life-insurance annuity statement ("相続等に係る生命保険
// 契約等の年金雑所得の金額の計算書", sheet kind 7046): an input form whose own items
// take over the filer's two address lines.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z04610_00010, CRvCopy<CIDInputCalcString>, 21966, (194));
RV_ITEM(CRvSITE_Z04610_00020, CRvCopy<CIDInputCalcString>, 21967, (195));

}  // namespace

RV_MAKE(21968, CCmxIDGroupDate, RV_ID(21969), RV_ID(21970), RV_ID(21971), RV_ID(21972))
RV_MAKE(21969, CCmxIDInputGengo, 0)
RV_MAKE(21975, CCmxIDInputZeroNum, 3, 2, 1, 0, 1, 0, 0)
RV_MAKE(21980, CCmxIDGroupDate, RV_ID(21981), RV_ID(21982), RV_ID(21983), RV_ID(21984))
RV_MAKE(21981, CCmxIDInputGengo, 0)
RV_MAKE(21993, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z045/SITE_Z04610.items.inc"
