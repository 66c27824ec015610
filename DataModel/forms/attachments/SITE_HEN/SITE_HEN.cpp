// The calculation of the averaged taxation of fluctuating and occasional
// income ("変動所得・臨時所得の平均課税の計算書", sheet kind 180): the fluctuating
// and the occasional income row by row, the part of this year's fluctuating
// income above the average of the two earlier years, the amount subject to
// averaging, and the tax on the taxable total income under the averaging
// rule, which the return takes over.
//
// The two lists are repeating items without a row group: the database layer
// loads every repeating item of a list's table with the table's rows, and a
// row added to a list is added to each of its items, so that the row's
// income reads the amounts of its own row.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"

namespace {

// A calculated amount that the base cuts to the unit 10 to the power of the
// digit position (3: thousands, 0: whole units).
class CRvSITE_HEN_Rounded : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvSITE_HEN_Rounded(const CRvIdMap& map, int id, const int* reads, int digits) : CRvCalc(map)
    {
        Register(id, reads);
        Init(digits, 0);
    }
};

// The amount subject to averaging (A) and the taxable total income (T)
// that the split reads first; 1 when both are set.
bool BothSet(const CCmxIsValueBCD& a, const CCmxIsValueBCD& t) { return !a.IsNull() && !t.IsNull(); }

// The two sides of the split: T above A, and T not above A. An item of a
// side is null while A or T is empty or T lies on the other side.
enum class RvHenSide { Above, NotAbove };
bool OnSide(const CCmxIsValueBCD& a, const CCmxIsValueBCD& t, RvHenSide side)
{
    return BothSet(a, t) && (t > a) == (side == RvHenSide::Above);
}

// The adjusted income of a side, cut to thousands. Reads (A, T): above,
// T - A × 4 / 5; not above, T × 1 / 5.
class CRvSITE_HEN_Adjusted : public CRvSITE_HEN_Rounded {
protected:
    CRvSITE_HEN_Adjusted(const CRvIdMap& map, int id, const int* reads, RvHenSide side)
        : CRvSITE_HEN_Rounded(map, id, reads, 3), m_Side(side)
    {
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD a = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD t = GetBCDValue(ReadAt(1));
        if (!OnSide(a, t, m_Side))
            return 1;
        if (m_Side == RvHenSide::Above)
            m_Value = t - a * CCmxIsValueBCD(4) / CCmxIsValueBCD(5);
        else
            m_Value = t * CCmxIsValueBCD(1) / CCmxIsValueBCD(5);
        return 1;
    }
    RvHenSide m_Side;
};

// The special income of a side: T less the side's adjusted income. Reads
// (A, T, the side's adjusted income).
class CRvSITE_HEN_Special : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSITE_HEN_Special(const CRvIdMap& map, int id, const int* reads, RvHenSide side) : CRvCalc(map), m_Side(side)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD t = GetBCDValue(ReadAt(1));
        if (OnSide(GetBCDValue(ReadAt(0)), t, m_Side))
            m_Value = t - GetBCDValue(ReadAt(2));
        return 1;
    }
    RvHenSide m_Side;
};

// --- the two lists -----------------------------------------------------------------------------------

RV_ITEM(CRvSITE_HEN_00060, CRvChain<CRvRows<CIDInputCalcNumber>>, 10819, (10816, 10817, 10818), "+--");
RV_ITEM(CRvSITE_HEN_00070, CRvRowSum, 10820, (10819));
RV_ITEM(CRvSITE_HEN_00120, CRvChain<CRvRows<CIDInputCalcNumber>>, 10826, (10823, 10824, 10825), "+--");
RV_ITEM(CRvSITE_HEN_00130, CRvRowSum, 10827, (10826));

// --- the amount subject to averaging -----------------------------------------------------------------

