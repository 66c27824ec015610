// The residential-property transfer loss statement ("居住用財産の譲渡損失の明細書",
// sheet kind 7061): a head that copies the taxpayer's address and telephone
// number, and pages. Each page works out two amount blocks (a difference or a
// copy of an entered amount, then the double difference, losses staying
// negative), the sum of two entered amounts and the marks of two choices;
// everything else on a page is entered. The page design is that of the
// specified residential-property statement (SITE_Z06600), whose page rules
// are the same kit rules over its own IDs.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06100_00030, CRvCopy<CIDInputCalcString>, 23552, (194));
RV_ITEM(CRvSITE_Z06100_00040, CRvCopy<CIDInputCalcString>, 23553, (195));
RV_ITEM(CRvSITE_Z06100_00080, CRvCopy<CIDInputCalcString>, 23554, (200));
RV_ITEM(CRvSITE_Z06100_00090, CRvCopy<CIDInputCalcString>, 23555, (201));
RV_ITEM(CRvSITE_Z06100_00100, CRvCopy<CIDInputCalcString>, 23556, (202));

// --- page rows ----------------------------------------------------------------------------------

// First block: the difference, then the double difference with the
// difference as it stands (calculated or entered).
RV_ITEM(CRvSITE_Z06100_00280, CRvChain<CRvRows<CIDInputCalcNumber>>, 23600, (23598, 23599), "+-");
RV_ITEM(CRvSITE_Z06100_00300, CRvChain<CRvRows<CIDInputCalcNumber>>, 23602, (23597, 23600, 23601), "+--");
// Second block: the copy, then the double difference.
RV_ITEM(CRvSITE_Z06100_00420, CRvCopy<CRvRows<CIDInputCalcNumber>>, 23628, (23627));
RV_ITEM(CRvSITE_Z06100_00440, CRvChain<CRvRows<CIDInputCalcNumber>>, 23630, (23626, 23628, 23629), "+--");
RV_ITEM(CRvSITE_Z06100_00450, CRvChain<CRvRows<CIDInputCalcNumber>>, 23631, (23645, 23661), "++");

// The marks of the second and third choices, TRUE or null, the choice
// compared as an amount.
RV_ITEM(CRvSITE_Z06100_00312, CRvMark<CRvRows<CIDCalcBOOL>>, 23604, (23603), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06100_00314, CRvMark<CRvRows<CIDCalcBOOL>>, 23605, (23603), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06100_00562, CRvMark<CRvRows<CIDCalcBOOL>>, 23651, (23650), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06100_00564, CRvMark<CRvRows<CIDCalcBOOL>>, 23652, (23650), 2, RvChoice::Amount);

// --- the page's own dates -----------------------------------------------------------------------

