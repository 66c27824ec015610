// The statement "災害損失特別勘定の必要経費算入の明細書" (sheet kind 7098):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z09800_22435, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22435, (), 22434, 0);
RV_ITEM(CRvSITE_Z09800_22436, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22436, (), 22434);
RV_ITEM(CRvSITE_Z09800_22437, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22437, (), 22434);
RV_ITEM(CRvSITE_Z09800_22438, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22438, (), 22434);
RV_ITEM(CRvSITE_Z09800_22449, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22449, (), 22448, 0);
RV_ITEM(CRvSITE_Z09800_22450, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22450, (), 22448);
RV_ITEM(CRvSITE_Z09800_22451, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22451, (), 22448);
RV_ITEM(CRvSITE_Z09800_22452, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22452, (), 22448);

RV_GROUP(CRvSITE_Z09800_Page_Struct, 22444,
         (22430, 22431, 22432, 22433, 22434, 22439, 22440, 22441, 22442, 22443));
RV_GROUP(CRvSITE_Z09800_Meisai_A_Struct, 22461,
         (22445, 22446, 22447, 22448, 22453, 22454, 22455, 22456, 22457, 22458, 22459, 22460));

}  // namespace

RV_MAKE(22430, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22431, CCmxIDGrowCalcFlag, RV_ID(22430), CCmxIsValueBCD(1), 0)
RV_MAKE(22432, CCmxIDGrowCalcFlag, RV_ID(22430), CCmxIsValueBCD(2), 0)
RV_MAKE(22433, CCmxIDGrowCalcFlag, RV_ID(22430), CCmxIsValueBCD(3), 0)
RV_MAKE(22434, CCmxIDGrowGroupDate, RV_ID(22435), RV_ID(22436), RV_ID(22437), RV_ID(22438))
RV_MAKE(22443, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22448, CCmxIDGrowGroupDate, RV_ID(22449), RV_ID(22450), RV_ID(22451), RV_ID(22452))
RV_MAKE(22460, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z09800.items.inc"
