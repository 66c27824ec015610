// The medical-expense deduction statement ("医療費控除の明細書", sheet kind 160)
// and its continuation sheets ("医療費控除の明細書(次葉)"): the address, the
// three notice totals of the receipts input sheet, one detail row per payment
// (16 rows on the first sheet, 25 on each continuation sheet) and the
// deduction.
//
// While the receipts input sheet (sheet kind 3051) is selected, the detail
// rows come from its receipt rows: the take-over control rebuilds them from
// scratch whenever the receipt rows or the selection change, so that rows
// typed here are replaced, and the taken-over rows are input (mode 2). Under
// entry method 1 the take-over puts row 15 into mode 4, where it shows
// "次葉合計" and the totals of the continuation sheets. Deselecting the sheet
// turns the rows back into fixed input and empties them.
#include "DataModel/forms/attachments/SITE_IRY/SITE_IRY_Rules.h"
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvPrintCatalogue.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "idlib/BrelIDHelper.h"

namespace {

// The receipts input sheet and its receipt rows.
inline constexpr int kReceiptsSheet = 3051;
inline constexpr int kReceiptRows = 17940;

// Rows of the first sheet; the last of them is the continuation-total row
// under entry method 1.
inline constexpr int kFirstSheetRows = 16;
inline constexpr int kTotalRow = kFirstSheetRows - 1;

// The columns of a detail row and the receipt column each is taken from.
struct TakenColumn {
    int column;
    int receipt;
};
inline constexpr TakenColumn kTakenColumns[] = {{10742, 17923}, {10743, 17924}, {10744, 17925},
                                                {10745, 17926}, {10747, 17928}, {10749, 17930},
                                                {10751, 17932}, {10753, 17934}, {10755, 17935}};

// The input-or-calculated columns of a detail row, and the inputs and mirrors
// that go back to their initial values when a taken-over row is reset.
inline constexpr int kModeColumns[] = {10742, 10743, 10744, 10753, 10755};
inline constexpr int kResetWithRows[] = {10745, 10747, 10749, 10751, 10754, 10756};

// The notice totals, calculated while the receipts input sheet is selected.
inline constexpr int kNoticeTotals[] = {10721, 10722, 10723};

// The address lines by the jurisdiction basis (item 19): the domicile's for
// "住所" (code 0), the others for any other basis, an empty choice included.
enum : int { kOnDomicile = 0, kElsewhere = 1 };
int AddressBasis(int id, int row) { return RvxGetKankatuKubunSentaku(id, row) == 0 ? kOnDomicile : kElsewhere; }
inline constexpr RvPick kByBasis[] = {{kOnDomicile, 1}, {kElsewhere, 2}, {-1, -1}};

// The notice totals start as fixed input.
inline constexpr RvIC kNoticeInput{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// The entry method that puts the continuation total into the last row.
inline constexpr int kMethodCodes[] = {1, -1};

// The modes of the detail rows and the notice totals by the selection of the
// receipts input sheet: while it is selected the notice totals calculate
// (mode 4) and the row columns are input (mode 2); otherwise both are fixed
// input (mode 1), the notice totals emptied, the row columns back at their
// initial values, and then, when a row was reset, the flags and mirrors of
// every row too. A row column in mode 4 (the continuation-total row) keeps
// its mode.
void ApplyModes(bool selected)
{
    for (int id : kNoticeTotals) {
        const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, 0);
        if (selected && mode != IDC_IC_CALC_FIXED) {
            CBrelIDHelper::SetICMode(id, 0, IDC_IC_CALC_FIXED);
        } else if (!selected && mode != IDC_IC_INPUT_FIXED) {
            CBrelIDHelper::SetICMode(id, 0, IDC_IC_INPUT_FIXED);
            CIDObject::zClearValue(id, 0);
        }
    }
    const int rows = RvRowCount(10762);
    bool reset = false;
    for (int row = 0; row < rows; ++row)
        for (int id : kModeColumns) {
            const IDC_IC_MODE mode = CBrelIDHelper::GetICMode(id, row);
            if (mode == 0 || mode == IDC_IC_CALC_FIXED)
                continue;
            if (selected && mode != IDC_IC_INPUT) {
                CBrelIDHelper::SetICMode(id, row, IDC_IC_INPUT);
            } else if (!selected && mode != IDC_IC_INPUT_FIXED) {
                CBrelIDHelper::SetICMode(id, row, IDC_IC_INPUT_FIXED);
                CIDObject::zInitializeValue(id, row);
                reset = true;
            }
        }
    if (!reset)
        return;
    for (int row = 0; row < rows; ++row)
        for (int id : kResetWithRows)
            CIDObject::zInitializeValue(id, row);
}

// --- the address and the notice totals -------------------------------------------------------------

RV_ITEM(CRvSITE_IRY_00350, CRvByCode<CIDInputCalcString>, 10719, (19, 29, 51), AddressBasis, kByBasis);
RV_ITEM(CRvSITE_IRY_00360, CRvByCode<CIDInputCalcString>, 10720, (19, 30, 52), AddressBasis, kByBasis);

RV_ITEM(CRvSITE_IRY_00240, CRvCopy<CIDInputCalcNumber>, 10721, (17901), kNoticeInput);
RV_ITEM(CRvSITE_IRY_00250, CRvCopy<CIDInputCalcNumber>, 10722, (17902), kNoticeInput);
RV_ITEM(CRvSITE_IRY_00260, CRvCopy<CIDInputCalcNumber>, 10723, (17903), kNoticeInput);

// --- the deduction ----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRY_00140, CRvRowSum, 10724, (10754));
// The compensated total: each row's compensation up to that row's amount
// paid (the rule that the self-medication statement shares).
RV_ITEM(CRvSITE_IRY_00150, CRvMedCompensatedTotal, 10725, (10754, 10756));
RV_ITEM(CRvSITE_IRY_00310, CRvChain<CIDCalcNumber>, 10726, (10722, 10724), "++");
RV_ITEM(CRvSITE_IRY_00320, CRvChain<CIDCalcNumber>, 10727, (10723, 10725), "++");
RV_ITEM(CRvSITE_IRY_00160, CRvCopy<CIDCalcNumber>, 10728, (10726));
RV_ITEM(CRvSITE_IRY_00170, CRvCopy<CIDCalcNumber>, 10729, (10727));
RV_ITEM(CRvSITE_IRY_00180, CRvChain<CCmxIDCalcPlusNumber>, 10730, (10728, 10729), "+-");
RV_ITEM(CRvSITE_IRY_00190, CRvCopy<CIDCalcNumber>, 10731, (7724));

// 5 % of the return's total income, cut to whole yen: 0 for a loss, empty
// without an income.
class CRvSITE_IRY_00200 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 10732;
    static constexpr int kReads[] = {10731, -1};
    explicit CRvSITE_IRY_00200(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(10731);
        if (income.IsNull())
            return 1;
        m_Value = income < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : income * CCmxIsValueBCD("0.05");
        return 1;
    }
};

