// The row groups of the final compensation sheet of NPR directors: the pages
// and the three detail lists, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0710_Page_Struct, 26311,
         (26299, 26300, 26301, 26302, 26303, 26304, 26305, 26306, 26307, 26308, 26309, 26310));
RV_GROUP(CRvFZS_0710_KokunaiAmbunAri_Meisai_Struct, 26318, (26312, 26313, 26314, 26315, 26316, 26317));
RV_GROUP(CRvFZS_0710_KokugaiAmbunAri_Meisai_Struct, 26325, (26319, 26320, 26321, 26322, 26323, 26324));
RV_GROUP(CRvFZS_0710_AmbunNashi_Meisai_Struct, 26332, (26326, 26327, 26328, 26329, 26330, 26331));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0710.items.inc"
