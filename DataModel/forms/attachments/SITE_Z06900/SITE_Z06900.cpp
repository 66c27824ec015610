// The forestry income and expenditure statement for taxable enterprises
// ("山林所得収支内訳書(課税事業者用)", sheet kind 7069): the design of the forestry
// statement (SITE_Z06800) with the same kit rules over its own IDs, a
// statement-wide choice with its two marks, nineteen column totals and one
// derived row column.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

RV_ITEM(CRvSITE_Z06900_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 24037, (24036));
RV_ITEM(CRvSITE_Z06900_00010, CRvCopy<CIDInputCalcString>, 24038, (194));
RV_ITEM(CRvSITE_Z06900_00020, CRvCopy<CIDInputCalcString>, 24039, (195));
RV_ITEM(CRvSITE_Z06900_00050, CRvCopy<CIDInputCalcString>, 24040, (200));
RV_ITEM(CRvSITE_Z06900_00060, CRvCopy<CIDInputCalcString>, 24041, (201));
RV_ITEM(CRvSITE_Z06900_00070, CRvCopy<CIDInputCalcString>, 24042, (202));

// The marks of the statement's choice and of each row's, TRUE or null, the
// choice compared as an amount.
RV_ITEM(CRvSITE_Z06900_00162, CRvMark<CIDCalcBOOL>, 24044, (24043), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06900_00164, CRvMark<CIDCalcBOOL>, 24045, (24043), 2, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06900_00452, CRvMark<CRvRows<CIDCalcBOOL>>, 24075, (24074), 1, RvChoice::Amount);
RV_ITEM(CRvSITE_Z06900_00454, CRvMark<CRvRows<CIDCalcBOOL>>, 24076, (24074), 2, RvChoice::Amount);

// The column totals: each sums its column over every row, null while every
// row is null.
RV_ITEM(CRvSITE_Z06900_00170, CRvChain<CIDInputCalcNumber>, 24046, (24094), "S");
RV_ITEM(CRvSITE_Z06900_00180, CRvChain<CIDInputCalcNumber>, 24047, (24095), "S");
RV_ITEM(CRvSITE_Z06900_00190, CRvChain<CIDInputCalcNumber>, 24048, (24096), "S");
RV_ITEM(CRvSITE_Z06900_00200, CRvChain<CIDInputCalcNumber>, 24049, (24098), "S");
RV_ITEM(CRvSITE_Z06900_00210, CRvChain<CIDInputCalcNumber>, 24050, (24099), "S");
RV_ITEM(CRvSITE_Z06900_00220, CRvChain<CIDInputCalcNumber>, 24051, (24100), "S");
RV_ITEM(CRvSITE_Z06900_00230, CRvChain<CIDInputCalcNumber>, 24052, (24101), "S");
RV_ITEM(CRvSITE_Z06900_00240, CRvChain<CIDInputCalcNumber>, 24053, (24102), "S");
RV_ITEM(CRvSITE_Z06900_00250, CRvChain<CIDInputCalcNumber>, 24054, (24103), "S");
RV_ITEM(CRvSITE_Z06900_00260, CRvChain<CIDInputCalcNumber>, 24055, (24104), "S");
RV_ITEM(CRvSITE_Z06900_00270, CRvChain<CIDInputCalcNumber>, 24056, (24105), "S");
RV_ITEM(CRvSITE_Z06900_00280, CRvChain<CIDInputCalcNumber>, 24057, (24106), "S");
RV_ITEM(CRvSITE_Z06900_00290, CRvChain<CIDInputCalcNumber>, 24058, (24107), "S");
RV_ITEM(CRvSITE_Z06900_00310, CRvChain<CIDInputCalcNumber>, 24060, (24109), "S");
RV_ITEM(CRvSITE_Z06900_00320, CRvChain<CIDInputCalcNumber>, 24061, (24110), "S");
RV_ITEM(CRvSITE_Z06900_00330, CRvChain<CIDInputCalcNumber>, 24062, (24111), "S");
RV_ITEM(CRvSITE_Z06900_00340, CRvChain<CIDInputCalcNumber>, 24063, (24112), "S");
RV_ITEM(CRvSITE_Z06900_00350, CRvChain<CIDInputCalcNumber>, 24064, (24115), "S");
RV_ITEM(CRvSITE_Z06900_00360, CRvChain<CIDInputCalcNumber>, 24065, (24116), "S");

// --- detail rows --------------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z06900_00670, CRvChain<CRvRows<CIDInputCalcNumber>>, 24106, (24103, 24104, 24105), "+++");

// The row's two dates are members of the row; their parts follow the date's
// rows. The era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06900_00520, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 24083, (), 24084, 24085, 24086, 24087);
RV_ITEM(CRvSITE_Z06900_00522, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24084, (), 24083, 0);
RV_ITEM(CRvSITE_Z06900_00524, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24085, (), 24083);
RV_ITEM(CRvSITE_Z06900_00526, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24086, (), 24083);
RV_ITEM(CRvSITE_Z06900_00528, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24087, (), 24083);
RV_ITEM(CRvSITE_Z06900_00530, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 24088, (), 24089, 24090, 24091, 24092);
RV_ITEM(CRvSITE_Z06900_00532, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 24089, (), 24088, 0);
RV_ITEM(CRvSITE_Z06900_00534, CRvDatePart<CRvRows<CCmxIDInputNen>>, 24090, (), 24088);
RV_ITEM(CRvSITE_Z06900_00536, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 24091, (), 24088);
RV_ITEM(CRvSITE_Z06900_00538, CRvDatePart<CRvRows<CCmxIDInputHi>>, 24092, (), 24088);

RV_GROUP(CRvSITE_Z06900_Meisai_Struct, 24119,
         (24070, 24071, 24072, 24073, 24074, 24075, 24076, 24077, 24078, 24079, 24080, 24081, 24082, 24083, 24088,
          24093, 24094, 24095, 24096, 24097, 24098, 24099, 24100, 24101, 24102, 24103, 24104, 24105, 24106, 24107,
          24108, 24109, 24110, 24111, 24112, 24113, 24114, 24115, 24116, 24117, 24118));

}  // namespace

RV_MAKE(24043, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(24073, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(24074, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(24080, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(24118, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06900/SITE_Z06900.items.inc"
