// The calculators over the withholding slips, the annual report and the
// payment notices. Every column reads the document's item at the row it is
// given; sums are the amount type's two-operand addition, so a null item
// counts as 0 unless every item is null. Item 18166 (row 0, as an integer)
// splits the dividends between kind 7 (0) and kind 26 (1, or not 0 where the
// rule says so); it and the form selection are read afresh at every call.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalcDocuments.h"

#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

namespace {

CCmxIsValueBCD A(int id, int row) { return CIDObject::zGetBCDValue(id, row); }
CCmxIsValueString T(int id, int row) { return CIDObject::zGetStringValue(id, row); }
int I(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }
CCmxIsValueString Named(const char* key, const char* text) { return CCmxIsValueString(RvDxGetNamedText(key, text)); }
CCmxIsValueString Or(int first, int second, int row) { return T(first, row).IsNull() ? T(second, row) : T(first, row); }

// The page units of the slips and the annual report, and of the detail rows.
CString PageUnit() { return RvDxGetNamedText("D4530_00050_001", "ページ目"); }
CString DetailUnit() { return RvDxGetNamedText("D4530_00050_003", "明細目"); }

// The item kinds of the dividend rows.
CCmxIsValueString Dividends() { return Named("D3460_00010_023", "株式の配当"); }
CCmxIsValueString BondInterest() { return Named("D3460_00010_022", "公社債の利子"); }
CCmxIsValueString ShareTransfer() { return Named("D3460_00010_036", "株式の譲渡"); }
CCmxIsValueString Distribution() { return Named("D3460_00010_037", "収益の分配"); }

// How the dividends are taxed: 0 with the other income.
constexpr int kHaitou = 18166;
int Haitou() { return I(kHaitou, 0); }

// A slip holds data when its form kind is selected and its row-code item has
// a last row with a value.
int SlipHasRows(int formKind, int rowCode)
{
    return RvAxChkSinkokusyoKubun(formKind) && CBrelIDHelper::GetLastRecord(rowCode, {}) >= 0 ? 1 : 0;
}
int IsSet(int id, int row) { return CBrelIDHelper::IsInitialValue(id, row, {}) ? 0 : 1; }

// Whether any item from first to last at the row is not at its initial value.
int AnySet(int first, int last, int row)
{
    for (int id = first; id <= last; ++id)
        if (IsSet(id, row))
            return 1;
    return 0;
}

// Whether some row of the row group is a target row of the calculator.
int AnyTarget(CRvSITE_SYOCalcItem& calc)
{
    const int rows = CIDObject::zGetArraySize(calc.GetStructID());
    for (int row = 0; row < rows; ++row)
        if (calc.IsTargetIndex(row))
            return 1;
    return 0;
}

CCmxIsValueBCD Amount(int value) { return CCmxIsValueBCD(value); }

}  // namespace

CCmxIsValueString CRvSITE_SYOCalcDocument::GetD4570_002(int row) { return GetItem0002(row); }

// --- salary slip (DAIS_010) ------------------------------------------------------------------

