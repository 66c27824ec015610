// The self-medication statement ("セルフメディケーション税制の明細書", sheet kind
// 170) and its continuation sheets: the address, the kind of the taxpayer's
// health measures (one of six), one detail row per payment (18 rows on the
// first sheet, 25 on each continuation sheet) and the deduction, which the
// return may claim in place of the medical-expense deduction.
//
// The rows share the design of the medical-expense statement (SITE_IRY): an
// entry method that can make row 17 show the continuation total, amounts that
// keep what was stored into them in mirror items, page numbers and
// continuation-sheet totals. Nothing here takes rows over from a document or
// switches their modes: a screen that wants the continuation total in row 17
// puts that row into a calculating mode (10802 tells it the method).
#include "DataModel/forms/attachments/SITE_IRY/SITE_IRY_Rules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "idlib/BrelIDHelper.h"

namespace {

// Rows of the first sheet; the last of them is the continuation-total row
// under entry method 1.
inline constexpr int kFirstSheetRows = 18;

// The address lines by the jurisdiction basis (item 19): the domicile's for
// "住所" (code 0), the others for any other basis, an empty choice included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kByBasis[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

// The entry method as the rows read it: the stored value as a whole number.
int StoredMethod(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }

// The entry method that puts the continuation total into the last row.
inline constexpr int kMethodCodes[] = {1, -1};

// The last detail row with content in a column other than the mirrors and
// the row number; -1 when none.
int LastRowWithContent() { return CBrelIDHelper::GetLastRecord(10804, {10799, 10801, 10803}); }

// --- the address -------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRYS_00270, CRvByCode<CIDInputCalcString>, 10773, (19, 29, 51), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_IRYS_00280, CRvByCode<CIDInputCalcString>, 10774, (19, 30, 52), AddressBasis, kByBasis);

// --- the deduction ----------------------------------------------------------------------------------

// The compensated total: each row's compensation up to that row's amount
// paid, as on the medical-expense statement.
RV_ITEM(CRvSITE_IRYS_10786, CRvMedCompensatedTotal, 10786, (10799, 10801));
RV_ITEM(CRvSITE_IRYS_00200, CRvCopy<CIDCalcNumber>, 10787, (10785));
RV_ITEM(CRvSITE_IRYS_00210, CRvCopy<CIDCalcNumber>, 10788, (10786));
RV_ITEM(CRvSITE_IRYS_00220, CRvChain<CIDCalcNumber>, 10789, (10785, 10786), "+-", RvFloorAtZero);

// The deduction: the difference less 12,000, within 0 and 88,000; empty
// while the difference is.
class CRvSITE_IRYS_00230 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10790;
    static constexpr int kReads[] = {10789, -1};
    explicit CRvSITE_IRYS_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD difference = Num(10789);
        if (difference.IsNull())
            return 1;
        const CCmxIsValueBCD cap("88000");
        const CCmxIsValueBCD above = difference - CCmxIsValueBCD("12000");
        m_Value = above > cap ? cap : above.MinusToZero();
        return 1;
    }
};

RV_ITEM(CRvSITE_IRYS_Meisai_LastLock, CRvFlagOf<CIDCalcBOOL>, 10802, (10793), RvxGetIRYKisaiHouhouSentaku,
        kMethodCodes);

// --- the detail rows ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRYS_00120, CRvMedTotalLabel, 10794, (10793), StoredMethod);
RV_ITEM(CRvSITE_IRYS_00130, CRvMedEmptyText, 10795, ());
RV_ITEM(CRvSITE_IRYS_00140, CRvMedEmptyText, 10796, ());
RV_ITEM(CRvSITE_IRYS_00150, CRvMedEmptyText, 10797, ());
RV_ITEM(CRvSITE_IRYS_00160, CRvMedRowAmount, 10798, (10791, 10793), 10799, StoredMethod);
RV_ITEM(CRvSITE_IRYS_00170, CRvMedRowAmount, 10800, (10792, 10793), 10801, StoredMethod);

RV_GROUP(CRvSITE_IRYS_Meisai_Struct, 10804, (10794, 10795, 10796, 10797, 10798, 10799, 10800, 10801, 10803));

// --- pages -------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRYS_PageCtrl, CRvMedPageNumbers, 10806, (10805, 10794, 10795, 10796, 10797, 10798, 10800), 10807,
        kFirstSheetRows, LastRowWithContent);

RV_GROUP(CRvSITE_IRZS_Page_Struct, 10811, (10809, 10810));
RV_ITEM(CRvSITE_IRZS_Page_Ctrl, CRvMedSheetRows, 10812, (10804), 10811, kFirstSheetRows);

}  // namespace

// The kind of the health measures (1 to 6, 0 none) and its six flags.
RV_MAKE(10775, CIDInputNumber, CCmxIsValueBCD("0"))
RV_MAKE(10776, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(1), 0)
RV_MAKE(10777, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(2), 0)
RV_MAKE(10778, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(3), 0)
RV_MAKE(10779, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(4), 0)
RV_MAKE(10780, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(5), 0)
RV_MAKE(10781, CCmxIDCalcFlag, RV_ID(10775), CCmxIsValueBCD(6), 0)

// The totals of the mirrors: the paid total of every row, and the
// continuation sheets (rows 18 on).
RV_MAKE(10785, CCmxIDAutoSum, 0, -1, RV_ID(10799))
RV_MAKE(10791, CCmxIDAutoSum, 18, -1, RV_ID(10799))
RV_MAKE(10792, CCmxIDAutoSum, 18, -1, RV_ID(10801))

// The entry method of the detail rows (position 0 not set, 1 the continuation
// total in the last row).
RV_MAKE(10793, CIDInputNumber, CCmxIsValueBCD("0"))

// The mirrors and the row number of the detail rows.
RV_MAKE(10799, CCmxIDGrowValueNumber, RV_ID(10798))
RV_MAKE(10801, CCmxIDGrowValueNumber, RV_ID(10800))
RV_MAKE(10803, CCmxIDGrowAutoNumber, 0)

// The per-sheet totals of the continuation sheets.
RV_MAKE(10809, CCmxIDGrowPageSum, 18, 25, RV_ID(10798))
RV_MAKE(10810, CCmxIDGrowPageSum, 18, 25, RV_ID(10800))

#include "DataModel/forms/attachments/SITE_IRYS/SITE_IRYS.items.inc"
