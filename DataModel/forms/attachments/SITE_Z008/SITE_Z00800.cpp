// The bad-debt reserve statement by individual valuation ("個別評価による貸倒
// 引当金に関する明細書", sheet kind 7008, group "Z00800Group"): per entry row
// the sum of three deductions and what is left of the claim after them, which
// may be negative.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_GROUP(CRvSITE_Z00800_Struct, 20606, (20603, 20604, 20605));

RV_ITEM(CRvSITE_Z00800_00130, CRvChain<CRvRows<CIDInputCalcNumber>>, 20620, (20617, 20618, 20619), "+++");
RV_ITEM(CRvSITE_Z00800_00150, CRvChain<CRvRows<CIDInputCalcNumber>>, 20622, (20615, 20616, 20620, 20621), "+---");

// The date's parts are no members of the row group: each follows the row
// count of the date, which follows the group.
RV_ITEM(CRvSITE_Z00800_20611, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 20611, (), 20610, 0);
RV_ITEM(CRvSITE_Z00800_20612, CRvDatePart<CRvRows<CCmxIDInputNen>>, 20612, (), 20610);
RV_ITEM(CRvSITE_Z00800_20613, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 20613, (), 20610);
RV_ITEM(CRvSITE_Z00800_20614, CRvDatePart<CRvRows<CCmxIDInputHi>>, 20614, (), 20610);

RV_GROUP(CRvSITE_Z00800_Meisai_Struct, 20626,
         (20607, 20608, 20609, 20610, 20615, 20616, 20617, 20618, 20619, 20620, 20621, 20622, 20623, 20624, 20625));

}  // namespace

RV_MAKE(20605, CCmxIDGrowAutoNumber, 0)
RV_MAKE(20610, CCmxIDGrowGroupDate, RV_ID(20611), RV_ID(20612), RV_ID(20613), RV_ID(20614))
RV_MAKE(20625, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z008/SITE_Z00800.items.inc"
