// The retirement income details (dialog D3220): the payments, withheld
// taxes, years of service and overlap years taken from the retirement-income
// withholding statements for input (sheet kind 3021) or from the retirement
// rows of the income breakdown, the service periods of the statements and
// their overlaps, and the figures that section E of the income-by-kind sheet
// works out from them.
//
// The choice 3231 is its own code: 2 the statements (initial), 0 the
// breakdown, anything else manual. The statements count only while their
// form is selected.
#include "DataModel/forms/core/SIDataDlg/RvSIBreakdownRules.h"
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/dates/RvDateUtilities.h"
#include "DataModel/helpers/dates/RvPeriodCalc.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "fields/IDModeScope.h"
#include "idlib/CmxIDFunctions.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int kChoice = 3231;
constexpr int kList = 3258;
constexpr int kStatements = 17691;  // the statement rows

// The choice's code: the stored number itself, -1 when empty.
int Code()
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(kChoice, 0);
    return v.IsNull() ? -1 : v.GetInt();
}

bool FromBreakdown() { return Code() == 0; }

bool FromStatements() { return Code() == 2 && RvAxChkSinkokusyoKubun(3021) != 0; }

// The sum over every row of each item (-1-ended), the sums added by the
// two-operand rule (null only when all are null).
CCmxIsValueBCD SumOfAll(const int* ids)
{
    CCmxIsValueBCD sum;
    for (const int* id = ids; *id != -1; ++id)
        sum = sum + CmxSum(*id, 0, -1);
    return sum;
}

// A date from a yyyymmdd number; null for a null or invalid number.
CCmxIsValueFmDate DateOf(const CCmxIsValueBCD& number)
{
    CCmxIsValueFmDate date;
    if (!number.IsNull())
        date.SetSeireki(number.GetLong());
    return date;
}

CCmxIsValueFmDate DateAt(int id)
{
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    return CIDObject::zGetDateValue(id, 0);
}

CCmxIsValueFmDate Earlier(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b)
{
    return RvxGetMinDate(std::vector<CCmxIsValueFmDate>{a, b});
}

CCmxIsValueFmDate Later(const CCmxIsValueFmDate& a, const CCmxIsValueFmDate& b)
{
    return RvxGetMaxDate(std::vector<CCmxIsValueFmDate>{a, b});
}

// The breakdown row list of retirement income (kind 25, pattern 3).
class CRvD3220RowsCtrl : public CRvCalc<CCmxIDCtrl> {
public:
    CRvD3220RowsCtrl(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        static constexpr int kKinds[] = {25, -1};
        RvSIBuildBreakdownList(kList, kKinds, 3);
        return 1;
    }
};

// An amount summed over the breakdown rows of the list (column, or -1 for
// none) or over every statement row of the items (-1-ended).
class CRvD3220Amount : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3220Amount(const CRvIdMap& map, int id, const int* reads, int column, const int* statementIds)
        : CRvCalc(map), m_Column(column), m_StatementIds(statementIds)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (m_Column >= 0 && FromBreakdown())
            m_Value = RvSIBreakdownSum(kList, m_Column);
        else if (FromStatements())
            m_Value = SumOfAll(m_StatementIds);
        return 1;
    }

    int m_Column;
    const int* m_StatementIds;
};

// The kind text of the first listed breakdown row.
class CRvD3220KindText : public CRvCalc<CIDInputCalcString> {
public:
    CRvD3220KindText(const CRvIdMap& map, int id, const int* reads)
        : CRvCalc(map, RvIC{IDC_IC_CALC, IDC_IC_INPUT_FIXED})
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (FromBreakdown())
            m_Value = RvSIBreakdownKindText(kList);
        return 1;
    }
};

