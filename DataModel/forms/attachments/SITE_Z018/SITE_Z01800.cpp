// The exploration reserve statement ("探鉱準備金及び新鉱床探鉱費の特別控除明細書",
// sheet kind 7018): a single page of amounts and two dates, with a 12 %
// amount, a difference floored at 0, the remainder and half of it, a second
// floored difference and two sums. Every calculated figure starts calculated
// and the user may type over it.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// Rounded once at the end to whole units, rounding down.
inline constexpr RvProportion kZ01800Twelve = {RvProportionOrder::ByRate, "0.12", 0, CMX_ROUND_DOWN};
inline constexpr RvProportion kZ01800Half = {RvProportionOrder::ByRate, "0.5", 0, CMX_ROUND_DOWN};

RV_ITEM(CRvSITE_Z01800_00040, CRvProportion<CIDInputCalcNumber>, 21144, (21143), kZ01800Twelve);
RV_ITEM(CRvSITE_Z01800_00080, CRvChain<CIDInputCalcNumber>, 21148, (21146, 21147), "+-", RvFloorAtZero);
// The remainder takes the floored difference, never a negative one.
RV_ITEM(CRvSITE_Z01800_00090, CRvChain<CIDInputCalcNumber>, 21149, (21145, 21148), "+-");
RV_ITEM(CRvSITE_Z01800_00100, CRvProportion<CIDInputCalcNumber>, 21150, (21149), kZ01800Half);
RV_ITEM(CRvSITE_Z01800_00160, CRvChain<CIDInputCalcNumber>, 21160, (21158, 21159), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z01800_00280, CRvChain<CIDInputCalcNumber>, 21168, (21166, 21167), "++");
RV_ITEM(CRvSITE_Z01800_00310, CRvChain<CIDInputCalcNumber>, 21171, (21169, 21170), "++");

}  // namespace

RV_MAKE(21153, CCmxIDGroupDate, RV_ID(21154), RV_ID(21155), RV_ID(21156), RV_ID(21157))
RV_MAKE(21154, CCmxIDInputGengo, 0)
RV_MAKE(21174, CCmxIDGroupDate, RV_ID(21175), RV_ID(21176), RV_ID(21177), RV_ID(21178))
RV_MAKE(21175, CCmxIDInputGengo, 0)
RV_MAKE(21182, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z018/SITE_Z01800.items.inc"
