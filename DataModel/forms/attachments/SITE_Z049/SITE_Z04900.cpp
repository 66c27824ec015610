// The special depreciation of disaster replacement assets under the special
// taxation measures law ("被災代替資産等の特別償却の明細書(租税特別措置法適用)",
// sheet kind 7049): a list of asset rows, each with two choices and their
// marks, texts, two dates, amounts, a sum, a depreciation amount from a
// percentage and the remainder after a deduction, each from its own row.
#include "DataModel/forms/attachments/SITE_Z049/SITE_Z049_Rules.h"
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The marks of the two choices, TRUE or null, the choice read as a whole
// number.
RV_ITEM(CRvSITE_Z04900_00032, CRvMark<CRvRows<CIDCalcBOOL>>, 22161, (22160), 1);
RV_ITEM(CRvSITE_Z04900_00034, CRvMark<CRvRows<CIDCalcBOOL>>, 22162, (22160), 2);
RV_ITEM(CRvSITE_Z04900_00162, CRvMark<CRvRows<CIDCalcBOOL>>, 22184, (22183), 1);
RV_ITEM(CRvSITE_Z04900_00164, CRvMark<CRvRows<CIDCalcBOOL>>, 22185, (22183), 2);
RV_ITEM(CRvSITE_Z04900_00166, CRvMark<CRvRows<CIDCalcBOOL>>, 22186, (22183), 3);

RV_ITEM(CRvSITE_Z04900_00220, CRvChain<CRvRows<CIDInputCalcNumber>>, 22192, (22190, 22191), "++");
RV_ITEM(CRvSITE_Z04900_00250, CRvZ049Depreciation, 22195, (22193, 22194), RvZ049Null::BothEmpty);
RV_ITEM(CRvSITE_Z04900_00270, CRvChain<CRvRows<CIDInputCalcNumber>>, 22197, (22195, 22196), "+-");

// The parts of the row dates follow their date's rows; the era names are of
// the one-kanji form.
RV_ITEM(CRvSITE_Z04900_22167, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22167, (), 22166, 1);
RV_ITEM(CRvSITE_Z04900_22168, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22168, (), 22166);
RV_ITEM(CRvSITE_Z04900_22169, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22169, (), 22166);
RV_ITEM(CRvSITE_Z04900_22170, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22170, (), 22166);
RV_ITEM(CRvSITE_Z04900_22172, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 22172, (), 22171, 1);
RV_ITEM(CRvSITE_Z04900_22173, CRvDatePart<CRvRows<CCmxIDInputNen>>, 22173, (), 22171);
RV_ITEM(CRvSITE_Z04900_22174, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 22174, (), 22171);
RV_ITEM(CRvSITE_Z04900_22175, CRvDatePart<CRvRows<CCmxIDInputHi>>, 22175, (), 22171);

RV_GROUP(CRvSITE_Z04900_Meisai_Struct, 22204,
         (22160, 22161, 22162, 22163, 22164, 22165, 22166, 22171, 22176, 22177, 22178, 22179, 22180, 22181, 22182,
          22183, 22184, 22185, 22186, 22187, 22188, 22189, 22190, 22191, 22192, 22193, 22194, 22195, 22196, 22197,
          22198, 22199, 22200, 22201, 22202, 22203));

}  // namespace

RV_MAKE(22160, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22166, CCmxIDGrowGroupDate, RV_ID(22167), RV_ID(22168), RV_ID(22169), RV_ID(22170))
RV_MAKE(22171, CCmxIDGrowGroupDate, RV_ID(22172), RV_ID(22173), RV_ID(22174), RV_ID(22175))
RV_MAKE(22176, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22178, CCmxIDGrowInputZeroNum, 8, 2, 1, 0, 1)
RV_MAKE(22183, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(22188, CCmxIDGrowInputZeroNum, 1, 3, 1, 0, 1)
RV_MAKE(22203, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z049/SITE_Z04900.items.inc"
