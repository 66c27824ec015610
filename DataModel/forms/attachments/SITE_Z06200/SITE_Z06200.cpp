// The share movement statement ("株式の異動明細書", sheet kind 7062): a head that
// copies the taxpayer's address and telephone number, page rows of entered
// texts and movement lines of a date, texts and numbers. Apart from the head
// it computes nothing, and no calculation ties the lines to the pages.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06200_00010, CRvCopy<CIDInputCalcString>, 23668, (194));
RV_ITEM(CRvSITE_Z06200_00020, CRvCopy<CIDInputCalcString>, 23669, (195));
RV_ITEM(CRvSITE_Z06200_00060, CRvCopy<CIDInputCalcString>, 23670, (200));
RV_ITEM(CRvSITE_Z06200_00070, CRvCopy<CIDInputCalcString>, 23671, (201));
RV_ITEM(CRvSITE_Z06200_00080, CRvCopy<CIDInputCalcString>, 23672, (202));

RV_GROUP(CRvSITE_Z06200_Page_Struct, 23682, (23673, 23674, 23675, 23676, 23677, 23678, 23679, 23680, 23681));

// The date of a movement line is a member of its line; its parts follow the
// date's rows. The era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06200_IdoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23683, (), 23684, 23685, 23686, 23687);
RV_ITEM(CRvSITE_Z06200_00190, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23684, (), 23683, 0);
RV_ITEM(CRvSITE_Z06200_00200, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23685, (), 23683);
RV_ITEM(CRvSITE_Z06200_00210, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23686, (), 23683);
RV_ITEM(CRvSITE_Z06200_00220, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23687, (), 23683);

RV_GROUP(CRvSITE_Z06200_Meisai_Struct, 23699,
         (23683, 23688, 23689, 23690, 23691, 23692, 23693, 23694, 23695, 23696, 23697, 23698));

}  // namespace

RV_MAKE(23681, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23692, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23693, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23695, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23696, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23698, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06200/SITE_Z06200.items.inc"
