// The special depreciation of disaster replacement assets under the
// earthquake special-provisions law ("被災代替資産等の特別償却の明細書(震災特例法
// 適用)", sheet kind 7095): the layout of the statement under the special
// taxation measures law, 47 IDs on; its marks are generic flags, and its
// depreciation amount stays null while either operand is empty.
#include "DataModel/forms/attachments/SITE_Z049/SITE_Z049_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z09500_00310, CRvChain<CRvRows<CIDInputCalcNumber>>, 22239, (22237, 22238), "++");
RV_ITEM(CRvSITE_Z09500_00340, CRvZ049Depreciation, 22242, (22240, 22241), RvZ049Null::EitherEmpty);
RV_ITEM(CRvSITE_Z09500_00360, CRvChain<CRvRows<CIDInputCalcNumber>>, 22244, (22242, 22243), "+-");

// The parts of the row dates follow their date's rows; the era names are of
// the one-kanji form.
RV_ITEM(CRvSITE_Z09500_22214, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22214, (), 22213, 1);
RV_ITEM(CRvSITE_Z09500_22215, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22215, (), 22213);
RV_ITEM(CRvSITE_Z09500_22216, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22216, (), 22213);
RV_ITEM(CRvSITE_Z09500_22217, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22217, (), 22213);
RV_ITEM(CRvSITE_Z09500_22219, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22219, (), 22218, 1);
RV_ITEM(CRvSITE_Z09500_22220, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22220, (), 22218);
RV_ITEM(CRvSITE_Z09500_22221, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22221, (), 22218);
RV_ITEM(CRvSITE_Z09500_22222, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22222, (), 22218);

RV_GROUP(CRvSITE_Z09500_Meisai_A_Struct, 22251,
         (22207, 22208, 22209, 22210, 22211, 22212, 22213, 22218, 22223, 22224, 22225, 22226, 22227, 22228, 22229,
          22230, 22231, 22232, 22233, 22234, 22235, 22236, 22237, 22238, 22239, 22240, 22241, 22242, 22243, 22244,
          22245, 22246, 22247, 22248, 22249, 22250));

}  // namespace

RV_MAKE(22207, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22208, CCmxIDGrowCalcFlag, RV_ID(22207), CCmxIsValueBCD(1), 0)
RV_MAKE(22209, CCmxIDGrowCalcFlag, RV_ID(22207), CCmxIsValueBCD(2), 0)
RV_MAKE(22213, CCmxIDGrowGroupDate, RV_ID(22214), RV_ID(22215), RV_ID(22216), RV_ID(22217))
RV_MAKE(22218, CCmxIDGrowGroupDate, RV_ID(22219), RV_ID(22220), RV_ID(22221), RV_ID(22222))
RV_MAKE(22223, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22225, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22230, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22231, CCmxIDGrowCalcFlag, RV_ID(22230), CCmxIsValueBCD(1), 0)
RV_MAKE(22232, CCmxIDGrowCalcFlag, RV_ID(22230), CCmxIsValueBCD(2), 0)
RV_MAKE(22233, CCmxIDGrowCalcFlag, RV_ID(22230), CCmxIsValueBCD(3), 0)
RV_MAKE(22235, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(22250, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z049/SITE_Z09500.items.inc"
