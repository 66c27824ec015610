// The disaster-prevention reserve statement ("特定災害防止準備金に関する明細書",
// sheet kind 7023): a list of pages, each page row with a text, two dates,
// texts and amounts, a difference, a difference floored at 0 and a sum, each
// worked out from its own row.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z02300_00180, CRvChain<CRvRows<CIDInputCalcNumber>>, 21286, (21284, 21285), "+-");
RV_ITEM(CRvSITE_Z02300_00220, CRvChain<CRvRows<CIDInputCalcNumber>>, 21290, (21288, 21289), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z02300_00280, CRvChain<CRvRows<CIDInputCalcNumber>>, 21296, (21294, 21295), "++");

// The parts of the two dates follow their date's rows; the era names are
// of the one-kanji form.
RV_ITEM(CRvSITE_Z02300_21269, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21269, (), 21268, 1);
RV_ITEM(CRvSITE_Z02300_21270, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21270, (), 21268);
RV_ITEM(CRvSITE_Z02300_21271, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21271, (), 21268);
RV_ITEM(CRvSITE_Z02300_21272, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21272, (), 21268);
RV_ITEM(CRvSITE_Z02300_21274, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21274, (), 21273, 1);
RV_ITEM(CRvSITE_Z02300_21275, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21275, (), 21273);
RV_ITEM(CRvSITE_Z02300_21276, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21276, (), 21273);
RV_ITEM(CRvSITE_Z02300_21277, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21277, (), 21273);

RV_GROUP(CRvSITE_Z02300_Page_Struct, 21299,
         (21267, 21268, 21273, 21278, 21279, 21280, 21281, 21282, 21283, 21284, 21285, 21286, 21287, 21288, 21289,
          21290, 21291, 21292, 21293, 21294, 21295, 21296, 21297, 21298));

}  // namespace

RV_MAKE(21268, CCmxIDGrowGroupDate, RV_ID(21269), RV_ID(21270), RV_ID(21271), RV_ID(21272))
RV_MAKE(21273, CCmxIDGrowGroupDate, RV_ID(21274), RV_ID(21275), RV_ID(21276), RV_ID(21277))
RV_MAKE(21298, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z018/SITE_Z02300.items.inc"