// The payer text: the breakdown's, or the statements' (a statement counts
// when it holds a payment; the payer's name 17685 and second text 17684).
class CRvD3220Payer : public CRvCalc<CIDInputCalcString> {
public:
    CRvD3220Payer(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString();
        if (FromBreakdown()) {
            m_Value = RvSIBreakdownPayerText(kList);
            return 1;
        }
        if (!FromStatements())
            return 1;
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        int count = 0;
        CCmxIsValueString name, second;
        const int n = RvSIRowCount(kStatements);
        for (int r = 0; r < n; ++r) {
            const CCmxIsValueBCD paid = NumAt(17635, r) + NumAt(17638, r) + NumAt(17641, r);
            if (paid.IsNull())
                continue;
            ++count;
            if (name.IsNull() && !TextAt(17685, r).IsNull()) {
                name = TextAt(17685, r);
                second = TextAt(17684, r);
            }
        }
        m_Value = RvSIPayerOfRows(name, second, count, 48, true);
        return 1;
    }
};

// 1 when a statement is marked in 17655; 0 otherwise, also outside the
// statement source.
class CRvD3220Marked : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3220Marked(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(0);
        if (FromStatements() && CmxSearchValue(17655, CCmxIDSearchKey(1), 0) >= 0)
            m_Value = CCmxIsValueBCD(1);
        return 1;
    }
};

// The periods of every row of each (start, end) pair of items, the dates
// read as dates, or (numbers) as yyyymmdd numbers.
std::vector<RvxPeriod> PeriodsOf(std::initializer_list<std::pair<int, int>> pairs, bool numbers)
{
    std::vector<RvxPeriod> periods;
    for (const auto& [start, end] : pairs) {
        const int rows = CIDObject::zGetArraySize(start);
        for (int r = 0; r < rows; ++r) {
            if (numbers)
                periods.emplace_back(DateOf(CIDObject::zGetBCDValue(start, r)),
                                     DateOf(CIDObject::zGetBCDValue(end, r)));
            else
                periods.emplace_back(CIDObject::zGetDateValue(start, r), CIDObject::zGetDateValue(end, r));
        }
    }
    return periods;
}

// Years of service, by the part of the statements. Of several allowances of
// the year the years are those of the longest period with the parts of the
// others outside it (Income Tax Order art. 69 (1) (ii)): the periods
// together, each day once, a gap between them not counted, a started year
// counting whole (art. 69 (2)). The general part of a single statement is
// the years it shows.
enum class RvD3220Years { General, ShortTerm, Officer };

class CRvD3220Years : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3220Years(const CRvIdMap& map, int id, const int* reads, RvD3220Years part) : CRvCalc(map), m_Part(part)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatements())
            return 1;
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        switch (m_Part) {
        case RvD3220Years::General:
            if (RvSIRowCount(kStatements) == 1)
                m_Value = NumAt(17644, 0);
            else
                m_Value = RvxGetRaiseYear_Union(PeriodsOf({{17645, 17650}}, true));
            break;
        case RvD3220Years::ShortTerm:
            m_Value = RvxGetRaiseYear_Union(PeriodsOf({{17658, 17659}, {17710, 17711}}, false));
            break;
        case RvD3220Years::Officer:
            m_Value = RvxGetRaiseYear_Union(PeriodsOf({{17662, 17663}, {17713, 17714}}, false));
            break;
        }
        return 1;
    }

    RvD3220Years m_Part;
};

// The years of the period common to all three service periods: the period
// entered on the statement, else the computed common period when it is one.
class CRvD3220CommonYears : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3220CommonYears(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatements())
            return 1;
        const CCmxIsValueFmDate from = DateAt(17681), to = DateAt(17682);
        if (!from.IsNull() && !to.IsNull()) {
            m_Value = RvxGetRaiseYear_Kikan1(from, to);
            return 1;
        }
        const CCmxIsValueFmDate o = DateAt(3266), t = DateAt(3267);
        if (!o.IsNull() && !t.IsNull() && !(o > t))
            m_Value = RvxGetRaiseYear_Kikan1(o, t);
        return 1;
    }
};

// The IDs of the overlap years of the short-term and the officer part.
struct TRvD3220Overlap {
    int ownFrom, ownTo;        // the part's own overlap period on the statement
    int secondFrom, secondTo;  // the second overlap period on the statement
    int firstPairFrom, firstPairTo;
    int secondPairFrom, secondPairTo;
    int shortTermPayment;  // tested for a single statement (-1: not tested)
};

