// The caution shown with the special-taxation statements: whatever is entered
// or calculated on such a statement is carried over to no other form. A fixed
// text that reads nothing; nothing reads it.
#include "DataModel/forms/kit/RvKit.h"

namespace {

RV_ITEM(CRvSITE_Z0XXXX_Note, CRvConst<CIDCalcString>, 20340, (),
        "ご注意：当画面で入力・計算された結果は、他の帳票へ転記されません。");

}  // namespace

#include "DataModel/forms/core/SITE/SITE_Z0XXXX_Note.items.inc"
