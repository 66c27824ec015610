// The debt-forgiveness statement ("債務免除を受けた場合の経済的利益の総収入金額
// 不算入明細書", sheet kind 7082): a sum of five amounts and a difference.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z08200_00270, CRvChain<CIDInputCalcNumber>, 22616, (22609, 22610, 22611, 22612, 22615), "+++++");
RV_ITEM(CRvSITE_Z08200_00290, CRvChain<CIDInputCalcNumber>, 22618, (22608, 22617), "+-");

}  // namespace

RV_MAKE(22603, CCmxIDGroupDate, RV_ID(22604), RV_ID(22605), RV_ID(22606), RV_ID(22607))
RV_MAKE(22604, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z08200.items.inc"