inline constexpr TRvD3220Overlap kTankiOverlap{17672, 17673, 17678, 17679, 3268, 3269, 3272, 3273, 17657};
inline constexpr TRvD3220Overlap kTokuteiOverlap{17675, 17676, 17678, 17679, 3270, 3271, 3272, 3273, -1};

// Overlap years: the periods entered on the statement; for a single
// statement its further period; else the two pairwise overlaps, leaving out
// the period common to all three when there is one.
class CRvD3220OverlapYears : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvD3220OverlapYears(const CRvIdMap& map, int id, const int* reads, const TRvD3220Overlap& ids)
        : CRvCalc(map), m_Ids(ids)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!FromStatements())
            return 1;
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        const CCmxIsValueFmDate ownF = DateAt(m_Ids.ownFrom), ownT = DateAt(m_Ids.ownTo);
        const CCmxIsValueFmDate secF = DateAt(m_Ids.secondFrom), secT = DateAt(m_Ids.secondTo);
        if ((!ownF.IsNull() && !ownT.IsNull()) || (!secF.IsNull() && !secT.IsNull())) {
            m_Value = RvxGetRaiseYear_Kikan2(ownF, ownT, secF, secT);
            return 1;
        }
        if (RvSIRowCount(kStatements) == 1 && SingleStatementTest()) {
            m_Value = RvxGetRaiseYear_Kikan1(DateAt(17665), DateAt(17666));
            return 1;
        }
        const CCmxIsValueFmDate g = DateAt(m_Ids.firstPairFrom), h = DateAt(m_Ids.firstPairTo);
        const CCmxIsValueFmDate l = DateAt(m_Ids.secondPairFrom), m = DateAt(m_Ids.secondPairTo);
        const CCmxIsValueFmDate o = DateAt(3266), t = DateAt(3267);
        if (o.IsNull() || t.IsNull() || o > t) {
            m_Value = RvxGetRaiseYear_Kikan2(g, h, l, m);
            return 1;
        }
        const bool sameFrom = g == l, sameTo = h == m;
        if (sameFrom && sameTo)
            return 1;
        if (sameFrom)
            m_Value = RvxGetRaiseYear_Kikan1(Earlier(h, m) + 1, Later(h, m));
        else if (sameTo)
            m_Value = RvxGetRaiseYear_Kikan1(Earlier(g, l), Later(g, l) - 1);
        else
            m_Value = RvxGetRaiseYear_Kikan2(Earlier(g, l), Later(g, l) - 1, Earlier(h, m) + 1, Later(h, m));
        return 1;
    }

    // The single statement's provision is not 2 (and, for the short-term
    // part, it holds a short-term payment).
    bool SingleStatementTest()
    {
        if (m_Ids.shortTermPayment >= 0 && NumAt(m_Ids.shortTermPayment, 0).IsNull())
            return false;
        return !(NumAt(17634, 0) == CCmxIsValueBCD(2));
    }

    const TRvD3220Overlap& m_Ids;
};

// The earliest (or latest) date of the read items over all their rows.
class CRvD3220Extreme : public CRvCalc<CIDCalcDate> {
public:
    CRvD3220Extreme(const CRvIdMap& map, int id, const int* reads, bool latest)
        : CRvCalc(map), m_Reads(reads), m_Latest(latest)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        m_Value = m_Latest ? RvxGetMaxDate(m_Reads, -1) : RvxGetMinDate(m_Reads, -1);
        return 1;
    }

    const int* m_Reads;
    bool m_Latest;
};

// The overlap of two periods on one side: the later of the two starts (or
// the earlier of the two ends), set only when both dates exist.
class CRvD3220Overlap : public CRvCalc<CIDCalcDate> {
public:
    CRvD3220Overlap(const CRvIdMap& map, int id, const int* reads, bool start) : CRvCalc(map), m_Start(start)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        const CCmxIsValueFmDate a = DateAt(ReadAt(0)), b = DateAt(ReadAt(1));
        if (!a.IsNull() && !b.IsNull())
            m_Value = m_Start ? Later(a, b) : Earlier(a, b);
        return 1;
    }

    bool m_Start;
};

