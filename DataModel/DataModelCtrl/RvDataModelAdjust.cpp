// Adjustments of item values and input-or-calculated modes that follow the
// sheet selection, the blue/white kind, the taxpayer's sex, the custom mode
// and the choices of the firm-customised foreign module.
#include "DataModel/DataModelCtrl/RvDataModelCtrl.h"
#include "DataModel/DataModelCtrl/RvSheetSelectTables.h"
#include "DataModel/forms/core/SITE/RvSITE_SYOCalc.h"
#include "DataModel/helpers/choices/RvIncomeKindLists.h"
#include "DataModel/helpers/choices/RvStatementLists.h"

#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDObject.h"
#include "idlib/BrelIDHelper.h"

#include <algorithm>

namespace {

CIDInputCalc* ICObject(int id, int row) { return dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(id, row)); }
void Reset(int id, int row) { CBrelIDHelper::InitializeValue(id, row, nullptr); }
int IntValue(int id, int row)
{
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(id, row);
    return v.IsNull() ? 0 : v.GetInt();
}

}  // namespace

// --- taxpayer data -------------------------------------------------------------------------------

void CRvDataModelCtrl::AdjustIryoTekiyoSentaku()
{
    if (!RvAxChkSinkokusyoKubun(160) || !RvAxChkSinkokusyoKubun(170))
        Reset(3311, 0);
}

void CRvDataModelCtrl::AdjustKafuKubun()
{
    if (RvxGetSeibetuSentaku(60, 0) == 1)
        for (int id : {70, 72, 76})
            Reset(id, 0);
}

void CRvDataModelCtrl::AdjustSenjushaData()
{
    const int n = CIDObject::zGetArraySize(333);
    const bool blue = RvAxGetAosiroKubun() == RvAosiroKubunAoiro;
    const int first = blue ? 129 : 103, last = blue ? 142 : 128;
    const int rowFirst = blue ? 319 : 293, rowLast = blue ? 332 : 318;
    for (int id = first; id <= last; ++id)
        Reset(id, 0);
    for (int row = 0; row < n; ++row)
        for (int id = rowFirst; id <= rowLast; ++id)
            Reset(id, row);
}

// --- inside the sheet pass -----------------------------------------------------------------------

void CRvDataModelCtrl::ModifiedAdjustCIMode_SISX_100()
{
    CIDInputCalc* o = ICObject(8928, 0);
    if (!o)
        return;
    const int mode = o->GetICMode();
    if (RvxGetCustomMode() == RvxCustomModeForeignTax02) {
        if (mode != 3 && mode != 2)
            o->SetICMode(3);
    } else if (mode != 1) {
        o->SetICMode(1);
        CIDObject::zClearValue(8928, 0);
    }
}

void CRvDataModelCtrl::ModifiedForeignSheet(int kind)
{
    if (kind != 1040)
        return;
    for (int id : {24540, 24553, 24563})
        CIDObject::zSetStructArraySize(id);
    if (CIDObject::zGetArraySize(24540) == 0) {
        // The return year, as item 15 takes it from the return date 10: read
        // from the date itself, since a record that opens with the sheet
        // creates it while loading, before item 15 is recalculated.
        const CCmxIsValueBCD year = RvxGetYYYYFromDate(10, 0);
        const int y = year.IsNull() ? 0 : year.GetInt();
        CIDObject::zSetArraySize(24540, 1);
        const int values[][2] = {{24466, 1}, {24492, 1},  {24468, y},  {24469, 1}, {24470, 1},
                                 {24473, y}, {24474, 12}, {24475, 31}, {24539, 1}};
        for (const auto& v : values)
            CIDObject::zSetBCDValue(v[0], 0, CCmxIsValueBCD(v[1]));
        if (CIDObject::zGetArraySize(24553) == 0) {
            CIDObject::zSetArraySize(24553, 17);
            for (int row = 0; row < 17; ++row)
                CIDObject::zSetBCDValue(24552, row, CCmxIsValueBCD(1));
        }
        if (CIDObject::zGetArraySize(24563) == 0) {
            CIDObject::zSetArraySize(24563, 8);
            for (int row = 0; row < 8; ++row)
                CIDObject::zSetBCDValue(24562, row, CCmxIsValueBCD(1));
        }
    }
}

