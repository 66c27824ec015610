// The listed-share dividend details (dialog D3230, income kind 26): payer
// text, revenue, expenses and withheld taxes from the input forms of the
// annual trading report (sheet kind 3091) and the dividend payment notices
// (3101), from the share-loss appendices (310, 320) or from the income
// breakdown, by the choice 3274: 0 the input forms or the appendices (item
// 174 decides), 1 the breakdown, 2 manual. The input forms follow their
// taxation choice 18166 (0 comprehensive, 1 separate). The figures of
// section E are shown beside them.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "idlib/CmxIDFunctions.h"

#include <initializer_list>

namespace {

constexpr int kChoice = 3274;
constexpr int kList = 3284;
constexpr int kAppendixList = 3286;
constexpr int kReportRows = 18258;
constexpr int kListedRows = 18300;
constexpr int kOpenRows = 18324;
constexpr int kOtherRows = 18348;

int Code() { return RvxGetSIJoujouKabuHaitKisaiHouhouSentaku(kChoice, 0); }

// The source within code 0: the input forms while item 174 is true, else
// the appendices.
bool InputForms()
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetBOOLValue(174, 0) == 1;
}

bool Selected(int sheetKind) { return RvAxChkSinkokusyoKubun(sheetKind) != 0; }

CCmxIsValueBCD At(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetBCDValue(id, row);
}

CCmxIsValueString TextOf(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetStringValue(id, row);
}

bool Is(int id, int row, int value) { return At(id, row) == CCmxIsValueBCD(value); }

// Comprehensive taxation chosen on the input forms.
bool Comprehensive() { return Is(18166, 0, 0); }

CCmxIsValueBCD Column(int id) { return CmxSum(id, 0, -1); }

// The column over the listed-share rows whose taxation code is one of codes.
CCmxIsValueBCD ByCode(int id, std::initializer_list<int> codes)
{
    CCmxIsValueBCD sum;
    const int n = RvSIRowCount(kListedRows);
    for (int r = 0; r < n; ++r)
        for (int code : codes)
            if (Is(18279, r, code))
                sum += At(id, r);
    return sum;
}

// The breakdown row list of kind 26.
class CRvD3230RowsCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvD3230RowsCtrl(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        static constexpr int kKinds[] = {26, -1};
        RvSIBuildBreakdownList(kList, kKinds, 3);
        return 1;
    }
};

// The list of the appendix detail rows that hold an amount (no empty row
// when none does).
class CRvSIDataDlg_D3230_BunriCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 3287;
    static constexpr int kReads[] = {12462, 12455, -1};
    explicit CRvSIDataDlg_D3230_BunriCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        CIDObject::zRemoveIDObject(kAppendixList, -1);
        const int n = RvSIRowCount(12462);
        int kept = 0;
        for (int j = 0; j < n; ++j) {
            if (At(12455, j).IsNull())
                continue;
            CIDObject::zAddIDObject(kAppendixList);
            CIDObject::zSetBCDValue(kAppendixList, kept++, CCmxIsValueBCD(j));
        }
        return 1;
    }
};

// The revenue.
class CRvSIDataDlg_D3230_Kingaku : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3276;
    static constexpr int kReads[] = {375,   371,   3274,  174,  18166, 18206, 18220, 18300, 18279,
                                     18276, 18302, 18326, 3284, 12353, 12033, 10609, 11756, -1};
    explicit CRvSIDataDlg_D3230_Kingaku(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = Code();
        if (code == 1) {
            m_Value = RvSIBreakdownSum(kList, 10609);
            m_Value += At(11756, 0);
        } else if (code == 0 && !InputForms()) {
            if (Selected(320))
                m_Value = At(12353, 0);
            else if (Selected(310))
                m_Value = At(12033, 0);
        } else if (code == 0) {
            const bool f = Selected(3091), n = Selected(3101);
            const CCmxIsValueBCD none;
            if (Comprehensive())
                m_Value = (f ? Column(18220) : none) + (n ? ByCode(18276, {2}) : none);
            else
                m_Value = (f ? Column(18206) + Column(18220) : none) +
                          (n ? ByCode(18276, {1, 2}) + Column(18302) + Column(18326) : none);
        }
        return 1;
    }
};

// The expenses (no breakdown source).
class CRvSIDataDlg_D3230_Keihi : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3277;
    static constexpr int kReads[] = {375,   371,   3274,  174,   18166, 18238, 18300,
                                     18279, 18291, 18315, 18341, 12354, 12034, -1};
    explicit CRvSIDataDlg_D3230_Keihi(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Code() != 0)
            return 1;
        if (!InputForms()) {
            if (Selected(320))
                m_Value = At(12354, 0);
            else if (Selected(310))
                m_Value = At(12034, 0);
        } else if (!Comprehensive()) {
            const CCmxIsValueBCD none;
            m_Value = (Selected(3091) ? Column(18238) : none) +
                      (Selected(3101) ? ByCode(18291, {1}) + Column(18315) + Column(18341) : none);
        }
        return 1;
    }
};

