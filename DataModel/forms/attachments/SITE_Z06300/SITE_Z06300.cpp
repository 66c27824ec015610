// The deduction statement for acquisitions of specified small-company shares
// ("特定中小会社発行株式の取得金額等の控除明細書", sheet kind 7063, group
// "Z063X0Group" with its attached sheet SITE_Z063F0): a head that copies the
// taxpayer's address and telephone number; pages with four marks, the totals
// of their acquisition and movement lines, a remaining number and the part of
// an amount that falls on it; and the two tables of detail lines, each line a
// date and a number. The lines of a table run on through the pages, five to a
// page, tied to their page by index alone.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// The apportioned amount: A × M ÷ N, the product formed first and any
// remainder of the exact share raised to the next whole unit (the quotient
// A ÷ N taken first, at twelve places, could lose the unit where the share
// is whole), below 0 raised to 0.
inline constexpr RvProportion kOnRemaining = {RvProportionOrder::ProductFirst, nullptr, 0, CMX_ROUND_UP,
                                              RvFloorAtZero};

RV_ITEM(CRvSITE_Z06300_00010, CRvCopy<CIDInputCalcString>, 23702, (194));
RV_ITEM(CRvSITE_Z06300_00020, CRvCopy<CIDInputCalcString>, 23703, (195));
RV_ITEM(CRvSITE_Z06300_00060, CRvCopy<CIDInputCalcString>, 23704, (200));
RV_ITEM(CRvSITE_Z06300_00070, CRvCopy<CIDInputCalcString>, 23705, (201));
RV_ITEM(CRvSITE_Z06300_00080, CRvCopy<CIDInputCalcString>, 23706, (202));

// --- page rows ----------------------------------------------------------------------------------

// The marks, TRUE or null, the choice read as a whole number.
RV_ITEM(CRvSITE_Z06300_00170, CRvMark<CRvRows<CIDCalcBOOL>>, 23709, (23708), 1);
RV_ITEM(CRvSITE_Z06300_00470, CRvMark<CRvRows<CIDCalcBOOL>>, 23713, (23712), 1);
RV_ITEM(CRvSITE_Z06300_00200, CRvMark<CRvRows<CIDCalcBOOL>>, 23715, (23714), 1);
RV_ITEM(CRvSITE_Z06300_00440, CRvMark<CRvRows<CIDCalcBOOL>>, 23718, (23717), 1);

// Page p totals the lines 5p to 5p + 4 of its table (the lines on a page of
// the detail-sheet kinds 215 and 216).
RV_ITEM(CRvSITE_Z06300_00280, CRvPageRangeSum<CRvRows<CIDInputCalcNumber>>, 23720, (23734), 215);
RV_ITEM(CRvSITE_Z06300_00350, CRvPageRangeSum<CRvRows<CIDInputCalcNumber>>, 23721, (23742), 216);

// N - the subtracted number, below 0 raised to 0; then A × M ÷ N, null
// without a base number N.
RV_ITEM(CRvSITE_Z06300_00380, CRvChain<CRvRows<CIDInputCalcNumber>>, 23724, (23722, 23723), "+-", RvFloorAtZero);
RV_ITEM(CRvSITE_Z06300_00400, CRvProportion<CRvRows<CIDInputCalcNumber>>, 23726, (23725, 23724, 23722), kOnRemaining);

RV_GROUP(CRvSITE_Z06300_Page_Struct, 23728,
         (23707, 23708, 23709, 23710, 23711, 23712, 23713, 23714, 23715, 23719, 23720, 23721, 23722, 23723, 23724,
          23725, 23726, 23716, 23717, 23718, 23727));

// --- detail lines -------------------------------------------------------------------------------

// Each line's date is a member of its line; the parts follow the date's
// rows. The era names are of the two-kanji form.
RV_ITEM(CRvSITE_Z06300_ShutokuDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23729, (), 23730, 23731, 23732, 23733);
RV_ITEM(CRvSITE_Z06300_00230, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23730, (), 23729, 0);
RV_ITEM(CRvSITE_Z06300_00240, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23731, (), 23729);
RV_ITEM(CRvSITE_Z06300_00250, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23732, (), 23729);
RV_ITEM(CRvSITE_Z06300_00260, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23733, (), 23729);
RV_ITEM(CRvSITE_Z06300_IdoDate, CRvRowDate<CRvRows<CCmxIDGroupDate>>, 23737, (), 23738, 23739, 23740, 23741);
RV_ITEM(CRvSITE_Z06300_00300, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 23738, (), 23737, 0);
RV_ITEM(CRvSITE_Z06300_00310, CRvDatePart<CRvRows<CCmxIDInputNen>>, 23739, (), 23737);
RV_ITEM(CRvSITE_Z06300_00320, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 23740, (), 23737);
RV_ITEM(CRvSITE_Z06300_00330, CRvDatePart<CRvRows<CCmxIDInputHi>>, 23741, (), 23737);

RV_GROUP(CRvSITE_Z06300_ShutokuMeisai_Struct, 23736, (23729, 23734, 23735));
RV_GROUP(CRvSITE_Z06300_IdoMeisai_Struct, 23744, (23737, 23742, 23743));

}  // namespace

// The choices of the marks, the page's numbers and the lines' numbers, and
// the automatic numbers.
RV_MAKE(23708, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23712, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23714, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23717, CCmxIDGrowInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(23722, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23723, CCmxIDGrowInputZeroNum, 11, 2, 1, 0, 1)
RV_MAKE(23727, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23734, CCmxIDGrowInputZeroNum, 9, 2, 1, 0, 1)
RV_MAKE(23735, CCmxIDGrowAutoNumber, 0)
RV_MAKE(23742, CCmxIDGrowInputZeroNum, 9, 2, 1, 0, 1)
RV_MAKE(23743, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_Z06300/SITE_Z06300.items.inc"
