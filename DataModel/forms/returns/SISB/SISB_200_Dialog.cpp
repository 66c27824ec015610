// Return form B, page 2: the items of the page's dialogs.
//
// D3360 shows seven person deductions of the return calculation, which the
// user may replace. D3380 offers the business start or abolition. D3400 holds
// the page's choices: how the income breakdown and the comprehensive-taxation
// table are made (with the lock of the typed rows while the table is not
// typed), whether the deduction boxes are switched off (with the calculated
// copy that controls the page's disable items), and whether the relatives and
// the family employees go on a separate sheet. D3850 holds the tax withheld
// that the foreign-national sheets or the firm-customised foreign module
// supply, and two checks whose initial values follow the foreign-tax add-on.
#include "DataModel/forms/returns/SISX/RvSISXRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"

namespace {

// --- D3360: person deductions of the return calculation -----------------------------------------

RV_ITEM(CRvSISB_200_D3360_Kahu, CRvCopy<CIDInputCalcNumber>, 9519, (7584));
RV_ITEM(CRvSISB_200_D3360_HitoriOya, CRvCopy<CIDInputCalcNumber>, 9520, (7585));
RV_ITEM(CRvSISB_200_D3360_Gakusei, CRvCopy<CIDInputCalcNumber>, 9521, (7586));
RV_ITEM(CRvSISB_200_D3360_Syougai, CRvCopy<CIDInputCalcNumber>, 9522, (7587));
RV_ITEM(CRvSISB_200_D3360_Haigu, CRvCopy<CIDInputCalcNumber>, 9523, (7590));
RV_ITEM(CRvSISB_200_D3360_HaiToku, CRvCopy<CIDInputCalcNumber>, 9524, (7591));
RV_ITEM(CRvSISB_200_D3360_Huyou, CRvCopy<CIDInputCalcNumber>, 9525, (7592));

// --- D3380: business start or abolition ------------------------------------------------------------

RV_ITEM(CRvSISB_200_D3380_List, CRvListText<CRvRows<CIDCalcString>>, 9526, (), RvxGetKaigyouString);
RV_ITEM(CRvSISB_200_D3380_Sentaku, CRvInput<CIDInputNumber>, 9527, (), RvxGetKaigyouInitValue);

// --- D3400: the page's choices ----------------------------------------------------------------------

RV_ITEM(CRvSISB_200_D3400_Sentaku_Syotoku, CRvInput<CIDInputNumber>, 9528, (), RvxGetSyoKisaiHouhouInitValue);

// Item 9530: the typed rows are locked unless the table's entry method is 1
// ("手入力で作成"); no choice locks them too.
inline constexpr int kTypedIn[] = {1, -1};
RV_ITEM(CRvSISB_200_D3400_Disable_SogoKazei, CRvFlagOf<CIDCalcBOOL>, 9530, (9529), RvxGetZatuKisaiHouhouSentaku,
        kTypedIn, true);

RV_ITEM(CRvSISB_200_D3400_Disable_Sasihiki, CRvCopy<CIDCalcBOOL>, 9532, (9531));
RV_ITEM(CRvSISB_200_D3400_Sentaku_Koujo, CRvInput<CIDInputBOOL>, 9533, (), RvInitial(false));
RV_ITEM(CRvSISB_200_D3400_Sentaku_Senjusya, CRvInput<CIDInputBOOL>, 9534, (), RvInitial(false));

// --- D3850: tax withheld of the foreign-national modules ---------------------------------------

// Item 9537: the shared rule; it starts as input, the controller switches it
// by the check 9538 when it creates the sheets.
RV_ITEM(CRvSISB_200_D3850_Gensen, CRvSISXForeignWithheld, 9537, (24416, 26889, 25321));
RV_ITEM(CRvSISB_200_D3850_GensenChk, CRvInput<CIDInputBOOL>, 9538, (), RvSISXGensenChkInitial);
RV_ITEM(CRvSISB_200_D3850_KyuuyoChk, CRvInput<CIDInputBOOL>, 9536, (), RvSISXKyuuyoChkInitial);

}  // namespace

// The comprehensive-taxation table's entry method starts at 0; the deduction
// switch and the retirement-income choice start FALSE.
RV_MAKE(9529, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(9531, CIDInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(9535, CIDInputBOOL, CCmxIsValueBOOL(0))

#include "DataModel/forms/returns/SISB/SISB_200_Dialog.items.inc"
