// The statement "特定中小事業者が特定経営力向上設備取得の特別控除明細書" (sheet kind 7096):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z09600_22523, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22523, (), 22522, 0);
RV_ITEM(CRvSITE_Z09600_22524, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22524, (), 22522);
RV_ITEM(CRvSITE_Z09600_22525, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22525, (), 22522);
RV_ITEM(CRvSITE_Z09600_22526, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22526, (), 22522);
RV_ITEM(CRvSITE_Z09600_22533, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22533, (), 22532, 0);
RV_ITEM(CRvSITE_Z09600_22534, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22534, (), 22532);
RV_ITEM(CRvSITE_Z09600_22535, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22535, (), 22532);
RV_ITEM(CRvSITE_Z09600_22536, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22536, (), 22532);
RV_ITEM(CRvSITE_Z09600_22553, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22553, (), 22552, 1);
RV_ITEM(CRvSITE_Z09600_22554, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22554, (), 22552);
RV_ITEM(CRvSITE_Z09600_22555, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22555, (), 22552);
RV_ITEM(CRvSITE_Z09600_22556, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22556, (), 22552);
RV_ITEM(CRvSITE_Z09600_22558, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22558, (), 22557, 1);
RV_ITEM(CRvSITE_Z09600_22559, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22559, (), 22557);
RV_ITEM(CRvSITE_Z09600_22560, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22560, (), 22557);
RV_ITEM(CRvSITE_Z09600_22561, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22561, (), 22557);

RV_GROUP(CRvSITE_Z09600_Page_Struct, 22547,
         (22514, 22515, 22516, 22517, 22518, 22519, 22520, 22521, 22522, 22527, 22528, 22529, 22530, 22531, 22532,
          22537, 22538, 22539, 22540, 22541, 22542, 22543, 22544, 22545, 22546));
RV_GROUP(CRvSITE_Z09600_Meisai_A_Struct, 22564,
         (22548, 22549, 22550, 22551, 22552, 22557, 22562, 22563));

}  // namespace

RV_MAKE(22522, CCmxIDGrowGroupDate, RV_ID(22523), RV_ID(22524), RV_ID(22525), RV_ID(22526))
RV_MAKE(22532, CCmxIDGrowGroupDate, RV_ID(22533), RV_ID(22534), RV_ID(22535), RV_ID(22536))
RV_MAKE(22546, CCmxIDGrowAutoNumber, 0)
RV_MAKE(22552, CCmxIDGrowGroupDate, RV_ID(22553), RV_ID(22554), RV_ID(22555), RV_ID(22556))
RV_MAKE(22557, CCmxIDGrowGroupDate, RV_ID(22558), RV_ID(22559), RV_ID(22560), RV_ID(22561))
RV_MAKE(22563, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z09600.items.inc"
