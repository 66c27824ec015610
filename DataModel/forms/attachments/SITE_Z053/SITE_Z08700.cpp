// The building credit statement of the regional revitalisation areas ("地方
// 活力向上地域等特定建物等取得の特別控除明細書", sheet kind 7087): plain inputs and
// the two marks of a choice, compared as amounts.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z08700_00070, CRvMark<CIDCalcBOOL>, 22818, (22817), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08700_00080, CRvMark<CIDCalcBOOL>, 22819, (22817), 2, RvChoice::Amount);

}  // namespace

RV_MAKE(22812, CCmxIDGroupDate, RV_ID(22813), RV_ID(22814), RV_ID(22815), RV_ID(22816))
RV_MAKE(22813, CCmxIDInputGengo, 1)
RV_MAKE(22817, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22824, CCmxIDGroupDate, RV_ID(22825), RV_ID(22826), RV_ID(22827), RV_ID(22828))
RV_MAKE(22825, CCmxIDInputGengo, 1)
RV_MAKE(22829, CCmxIDGroupDate, RV_ID(22830), RV_ID(22831), RV_ID(22832), RV_ID(22833))
RV_MAKE(22830, CCmxIDInputGengo, 1)
RV_MAKE(22835, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z08700.items.inc"
