// The asset and debt detail rows (model RvZAI_Meisai of the group
// "MainData"): every asset and debt is entered once as a row, and the four
// asset sheets read the same rows by category (1 asset, 2 foreign asset,
// 3 debt) and kind code. The rows are taken in the order the registry keeps
// them; nothing here sorts them.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvZAI_Meisai_Struct, 19748,
         (19735, 19736, 19737, 19738, 19739, 19740, 19741, 19742, 19743, 19744, 19745, 19746, 19747));

}  // namespace

// --- generic items ------------------------------------------------------------------------------------

RV_MAKE(19735, CCmxIDGrowInputNumber, "1")
RV_MAKE(19738, CCmxIDGrowInputNumber, "0")
RV_MAKE(19747, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/ZAI/ZAI_Meisai.items.inc"
