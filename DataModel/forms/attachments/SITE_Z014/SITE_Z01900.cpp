// The special depreciation statement ("「　　」の特別償却に関する明細書", sheet kind
// 7019): the same shape as the extra depreciation statement, with two dates
// in a detail row, a sum and a plain difference (not floored) worked out from
// the row.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z01900_00190, CRvChain<CRvRows<CIDInputCalcNumber>>, 21209, (21207, 21208), "++");
RV_ITEM(CRvSITE_Z01900_00230, CRvChain<CRvRows<CIDInputCalcNumber>>, 21213, (21211, 21212), "+-");

// The parts of the detail row's dates follow their date's rows; the era
// names are of the one-kanji form.
RV_ITEM(CRvSITE_Z01900_21191, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21191, (), 21190, 1);
RV_ITEM(CRvSITE_Z01900_21192, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21192, (), 21190);
RV_ITEM(CRvSITE_Z01900_21193, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21193, (), 21190);
RV_ITEM(CRvSITE_Z01900_21194, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21194, (), 21190);
RV_ITEM(CRvSITE_Z01900_21196, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 21196, (), 21195, 1);
RV_ITEM(CRvSITE_Z01900_21197, CRvDatePart<CRvRows<CCmxIDInputNen>>, 21197, (), 21195);
RV_ITEM(CRvSITE_Z01900_21198, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 21198, (), 21195);
RV_ITEM(CRvSITE_Z01900_21199, CRvDatePart<CRvRows<CCmxIDInputHi>>, 21199, (), 21195);

RV_GROUP(CRvSITE_Z01900_Struct, 21186, (21184, 21185));
RV_GROUP(CRvSITE_Z01900_Meisai_Struct, 21219,
         (21187, 21188, 21189, 21190, 21195, 21200, 21201, 21202, 21203, 21204, 21205, 21206, 21207, 21208, 21209,
          21210, 21211, 21212, 21213, 21214, 21215, 21216, 21217, 21218));

}  // namespace

RV_MAKE(21185, CCmxIDGrowAutoNumber, 0)
RV_MAKE(21190, CCmxIDGrowGroupDate, RV_ID(21191), RV_ID(21192), RV_ID(21193), RV_ID(21194))
RV_MAKE(21195, CCmxIDGrowGroupDate, RV_ID(21196), RV_ID(21197), RV_ID(21198), RV_ID(21199))
RV_MAKE(21205, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(21218, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z014/SITE_Z01900.items.inc"
