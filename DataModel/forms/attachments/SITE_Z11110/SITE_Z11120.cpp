// The statement of transfer income relating to a spouse's residence right,
// second page (sheet kind 7111, with the first page): input only, one page
// row per printed page, with its dates, check boxes and a choice flag; row 0
// also holds the page's three single texts.
#include "DataModel/forms/kit/RvKit.h"

namespace {

// The parts of the row dates follow their date's rows; the era names are of
// the two-kanji form.
RV_ITEM(CRvSITE_Z11120_23468, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23468, (), 23467, 0);
RV_ITEM(CRvSITE_Z11120_23469, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23469, (), 23467);
RV_ITEM(CRvSITE_Z11120_23470, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23470, (), 23467);
RV_ITEM(CRvSITE_Z11120_23471, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23471, (), 23467);
RV_ITEM(CRvSITE_Z11120_23477, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23477, (), 23476, 0);
RV_ITEM(CRvSITE_Z11120_23478, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23478, (), 23476);
RV_ITEM(CRvSITE_Z11120_23479, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23479, (), 23476);
RV_ITEM(CRvSITE_Z11120_23480, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23480, (), 23476);
RV_ITEM(CRvSITE_Z11120_23486, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23486, (), 23485, 0);
RV_ITEM(CRvSITE_Z11120_23487, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23487, (), 23485);
RV_ITEM(CRvSITE_Z11120_23488, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23488, (), 23485);
RV_ITEM(CRvSITE_Z11120_23489, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23489, (), 23485);
RV_ITEM(CRvSITE_Z11120_23495, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23495, (), 23494, 0);
RV_ITEM(CRvSITE_Z11120_23496, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23496, (), 23494);
RV_ITEM(CRvSITE_Z11120_23497, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23497, (), 23494);
RV_ITEM(CRvSITE_Z11120_23498, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23498, (), 23494);
RV_ITEM(CRvSITE_Z11120_23519, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23519, (), 23518, 0);
RV_ITEM(CRvSITE_Z11120_23520, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23520, (), 23518);
RV_ITEM(CRvSITE_Z11120_23521, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23521, (), 23518);
RV_ITEM(CRvSITE_Z11120_23522, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23522, (), 23518);
RV_ITEM(CRvSITE_Z11120_23527, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23527, (), 23526, 0);
RV_ITEM(CRvSITE_Z11120_23528, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23528, (), 23526);
RV_ITEM(CRvSITE_Z11120_23529, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23529, (), 23526);
RV_ITEM(CRvSITE_Z11120_23530, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23530, (), 23526);

RV_GROUP(CRvSITE_Z11120_Page_Struct, 23548,
         (23465, 23466, 23467, 23472, 23473, 23474, 23475, 23476, 23481, 23482, 23483, 23484, 23485, 23490,
          23491, 23492, 23493, 23494, 23499, 23500, 23501, 23502, 23503, 23504, 23505, 23506, 23507, 23508,
          23509, 23510, 23511, 23512, 23513, 23514, 23515, 23516, 23517, 23518, 23523, 23524, 23525, 23526,
          23531, 23532, 23533, 23534, 23535, 23536, 23537, 23538, 23539, 23540, 23541, 23542, 23543, 23544,
          23545, 23546, 23547));

}  // namespace

RV_MAKE(23467, CCmxIDGrowGroupDate, RV_ID(23468), RV_ID(23469), RV_ID(23470), RV_ID(23471))
RV_MAKE(23476, CCmxIDGrowGroupDate, RV_ID(23477), RV_ID(23478), RV_ID(23479), RV_ID(23480))
RV_MAKE(23485, CCmxIDGrowGroupDate, RV_ID(23486), RV_ID(23487), RV_ID(23488), RV_ID(23489))
RV_MAKE(23494, CCmxIDGrowGroupDate, RV_ID(23495), RV_ID(23496), RV_ID(23497), RV_ID(23498))
RV_MAKE(23506, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23507, CCmxIDGrowCalcFlag, RV_ID(23506), CCmxIsValueBCD(1), 0)
RV_MAKE(23509, CCmxIDGrowInputZeroNum, 1, 4, 1, 0, 1)
RV_MAKE(23518, CCmxIDGrowGroupDate, RV_ID(23519), RV_ID(23520), RV_ID(23521), RV_ID(23522))
RV_MAKE(23526, CCmxIDGrowGroupDate, RV_ID(23527), RV_ID(23528), RV_ID(23529), RV_ID(23530))
RV_MAKE(23538, CCmxIDGrowInputZeroNum, 1, 4, 1, 0, 1)
RV_MAKE(23547, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z11110/SITE_Z11120.items.inc"
