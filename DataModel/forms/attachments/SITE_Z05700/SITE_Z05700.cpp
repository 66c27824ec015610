// The application for approval of the acquisition deadline of replacement
// assets ("やむを得ない事情がある場合の買換資産の取得期限承認申請書", sheet kind
// 7057): input with a calculated head. The postal code, address and
// telephone number are copied from the basic information; item 3, the name,
// the tax accountant's lines and telephone number are printed only while
// their print options are on. Each detail row holds a transferred asset and
// its replacement, with three own dates, two marks and two sets of flags.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z05700_00050, CRvCopy<CIDInputCalcString>, 23029, (197));
RV_ITEM(CRvSITE_Z05700_00060, CRvCopy<CIDInputCalcString>, 23030, (198));
RV_ITEM(CRvSITE_Z05700_00070, CRvCopy<CIDInputCalcString>, 23031, (194));
RV_ITEM(CRvSITE_Z05700_00080, CRvCopy<CIDInputCalcString>, 23032, (195));
RV_ITEM(CRvSITE_Z05700_00110, CRvCopy<CIDInputCalcString>, 23035, (200));
RV_ITEM(CRvSITE_Z05700_00120, CRvCopy<CIDInputCalcString>, 23036, (201));
RV_ITEM(CRvSITE_Z05700_00130, CRvCopy<CIDInputCalcString>, 23037, (202));

// The print copies: null, then the source while the print option is on.
RV_ITEM(CRvSITE_Z05700_00090_Prn, CRvGatedCopy<CIDCalcString>, 23033, (1061, 3));
RV_ITEM(CRvSITE_Z05700_00100_Prn, CRvGatedCopy<CIDCalcString>, 23034, (1062, 4));
RV_ITEM(CRvSITE_Z05700_00570_Prn, CRvGatedCopy<CIDCalcString>, 23038, (1063, 191));
RV_ITEM(CRvSITE_Z05700_00580_Prn, CRvGatedCopy<CIDCalcString>, 23039, (1063, 192));
RV_ITEM(CRvSITE_Z05700_00590_Prn, CRvGatedCopy<CIDCalcString>, 23040, (1063, 193));
RV_ITEM(CRvSITE_Z05700_00600_Prn, CRvGatedCopy<CIDCalcString>, 23041, (1064, 184));
RV_ITEM(CRvSITE_Z05700_00610_Prn, CRvGatedCopy<CIDCalcString>, 23042, (1064, 185));
RV_ITEM(CRvSITE_Z05700_00620_Prn, CRvGatedCopy<CIDCalcString>, 23043, (1064, 186));

// The marks of a detail row's first choice, TRUE or null.
RV_ITEM(CRvSITE_Z05700_00150, CRvMark<CRvRows<CIDCalcBOOL>>, 23045, (23044), 1);
RV_ITEM(CRvSITE_Z05700_00160, CRvMark<CRvRows<CIDCalcBOOL>>, 23046, (23044), 2);

// The row dates under their own names; their parts follow the date's rows,
// the era names of the two-kanji form.
RV_ITEM(CRvSITE_Z05700_JotoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23054, (), 23055, 23056, 23057, 23058);
RV_ITEM(CRvSITE_Z05700_00250, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23055, (), 23054, 0);
RV_ITEM(CRvSITE_Z05700_00260, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23056, (), 23054);
RV_ITEM(CRvSITE_Z05700_00270, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23057, (), 23054);
RV_ITEM(CRvSITE_Z05700_00280, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23058, (), 23054);
RV_ITEM(CRvSITE_Z05700_ShutokuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23074, (), 23075, 23076, 23077, 23078);
RV_ITEM(CRvSITE_Z05700_00430, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23075, (), 23074, 0);
RV_ITEM(CRvSITE_Z05700_00440, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23076, (), 23074);
RV_ITEM(CRvSITE_Z05700_00450, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23077, (), 23074);
RV_ITEM(CRvSITE_Z05700_00460, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23078, (), 23074);
RV_ITEM(CRvSITE_Z05700_NinteiDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23079, (), 23080, 23081, 23082, 23083);
RV_ITEM(CRvSITE_Z05700_00480, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23080, (), 23079, 0);
RV_ITEM(CRvSITE_Z05700_00490, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23081, (), 23079);
RV_ITEM(CRvSITE_Z05700_00500, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23082, (), 23079);
RV_ITEM(CRvSITE_Z05700_00510, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23083, (), 23079);

RV_GROUP(CRvSITE_Z05700_Meisai_Struct, 23090,
         (23044, 23045, 23046, 23047, 23048, 23049, 23050, 23051, 23052, 23053, 23054, 23059, 23060, 23061,
          23062, 23063, 23064, 23065, 23066, 23067, 23068, 23069, 23070, 23071, 23072, 23073, 23074, 23079,
          23084, 23085, 23086, 23087, 23088, 23089));

}  // namespace

RV_MAKE(23044, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23052, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23060, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23062, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23063, CCmxIDGrowCalcFlag, RV_ID(23062), CCmxIsValueBCD(1), 0)
RV_MAKE(23064, CCmxIDGrowCalcFlag, RV_ID(23062), CCmxIsValueBCD(2), 0)
RV_MAKE(23065, CCmxIDGrowCalcFlag, RV_ID(23062), CCmxIsValueBCD(3), 0)
RV_MAKE(23066, CCmxIDGrowCalcFlag, RV_ID(23062), CCmxIsValueBCD(4), 0)
RV_MAKE(23067, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23068, CCmxIDGrowCalcFlag, RV_ID(23067), CCmxIsValueBCD(1), 0)
RV_MAKE(23069, CCmxIDGrowCalcFlag, RV_ID(23067), CCmxIsValueBCD(2), 0)
RV_MAKE(23070, CCmxIDGrowCalcFlag, RV_ID(23067), CCmxIsValueBCD(3), 0)
RV_MAKE(23089, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z05700/SITE_Z05700.items.inc"
