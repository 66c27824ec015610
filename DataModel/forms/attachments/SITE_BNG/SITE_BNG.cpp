// The statement of the credit for the foreign tax adjusted at distribution
// ("分配時調整外国税相当額控除明細書", sheet kind 490, group "SITE_BNGGroup"):
// two lists of the distributions on which a foreign tax adjustment was made,
// their totals, and the part of the adjusted foreign tax (11728) that the
// return credits against its income tax (11731) and against the
// reconstruction special income tax (11737).
//
// List 1 mirrors the annual trading report of specified accounts (kind 3091)
// and list 2 the dividend payment notices (kind 3101) while those are part
// of the return: every recalculation of a pull control removes the list's
// rows and writes one per flagged document row, its items in mode 2, so that
// rows typed by hand do not survive. When the document is deselected the
// rows stay and the mode control puts the pulled items back into mode 1 at
// their initial values.
//
// The limit of the income-tax credit depends on the return page that holds
// the tax: page 3 (separate taxation) when it is selected and one of its tax
// amounts 9796 to 9800 is at least 1, else page 4 (the loss return) when it
// is selected and its tax 7630 is at least 1, else the first page's tax. In
// each case it is the tax after the 2024 fixed-amount reduction (9089): the
// credit comes off the tax that reduction leaves (Special Taxation Measures
// Act art. 41-3-3 and its order; the 2024 form takes the foreign credits
// after the reduction and the reconstruction tax), and what that tax cannot
// take goes against the reconstruction tax.
#include "DataModel/forms/kit/RvKitStatements.h"
#include "DataModel/forms/kit/RvListBuilder.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "fields/IDModeScope.h"
#include "idlib/BrelIDHelper.h"
#include "values/CmxStringEdit.h"

#include <vector>

namespace {

const CCmxIsValueBCD kZero(0);
const CCmxIsValueBCD kOne(1);

// --- which return page decides the limit ------------------------------------------------------------

enum class RvLimitCase { Page3, Page4, Plain };

RvLimitCase LimitCase()
{
    if (RvAxChkSinkokusyoKubun(50)) {
        for (int id : {9796, 9797, 9798, 9799, 9800})
            if (CIDObject::zGetBCDValue(id, 0) >= kOne)
                return RvLimitCase::Page3;
    }
    if (RvAxChkSinkokusyoKubun(60) && CIDObject::zGetBCDValue(7630, 0) >= kOne)
        return RvLimitCase::Page4;
    return RvLimitCase::Plain;
}

// The credits the return already took: 9066 - 9087, not clamped.
CCmxIsValueBCD TakenCredits() { return CIDObject::zGetBCDValue(9066, 0) - CIDObject::zGetBCDValue(9087, 0); }

// --- the limits ------------------------------------------------------------------------------------------

// Item 11733: the credits already taken (D) spread over the page-3 tax
// amounts in the order 9795, 9796, 9797, 9798, 9800, 9799, 9801, 9802: each
// amount keeps what the carry leaves of it and passes on what it does not
// cover. The remainders of 9795, 9799 and 9801 count, and 9802 less the
// carry that reaches it, which may be below 0.
class CRvSITE_BNG_00320_B : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11733;
    static constexpr int kReads[] = {9066, 9087, 9795, 9796, 9797, 9798, 9800, 9799, 9801, 9802, -1};
    explicit CRvSITE_BNG_00320_B(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        CCmxIsValueBCD carry = Num(9066) - Num(9087);
        CCmxIsValueBCD kept[7];
        const int spread[] = {9795, 9796, 9797, 9798, 9800, 9799, 9801};
        for (int i = 0; i < 7; ++i) {
            const CCmxIsValueBCD amount = Num(spread[i]);
            kept[i] = (amount - carry).MinusToZero();
            carry = (carry - amount).MinusToZero();
        }
        // kept[0] is 9795, kept[5] 9799, kept[6] 9801.
        m_Value = kept[0] + kept[5] + kept[6] + (Num(9802) - carry);
        return 1;
    }
};

