// Page 2 of the foreign tax credit (FS_1610), the credits: the year's foreign
// tax credited against the income tax and then the reconstruction tax within
// their limits (each capped by the tax left after the distribution-time
// credit), with the two carry-over credits the national credit handed to the
// return; the inhabitant-tax credit taken after three other credits against
// what is left of each inhabitant tax, municipal and prefectural; and three
// entries of a city kind with an amount each.
#include "DataModel/forms/foreign/FS/RvFSCreditRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// --- the credit against the national taxes ---------------------------------------------------------

RV_ITEM(CRvFS_1610_00800, CRvCopy<CIDCalcNumber>, 24918, (24806));
RV_ITEM(CRvFS_1610_00940, CRvCopy<CIDCalcNumber>, 24919, (24807));
RV_ITEM(CRvFS_1610_01230, CRvCopy<CIDCalcNumber>, 24920, (11736));
RV_ITEM(CRvFS_1610_01240, CRvCopy<CIDCalcNumber>, 24921, (11738));
RV_ITEM(CRvFS_1610_01250, CRvFSCreditCapped, 24922, (24918, 24920));
RV_ITEM(CRvFS_1610_01260, CRvFSCreditCapped, 24923, (24919, 24921));
RV_ITEM(CRvFS_1610_00810, CRvCopy<CIDCalcNumber>, 24924, (24687));
RV_ITEM(CRvFS_1610_00820, CRvCap<CIDCalcNumber>, 24925, (24922, 24924), RvChainPlain);
RV_ITEM(CRvFS_1610_00950, CRvFSCreditReconstruction, 24926, (24922, 24923, 24924));
RV_ITEM(CRvFS_1610_00830, CRvCopy<CIDCalcNumber>, 24927, (24872));
RV_ITEM(CRvFS_1610_00840, CRvCopy<CIDCalcNumber>, 24928, (24884));
RV_ITEM(CRvFS_1610_00850, CRvChain<CIDCalcNumber>, 24929, (24925, 24927, 24928, 24926), "++++");
RV_ITEM(CRvFS_1610_01270, CRvCopy<CIDCalcNumber>, 24930, (11739));
RV_ITEM(CRvFS_1610_01280, CRvChain<CIDCalcNumber>, 24931, (24929, 24930), "++");

// --- the city-kind entries -------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_01170, CRvCopy<CIDCalcNumber>, 24909, (24995));
RV_ITEM(CRvFS_1610_01180, CRvMark<CIDCalcBOOL>, 24910, (24996), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFS_1610_01190, CRvMark<CIDCalcBOOL>, 24911, (24996), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvFS_1610_01200, CRvCopy<CIDCalcNumber>, 24912, (24997));
RV_ITEM(CRvFS_1610_01210, CRvMark<CIDCalcBOOL>, 24913, (24998), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFS_1610_01220, CRvMark<CIDCalcBOOL>, 24914, (24998), RvxGetJushoKubunValue, 2);
RV_ITEM(CRvFS_1610_01090, CRvCopy<CIDCalcNumber>, 24915, (24999));
RV_ITEM(CRvFS_1610_01110, CRvMark<CIDCalcBOOL>, 24916, (25000), RvxGetJushoKubunValue, 1);
RV_ITEM(CRvFS_1610_01120, CRvMark<CIDCalcBOOL>, 24917, (25000), RvxGetJushoKubunValue, 2);

// --- the inhabitant-tax crediting order: municipal (column 1) --------------------------------------

// The levy less the four credits the tax calculation sheet takes first, held
// at 0 from below by its base.
RV_ITEM(CRvFS_1610_FD1620_00010, CRvChain<CCmxIDCalcPlusNumber>, 24963, (14735, 14737, 14738, 14739, 14740),
        "+----");
