// Return form A, page 2: the items of the page's dialogs and the flags of
// the income breakdown.
//
// D3400 holds the page's three choices: how the income breakdown is made
// (the entry method), whether the deduction details are taken from the
// salary withholding statements (with the calculated copy that controls the
// page's disable items) and whether the relatives go on a separate sheet.
// D3360 shows seven person deductions of the return calculation, which the
// user may replace. D3850 holds the tax withheld that the foreign-national
// sheets or the firm-customised foreign module supply, and two checks whose
// initial values follow the foreign-tax add-on.
//
// Besides: the three flags that tell the screens which parts of the income
// breakdown the user may edit, the sub-kind line 01520 (a row item over the
// sub-kind column) and line 01530, the occasional income's balance.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- D3400: the page's choices ----------------------------------------------------------------------

RV_ITEM(CRvSISA_200_D3400_Sentaku_Syotoku, CRvInput<CIDInputNumber>, 8825, (), RvxGetSyoKisaiHouhouInitValue);
RV_ITEM(CRvSISA_200_D3400_Sentaku_Sasihiki, CRvInput<CIDInputBOOL>, 8826, (), RvInitial(false));
RV_ITEM(CRvSISA_200_D3400_Disable_Sasihiki, CRvCopy<CIDCalcBOOL>, 8827, (8826));
RV_ITEM(CRvSISA_200_D3400_Sentaku_Koujo, CRvInput<CIDInputBOOL>, 8828, (), RvInitial(false));

// --- the flags of the income breakdown --------------------------------------------------------------
// By the entry method's code: 0 and 1 build lines from the income by kind or
// from the income breakdown statement, 2 puts one reference line, 3 (and an
// empty choice) leaves the lines to the user.

inline constexpr int kReferenceLine[] = {2, -1};
inline constexpr int kBuilt[] = {0, 1, 2, -1};
inline constexpr int kBuiltLines[] = {0, 1, -1};
RV_ITEM(CRvSISA_200_Syotoku_Disable, CRvFlagOf<CIDCalcBOOL>, 8684, (8825), RvxGetSyoKisaiHouhouSentaku,
        kReferenceLine);
RV_ITEM(CRvSISA_200_Syotoku_Lock1, CRvFlagOf<CIDCalcBOOL>, 8682, (8825), RvxGetSyoKisaiHouhouSentaku, kBuilt);
RV_ITEM(CRvSISA_200_Syotoku_Lock2, CRvFlagOf<CIDCalcBOOL>, 8683, (8825), RvxGetSyoKisaiHouhouSentaku, kBuiltLines);

// The sub-kind of each line of the breakdown, and the occasional income's
// revenue less its expenses.
RV_ITEM(CRvSISA_200_01520, CRvCopy<CRvRows<CIDInputCalcString>>, 8844, (8845));
RV_ITEM(CRvSISA_200_01530, CRvCopy<CIDCalcNumber>, 8693, (7966));

// --- D3360: person deductions of the return calculation -----------------------------------------

RV_ITEM(CRvSISA_200_D3360_Kahu, CRvCopy<CIDInputCalcNumber>, 8818, (7584));
RV_ITEM(CRvSISA_200_D3360_HitoriOya, CRvCopy<CIDInputCalcNumber>, 8819, (7585));
RV_ITEM(CRvSISA_200_D3360_Gakusei, CRvCopy<CIDInputCalcNumber>, 8820, (7586));
RV_ITEM(CRvSISA_200_D3360_Syougai, CRvCopy<CIDInputCalcNumber>, 8821, (7587));
RV_ITEM(CRvSISA_200_D3360_Haigu, CRvCopy<CIDInputCalcNumber>, 8822, (7590));
RV_ITEM(CRvSISA_200_D3360_HaiToku, CRvCopy<CIDInputCalcNumber>, 8823, (7591));
RV_ITEM(CRvSISA_200_D3360_Huyou, CRvCopy<CIDInputCalcNumber>, 8824, (7592));

// --- D3850: tax withheld of the foreign-national modules ---------------------------------------

// Item 8830: the foreign-national sheet's or the firm module's tax withheld
// (the shared rule); it starts as input, the controller switches it by the
// check 8831 when it creates the sheets.
RV_ITEM(CRvSISA_200_D3850_Gensen, CRvSISXForeignWithheld, 8830, (24416, 26889, 25321));

RV_ITEM(CRvSISA_200_D3850_GensenChk, CRvInput<CIDInputBOOL>, 8831, (), RvSISXGensenChkInitial);
RV_ITEM(CRvSISA_200_D3850_KyuuyoChk, CRvInput<CIDInputBOOL>, 8829, (), RvSISXKyuuyoChkInitial);

}  // namespace

#include "DataModel/forms/returns/SISA/SISA_200_Dialog.items.inc"
