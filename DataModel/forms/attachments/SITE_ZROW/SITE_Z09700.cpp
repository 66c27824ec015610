// The statement "地域経済牽引事業の特定事業用機械の特別控除明細書" (sheet kind 7097):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z09700_22857, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22857, (), 22856, 1);
RV_ITEM(CRvSITE_Z09700_22858, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22858, (), 22856);
RV_ITEM(CRvSITE_Z09700_22859, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22859, (), 22856);
RV_ITEM(CRvSITE_Z09700_22860, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22860, (), 22856);
RV_ITEM(CRvSITE_Z09700_22862, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22862, (), 22861, 1);
RV_ITEM(CRvSITE_Z09700_22863, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22863, (), 22861);
RV_ITEM(CRvSITE_Z09700_22864, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22864, (), 22861);
RV_ITEM(CRvSITE_Z09700_22865, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22865, (), 22861);

RV_GROUP(CRvSITE_Z09700_Page_Struct, 22850,
         (22837, 22838, 22839, 22840, 22841, 22842, 22843, 22844, 22845, 22846, 22847, 22848, 22849));
RV_GROUP(CRvSITE_Z09700_Meisai_A_Struct, 22868,
         (22851, 22852, 22853, 22854, 22855, 22856, 22861, 22866, 22867));

}  // namespace

RV_MAKE(22849, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22856, CCmxIDGrowGroupDate, RV_ID(22857), RV_ID(22858), RV_ID(22859), RV_ID(22860))
RV_MAKE(22861, CCmxIDGrowGroupDate, RV_ID(22862), RV_ID(22863), RV_ID(22864), RV_ID(22865))
RV_MAKE(22867, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z09700.items.inc"
