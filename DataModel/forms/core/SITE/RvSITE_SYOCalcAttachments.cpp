// The calculators over the transfer breakdowns, the share-transfer statement,
// its loss annex, the futures statement and the distribution-time foreign tax
// statement. Sums over matching choices start null and add each matching
// amount with the amount type's +=, so a row where nothing matches gives null;
// the other sums are the two-operand addition. The share-transfer statement's
// version (form kind 300 selected: the one for specified rights) is chosen
// afresh at every call.
#include "DataModel/forms/core/SITE/RvSITE_SYOCalcAttachments.h"

#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvNamedText.h"
#include "DataModel/helpers/choices/RvTransferAccountLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

using namespace RvxSentaku;

namespace {

CCmxIsValueBCD A(int id, int row) { return CIDObject::zGetBCDValue(id, row); }
CCmxIsValueString T(int id, int row) { return CIDObject::zGetStringValue(id, row); }
CCmxIsValueFmDate D(int id, int row) { return CIDObject::zGetDateValue(id, row); }
int I(int id, int row) { return CIDObject::zGetBCDValue(id, row).GetInt(); }
CCmxIsValueString Named(const char* key, const char* text) { return CCmxIsValueString(RvDxGetNamedText(key, text)); }
CString TransactionUnit() { return RvDxGetNamedText("D4530_00050_002", "取引目"); }
CString DetailUnit() { return RvDxGetNamedText("D4530_00050_003", "明細目"); }

// Adds the amount to the sum when the check passes.
void AddWhen(int passes, CCmxIsValueBCD& sum, const CCmxIsValueBCD& amount)
{
    if (passes)
        sum += amount;
}

}  // namespace

// --- land and buildings (SITE_JYX) ------------------------------------------------------------

namespace {

// The kind choices of a registration row, each with its amount.
struct JyxColumn {
    int choice;
    int amount;
};
constexpr JyxColumn kJyxColumns[] = {
    {13035, 13049}, {13060, 13074}, {13085, 13099}, {13246, 13282}, {13269, 13298},
};
constexpr RvSyotokuSyuruiPtn kJyxPattern = static_cast<RvSyotokuSyuruiPtn>(6);

int JyxKind(int id, int row, int kind) { return RvxGetSyotokuSyuruiSentaku(kJyxPattern, id, row) == kind ? 1 : 0; }

}  // namespace

int CRvSITE_SYOCalcJYX::GetRowCodeID() { return 12742; }
int CRvSITE_SYOCalcJYX::GetStructID() { return 12744; }
CString CRvSITE_SYOCalcJYX::GetPageUnit() { return TransactionUnit(); }
int CRvSITE_SYOCalcJYX::DataExists() { return CIDObject::zGetArraySize(12744) >= 1 ? 1 : 0; }
int CRvSITE_SYOCalcJYX::AnyMatches(int row)
{
    for (const JyxColumn& c : kJyxColumns)
        if (CheckKubun(c.choice, row))
            return 1;
    return 0;
}
// The place: 12752, or 12750 followed by 12751 when 12752 is null.
CCmxIsValueString CRvSITE_SYOCalcJYX::GetItem0001(int row)
{
    if (!AnyMatches(row))
        return CCmxIsValueString();
    const CCmxIsValueString place = T(12752, row);
    return place.IsNull() ? T(12750, row) + T(12751, row) : place;
}
CCmxIsValueBCD CRvSITE_SYOCalcJYX::GetItem0006(int row)
{
    CCmxIsValueBCD sum;
    for (const JyxColumn& c : kJyxColumns)
        AddWhen(CheckKubun(c.choice, row), sum, A(c.amount, row));
    return sum;
}
CCmxIsValueFmDate CRvSITE_SYOCalcJYX::GetItem0009(int row)
{
    return AnyMatches(row) ? D(12792, row) : CCmxIsValueFmDate();
}

int CRvSITE_SYOCalcBTISITE_JYX::CheckKubun(int id, int row) { return JyxKind(id, row, 14); }
int CRvSITE_SYOCalcBTKSITE_JYX::CheckKubun(int id, int row) { return JyxKind(id, row, 15); }
int CRvSITE_SYOCalcBCISITE_JYX::CheckKubun(int id, int row) { return JyxKind(id, row, 16); }
int CRvSITE_SYOCalcBCTSITE_JYX::CheckKubun(int id, int row) { return JyxKind(id, row, 17); }
int CRvSITE_SYOCalcBCKSITE_JYX::CheckKubun(int id, int row) { return JyxKind(id, row, 18); }

// --- general transfers (SITE_SJX) -------------------------------------------------------------

namespace {

int SjxKind(int pattern, int id, int row, int kind)
{
    return RvxGetSyotokuSyuruiSentaku(static_cast<RvSyotokuSyuruiPtn>(pattern), id, row) == kind ? 1 : 0;
}

}  // namespace