// Each date is a member of the page; its parts follow the date's rows. The
// era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06100_00220, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23582, (), 23583, 23584, 23585, 23586);
RV_ITEM(CRvSITE_Z06100_00222, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23583, (), 23582, 0);
RV_ITEM(CRvSITE_Z06100_00224, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23584, (), 23582);
RV_ITEM(CRvSITE_Z06100_00226, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23585, (), 23582);
RV_ITEM(CRvSITE_Z06100_00228, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23586, (), 23582);
RV_ITEM(CRvSITE_Z06100_00230, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23587, (), 23588, 23589, 23590, 23591);
RV_ITEM(CRvSITE_Z06100_00232, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23588, (), 23587, 0);
RV_ITEM(CRvSITE_Z06100_00234, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23589, (), 23587);
RV_ITEM(CRvSITE_Z06100_00236, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23590, (), 23587);
RV_ITEM(CRvSITE_Z06100_00238, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23591, (), 23587);
RV_ITEM(CRvSITE_Z06100_00240, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23592, (), 23593, 23594, 23595, 23596);
RV_ITEM(CRvSITE_Z06100_00242, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23593, (), 23592, 0);
RV_ITEM(CRvSITE_Z06100_00244, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23594, (), 23592);
RV_ITEM(CRvSITE_Z06100_00246, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23595, (), 23592);
RV_ITEM(CRvSITE_Z06100_00248, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23596, (), 23592);
RV_ITEM(CRvSITE_Z06100_00370, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23611, (), 23612, 23613, 23614, 23615);
RV_ITEM(CRvSITE_Z06100_00372, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23612, (), 23611, 0);
RV_ITEM(CRvSITE_Z06100_00374, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23613, (), 23611);
RV_ITEM(CRvSITE_Z06100_00376, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23614, (), 23611);
RV_ITEM(CRvSITE_Z06100_00378, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23615, (), 23611);
RV_ITEM(CRvSITE_Z06100_00380, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23616, (), 23617, 23618, 23619, 23620);
RV_ITEM(CRvSITE_Z06100_00382, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23617, (), 23616, 0);
RV_ITEM(CRvSITE_Z06100_00384, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23618, (), 23616);
RV_ITEM(CRvSITE_Z06100_00386, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23619, (), 23616);
RV_ITEM(CRvSITE_Z06100_00388, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23620, (), 23616);
RV_ITEM(CRvSITE_Z06100_00390, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23621, (), 23622, 23623, 23624, 23625);
RV_ITEM(CRvSITE_Z06100_00392, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23622, (), 23621, 0);
RV_ITEM(CRvSITE_Z06100_00394, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23623, (), 23621);
RV_ITEM(CRvSITE_Z06100_00396, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23624, (), 23621);
RV_ITEM(CRvSITE_Z06100_00398, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23625, (), 23621);
RV_ITEM(CRvSITE_Z06100_00490, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23635, (), 23636, 23637, 23638, 23639);
RV_ITEM(CRvSITE_Z06100_00492, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23636, (), 23635, 0);
RV_ITEM(CRvSITE_Z06100_00494, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23637, (), 23635);
RV_ITEM(CRvSITE_Z06100_00496, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23638, (), 23635);
RV_ITEM(CRvSITE_Z06100_00498, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23639, (), 23635);
RV_ITEM(CRvSITE_Z06100_00500, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23640, (), 23641, 23642, 23643, 23644);
RV_ITEM(CRvSITE_Z06100_00502, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23641, (), 23640, 0);
RV_ITEM(CRvSITE_Z06100_00504, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23642, (), 23640);
RV_ITEM(CRvSITE_Z06100_00506, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23643, (), 23640);
RV_ITEM(CRvSITE_Z06100_00508, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23644, (), 23640);
RV_ITEM(CRvSITE_Z06100_00600, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23656, (), 23657, 23658, 23659, 23660);
RV_ITEM(CRvSITE_Z06100_00602, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23657, (), 23656, 0);
RV_ITEM(CRvSITE_Z06100_00604, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23658, (), 23656);
RV_ITEM(CRvSITE_Z06100_00606, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23659, (), 23656);
RV_ITEM(CRvSITE_Z06100_00608, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23660, (), 23656);
// The parts of the two generic dates, which follow their date's rows too.
RV_ITEM(CRvSITE_Z06100_23571, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23571, (), 23570, 0);
RV_ITEM(CRvSITE_Z06100_23572, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23572, (), 23570);
RV_ITEM(CRvSITE_Z06100_23573, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23573, (), 23570);
RV_ITEM(CRvSITE_Z06100_23574, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23574, (), 23570);
RV_ITEM(CRvSITE_Z06100_23576, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23576, (), 23575, 0);
RV_ITEM(CRvSITE_Z06100_23577, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23577, (), 23575);
RV_ITEM(CRvSITE_Z06100_23578, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23578, (), 23575);
RV_ITEM(CRvSITE_Z06100_23579, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23579, (), 23575);

RV_GROUP(CRvSITE_Z06100_Page_Struct, 23665,
         (23557, 23558, 23559, 23560, 23561, 23562, 23563, 23564, 23565, 23566, 23567, 23568, 23569, 23570, 23575,
          23580, 23581, 23582, 23587, 23592, 23597, 23598, 23599, 23600, 23601, 23602, 23603, 23604, 23605, 23606,
          23607, 23608, 23609, 23610, 23611, 23616, 23621, 23626, 23627, 23628, 23629, 23630, 23631, 23632, 23633,
          23634, 23635, 23640, 23645, 23646, 23647, 23648, 23649, 23650, 23651, 23652, 23653, 23654, 23655, 23656,
          23661, 23662, 23663, 23664));

}  // namespace

// The first choice and its generic flags, the formatted numbers, the two
// generic dates and the page number.
RV_MAKE(23557, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23558, CCmxIDGrowCalcFlag, RV_ID(23557), CCmxIsValueBCD(1), 0)
RV_MAKE(23559, CCmxIDGrowCalcFlag, RV_ID(23557), CCmxIsValueBCD(2), 0)
RV_MAKE(23569, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23570, CCmxIDGrowGroupDate, RV_ID(23571), RV_ID(23572), RV_ID(23573), RV_ID(23574))
RV_MAKE(23575, CCmxIDGrowGroupDate, RV_ID(23576), RV_ID(23577), RV_ID(23578), RV_ID(23579))
RV_MAKE(23603, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23634, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23650, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23664, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06100/SITE_Z06100.items.inc"
