// The residence status confirmation ("居住形態等に関する確認書", sheet kind 7024,
// two sheets): the filer's postcode, address and telephone number taken over
// from the basic information (each may be typed over), and the marks of two
// choices. It computes no amount.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z02410_00020, CRvCopy<CIDInputCalcString>, 21302, (197));
RV_ITEM(CRvSITE_Z02410_00030, CRvCopy<CIDInputCalcString>, 21303, (198));
RV_ITEM(CRvSITE_Z02410_00040, CRvCopy<CIDInputCalcString>, 21304, (194));
RV_ITEM(CRvSITE_Z02410_00050, CRvCopy<CIDInputCalcString>, 21305, (195));
RV_ITEM(CRvSITE_Z02410_00060, CRvCopy<CIDInputCalcString>, 21306, (200));
RV_ITEM(CRvSITE_Z02410_00070, CRvCopy<CIDInputCalcString>, 21307, (201));
RV_ITEM(CRvSITE_Z02410_00080, CRvCopy<CIDInputCalcString>, 21308, (202));

// The marks compare the choice with 1 or 2 as an amount: an empty choice
// marks neither.
RV_ITEM(CRvSITE_Z02410_00162, CRvMark<CIDCalcBOOL>, 21317, (21316), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z02410_00164, CRvMark<CIDCalcBOOL>, 21318, (21316), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_Z02410_00422, CRvMark<CIDCalcBOOL>, 21333, (21332), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z02410_00424, CRvMark<CIDCalcBOOL>, 21334, (21332), 2, RvChoice::Amount);

}  // namespace

RV_MAKE(21311, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21312, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21313, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21316, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21320, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21321, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21322, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21323, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21324, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21325, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21326, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21327, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21328, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21329, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21330, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21331, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21332, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(21338, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21339, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21340, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21341, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21342, CCmxIDAutoNumber, 0)
RV_MAKE(21345, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21346, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21347, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21348, CCmxIDInputZeroNum, 4, 0, 0, 0, 1, 0, 0)
RV_MAKE(21349, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21350, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21354, CCmxIDAutoNumber, 0)
RV_MAKE(21355, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21356, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21357, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21358, CCmxIDInputZeroNum, 2, 0, 0, 0, 1, 0, 0)
RV_MAKE(21362, CCmxIDAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z024/SITE_Z024X0.items.inc"