// Item 11735: the page-4 tax 7713 less what the credits taken leave after
// the page-4 credits 7707, 7711, 7712 and 7714, floored at 0 both times.
class CRvSITE_BNG_00320_D : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11735;
    static constexpr int kReads[] = {9066, 9087, 7707, 7711, 7712, 7714, 7713, -1};
    explicit CRvSITE_BNG_00320_D(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD left = (Num(9066) - Num(9087) - Num(7707) - Num(7711) - Num(7712) - Num(7714)).MinusToZero();
        m_Value = (Num(7713) - left).MinusToZero();
        return 1;
    }
};

// --- the credits ----------------------------------------------------------------------------------------

// Item 11731: the credit against the income tax, the smaller of the adjusted
// foreign tax 11728 and the limit of the case: the first page's tax after
// the fixed-amount reduction (11729), or the page's limit less that
// reduction 9089, not below 0, as 11737 takes it for the reconstruction
// tax. Where the credits already taken (D) exceed the page's tax, nothing is
// left to credit. A credit is never below 0: the page-3 limit 11733 can be
// negative, and a negative credit would raise the tax left (11736) above
// the return's tax.
class CRvSITE_BNG_00320 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11731;
    static constexpr int kReads[] = {375,   371,   9796, 9797,  9798, 9799,  9800,  9066,  9087, 11728,
                                     11732, 9803, 11733, 7630, 11734, 11735, 11729, 9089, -1};
    explicit CRvSITE_BNG_00320(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD total = Num(11728);
        CCmxIsValueBCD credit;
        const RvLimitCase which = LimitCase();
        if (which == RvLimitCase::Plain) {
            credit = RvxGetSmalKingaku(total, Num(11729));
        } else {
            const bool page3 = which == RvLimitCase::Page3;
            if (Num(9066) == Num(9087))
                credit = RvxGetSmalKingaku(total, AfterReduction(Num(page3 ? 11732 : 11734)));
            else if (TakenCredits() > Num(page3 ? 9803 : 7630))
                credit = kZero;
            else
                credit = RvxGetSmalKingaku(total, AfterReduction(Num(page3 ? 11733 : 11735)));
        }
        if (!credit.IsNull() && credit < kZero)
            credit = kZero;
        m_Value = credit;
        return 1;
    }

    // A page's limit less the fixed-amount reduction, not below 0; null
    // while the limit is null.
    CCmxIsValueBCD AfterReduction(const CCmxIsValueBCD& limit)
    {
        return limit.IsNull() ? limit : (limit - Num(9089)).MinusToZero();
    }
};

// Item 11737: the credit against the reconstruction special income tax,
// taken from what the income-tax credit leaves of 11728. The limit of a page
// is 2.1 % of its limit less the flat tax reduction 9089, cut to whole yen
// and floored at 0 (null while the page's limit is null).
class CRvSITE_BNG_00340 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 11737;
    static constexpr int kReads[] = {375,  371,  11728, 11731, 11730, 9089,  9796,  9797,  9798, 9799,
                                     9800, 9066, 9087,  11732, 9803,  11733, 7630,  11734, 11735, -1};
    explicit CRvSITE_BNG_00340(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(11728);
        const CCmxIsValueBCD credit = Num(11731);
        const RvLimitCase which = LimitCase();
        if (which == RvLimitCase::Plain) {
            if (total > credit)
                m_Value = RvxGetSmalKingaku(total - credit, Num(11730));
            return 1;
        }
        const bool page3 = which == RvLimitCase::Page3;
        int limit = page3 ? 11733 : 11735;
        if (Num(9066) == Num(9087)) {
            limit = page3 ? 11732 : 11734;
        } else if (TakenCredits() > Num(page3 ? 9803 : 7630)) {
            m_Value = kZero;
            return 1;
        }
        if (total > credit)
            m_Value = RvxGetSmalKingaku(total - credit, ReconstructionLimit(Num(limit)));
        return 1;
    }

    CCmxIsValueBCD ReconstructionLimit(const CCmxIsValueBCD& limit)
    {
        if (limit.IsNull())
            return limit;
        return CmxRoundBCD((limit - Num(9089)) * CCmxIsValueBCD("0.021"), 0, CMX_ROUND_DOWN).MinusToZero();
    }
};

