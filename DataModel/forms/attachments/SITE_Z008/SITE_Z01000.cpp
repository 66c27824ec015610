// The subsidy statement ("国庫補助金等の総収入金額不算入に関する明細書", sheet
// kind 7010, group "Z01000Group"): rows as entered, with three flags on the
// choice of each page row. Nothing is computed.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z01000_20649, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20649, (), 20648, 0);
RV_ITEM(CRvSITE_Z01000_20650, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20650, (), 20648);
RV_ITEM(CRvSITE_Z01000_20651, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20651, (), 20648);
RV_ITEM(CRvSITE_Z01000_20652, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20652, (), 20648);
RV_ITEM(CRvSITE_Z01000_20660, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20660, (), 20659, 0);
RV_ITEM(CRvSITE_Z01000_20661, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20661, (), 20659);
RV_ITEM(CRvSITE_Z01000_20662, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20662, (), 20659);
RV_ITEM(CRvSITE_Z01000_20663, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20663, (), 20659);
RV_ITEM(CRvSITE_Z01000_20666, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20666, (), 20665, 0);
RV_ITEM(CRvSITE_Z01000_20667, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20667, (), 20665);
RV_ITEM(CRvSITE_Z01000_20668, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20668, (), 20665);
RV_ITEM(CRvSITE_Z01000_20669, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20669, (), 20665);

RV_GROUP(CRvSITE_Z01000_Page_Struct, 20673,
         (20641, 20642, 20643, 20644, 20645, 20646, 20647, 20648, 20653, 20654, 20655, 20656, 20657, 20658, 20659,
          20664, 20665, 20670, 20671, 20672));
RV_GROUP(CRvSITE_Z01000_Meisai_Struct, 20677, (20674, 20675, 20676));

}  // namespace

RV_MAKE(20642, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(20643, CCmxIDGrowCalcFlag, RV_ID(20642), CCmxIsValueBCD("1"), 0)
RV_MAKE(20644, CCmxIDGrowCalcFlag, RV_ID(20642), CCmxIsValueBCD("2"), 0)
RV_MAKE(20645, CCmxIDGrowCalcFlag, RV_ID(20642), CCmxIsValueBCD("3"), 0)
RV_MAKE(20648, CCmxIDGrowGroupDate, RV_ID(20649), RV_ID(20650), RV_ID(20651), RV_ID(20652))
RV_MAKE(20659, CCmxIDGrowGroupDate, RV_ID(20660), RV_ID(20661), RV_ID(20662), RV_ID(20663))
RV_MAKE(20665, CCmxIDGrowGroupDate, RV_ID(20666), RV_ID(20667), RV_ID(20668), RV_ID(20669))
RV_MAKE(20672, CCmxIDGrowAutoNumber, 0)
RV_MAKE(20676, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z008/SITE_Z01000.items.inc"
