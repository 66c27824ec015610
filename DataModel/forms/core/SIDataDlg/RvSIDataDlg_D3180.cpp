// The share transfer income details (dialog D3180), in two columns: A for
// general shares (income kind 21), B for listed shares (kind 22). The
// figures come from the share transfer statements (sheet kinds 220 and 300,
// with the loss appendices 310 and 320), from the input form of the
// specified-account annual trading report (3091) or from the income
// breakdown, by the choice 3194: 0 the statements, 1 the breakdown, 2 manual.
// Where both statements are selected, the one for the exercise of specified
// rights (300) wins. The carry-forward figures come from section E.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"

namespace {

constexpr int kChoice = 3194;
constexpr int kListA = 3213;
constexpr int kListB = 3214;
constexpr int kReportRows = 18258;

int Code() { return RvxGetSIKabuKisaiHouhouSentaku(kChoice, 0); }

// The code as the items marked (Z) read it (positions 0 and 1 the same codes).
int CodeZ() { return RvxGetSIZatuKisaiHouhouSentaku(kChoice, 0); }

bool Selected(int sheetKind) { return RvAxChkSinkokusyoKubun(sheetKind) != 0; }

// The first report row in which one of the fourteen amounts 18178 to 18191
// holds a value; -1 when none does.
int FirstReportRow()
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const int n = RvSIRowCount(kReportRows);
    for (int r = 0; r < n; ++r)
        for (int id = 18178; id <= 18191; ++id)
            if (!CIDObject::zGetBCDValue(id, r).IsNull())
                return r;
    return -1;
}

// The amount summed over every report row: the listed shares of all the
// specified accounts are one income, each account's report giving its part
// (Special Taxation Measures Act art. 37-11, 37-11-3). Null when no row
// holds it.
CCmxIsValueBCD ReportAmount(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    CCmxIsValueBCD sum;
    const int n = RvSIRowCount(kReportRows);
    for (int r = 0; r < n; ++r)
        sum += CIDObject::zGetBCDValue(id, r);
    return sum;
}

CCmxIsValueBCD At0(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetBCDValue(id, 0);
}

// Both row lists in one pass: general shares (kind 21) and listed shares
// (kind 22).
class CRvD3180RowsCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvD3180RowsCtrl(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        static constexpr int kGeneral[] = {21, -1};
        static constexpr int kListed[] = {22, -1};
        RvSIBuildBreakdownList(kListA, kGeneral, 3);
        RvSIBuildBreakdownList(kListB, kListed, 3);
        return 1;
    }
};

inline constexpr RvIC kInputFirst{IDC_IC_CALC, IDC_IC_INPUT_FIXED};

// A breakdown-only amount: the column summed over the list while the
// breakdown is chosen (read as the (Z) items read it, or not).
class CRvD3180ListSum : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3180ListSum(const CRvIdMap& map, int id, const int* reads, int list, int column, bool z)
        : CRvCalc(map, kInputFirst), m_List(list), m_Column(column), m_Z(z)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if ((m_Z ? CodeZ() : Code()) == 1)
            m_Value = RvSIBreakdownSum(m_List, m_Column);
        return 1;
    }

    int m_List;
    int m_Column;
    bool m_Z;
};

// The kind text of the first row of a list, or (payer) the common payer text
// of the general-share list, while the breakdown is chosen.
class CRvD3180ListText : public CRvCalc<CIDInputCalcString> {
public:
    CRvD3180ListText(const CRvIdMap& map, int id, const int* reads, int list, bool payer)
        : CRvCalc(map, kInputFirst), m_List(list), m_Payer(payer)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (m_Payer) {
            if (CodeZ() == 1)
                m_Value = RvSIBreakdownPayerText(m_List);
        } else if (Code() == 1) {
            m_Value = RvSIBreakdownKindText(m_List);
        }
        return 1;
    }

    int m_List;
    bool m_Payer;
};

// An amount of the breakdown (the column over the list) or of the statements:
// the specified-rights statement's item, else the ordinary one's, else (when
// a report column is given) its sum over the report rows.
class CRvD3180Pick : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3180Pick(const CRvIdMap& map, int id, const int* reads, int list, int column, int rights, int ordinary,
                 int report)
        : CRvCalc(map), m_List(list), m_Column(column), m_Rights(rights), m_Ordinary(ordinary), m_Report(report)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = Code();
        if (code == 1)
            m_Value = RvSIBreakdownSum(m_List, m_Column);
        else if (code != 0)
            return 1;
        else if (Selected(300))
            m_Value = At0(m_Rights);
        else if (Selected(220))
            m_Value = At0(m_Ordinary);
        else if (m_Report >= 0 && Selected(3091))
            m_Value = ReportAmount(m_Report);
        return 1;
    }

    int m_List;
    int m_Column;
    int m_Rights;
    int m_Ordinary;
    int m_Report;
};