int CRvSITE_SYOCalcSJX::GetRowCodeID() { return 13891; }
int CRvSITE_SYOCalcSJX::GetStructID() { return 13893; }
CString CRvSITE_SYOCalcSJX::GetPageUnit() { return TransactionUnit(); }
int CRvSITE_SYOCalcSJX::DataExists() { return CIDObject::zGetArraySize(13893) >= 1 ? 1 : 0; }
int CRvSITE_SYOCalcSJX::AnyPasses(int row) { return CheckD4110(row) || CheckD4120(row) || CheckD4130(row) ? 1 : 0; }
CCmxIsValueString CRvSITE_SYOCalcSJX::GetItem0001(int row)
{
    return AnyPasses(row) ? T(13915, row) : CCmxIsValueString();
}
CCmxIsValueFmDate CRvSITE_SYOCalcSJX::GetItem0009(int row)
{
    return AnyPasses(row) ? D(13925, row) : CCmxIsValueFmDate();
}
CCmxIsValueBCD CRvSITE_SYOCalcSJX::GetItem0006(int row)
{
    CCmxIsValueBCD sum;
    AddWhen(CheckD4110(row), sum, A(D4110Amount(), row));
    AddWhen(CheckD4120(row), sum, A(14185, row));
    AddWhen(CheckD4130(row), sum, A(14204, row));
    return sum;
}
CCmxIsValueBCD CRvSITE_SYOCalcSJX::GetItem0010(int row)
{
    CCmxIsValueBCD sum;
    const int d4110 = CheckD4110(row);
    AddWhen(d4110, sum, A(D4110Expense1(), row));
    AddWhen(d4110, sum, A(D4110Expense2(), row));
    const int d4120 = CheckD4120(row);
    AddWhen(d4120, sum, A(14187, row));
    AddWhen(d4120, sum, A(14189, row));
    const int d4130 = CheckD4130(row);
    AddWhen(d4130, sum, A(14206, row));
    AddWhen(d4130, sum, A(14208, row));
    return sum;
}

int CRvSITE_SYOCalcSTSITE_SJX::CheckD4110(int row) { return SjxKind(7, 14053, row, 11); }
int CRvSITE_SYOCalcSTSITE_SJX::CheckD4120(int row) { return SjxKind(9, 14177, row, 11); }
int CRvSITE_SYOCalcSTSITE_SJX::CheckD4130(int row) { return SjxKind(10, 14196, row, 11); }
int CRvSITE_SYOCalcSTSITE_SJX::D4110Amount() { return 14063; }
int CRvSITE_SYOCalcSTSITE_SJX::D4110Expense1() { return 14065; }
int CRvSITE_SYOCalcSTSITE_SJX::D4110Expense2() { return 14067; }

int CRvSITE_SYOCalcSCSITE_SJX::CheckD4110(int row) { return SjxKind(8, 14074, row, 12); }
int CRvSITE_SYOCalcSCSITE_SJX::CheckD4120(int row) { return SjxKind(9, 14177, row, 12); }
int CRvSITE_SYOCalcSCSITE_SJX::CheckD4130(int row) { return SjxKind(10, 14196, row, 12); }
int CRvSITE_SYOCalcSCSITE_SJX::D4110Amount() { return 14084; }
int CRvSITE_SYOCalcSCSITE_SJX::D4110Expense1() { return 14086; }
int CRvSITE_SYOCalcSCSITE_SJX::D4110Expense2() { return 14088; }

// --- share-transfer statement (SITE_KI2, SITE_KT2) --------------------------------------------

namespace {

// The version for specified rights is read while form kind 300 is selected.
bool Rights() { return RvAxChkSinkokusyoKubun(300) != 0; }
int Pick(int rights, int ordinary) { return Rights() ? rights : ordinary; }

// Whether some row holds the flag true, searched from row 0.
int AnyFlag(int flag)
{
    return CmxSearchValue(CBrelSearchValueInfo(flag, CCmxIDSearchKey(CCmxIsValueBOOL(1))), 0) >= 0 ? 1 : 0;
}

// The page-1 rows of both versions: row group and its automatic number.
constexpr int kMei1 = 11986;
constexpr int kMei1Number = 11985;
constexpr int kRightsMei1 = 12301;
constexpr int kRightsMei1Number = 12300;

}  // namespace

CString CRvSITE_SYOCalcSITE_KI2::GetPageUnit() { return DetailUnit(); }
CCmxIsValueString CRvSITE_SYOCalcSITE_KI2::GetD4570_002(int row) { return GetItem0002(row); }
CCmxIsValueString CRvSITE_SYOCalcSITE_KI2::GetD4570_006(int) { return Named("D3460_00010_036", "株式の譲渡"); }

