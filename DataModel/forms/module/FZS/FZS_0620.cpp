// The row groups of the PR compensation workpaper's page 3: the page row of
// day sums, the travel rows and the days abroad of each company, written by
// the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0620_Page_Struct, 26225, (26222, 26223, 26224));
RV_GROUP(CRvFZS_0620_TravelMeisai_Struct, 26231, (26226, 26227, 26228, 26229, 26230));
RV_GROUP(CRvFZS_0620_ShukkokusakiMeisai_Struct, 26250,
         (26232, 26233, 26234, 26235, 26236, 26237, 26238, 26239, 26240, 26241, 26242, 26243, 26244, 26245, 26246,
          26247, 26248, 26249));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0620.items.inc"
