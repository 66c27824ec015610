// The row groups of the final compensation sheet of PR employees: the pages
// and the three detail lists, written by the allocation engine.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvFZS_0800_Page_Struct, 26346, (26335, 26336, 26337, 26338, 26339, 26340, 26341, 26342, 26343, 26344, 26345));
RV_GROUP(CRvFZS_0800_KokunaiAmbunAri_Meisai_Struct, 26353, (26347, 26348, 26349, 26350, 26351, 26352));
RV_GROUP(CRvFZS_0800_KokugaiAmbunAri_Meisai_Struct, 26360, (26354, 26355, 26356, 26357, 26358, 26359));
RV_GROUP(CRvFZS_0800_AmbunNashi_Meisai_Struct, 26367, (26361, 26362, 26363, 26364, 26365, 26366));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0800.items.inc"
