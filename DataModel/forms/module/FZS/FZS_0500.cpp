// The row group of the NPR compensation workpaper's page 1: one row per printed
// line, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0500_Meisai_Struct, 26123,
         (26110, 26111, 26112, 26113, 26114, 26115, 26116, 26117, 26118, 26119, 26120, 26121, 26122));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0500.items.inc"
