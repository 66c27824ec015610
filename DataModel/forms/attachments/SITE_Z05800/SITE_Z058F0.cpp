// The calculation sheet of the 2014 statement of inheritance tax added to
// the acquisition cost (sheet kind 7058, with the statement): three sums of
// entered amounts and the difference of the second and third, floored at 0.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z058F0_00050, CRvChain<CIDInputCalcNumber>, 23153, (23149, 23150, 23151, 23152), "++++");
RV_ITEM(CRvSITE_Z058F0_00080, CRvChain<CIDInputCalcNumber>, 23156, (23154, 23155), "++");
RV_ITEM(CRvSITE_Z058F0_00130, CRvChain<CIDInputCalcNumber>, 23162, (23157, 23158, 23159, 23160, 23161), "+++++");
RV_ITEM(CRvSITE_Z058F0_00140, CRvChain<CIDInputCalcNumber>, 23163, (23156, 23162), "+-", RvFloorAtZero);

}  // namespace

#include "DataModel/forms/attachments/SITE_Z05800/SITE_Z058F0.items.inc"