// The period common to all three: the statement's own date (the fourth
// read) when set, else the latest start (or earliest end) of the three
// periods when all three exist.
class CRvD3220Common : public CRvCalc<CIDCalcDate> {
public:
    CRvD3220Common(const CRvIdMap& map, int id, const int* reads, bool start) : CRvCalc(map), m_Start(start)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueFmDate();
        const CCmxIsValueFmDate entered = DateAt(ReadAt(3));
        if (!entered.IsNull()) {
            m_Value = entered;
            return 1;
        }
        const CCmxIsValueFmDate a = DateAt(ReadAt(0)), b = DateAt(ReadAt(1)), c = DateAt(ReadAt(2));
        if (a.IsNull() || b.IsNull() || c.IsNull())
            return 1;
        m_Value = m_Start ? Later(Later(a, b), c) : Earlier(Earlier(a, b), c);
        return 1;
    }

    bool m_Start;
};

inline constexpr int kPaid[] = {17635, 17638, 17641, 17705, -1};
// The slips' withholding boxes: the tax withheld is each box's lower figure
// (and the single figure of a payment list), the part not yet paid the upper
// figure.
inline constexpr int kTaxWithheld[] = {17637, 17640, 17643, 17706, -1};
inline constexpr int kTaxUnpaid[] = {17636, 17639, 17642, -1};
inline constexpr int kTankiPaid[] = {17657, 17709, -1};
inline constexpr int kTokuteiPaid[] = {17661, 17712, -1};

RV_ITEM(CRvSIDataDlg_D3220_Ctrl, CRvD3220RowsCtrl, 3259, (10634, 10584, 10586));
RV_ITEM(CRvSIDataDlg_D3220_Syumoku, CRvD3220KindText, 3232, (3231, 3258, 10590));
RV_ITEM(CRvSIDataDlg_D3220_Basyo, CRvD3220Payer, 3233,
        (3231, 375, 371, 17691, 17635, 17638, 17641, 17685, 3258, 10592, 17684, 10594));
RV_ITEM(CRvSIDataDlg_D3220_Kingaku, CRvD3220Amount, 3247, (3231, 375, 371, 17635, 17638, 17641, 3258, 10609, 17705),
        10609, kPaid);
RV_ITEM(CRvSIDataDlg_D3220_GensenUp, CRvD3220Amount, 3252, (3231, 375, 371, 17637, 17640, 17643, 17706, 3258, 10617),
        10617, kTaxWithheld);
RV_ITEM(CRvSIDataDlg_D3220_GensenDwn, CRvD3220Amount, 3253, (3231, 375, 371, 17636, 17639, 17642, 3258, 10613), 10613,
        kTaxUnpaid);
RV_ITEM(CRvSIDataDlg_D3220_Kinzoku, CRvD3220Years, 3248, (3231, 375, 371, 17691, 17644, 17645, 17650),
        RvD3220Years::General);
RV_ITEM(CRvSIDataDlg_D3220_Taisyoku, CRvD3220Marked, 3251, (3231, 375, 371, 17655));
RV_ITEM(CRvSIDataDlg_D3220_Chofuku, CRvD3220CommonYears, 3249, (3231, 375, 371, 3266, 3267, 17681, 17682));
RV_ITEM(CRvSIDataDlg_D3220_Tanki_Kingaku, CRvD3220Amount, 3237, (3231, 375, 371, 17657, 17709), -1, kTankiPaid);
RV_ITEM(CRvSIDataDlg_D3220_Tanki_Kinzoku, CRvD3220Years, 3238, (3231, 375, 371, 17658, 17659, 17710, 17711),
        RvD3220Years::ShortTerm);
RV_ITEM(CRvSIDataDlg_D3220_Tanki_Chofuku, CRvD3220OverlapYears, 3239,
        (3231, 375, 371, 17691, 17657, 17665, 17666, 3268, 3269, 3272, 3273, 3266, 3267, 17672, 17673, 17678, 17679,
         17634),
        kTankiOverlap);
RV_ITEM(CRvSIDataDlg_D3220_TokuteiYakuin_Kingaku, CRvD3220Amount, 3242, (3231, 375, 371, 17661, 17712), -1,
        kTokuteiPaid);
