// Section C of the income-by-kind sheet: the specified losses of the three
// long-term categories through the steps of the loss offsetting. A special
// row per category (08 for row 03, 10 for row 04, 06 for row 05) holds the
// specified loss before the steps and what is left of it after each step, as
// the dialog or, for steps 3 to 5 while the loss-offsetting statement is
// selected, the statement shows it; row 12 adds the three. Each long-term
// category then has its balance after every step: its balance before the
// steps less the part of its specified loss that the step has used up.
//
// A step item is A1R - (X.A1 - remainder), with X the category's special
// row; it is written as the chain A1R - X.A1 + remainder, which gives the
// same amount and is null in the same case (every operand null).
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The sheet kind of the loss-offsetting statement.
constexpr int kLossOffsetting = 280;

}  // namespace

// --- special row 08, the specified loss of row 03 ------------------------------------------------

RV_ITEM(CRvSIST_C_08080A1, CRvCopy<CIDCalcNumber>, 8052, (3131));
RV_ITEM(CRvSIST_C_08080A2R, CRvCopy<CIDCalcNumber>, 8050, (3132));
RV_ITEM(CRvSIST_C_08080J1R, CRvCopy<CIDCalcNumber>, 8048, (3134));
RV_ITEM(CRvSIST_C_08080S1R, CRvBySheet<CIDCalcNumber>, 8046, (375, 371, 16582, 7605, 8047), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_08080S2R, CRvBySheet<CIDCalcNumber>, 8044, (375, 371, 16587, 7606, 8045), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_08080SAR, CRvBySheet<CIDCalcNumber>, 8042, (375, 371, 16592, 7607, 8043), kLossOffsetting, 2, 4);

// --- row 03, its balance after each step ---------------------------------------------------------

RV_ITEM(CRvSIST_C_03080A1R, CRvCopy<CIDCalcNumber>, 8029, (3120));
RV_ITEM(CRvSIST_C_03080A2, CRvChain<CIDCalcNumber>, 8028, (8050, 8029, 8052), "++-");
RV_ITEM(CRvSIST_C_03080J1, CRvChain<CIDCalcNumber>, 8027, (8048, 8029, 8052), "++-");
RV_ITEM(CRvSIST_C_03080S1, CRvChain<CIDCalcNumber>, 8026, (8046, 8029, 8052), "++-");
RV_ITEM(CRvSIST_C_03080S2, CRvChain<CIDCalcNumber>, 8025, (8044, 8029, 8052), "++-");
RV_ITEM(CRvSIST_C_03080SA, CRvChain<CIDCalcNumber>, 8024, (8042, 8029, 8052), "++-");
RV_ITEM(CRvSIST_C_03080S1_KN, CRvChain<CIDCalcNumber>, 8033, (7608, 8029, 8052, 8053), ".+-+");
RV_ITEM(CRvSIST_C_03080S2_KN, CRvChain<CIDCalcNumber>, 8034, (7609, 8029, 8052, 8054), ".+-+");
RV_ITEM(CRvSIST_C_03080SA_KN, CRvChain<CIDCalcNumber>, 8035, (7610, 8029, 8052, 8055), ".+-+");
RV_ITEM(CRvSIST_C_03080_KN, CRvCopy<CIDCalcNumber>, 8036, (8035));

// --- special row 10, the specified loss of row 04 ------------------------------------------------

RV_ITEM(CRvSIST_C_10080A1, CRvCopy<CIDCalcNumber>, 8088, (3159));
RV_ITEM(CRvSIST_C_10080A2R, CRvCopy<CIDCalcNumber>, 8086, (3160));
RV_ITEM(CRvSIST_C_10080J1R, CRvCopy<CIDCalcNumber>, 8084, (3162));
RV_ITEM(CRvSIST_C_10080S1R, CRvBySheet<CIDCalcNumber>, 8082, (375, 371, 16583, 7605, 8083), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_10080S2R, CRvBySheet<CIDCalcNumber>, 8080, (375, 371, 16588, 7606, 8081), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_10080SAR, CRvBySheet<CIDCalcNumber>, 8078, (375, 371, 16593, 7607, 8079), kLossOffsetting, 2, 4);

// --- row 04, its balance after each step ---------------------------------------------------------

