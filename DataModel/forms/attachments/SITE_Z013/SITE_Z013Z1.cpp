// The separate sheet that continues the payment rows of the residents' foreign tax
// credit statement: its page numbers "k/n", one row per page from a count of
// 1 on, so that a sheet of one page prints "1/1".
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

RV_ITEM(CRvSITE_Z013Z1_PageCtrl, CRvPageCount<CCmxIDCtrl>, 11709, (11708), 11710, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_Z013Z1_10010, CRvPageNumber<CRvRows<CIDCalcString>>, 11710, (11708, 11709), 11708);

}  // namespace

#include "DataModel/forms/attachments/SITE_Z013/SITE_Z013Z1.items.inc"
