// The disaster-prevention reserve statement of quarries and open-cut coal
// mines ("岩石採取場及び露天石炭採掘場の特定災害防止準備金明細書", sheet kind 7056):
// rows with a chain of a sum and three differences, each from its own row
// and each taking a figure the user typed over as it stands.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z05600_00120, CRvChain<CRvRows<CIDInputCalcNumber>>, 22580, (22578, 22579), "++");
RV_ITEM(CRvSITE_Z05600_00140, CRvChain<CRvRows<CIDInputCalcNumber>>, 22582, (22581, 22580), "+-");
RV_ITEM(CRvSITE_Z05600_00180, CRvChain<CRvRows<CIDInputCalcNumber>>, 22586, (22582, 22585), "+-");
RV_ITEM(CRvSITE_Z05600_00190, CRvChain<CRvRows<CIDInputCalcNumber>>, 22587, (22582, 22586), "+-");

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z05600_22569, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22569, (), 22568, 1);
RV_ITEM(CRvSITE_Z05600_22570, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22570, (), 22568);
RV_ITEM(CRvSITE_Z05600_22571, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22571, (), 22568);
RV_ITEM(CRvSITE_Z05600_22572, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22572, (), 22568);
RV_ITEM(CRvSITE_Z05600_22574, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22574, (), 22573, 1);
RV_ITEM(CRvSITE_Z05600_22575, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22575, (), 22573);
RV_ITEM(CRvSITE_Z05600_22576, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22576, (), 22573);
RV_ITEM(CRvSITE_Z05600_22577, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22577, (), 22573);

RV_GROUP(CRvSITE_Z05600_Struct, 22589,
         (22567, 22568, 22573, 22578, 22579, 22580, 22581, 22582, 22583, 22584, 22585, 22586, 22587, 22588));

}  // namespace

RV_MAKE(22568, CCmxIDGrowGroupDate, RV_ID(22569), RV_ID(22570), RV_ID(22571), RV_ID(22572))
RV_MAKE(22573, CCmxIDGrowGroupDate, RV_ID(22574), RV_ID(22575), RV_ID(22576), RV_ID(22577))
RV_MAKE(22588, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z05600.items.inc"
