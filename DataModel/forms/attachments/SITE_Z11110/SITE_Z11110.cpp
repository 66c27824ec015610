// The statement of transfer income relating to a spouse's residence right,
// first page ("配偶者居住権に関する譲渡所得の計算明細書", sheet kind 7111): mostly
// input. The head takes the taxpayer's address and telephone number by the
// tax office's jurisdiction basis, and the tax accountant's lines and
// telephone number; each page row gives two differences of its amounts.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

namespace {

// The address and telephone: the domicile's items while the jurisdiction
// basis (item 19) gives code 0, the other address's items for any other
// code, an unset basis (-1) included. Reads (19, domicile, other).
int BasisIsDomicile(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? 0 : 1; }
const RvPick kAddressPicks[] = {{0, 1}, {1, 2}, {-1, 0}};
RV_ITEM(CRvSITE_Z11110_00020, CRvByCode<CIDInputCalcString>, 23363, (19, 29, 51), BasisIsDomicile, kAddressPicks);
RV_ITEM(CRvSITE_Z11110_00030, CRvByCode<CIDInputCalcString>, 23364, (19, 30, 52), BasisIsDomicile, kAddressPicks);
RV_ITEM(CRvSITE_Z11110_00060, CRvByCode<CIDInputCalcString>, 23365, (19, 38, 54), BasisIsDomicile, kAddressPicks);
RV_ITEM(CRvSITE_Z11110_00070, CRvByCode<CIDInputCalcString>, 23366, (19, 39, 55), BasisIsDomicile, kAddressPicks);
RV_ITEM(CRvSITE_Z11110_00080, CRvByCode<CIDInputCalcString>, 23367, (19, 40, 56), BasisIsDomicile, kAddressPicks);

// The tax accountant's lines and telephone number, calculated only.
RV_ITEM(CRvSITE_Z11110_00090, CRvCopy<CIDCalcString>, 23368, (191));
RV_ITEM(CRvSITE_Z11110_00100, CRvCopy<CIDCalcString>, 23369, (192));
RV_ITEM(CRvSITE_Z11110_00110, CRvCopy<CIDCalcString>, 23370, (193));
RV_ITEM(CRvSITE_Z11110_00120, CRvCopy<CIDCalcString>, 23371, (184));
RV_ITEM(CRvSITE_Z11110_00130, CRvCopy<CIDCalcString>, 23372, (185));
RV_ITEM(CRvSITE_Z11110_00140, CRvCopy<CIDCalcString>, 23373, (186));

// The two differences of a page row, neither floored nor rounded.
RV_ITEM(CRvSITE_Z11110_00700, CRvChain<CRvRows<CIDInputCalcNumber>>, 23458, (23449, 23456), "+-");
RV_ITEM(CRvSITE_Z11110_00710, CRvChain<CRvRows<CIDInputCalcNumber>>, 23459, (23450, 23457), "+-");

// The parts of the row dates follow their date's rows; the era names are of
// the two-kanji form.
RV_ITEM(CRvSITE_Z11110_23376, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23376, (), 23375, 0);
RV_ITEM(CRvSITE_Z11110_23377, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23377, (), 23375);
RV_ITEM(CRvSITE_Z11110_23378, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23378, (), 23375);
RV_ITEM(CRvSITE_Z11110_23379, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23379, (), 23375);
RV_ITEM(CRvSITE_Z11110_23381, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23381, (), 23380, 0);
RV_ITEM(CRvSITE_Z11110_23382, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23382, (), 23380);
RV_ITEM(CRvSITE_Z11110_23383, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23383, (), 23380);
RV_ITEM(CRvSITE_Z11110_23384, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23384, (), 23380);
RV_ITEM(CRvSITE_Z11110_23400, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23400, (), 23399, 0);
RV_ITEM(CRvSITE_Z11110_23401, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23401, (), 23399);
RV_ITEM(CRvSITE_Z11110_23402, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23402, (), 23399);
RV_ITEM(CRvSITE_Z11110_23403, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23403, (), 23399);
RV_ITEM(CRvSITE_Z11110_23409, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23409, (), 23408, 0);
RV_ITEM(CRvSITE_Z11110_23410, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23410, (), 23408);
RV_ITEM(CRvSITE_Z11110_23411, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23411, (), 23408);
RV_ITEM(CRvSITE_Z11110_23412, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23412, (), 23408);
RV_ITEM(CRvSITE_Z11110_23418, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23418, (), 23417, 0);
RV_ITEM(CRvSITE_Z11110_23419, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23419, (), 23417);
RV_ITEM(CRvSITE_Z11110_23420, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23420, (), 23417);
RV_ITEM(CRvSITE_Z11110_23421, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23421, (), 23417);
RV_ITEM(CRvSITE_Z11110_23427, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23427, (), 23426, 0);
RV_ITEM(CRvSITE_Z11110_23428, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23428, (), 23426);
RV_ITEM(CRvSITE_Z11110_23429, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23429, (), 23426);
RV_ITEM(CRvSITE_Z11110_23430, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23430, (), 23426);
RV_ITEM(CRvSITE_Z11110_23445, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23445, (), 23444, 0);
RV_ITEM(CRvSITE_Z11110_23446, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23446, (), 23444);
RV_ITEM(CRvSITE_Z11110_23447, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23447, (), 23444);
RV_ITEM(CRvSITE_Z11110_23448, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23448, (), 23444);

RV_GROUP(CRvSITE_Z11110_Page_Struct, 23461,
         (23374, 23375, 23380, 23385, 23386, 23387, 23388, 23389, 23390, 23391, 23392, 23393, 23394, 23395,
          23396, 23397, 23398, 23399, 23404, 23405, 23406, 23407, 23408, 23413, 23414, 23415, 23416, 23417,
          23422, 23423, 23424, 23425, 23426, 23431, 23432, 23433, 23434, 23435, 23436, 23437, 23438, 23439,
          23440, 23441, 23442, 23443, 23444, 23449, 23450, 23451, 23452, 23453, 23454, 23455, 23456, 23457,
          23458, 23459, 23460));

}  // namespace

