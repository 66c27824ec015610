// The salaried person's specific expenditure statement, second face: rows of
// texts as entered, and three single texts. No rule.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_GROUP(CRvSITE_Z00420_Struct, 20487, (20478, 20479, 20480, 20481, 20482, 20483, 20484, 20485, 20486));

}  // namespace

// The rows' row number.
RV_MAKE(20486, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z004/SITE_Z00420.items.inc"
