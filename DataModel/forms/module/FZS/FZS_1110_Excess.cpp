// The foreign tax credit sheet, page 2 (RvFZS_1110): the excess foreign tax
// carried from the three years before (as page 1 leaves it, 26578, 26581,
// 26584) absorbed by this year's unused limits, oldest year first and each
// year's excess by the national, then the prefectural, then the municipal
// unused limit, each less what the older years took (A1 to I1, with what is
// open of a year after a limit, and the limits left W1 to W6, never below 0).
// Then per tax the unused limit used and carried on, per year the excess
// absorbed and carried on (none for the oldest year), and this year's excess
// less what the carried unused limits absorbed.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// --- this year's unused limits ---------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00540, CRvCopy<CIDCalcNumber>, 26757, (26693));
RV_ITEM(CRvFZS_1110_00550, CRvChain<CIDCalcNumber>, 26758, (26816, 26821, 26826), "+++");
RV_ITEM(CRvFZS_1110_00560, CRvFSWhenSet, 26759, (26757, 26758), 0, "+-");
RV_ITEM(CRvFZS_1110_00570, CRvCopy<CIDCalcNumber>, 26760, (26694));
RV_ITEM(CRvFZS_1110_00580, CRvChain<CIDCalcNumber>, 26761, (26818, 26823, 26828), "+++");
RV_ITEM(CRvFZS_1110_00590, CRvFSWhenSet, 26762, (26760, 26761), 0, "+-");
RV_ITEM(CRvFZS_1110_00600, CRvCopy<CIDCalcNumber>, 26763, (26695));
RV_ITEM(CRvFZS_1110_00610, CRvChain<CIDCalcNumber>, 26764, (26820, 26825, 26830), "+++");
RV_ITEM(CRvFZS_1110_00620, CRvFSWhenSet, 26765, (26763, 26764), 0, "+-");
RV_ITEM(CRvFZS_1110_00630, CRvChain<CIDCalcNumber>, 26766, (26757, 26760, 26763), "+++");
RV_ITEM(CRvFZS_1110_00640, CRvChain<CIDCalcNumber>, 26767, (26758, 26761, 26764), "+++");
RV_ITEM(CRvFZS_1110_00650, CRvChain<CIDCalcNumber>, 26768, (26759, 26762, 26765), "+++");

// --- the excess foreign tax of the years before ----------------------------------------------------

RV_ITEM(CRvFZS_1110_00660, CRvCopy<CIDCalcNumber>, 26769, (26578));
RV_ITEM(CRvFZS_1110_00670, CRvFSWhenSet, 26770, (26769, 26816, 26818, 26820), 0, ".+++");
RV_ITEM(CRvFZS_1110_00680, CRvCopy<CIDCalcNumber>, 26771, (26581));
RV_ITEM(CRvFZS_1110_00690, CRvFSWhenSet, 26772, (26771, 26821, 26823, 26825), 0, ".+++");
RV_ITEM(CRvFZS_1110_00700, CRvFSWhenSet, 26773, (26771, 26772), 0, "+-");
RV_ITEM(CRvFZS_1110_00710, CRvCopy<CIDCalcNumber>, 26774, (26584));
RV_ITEM(CRvFZS_1110_00720, CRvFSWhenSet, 26775, (26774, 26826, 26828, 26830), 0, ".+++");
RV_ITEM(CRvFZS_1110_00730, CRvFSWhenSet, 26776, (26774, 26775), 0, "+-");
RV_ITEM(CRvFZS_1110_00740, CRvChain<CIDCalcNumber>, 26777, (26769, 26771, 26774), "+++");
RV_ITEM(CRvFZS_1110_00750, CRvChain<CIDCalcNumber>, 26778, (26770, 26772, 26775), "+++");
RV_ITEM(CRvFZS_1110_00760, CRvChain<CIDCalcNumber>, 26779, (26773, 26776), "++");

// --- this year's excess foreign tax ----------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00770, CRvCopy<CIDCalcNumber>, 26780, (26697));
RV_ITEM(CRvFZS_1110_00780, CRvCopy<CIDCalcNumber>, 26781, (26755));
// No null test of its own: null only while both are null.
RV_ITEM(CRvFZS_1110_00790, CRvChain<CIDCalcNumber>, 26782, (26780, 26781), "+-");

// --- the allocation: three years before ------------------------------------------------------------

RV_ITEM(CRvFZS_1110_A1, CRvFSSmaller, 26816, (26757, 26769));
RV_ITEM(CRvFZS_1110_A2, CRvChain<CIDCalcNumber>, 26817, (26769, 26816), "+-");
RV_ITEM(CRvFZS_1110_B1, CRvFSSmaller, 26818, (26760, 26817));
RV_ITEM(CRvFZS_1110_B2, CRvChain<CIDCalcNumber>, 26819, (26817, 26818), "+-");
RV_ITEM(CRvFZS_1110_C1, CRvFSSmaller, 26820, (26763, 26819));
// The limits left, held at 0 from below by their base. W1 subtracts all that
// the oldest year absorbed: it differs from the national limit less A1 only
// when A1 took the whole national limit, and then both come to 0.
RV_ITEM(CRvFZS_1110_W1, CRvChain<CCmxIDCalcPlusNumber>, 26831, (26757, 26770), "+-");
RV_ITEM(CRvFZS_1110_W2, CRvChain<CCmxIDCalcPlusNumber>, 26832, (26760, 26818), "+-");
RV_ITEM(CRvFZS_1110_W3, CRvChain<CCmxIDCalcPlusNumber>, 26833, (26763, 26820), "+-");

// --- two years before ------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_D1, CRvFSSmaller, 26821, (26771, 26831));
RV_ITEM(CRvFZS_1110_D2, CRvChain<CIDCalcNumber>, 26822, (26771, 26821), "+-");
RV_ITEM(CRvFZS_1110_E1, CRvFSSmaller, 26823, (26822, 26832));
RV_ITEM(CRvFZS_1110_E2, CRvChain<CIDCalcNumber>, 26824, (26822, 26823), "+-");
RV_ITEM(CRvFZS_1110_F1, CRvFSSmaller, 26825, (26824, 26833));
RV_ITEM(CRvFZS_1110_W4, CRvChain<CCmxIDCalcPlusNumber>, 26834, (26831, 26821), "+-");
RV_ITEM(CRvFZS_1110_W5, CRvChain<CCmxIDCalcPlusNumber>, 26835, (26832, 26823), "+-");
RV_ITEM(CRvFZS_1110_W6, CRvChain<CCmxIDCalcPlusNumber>, 26836, (26833, 26825), "+-");

// --- one year before -------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_G1, CRvFSSmaller, 26826, (26774, 26834));
RV_ITEM(CRvFZS_1110_G2, CRvChain<CIDCalcNumber>, 26827, (26774, 26826), "+-");
RV_ITEM(CRvFZS_1110_H1, CRvFSSmaller, 26828, (26827, 26835));
RV_ITEM(CRvFZS_1110_H2, CRvChain<CIDCalcNumber>, 26829, (26827, 26828), "+-");
RV_ITEM(CRvFZS_1110_I1, CRvFSSmaller, 26830, (26829, 26836));

}  // namespace

#include "DataModel/forms/module/FZS/FZS_1110_Excess.items.inc"
