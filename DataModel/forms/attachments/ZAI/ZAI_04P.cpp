// The second print copy of the summary table of foreign assets (model
// RvZAI_04P of the group "ZAI_040Group"): the twin of the second copy of the
// summary table of assets and liabilities, each item under its print option
// of 922 to 931, reading the summary table's header and the basic
// information.
//
// The era year prints as a number behind option 923 and as its two-digit
// text: with the option on and no year in the return's date, both stay
// empty rather than printing "00".
#include "DataModel/forms/attachments/ZAI/RvZAIRules.h"

namespace {

// clang-format off
RV_ITEM(CRvZAI_04P_00010_Prn, CRvGatedCopy<CIDCalcString>, 20107, (922, 16));
RV_ITEM(CRvZAI_04P_00032_Prn, CRvGatedCopy<CIDCalcNumber>, 20108, (923, 12));
RV_ITEM(CRvZAI_04P_00032_PrnStr, CRvFormat<CIDCalcString>, 20109, (20108), "%02d");
RV_ITEM(CRvZAI_04P_00040_Prn, CRvGatedCopy<CIDCalcString>, 20110, (929, 20));
RV_ITEM(CRvZAI_04P_00080_Prn, CRvGatedCopy<CIDCalcString>, 20114, (925, 20025));
RV_ITEM(CRvZAI_04P_00090_Prn, CRvGatedCopy<CIDCalcString>, 20115, (925, 20027));
RV_ITEM(CRvZAI_04P_00100_Prn, CRvGatedCopy<CIDCalcString>, 20116, (925, 20029));
RV_ITEM(CRvZAI_04P_00110_Prn, CRvGatedCopy<CIDCalcString>, 20117, (925, 20031));
RV_ITEM(CRvZAI_04P_00120_Prn, CRvGatedCopy<CIDCalcString>, 20118, (925, 20033));
RV_ITEM(CRvZAI_04P_00130_Prn, CRvGatedCopy<CIDCalcString>, 20119, (925, 20035));
RV_ITEM(CRvZAI_04P_00160_Prn, CRvGatedCopy<CIDCalcString>, 20120, (924, 24));
RV_ITEM(CRvZAI_04P_00170_Prn, CRvGatedCopy<CIDCalcString>, 20121, (926, 3));
RV_ITEM(CRvZAI_04P_00180_Prn, CRvGatedCopy<CIDCalcString>, 20122, (927, 20038));
RV_ITEM(CRvZAI_04P_00190_Prn, CRvGatedCopy<CIDCalcString>, 20123, (927, 20040));
RV_ITEM(CRvZAI_04P_00240_Prn, CRvGatedFlag<CIDCalcBOOL>, 20124, (928, 20048));
RV_ITEM(CRvZAI_04P_00250_Prn, CRvGatedFlag<CIDCalcBOOL>, 20125, (928, 20050));
RV_ITEM(CRvZAI_04P_00260_Prn, CRvGatedFlag<CIDCalcBOOL>, 20126, (928, 20052));
RV_ITEM(CRvZAI_04P_00270_Prn, CRvGatedCopy<CIDCalcString>, 20127, (928, 20054));
RV_ITEM(CRvZAI_04P_00280_Prn, CRvGatedCopy<CIDCalcString>, 20128, (928, 20056));
RV_ITEM(CRvZAI_04P_00290_Prn, CRvGatedCopy<CIDCalcString>, 20129, (928, 20058));
RV_ITEM(CRvZAI_04P_00710_Prn, CRvGatedCopy<CIDCalcString>, 20130, (930, 191));
RV_ITEM(CRvZAI_04P_00720_Prn, CRvGatedCopy<CIDCalcString>, 20131, (930, 192));
RV_ITEM(CRvZAI_04P_00730_Prn, CRvGatedCopy<CIDCalcString>, 20132, (930, 193));
RV_ITEM(CRvZAI_04P_00740_Prn, CRvGatedCopy<CIDCalcString>, 20133, (931, 184));
RV_ITEM(CRvZAI_04P_00750_Prn, CRvGatedCopy<CIDCalcString>, 20134, (931, 185));
RV_ITEM(CRvZAI_04P_00760_Prn, CRvGatedCopy<CIDCalcString>, 20135, (931, 186));
RV_ITEM(CRvZAI_04P_00780_Prn, CRvGatedCopy<CIDCalcBOOL>, 20111, (925, 20019));
RV_ITEM(CRvZAI_04P_00790_Prn, CRvGatedCopy<CIDCalcBOOL>, 20112, (925, 20021));
RV_ITEM(CRvZAI_04P_00800_Prn, CRvGatedCopy<CIDCalcBOOL>, 20113, (925, 20023));
// clang-format on

}  // namespace

#include "DataModel/forms/attachments/ZAI/ZAI_04P.items.inc"
