// Page 2 of the foreign tax credit (FS_1610), the excess foreign tax carried
// from the three prior years: credited within the year's excess limits, the
// oldest year first and each year's amount against the national, then the
// prefectural, then the municipal excess limit, each limit less what the
// earlier years took (the steps A1 to I1 with what is left of a year, the
// limits left W1 to W6). Then what each year was credited and has left, what
// each excess limit gave and carries to the next year, and the year's own
// excess foreign tax less what the prior years' excess limits absorbed.
#include "DataModel/forms/foreign/FS/RvFSRules.h"

namespace {

// --- the year's excess limits and their use --------------------------------------------------------

RV_ITEM(CRvFS_1610_00540, CRvCopy<CIDCalcNumber>, 24883, (24819));
RV_ITEM(CRvFS_1610_00550, CRvChain<CIDCalcNumber>, 24884, (24942, 24947, 24952), "+++");
RV_ITEM(CRvFS_1610_00560, CRvFSWhenSet, 24885, (24883, 24884), 0, "+-");
RV_ITEM(CRvFS_1610_00570, CRvCopy<CIDCalcNumber>, 24886, (24820));
RV_ITEM(CRvFS_1610_00580, CRvChain<CIDCalcNumber>, 24887, (24944, 24949, 24954), "+++");
RV_ITEM(CRvFS_1610_00590, CRvFSWhenSet, 24888, (24886, 24887), 0, "+-");
RV_ITEM(CRvFS_1610_00600, CRvCopy<CIDCalcNumber>, 24889, (24821));
RV_ITEM(CRvFS_1610_00610, CRvChain<CIDCalcNumber>, 24890, (24946, 24951, 24956), "+++");
RV_ITEM(CRvFS_1610_00620, CRvFSWhenSet, 24891, (24889, 24890), 0, "+-");
RV_ITEM(CRvFS_1610_00630, CRvChain<CIDCalcNumber>, 24892, (24883, 24886, 24889), "+++");
RV_ITEM(CRvFS_1610_00640, CRvChain<CIDCalcNumber>, 24893, (24884, 24887, 24890), "+++");
RV_ITEM(CRvFS_1610_00650, CRvChain<CIDCalcNumber>, 24894, (24885, 24888, 24891), "+++");

// --- the prior years' excess foreign tax -----------------------------------------------------------

RV_ITEM(CRvFS_1610_00660, CRvCopy<CIDInputCalcNumber>, 24895, (24708));
RV_ITEM(CRvFS_1610_00670, CRvFSWhenSet, 24896, (24895, 24942, 24944, 24946), 0, ".+++");
RV_ITEM(CRvFS_1610_00680, CRvCopy<CIDInputCalcNumber>, 24897, (24711));
RV_ITEM(CRvFS_1610_00690, CRvFSWhenSet, 24898, (24897, 24947, 24949, 24951), 0, ".+++");
RV_ITEM(CRvFS_1610_00700, CRvFSWhenSet, 24899, (24897, 24898), 0, "+-");
RV_ITEM(CRvFS_1610_00710, CRvCopy<CIDInputCalcNumber>, 24900, (24714));
RV_ITEM(CRvFS_1610_00720, CRvFSWhenSet, 24901, (24900, 24952, 24954, 24956), 0, ".+++");
RV_ITEM(CRvFS_1610_00730, CRvFSWhenSet, 24902, (24900, 24901), 0, "+-");
RV_ITEM(CRvFS_1610_00740, CRvChain<CIDCalcNumber>, 24903, (24895, 24897, 24900), "+++");
RV_ITEM(CRvFS_1610_00750, CRvChain<CIDCalcNumber>, 24904, (24896, 24898, 24901), "+++");
RV_ITEM(CRvFS_1610_00760, CRvChain<CIDCalcNumber>, 24905, (24899, 24902), "++");

// --- the year's own excess foreign tax -------------------------------------------------------------

RV_ITEM(CRvFS_1610_00770, CRvCopy<CIDCalcNumber>, 24906, (24823));
RV_ITEM(CRvFS_1610_00780, CRvCopy<CIDCalcNumber>, 24907, (24881));
RV_ITEM(CRvFS_1610_00790, CRvChain<CIDCalcNumber>, 24908, (24906, 24907), "+-");

// --- the allocation: third prior year --------------------------------------------------------------

RV_ITEM(CRvFS_1610_A1, CRvFSSmaller, 24942, (24883, 24895));
RV_ITEM(CRvFS_1610_A2, CRvChain<CIDCalcNumber>, 24943, (24895, 24942), "+-");
RV_ITEM(CRvFS_1610_B1, CRvFSSmaller, 24944, (24886, 24943));
RV_ITEM(CRvFS_1610_B2, CRvChain<CIDCalcNumber>, 24945, (24943, 24944), "+-");
RV_ITEM(CRvFS_1610_C1, CRvFSSmaller, 24946, (24889, 24945));
// The limits left, held at 0 from below by their base. W1 takes all that the
// third prior year was credited: it differs from the national limit less A1
// only when A1 took the whole national limit, and then both come to 0.
RV_ITEM(CRvFS_1610_W1, CRvChain<CCmxIDCalcPlusNumber>, 24957, (24883, 24896), "+-");
RV_ITEM(CRvFS_1610_W2, CRvChain<CCmxIDCalcPlusNumber>, 24958, (24886, 24944), "+-");
RV_ITEM(CRvFS_1610_W3, CRvChain<CCmxIDCalcPlusNumber>, 24959, (24889, 24946), "+-");

// --- second prior year -----------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_D1, CRvFSSmaller, 24947, (24897, 24957));
RV_ITEM(CRvFS_1610_D2, CRvChain<CIDCalcNumber>, 24948, (24897, 24947), "+-");
RV_ITEM(CRvFS_1610_E1, CRvFSSmaller, 24949, (24948, 24958));
RV_ITEM(CRvFS_1610_E2, CRvChain<CIDCalcNumber>, 24950, (24948, 24949), "+-");
RV_ITEM(CRvFS_1610_F1, CRvFSSmaller, 24951, (24950, 24959));
RV_ITEM(CRvFS_1610_W4, CRvChain<CCmxIDCalcPlusNumber>, 24960, (24957, 24947), "+-");
RV_ITEM(CRvFS_1610_W5, CRvChain<CCmxIDCalcPlusNumber>, 24961, (24958, 24949), "+-");
RV_ITEM(CRvFS_1610_W6, CRvChain<CCmxIDCalcPlusNumber>, 24962, (24959, 24951), "+-");

// --- first prior year ------------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_G1, CRvFSSmaller, 24952, (24900, 24960));
RV_ITEM(CRvFS_1610_G2, CRvChain<CIDCalcNumber>, 24953, (24900, 24952), "+-");
RV_ITEM(CRvFS_1610_H1, CRvFSSmaller, 24954, (24953, 24961));
RV_ITEM(CRvFS_1610_H2, CRvChain<CIDCalcNumber>, 24955, (24953, 24954), "+-");
RV_ITEM(CRvFS_1610_I1, CRvFSSmaller, 24956, (24955, 24962));

}  // namespace

#include "DataModel/forms/foreign/FS/FS_1610_Carry.items.inc"
