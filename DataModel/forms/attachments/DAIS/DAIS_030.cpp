// The public-pension withholding slips ("公的年金等の源泉徴収票", sheet kind
// 3031): one row per slip received, of input columns, a row number and the
// slip's row code; nothing else is calculated here.
#include "DataModel/forms/kit/RvKit.h"

#include "idlib/CmxIDInput.h"
#include "idlib/CmxIDItems.h"

namespace {

RV_ITEM(CRvDAIS_030_RowCode_Ctrl, CRvRowCodeCtrl<CCmxIDCtrl>, 17763,
        (17764, 17765, 17766, 17767, 17768, 17769, 17770, 17771, 17772, 17773, 17774, 17775, 17776, 17777, 17778,
         17779, 17780, 17781, 17782, 17783, 17786),
        17786, 17784, 17762);

RV_GROUP(CRvDAIS_030_Struct, 17786,
         (17764, 17765, 17766, 17767, 17768, 17769, 17770, 17771, 17772, 17773, 17774, 17775, 17776, 17777, 17778,
          17779, 17780, 17781, 17782, 17783, 17784, 17785));

}  // namespace

// The row-code counter of the slips and their row number.
RV_MAKE(17762, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(17785, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/DAIS/DAIS_030.items.inc"