// The smaller of 100,000 and the 5 % (empty while the 5 % is).
class CRvSITE_IRY_00210 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10733;
    static constexpr int kReads[] = {10732, -1};
    explicit CRvSITE_IRY_00210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetSmalKingaku(CCmxIsValueBCD("100000"), Num(10732));
        return 1;
    }
};

// The deduction: the difference less the threshold, at most 2,000,000; the
// base keeps it from going below 0.
class CRvSITE_IRY_00220 : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    static constexpr int kId = 10734;
    static constexpr int kReads[] = {10730, 10733, -1};
    explicit CRvSITE_IRY_00220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD cap("2000000");
        const CCmxIsValueBCD deduction = Num(10730) - Num(10733);
        m_Value = deduction > cap ? cap : deduction;
        return 1;
    }
};

// --- the entry method and the take-over --------------------------------------------------------------

RV_ITEM(CRvSITE_IRY_Sentaku, CRvInput<CIDInputNumber>, 10739, (), RvxGetIRYKisaiHouhouInitValue);
RV_ITEM(CRvSITE_IRY_RendoLock, CRvSheetLock<CIDCalcBOOL>, 10740, (375, 371), kReceiptsSheet);
RV_ITEM(CRvSITE_IRY_Meisai_LastLock, CRvFlagOf<CIDCalcBOOL>, 10759, (10739), RvxGetIRYKisaiHouhouSentaku, kMethodCodes);

// The mode control of the notice totals and the row columns.
class CRvSITE_IRY_Rendo_CI_Ctrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 10741;
    static constexpr int kReads[] = {375, 371, 10760, -1};
    explicit CRvSITE_IRY_Rendo_CI_Ctrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        ApplyModes(RvAxChkSinkokusyoKubun(kReceiptsSheet) != 0);
        return 1;
    }
};

