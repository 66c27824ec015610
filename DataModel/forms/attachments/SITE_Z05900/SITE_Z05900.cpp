// The statement of a transfer of assets to perform a guarantee ("保証債務履行
// の資産譲渡の計算明細書", sheet kind 7059): the head copies the address and
// telephone number; each guarantee row holds its three dates and a column of
// amounts with a copy, sums and floored amounts; each asset row holds a
// two-way choice shown as two marks and its two dates. The two kinds of row
// are not linked.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z05900_00020, CRvCopy<CIDInputCalcString>, 23285, (194));
RV_ITEM(CRvSITE_Z05900_00030, CRvCopy<CIDInputCalcString>, 23286, (195));
RV_ITEM(CRvSITE_Z05900_00050, CRvCopy<CIDInputCalcString>, 23287, (200));
RV_ITEM(CRvSITE_Z05900_00060, CRvCopy<CIDInputCalcString>, 23288, (201));
RV_ITEM(CRvSITE_Z05900_00070, CRvCopy<CIDInputCalcString>, 23289, (202));

// The amounts of a guarantee row. A floor applies to the item's own stored
// value only: 23324 adds the floored 23319 and is itself not floored, so it
// may be negative; 23329 adds the floored 23326.
RV_ITEM(CRvSITE_Z05900_00620, CRvCopy<CRvRows<CIDInputCalcNumber>>, 23315, (23313));
RV_ITEM(CRvSITE_Z05900_00660, CRvChain<CRvRows<CIDInputCalcNumber>>, 23319, (23316, 23317, 23318), "+++",
        RvFloorAtZero);
RV_ITEM(CRvSITE_Z05900_00710, CRvChain<CRvRows<CIDInputCalcNumber>>, 23324, (23319, 23320, 23321, 23322, 23323),
        "+++++");
RV_ITEM(CRvSITE_Z05900_00730, CRvChain<CRvRows<CIDInputCalcNumber>>, 23326, (23320), "+", RvFloorAtZero);
RV_ITEM(CRvSITE_Z05900_00760, CRvChain<CRvRows<CIDInputCalcNumber>>, 23329, (23325, 23326, 23327, 23328), "++++",
        RvFloorAtZero);
RV_ITEM(CRvSITE_Z05900_00770, CRvChain<CRvRows<CIDInputCalcNumber>>, 23330, (23317), "+", RvFloorAtZero);

// The marks of an asset row's choice, TRUE or null.
RV_ITEM(CRvSITE_Z05900_00420, CRvMark<CRvRows<CIDCalcBOOL>>, 23339, (23338), 1);
RV_ITEM(CRvSITE_Z05900_00430, CRvMark<CRvRows<CIDCalcBOOL>>, 23340, (23338), 2);

// The row dates under their own names; their parts follow the date's rows,
// the era names of the two-kanji form.
RV_ITEM(CRvSITE_Z05900_SaimuHoshoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23294, (), 23295, 23296, 23297, 23298);
RV_ITEM(CRvSITE_Z05900_00210, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23295, (), 23294, 0);
RV_ITEM(CRvSITE_Z05900_00220, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23296, (), 23294);
RV_ITEM(CRvSITE_Z05900_00230, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23297, (), 23294);
RV_ITEM(CRvSITE_Z05900_00240, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23298, (), 23294);
RV_ITEM(CRvSITE_Z05900_SaimuRikoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23301, (), 23302, 23303, 23304, 23305);
RV_ITEM(CRvSITE_Z05900_00280, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23302, (), 23301, 0);
RV_ITEM(CRvSITE_Z05900_00290, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23303, (), 23301);
RV_ITEM(CRvSITE_Z05900_00300, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23304, (), 23301);
RV_ITEM(CRvSITE_Z05900_00310, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23305, (), 23301);
RV_ITEM(CRvSITE_Z05900_KoshiFunoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23308, (), 23309, 23310, 23311, 23312);
RV_ITEM(CRvSITE_Z05900_00350, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23309, (), 23308, 0);
RV_ITEM(CRvSITE_Z05900_00360, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23310, (), 23308);
RV_ITEM(CRvSITE_Z05900_00370, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23311, (), 23308);
RV_ITEM(CRvSITE_Z05900_00380, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23312, (), 23308);
RV_ITEM(CRvSITE_Z05900_JotoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23348, (), 23349, 23350, 23351, 23352);
RV_ITEM(CRvSITE_Z05900_00520, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23349, (), 23348, 0);
RV_ITEM(CRvSITE_Z05900_00530, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23350, (), 23348);
RV_ITEM(CRvSITE_Z05900_00540, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23351, (), 23348);
RV_ITEM(CRvSITE_Z05900_00550, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23352, (), 23348);
RV_ITEM(CRvSITE_Z05900_ShutokuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23353, (), 23354, 23355, 23356, 23357);
RV_ITEM(CRvSITE_Z05900_00570, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23354, (), 23353, 0);
RV_ITEM(CRvSITE_Z05900_00580, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23355, (), 23353);
RV_ITEM(CRvSITE_Z05900_00590, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23356, (), 23353);
RV_ITEM(CRvSITE_Z05900_00600, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23357, (), 23353);

RV_GROUP(CRvSITE_Z05900_Page_Struct, 23337,
         (23290, 23291, 23292, 23293, 23294, 23299, 23300, 23301, 23306, 23307, 23308, 23313, 23314, 23315,
          23316, 23317, 23318, 23319, 23320, 23321, 23322, 23323, 23324, 23325, 23326, 23327, 23328, 23329,
          23330, 23331, 23332, 23333, 23334, 23335, 23336));
RV_GROUP(CRvSITE_Z05900_Meisai_Struct, 23360,
         (23338, 23339, 23340, 23341, 23342, 23343, 23344, 23345, 23346, 23347, 23348, 23353, 23358, 23359));

}  // namespace

RV_MAKE(23336, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23338, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23344, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23359, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z05900/SITE_Z05900.items.inc"
