// The replacement (substitute) asset statement ("買換(代替)資産の明細書", sheet
// kind 7065): a head that copies the taxpayer's address and telephone number,
// and detail rows of entered amounts, texts, a transfer and an acquisition
// date and three choices, the first with two own marks, the second and third
// with generic flags. The statement computes no amount.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06500_00050, CRvCopy<CIDInputCalcString>, 23816, (194));
RV_ITEM(CRvSITE_Z06500_00060, CRvCopy<CIDInputCalcString>, 23817, (195));
RV_ITEM(CRvSITE_Z06500_00090, CRvCopy<CIDInputCalcString>, 23818, (200));
RV_ITEM(CRvSITE_Z06500_00100, CRvCopy<CIDInputCalcString>, 23819, (201));
RV_ITEM(CRvSITE_Z06500_00110, CRvCopy<CIDInputCalcString>, 23820, (202));

// The marks of the first choice, TRUE or null, the choice read as a whole
// number.
RV_ITEM(CRvSITE_Z06500_00130, CRvMark<CRvRows<CIDCalcBOOL>>, 23822, (23821), 1);
RV_ITEM(CRvSITE_Z06500_00140, CRvMark<CRvRows<CIDCalcBOOL>>, 23823, (23821), 2);

// The row's two dates are members of the row; their parts follow the date's
// rows. The era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06500_JotoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23831, (), 23832, 23833, 23834, 23835);
RV_ITEM(CRvSITE_Z06500_00230, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23832, (), 23831, 0);
RV_ITEM(CRvSITE_Z06500_00240, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23833, (), 23831);
RV_ITEM(CRvSITE_Z06500_00250, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23834, (), 23831);
RV_ITEM(CRvSITE_Z06500_00260, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23835, (), 23831);
RV_ITEM(CRvSITE_Z06500_ShutokuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23851, (), 23852, 23853, 23854, 23855);
RV_ITEM(CRvSITE_Z06500_00410, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23852, (), 23851, 0);
RV_ITEM(CRvSITE_Z06500_00420, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23853, (), 23851);
RV_ITEM(CRvSITE_Z06500_00430, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23854, (), 23851);
RV_ITEM(CRvSITE_Z06500_00440, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23855, (), 23851);

RV_GROUP(CRvSITE_Z06500_Meisai_Struct, 23859,
         (23821, 23822, 23823, 23824, 23825, 23826, 23827, 23828, 23829, 23830, 23831, 23836, 23837, 23838, 23839,
          23840, 23841, 23842, 23843, 23844, 23845, 23846, 23847, 23848, 23849, 23850, 23851, 23856, 23857, 23858));

}  // namespace

// The three choices, the generic flags of the second and third, the
// formatted numbers and the row number.
RV_MAKE(23821, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23829, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23837, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23839, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23840, CCmxIDGrowCalcFlag, RV_ID(23839), CCmxIsValueBCD(1), 0)
RV_MAKE(23841, CCmxIDGrowCalcFlag, RV_ID(23839), CCmxIsValueBCD(2), 0)
RV_MAKE(23842, CCmxIDGrowCalcFlag, RV_ID(23839), CCmxIsValueBCD(3), 0)
RV_MAKE(23843, CCmxIDGrowCalcFlag, RV_ID(23839), CCmxIsValueBCD(4), 0)
RV_MAKE(23844, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23845, CCmxIDGrowCalcFlag, RV_ID(23844), CCmxIsValueBCD(1), 0)
RV_MAKE(23846, CCmxIDGrowCalcFlag, RV_ID(23844), CCmxIsValueBCD(2), 0)
RV_MAKE(23847, CCmxIDGrowCalcFlag, RV_ID(23844), CCmxIsValueBCD(3), 0)
RV_MAKE(23858, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06500/SITE_Z06500.items.inc"