void CRvDataModelCtrl::ModifiedForeignTaxAddOn(int open) { ModifiedForeignTaxAdjustCIMode(open); }

void CRvDataModelCtrl::ModifiedForeignTaxAdjustCIMode(int open)
{
    const int k = RvxGetSinkokuKubunSentaku(5, 0);
    const RvxCustomMode m = RvxGetCustomMode();
    const int flagItem = k == 0 ? 8831 : 9538, target = k == 0 ? 8830 : 9537;
    if (CIDObject::zGetIDObject(flagItem, 0))
        if (CIDInputCalc* o = ICObject(target, 0))
            o->SetICMode(static_cast<int>(CIDObject::zGetBOOLValue(flagItem, 0)) ? 2 : 3);
    // The foreign class of the dividend dialog calculates from the input
    // forms, else is an input; a figure the user typed over the calculation
    // (mode 2) stays, as every mode switch keeps it: the sheet pass runs at
    // each opening and after each change of the sheets, when nothing the
    // user typed it over changed.
    if (CIDInputCalc* o = ICObject(3004, 0); o && m != RvxCustomModeForeignTax) {
        const IDC_IC_MODE wanted = RvxGetSIHaitoKisaiHouhouSentaku(2994, 0) == 2 ? IDC_IC_CALC : IDC_IC_INPUT_FIXED;
        if (!(wanted == IDC_IC_CALC && o->GetICMode() == IDC_IC_INPUT))
            o->SetICMode(wanted);
    }
    if (open == 0) {
        static const int kFormA[] = {8842, 8844, 8846, 8848, 8850, 8852, 8686};
        static const int kFormB[] = {9551, 9553, 9555, 9557, 9559, 9561, 9301};
        const int c = RvxGetSyoKisaiHouhouSentaku(k == 0 ? 8825 : 9528, 0);
        for (int id : (k == 0 ? kFormA : kFormB)) {
            if (CIDObject::zGetKind(id) != IDC_KIND_INPUTCALC)
                continue;
            const int rows = std::max(1, CIDObject::zGetArraySize(id));
            for (int row = 0; row < rows; ++row)
                if (CIDInputCalc* o = ICObject(id, row))
                    o->SetICMode(c == 3 ? 1 : 4);
        }
    }
}

namespace {

// The conditions under which the income breakdown offers its income kinds
// and linkages: the income-kind pattern, the blue (0) or white (1) kind and
// the three document flags of the linkage lists.
struct BreakdownConditions {
    int pattern;
    int aosiro;
    int listedShares;  // annual report 3091 selected
    int dividends;     // 3091 or the payment notices 3101 selected
    int retirement;    // item 17634 holds 2
};

// The income-kind pattern: form A's (4) while sheet kind 10 is on, that of a
// separate-taxation or loss return (3) while page 3 or page 4 is, else form
// B's (5). on(kind) says whether a kind is on (created or selected).
template <class On>
int BreakdownPattern(On on)
{
    if (on(10))
        return 4;
    return on(50) || on(60) ? 3 : 5;
}

// Re-numbers the income kind and linkage of each detail row of the income
// breakdown from the old conditions to the new ones, and resets a row whose
// kind or linkage the new lists do not offer or whose source holds no data.
void RemapBreakdownRows(const BreakdownConditions& was, const BreakdownConditions& now)
{
    constexpr int kRows = 10634, kAttribute = 10584, kKind = 10586, kLink = 10587;
    const int n = CIDObject::zGetArraySize(kRows);
    for (int row = 0; row < n; ++row) {
        if (RvxGetGyouZokuseiValue(kAttribute, row) != 0)
            continue;
        const RvSyotokuSyurui kind = RvxGetSyotokuSyuruiSentaku(was.pattern, kKind, row);
        const RvSyotokuRendo link = RvxGetRendoSetteiValue(kind, was.aosiro, was.listedShares, was.dividends,
                                                           was.retirement, kLink, row);
        const int pos = RvxGetSyotokuSyuruiSentakuIti(now.pattern, kind);
        const int exists = CRvSITE_SYOCalc::SourceDataExists(kind, link);
        const int sel =
            RvxGetRendoSetteiSelect(kind, now.aosiro, now.listedShares, now.dividends, now.retirement, link);
        if (sel < 0 || pos < 0 || !exists) {
            Reset(kRows, row);
            continue;
        }
        CIDObject::zSetBCDValue(kKind, row, CCmxIsValueBCD(pos));
        CIDObject::zSetBCDValue(kLink, row, CCmxIsValueBCD(sel));
    }
}

}  // namespace

