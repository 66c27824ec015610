// Section C of the income-by-kind sheet (group "SyotokuDataC", present while
// the separate-taxation form is selected): the separately taxed transfers of
// land and buildings, one row per tax category. Each row takes over its
// dialog's figures, shows the category's balance after the offsetting (the
// short-term rows from the plain amounts that the return calculation's
// offsetting writes, the long-term rows from their last offsetting step),
// deducts the loss carried forward as the dialog holds it and the special
// deduction, and so gives the category's income.
#include "DataModel/forms/kit/RvKit.h"

// --- row 01, short-term, general (D3130) ---------------------------------------------------------

RV_ITEM(CRvSIST_C_01010, CRvConst<CIDCalcString>, 7983, (), "短期・一般");
RV_ITEM(CRvSIST_C_01020, CRvCopy<CIDCalcString>, 7984, (3086));
RV_ITEM(CRvSIST_C_01030, CRvCopy<CIDCalcNumber>, 7985, (3087));
RV_ITEM(CRvSIST_C_01040, CRvCopy<CIDCalcNumber>, 7986, (3088));
RV_ITEM(CRvSIST_C_01080M, CRvCopy<CIDCalcNumber>, 7989, (3089));
RV_ITEM(CRvSIST_C_01080, CRvCopy<CIDCalcNumber>, 7990, (7987));
RV_ITEM(CRvSIST_C_01081, CRvCopy<CIDCalcNumber>, 7994, (8401));
RV_ITEM(CRvSIST_C_01081R, CRvCopy<CIDCalcNumber>, 7995, (3093));
RV_ITEM(CRvSIST_C_01082, CRvChain<CIDCalcNumber>, 7996, (7990, 7995), "+-");
RV_ITEM(CRvSIST_C_01090, CRvCopy<CIDCalcNumber>, 7991, (3091));
RV_ITEM(CRvSIST_C_01100TA, CRvChain<CIDCalcNumber>, 7992, (7996, 7991), "+-");
RV_ITEM(CRvSIST_C_01100, CRvCopy<CIDCalcNumber>, 7993, (7992));

// --- row 02, short-term, reduced rate (D3140) ----------------------------------------------------

RV_ITEM(CRvSIST_C_02010, CRvConst<CIDCalcString>, 7997, (), "短期・軽減");
RV_ITEM(CRvSIST_C_02020, CRvCopy<CIDCalcString>, 7998, (3101));
RV_ITEM(CRvSIST_C_02030, CRvCopy<CIDCalcNumber>, 7999, (3102));
RV_ITEM(CRvSIST_C_02040, CRvCopy<CIDCalcNumber>, 8000, (3103));
RV_ITEM(CRvSIST_C_02080M, CRvCopy<CIDCalcNumber>, 8003, (3104));
RV_ITEM(CRvSIST_C_02080, CRvCopy<CIDCalcNumber>, 8004, (8001));
RV_ITEM(CRvSIST_C_02081, CRvCopy<CIDCalcNumber>, 8008, (8402));
RV_ITEM(CRvSIST_C_02081R, CRvCopy<CIDCalcNumber>, 8009, (3108));
RV_ITEM(CRvSIST_C_02082, CRvChain<CIDCalcNumber>, 8010, (8004, 8009), "+-");
RV_ITEM(CRvSIST_C_02090, CRvCopy<CIDCalcNumber>, 8005, (3106));
RV_ITEM(CRvSIST_C_02100TA, CRvChain<CIDCalcNumber>, 8006, (8010, 8005), "+-");
RV_ITEM(CRvSIST_C_02100, CRvCopy<CIDCalcNumber>, 8007, (8006));

// --- row 03, long-term, general (D3150) ----------------------------------------------------------

