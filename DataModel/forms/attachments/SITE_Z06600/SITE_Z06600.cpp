// The specified residential-property transfer loss statement ("特定居住用財産の
// 譲渡損失の明細書", sheet kind 7066): the page design of the residential-property
// statement (SITE_Z06100) up to the end of its second amount block, with the
// same kit rules over its own IDs. A head that copies the taxpayer's address
// and telephone number, and pages with two amount blocks (a difference, then
// the double difference; a copy, then the double difference, losses staying
// negative) and the marks of the second choice.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06600_00030, CRvCopy<CIDInputCalcString>, 23862, (194));
RV_ITEM(CRvSITE_Z06600_00040, CRvCopy<CIDInputCalcString>, 23863, (195));
RV_ITEM(CRvSITE_Z06600_00080, CRvCopy<CIDInputCalcString>, 23864, (200));
RV_ITEM(CRvSITE_Z06600_00090, CRvCopy<CIDInputCalcString>, 23865, (201));
RV_ITEM(CRvSITE_Z06600_00100, CRvCopy<CIDInputCalcString>, 23866, (202));

// --- page rows ----------------------------------------------------------------------------------

// First block: the difference, then the double difference with the
// difference as it stands (calculated or entered).
RV_ITEM(CRvSITE_Z06600_00300, CRvChain<CRvRows<CIDInputCalcNumber>>, 23912, (23910, 23911), "+-");
RV_ITEM(CRvSITE_Z06600_00320, CRvChain<CRvRows<CIDInputCalcNumber>>, 23914, (23909, 23912, 23913), "+--");
// Second block: the copy, then the double difference.
RV_ITEM(CRvSITE_Z06600_00440, CRvCopy<CRvRows<CIDInputCalcNumber>>, 23940, (23939));
RV_ITEM(CRvSITE_Z06600_00460, CRvChain<CRvRows<CIDInputCalcNumber>>, 23942, (23938, 23940, 23941), "+--");

// The marks of the second choice, TRUE or null, the choice compared as an
// amount.
RV_ITEM(CRvSITE_Z06600_00332, CRvMark<CRvRows<CIDCalcBOOL>>, 23916, (23915), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06600_00334, CRvMark<CRvRows<CIDCalcBOOL>>, 23917, (23915), 2, RvChoice::Amount);

// --- the page's own dates -----------------------------------------------------------------------

// Each date is a member of the page; its parts follow the date's rows. The
// era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06600_00220, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23892, (), 23893, 23894, 23895, 23896);
RV_ITEM(CRvSITE_Z06600_00222, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23893, (), 23892, 0);
RV_ITEM(CRvSITE_Z06600_00224, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23894, (), 23892);
RV_ITEM(CRvSITE_Z06600_00226, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23895, (), 23892);
RV_ITEM(CRvSITE_Z06600_00228, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23896, (), 23892);
RV_ITEM(CRvSITE_Z06600_00250, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23899, (), 23900, 23901, 23902, 23903);
RV_ITEM(CRvSITE_Z06600_00252, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23900, (), 23899, 0);
RV_ITEM(CRvSITE_Z06600_00254, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23901, (), 23899);
RV_ITEM(CRvSITE_Z06600_00256, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23902, (), 23899);
RV_ITEM(CRvSITE_Z06600_00258, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23903, (), 23899);
RV_ITEM(CRvSITE_Z06600_00260, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23904, (), 23905, 23906, 23907, 23908);
RV_ITEM(CRvSITE_Z06600_00262, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23905, (), 23904, 0);
RV_ITEM(CRvSITE_Z06600_00264, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23906, (), 23904);
RV_ITEM(CRvSITE_Z06600_00266, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23907, (), 23904);
RV_ITEM(CRvSITE_Z06600_00268, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23908, (), 23904);
RV_ITEM(CRvSITE_Z06600_00390, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23923, (), 23924, 23925, 23926, 23927);
RV_ITEM(CRvSITE_Z06600_00392, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23924, (), 23923, 0);
RV_ITEM(CRvSITE_Z06600_00394, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23925, (), 23923);
RV_ITEM(CRvSITE_Z06600_00396, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23926, (), 23923);
RV_ITEM(CRvSITE_Z06600_00398, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23927, (), 23923);
RV_ITEM(CRvSITE_Z06600_00400, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23928, (), 23929, 23930, 23931, 23932);
RV_ITEM(CRvSITE_Z06600_00402, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23929, (), 23928, 0);
RV_ITEM(CRvSITE_Z06600_00404, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23930, (), 23928);
RV_ITEM(CRvSITE_Z06600_00406, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23931, (), 23928);
RV_ITEM(CRvSITE_Z06600_00408, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23932, (), 23928);
RV_ITEM(CRvSITE_Z06600_00410, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23933, (), 23934, 23935, 23936, 23937);
RV_ITEM(CRvSITE_Z06600_00412, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23934, (), 23933, 0);
RV_ITEM(CRvSITE_Z06600_00414, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23935, (), 23933);
RV_ITEM(CRvSITE_Z06600_00416, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23936, (), 23933);
RV_ITEM(CRvSITE_Z06600_00418, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23937, (), 23933);
// The parts of the two generic dates, which follow their date's rows too.
RV_ITEM(CRvSITE_Z06600_23881, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23881, (), 23880, 0);
RV_ITEM(CRvSITE_Z06600_23882, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23882, (), 23880);
RV_ITEM(CRvSITE_Z06600_23883, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23883, (), 23880);
RV_ITEM(CRvSITE_Z06600_23884, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23884, (), 23880);
RV_ITEM(CRvSITE_Z06600_23886, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23886, (), 23885, 0);
RV_ITEM(CRvSITE_Z06600_23887, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23887, (), 23885);
RV_ITEM(CRvSITE_Z06600_23888, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23888, (), 23885);
RV_ITEM(CRvSITE_Z06600_23889, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23889, (), 23885);

RV_GROUP(CRvSITE_Z06600_Page_Struct, 23944,
         (23867, 23868, 23869, 23870, 23871, 23872, 23873, 23874, 23875, 23876, 23877, 23878, 23879, 23880, 23885,
          23890, 23891, 23892, 23897, 23898, 23899, 23904, 23909, 23910, 23911, 23912, 23913, 23914, 23915, 23916,
          23917, 23918, 23919, 23920, 23921, 23922, 23923, 23928, 23933, 23938, 23939, 23940, 23941, 23942, 23943));

}  // namespace

// The first choice and its generic flags, the formatted number, the two
// generic dates and the page number.
RV_MAKE(23867, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23868, CCmxIDGrowCalcFlag, RV_ID(23867), CCmxIsValueBCD(1), 0)
RV_MAKE(23869, CCmxIDGrowCalcFlag, RV_ID(23867), CCmxIsValueBCD(2), 0)
RV_MAKE(23879, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23880, CCmxIDGrowGroupDate, RV_ID(23881), RV_ID(23882), RV_ID(23883), RV_ID(23884))
RV_MAKE(23885, CCmxIDGrowGroupDate, RV_ID(23886), RV_ID(23887), RV_ID(23888), RV_ID(23889))
RV_MAKE(23915, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23943, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06600/SITE_Z06600.items.inc"
