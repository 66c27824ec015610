// The beef cattle sale tax statement ("肉用牛の売却による所得の税額計算書(兼確定
// 申告書付表)", sheet kind 7003, group "Z00300Group"): four paired differences,
// a difference kept from going below 0, a tax of 5 % of an entered amount in
// whole yen and the final total. Every calculated item starts calculating and
// keeps what the user enters once switched to input.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

inline constexpr RvProportion kFivePercent = {RvProportionOrder::ByRate, "0.05", 0, CMX_ROUND_DOWN};

RV_ITEM(CRvSITE_Z00300_00120, CRvChain<CIDInputCalcNumber>, 20393, (20384, 20388), "+-");
RV_ITEM(CRvSITE_Z00300_00130, CRvChain<CIDInputCalcNumber>, 20394, (20385, 20390), "+-");
RV_ITEM(CRvSITE_Z00300_00140, CRvChain<CIDInputCalcNumber>, 20395, (20386, 20391), "+-");
RV_ITEM(CRvSITE_Z00300_00150, CRvChain<CIDInputCalcNumber>, 20396, (20387, 20392), "+-");
RV_ITEM(CRvSITE_Z00300_00280, CRvChain<CIDInputCalcNumber>, 20399, (20397, 20398), "+-");
RV_ITEM(CRvSITE_Z00300_00310, CRvChain<CIDInputCalcNumber>, 20402, (20399, 20401), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z00300_00330, CRvProportion<CIDInputCalcNumber>, 20404, (20403), kFivePercent);
RV_ITEM(CRvSITE_Z00300_00350, CRvChain<CIDInputCalcNumber>, 20406, (20404, 20405), "+-");
RV_ITEM(CRvSITE_Z00300_00360, CRvChain<CIDInputCalcNumber>, 20407, (20402, 20406), "++");

}  // namespace

#include "DataModel/forms/attachments/SITE_Z003/SITE_Z00300.items.inc"
