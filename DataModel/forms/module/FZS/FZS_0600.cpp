// The row group of the PR compensation workpaper's page 1: one row per printed
// line, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0600_Meisai_Struct, 26194,
         (26182, 26183, 26184, 26185, 26186, 26187, 26188, 26189, 26190, 26191, 26192, 26193));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0600.items.inc"
