// The statement of non-deductible consumption tax on assets
// ("資産控除対象外消費税額等の必要経費算入明細書", sheet kind 7007, group
// "Z007X0Group"), first sheet: differences of the entered amounts. Only the
// first is kept from going below 0.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z00710_00050, CRvChain<CIDInputCalcNumber>, 20536, (20534, 20535), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z00710_00120, CRvChain<CIDInputCalcNumber>, 20544, (20537, 20541, 20542, 20543), "+---");
RV_ITEM(CRvSITE_Z00710_00150, CRvChain<CIDInputCalcNumber>, 20547, (20544, 20546), "+-");
RV_ITEM(CRvSITE_Z00710_00200, CRvChain<CIDInputCalcNumber>, 20552, (20549, 20551), "+-");
RV_ITEM(CRvSITE_Z00710_00250, CRvChain<CIDInputCalcNumber>, 20557, (20554, 20556), "+-");
RV_ITEM(CRvSITE_Z00710_00300, CRvChain<CIDInputCalcNumber>, 20562, (20559, 20561), "+-");
RV_ITEM(CRvSITE_Z00710_00350, CRvChain<CIDInputCalcNumber>, 20567, (20564, 20566), "+-");

}  // namespace

#include "DataModel/forms/attachments/SITE_Z007/SITE_Z00710.items.inc"
