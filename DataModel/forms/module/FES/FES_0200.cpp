// The non-residents' payment form (FES_0200), the payment form of the tax of
// the Article 172 return: its particulars, texts, marks, amounts, dates and
// print rows are those of the ordinary payment form, copied with moved IDs in
// DataModel/forms/attachments/NOUFU/NOUFU_010.cpp. Only the tax to pay is
// its own.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The tax to pay: the tax of the Article 172 return (cut to hundreds there)
// less the amount entered on that return for this form; null only when both
// are null. The user may type another amount.
RV_ITEM(CRvFES_0200_00200, CRvChain<CIDInputCalcNumber>, 27092, (20377, 20378), "+-");

}  // namespace

#include "DataModel/forms/module/FES/FES_0200.items.inc"
