// The row groups of the NPR compensation workpaper's page 2: the exchange-rate
// rows and the three lists of day-count shares, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0510_KawaseMeisai_Struct, 26132, (26126, 26127, 26128, 26129, 26130, 26131));
RV_GROUP(CRvFZS_0510_JugyoinMeisai_Struct, 26137, (26133, 26134, 26135, 26136));
RV_GROUP(CRvFZS_0510_YakuinnMeisai_Struct, 26142, (26138, 26139, 26140, 26141));
RV_GROUP(CRvFZS_0510_FTCMeisai_Struct, 26147, (26143, 26144, 26145, 26146));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0510.items.inc"