// The withheld income tax: the lower figure of the breakdown and of the
// payers' documents.
class CRvSIDataDlg_D3230_GensenUp : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3279;
    static constexpr int kReads[] = {3274,  174,   18166, 375,   371,   18258, 18210, 18211, 18212, 18213,
                                     18214, 18215, 18216, 18217, 18218, 18219, 18220, 18221, 18207, 18226,
                                     18300, 18279, 18277, 18303, 18327, 3284,  10617, 11763, -1};
    explicit CRvSIDataDlg_D3230_GensenUp(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = Code();
        if (code == 1) {
            m_Value = RvSIBreakdownSum(kList, 10617);
            m_Value += At(11763, 0);
        } else if (code == 0 && InputForms()) {
            const bool f = Selected(3091), n = Selected(3101);
            const CCmxIsValueBCD none;
            if (Comprehensive())
                m_Value = (f ? ReportPart() : none) + (n ? ByCode(18277, {2}) : none);
            else
                m_Value =
                    (f ? Column(18226) : none) + (n ? ByCode(18277, {1, 2}) + Column(18303) + Column(18327) : none);
        }
        return 1;
    }

    // Over the report rows that hold one of 18210 to 18221: 18226 - 18207,
    // or 0 when 18207 is the larger.
    static CCmxIsValueBCD ReportPart()
    {
        CCmxIsValueBCD sum;
        const int n = RvSIRowCount(kReportRows);
        for (int r = 0; r < n; ++r) {
            bool held = false;
            for (int id = 18210; id <= 18221; ++id)
                held = held || !At(id, r).IsNull();
            if (!held)
                continue;
            const CCmxIsValueBCD paid = At(18207, r), withheld = At(18226, r);
            sum += paid <= withheld ? withheld - paid : CCmxIsValueBCD(0);
        }
        return sum;
    }
};

// The withheld tax not yet paid: the upper figure of the breakdown and of
// the payment notices.
class CRvSIDataDlg_D3230_GensenDwn : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 3278;
    static constexpr int kReads[] = {3274, 174, 18166, 375, 371, 18300, 18279, 18289, 18313, 18339, 3284, 10613, -1};
    explicit CRvSIDataDlg_D3230_GensenDwn(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const int code = Code();
        if (code == 1) {
            m_Value = RvSIBreakdownSum(kList, 10613);
        } else if (code == 0 && InputForms() && Selected(3101)) {
            if (Comprehensive())
                m_Value = ByCode(18289, {2});
            else
                m_Value = ByCode(18289, {1, 2}) + Column(18313) + Column(18339);
        }
        return 1;
    }
};

// The payer text, at most 60 bytes.
class CRvSIDataDlg_D3230_Basyo : public CRvCalc<CIDInputCalcString> {
public:
    static constexpr int kId = 3275;
    static constexpr int kReads[] = {375,   371,   3274,  174,   18166, 18258, 18220, 18194, 18195, 18243,
                                     18247, 18300, 18279, 18276, 18294, 18295, 18275, 18206, 18324, 18302,
                                     18318, 18319, 18301, 18348, 18326, 18344, 18345, 18325, 3286,  12453,
                                     3284,  10590, 10592, 18251, 18239, 18278, 18304, 18328, 10594, -1};
    explicit CRvSIDataDlg_D3230_Basyo(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        const int code = Code();
        if (code == 1)
            m_Value = FromBreakdown();
        else if (code == 0 && InputForms())
            m_Value = FromInputForms();
        else if (code == 0)
            m_Value = FromAppendix();
        return 1;
    }

    static CCmxIsValueString FromBreakdown()
    {
        const int r = RvSIFirstListedRow(kList);
        if (r < 0)
            return CCmxIsValueString();
        const CCmxIsValueString text = TextOf(10590, r) + " " + TextOf(10592, r) + TextOf(10594, r);
        return RvSICut(RvSIWithOthers(text, RvSIRowCount(kList), 60), 60);
    }

    // The walk over the qualifying rows of the input forms.
    struct TWalk {
        int count = 0;
        CCmxIsValueString name;
        CCmxIsValueString second;
        void Row(const CCmxIsValueString& n, const CCmxIsValueString& s)
        {
            ++count;
            if (name.IsNull() && !n.IsNull()) {
                name = n;
                second = s;
            }
        }
    };

