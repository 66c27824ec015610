// The income details of dividends taxed with the other income (D3060). By
// its choice the dialog takes its figures from the dividend rows of the
// income breakdown (with the foreign tax adjusted at distribution added),
// from the payers' input forms (the specified-account annual reports, form
// 3091, and the dividend payment notices, form 3101), or from the user.
//
// The input forms: with the entry mode 18166 at 0, the annual reports and
// the four tables of the notices (listed shares, whose rows count only while
// their 18279 holds 1; 18324; 18348; unlisted shares) all take part, each
// while its form is selected; with another entry mode only the unlisted
// shares do.
#include "DataModel/forms/core/SIDataDlg/RvSIDataDlgRules.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/records/RvCustomMode.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "idlib/CmxIDFunctions.h"

namespace {

constexpr RvSIDialog kD3060{2994, RvxGetSIHaitoKisaiHouhouSentaku, 0, 3006};
constexpr int kD3060Kinds[] = {7, -1};
constexpr int kFromForms = 2;

// Whether the input forms take part, and which.
struct RvSIDividendForms {
    bool report;    // the annual reports (form 3091 selected, entry mode 0)
    bool notices;   // the listed, 18324 and 18348 tables (form 3101 selected, entry mode 0)
    bool unlisted;  // the unlisted shares (form 3101 selected)
};

RvSIDividendForms FormsTakingPart()
{
    const bool allSources = CIDObject::zGetBCDValue(18166, 0).GetInt() == 0;
    const bool notices = RvAxChkSinkokusyoKubun(3101) != 0;
    return {allSources && RvAxChkSinkokusyoKubun(3091) != 0, allSources && notices, notices};
}

// The annual reports' rows.
constexpr int kReportRows = 18258;
constexpr int kReportAmount = 18206;
// The tax withheld of a row is the smaller of these two.
constexpr int kReportWithheld1 = 18207;
constexpr int kReportWithheld2 = 18226;
constexpr int kReportExpenses = 18238;
constexpr int kReportClass[] = {18229, 18230, 18231};
constexpr int kReportClassLess[] = {18234, 18235, 18236};

// A table of the payment notices. Its withholding box holds the tax
// withheld as its lower figure and the part not yet paid as its upper one.
struct RvSINoticeTable {
    int rows;
    int amount;
    int withheld;
    int unpaid;
    int expenses;
    int classColumn;
    int classOf[3];  // the value of the class column for each of the three classes; 0: not taken
    int name;
    int second;
    int choice;
    bool listed;  // a row takes part only while its 18279 holds 1
};

constexpr RvSINoticeTable kListed{18300, 18276, 18277, 18289, 18291, 18296, {1, 2, 3}, 18275, 18278, 18294, true};
constexpr RvSINoticeTable kOpen{18324, 18302, 18303, 18313, 18315, 18320, {1, 2, 3}, 18301, 18304, 18318, false};
constexpr RvSINoticeTable kHaito{18348, 18326, 18327, 18339, 18341, 18330, {0, 0, 1}, 18325, 18328, 18344, false};
constexpr RvSINoticeTable kUnlisted{18374, 18362, 18364, 18363, 18365, 18370, {1, 2, 3}, 18356, 18355, 18368, false};

bool TakesPart(const RvSINoticeTable& t, int row)
{
    return !t.listed || CIDObject::zGetBCDValue(18279, row).GetInt() == 1;
}

// What a dividend amount of the dialog is.
enum class RvSIDividend { Revenue, Expenses, Withheld, Unpaid, Class1, Class2, Class3 };

int ClassIndex(RvSIDividend role) { return static_cast<int>(role) - static_cast<int>(RvSIDividend::Class1); }
bool IsClass(RvSIDividend role) { return ClassIndex(role) >= 0; }

// Σ column over the table's rows that take part (every row for the tables
// other than the listed shares).
CCmxIsValueBCD NoticeSum(const RvSINoticeTable& t, int column)
{
    if (!t.listed)
        return CmxSum(column, 0, -1);
    CCmxIsValueBCD sum;
    const int n = RvSIRowCount(t.rows);
    for (int r = 0; r < n; ++r)
        if (TakesPart(t, r))
            sum += CIDObject::zGetBCDValue(column, r);
    return sum;
}

// The amount less the expenses over the rows of the class; null when the
// table gives the class nothing.
CCmxIsValueBCD NoticeClass(const RvSINoticeTable& t, int classIndex)
{
    CCmxIsValueBCD sum;
    const int wanted = t.classOf[classIndex];
    if (wanted == 0)
        return sum;
    const int n = RvSIRowCount(t.rows);
    for (int r = 0; r < n; ++r)
        if (TakesPart(t, r) && CIDObject::zGetBCDValue(t.classColumn, r).GetInt() == wanted)
            sum += CIDObject::zGetBCDValue(t.amount, r) - CIDObject::zGetBCDValue(t.expenses, r);
    return sum;
}

CCmxIsValueBCD NoticeValue(const RvSINoticeTable& t, RvSIDividend role)
{
    switch (role) {
    case RvSIDividend::Revenue: return NoticeSum(t, t.amount);
    case RvSIDividend::Expenses: return NoticeSum(t, t.expenses);
    case RvSIDividend::Withheld: return NoticeSum(t, t.withheld);
    case RvSIDividend::Unpaid: return NoticeSum(t, t.unpaid);
    default: return NoticeClass(t, ClassIndex(role));
    }
}

CCmxIsValueBCD ReportValue(RvSIDividend role)
{
    if (role == RvSIDividend::Revenue)
        return CmxSum(kReportAmount, 0, -1);
    if (role == RvSIDividend::Expenses)
        return CmxSum(kReportExpenses, 0, -1);
    if (role == RvSIDividend::Unpaid)
        return CCmxIsValueBCD();
    CCmxIsValueBCD sum;
    const int n = RvSIRowCount(kReportRows);
    for (int r = 0; r < n; ++r) {
        if (role == RvSIDividend::Withheld) {
            // The smaller of the two; a null is less than any value, so a
            // row in which either is null adds nothing.
            const CCmxIsValueBCD a = CIDObject::zGetBCDValue(kReportWithheld1, r);
            const CCmxIsValueBCD b = CIDObject::zGetBCDValue(kReportWithheld2, r);
            sum += a <= b ? a : b;
        } else {
            const int k = ClassIndex(role);
            sum += CIDObject::zGetBCDValue(kReportClass[k], r) - CIDObject::zGetBCDValue(kReportClassLess[k], r);
        }
    }
    return sum;
}

// The figure from the input forms: the nullable sum of the parts that take
// part.
CCmxIsValueBCD FormsValue(RvSIDividend role)
{
    const RvSIDividendForms forms = FormsTakingPart();
    CCmxIsValueBCD value;
    if (forms.report)
        value = value + ReportValue(role);
    if (forms.notices)
        for (const RvSINoticeTable* t : {&kListed, &kOpen, &kHaito})
            value = value + NoticeValue(*t, role);
    if (forms.unlisted)
        value = value + NoticeValue(kUnlisted, role);
    return value;
}

// An amount of the dividend dialog. From the breakdown: the revenue with
// 11753 added, the withheld tax with 11760 added, the unpaid tax (the
// additions also without a dividend row); the expenses and the first two
// classes stay null. From the input forms: FormsValue. The foreign class
// takes 7876 with any choice but the input forms while the foreign-tax
// add-on mode is 1.
class CRvSIDividendAmount : public CRvSIDlgAmount {
public:
    CRvSIDividendAmount(const CRvIdMap& map, int id, const int* reads, RvSIDividend role, int column = -1)
        : CRvSIDlgAmount(map, id, reads, kD3060, column), m_Role(role)
    {
    }

protected:
    CCmxIsValueBCD Value(int code) override
    {
        if (code == kFromForms)
            return FormsValue(m_Role);
        if (m_Role == RvSIDividend::Class3)
            return RvxGetCustomMode() == RvxCustomModeForeignTax ? NumAt(7876, 0) : CCmxIsValueBCD();
        if (code != kD3060.breakdownCode || IsClass(m_Role))
            return CCmxIsValueBCD();
        const CCmxIsValueBCD fromBreakdown = CRvSIDlgAmount::Value(code);
        if (m_Role == RvSIDividend::Revenue)
            return fromBreakdown + NumAt(11753, 0);
        if (m_Role == RvSIDividend::Withheld)
            return fromBreakdown + NumAt(11760, 0);
        return fromBreakdown;
    }

private:
    RvSIDividend m_Role;
};

RV_ITEM(CRvSIDataDlg_D3060_Syumoku, CRvSIDlgText, 2995, (2994, 3006, 10590), kD3060, RvSIText::Kind);
RV_ITEM(CRvSIDataDlg_D3060_Kingaku, CRvSIDividendAmount, 2997,
        (2994, 375, 371, 18166, 18206, 18300, 18279, 18276, 18302, 18326, 18362, 3006, 10609, 11753),
        RvSIDividend::Revenue, 10609);
RV_ITEM(CRvSIDataDlg_D3060_Keihi, CRvSIDividendAmount, 2998,
        (2994, 375, 371, 18166, 18238, 18300, 18279, 18291, 18315, 18341, 18365), RvSIDividend::Expenses);
RV_ITEM(CRvSIDataDlg_D3060_GensenUp, CRvSIDividendAmount, 2999,
        (2994, 375, 371, 18166, 18258, 18207, 18226, 18300, 18279, 18277, 18303, 18327, 18364, 3006, 10617, 11760),
        RvSIDividend::Withheld, 10617);
RV_ITEM(CRvSIDataDlg_D3060_GensenDwn, CRvSIDividendAmount, 3000,
        (2994, 375, 371, 18166, 18300, 18279, 18289, 18313, 18339, 18363, 3006, 10613), RvSIDividend::Unpaid, 10613);
RV_ITEM(CRvSIDataDlg_D3060_Syotoku, CRvCopy<CIDCalcNumber>, 3001, (7873));
RV_ITEM(CRvSIDataDlg_D3060_Gaikaigai, CRvSIDividendAmount, 3002,
        (2994, 375, 371, 18166, 18258, 18229, 18234, 18300, 18279, 18296, 18276, 18291, 18324, 18320, 18302, 18315,
         18374, 18370, 18362, 18365),
        RvSIDividend::Class1);
RV_ITEM(CRvSIDataDlg_D3060_Gaikadate, CRvSIDividendAmount, 3003,
        (2994, 375, 371, 18166, 18258, 18230, 18235, 18300, 18279, 18296, 18276, 18291, 18324, 18320, 18302, 18315,
         18374, 18370, 18362, 18365),
        RvSIDividend::Class2);
RV_ITEM(CRvSIDataDlg_D3060_Gaikoku, CRvSIDividendAmount, 3004,
        (2994, 375, 371, 18166, 18258, 18231, 18236, 18300, 18279, 18296, 18276, 18291, 18324, 18320, 18302, 18315,
         18348, 18330, 18326, 18341, 18374, 18370, 18362, 18365, 7876),
        RvSIDividend::Class3);
RV_ITEM(CRvSIDataDlg_D3060_Rieki, CRvCopy<CIDCalcNumber>, 3005, (7878));
RV_ITEM(CRvSIDataDlg_D3060_Ctrl, CRvSIDlgRowList, 3007, (10634, 10584, 5, 10586), 3006, kD3060Kinds,
        RvSIPattern::FourOnReturnA);

// The payer text: from the breakdown by the common rule; from the input
// forms the rows that count (an amount, the row choice at 0, and for the
// listed shares 18279 at 1) in the order annual reports, listed shares,
// 18324, 18348, unlisted shares. A report's name is 18243 followed by 18247,
// its second text 18251, or 18239 without one.
class CRvSIDataDlg_D3060_Basyo : public CRvSIDlgText {
public:
    static constexpr int kId = 2996;
    static constexpr int kReads[] = {2994,  375,   371,   18166, 18258, 18206, 18194, 18195, 18243, 18251, 18239,
                                     18247, 18300, 18279, 18276, 18294, 18295, 18275, 18278, 18324, 18302, 18318,
                                     18319, 18301, 18304, 18348, 18326, 18344, 18345, 18325, 18328, 18374, 18362,
                                     18368, 18369, 18356, 18355, 3006,  10592, 10594, -1};
    explicit CRvSIDataDlg_D3060_Basyo(const CRvIdMap& map = kRvSameIds)
        : CRvSIDlgText(map, kId, kReads, kD3060, RvSIText::Payer)
    {
    }

protected:
    CCmxIsValueString Value(int code) override
    {
        if (code != kFromForms)
            return CRvSIDlgText::Value(code);
        const RvSIDividendForms forms = FormsTakingPart();
        CRvSIPayerRows payers;
        if (forms.report)
            CountReports(payers);
        if (forms.notices)
            for (const RvSINoticeTable* t : {&kListed, &kOpen, &kHaito})
                CountNotices(payers, *t);
        if (forms.unlisted)
            CountNotices(payers, kUnlisted);
        return payers.Text();
    }

private:
    static void CountReports(CRvSIPayerRows& payers)
    {
        const int n = RvSIRowCount(kReportRows);
        for (int r = 0; r < n; ++r) {
            if (CIDObject::zGetBCDValue(kReportAmount, r).IsNull() || CIDObject::zGetBCDValue(18194, r).GetInt() != 0)
                continue;
            CCmxIsValueString second = CIDObject::zGetStringValue(18251, r);
            if (second.IsNull())
                second = CIDObject::zGetStringValue(18239, r);
            payers.Count(CIDObject::zGetStringValue(18243, r) + CIDObject::zGetStringValue(18247, r), second);
        }
    }

    static void CountNotices(CRvSIPayerRows& payers, const RvSINoticeTable& t)
    {
        const int n = RvSIRowCount(t.rows);
        for (int r = 0; r < n; ++r)
            if (TakesPart(t, r) && !CIDObject::zGetBCDValue(t.amount, r).IsNull() &&
                CIDObject::zGetBCDValue(t.choice, r).GetInt() == 0)
                payers.Count(CIDObject::zGetStringValue(t.name, r), CIDObject::zGetStringValue(t.second, r));
    }
};

}  // namespace

RV_MAKE(2994, CIDInputNumber, CCmxIsValueBCD("2"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3060.items.inc"