RV_ITEM(CRvSIST_C_03010, CRvConst<CIDCalcString>, 8020, (), "長期・一般");
RV_ITEM(CRvSIST_C_03020, CRvCopy<CIDCalcString>, 8021, (3116));
RV_ITEM(CRvSIST_C_03030, CRvCopy<CIDCalcNumber>, 8022, (3117));
RV_ITEM(CRvSIST_C_03040, CRvCopy<CIDCalcNumber>, 8023, (3118));
RV_ITEM(CRvSIST_C_03080M, CRvCopy<CIDCalcNumber>, 8031, (3119));
RV_ITEM(CRvSIST_C_03080, CRvCopy<CIDCalcNumber>, 8032, (8024));
RV_ITEM(CRvSIST_C_03081, CRvCopy<CIDCalcNumber>, 8040, (8403));
RV_ITEM(CRvSIST_C_03081R, CRvCopy<CIDCalcNumber>, 8039, (3123));
RV_ITEM(CRvSIST_C_03082, CRvChain<CIDCalcNumber>, 8041, (8032, 8039), "+-");
RV_ITEM(CRvSIST_C_03090, CRvCopy<CIDCalcNumber>, 8037, (3121));
RV_ITEM(CRvSIST_C_03100, CRvChain<CIDCalcNumber>, 8038, (8041, 8037), "+-");

// --- row 04, long-term, specified (D3160) --------------------------------------------------------

RV_ITEM(CRvSIST_C_04010, CRvConst<CIDCalcString>, 8056, (), "長期・特定");
RV_ITEM(CRvSIST_C_04020, CRvCopy<CIDCalcString>, 8057, (3144));
RV_ITEM(CRvSIST_C_04030, CRvCopy<CIDCalcNumber>, 8058, (3145));
RV_ITEM(CRvSIST_C_04040, CRvCopy<CIDCalcNumber>, 8059, (3146));
RV_ITEM(CRvSIST_C_04080M, CRvCopy<CIDCalcNumber>, 8067, (3147));
RV_ITEM(CRvSIST_C_04080, CRvCopy<CIDCalcNumber>, 8068, (8060));
RV_ITEM(CRvSIST_C_04081, CRvCopy<CIDCalcNumber>, 8076, (8404));
RV_ITEM(CRvSIST_C_04081R, CRvCopy<CIDCalcNumber>, 8075, (3151));
RV_ITEM(CRvSIST_C_04082, CRvChain<CIDCalcNumber>, 8077, (8068, 8075), "+-");
RV_ITEM(CRvSIST_C_04090, CRvCopy<CIDCalcNumber>, 8073, (3149));
RV_ITEM(CRvSIST_C_04100, CRvChain<CIDCalcNumber>, 8074, (8077, 8073), "+-");

// --- row 05, long-term, light rate (D3170) -------------------------------------------------------

RV_ITEM(CRvSIST_C_05010, CRvConst<CIDCalcString>, 8092, (), "長期・軽課");
RV_ITEM(CRvSIST_C_05020, CRvCopy<CIDCalcString>, 8093, (3173));
RV_ITEM(CRvSIST_C_05030, CRvCopy<CIDCalcNumber>, 8094, (3174));
RV_ITEM(CRvSIST_C_05040, CRvCopy<CIDCalcNumber>, 8095, (3175));
RV_ITEM(CRvSIST_C_05080M, CRvCopy<CIDCalcNumber>, 8103, (3176));
RV_ITEM(CRvSIST_C_05080, CRvCopy<CIDCalcNumber>, 8104, (8096));
RV_ITEM(CRvSIST_C_05081, CRvCopy<CIDCalcNumber>, 8112, (8405));
RV_ITEM(CRvSIST_C_05081R, CRvCopy<CIDCalcNumber>, 8111, (3180));
RV_ITEM(CRvSIST_C_05082, CRvChain<CIDCalcNumber>, 8113, (8104, 8111), "+-");
RV_ITEM(CRvSIST_C_05090, CRvCopy<CIDCalcNumber>, 8109, (3178));
RV_ITEM(CRvSIST_C_05100, CRvChain<CIDCalcNumber>, 8110, (8113, 8109), "+-");

#include "DataModel/forms/core/SIST/RvSIST_C.items.inc"
