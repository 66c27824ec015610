// The certified housing credit statement ("認定住宅等新築等特別税額控除額の計算
// 明細書", sheet kind 7081): the credit, 10 % of an amount rounded down to
// hundreds, and a remainder that is one amount less six others, not below 0.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

inline constexpr RvProportion kZ081Tenth = {RvProportionOrder::ByRate, "0.1", 2, CMX_ROUND_DOWN};

RV_ITEM(CRvSITE_Z08100_00220, CRvProportion<CIDInputCalcNumber>, 21730, (21729), kZ081Tenth);
RV_ITEM(CRvSITE_Z08100_00310, CRvChain<CIDInputCalcNumber>, 21739, (21732, 21733, 21734, 21735, 21736, 21737, 21738),
        "+------", RvFloorAtZero);

}  // namespace

RV_MAKE(21716, CCmxIDGroupDate, RV_ID(21717), RV_ID(21718), RV_ID(21719), RV_ID(21720))
RV_MAKE(21717, CCmxIDInputGengo, 0)
RV_MAKE(21721, CCmxIDInputZeroNum, 11, 2, 1, 0, 1, 0, 0)
RV_MAKE(21722, CCmxIDInputZeroNum, 11, 2, 1, 0, 1, 0, 0)
RV_MAKE(21727, CCmxIDInputZeroNum, 3, 1, 1, 0, 1, 0, 0)
RV_MAKE(21743, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z081/SITE_Z08100.items.inc"