int CRvSITE_SYOCalcSITE_KI2_Mei2::GetRowCodeID() { return Pick(12337, 12021); }
int CRvSITE_SYOCalcSITE_KI2_Mei2::GetStructID() { return Pick(12339, 12023); }
int CRvSITE_SYOCalcSITE_KI2_Mei2::DataExists() { return AnyFlag(OrdinaryFlag()) || AnyFlag(RightsFlag()) ? 1 : 0; }
int CRvSITE_SYOCalcSITE_KI2_Mei2::IsTargetIndex(int row)
{
    return CIDObject::zGetBOOLValue(Pick(RightsFlag(), OrdinaryFlag()), row) == 1 ? 1 : 0;
}
CCmxIsValueString CRvSITE_SYOCalcSITE_KI2_Mei2::GetItem0002(int row)
{
    if (Rights())
        return T(12317, row) + T(12318, row) + T(12319, row);
    return T(12001, row) + T(12002, row) + T(12003, row);
}
CCmxIsValueBCD CRvSITE_SYOCalcSITE_KI2_Mei2::GetItem0006(int row) { return A(Pick(12320, 12004), row); }
CCmxIsValueFmDate CRvSITE_SYOCalcSITE_KI2_Mei2::GetItem0009(int row) { return D(Pick(12308, 11992), row); }

int CRvSITE_SYOCalcBISITE_KI2::OrdinaryFlag() { return 11990; }
int CRvSITE_SYOCalcBISITE_KI2::RightsFlag() { return 12306; }
int CRvSITE_SYOCalcBJSITE_KI2_1::OrdinaryFlag() { return 11991; }
int CRvSITE_SYOCalcBJSITE_KI2_1::RightsFlag() { return 12307; }

int CRvSITE_SYOCalcBJSITE_KI2_2::GetRowCodeID() { return Pick(12299, 11984); }
int CRvSITE_SYOCalcBJSITE_KI2_2::GetStructID() { return Pick(kRightsMei1, kMei1); }
int CRvSITE_SYOCalcBJSITE_KI2_2::DataExists()
{
    return CBrelIDHelper::GetLastRecord(kMei1, {kMei1Number}) >= 0 ||
                   CBrelIDHelper::GetLastRecord(kRightsMei1, {kRightsMei1Number}) >= 0
               ? 1
               : 0;
}
int CRvSITE_SYOCalcBJSITE_KI2_2::IsTargetIndex(int row)
{
    if (Rights())
        return CBrelIDHelper::IsInitialValue(kRightsMei1, row, {kRightsMei1Number}) ? 0 : 1;
    return CBrelIDHelper::IsInitialValue(kMei1, row, {kMei1Number}) ? 0 : 1;
}

namespace {

// The counterparty's items of one version: name, kind choice and its free
// text, branch name, branch choice and its free text.
struct Counterparty {
    int name;
    int kind;
    int kindText;
    int branch;
    int branchKind;
    int branchText;
};
constexpr Counterparty kOrdinary = {11967, 11968, 11972, 11973, 11974, 11979};
constexpr Counterparty kRights = {12282, 12283, 12287, 12288, 12289, 12294};

// A choice's text, null when empty.
CCmxIsValueString NonEmpty(const CString& text)
{
    return text.IsEmpty() ? CCmxIsValueString() : CCmxIsValueString(text);
}

}  // namespace

// The counterparty: its name and kind ("証券会社", or the free text for
// "other"), then the branch's name and kind ("支店", or the free text for
// "other").
CCmxIsValueString CRvSITE_SYOCalcBJSITE_KI2_2::GetItem0002(int row)
{
    const Counterparty& c = Rights() ? kRights : kOrdinary;
    const CCmxIsValueString kind = RvxGetTorihikisakiKubunValue(c.kind, row) == 3
                                       ? T(c.kindText, row)
                                       : NonEmpty(RvxGetTorihikisakiKubunString(I(c.kind, row)));
    const CCmxIsValueString branchKind = RvxGetTorihikisakiHonsitenKubunValue(c.branchKind, row) == 4
                                             ? T(c.branchText, row)
                                             : NonEmpty(RvxGetTorihikisakiHonsitenKubunString(I(c.branchKind, row)));
    return T(c.name, row) + kind + T(c.branch, row) + branchKind;
}
CCmxIsValueBCD CRvSITE_SYOCalcBJSITE_KI2_2::GetItem0006(int row) { return A(Pick(12295, 11980), row); }
CCmxIsValueBCD CRvSITE_SYOCalcBJSITE_KI2_2::GetItem0008(int row) { return A(Pick(12298, 11983), row); }

// --- annex for share-transfer losses (SITE_KF1) -----------------------------------------------

