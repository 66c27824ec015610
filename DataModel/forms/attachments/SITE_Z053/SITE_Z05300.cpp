// The employment credit statement of the specified reconstruction industry
// areas ("特定復興産業集積区域の被災雇用者等雇用等の特別控除の明細書", sheet kind
// 7053): plain inputs and the two marks of a choice read as a whole number.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z05300_00200, CRvMark<CIDCalcBOOL>, 22339, (22338), 2);
RV_ITEM(CRvSITE_Z05300_00210, CRvMark<CIDCalcBOOL>, 22340, (22338), 1);

}  // namespace

RV_MAKE(22324, CCmxIDGroupDate, RV_ID(22325), RV_ID(22326), RV_ID(22327), RV_ID(22328))
RV_MAKE(22325, CCmxIDInputGengo, 1)
RV_MAKE(22331, CCmxIDGroupDate, RV_ID(22332), RV_ID(22333), RV_ID(22334), RV_ID(22335))
RV_MAKE(22332, CCmxIDInputGengo, 1)
RV_MAKE(22338, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z05300.items.inc"
