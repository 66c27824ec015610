// The statement "認定特定高度情報通信技術活用設備の特別控除明細書" (sheet kind 7110):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z11000_22933, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22933, (), 22932, 0);
RV_ITEM(CRvSITE_Z11000_22934, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22934, (), 22932);
RV_ITEM(CRvSITE_Z11000_22935, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22935, (), 22932);
RV_ITEM(CRvSITE_Z11000_22936, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22936, (), 22932);
RV_ITEM(CRvSITE_Z11000_22938, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22938, (), 22937, 0);
RV_ITEM(CRvSITE_Z11000_22939, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22939, (), 22937);
RV_ITEM(CRvSITE_Z11000_22940, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22940, (), 22937);
RV_ITEM(CRvSITE_Z11000_22941, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22941, (), 22937);

RV_GROUP(CRvSITE_Z11000_Page_Struct, 22927,
         (22915, 22916, 22917, 22918, 22919, 22920, 22921, 22922, 22923, 22924, 22925, 22909, 22910, 22911, 22912,
          22913, 22914, 22926));
RV_GROUP(CRvSITE_Z11000_Meisai_A_Struct, 22944,
         (22928, 22929, 22930, 22931, 22932, 22937, 22942, 22943));

}  // namespace

RV_MAKE(22926, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22932, CCmxIDGrowGroupDate, RV_ID(22933), RV_ID(22934), RV_ID(22935), RV_ID(22936))
RV_MAKE(22937, CCmxIDGrowGroupDate, RV_ID(22938), RV_ID(22939), RV_ID(22940), RV_ID(22941))
RV_MAKE(22943, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z11000.items.inc"
