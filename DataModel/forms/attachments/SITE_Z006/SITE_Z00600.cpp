// The dividend credit statement for specified securities investment trusts
// ("特定証券投資信託に係る配当控除額の計算書", sheet kind 7006, group
// "Z00600Group"): the user enters the partial credits; the statement totals
// six of them (not the four amounts 20523, 20524, 20527 and 20528) into the
// dividend credit, which starts calculating and keeps an entered value.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z00600_00200, CRvChain<CIDInputCalcNumber>, 20531, (20521, 20522, 20525, 20526, 20529, 20530),
        "++++++");

}  // namespace

#include "DataModel/forms/attachments/SITE_Z006/SITE_Z00600.items.inc"
