// The row groups of the NPR compensation workpaper's page 3: the page row of
// day sums, the travel rows and the days abroad of each company, written by
// the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0520_Page_Struct, 26154, (26151, 26152, 26153));
RV_GROUP(CRvFZS_0520_TravelMeisai_Struct, 26160, (26155, 26156, 26157, 26158, 26159));
RV_GROUP(CRvFZS_0520_ShukkokusakiMeisai_Struct, 26179,
         (26161, 26162, 26163, 26164, 26165, 26166, 26167, 26168, 26169, 26170, 26171, 26172, 26173, 26174, 26175,
          26176, 26177, 26178));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0520.items.inc"