RV_MAKE(23375, CCmxIDGrowGroupDate, RV_ID(23376), RV_ID(23377), RV_ID(23378), RV_ID(23379))
RV_MAKE(23380, CCmxIDGrowGroupDate, RV_ID(23381), RV_ID(23382), RV_ID(23383), RV_ID(23384))
RV_MAKE(23399, CCmxIDGrowGroupDate, RV_ID(23400), RV_ID(23401), RV_ID(23402), RV_ID(23403))
RV_MAKE(23408, CCmxIDGrowGroupDate, RV_ID(23409), RV_ID(23410), RV_ID(23411), RV_ID(23412))
RV_MAKE(23417, CCmxIDGrowGroupDate, RV_ID(23418), RV_ID(23419), RV_ID(23420), RV_ID(23421))
RV_MAKE(23426, CCmxIDGrowGroupDate, RV_ID(23427), RV_ID(23428), RV_ID(23429), RV_ID(23430))
RV_MAKE(23438, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23439, CCmxIDGrowCalcFlag, RV_ID(23438), CCmxIsValueBCD(1), 0)
RV_MAKE(23441, CCmxIDGrowInputZeroNum, 1, 4, 1, 0, 1)
RV_MAKE(23444, CCmxIDGrowGroupDate, RV_ID(23445), RV_ID(23446), RV_ID(23447), RV_ID(23448))
RV_MAKE(23453, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23454, CCmxIDGrowCalcFlag, RV_ID(23453), CCmxIsValueBCD(1), 0)
RV_MAKE(23455, CCmxIDGrowCalcFlag, RV_ID(23453), CCmxIsValueBCD(2), 0)
RV_MAKE(23460, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z11110/SITE_Z11110.items.inc"