// --- sheet items -------------------------------------------------------------------------------------------

RV_ITEM(CRvSITE_BNG_DisableFlag, CRvDisableFlag<CIDCalcBOOL>, 11719, (11718));
RV_ITEM(CRvSITE_BNG_00270, CRvChain<CIDCalcNumber>, 11726, (11720, 11723), "++");
RV_ITEM(CRvSITE_BNG_00280, CRvChain<CIDCalcNumber>, 11727, (11722, 11725), "++");
RV_ITEM(CRvSITE_BNG_00290, CRvChain<CIDCalcNumber>, 11728, (11721, 11724), "++");
// The income tax the credit comes off: the first page's after the 2024
// fixed-amount reduction.
RV_ITEM(CRvSITE_BNG_00300, CRvCopy<CIDCalcNumber>, 11729, (9092));
RV_ITEM(CRvSITE_BNG_00310, CRvCopy<CIDCalcNumber>, 11730, (9093));
RV_ITEM(CRvSITE_BNG_00320_A, CRvChain<CIDCalcNumber>, 11732, (9795, 9799, 9801, 9802), "++++");
RV_ITEM(CRvSITE_BNG_00320_C, CRvCopy<CIDCalcNumber>, 11734, (7713));
// The differences are not clamped at 0.
RV_ITEM(CRvSITE_BNG_00330, CRvChain<CIDCalcNumber>, 11736, (11729, 11731), "+-");
RV_ITEM(CRvSITE_BNG_00350, CRvChain<CIDCalcNumber>, 11738, (11730, 11737), "+-");
RV_ITEM(CRvSITE_BNG_00360, CRvChain<CIDCalcNumber>, 11739, (11731, 11737), "++");

// --- the items of the lists ----------------------------------------------------------------------------------

// A pulled or typed amount of a list: mode 1 at first; its calculation
// leaves it empty (the position 11770: 0), so that it carries only what the
// user or a pull gives it.
class CRvSITE_BNG_ListNumber : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvSITE_BNG_ListNumber(const CRvIdMap& map, int id, const int* reads, const char* initial = nullptr)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED}), m_Start(initial)
    {
        Register(id, reads);
        if (initial)
            SetInitialValue(CCmxIsValueBCD(initial), IDC_IC_INPUT_FIXED);
    }

protected:
    int Calc() override
    {
        m_Value = m_Start ? CCmxIsValueBCD(m_Start) : CCmxIsValueBCD();
        return 1;
    }
    const char* m_Start;
};

class CRvSITE_BNG_ListText : public CRvCalc<CRvRows<CIDInputCalcString>> {
public:
    CRvSITE_BNG_ListText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        return 1;
    }
};

// List 1 (annual trading report rows).
RV_ITEM(CRvSITE_BNG_00030, CRvSITE_BNG_ListText, 11768, ());
RV_ITEM(CRvSITE_BNG_00040, CRvSITE_BNG_ListText, 11769, ());
RV_ITEM(CRvSITE_BNG_00050_Sentaku, CRvSITE_BNG_ListNumber, 11770, (), "0");
RV_ITEM(CRvSITE_BNG_00060, CRvSITE_BNG_ListNumber, 11773, ());
RV_ITEM(CRvSITE_BNG_00070, CRvSITE_BNG_ListNumber, 11774, ());
RV_ITEM(CRvSITE_BNG_00080, CRvSITE_BNG_ListNumber, 11775, ());
RV_ITEM(CRvSITE_BNG_00090, CRvSITE_BNG_ListNumber, 11776, ());
RV_ITEM(CRvSITE_BNG_00100, CRvChain<CRvRows<CIDCalcNumber>>, 11777, (11775, 11776), "+-");
RV_ITEM(CRvSITE_BNG_00110, CRvChain<CRvRows<CIDCalcNumber>>, 11778, (11774, 11776), "++");
RV_GROUP(CRvSITE_BNG_Meisai1_Struct, 11780,
         (11768, 11769, 11770, 11771, 11772, 11773, 11774, 11775, 11776, 11777, 11778, 11779));