// Income A from the statements: with the specified-rights statement, its
// income (a loss stands only as the appendix's, or while the statement's
// own check amount is negative); else the ordinary statement's income.
class CRvSIDataDlg_D3180_Syotoku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3200;
    static constexpr int kReads[] = {3194, 375, 371, 11899, 12123, 12103, 12358, -1};
    explicit CRvSIDataDlg_D3180_Syotoku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Code() != 0)
            return 1;
        const CCmxIsValueBCD zero(0);
        if (Selected(300)) {
            const CCmxIsValueBCD income = At0(12103);
            if (Selected(320)) {
                m_Value = !income.IsNull() && income >= zero ? income : -At0(12358);
                return 1;
            }
            const CCmxIsValueBCD check = At0(12123);
            if (!income.IsNull() && income < zero && (check.IsNull() || check >= zero))
                m_Value = zero;
            else
                m_Value = income;
        } else if (Selected(220)) {
            m_Value = At0(11899);
        }
        return 1;
    }
};

// Income B from the statements: a loss becomes 0 while the statement's
// check amount is 0 or more; else the income of the report rows together.
class CRvSIDataDlg_D3180_SyotokuB : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3209;
    static constexpr int kReads[] = {3194,  375,   371,   12175, 12167, 11938, 11933, 18258, 18178, 18179, 18180, 18181,
                                     18182, 18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSIDataDlg_D3180_SyotokuB(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Code() != 0)
            return 1;
        if (Selected(300))
            m_Value = LossAsZero(12175, 12167);
        else if (Selected(220))
            m_Value = LossAsZero(11938, 11933);
        else if (Selected(3091))
            m_Value = ReportAmount(18191);
        return 1;
    }

    static CCmxIsValueBCD LossAsZero(int income, int check)
    {
        const CCmxIsValueBCD v = At0(income);
        const CCmxIsValueBCD c = At0(check);
        const CCmxIsValueBCD zero(0);
        if (!v.IsNull() && v < zero && !c.IsNull() && c >= zero)
            return zero;
        return v;
    }
};

// The listed-share transfer loss: the appendices' losses negated, else the
// report's loss while neither statement is selected.
class CRvSIDataDlg_D3180_JyoutoB : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3210;
    static constexpr int kReads[] = {3194,  375,   371,   12352, 12032, 18258, 18178, 18179, 18180, 18181, 18182,
                                     18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191, -1};
    explicit CRvSIDataDlg_D3180_JyoutoB(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Code() != 0)
            return 1;
        if (Selected(320)) {
            m_Value = -At0(12352);
        } else if (Selected(310)) {
            m_Value = -At0(12032);
        } else if (!Selected(220) && !Selected(300) && Selected(3091)) {
            const CCmxIsValueBCD loss = ReportAmount(18191);
            if (!loss.IsNull() && loss < CCmxIsValueBCD(0))
                m_Value = loss;
        }
        return 1;
    }
};

// The listed-share payer text: from the breakdown, the first listed row's
// 10592 (with a blank and 10594 for a single row, with the suffix for more);
// from the report, while neither statement is selected, the first report
// row's texts. Cut to 48 bytes.
class CRvSIDataDlg_D3180_BasyoB : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 3204;
    static constexpr int kReads[] = {3194,  375,   371,   18258, 18178, 18179, 18180, 18181, 18182,
                                     18183, 18184, 18185, 18186, 18187, 18188, 18189, 18190, 18191,
                                     18243, 18247, 18251, 18239, 10594, 3214,  10592, -1};
    explicit CRvSIDataDlg_D3180_BasyoB(const CRvIdMap& map = kRvSameIds) : CRvCalc(map, kInputFirst)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const int code = Code();
        if (code == 1) {
            const int r = RvSIFirstListedRow(kListB);
            if (r < 0)
                return 1;
            const int n = RvSIRowCount(kListB);
            CCmxIsValueString text = TextAt(10592, r);
            if (n == 1) {
                const CCmxIsValueString second = TextAt(10594, r);
                if (!second.IsNull())
                    text = text + " " + second;
            } else {
                text = RvSIWithOthers(text, n, 48);
            }
            m_Value = RvSICut(text, 48);
        } else if (code == 0 && !Selected(220) && !Selected(300) && Selected(3091)) {
            const int r = FirstReportRow();
            if (r < 0)
                return 1;
            CCmxIsValueString text = TextAt(18243, r) + TextAt(18247, r);
            const CCmxIsValueString branch = TextAt(18251, r), office = TextAt(18239, r);
            if (!branch.IsNull())
                text = text + " " + branch;
            else if (!office.IsNull())
                text = text + " " + office;
            m_Value = RvSICut(text, 48);
        }
        return 1;
    }
};