RV_ITEM(CRvSIST_C_04080A1R, CRvCopy<CIDCalcNumber>, 8065, (3148));
RV_ITEM(CRvSIST_C_04080A2, CRvChain<CIDCalcNumber>, 8064, (8086, 8065, 8088), "++-");
RV_ITEM(CRvSIST_C_04080J1, CRvChain<CIDCalcNumber>, 8063, (8084, 8065, 8088), "++-");
RV_ITEM(CRvSIST_C_04080S1, CRvChain<CIDCalcNumber>, 8062, (8082, 8065, 8088), "++-");
RV_ITEM(CRvSIST_C_04080S2, CRvChain<CIDCalcNumber>, 8061, (8080, 8065, 8088), "++-");
RV_ITEM(CRvSIST_C_04080SA, CRvChain<CIDCalcNumber>, 8060, (8078, 8065, 8088), "++-");
RV_ITEM(CRvSIST_C_04080S1_KN, CRvChain<CIDCalcNumber>, 8069, (7608, 8065, 8088, 8089), ".+-+");
RV_ITEM(CRvSIST_C_04080S2_KN, CRvChain<CIDCalcNumber>, 8070, (7609, 8065, 8088, 8090), ".+-+");
RV_ITEM(CRvSIST_C_04080SA_KN, CRvChain<CIDCalcNumber>, 8071, (7610, 8065, 8088, 8091), ".+-+");
RV_ITEM(CRvSIST_C_04080_KN, CRvCopy<CIDCalcNumber>, 8072, (8071));

// --- special row 06, the specified loss of row 05 ------------------------------------------------

RV_ITEM(CRvSIST_C_06080A1, CRvCopy<CIDCalcNumber>, 8124, (3187));
RV_ITEM(CRvSIST_C_06080A2R, CRvCopy<CIDCalcNumber>, 8122, (3188));
RV_ITEM(CRvSIST_C_06080J1R, CRvCopy<CIDCalcNumber>, 8120, (3190));
RV_ITEM(CRvSIST_C_06080S1R, CRvBySheet<CIDCalcNumber>, 8118, (375, 371, 16584, 7605, 8119), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_06080S2R, CRvBySheet<CIDCalcNumber>, 8116, (375, 371, 16589, 7606, 8117), kLossOffsetting, 2, 4);
RV_ITEM(CRvSIST_C_06080SAR, CRvBySheet<CIDCalcNumber>, 8114, (375, 371, 16594, 7607, 8115), kLossOffsetting, 2, 4);

// --- row 05, its balance after each step ---------------------------------------------------------

RV_ITEM(CRvSIST_C_05080A1R, CRvCopy<CIDCalcNumber>, 8101, (3177));
RV_ITEM(CRvSIST_C_05080A2, CRvChain<CIDCalcNumber>, 8100, (8101, 8124, 8122), "+-+");
RV_ITEM(CRvSIST_C_05080J1, CRvChain<CIDCalcNumber>, 8099, (8101, 8124, 8120), "+-+");
RV_ITEM(CRvSIST_C_05080S1, CRvChain<CIDCalcNumber>, 8098, (8101, 8124, 8118), "+-+");
RV_ITEM(CRvSIST_C_05080S2, CRvChain<CIDCalcNumber>, 8097, (8101, 8124, 8116), "+-+");
RV_ITEM(CRvSIST_C_05080SA, CRvChain<CIDCalcNumber>, 8096, (8101, 8124, 8114), "+-+");
RV_ITEM(CRvSIST_C_05080S1_KN, CRvChain<CIDCalcNumber>, 8105, (7608, 8101, 8124, 8125), ".+-+");
RV_ITEM(CRvSIST_C_05080S2_KN, CRvChain<CIDCalcNumber>, 8106, (7609, 8101, 8124, 8126), ".+-+");
RV_ITEM(CRvSIST_C_05080SA_KN, CRvChain<CIDCalcNumber>, 8107, (7610, 8101, 8124, 8127), ".+-+");
RV_ITEM(CRvSIST_C_05080_KN, CRvCopy<CIDCalcNumber>, 8108, (8107));

// --- row 12, the total of the special rows -------------------------------------------------------

RV_ITEM(CRvSIST_C_12080A1, CRvChain<CIDCalcNumber>, 8016, (8052, 8088, 8124), "+++");
RV_ITEM(CRvSIST_C_12080A2, CRvChain<CIDCalcNumber>, 8015, (8050, 8086, 8122), "+++");
RV_ITEM(CRvSIST_C_12080J1, CRvChain<CIDCalcNumber>, 8014, (8048, 8084, 8120), "+++");
RV_ITEM(CRvSIST_C_12080S1, CRvChain<CIDCalcNumber>, 8013, (8046, 8082, 8118), "+++");
RV_ITEM(CRvSIST_C_12080S2, CRvChain<CIDCalcNumber>, 8012, (8044, 8080, 8116), "+++");
RV_ITEM(CRvSIST_C_12080SA, CRvChain<CIDCalcNumber>, 8011, (8042, 8078, 8114), "+++");
RV_ITEM(CRvSIST_C_12080S1_KN, CRvChain<CIDCalcNumber>, 8017, (7608, 8053, 8089, 8125), ".+++");
RV_ITEM(CRvSIST_C_12080S2_KN, CRvChain<CIDCalcNumber>, 8018, (7609, 8054, 8090, 8126), ".+++");
RV_ITEM(CRvSIST_C_12080SA_KN, CRvChain<CIDCalcNumber>, 8019, (7610, 8055, 8091, 8127), ".+++");

#include "DataModel/forms/core/SIST/RvSIST_C_Steps.items.inc"