int CRvSITE_SYOCalcBHSITE_KF1::GetRowCodeID() { return 12460; }
int CRvSITE_SYOCalcBHSITE_KF1::GetStructID() { return 12462; }
CString CRvSITE_SYOCalcBHSITE_KF1::GetPageUnit() { return DetailUnit(); }
int CRvSITE_SYOCalcBHSITE_KF1::DataExists() { return CBrelIDHelper::GetLastRecord(12462, {12461}) >= 0 ? 1 : 0; }
int CRvSITE_SYOCalcBHSITE_KF1::IsTargetIndex(int row)
{
    return CBrelIDHelper::IsInitialValue(12462, row, {12461}) ? 0 : 1;
}
CCmxIsValueString CRvSITE_SYOCalcBHSITE_KF1::GetItem0002(int row) { return T(12453, row); }
CCmxIsValueBCD CRvSITE_SYOCalcBHSITE_KF1::GetItem0006(int row) { return A(12454, row); }
CCmxIsValueString CRvSITE_SYOCalcBHSITE_KF1::GetD4570_002(int row) { return GetItem0002(row); }
CCmxIsValueString CRvSITE_SYOCalcBHSITE_KF1::GetD4570_006(int) { return Named("D3460_00010_023", "株式の配当"); }

// --- futures statement (SITE_SZK) -------------------------------------------------------------

namespace {

// The detail rows: division, row code, automatic number and row group.
constexpr int kDivision = 12514;
constexpr int kSzkRowCode = 12535;
constexpr int kSzkNumber = 12536;
constexpr int kSzkRows = 12537;

int SzkFilled(int row)
{
    return CBrelIDHelper::IsInitialValue(kSzkRows, row, {kDivision, kSzkRowCode, kSzkNumber}) ? 0 : 1;
}

// The rows whose division is the selector, ascending.
void DivisionRows(int selector, CWordArray& rows)
{
    CmxGetIndexArray(kDivision, CCmxIDSearchKey(CCmxIsValueBCD(selector)), rows, 1);
}

}  // namespace

int CRvSITE_SYOCalcSITE_SZK::GetRowCodeID() { return kSzkRowCode; }
int CRvSITE_SYOCalcSITE_SZK::GetStructID() { return kSzkRows; }
CString CRvSITE_SYOCalcSITE_SZK::GetPageUnit() { return DetailUnit(); }
int CRvSITE_SYOCalcSITE_SZK::DataExists()
{
    CWordArray rows;
    DivisionRows(m_Selector, rows);
    for (int k = 0; k < static_cast<int>(rows.GetSize()); ++k)
        if (SzkFilled(rows[k]))
            return 1;
    return 0;
}
int CRvSITE_SYOCalcSITE_SZK::IsTargetIndex(int row)
{
    return I(kDivision, row) == m_Selector && SzkFilled(row) ? 1 : 0;
}
// The row's place among the rows of its division, from 1; one past their
// count for a row that is not among them.
CString CRvSITE_SYOCalcSITE_SZK::GetPageText(int row)
{
    CWordArray rows;
    DivisionRows(m_Selector, rows);
    int number = static_cast<int>(rows.GetSize()) + 1;
    if (row >= 0 && row <= 65535)
        for (int k = 0; k < static_cast<int>(rows.GetSize()); ++k)
            if (rows[k] == row) {
                number = k + 1;
                break;
            }
    CString text;
    text.Format("%d%s", number, GetPageUnit().GetString());
    return text;
}
CCmxIsValueString CRvSITE_SYOCalcSITE_SZK::GetItem0002(int row) { return T(12515, row); }
CCmxIsValueBCD CRvSITE_SYOCalcSITE_SZK::GetItem0006(int row) { return A(12526, row); }
CCmxIsValueFmDate CRvSITE_SYOCalcSITE_SZK::GetItem0009(int row) { return D(12516, row); }
CCmxIsValueString CRvSITE_SYOCalcSITE_SZK::GetD4570_002(int row) { return GetItem0002(row); }

// --- distribution-time foreign tax statement (SITE_BNG) ---------------------------------------

int CRvSITE_SYOCalcSITE_BNG::DataExists() { return RvAxChkSinkokusyoKubun(490); }
// The two texts read together name the statement.
CCmxIsValueString CRvSITE_SYOCalcSITE_BNG::GetItem0001(int) { return CCmxIsValueString("明細書のとおり"); }
CCmxIsValueString CRvSITE_SYOCalcSITE_BNG::GetItem0002(int)
{
    return CCmxIsValueString("分配時調整外国税額相当額控除の");
}
CCmxIsValueBCD CRvSITE_SYOCalcSITE_BNG::GetItem0006(int row) { return A(11726, row); }
CCmxIsValueBCD CRvSITE_SYOCalcSITE_BNG::GetItem0008(int row) { return A(11727, row); }