// This year's fluctuating income above the average of the two earlier years,
// cut to whole yen: empty while both earlier years are, or while the average
// is above this year's; the whole of this year's while the average is below 0.
class CRvSITE_HEN_00180 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 10833;
    static constexpr int kReads[] = {10831, 10832, 10820, -1};
    explicit CRvSITE_HEN_00180(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD first = Num(10831);
        const CCmxIsValueBCD second = Num(10832);
        if (first.IsNull() && second.IsNull())
            return 1;
        const CCmxIsValueBCD average = (first + second) / CCmxIsValueBCD(2);
        const CCmxIsValueBCD fluctuating = Num(10820);
        if (average < CCmxIsValueBCD(0))
            m_Value = fluctuating;
        else if (!(average > fluctuating))
            m_Value = CmxRoundBCD(fluctuating - average, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The whole of this year's fluctuating income while both earlier years are
// empty, else empty.
class CRvSITE_HEN_00185 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10834;
    static constexpr int kReads[] = {10831, 10832, 10820, -1};
    explicit CRvSITE_HEN_00185(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(10831).IsNull() && Num(10832).IsNull())
            m_Value = Num(10820);
        return 1;
    }
};

// The amount subject to averaging: the occasional income R, with the
// fluctuating part V (above the average) or W (no earlier years) when it is
// above 0; only R (or 0) while the average is above this year's fluctuating
// income. An empty R, V or W counts as not above 0. With nothing subject to
// averaging (all three empty included) the amount is 0, not empty: the
// averaging reaches only the fluctuating income above the average and the
// occasional income (Income Tax Act art. 90), so the split below then puts
// the whole taxable income into the adjusted income and the tax is the tax
// table's (art. 89), which the return takes over.
//
// The averaging applies only where this year's fluctuating and occasional
// income together (the occasional income alone while the fluctuating income
// is not above half the two earlier years' together) are at least a fifth of
// the total income (art. 90(1); the total income of page 1, 9020); below
// that the amount is 0 as well, and the tax the table's.
class CRvSITE_HEN_00190 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10835;
    static constexpr int kReads[] = {10827, 10833, 10834, 10831, 10832, 10820, 9020, -1};
    explicit CRvSITE_HEN_00190(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD occasional = Num(10827);
        const CCmxIsValueBCD aboveAverage = Num(10833);
        const CCmxIsValueBCD whole = Num(10834);
        const CCmxIsValueBCD first = Num(10831);
        const CCmxIsValueBCD second = Num(10832);
        CCmxIsValueBCD average;
        if (!first.IsNull() || !second.IsNull())
            average = (first + second) / CCmxIsValueBCD(2);
        const CCmxIsValueBCD zero(0);
        const bool occasionalAbove = occasional > zero;
        const bool aboveAbove = aboveAverage > zero;
        const bool wholeAbove = whole > zero;
        if (average > Num(10820))
            m_Value = occasionalAbove ? occasional : zero;
        else if (!occasionalAbove)
            m_Value = aboveAbove ? aboveAverage : (wholeAbove ? whole : zero);
        else
            m_Value = aboveAbove ? occasional + aboveAverage : (wholeAbove ? occasional + whole : occasional);
        if (!ReachesAFifth())
            m_Value = zero;
        return 1;
    }

private:
    // The test of art. 90(1): the fluctuating income F and the occasional
    // income R of the year, or R alone while F is at most half of the two
    // earlier years' fluctuating income (an empty year counts as 0), at
    // least 20 % of the total income. Empty amounts count as 0.
    bool ReachesAFifth()
    {
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD fluctuating = Num(10820) + zero;
        const CCmxIsValueBCD occasional = Num(10827) + zero;
        const CCmxIsValueBCD halfEarlier = (Num(10831) + Num(10832) + zero) / CCmxIsValueBCD(2);
        const CCmxIsValueBCD tested = fluctuating > halfEarlier ? fluctuating + occasional : occasional;
        return tested >= (Num(9020) + zero) * CCmxIsValueBCD(20) / CCmxIsValueBCD(100);
    }
};

// --- the tax -----------------------------------------------------------------------------------------