// The take-over of the receipt rows while the receipts input sheet is
// selected: every detail row goes; the rows are 16, or as many as the
// receipts (one more under entry method 1, for the continuation-total row);
// the first 15 receipts go into rows 0 to 14, row 15 becomes the
// continuation-total row under entry method 1, and the further receipts
// follow from row 15, or from row 16 past the continuation-total row.
//
// The entry method is read without being a read: a change of the method alone
// does not rebuild the rows. The control then gives the rows their modes as
// the mode control does, so that rows rebuilt after a change of the receipts
// alone are input like the others.
class CRvSITE_IRY_Meisai_RendoCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 10760;
    static constexpr int kReads[] = {375,   371,   17923, 17924, 17925, 17926, 17928,
                                     17930, 17932, 17934, 17935, 17940, -1};
    explicit CRvSITE_IRY_Meisai_RendoCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int method = RvxGetIRYKisaiHouhouSentaku(10739, 0);
        if (RvAxChkSinkokusyoKubun(kReceiptsSheet) == 0)
            return 1;
        CRvListBuilder rows(10762);
        const int receipts = RvRowCount(kReceiptRows);
        rows.Size(receipts < kFirstSheetRows ? kFirstSheetRows : (method == 1 ? receipts + 1 : receipts));
        const int head = receipts < kTotalRow ? receipts : kTotalRow;
        for (int i = 0; i < head; ++i)
            CopyReceipt(rows, i, i);
        int shift = 0;
        if (method == 1) {
            for (int id : kModeColumns)
                CBrelIDHelper::SetICMode(id, kTotalRow, IDC_IC_CALC_FIXED);
            shift = 1;
        }
        for (int i = kTotalRow; i < receipts; ++i)
            CopyReceipt(rows, i + shift, i);
        ApplyModes(true);
        return 1;
    }

private:
    static void CopyReceipt(CRvListBuilder& rows, int row, int receipt)
    {
        for (const TakenColumn& c : kTakenColumns)
            rows.Copy(c.column, row, c.receipt, receipt);
    }
};

// --- the detail rows ---------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRY_00050, CRvMedTotalLabel, 10742, (10739), RvxGetIRYKisaiHouhouSentaku);
RV_ITEM(CRvSITE_IRY_00070, CRvMedEmptyText, 10743, ());
RV_ITEM(CRvSITE_IRY_00080, CRvMedEmptyText, 10744, ());
RV_ITEM(CRvSITE_IRY_00270_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 10746, (10745));
RV_ITEM(CRvSITE_IRY_00280_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 10748, (10747));
RV_ITEM(CRvSITE_IRY_00290_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 10750, (10749));
RV_ITEM(CRvSITE_IRY_00300_Prn, CRvCheckMark<CRvRows<CIDCalcBOOL>>, 10752, (10751));
RV_ITEM(CRvSITE_IRY_00120, CRvMedRowAmount, 10753, (10735, 10739), 10754, RvxGetIRYKisaiHouhouSentaku);
RV_ITEM(CRvSITE_IRY_00130, CRvMedRowAmount, 10755, (10736, 10739), 10756, RvxGetIRYKisaiHouhouSentaku);
RV_ITEM(CRvSITE_IRY_M01_I001_eTaxVal, CRvETaxText<CRvRows<CIDCalcString>>, 10757, (10743, 10744), RvETax::Join);
RV_ITEM(CRvSITE_IRY_M01_I001_IsError, CRvETaxTooLong<CRvRows<CIDCalcBOOL>>, 10758, (10757));

RV_GROUP(CRvSITE_IRY_Meisai_Struct, 10762,
         (10742, 10743, 10744, 10745, 10746, 10747, 10748, 10749, 10750, 10751, 10752, 10753, 10754, 10755, 10756,
          10757, 10758, 10761));

// --- pages -------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_IRY_PageCtrl, CRvMedPageNumbers, 10764,
        (10763, 10742, 10743, 10744, 10746, 10748, 10750, 10752, 10753, 10755, 10762), 10765, kFirstSheetRows,
        RvxGetIRYMeisaiLastIdxForPrint);

RV_GROUP(CRvSITE_IRZ_Page_Struct, 10769, (10767, 10768));
RV_ITEM(CRvSITE_IRZ_Page_Ctrl, CRvMedSheetRows, 10770, (10762), 10769, kFirstSheetRows);

}  // namespace

// The medical choice of the dialog (0: by the amounts, 1: this statement, 2:
// self-medication), which the return's choice of the deduction reads.
RV_MAKE(3311, CIDInputNumber, CCmxIsValueBCD("0"))

// The continuation-sheet totals of the mirrors.
RV_MAKE(10735, CCmxIDAutoSum, 16, -1, RV_ID(10754))
RV_MAKE(10736, CCmxIDAutoSum, 16, -1, RV_ID(10756))

// The check flags, the mirrors and the row number of the detail rows.
RV_MAKE(10745, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(10747, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(10749, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(10751, CCmxIDGrowInputBOOL, CCmxIsValueBOOL(0))
RV_MAKE(10754, CCmxIDGrowValueNumber, RV_ID(10753))
RV_MAKE(10756, CCmxIDGrowValueNumber, RV_ID(10755))
RV_MAKE(10761, CCmxIDGrowAutoNumber, 0)

// The per-sheet totals of the continuation sheets.
RV_MAKE(10767, CCmxIDGrowPageSum, 16, 25, RV_ID(10753))
RV_MAKE(10768, CCmxIDGrowPageSum, 16, 25, RV_ID(10755))

#include "DataModel/forms/attachments/SITE_IRY/SITE_IRY.items.inc"