// Brings the income breakdown's rows in line with a change of the form
// selection: the conditions the rows were chosen under are those of the
// sheets created so far (marks 372) and of the document snapshot; the new
// ones those of the selection (flags 371) and the current documents.
void CRvDataModelCtrl::ModifiedAdjustSITE_SYO()
{
    if (!m_bDocSelTaken)
        GetInputSheetSelJyoutai();

    auto created = [](int kind) {
        const int r = KindRow(kind);
        return r >= 0 && static_cast<int>(CIDObject::zGetBOOLValue(372, r)) != 0;
    };
    auto selected = [](int kind) { return IsKindSelected(kind) != 0; };
    auto snapshot = [this](int kind) {
        for (int i = 0; i < 10; ++i)
            if (g_RvDocSelKinds[i] == kind)
                return m_bDocSelSnapshot[i] != 0;
        return false;
    };

    BreakdownConditions was{};
    was.pattern = BreakdownPattern(created);
    was.aosiro = created(110) || created(120) || created(130) || created(140) ? 1 : 0;
    was.listedShares = snapshot(3091) ? 1 : 0;
    was.dividends = snapshot(3091) || snapshot(3101) ? 1 : 0;
    was.retirement = m_bDocSelAmount2 ? 1 : 0;

    const CCmxIsValueBCD amount = CIDObject::zGetBCDValue(17634, 0);
    BreakdownConditions now{};
    now.pattern = BreakdownPattern(selected);
    now.aosiro = RvxGetAoSiroKubunSentaku(9, 0);
    now.listedShares = selected(3091) ? 1 : 0;
    now.dividends = selected(3091) || selected(3101) ? 1 : 0;
    now.retirement = !amount.IsNull() && amount == CCmxIsValueBCD(2) ? 1 : 0;

    RemapBreakdownRows(was, now);
}

// --- the firm-customised foreign module ------------------------------------------------------------

void CRvDataModelCtrl::ZASK_BeforeChangeEmpDirSentaku() { m_nFZSEmployeeDirector = IntValue(25281, 0); }

void CRvDataModelCtrl::ZASK_AfterChangeEmpDirSentaku()
{
    const int v = IntValue(25281, 0);
    if (v == m_nFZSEmployeeDirector)
        return;
    const int masters = CIDObject::zGetArraySize(25430);
    if (v == 1) {
        for (int row = 0; row < masters; ++row)
            if (CIDInputCalc* o = ICObject(25424, row))
                o->SetICMode(4);
    } else if (v == 0) {
        for (int row = 0; row < CIDObject::zGetArraySize(25977); ++row)
            CIDObject::zSetBCDValue(25943, row, CCmxIsValueBCD(0));
        for (int row = 0; row < CIDObject::zGetArraySize(25930); ++row) {
            CIDObject::zSetBCDValue(25923, row, CCmxIsValueBCD(0));
            Reset(25921, row);
        }
        for (int row = 0; row < masters; ++row) {
            if (CIDInputCalc* o = ICObject(25424, row))
                o->SetICMode(1);
            CIDObject::zSetBCDValue(25424, row, CCmxIsValueBCD());
            for (int id : {25427, 25428, 25429})
                Reset(id, row);
        }
    }
}

void CRvDataModelCtrl::ZASK_ExtensionKaishaStruct()
{
    if (RvAxChkSinkokusyoKubun(4030) && CIDObject::zGetArraySize(25977) == 0) {
        CIDObject::zAddIDObject(25977);
        CIDObject::zSetBCDValue(25939, 0, CCmxIsValueBCD(1));
    }
}
