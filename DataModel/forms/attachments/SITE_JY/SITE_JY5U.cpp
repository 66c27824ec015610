// Page 5 of the land and building transfer breakdown, back side (sheet kind
// 470): per sheet row the totals of three lines of three columns, the
// differences of line 1 less lines 2 and 3 (negative ones kept), and one sum.
// By the amount rules a result is null only while every item it reads is.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_JY5U_00010, CRvChain<CRvRows<CIDInputCalcNumber>>, 13825, (13826, 13827, 13828), "+++");
RV_ITEM(CRvSITE_JY5U_00050, CRvChain<CRvRows<CIDInputCalcNumber>>, 13829, (13830, 13831, 13832), "+++");
RV_ITEM(CRvSITE_JY5U_00090, CRvChain<CRvRows<CIDInputCalcNumber>>, 13833, (13834, 13835, 13836), "+++");
RV_ITEM(CRvSITE_JY5U_00130, CRvChain<CRvRows<CIDInputCalcNumber>>, 13837, (13825, 13829, 13833), "+--");
RV_ITEM(CRvSITE_JY5U_00140, CRvChain<CRvRows<CIDInputCalcNumber>>, 13838, (13826, 13830, 13834), "+--");
RV_ITEM(CRvSITE_JY5U_00150, CRvChain<CRvRows<CIDInputCalcNumber>>, 13839, (13827, 13831, 13835), "+--");
RV_ITEM(CRvSITE_JY5U_00160, CRvChain<CRvRows<CIDInputCalcNumber>>, 13840, (13828, 13832, 13836), "+--");
RV_ITEM(CRvSITE_JY5U_00190, CRvChain<CRvRows<CIDInputCalcNumber>>, 13843, (13844, 13845), "++");

RV_GROUP(CRvSITE_JY5U_Page_Struct, 13847,
         (13825, 13826, 13827, 13828, 13829, 13830, 13831, 13832, 13833, 13834, 13835, 13836, 13837, 13838, 13839,
          13840, 13841, 13842, 13843, 13844, 13845, 13846));
RV_GROUP(CRvSITE_JY5U_Meisai_A_Struct, 13850, (13848, 13849));

}  // namespace

RV_MAKE(13846, CCmxIDGrowAutoNumber, 0)
RV_MAKE(13849, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_JY/SITE_JY5U.items.inc"
