// The forestry income and expenditure statement ("山林所得収支内訳書", sheet kind
// 7068): a head that copies the taxpayer's address and telephone number, a
// disable flag and the totals of fifteen amount columns over all detail rows;
// detail rows of texts, two dates, a choice with its two marks and amount
// columns, three of them derived from others of the row. Its twin for
// taxable enterprises (SITE_Z06900) follows the same design with the same
// kit rules over its own IDs.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06800_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 23964, (23963));
RV_ITEM(CRvSITE_Z06800_00010, CRvCopy<CIDInputCalcString>, 23965, (194));
RV_ITEM(CRvSITE_Z06800_00020, CRvCopy<CIDInputCalcString>, 23966, (195));
RV_ITEM(CRvSITE_Z06800_00050, CRvCopy<CIDInputCalcString>, 23967, (200));
RV_ITEM(CRvSITE_Z06800_00060, CRvCopy<CIDInputCalcString>, 23968, (201));
RV_ITEM(CRvSITE_Z06800_00070, CRvCopy<CIDInputCalcString>, 23969, (202));

// The column totals: each sums its column over every row, null while every
// row is null.
RV_ITEM(CRvSITE_Z06800_00160, CRvChain<CIDInputCalcNumber>, 23970, (24013), "S");
RV_ITEM(CRvSITE_Z06800_00170, CRvChain<CIDInputCalcNumber>, 23971, (24014), "S");
RV_ITEM(CRvSITE_Z06800_00180, CRvChain<CIDInputCalcNumber>, 23972, (24015), "S");
RV_ITEM(CRvSITE_Z06800_00190, CRvChain<CIDInputCalcNumber>, 23973, (24016), "S");
RV_ITEM(CRvSITE_Z06800_00200, CRvChain<CIDInputCalcNumber>, 23974, (24017), "S");
RV_ITEM(CRvSITE_Z06800_00210, CRvChain<CIDInputCalcNumber>, 23975, (24018), "S");
RV_ITEM(CRvSITE_Z06800_00220, CRvChain<CIDInputCalcNumber>, 23976, (24019), "S");
RV_ITEM(CRvSITE_Z06800_00230, CRvChain<CIDInputCalcNumber>, 23977, (24020), "S");
RV_ITEM(CRvSITE_Z06800_00240, CRvChain<CIDInputCalcNumber>, 23978, (24021), "S");
RV_ITEM(CRvSITE_Z06800_00250, CRvChain<CIDInputCalcNumber>, 23979, (24022), "S");
RV_ITEM(CRvSITE_Z06800_00260, CRvChain<CIDInputCalcNumber>, 23980, (24023), "S");
RV_ITEM(CRvSITE_Z06800_00280, CRvChain<CIDInputCalcNumber>, 23982, (24025), "S");
RV_ITEM(CRvSITE_Z06800_00290, CRvChain<CIDInputCalcNumber>, 23983, (24026), "S");
RV_ITEM(CRvSITE_Z06800_00300, CRvChain<CIDInputCalcNumber>, 23984, (24029), "S");
RV_ITEM(CRvSITE_Z06800_00310, CRvChain<CIDInputCalcNumber>, 23985, (24030), "S");

// --- detail rows --------------------------------------------------------------------------------

// The marks of the row's choice, TRUE or null, the choice read as a whole
// number.
RV_ITEM(CRvSITE_Z06800_00410, CRvMark<CRvRows<CIDCalcBOOL>>, 23995, (23994), 1);
RV_ITEM(CRvSITE_Z06800_00420, CRvMark<CRvRows<CIDCalcBOOL>>, 23996, (23994), 2);

// B + C, then A less it as it stands (calculated or entered); the sum of
// three columns. Nothing is floored.
RV_ITEM(CRvSITE_Z06800_00620, CRvChain<CRvRows<CIDInputCalcNumber>>, 24016, (24014, 24015), "++");
RV_ITEM(CRvSITE_Z06800_00630, CRvChain<CRvRows<CIDInputCalcNumber>>, 24017, (24013, 24016), "+-");
RV_ITEM(CRvSITE_Z06800_00680, CRvChain<CRvRows<CIDInputCalcNumber>>, 24022, (24019, 24020, 24021), "+++");

// The row's two dates are members of the row; their parts follow the date's
// rows. The era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06800_JotoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 24003, (), 24004, 24005, 24006, 24007);
RV_ITEM(CRvSITE_Z06800_00500, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24004, (), 24003, 0);
RV_ITEM(CRvSITE_Z06800_00510, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24005, (), 24003);
RV_ITEM(CRvSITE_Z06800_00520, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24006, (), 24003);
RV_ITEM(CRvSITE_Z06800_00530, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24007, (), 24003);
RV_ITEM(CRvSITE_Z06800_ShokurinKonyuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 24008, (), 24009, 24010, 24011, 24012);
RV_ITEM(CRvSITE_Z06800_00550, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24009, (), 24008, 0);
RV_ITEM(CRvSITE_Z06800_00560, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24010, (), 24008);
RV_ITEM(CRvSITE_Z06800_00570, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24011, (), 24008);
RV_ITEM(CRvSITE_Z06800_00580, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24012, (), 24008);

RV_GROUP(CRvSITE_Z06800_Meisai_Struct, 24033,
         (23990, 23991, 23992, 23993, 23994, 23995, 23996, 23997, 23998, 23999, 24000, 24001, 24002, 24003, 24008,
          24013, 24014, 24015, 24016, 24017, 24018, 24019, 24020, 24021, 24022, 24023, 24024, 24025, 24026, 24027,
          24028, 24029, 24030, 24031, 24032));

}  // namespace

RV_MAKE(23993, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23994, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(24000, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(24032, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06800/SITE_Z06800.items.inc"
