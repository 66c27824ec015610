// The separate sheet that continues the reduction rows of the residents' foreign tax
// credit statement: its page numbers "k/n", one row per page from a count of
// 1 on, so that a sheet of one page prints "1/1".
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

RV_ITEM(CRvSITE_Z013Z2_PageCtrl, CRvPageCount<CCmxIDCtrl>, 11714, (11713), 11715, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_Z013Z2_10010, CRvPageNumber<CRvRows<CIDCalcString>>, 11715, (11713, 11714), 11713);

}  // namespace

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013Z2.items.inc"
