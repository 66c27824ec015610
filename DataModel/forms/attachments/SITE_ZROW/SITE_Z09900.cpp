// The statement "災害損失特別勘定の総収入金額算入の明細書" (sheet kind 7099):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z09900_22469, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22469, (), 22468, 1);
RV_ITEM(CRvSITE_Z09900_22470, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22470, (), 22468);
RV_ITEM(CRvSITE_Z09900_22471, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22471, (), 22468);
RV_ITEM(CRvSITE_Z09900_22472, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22472, (), 22468);
RV_ITEM(CRvSITE_Z09900_22474, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22474, (), 22473, 1);
RV_ITEM(CRvSITE_Z09900_22475, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22475, (), 22473);
RV_ITEM(CRvSITE_Z09900_22476, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22476, (), 22473);
RV_ITEM(CRvSITE_Z09900_22477, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22477, (), 22473);
RV_ITEM(CRvSITE_Z09900_22479, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22479, (), 22478, 0);
RV_ITEM(CRvSITE_Z09900_22480, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22480, (), 22478);
RV_ITEM(CRvSITE_Z09900_22481, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22481, (), 22478);
RV_ITEM(CRvSITE_Z09900_22482, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22482, (), 22478);
RV_ITEM(CRvSITE_Z09900_22499, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22499, (), 22498, 1);
RV_ITEM(CRvSITE_Z09900_22500, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22500, (), 22498);
RV_ITEM(CRvSITE_Z09900_22501, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22501, (), 22498);
RV_ITEM(CRvSITE_Z09900_22502, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22502, (), 22498);
RV_ITEM(CRvSITE_Z09900_22504, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22504, (), 22503, 1);
RV_ITEM(CRvSITE_Z09900_22505, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22505, (), 22503);
RV_ITEM(CRvSITE_Z09900_22506, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22506, (), 22503);
RV_ITEM(CRvSITE_Z09900_22507, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22507, (), 22503);

RV_GROUP(CRvSITE_Z09900_Page_Struct, 22493,
         (22464, 22465, 22466, 22467, 22468, 22473, 22478, 22483, 22484, 22485, 22486, 22487, 22488, 22489, 22490,
          22491, 22492));
RV_GROUP(CRvSITE_Z09900_Meisai_A_Struct, 22511,
         (22494, 22495, 22496, 22497, 22498, 22503, 22508, 22509, 22510));

}  // namespace

RV_MAKE(22464, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22465, CCmxIDGrowCalcFlag, RV_ID(22464), CCmxIsValueBCD(1), 0)
RV_MAKE(22466, CCmxIDGrowCalcFlag, RV_ID(22464), CCmxIsValueBCD(2), 0)
RV_MAKE(22467, CCmxIDGrowCalcFlag, RV_ID(22464), CCmxIsValueBCD(3), 0)
RV_MAKE(22468, CCmxIDGrowGroupDate, RV_ID(22469), RV_ID(22470), RV_ID(22471), RV_ID(22472))
RV_MAKE(22473, CCmxIDGrowGroupDate, RV_ID(22474), RV_ID(22475), RV_ID(22476), RV_ID(22477))
RV_MAKE(22478, CCmxIDGrowGroupDate, RV_ID(22479), RV_ID(22480), RV_ID(22481), RV_ID(22482))
RV_MAKE(22492, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22498, CCmxIDGrowGroupDate, RV_ID(22499), RV_ID(22500), RV_ID(22501), RV_ID(22502))
RV_MAKE(22503, CCmxIDGrowGroupDate, RV_ID(22504), RV_ID(22505), RV_ID(22506), RV_ID(22507))
RV_MAKE(22510, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z09900.items.inc"
