// The row groups of the final compensation sheet of PR directors: the pages
// and the three detail lists, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0810_Page_Struct, 26381, (26370, 26371, 26372, 26373, 26374, 26375, 26376, 26377, 26378, 26379, 26380));
RV_GROUP(CRvFZS_0810_KokunaiAmbunAri_Meisai_Struct, 26388, (26382, 26383, 26384, 26385, 26386, 26387));
RV_GROUP(CRvFZS_0810_KokugaiAmbunAri_Meisai_Struct, 26395, (26389, 26390, 26391, 26392, 26393, 26394));
RV_GROUP(CRvFZS_0810_AmbunNashi_Meisai_Struct, 26402, (26396, 26397, 26398, 26399, 26400, 26401));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0810.items.inc"
