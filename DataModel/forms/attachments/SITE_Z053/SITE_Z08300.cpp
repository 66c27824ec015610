// The debt-settlement loss statement ("債務処理計画の減価償却資産等の損失の必要
// 経費算入明細書", sheet kind 7083): the marks of two choices, compared as
// amounts, and a difference not below 0.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z08300_00020, CRvMark<CIDCalcBOOL>, 22621, (22620), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00030, CRvMark<CIDCalcBOOL>, 22622, (22620), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00040, CRvMark<CIDCalcBOOL>, 22623, (22620), 3, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00140, CRvMark<CIDCalcBOOL>, 22633, (22632), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00150, CRvMark<CIDCalcBOOL>, 22634, (22632), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00160, CRvMark<CIDCalcBOOL>, 22635, (22632), 3, RvChoice::Amount);
RV_ITEM(CRvSITE_Z08300_00190, CRvChain<CIDInputCalcNumber>, 22638, (22636, 22637), "+-", RvFloorAtZero);

}  // namespace

RV_MAKE(22620, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22626, CCmxIDGroupDate, RV_ID(22627), RV_ID(22628), RV_ID(22629), RV_ID(22630))
RV_MAKE(22627, CCmxIDInputGengo, 0)
RV_MAKE(22632, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_Z053/SITE_Z08300.items.inc"
