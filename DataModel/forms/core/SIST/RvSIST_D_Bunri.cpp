// Section D of the income-by-kind sheet, the separately taxed land and
// building categories of a return filed with the loss return: short-term
// general and reduced parts (rows 06, 07), long-term general, specified and
// light parts (rows 08 to 10), the specified losses of the long-term rows
// (rows 13, 15, 11) and their total (row 17).
//
// The dialogs show what the loss return's controls leave of each balance
// (their Sasihiki: control 7598, then 7602 for rows 06 and 07) and of each
// specified loss (TokuteiT after step 1, TokuteiJ after step 2); the rows
// read those figures back, so that a figure typed in the dialog counts.
#include "DataModel/forms/core/SIST/RvSISTRulesDE.h"

namespace {

// --- rows 06 and 07: short-term, general and reduced parts -------------------------------------

RV_ITEM(CRvSIST_D_06030, CRvCopy<CIDCalcNumber>, 8196, (3087));
RV_ITEM(CRvSIST_D_06040, CRvCopy<CIDCalcNumber>, 8197, (3088));
RV_ITEM(CRvSIST_D_06080M, CRvCopy<CIDCalcNumber>, 8201, (3089));
RV_ITEM(CRvSIST_D_06080A2R, CRvCopy<CIDCalcNumber>, 8198, (3090));
RV_ITEM(CRvSIST_D_06080, CRvCopy<CIDCalcNumber>, 8203, (8198));
RV_ITEM(CRvSIST_D_06090, CRvSISTDeductionWithin, 8202, (3091, 8203));
RV_ITEM(CRvSIST_D_06100TA, CRvCopy<CIDCalcNumber>, 8204, (8203));
RV_ITEM(CRvSIST_D_06100, CRvCopy<CIDCalcNumber>, 8205, (8204));

RV_ITEM(CRvSIST_D_07030, CRvCopy<CIDCalcNumber>, 8206, (3102));
RV_ITEM(CRvSIST_D_07040, CRvCopy<CIDCalcNumber>, 8207, (3103));
RV_ITEM(CRvSIST_D_07080M, CRvCopy<CIDCalcNumber>, 8211, (3104));
RV_ITEM(CRvSIST_D_07080A2R, CRvCopy<CIDCalcNumber>, 8209, (3105));
RV_ITEM(CRvSIST_D_07080, CRvCopy<CIDCalcNumber>, 8212, (8209));
RV_ITEM(CRvSIST_D_07090, CRvSISTDeductionWithin, 8213, (3106, 8212));
RV_ITEM(CRvSIST_D_07100TA, CRvCopy<CIDCalcNumber>, 8214, (8212));
RV_ITEM(CRvSIST_D_07100, CRvCopy<CIDCalcNumber>, 8215, (8214));

// --- rows 08 to 10: long-term, general, specified and light parts ------------------------------
// 080A2 and 080J1 are the balance as the dialog shows it less what steps 1
// and 2 took of the row's specified loss: 080A1R - (X.080A1 - X.080A2R) and
// 080A1R - (X.080A1 - X.080J1R), X the row's specified-loss row.

RV_ITEM(CRvSIST_D_08030, CRvCopy<CIDCalcNumber>, 8216, (3117));
RV_ITEM(CRvSIST_D_08040, CRvCopy<CIDCalcNumber>, 8217, (3118));
RV_ITEM(CRvSIST_D_08080M, CRvCopy<CIDCalcNumber>, 8222, (3119));
RV_ITEM(CRvSIST_D_08080A1R, CRvCopy<CIDCalcNumber>, 8220, (3120));
RV_ITEM(CRvSIST_D_08080A2, CRvChain<CIDCalcNumber>, 8219, (8220, 8230, 8228), "+-+");
RV_ITEM(CRvSIST_D_08080J1, CRvChain<CIDCalcNumber>, 8218, (8220, 8230, 8226), "+-+");
RV_ITEM(CRvSIST_D_08080, CRvCopy<CIDCalcNumber>, 8223, (8218));
RV_ITEM(CRvSIST_D_08090, CRvSISTDeductionWithin, 8224, (3121, 8223));
RV_ITEM(CRvSIST_D_08100, CRvCopy<CIDCalcNumber>, 8225, (8223));

RV_ITEM(CRvSIST_D_09030, CRvCopy<CIDCalcNumber>, 8231, (3145));
RV_ITEM(CRvSIST_D_09040, CRvCopy<CIDCalcNumber>, 8232, (3146));
RV_ITEM(CRvSIST_D_09080M, CRvCopy<CIDCalcNumber>, 8237, (3147));
RV_ITEM(CRvSIST_D_09080A1R, CRvCopy<CIDCalcNumber>, 8235, (3148));
RV_ITEM(CRvSIST_D_09080A2, CRvChain<CIDCalcNumber>, 8234, (8235, 8245, 8243), "+-+");
RV_ITEM(CRvSIST_D_09080J1, CRvChain<CIDCalcNumber>, 8233, (8235, 8245, 8241), "+-+");
RV_ITEM(CRvSIST_D_09080, CRvCopy<CIDCalcNumber>, 8238, (8233));
RV_ITEM(CRvSIST_D_09090, CRvSISTDeductionWithin, 8239, (3149, 8238));
RV_ITEM(CRvSIST_D_09100, CRvCopy<CIDCalcNumber>, 8240, (8238));

RV_ITEM(CRvSIST_D_10030, CRvCopy<CIDCalcNumber>, 8246, (3174));
RV_ITEM(CRvSIST_D_10040, CRvCopy<CIDCalcNumber>, 8247, (3175));
RV_ITEM(CRvSIST_D_10080M, CRvCopy<CIDCalcNumber>, 8252, (3176));
RV_ITEM(CRvSIST_D_10080A1R, CRvCopy<CIDCalcNumber>, 8250, (3177));
RV_ITEM(CRvSIST_D_10080A2, CRvChain<CIDCalcNumber>, 8249, (8250, 8260, 8258), "+-+");
RV_ITEM(CRvSIST_D_10080J1, CRvChain<CIDCalcNumber>, 8248, (8250, 8260, 8256), "+-+");
RV_ITEM(CRvSIST_D_10080, CRvCopy<CIDCalcNumber>, 8253, (8248));
RV_ITEM(CRvSIST_D_10090, CRvSISTDeductionWithin, 8254, (3178, 8253));
RV_ITEM(CRvSIST_D_10100, CRvCopy<CIDCalcNumber>, 8255, (8253));

// --- rows 13, 15, 11: the specified losses of rows 08, 09, 10; row 17 their total ----------------

RV_ITEM(CRvSIST_D_13080A1, CRvCopy<CIDCalcNumber>, 8230, (3131));
RV_ITEM(CRvSIST_D_13080A2R, CRvCopy<CIDCalcNumber>, 8228, (3132));
RV_ITEM(CRvSIST_D_13080J1R, CRvCopy<CIDCalcNumber>, 8226, (3134));

RV_ITEM(CRvSIST_D_15080A1, CRvCopy<CIDCalcNumber>, 8245, (3159));
RV_ITEM(CRvSIST_D_15080A2R, CRvCopy<CIDCalcNumber>, 8243, (3160));
RV_ITEM(CRvSIST_D_15080J1R, CRvCopy<CIDCalcNumber>, 8241, (3162));

RV_ITEM(CRvSIST_D_11080A1, CRvCopy<CIDCalcNumber>, 8260, (3187));
RV_ITEM(CRvSIST_D_11080A2R, CRvCopy<CIDCalcNumber>, 8258, (3188));
RV_ITEM(CRvSIST_D_11080J1R, CRvCopy<CIDCalcNumber>, 8256, (3190));

RV_ITEM(CRvSIST_D_17080A1, CRvChain<CIDCalcNumber>, 8155, (8230, 8245, 8260), "+++");
RV_ITEM(CRvSIST_D_17080A2, CRvChain<CIDCalcNumber>, 8154, (8228, 8243, 8258), "+++");
RV_ITEM(CRvSIST_D_17080J1, CRvChain<CIDCalcNumber>, 8153, (8226, 8241, 8256), "+++");

}  // namespace

#include "DataModel/forms/core/SIST/RvSIST_D_Bunri.items.inc"
