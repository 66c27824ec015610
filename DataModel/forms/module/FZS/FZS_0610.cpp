// The row groups of the PR compensation workpaper's page 2: the exchange-rate
// rows and the three lists of day-count shares, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0610_KawaseMeisai_Struct, 26203, (26197, 26198, 26199, 26200, 26201, 26202));
RV_GROUP(CRvFZS_0610_JugyoinMeisai_Struct, 26208, (26204, 26205, 26206, 26207));
RV_GROUP(CRvFZS_0610_YakuinnMeisai_Struct, 26213, (26209, 26210, 26211, 26212));
RV_GROUP(CRvFZS_0610_FTCMeisai_Struct, 26218, (26214, 26215, 26216, 26217));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0610.items.inc"
