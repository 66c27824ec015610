// The first inherited life-insurance annuity statement ("相続等に係る生命保険
// 契約等の年金雑所得の金額の計算書(所法第185条等)", sheet kind 7045): an input form
// whose own items take over the filer's two address lines.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z04510_00010, CRvCopy<CIDInputCalcString>, 21903, (194));
RV_ITEM(CRvSITE_Z04510_00020, CRvCopy<CIDInputCalcString>, 21904, (195));

}  // namespace

RV_MAKE(21905, CCmxIDGroupDate, RV_ID(21906), RV_ID(21907), RV_ID(21908), RV_ID(21909))
RV_MAKE(21906, CCmxIDInputGengo, 0)
RV_MAKE(21912, CCmxIDInputZeroNum, 3, 2, 1, 0, 1, 0, 0)
RV_MAKE(21914, CCmxIDInputZeroNum, 3, 2, 1, 0, 1, 0, 0)
RV_MAKE(21919, CCmxIDGroupDate, RV_ID(21920), RV_ID(21921), RV_ID(21922), RV_ID(21923))
RV_MAKE(21920, CCmxIDInputGengo, 0)
RV_MAKE(21932, CCmxIDGroupDate, RV_ID(21933), RV_ID(21934), RV_ID(21935), RV_ID(21936))
RV_MAKE(21933, CCmxIDInputGengo, 0)

#include "DataModel/forms/attachments/SITE_Z045/SITE_Z04510.items.inc"