int CRvSITE_SYOCalcDAIS_010::GetRowCodeID() { return 17620; }
int CRvSITE_SYOCalcDAIS_010::GetStructID() { return 17622; }
CString CRvSITE_SYOCalcDAIS_010::GetPageUnit() { return PageUnit(); }
int CRvSITE_SYOCalcDAIS_010::DataExists() { return SlipHasRows(3011, 17620); }
int CRvSITE_SYOCalcDAIS_010::IsTargetIndex(int row) { return IsSet(17620, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0014(int row) { return T(17580, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0001(int row) { return T(17615, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0002(int row) { return T(17616, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0003_1(int row) { return T(17617, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0003_2(int row) { return T(17618, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_010::GetItem0003_3(int row) { return T(17619, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_010::GetItem0006(int row) { return A(17581, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_010::GetItem0007(int row) { return A(17583, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_010::GetItem0008(int row) { return A(17584, row); }

// --- public pension slip (DAIS_030) ----------------------------------------------------------

int CRvSITE_SYOCalcDAIS_030::GetRowCodeID() { return 17784; }
int CRvSITE_SYOCalcDAIS_030::GetStructID() { return 17786; }
CString CRvSITE_SYOCalcDAIS_030::GetPageUnit() { return PageUnit(); }
int CRvSITE_SYOCalcDAIS_030::DataExists() { return SlipHasRows(3031, 17784); }
int CRvSITE_SYOCalcDAIS_030::IsTargetIndex(int row) { return IsSet(17784, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0014(int row) { return T(17777, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0001(int row) { return Or(17778, 17779, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0002(int row) { return T(17780, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0003_1(int row) { return T(17781, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0003_2(int row) { return T(17782, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_030::GetItem0003_3(int row) { return T(17783, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_030::GetItem0006(int row)
{
    return A(17764, row) + A(17767, row) + A(17770, row) + A(17773, row);
}
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_030::GetItem0007(int row)
{
    return A(17765, row) + A(17768, row) + A(17771, row) + A(17774, row);
}
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_030::GetItem0008(int row)
{
    return A(17766, row) + A(17769, row) + A(17772, row) + A(17775, row);
}

// --- retirement slip (DAIS_020) --------------------------------------------------------------

int CRvSITE_SYOCalcDAIS_020::GetRowCodeID() { return 17689; }
int CRvSITE_SYOCalcDAIS_020::GetStructID() { return 17691; }
CString CRvSITE_SYOCalcDAIS_020::GetPageUnit() { return PageUnit(); }
int CRvSITE_SYOCalcDAIS_020::DataExists() { return SlipHasRows(3021, 17689); }
int CRvSITE_SYOCalcDAIS_020::IsTargetIndex(int row) { return IsSet(17689, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020::GetItem0001(int row) { return T(17684, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020::GetItem0002(int row) { return T(17685, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020::GetItem0003_1(int row) { return T(17686, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020::GetItem0003_2(int row) { return T(17687, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020::GetItem0003_3(int row) { return T(17688, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_020::GetItem0006(int row) { return A(17635, row) + A(17638, row) + A(17641, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_020::GetItem0007(int row) { return A(17636, row) + A(17639, row) + A(17642, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_020::GetItem0008(int row) { return A(17637, row) + A(17640, row) + A(17643, row); }
CCmxIsValueFmDate CRvSITE_SYOCalcDAIS_020::GetItem0009(int row) { return CIDObject::zGetDateValue(17650, row); }

// --- retirement slips of other payers (DAIS_020, payers' rows) -------------------------------

int CRvSITE_SYOCalcDAIS_020_2::GetRowCodeID() { return 17715; }
int CRvSITE_SYOCalcDAIS_020_2::GetStructID() { return 17717; }
CString CRvSITE_SYOCalcDAIS_020_2::GetPageUnit() { return DetailUnit(); }
int CRvSITE_SYOCalcDAIS_020_2::DataExists()
{
    return RvAxChkSinkokusyoKubun(3021) && I(17634, 0) == 2 && CBrelIDHelper::GetLastRecord(17715, {}) >= 0 ? 1 : 0;
}
int CRvSITE_SYOCalcDAIS_020_2::IsTargetIndex(int row) { return IsSet(17715, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_020_2::GetItem0002(int row) { return T(17704, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_020_2::GetItem0006(int row) { return A(17705, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_020_2::GetItem0008(int row) { return A(17706, row); }
CCmxIsValueFmDate CRvSITE_SYOCalcDAIS_020_2::GetItem0009(int row) { return CIDObject::zGetDateValue(17708, row); }

// --- annual report (DAIS_090) ----------------------------------------------------------------

namespace {

// The row's choice whether it is taken over (0 taken), and the blocks of
// amounts that make a row one of the dividends taxed with the other income,
// one taxed separately, or one of the transfers.
constexpr int kReportChoice = 18194;
bool ReportSelected() { return RvAxChkSinkokusyoKubun(3091) != 0; }
int DividendItemsSet(int row) { return AnySet(18196, 18207, row); }
int SeparateItemsSet(int row) { return AnySet(18210, 18221, row); }
int TransferItemsSet(int row) { return AnySet(18178, 18191, row); }

}  // namespace

int CRvSITE_SYOCalcDAIS_090::GetStructID() { return 18258; }
CString CRvSITE_SYOCalcDAIS_090::GetPageUnit() { return PageUnit(); }
int CRvSITE_SYOCalcDAIS_090::DataExists() { return AnyTarget(*this); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_090::GetItem0001(int row) { return Or(18251, 18239, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_090::GetItem0002(int row) { return T(18243, row) + T(18247, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_090::GetItem0003_1(int row) { return T(18248, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_090::GetItem0003_2(int row) { return T(18249, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_090::GetItem0003_3(int row) { return T(18250, row); }

int CRvSITE_SYOCalcSHDAIS_090::GetRowCodeID() { return 18254; }
int CRvSITE_SYOCalcSHDAIS_090::IsTargetIndex(int row)
{
    return ReportSelected() && Haitou() == 0 && I(kReportChoice, row) == 0 && DividendItemsSet(row) ? 1 : 0;
}
CCmxIsValueBCD CRvSITE_SYOCalcSHDAIS_090::GetItem0006(int row) { return A(18206, row); }
// The smaller of the tax withheld (18207) and its cap (18226).
CCmxIsValueBCD CRvSITE_SYOCalcSHDAIS_090::GetItem0008(int row)
{
    const CCmxIsValueBCD withheld = A(18207, row);
    const CCmxIsValueBCD cap = A(18226, row);
    return withheld <= cap ? withheld : cap;
}
CCmxIsValueString CRvSITE_SYOCalcSHDAIS_090::GetD4570_006(int) { return Dividends(); }

int CRvSITE_SYOCalcBHDAIS_090::GetRowCodeID() { return 18254; }
int CRvSITE_SYOCalcBHDAIS_090::IsTargetIndex(int row)
{
    if (!ReportSelected() || I(kReportChoice, row) != 0)
        return 0;
    switch (Haitou()) {
    case 1: return DividendItemsSet(row) || SeparateItemsSet(row) ? 1 : 0;
    case 0: return SeparateItemsSet(row);
    default: return 0;
    }
}
CCmxIsValueBCD CRvSITE_SYOCalcBHDAIS_090::GetItem0006(int row)
{
    return Haitou() != 0 ? A(18206, row) + A(18220, row) : A(18220, row);
}
// Taxed separately, the whole of 18226; else what 18226 holds beyond the part
// 18207 that the dividends taxed with the other income take (0 when 18207
// exceeds it).
CCmxIsValueBCD CRvSITE_SYOCalcBHDAIS_090::GetItem0008(int row)
{
    const CCmxIsValueBCD cap = A(18226, row);
    if (Haitou() != 0)
        return cap;
    const CCmxIsValueBCD withheld = A(18207, row);
    return withheld <= cap ? cap - withheld : Amount(0);
}
CCmxIsValueString CRvSITE_SYOCalcBHDAIS_090::GetD4570_006(int) { return Haitou() == 0 ? BondInterest() : Dividends(); }

int CRvSITE_SYOCalcBJDAIS_090::GetRowCodeID() { return 18253; }
int CRvSITE_SYOCalcBJDAIS_090::IsTargetIndex(int row) { return ReportSelected() && TransferItemsSet(row) ? 1 : 0; }
CCmxIsValueBCD CRvSITE_SYOCalcBJDAIS_090::GetItem0006(int row) { return A(18189, row); }
CCmxIsValueBCD CRvSITE_SYOCalcBJDAIS_090::GetItem0008(int row) { return A(18178, row); }
CCmxIsValueString CRvSITE_SYOCalcBJDAIS_090::GetD4570_006(int) { return ShareTransfer(); }

// --- payment notices (DAIS_100) --------------------------------------------------------------

namespace {

// clang-format off
// row code, automatic number, row group, choice; 0001, 0002, 0003_1 to _3, 0004, 0005, 0006, 0007,
// 0008; the era, era year and month of 0009.
constexpr CRvSITE_SYOCalcDAIS_100::Items kListed = {
    18298, 18299, 18300, 18294, 18278, 18275, -1, -1, -1, 18288, 18287, 18276, 18289, 18277, 18283, 18284, 18285};
constexpr CRvSITE_SYOCalcDAIS_100::Items kOpen = {
    18322, 18323, 18324, 18318, 18304, 18301, -1, -1, -1, 18312, 18311, 18302, 18313, 18303, 18307, 18308, 18309};
constexpr CRvSITE_SYOCalcDAIS_100::Items kDeemed = {
    18346, 18347, 18348, 18344, 18328, 18325, -1, -1, -1, 18338, 18337, 18326, 18339, 18327, 18333, 18334, 18335};
constexpr CRvSITE_SYOCalcDAIS_100::Items kUnlisted = {
    18372, 18373, 18374, 18368, 18355, 18356, 18357, 18358, 18359, 18361, 18360, 18362, 18363, 18364, 18351, 18352, 18353};
// clang-format on

// The kind code of a listed-share row: 1 dividends, 2 interest.
constexpr int kListedKind = 18279;

CCmxIsValueString TextOf(int id, int row) { return id == -1 ? CCmxIsValueString() : T(id, row); }

// Whether a row of the listed-share notice holds the kind code with the row
// taken over (its choice 0).
int ListedRowWith(int kindCode)
{
    return CmxSearchValue({CBrelSearchValueInfo(kListedKind, CCmxIDSearchKey(CCmxIsValueBCD(kindCode))),
                           CBrelSearchValueInfo(kListed.choice, CCmxIDSearchKey(CCmxIsValueBCD(0)))}) >= 0
               ? 1
               : 0;
}

}  // namespace

int CRvSITE_SYOCalcDAIS_100::GetRowCodeID() { return NoticeItems().rowCode; }
int CRvSITE_SYOCalcDAIS_100::GetStructID() { return NoticeItems().group; }
CString CRvSITE_SYOCalcDAIS_100::GetPageUnit() { return DetailUnit(); }
int CRvSITE_SYOCalcDAIS_100::DataExists() { return RvAxChkSinkokusyoKubun(3101) && AnyTarget(*this) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0001(int row) { return TextOf(NoticeItems().c0001, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0002(int row) { return TextOf(NoticeItems().c0002, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0003_1(int row) { return TextOf(NoticeItems().c0003_1, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0003_2(int row) { return TextOf(NoticeItems().c0003_2, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0003_3(int row) { return TextOf(NoticeItems().c0003_3, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_100::GetItem0004(int row) { return A(NoticeItems().c0004, row); }
CCmxIsValueString CRvSITE_SYOCalcDAIS_100::GetItem0005(int row) { return T(NoticeItems().c0005, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_100::GetItem0006(int row) { return A(NoticeItems().c0006, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_100::GetItem0007(int row) { return A(NoticeItems().c0007, row); }
CCmxIsValueBCD CRvSITE_SYOCalcDAIS_100::GetItem0008(int row) { return A(NoticeItems().c0008, row); }
// The date of payment from its era, era year and month, each read as an
// integer; the day comes from the date type.
CCmxIsValueFmDate CRvSITE_SYOCalcDAIS_100::GetItem0009(int row)
{
    const Items& n = NoticeItems();
    return CCmxIsValueFmDate(static_cast<CmxGENGO>(I(n.era, row)), I(n.eraYear, row), I(n.month, row),
                             static_cast<FmDateFlags>(0));
}
int CRvSITE_SYOCalcDAIS_100::IsFilledChosenRow(int row)
{
    const Items& n = NoticeItems();
    return !CBrelIDHelper::IsInitialValue(n.group, row, {n.rowCode, n.autoNumber}) && I(n.choice, row) == 0 ? 1 : 0;
}

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcSHDAIS_101::NoticeItems() const { return kListed; }
int CRvSITE_SYOCalcSHDAIS_101::DataExists()
{
    return RvAxChkSinkokusyoKubun(3101) && Haitou() == 0 && ListedRowWith(1) ? 1 : 0;
}
int CRvSITE_SYOCalcSHDAIS_101::IsTargetIndex(int row)
{
    return Haitou() == 0 && I(kListedKind, row) == 1 && I(kListed.choice, row) == 0 ? 1 : 0;
}
CCmxIsValueString CRvSITE_SYOCalcSHDAIS_101::GetD4570_006(int) { return Dividends(); }

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcBHDAIS_101::NoticeItems() const { return kListed; }
int CRvSITE_SYOCalcBHDAIS_101::DataExists()
{
    if (!RvAxChkSinkokusyoKubun(3101))
        return 0;
    if (Haitou() == 1 && ListedRowWith(1))
        return 1;
    return ListedRowWith(2);
}
int CRvSITE_SYOCalcBHDAIS_101::IsTargetIndex(int row)
{
    if (I(kListed.choice, row) != 0)
        return 0;
    const int code = I(kListedKind, row);
    return code == 2 || (code == 1 && Haitou() == 1) ? 1 : 0;
}
CCmxIsValueString CRvSITE_SYOCalcBHDAIS_101::GetD4570_006(int row)
{
    return I(kListedKind, row) == 2 ? BondInterest() : Dividends();
}

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcSHDAIS_102_1::NoticeItems() const { return kOpen; }
int CRvSITE_SYOCalcSHDAIS_102_1::IsTargetIndex(int row) { return Haitou() == 0 && IsFilledChosenRow(row) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcSHDAIS_102_1::GetD4570_006(int) { return Distribution(); }

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcBHDAIS_102_1::NoticeItems() const { return kOpen; }
int CRvSITE_SYOCalcBHDAIS_102_1::IsTargetIndex(int row) { return Haitou() == 1 && IsFilledChosenRow(row) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcBHDAIS_102_1::GetD4570_006(int) { return Distribution(); }

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcSHDAIS_102_2::NoticeItems() const { return kDeemed; }
int CRvSITE_SYOCalcSHDAIS_102_2::IsTargetIndex(int row) { return Haitou() == 0 && IsFilledChosenRow(row) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcSHDAIS_102_2::GetD4570_006(int) { return Dividends(); }

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcBHDAIS_102_2::NoticeItems() const { return kDeemed; }
int CRvSITE_SYOCalcBHDAIS_102_2::IsTargetIndex(int row) { return Haitou() == 1 && IsFilledChosenRow(row) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcBHDAIS_102_2::GetD4570_006(int) { return Dividends(); }

const CRvSITE_SYOCalcDAIS_100::Items& CRvSITE_SYOCalcSHDAIS_102_3::NoticeItems() const { return kUnlisted; }
int CRvSITE_SYOCalcSHDAIS_102_3::IsTargetIndex(int row) { return IsFilledChosenRow(row); }
CCmxIsValueString CRvSITE_SYOCalcSHDAIS_102_3::GetD4570_006(int) { return Dividends(); }
