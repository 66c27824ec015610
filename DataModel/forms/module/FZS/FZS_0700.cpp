// The row groups of the final compensation sheet of NPR employees: the pages,
// the three detail lists and the days-in/days-out lines, written by the
// allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0700_Page_Struct, 26267,
         (26253, 26254, 26255, 26256, 26257, 26258, 26259, 26260, 26261, 26262, 26263, 26264, 26265, 26266));
RV_GROUP(CRvFZS_0700_KokunaiAmbunAri_Meisai_Struct, 26274, (26268, 26269, 26270, 26271, 26272, 26273));
RV_GROUP(CRvFZS_0700_KokugaiAmbunAri_Meisai_Struct, 26281, (26275, 26276, 26277, 26278, 26279, 26280));
RV_GROUP(CRvFZS_0700_AmbunNashi_Meisai_Struct, 26288, (26282, 26283, 26284, 26285, 26286, 26287));
RV_GROUP(CRvFZS_0700_DIDO_Meisai_Struct, 26296, (26289, 26290, 26291, 26292, 26293, 26294, 26295));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0700.items.inc"
