// Page 2 of the foreign tax credit (FS_1610), the excess limits carried from
// the three prior years: the year's excess foreign tax is used up against
// them oldest year first, and within a year national, prefectural, municipal.
// A remaining amount runs down the lines (A to H); each line uses the smaller
// of its carried amount and what remains before it. The two later years show
// what is left; the third prior year's unused amounts lapse. Sums per year
// for the two inhabitant taxes, per kind and overall complete the table.
//
// The six inhabitant-tax used items start as fixed calculations; the
// local-limit switch of the page turns them into entries and back.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// The used items that the local-limit switch turns into entries.
constexpr RvIC kRvFS1610Lockable{IDC_IC_CALC, IDC_IC_CALC_FIXED};

// --- the three prior years -------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_01140, CRvFSPriorYear, 24824, (10), 3, RvFSDateGroup{24825, 24826, 24827, 24828});
RV_ITEM(CRvFS_1610_01150, CRvFSPriorYear, 24829, (10), 2, RvFSDateGroup{24830, 24831, 24832, 24833});
RV_ITEM(CRvFS_1610_01160, CRvFSPriorYear, 24834, (10), 1, RvFSDateGroup{24835, 24836, 24837, 24838});

// --- third prior year ------------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00190, CRvFSSmaller, 24840, (24839, 24934));
RV_ITEM(CRvFS_1610_00210, CRvFSSmallerIC, 24842, (24841, 24935), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_00230, CRvFSSmallerIC, 24844, (24843, 24936), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_01000, CRvChain<CIDCalcNumber>, 24845, (24841, 24843), "++");
RV_ITEM(CRvFS_1610_01010, CRvChain<CIDCalcNumber>, 24846, (24842, 24844), "++");

// --- second prior year -----------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00250, CRvFSSmaller, 24848, (24847, 24937));
RV_ITEM(CRvFS_1610_00260, CRvFSWhenSet, 24849, (24847, 24848), 0, "+-");
RV_ITEM(CRvFS_1610_00280, CRvFSSmallerIC, 24851, (24850, 24938), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_00290, CRvFSWhenSet, 24852, (24850, 24851), 0, "+-");
RV_ITEM(CRvFS_1610_00310, CRvFSSmallerIC, 24854, (24853, 24939), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_00320, CRvFSWhenSet, 24855, (24853, 24854), 0, "+-");
RV_ITEM(CRvFS_1610_01020, CRvChain<CIDCalcNumber>, 24856, (24850, 24853), "++");
RV_ITEM(CRvFS_1610_01030, CRvChain<CIDCalcNumber>, 24857, (24851, 24854), "++");
RV_ITEM(CRvFS_1610_01040, CRvChain<CIDCalcNumber>, 24858, (24852, 24855), "++");

// --- first prior year ------------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00340, CRvFSSmaller, 24860, (24859, 24940));
RV_ITEM(CRvFS_1610_00350, CRvFSWhenSet, 24861, (24859, 24860), 0, "+-");
RV_ITEM(CRvFS_1610_00370, CRvFSSmallerIC, 24863, (24862, 24941), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_00380, CRvFSWhenSet, 24864, (24862, 24863), 0, "+-");
// The last line has no remaining item of its own: 24941 less the line before.
RV_ITEM(CRvFS_1610_00400, CRvFSSmallerIC, 24866, (24865, 24941, 24863), kRvFS1610Lockable);
RV_ITEM(CRvFS_1610_00410, CRvFSWhenSet, 24867, (24865, 24866), 0, "+-");
RV_ITEM(CRvFS_1610_01050, CRvChain<CIDCalcNumber>, 24868, (24862, 24865), "++");
RV_ITEM(CRvFS_1610_01060, CRvChain<CIDCalcNumber>, 24869, (24863, 24866), "++");
RV_ITEM(CRvFS_1610_01070, CRvChain<CIDCalcNumber>, 24870, (24864, 24867), "++");

// --- totals per kind and overall -------------------------------------------------------------------

RV_ITEM(CRvFS_1610_00420, CRvChain<CIDCalcNumber>, 24871, (24839, 24847, 24859), "+++");
RV_ITEM(CRvFS_1610_00430, CRvChain<CIDCalcNumber>, 24872, (24840, 24848, 24860), "+++");
RV_ITEM(CRvFS_1610_00440, CRvChain<CIDCalcNumber>, 24873, (24849, 24861), "++");
RV_ITEM(CRvFS_1610_00450, CRvChain<CIDCalcNumber>, 24874, (24841, 24850, 24862), "+++");
RV_ITEM(CRvFS_1610_00460, CRvChain<CIDCalcNumber>, 24875, (24842, 24851, 24863), "+++");
RV_ITEM(CRvFS_1610_00470, CRvChain<CIDCalcNumber>, 24876, (24852, 24864), "++");
RV_ITEM(CRvFS_1610_00480, CRvChain<CIDCalcNumber>, 24877, (24843, 24853, 24865), "+++");
RV_ITEM(CRvFS_1610_00490, CRvChain<CIDCalcNumber>, 24878, (24844, 24854, 24866), "+++");
RV_ITEM(CRvFS_1610_00500, CRvChain<CIDCalcNumber>, 24879, (24855, 24867), "++");
RV_ITEM(CRvFS_1610_00510, CRvChain<CIDCalcNumber>, 24880, (24871, 24874, 24877), "+++");
RV_ITEM(CRvFS_1610_00520, CRvChain<CIDCalcNumber>, 24881, (24872, 24875, 24878), "+++");
RV_ITEM(CRvFS_1610_00530, CRvChain<CIDCalcNumber>, 24882, (24873, 24876, 24879), "+++");

// --- the remaining excess foreign tax before each line ---------------------------------------------

RV_ITEM(CRvFS_1610_A, CRvCopy<CIDCalcNumber>, 24934, (24823));
RV_ITEM(CRvFS_1610_B, CRvChain<CIDCalcNumber>, 24935, (24934, 24840), "+-");
RV_ITEM(CRvFS_1610_C, CRvChain<CIDCalcNumber>, 24936, (24935, 24842), "+-");
RV_ITEM(CRvFS_1610_D, CRvChain<CIDCalcNumber>, 24937, (24936, 24844), "+-");
RV_ITEM(CRvFS_1610_E, CRvChain<CIDCalcNumber>, 24938, (24937, 24848), "+-");
RV_ITEM(CRvFS_1610_F, CRvChain<CIDCalcNumber>, 24939, (24938, 24851), "+-");
RV_ITEM(CRvFS_1610_G, CRvChain<CIDCalcNumber>, 24940, (24939, 24854), "+-");
RV_ITEM(CRvFS_1610_H, CRvChain<CIDCalcNumber>, 24941, (24940, 24860), "+-");

}  // namespace

// The eras of the three years, as two-kanji names.
RV_MAKE(24825, CCmxIDInputGengo, 0)
RV_MAKE(24830, CCmxIDInputGengo, 0)
RV_MAKE(24835, CCmxIDInputGengo, 0)

#include "DataModel/forms/foreign/FS/FS_1610_Prior.items.inc"