    static CCmxIsValueString FromInputForms()
    {
        const bool c = Comprehensive();
        TWalk walk;
        if (Selected(3091)) {
            const int n = RvSIRowCount(kReportRows);
            for (int r = 0; r < n; ++r) {
                const bool amount = c ? !At(18220, r).IsNull() : !At(18206, r).IsNull() || !At(18220, r).IsNull();
                if (!Is(18194, r, 0) || !amount)
                    continue;
                const CCmxIsValueString branch = TextOf(18251, r);
                walk.Row(TextOf(18243, r) + TextOf(18247, r), branch.IsNull() ? TextOf(18239, r) : branch);
            }
        }
        if (Selected(3101)) {
            int n = RvSIRowCount(kListedRows);
            for (int r = 0; r < n; ++r) {
                const bool taxed = Is(18279, r, 2) || (!c && Is(18279, r, 1));
                if (taxed && !At(18276, r).IsNull() && Is(18294, r, 0))
                    walk.Row(TextOf(18275, r), TextOf(18278, r));
            }
            if (!c) {
                n = RvSIRowCount(kOpenRows);
                for (int r = 0; r < n; ++r)
                    if (!At(18302, r).IsNull() && Is(18318, r, 0))
                        walk.Row(TextOf(18301, r), TextOf(18304, r));
                n = RvSIRowCount(kOtherRows);
                for (int r = 0; r < n; ++r)
                    if (!At(18326, r).IsNull() && Is(18344, r, 0))
                        walk.Row(TextOf(18325, r), TextOf(18328, r));
            }
        }
        if (walk.count == 1 && !walk.name.IsNull())
            return walk.second.IsNull() ? walk.name : walk.name + " " + walk.second;
        return RvSICut(RvSIWithOthers(walk.name, walk.count, 60), 60);
    }

    static CCmxIsValueString FromAppendix()
    {
        const int n = RvSIRowCount(kAppendixList);
        for (int i = 0; i < n; ++i) {
            const CCmxIsValueBCD j = At(kAppendixList, i);
            if (j.IsNull())
                continue;
            const CCmxIsValueString text = TextOf(12453, j.GetInt());
            if (!text.IsNull())
                return RvSIWithOthers(text, n, 60);
        }
        return CCmxIsValueString();
    }
};

// While code 0 holds, the withheld taxes are calculated from the input forms
// (174 true) and inputs for the appendices, which give none; an item the user
// switched to input stays so, with its figure, one made input from
// calculation goes back to its initial value. Under any other code they are
// calculated (from the breakdown, or empty while manual), so that an input
// made for the appendices does not stay one when the breakdown is chosen. A
// change resets the payer text and the carry-forward figure.
int WithheldModes(const int*) { return Code() != 0 || InputForms() ? 0 : 1; }
inline constexpr RvModeTarget kWithheldTargets[] = {{3279, {3, 1}}, {3278, {3, 1}}, {-1, {}}};
inline constexpr RvModeSwitch kWithheldSwitch = {WithheldModes, kWithheldTargets, RvModeRule::Common,
                                                 RvOnInput::Initialize};

class CRvSIDataDlg_D3230_CI_Ctrl : public CRvModeSwitch<CCmxIDCtrl> {
public:
    static constexpr int kId = 3288;
    static constexpr int kReads[] = {3274, 174, -1};
    explicit CRvSIDataDlg_D3230_CI_Ctrl(const CRvIdMap& map = kRvSameIds)
        : CRvModeSwitch(map, kId, kReads, kWithheldSwitch)
    {
    }

protected:
    void Switched() override
    {
        CBrelIDHelper::InitializeValue(3275, 0);
        CBrelIDHelper::InitializeValue(3282, 0);
    }
};

RV_ITEM(CRvSIDataDlg_D3230_Ctrl, CRvD3230RowsCtrl, 3285, (10634, 10586, 10584));
RV_ITEM(CRvSIDataDlg_D3230_SasihikiF, CRvCopy<CIDCalcNumber>, 3280, (8343));
RV_ITEM(CRvSIDataDlg_D3230_Syotoku, CRvCopy<CIDCalcNumber>, 3281, (8344));
RV_ITEM(CRvSIDataDlg_D3230_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3282, (375, 371, 8347), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3230_SyotokuK, CRvByCode<CIDCalcNumber>, 3283, (375, 371, 8349), RvSIPage4, kRvSIWithoutPage4);

}  // namespace

// The transfer-source choice: 0, the input forms or the appendices.
RV_MAKE(3274, CIDInputNumber, CCmxIsValueBCD("0"))
// Five flags after the dialog, TRUE at the start.
RV_MAKE(3289, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(3290, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(3291, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(3292, CIDInputBOOL, CCmxIsValueBOOL(1))
RV_MAKE(3293, CIDInputBOOL, CCmxIsValueBOOL(1))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3230.items.inc"
