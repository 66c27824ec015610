// The statement "特定の基金に対する負担金等の必要経費算入明細書" (sheet kind 7113):
// input rows only; its own classes are its row groups.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The parts of the row dates follow their date's rows.
RV_ITEM(CRvSITE_Z11300_23018, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23018, (), 23017, 1);
RV_ITEM(CRvSITE_Z11300_23019, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23019, (), 23017);
RV_ITEM(CRvSITE_Z11300_23020, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23020, (), 23017);
RV_ITEM(CRvSITE_Z11300_23021, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23021, (), 23017);

RV_GROUP(CRvSITE_Z11300_Meisai_A_Struct, 23026,
         (23013, 23014, 23015, 23016, 23017, 23022, 23023, 23024, 23025));

}  // namespace

RV_MAKE(23017, CCmxIDGrowGroupDate, RV_ID(23018), RV_ID(23019), RV_ID(23020), RV_ID(23021))
RV_MAKE(23025, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_ZROW/SITE_Z11300.items.inc"
