// The page numbers of the share transfer statements: each statement has two
// sets of pages (KZ1 and KZ2 of the general statement, T_KZ1 and T_KZ2 of
// the statement for the exercise of specified rights), each page numbered
// "position/pages". A set's page count is typed in; its control empties the
// page-number rows and gives one row per page from a count of 1 on, so that
// a statement of one page prints "1/1".
#include "DataModel/forms/kit/RvKitControls.h"

namespace {

RV_ITEM(CRvSITE_KZ1_PageCtrl, CRvPageCount<CCmxIDCtrl>, 12431, (12430), 12432, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_KZ1_00210, CRvPageNumber<CRvRows<CIDCalcString>>, 12432, (12430), 12430);

RV_ITEM(CRvSITE_T_KZ1_PageCtrl, CRvPageCount<CCmxIDCtrl>, 12436, (12435), 12437, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_T_KZ1_00210, CRvPageNumber<CRvRows<CIDCalcString>>, 12437, (12435), 12435);

RV_ITEM(CRvSITE_KZ2_PageCtrl, CRvPageCount<CCmxIDCtrl>, 12441, (12440), 12442, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_KZ2_00210, CRvPageNumber<CRvRows<CIDCalcString>>, 12442, (12440), 12440);

RV_ITEM(CRvSITE_T_KZ2_PageCtrl, CRvPageCount<CCmxIDCtrl>, 12446, (12445), 12447, RvPageRows::FromOnePage);
RV_ITEM(CRvSITE_T_KZ2_00210, CRvPageNumber<CRvRows<CIDCalcString>>, 12447, (12445), 12445);

}  // namespace

#include "DataModel/forms/attachments/SITE_KI/SITE_KZ.items.inc"
