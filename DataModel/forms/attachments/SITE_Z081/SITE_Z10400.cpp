// The special research credit statement ("特別試験研究費に係る所得税額の特別控除
// に関する明細書", sheet kind 7104): page rows and detail rows of input; its own
// classes are the two row groups, and the three marks of a detail row's
// choice are generic flags.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_GROUP(CRvSITE_Z10400_Page_Struct, 21701,
         (21686, 21687, 21688, 21689, 21690, 21691, 21692, 21693, 21694, 21695, 21696, 21697, 21698, 21699, 21700));
RV_GROUP(CRvSITE_Z10400_Meisai_A_Struct, 21709, (21702, 21703, 21704, 21705, 21706, 21707, 21708));

}  // namespace

RV_MAKE(21700, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21702, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21703, CCmxIDGrowCalcFlag, RV_ID(21702), CCmxIsValueBCD(1), 0)
RV_MAKE(21704, CCmxIDGrowCalcFlag, RV_ID(21702), CCmxIsValueBCD(2), 0)
RV_MAKE(21705, CCmxIDGrowCalcFlag, RV_ID(21702), CCmxIsValueBCD(3), 0)
RV_MAKE(21708, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z081/SITE_Z10400.items.inc"