// List 2 (payment notice rows). The date 11791 keeps its era, year, month
// and day parts 11792 to 11795 in step; like the other typed columns it is
// never calculated.
class CRvSITE_BNG_00220 : public CRvCalc<CRvRows<CCmxIDInputCalcGroupDate>> {
public:
    static constexpr int kId = 11791;
    static constexpr int kReads[] = {-1};
    explicit CRvSITE_BNG_00220(const CRvIdMap& map = kRvSameIds)
        : CRvCalc(map, {IDC_IC_INPUT_FIXED, IDC_IC_INPUT_FIXED})
    {
        Register(kId, kReads);
        DateGroupEntry(Id(11792), Id(11793), Id(11794), Id(11795));
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        return 1;
    }
};

RV_ITEM(CRvSITE_BNG_00150, CRvSITE_BNG_ListText, 11784, ());
RV_ITEM(CRvSITE_BNG_00160, CRvSITE_BNG_ListText, 11785, ());
RV_ITEM(CRvSITE_BNG_00170, CRvSITE_BNG_ListText, 11786, ());
RV_ITEM(CRvSITE_BNG_00180, CRvSITE_BNG_ListNumber, 11787, ());
RV_ITEM(CRvSITE_BNG_00190, CRvSITE_BNG_ListNumber, 11788, ());
RV_ITEM(CRvSITE_BNG_00200, CRvSITE_BNG_ListNumber, 11789, ());
RV_ITEM(CRvSITE_BNG_00210, CRvSITE_BNG_ListNumber, 11790, ());
RV_ITEM(CRvSITE_BNG_00230, CRvChain<CRvRows<CIDCalcNumber>>, 11796, (11788, 11790), "++");
RV_GROUP(CRvSITE_BNG_Meisai2_Struct, 11798, (11784, 11785, 11786, 11787, 11788, 11789, 11790, 11791, 11796, 11797));

// --- the pulls ---------------------------------------------------------------------------------------------------

// A whole number of an item at a row, a null or missing value reading 0.
int WholeAt(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CCmxIsValueBCD value = CIDObject::zGetBCDValue(id, row);
    return value.IsNull() ? 0 : value.GetInt();
}

CCmxIsValueString QuietText(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetStringValue(id, row);
}

CCmxIsValueBCD QuietNum(int id, int row)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetBCDValue(id, row);
}

// The first 60 bytes of a text, never half of a double-byte character.
CCmxIsValueString Cut60(const CCmxIsValueString& text) { return zCmxCutString(text, 60, 1); }

// Two texts one after the other; null only when both are.
CCmxIsValueString Joined(const CCmxIsValueString& a, const CCmxIsValueString& b)
{
    if (a.IsNull() && b.IsNull())
        return CCmxIsValueString();
    CString text;
    if (!a.IsNull())
        text += a.Text();
    if (!b.IsNull())
        text += b.Text();
    return CCmxIsValueString(text);
}

void SetPulledMode(const int* items, int row)
{
    for (const int* id = items; *id != -1; ++id)
        CBrelIDHelper::SetICMode(*id, row, IDC_IC_INPUT);
}

inline constexpr int kList1Pulled[] = {11768, 11769, 11770, 11773, 11774, 11775, 11776, -1};
inline constexpr int kList2Pulled[] = {11784, 11785, 11786, 11787, 11788, 11789, 11790, 11791, -1};

