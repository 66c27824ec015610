// The computation sheet of the English workpapers, page 2 (RvFZS_0910),
// 26471 to 26503: the separately taxed income of the return year and the tax
// on it by kind, from return page 3 when it is selected, otherwise from the
// separate-taxation computation of the return calculation (which exists
// whether page 3 is selected or not); and the separately taxed part of the
// local inhabitants tax of the next year from the tax amount calculation
// sheet. Page 1 reads four totals: 00110, 00190, 00280 and 00360.
//
// Lines 00040 to 00180 ask only whether page 3 is selected, not the return
// kind. Every local-tax line from 00210 on reads 25321 first and is empty
// while it is TRUE.
#include "DataModel/forms/module/FZS/RvFZSComputation.h"

namespace {

// --- separately taxed income: lines 00040 to 00110 ---------------------------------------------

RV_ITEM(CRvFZS_0910_00040, CRvFZSByCase, 26471, (375, 371, 9784, 7703), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00050, CRvFZSByCase, 26472, (375, 371, 9767, 7695, 7696),
        {{kFZSPage3, "..+.."}, {kFZSAlways, "...++"}});
RV_ITEM(CRvFZS_0910_00060, CRvFZSByCase, 26473, (375, 371, 9775, 7697, 7698, 7699),
        {{kFZSPage3, "..+..."}, {kFZSAlways, "...+++"}});
RV_ITEM(CRvFZS_0910_00070, CRvFZSByCase, 26474, (375, 371, 9781, 7702), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00080, CRvFZSByCase, 26475, (375, 371, 9787, 7704), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00090, CRvFZSByCase, 26476, (375, 371, 9790), {{kFZSPage3, "..+"}});
RV_ITEM(CRvFZS_0910_00100, CRvFZSByCase, 26477, (375, 371, 9793), {{kFZSPage3, "..+"}});
// The total: page 3's seven lines, or the return calculation's eight items.
RV_ITEM(CRvFZS_0910_00110, CRvFZSByCase, 26478,
        (375, 371, 9767, 9775, 9781, 9784, 9787, 9790, 9793, 7695, 7696, 7697, 7698, 7699, 7702, 7703, 7704),
        {{kFZSPage3, "..+++++++........"}, {kFZSAlways, ".........++++++++"}});

// --- the tax on it: lines 00120 to 00190 ------------------------------------------------------

RV_ITEM(CRvFZS_0910_00120, CRvFZSByCase, 26479, (375, 371, 9799, 7713), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00130, CRvFZSByCase, 26480, (375, 371, 9796, 7707), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00140, CRvFZSByCase, 26481, (375, 371, 9797, 7711), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00150, CRvFZSByCase, 26482, (375, 371, 9798, 7712), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00160, CRvFZSByCase, 26483, (375, 371, 9800, 7714), {{kFZSPage3, "..+."}, {kFZSAlways, "...+"}});
RV_ITEM(CRvFZS_0910_00170, CRvFZSByCase, 26484, (375, 371, 9801), {{kFZSPage3, "..+"}});
RV_ITEM(CRvFZS_0910_00180, CRvFZSByCase, 26485, (375, 371, 9802), {{kFZSPage3, "..+"}});
// The total tax: form B with page 3 adds page 3's seven taxes; form B with
// page 4 takes the tax of return form B. No fallback to the return calculation.
RV_ITEM(CRvFZS_0910_00190, CRvFZSByCase, 26486, (5, 375, 371, 9796, 9797, 9798, 9799, 9800, 9801, 9802, 9066),
        {{kFZSFormB | kFZSPage3, "...+++++++."}, {kFZSFormB | kFZSPage4, "..........+"}});

// --- local inhabitants tax: lines 00200 to 00360 ----------------------------------------------

RV_ITEM(CRvFZS_0910_00200, CRvFZSYear, 26487, (15), 1);
RV_ITEM(CRvFZS_0910_00210, CRvChain<CIDCalcNumber>, 26488, (25321, 14716), "G+");
RV_ITEM(CRvFZS_0910_00220, CRvChain<CIDCalcNumber>, 26489, (25321, 14699), "G+");
RV_ITEM(CRvFZS_0910_00230, CRvChain<CIDCalcNumber>, 26490, (25321, 14704), "G+");
RV_ITEM(CRvFZS_0910_00240, CRvChain<CIDCalcNumber>, 26491, (25321, 14711), "G+");
RV_ITEM(CRvFZS_0910_00250, CRvChain<CIDCalcNumber>, 26492, (25321, 14718), "G+");
RV_ITEM(CRvFZS_0910_00260, CRvChain<CIDCalcNumber>, 26493, (25321, 14720), "G+");
RV_ITEM(CRvFZS_0910_00270, CRvChain<CIDCalcNumber>, 26494, (25321, 14722), "G+");
// The taxable total less its comprehensive part.
RV_ITEM(CRvFZS_0910_00280, CRvChain<CIDCalcNumber>, 26495, (25321, 14724, 14698), "G+-");
RV_ITEM(CRvFZS_0910_00290, CRvChain<CIDCalcNumber>, 26496, (25321, 14775), "G+");
RV_ITEM(CRvFZS_0910_00300, CRvChain<CIDCalcNumber>, 26497, (25321, 14772), "G+");
RV_ITEM(CRvFZS_0910_00310, CRvChain<CIDCalcNumber>, 26498, (25321, 14773), "G+");
RV_ITEM(CRvFZS_0910_00320, CRvChain<CIDCalcNumber>, 26499, (25321, 14774), "G+");
RV_ITEM(CRvFZS_0910_00330, CRvChain<CIDCalcNumber>, 26500, (25321, 14776), "G+");
RV_ITEM(CRvFZS_0910_00340, CRvChain<CIDCalcNumber>, 26501, (25321, 14777), "G+");
RV_ITEM(CRvFZS_0910_00350, CRvChain<CIDCalcNumber>, 26502, (25321, 14778), "G+");
// The tax total less the tax on the comprehensive part.
RV_ITEM(CRvFZS_0910_00360, CRvChain<CIDCalcNumber>, 26503, (25321, 14779, 14771), "G+-");

}  // namespace

#include "DataModel/forms/module/FZS/FZS_0910.items.inc"
