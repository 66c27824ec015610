// The foreign tax credit sheet, page 2 (RvFZS_1110): the unused limits
// carried from the three years before, per tax (national, prefectural,
// municipal). This year's excess foreign tax (26697) is used up against them,
// oldest year first and within a year national, prefectural, municipal: the
// open rest runs down the lines (A to H) and each line uses the lesser of its
// carried amount and the rest before it (null when either is). The two later
// years show what remains; the oldest year shows no remainder, its unused
// amounts lapse. Local subtotals per year and column totals complete it.
//
// The six local used items start calculated and locked; the lock control of
// the sheet turns them into entries while the local inhabitants tax is not
// computed, and then the chain subtracts what is entered in them.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// The local used items: made input or calculated, calculated and locked at
// first.
constexpr RvIC kRvFZS1110Lockable{IDC_IC_CALC, IDC_IC_CALC_FIXED};

// --- the three years before ------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00150, CRvFSPriorYear, 26698, (10), 3, RvFSDateGroup{26699, 26700, 26701, 26702});
RV_ITEM(CRvFZS_1110_00160, CRvFSPriorYear, 26703, (10), 2, RvFSDateGroup{26704, 26705, 26706, 26707});
RV_ITEM(CRvFZS_1110_00170, CRvFSPriorYear, 26708, (10), 1, RvFSDateGroup{26709, 26710, 26711, 26712});

// --- three years before ----------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00190, CRvFSSmaller, 26714, (26713, 26808));
RV_ITEM(CRvFZS_1110_00210, CRvFSSmallerIC, 26716, (26715, 26809), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_00230, CRvFSSmallerIC, 26718, (26717, 26810), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_01000, CRvChain<CIDCalcNumber>, 26719, (26715, 26717), "++");
RV_ITEM(CRvFZS_1110_01010, CRvChain<CIDCalcNumber>, 26720, (26716, 26718), "++");

// --- two years before ------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00250, CRvFSSmaller, 26722, (26721, 26811));
RV_ITEM(CRvFZS_1110_00260, CRvFSWhenSet, 26723, (26721, 26722), 0, "+-");
RV_ITEM(CRvFZS_1110_00280, CRvFSSmallerIC, 26725, (26724, 26812), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_00290, CRvFSWhenSet, 26726, (26724, 26725), 0, "+-");
RV_ITEM(CRvFZS_1110_00310, CRvFSSmallerIC, 26728, (26727, 26813), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_00320, CRvFSWhenSet, 26729, (26727, 26728), 0, "+-");
RV_ITEM(CRvFZS_1110_01020, CRvChain<CIDCalcNumber>, 26730, (26724, 26727), "++");
RV_ITEM(CRvFZS_1110_01030, CRvChain<CIDCalcNumber>, 26731, (26725, 26728), "++");
RV_ITEM(CRvFZS_1110_01040, CRvChain<CIDCalcNumber>, 26732, (26726, 26729), "++");

// --- one year before -------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00340, CRvFSSmaller, 26734, (26733, 26814));
RV_ITEM(CRvFZS_1110_00350, CRvFSWhenSet, 26735, (26733, 26734), 0, "+-");
RV_ITEM(CRvFZS_1110_00370, CRvFSSmallerIC, 26737, (26736, 26815), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_00380, CRvFSWhenSet, 26738, (26736, 26737), 0, "+-");
// The last line has no rest item of its own: H less the line before.
RV_ITEM(CRvFZS_1110_00400, CRvFSSmallerIC, 26740, (26739, 26815, 26737), kRvFZS1110Lockable);
RV_ITEM(CRvFZS_1110_00410, CRvFSWhenSet, 26741, (26739, 26740), 0, "+-");
RV_ITEM(CRvFZS_1110_01050, CRvChain<CIDCalcNumber>, 26742, (26736, 26739), "++");
RV_ITEM(CRvFZS_1110_01060, CRvChain<CIDCalcNumber>, 26743, (26737, 26740), "++");
RV_ITEM(CRvFZS_1110_01070, CRvChain<CIDCalcNumber>, 26744, (26738, 26741), "++");

// --- column totals ---------------------------------------------------------------------------------

RV_ITEM(CRvFZS_1110_00420, CRvChain<CIDCalcNumber>, 26745, (26713, 26721, 26733), "+++");
RV_ITEM(CRvFZS_1110_00430, CRvChain<CIDCalcNumber>, 26746, (26714, 26722, 26734), "+++");
RV_ITEM(CRvFZS_1110_00440, CRvChain<CIDCalcNumber>, 26747, (26723, 26735), "++");
RV_ITEM(CRvFZS_1110_00450, CRvChain<CIDCalcNumber>, 26748, (26715, 26724, 26736), "+++");
RV_ITEM(CRvFZS_1110_00460, CRvChain<CIDCalcNumber>, 26749, (26716, 26725, 26737), "+++");
RV_ITEM(CRvFZS_1110_00470, CRvChain<CIDCalcNumber>, 26750, (26726, 26738), "++");
RV_ITEM(CRvFZS_1110_00480, CRvChain<CIDCalcNumber>, 26751, (26717, 26727, 26739), "+++");
RV_ITEM(CRvFZS_1110_00490, CRvChain<CIDCalcNumber>, 26752, (26718, 26728, 26740), "+++");
RV_ITEM(CRvFZS_1110_00500, CRvChain<CIDCalcNumber>, 26753, (26729, 26741), "++");
RV_ITEM(CRvFZS_1110_00510, CRvChain<CIDCalcNumber>, 26754, (26745, 26748, 26751), "+++");
RV_ITEM(CRvFZS_1110_00520, CRvChain<CIDCalcNumber>, 26755, (26746, 26749, 26752), "+++");
RV_ITEM(CRvFZS_1110_00530, CRvChain<CIDCalcNumber>, 26756, (26747, 26750, 26753), "+++");

// --- the open rest of this year's excess before each line ------------------------------------------

RV_ITEM(CRvFZS_1110_A, CRvCopy<CIDCalcNumber>, 26808, (26697));
RV_ITEM(CRvFZS_1110_B, CRvChain<CIDCalcNumber>, 26809, (26808, 26714), "+-");
RV_ITEM(CRvFZS_1110_C, CRvChain<CIDCalcNumber>, 26810, (26809, 26716), "+-");
RV_ITEM(CRvFZS_1110_D, CRvChain<CIDCalcNumber>, 26811, (26810, 26718), "+-");
RV_ITEM(CRvFZS_1110_E, CRvChain<CIDCalcNumber>, 26812, (26811, 26722), "+-");
RV_ITEM(CRvFZS_1110_F, CRvChain<CIDCalcNumber>, 26813, (26812, 26725), "+-");
RV_ITEM(CRvFZS_1110_G, CRvChain<CIDCalcNumber>, 26814, (26813, 26728), "+-");
RV_ITEM(CRvFZS_1110_H, CRvChain<CIDCalcNumber>, 26815, (26814, 26734), "+-");

}  // namespace

// The eras of the three year labels, as two-kanji names.
RV_MAKE(26699, CCmxIDInputGengo, 0)
RV_MAKE(26704, CCmxIDInputGengo, 0)
RV_MAKE(26709, CCmxIDInputGengo, 0)

#include "DataModel/forms/module/FZS/FZS_1110_Carry.items.inc"