// Item 11782: list 1 from the annual trading report while it is selected.
// A report row is taken when its choice 18194 is not 0; the row's texts are
// the firm's name followed by the branch name and the payer text (18251, or
// 18239 without it), each cut to 60 bytes; the account kind 11770 is 1 for
// the report's code 0 ("特定"), 2 for code 1 ("未成年"), else 0.
class CRvSITE_BNG_Meisai1_RendoCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11782;
    static constexpr int kReads[] = {375,   371,   18194, 18243, 18247, 18251, 18239, 18192,
                                     18206, 18220, 18226, 18209, 18223, 18208, 18222, 18258, -1};
    explicit CRvSITE_BNG_Meisai1_RendoCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        if (!RvAxChkSinkokusyoKubun(3091))
            return 1;
        std::vector<int> kept;
        for (int s = 0; s < RvRowCount(Id(18258)); ++s)
            if (WholeAt(Id(18194), s) != 0)
                kept.push_back(s);
        CRvListBuilder list(Id(11780));
        list.Size(static_cast<int>(kept.size()));
        for (int k = 0; k < static_cast<int>(kept.size()) && k < list.Rows(); ++k) {
            const int s = kept[k];
            SetPulledMode(kList1Pulled, k);
            list.Text(Id(11768), k, Cut60(Joined(QuietText(Id(18243), s), QuietText(Id(18247), s))));
            CCmxIsValueString payer = QuietText(Id(18251), s);
            if (payer.IsNull())
                payer = QuietText(Id(18239), s);
            list.Text(Id(11769), k, Cut60(payer));
            const int code = WholeAt(Id(18192), s);
            list.Amount(Id(11770), k, CCmxIsValueBCD(code == 0 ? 1 : code == 1 ? 2 : 0));
            list.Amount(Id(11773), k, QuietNum(Id(18206), s) + QuietNum(Id(18220), s));
            list.Copy(Id(11774), k, Id(18226), s);
            list.Amount(Id(11775), k, QuietNum(Id(18209), s) + QuietNum(Id(18223), s));
            list.Amount(Id(11776), k, QuietNum(Id(18208), s) + QuietNum(Id(18222), s));
        }
        return 1;
    }
};

// One row group of the payment notices and the columns list 2 takes from it.
struct RvNoticeGroup {
    int rows;  // the row group
    int flag;  // a row is taken when this is not 0
    const char* kind;
    int columns[7];  // into 11784, 11785, 11787, 11788, 11789, 11790, 11791
};

inline constexpr int kList2Columns[] = {11784, 11785, 11787, 11788, 11789, 11790, 11791};
const RvNoticeGroup kNoticeGroups[] = {
    {18300, 18294, "株式の配当", {18275, 18278, 18276, 18277, 18293, 18292, 18282}},
    {18324, 18318, "収益の分配", {18301, 18304, 18302, 18303, 18317, 18316, 18306}},
    {18348, 18344, "株式の配当", {18325, 18328, 18326, 18327, 18343, 18342, 18332}},
    {18374, 18368, "株式の配当", {18356, 18355, 18362, 18364, 18367, 18366, 18350}},
};

// Item 11800: list 2 from the four row groups of the payment notices while
// they are selected, group after group, the flagged rows of each in order.
class CRvSITE_BNG_Meisai2_RendoCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    static constexpr int kId = 11800;
    static constexpr int kReads[] = {375,   371,   18294, 18275, 18278, 18276, 18277, 18293, 18292, 18282,
                                     18300, 18318, 18301, 18304, 18302, 18303, 18317, 18316, 18306, 18324,
                                     18344, 18325, 18328, 18326, 18327, 18343, 18342, 18332, 18348, 18368,
                                     18356, 18355, 18362, 18364, 18367, 18366, 18350, 18374, -1};
    explicit CRvSITE_BNG_Meisai2_RendoCtrl(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
    }

protected:
    int Calc() override
    {
        if (!RvAxChkSinkokusyoKubun(3101))
            return 1;
        struct Source {
            const RvNoticeGroup* group;
            int row;
        };
        std::vector<Source> taken;
        for (const RvNoticeGroup& g : kNoticeGroups)
            for (int s = 0; s < RvRowCount(Id(g.rows)); ++s)
                if (WholeAt(Id(g.flag), s) != 0)
                    taken.push_back({&g, s});
        CBrelIDObjectTransaction transaction;
        CRvListBuilder list(Id(11798));
        list.Size(static_cast<int>(taken.size()));
        for (int k = 0; k < static_cast<int>(taken.size()) && k < list.Rows(); ++k) {
            const Source& from = taken[k];
            SetPulledMode(kList2Pulled, k);
            for (int c = 0; c < 7; ++c) {
                CIDModeScope quiet(CIDModeScope::IDException, 0);
                CBrelIDHelper::Copy(Id(kList2Columns[c]), k, Id(from.group->columns[c]), from.row, 0);
            }
            list.Text(Id(11786), k, CCmxIsValueString(from.group->kind));
        }
        return 1;
    }
};