RV_ITEM(CRvSIDataDlg_D3220_TokuteiYakuin_Kinzoku, CRvD3220Years, 3243, (3231, 375, 371, 17662, 17663, 17713, 17714),
        RvD3220Years::Officer);
RV_ITEM(CRvSIDataDlg_D3220_TokuteiYakuin_Chofuku, CRvD3220OverlapYears, 3244,
        (3231, 375, 371, 17691, 17665, 17666, 3270, 3271, 3272, 3273, 3266, 3267, 17675, 17676, 17678, 17679, 17634),
        kTokuteiOverlap);

// Copies of section E.
RV_ITEM(CRvSIDataDlg_D3220_Koujo, CRvCopy<CIDInputCalcNumber>, 3250, (8305));
RV_ITEM(CRvSIDataDlg_D3220_Tanki_Koujo, CRvCopy<CIDInputCalcNumber>, 3240, (8301));
RV_ITEM(CRvSIDataDlg_D3220_TokuteiYakuin_Koujo, CRvCopy<CIDInputCalcNumber>, 3245, (8303));
RV_ITEM(CRvSIDataDlg_D3220_Kurikosi, CRvByCode<CIDInputCalcNumber>, 3257, (375, 371, 8322), RvSIPage4,
        kRvSIWithoutPage4);
RV_ITEM(CRvSIDataDlg_D3220_Ippan_Shunyu, CRvCopy<CIDCalcNumber>, 3234, (8296));
RV_ITEM(CRvSIDataDlg_D3220_Ippan_Kojo, CRvCopy<CIDCalcNumber>, 3235, (8300));
RV_ITEM(CRvSIDataDlg_D3220_Ippan_SyotokuF, CRvCopy<CIDCalcNumber>, 3236, (8315));
RV_ITEM(CRvSIDataDlg_D3220_Tanki_SyotokuF, CRvCopy<CIDCalcNumber>, 3241, (8316));
RV_ITEM(CRvSIDataDlg_D3220_TokuteiYakuin_SyotokuF, CRvCopy<CIDCalcNumber>, 3246, (8317));
RV_ITEM(CRvSIDataDlg_D3220_SyotokuF, CRvCopy<CIDCalcNumber>, 3254, (8318));
RV_ITEM(CRvSIDataDlg_D3220_Syotoku, CRvCopy<CIDCalcNumber>, 3255, (8314));
RV_ITEM(CRvSIDataDlg_D3220_SyotokuK, CRvByCode<CIDCalcNumber>, 3256, (375, 371, 8324), RvSIPage4, kRvSIWithoutPage4);

// The service periods and their overlaps.
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanFrom, CRvD3220Extreme, 3260, (17668, 17707), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanTo, CRvD3220Extreme, 3261, (17669, 17708), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TankiFrom, CRvD3220Extreme, 3262, (17658, 17710), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TankiTo, CRvD3220Extreme, 3263, (17659, 17711), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TokuteiFrom, CRvD3220Extreme, 3264, (17662, 17713), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TokuteiTo, CRvD3220Extreme, 3265, (17663, 17714), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanTankiFrom, CRvD3220Overlap, 3268, (3260, 3262), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanTankiTo, CRvD3220Overlap, 3269, (3261, 3263), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanTokuteiFrom, CRvD3220Overlap, 3270, (3260, 3264), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_IppanTokuteiTo, CRvD3220Overlap, 3271, (3261, 3265), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TankiTokuteiFrom, CRvD3220Overlap, 3272, (3262, 3264), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_TankiTokuteiTo, CRvD3220Overlap, 3273, (3263, 3265), false);
RV_ITEM(CRvSIDataDlg_D3220_Calc_ZenchofukuFrom, CRvD3220Common, 3266, (3260, 3262, 3264, 17681), true);
RV_ITEM(CRvSIDataDlg_D3220_Calc_ZenchofukuTo, CRvD3220Common, 3267, (3261, 3263, 3265, 17682), false);

}  // namespace

// The transfer-source choice: 2, the statements.
RV_MAKE(3231, CIDInputNumber, CCmxIsValueBCD("2"))

#include "DataModel/forms/core/SIDataDlg/RvSIDataDlg_D3220.items.inc"