// While the statements are chosen (code 0), the texts and withheld taxes of
// both columns are inputs when a share transfer statement is selected (the
// figures come from it) and calculated otherwise; an item the user switched
// to input stays so, one made input goes back to its initial value. A change
// resets the dependent items.
int StatementModes(const int*) { return Code() != 0 ? -1 : Selected(220) || Selected(300) ? 0 : 1; }
inline constexpr RvModeTarget kStatementTargets[] = {
    {3195, {1, 3}}, {3196, {1, 3}}, {3198, {1, 3}}, {3199, {1, 3}}, {3204, {1, 3}}, {-1, {}}};
inline constexpr RvModeSwitch kStatementSwitch = {StatementModes, kStatementTargets, RvModeRule::Common,
                                                  RvOnInput::Initialize};

// Column B's tax withheld (3206) calculates from the statements and starts
// calculated; the part not yet paid (3207) starts as an entry. A record
// stored while 3206 was the entry of the two may hold it in mode 1: each run
// makes it calculate again, or, when it holds what the user typed, a
// switchable entry that keeps it (mode 2).
class CRvSIDataDlg_D3180_CI_Ctrl : public CRvModeSwitch<CCmxIDCtrl> {
public:
    static constexpr int kId = 3216;
    static constexpr int kReads[] = {3194, 375, 371, 3206, -1};
    explicit CRvSIDataDlg_D3180_CI_Ctrl(const CRvIdMap& map = kRvSameIds)
        : CRvModeSwitch(map, kId, kReads, kStatementSwitch)
    {
    }

protected:
    int Calc() override
    {
        if (CBrelIDHelper::GetICMode(3206, 0) == IDC_IC_INPUT_FIXED)
            RvxSetCIMode(3206, 0, At0(3206).IsNull() ? IDC_IC_CALC : IDC_IC_INPUT);
        return CRvModeSwitch::Calc();
    }

    void Switched() override
    {
        for (int id : {3202, 3203, 3207, 3208})
            CBrelIDHelper::InitializeValue(id, 0);
        RvxSetCIMode(3206, 0, IDC_IC_CALC);
    }
};

RV_ITEM(CRvSIDataDlg_D3180_Ctrl, CRvD3180RowsCtrl, 3215, (10634, 10584, 10586));
RV_ITEM(CRvSIDataDlg_D3180_SyumokuA, CRvD3180ListText, 3195, (3194, 3213, 10590), kListA, false);
RV_ITEM(CRvSIDataDlg_D3180_BasyoA, CRvD3180ListText, 3196, (3194, 3213, 10592, 10594), kListA, true);
RV_ITEM(CRvSIDataDlg_D3180_Kingaku, CRvD3180Pick, 3197, (3194, 375, 371, 12093, 11892, 3213, 10609), kListA, 10609,
        12093, 11892, -1);
// The breakdown's tax withheld is its lower figure, the part not yet paid its
// upper one.
RV_ITEM(CRvSIDataDlg_D3180_GenUpA, CRvD3180ListSum, 3198, (3194, 3213, 10617), kListA, 10617, true);
RV_ITEM(CRvSIDataDlg_D3180_GenDwnA, CRvD3180ListSum, 3199, (3194, 3213, 10613), kListA, 10613, true);
RV_ITEM(CRvSIDataDlg_D3180_SyotokuK, CRvByCode<CIDCalcNumber>, 3201, (375, 371, 8270), RvSIPage4, kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3180_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3202, (375, 371, 8268), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3180_SyumokuB, CRvD3180ListText, 3203, (3194, 3214, 10590), kListB, false);
RV_ITEM(CRvSIDataDlg_D3180_KingakuB, CRvD3180Pick, 3205,
        (3194, 375, 371, 12146, 11912, 18258, 18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185, 18186, 18187,
         18188, 18189, 18190, 18191, 3214, 10609),
        kListB, 10609, 12146, 11912, 18189);
RV_ITEM(CRvSIDataDlg_D3180_GenUpB, CRvD3180Pick, 3206,
        (3194, 3214, 10617, 375, 371, 12269, 11957, 18258, 18178, 18179, 18180, 18181, 18182, 18183, 18184, 18185,
         18186, 18187, 18188, 18189, 18190, 18191),
        kListB, 10617, 12269, 11957, 18178);
RV_ITEM(CRvSIDataDlg_D3180_GenDwnB, CRvD3180ListSum, 3207, (3194, 3214, 10613), kListB, 10613, false);
RV_ITEM(CRvSIDataDlg_D3180_KurikosiB, CRvByCode<CIDInputCalcNumber>, 3208, (375, 371, 8335), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3180_SyotokuHB, CRvCopy<CIDCalcNumber>, 3211, (8333));
RV_ITEM(CRvSIDataDlg_D3180_SyotokuKB, CRvByCode<CIDCalcNumber>, 3212, (375, 371, 8337), RvSIPage4, kRvSIWithoutPage4);

}  // namespace

// The transfer-source choice: 0, the statements.
RV_MAKE(3194, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3180.items.inc"