// --- locks and modes of the pulled items ------------------------------------------------------------------------

RV_ITEM(CRvSITE_BNG_Meisai1_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11781, (375, 371), 3091);
RV_ITEM(CRvSITE_BNG_Meisai2_RendoLock, CRvSheetLock<CIDCalcBOOL>, 11799, (375, 371), 3101);

// Mode 2 while the document is selected (state 0), else 1 (state 1), at
// every row; a row put back into mode 1 goes back to its initial value.
constexpr RvModeTarget PulledMode(int id) { return {id, {IDC_IC_INPUT, IDC_IC_INPUT_FIXED, 0}}; }
int ReportState(const int*) { return RvAxChkSinkokusyoKubun(3091) ? 0 : 1; }
int NoticeState(const int*) { return RvAxChkSinkokusyoKubun(3101) ? 0 : 1; }
inline constexpr RvModeTarget kList1Modes[] = {PulledMode(11768), PulledMode(11769), PulledMode(11770),
                                               PulledMode(11773), PulledMode(11774), PulledMode(11775),
                                               PulledMode(11776), {-1, {0, 0, 0}}};
inline constexpr RvModeTarget kList2Modes[] = {PulledMode(11784), PulledMode(11785), PulledMode(11786),
                                               PulledMode(11787), PulledMode(11788), PulledMode(11789),
                                               PulledMode(11790), PulledMode(11791), {-1, {0, 0, 0}}};
inline constexpr RvModeSwitch kList1Switch = {ReportState, kList1Modes, RvModeRule::Force, RvOnInput::Initialize,
                                              RvModeRows::Every};
inline constexpr RvModeSwitch kList2Switch = {NoticeState, kList2Modes, RvModeRule::Force, RvOnInput::Initialize,
                                              RvModeRows::Every};
RV_ITEM(CRvSITE_BNG_Meisai1_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11783, (375, 371, 11782, 11780), kList1Switch);
RV_ITEM(CRvSITE_BNG_Meisai2_Rendo_CI_Ctrl, CRvModeSwitch<CCmxIDCtrl>, 11801, (375, 371, 11800, 11798), kList2Switch);

}  // namespace

RV_MAKE(11720, CCmxIDAutoSum, 0, -1, RV_ID(11773))
RV_MAKE(11721, CCmxIDAutoSum, 0, -1, RV_ID(11777))
RV_MAKE(11722, CCmxIDAutoSum, 0, -1, RV_ID(11778))
RV_MAKE(11723, CCmxIDAutoSum, 0, -1, RV_ID(11787))
RV_MAKE(11724, CCmxIDAutoSum, 0, -1, RV_ID(11789))
RV_MAKE(11725, CCmxIDAutoSum, 0, -1, RV_ID(11796))
RV_MAKE(11771, CCmxIDGrowCalcFlag, RV_ID(11770), CCmxIsValueBCD(1), 0)
RV_MAKE(11772, CCmxIDGrowCalcFlag, RV_ID(11770), CCmxIsValueBCD(2), 0)
RV_MAKE(11779, CCmxIDGrowAutoNumber, 0)
RV_MAKE(11797, CCmxIDGrowAutoNumber, 0)

namespace {

// The era, year, month and day of the date of the payment follow the rows of
// their date (11791), so that each row's date has its own parts.
RV_ITEM(CRvSITE_BNG_11792, CRvDatePart<CRvRows<CCmxIDInputGengo>>, 11792, (), 11791, 0);
RV_ITEM(CRvSITE_BNG_11793, CRvDatePart<CRvRows<CCmxIDInputNen>>, 11793, (), 11791);
RV_ITEM(CRvSITE_BNG_11794, CRvDatePart<CRvRows<CCmxIDInputTuki>>, 11794, (), 11791);
RV_ITEM(CRvSITE_BNG_11795, CRvDatePart<CRvRows<CCmxIDInputHi>>, 11795, (), 11791);

}  // namespace

#include "DataModel/forms/attachments/SITE_BNG/SITE_BNG.items.inc"