// The taxable total income: page 3's while it is part of the return (sheet
// kind 50), else form B's.
RV_ITEM(CRvSITE_HEN_00200, CRvBySheet<CIDInputCalcNumber>, 10836, (375, 371, 9761, 9064), 50, 2, 3);

// The adjusted and the special income on each side of the split.
RV_ITEM(CRvSITE_HEN_00230, CRvSITE_HEN_Adjusted, 10837, (10835, 10836), RvHenSide::Above);
RV_ITEM(CRvSITE_HEN_00260, CRvSITE_HEN_Special, 10838, (10835, 10836, 10837), RvHenSide::Above);
RV_ITEM(CRvSITE_HEN_00280, CRvSITE_HEN_Adjusted, 10839, (10835, 10836), RvHenSide::NotAbove);
RV_ITEM(CRvSITE_HEN_00310, CRvSITE_HEN_Special, 10840, (10835, 10836, 10839), RvHenSide::NotAbove);

// The tax on the adjusted income (whichever of the two is set) by the tax
// table.
class CRvSITE_HEN_00320 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10841;
    static constexpr int kReads[] = {10835, 10836, 10837, 10839, -1};
    explicit CRvSITE_HEN_00320(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (BothSet(Num(10835), Num(10836)))
            m_Value = RvxGetSyotokuZeigakuAfterH27(Num(10837) + Num(10839));
        return 1;
    }
};

// The average rate in percent: the tax over the adjusted income × 100, cut
// to whole percent; empty without an adjusted income or for one of 0.
class CRvSITE_HEN_00330 : public CRvSITE_HEN_Rounded {
public:
    static constexpr int kId = 10842;
    static constexpr int kReads[] = {10837, 10839, 10841, -1};
    explicit CRvSITE_HEN_00330(const CRvIdMap& map = kRvSameIds) : CRvSITE_HEN_Rounded(map, kId, kReads, 0) {}

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD adjusted = Num(10837).IsNull() ? Num(10839) : Num(10837);
        if (!adjusted.IsNull() && adjusted != zero)
            m_Value = Num(10841) / adjusted * CCmxIsValueBCD(100);
        return 1;
    }
};

// The tax on the special income (whichever of the two is set) at the average
// rate, cut to whole yen; an empty rate counts as 0.
class CRvSITE_HEN_00360 : public CRvSITE_HEN_Rounded {
public:
    static constexpr int kId = 10843;
    static constexpr int kReads[] = {10838, 10840, 10842, -1};
    explicit CRvSITE_HEN_00360(const CRvIdMap& map = kRvSameIds) : CRvSITE_HEN_Rounded(map, kId, kReads, 0) {}

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD special = Num(10838).IsNull() ? Num(10840) : Num(10838);
        if (!special.IsNull())
            m_Value = special * Num(10842) / CCmxIsValueBCD(100);
        return 1;
    }
};

RV_ITEM(CRvSITE_HEN_00370, CRvChain<CIDCalcNumber>, 10844, (10841, 10843), "++");

// --- the display amounts -----------------------------------------------------------------------------

RV_ITEM(CRvSITE_HEN_00380, CRvCopy<CIDCalcNumber>, 10845, (10830));

// The occasional income total while 10830 is empty.
class CRvSITE_HEN_00390 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10846;
    static constexpr int kReads[] = {10830, 10827, -1};
    explicit CRvSITE_HEN_00390(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(10830).IsNull())
            m_Value = Num(10827);
        return 1;
    }
};

// 10829 while both 10830 and the occasional income total are empty.
class CRvSITE_HEN_00400 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 10847;
    static constexpr int kReads[] = {10830, 10827, 10829, -1};
    explicit CRvSITE_HEN_00400(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(10830).IsNull() && Num(10827).IsNull())
            m_Value = Num(10829);
        return 1;
    }
};

}  // namespace

// The row numbers of the two lists.
RV_MAKE(10821, CCmxIDGrowAutoNumber, 0)
RV_MAKE(10828, CCmxIDGrowAutoNumber, 0)

#include "DataModel/forms/attachments/SITE_HEN/SITE_HEN.items.inc"