// The part of the year's limit used by the year's foreign tax, the prior
// years' excess limits used and the year's excess limit used by the prior
// years' excess foreign tax.
RV_ITEM(CRvFS_1610_FD1620_00040, CRvChain<CIDInputCalcNumber>, 24965, (24816, 24821, 24878, 24890), "+-++");
RV_ITEM(CRvFS_1610_FD1620_Calc1, CRvFSSmaller, 24981, (24963, 24969));
RV_ITEM(CRvFS_1610_FD1620_Calc2, CRvChain<CIDCalcNumber>, 24982, (24963, 24981), "+-");
RV_ITEM(CRvFS_1610_FD1620_Calc3, CRvFSSmaller, 24983, (24971, 24982));
RV_ITEM(CRvFS_1610_FD1620_Calc4, CRvChain<CIDCalcNumber>, 24984, (24982, 24983), "+-");
RV_ITEM(CRvFS_1610_FD1620_Calc5, CRvFSSmaller, 24985, (24973, 24984));
RV_ITEM(CRvFS_1610_FD1620_Calc6, CRvChain<CIDCalcNumber>, 24986, (24984, 24985), "+-");
RV_ITEM(CRvFS_1610_FD1620_Calc7, CRvFSSmaller, 24987, (24965, 24986));
RV_ITEM(CRvFS_1610_FD1620_00080, CRvChain<CIDInputCalcNumber>, 24967, (24981, 24983, 24985, 24987), "++++");
RV_ITEM(CRvFS_1610_FD1620_00180, CRvChain<CIDInputCalcNumber>, 24975, (24971, 24983), "+-");
RV_ITEM(CRvFS_1610_FD1620_00220, CRvChain<CIDInputCalcNumber>, 24977, (24973, 24985), "+-");
RV_ITEM(CRvFS_1610_FD1620_00260, CRvChain<CIDInputCalcNumber>, 24979, (24965, 24987), "+-");

// --- prefectural (column 2) ------------------------------------------------------------------------

RV_ITEM(CRvFS_1610_FD1620_00020, CRvChain<CCmxIDCalcPlusNumber>, 24964, (14757, 14759, 14760, 14761, 14762),
        "+----");
RV_ITEM(CRvFS_1610_FD1620_00060, CRvChain<CIDInputCalcNumber>, 24966, (24813, 24820, 24875, 24887), "+-++");
RV_ITEM(CRvFS_1610_FD1620_CalcA, CRvFSSmaller, 24988, (24964, 24970));
RV_ITEM(CRvFS_1610_FD1620_CalcB, CRvChain<CIDCalcNumber>, 24989, (24964, 24988), "+-");
RV_ITEM(CRvFS_1610_FD1620_CalcC, CRvFSSmaller, 24990, (24972, 24989));
RV_ITEM(CRvFS_1610_FD1620_CalcD, CRvChain<CIDCalcNumber>, 24991, (24989, 24990), "+-");
RV_ITEM(CRvFS_1610_FD1620_CalcE, CRvFSSmaller, 24992, (24974, 24991));
RV_ITEM(CRvFS_1610_FD1620_CalcF, CRvChain<CIDCalcNumber>, 24993, (24991, 24992), "+-");
RV_ITEM(CRvFS_1610_FD1620_CalcG, CRvFSSmaller, 24994, (24966, 24993));
RV_ITEM(CRvFS_1610_FD1620_00100, CRvChain<CIDInputCalcNumber>, 24968, (24988, 24990, 24992, 24994), "++++");
RV_ITEM(CRvFS_1610_FD1620_00200, CRvChain<CIDInputCalcNumber>, 24976, (24972, 24990), "+-");
RV_ITEM(CRvFS_1610_FD1620_00240, CRvChain<CIDInputCalcNumber>, 24978, (24974, 24992), "+-");
RV_ITEM(CRvFS_1610_FD1620_00280, CRvChain<CIDInputCalcNumber>, 24980, (24966, 24994), "+-");

}  // namespace

// The city kinds, at the blank position of their list at first.
RV_MAKE(24996, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(24998, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(25000, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/foreign/FS/FS_1610_Credits.items.inc"
