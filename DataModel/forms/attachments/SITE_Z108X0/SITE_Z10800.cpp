// The wage-increase credit statement ("給与等支給額増加の所得税額の特別控除
// 明細書", sheet kind 7108, sheet Z10800): four comparisons of an amount of
// the year with a comparison amount, their increases (never below 0) and the
// ratios of three of them; the credit rate by those ratios and the
// small-business choice 22745 (0 a small business, 1 not); the credit; its
// limit of 20 percent of the income tax (less the dividend credit)
// apportioned to business and agricultural income; and the final credit
// 22744, which the return takes over.
#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z108X0_Rules.h"

namespace {

constexpr int kChoice = 22745;
constexpr int kSmallBusiness = 0;
constexpr int kNotSmallBusiness = 1;

// A rate or ratio in text form ("0.025").
CCmxIsValueBCD Rate(const char* text) { return CCmxIsValueBCD(text); }

// An item over CCmxIDCalcZeroNum with n integer and m decimal figures,
// suppress modes (1, 0) and (0, 0); the figures shape its text only.
class CRvZ108ZeroNum : public CRvCalc<CCmxIDCalcZeroNum> {
protected:
    CRvZ108ZeroNum(const CRvIdMap& map, int id, const int* reads, int integers, int decimals) : CRvCalc(map)
    {
        Register(id, reads);
        SetIntegerFigure(integers);
        SetDecimalFigure(decimals);
        SetIntSuppressMode(1, 0);
        SetDecSuppressMode(0, 0);
    }
    int Choice() { return Num(kChoice).GetInt(); }
};

// --- the four comparisons -----------------------------------------------------------------------------

RV_ITEM(CRvSITE_Z10800_00490, CRvCopy<CIDCalcNumber>, 22716, (22751));
RV_ITEM(CRvSITE_Z10800_00500, CRvCopy<CIDCalcNumber>, 22717, (22762));
RV_ITEM(CRvSITE_Z10800_00520, CRvChain<CCmxIDCalcPlusNumber>, 22718, (22716, 22717), "+-");
RV_ITEM(CRvSITE_Z10800_00800, CRvCopy<CIDCalcNumber>, 22720, (22752));
RV_ITEM(CRvSITE_Z10800_00810, CRvCopy<CIDCalcNumber>, 22721, (22763));
RV_ITEM(CRvSITE_Z10800_00820, CRvChain<CCmxIDCalcPlusNumber>, 22722, (22720, 22721), "+-");
RV_ITEM(CRvSITE_Z10800_00530, CRvCopy<CIDCalcNumber>, 22723, (22778));
RV_ITEM(CRvSITE_Z10800_00540, CRvCopy<CIDCalcNumber>, 22724, (22779));
RV_ITEM(CRvSITE_Z10800_00550, CRvChain<CCmxIDCalcPlusNumber>, 22725, (22723, 22724), "+-");
RV_ITEM(CRvSITE_Z10800_00140, CRvCopy<CIDCalcNumber>, 22728, (22787));
RV_ITEM(CRvSITE_Z10800_00150, CRvChain<CCmxIDCalcPlusNumber>, 22729, (22727, 22728), "+-");

// The ratio of an increase to its comparison amount, cut to three decimal
// places and held at 999.999 at most; 0 while the comparison amount is 0,
// null while either is null. Reads (comparison amount, increase).
class CRvZ108Ratio : public CRvZ108ZeroNum {
public:
    CRvZ108Ratio(const CRvIdMap& map, int id, const int* reads) : CRvZ108ZeroNum(map, id, reads, 3, 3) {}

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD comparison = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD increase = GetBCDValue(ReadAt(1));
        if (comparison.IsNull() || increase.IsNull())
            return 1;
        if (comparison == CCmxIsValueBCD(0)) {
            m_Value = CCmxIsValueBCD(0);
            return 1;
        }
        const CCmxIsValueBCD ratio = CmxRoundBCD(increase / comparison, -3, CMX_ROUND_DOWN);
        const CCmxIsValueBCD cap = Rate("999.999");
        m_Value = ratio > cap ? cap : ratio;
        return 1;
    }
};

RV_ITEM(CRvSITE_Z10800_00790, CRvZ108Ratio, 22719, (22717, 22718));
RV_ITEM(CRvSITE_Z10800_00560, CRvZ108Ratio, 22726, (22724, 22725));
RV_ITEM(CRvSITE_Z10800_00160, CRvZ108Ratio, 22730, (22728, 22729));

// Reads (a, b): the smaller of the two.
class CRvZ108Smaller : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ108Smaller(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = z108::Smaller(GetBCDValue(ReadAt(0)), GetBCDValue(ReadAt(1)));
        return 1;
    }
};

RV_ITEM(CRvSITE_Z10800_00830, CRvZ108Smaller, 22731, (22718, 22722));
RV_ITEM(CRvSITE_Z10800_00170, CRvCopy<CIDInputCalcNumber>, 22732, (22800));
RV_ITEM(CRvSITE_Z10800_00180, CRvChain<CCmxIDCalcPlusNumber>, 22733, (22731, 22732), "+-");

// --- rates and credit -----------------------------------------------------------------------------------

// A rate addition of one kind of taxpayer: the rate while the choice is
// the kind and the ratio at position ratio reaches the threshold; with
// fourthToo, also while the fourth comparison's increase equals its
// year's amount and is above 0 (no comparison amount to count). Reads end
// with the choice.
class CRvZ108Addition : public CRvZ108ZeroNum {
public:
    CRvZ108Addition(const CRvIdMap& map, int id, const int* reads, int integers, int decimals, int kind, int ratio,
              const char* threshold, const char* rate, bool fourthToo)
        : CRvZ108ZeroNum(map, id, reads, integers, decimals),
          m_Kind(kind),
          m_Ratio(ratio),
          m_Threshold(threshold),
          m_Rate(rate),
          m_FourthToo(fourthToo)
    {
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (Choice() != m_Kind)
            return 1;
        bool granted = GetBCDValue(ReadAt(m_Ratio)) >= Rate(m_Threshold);
        if (m_FourthToo) {
            const CCmxIsValueBCD increase = Num(22729);
            granted = granted || (Num(22727) == increase && increase > CCmxIsValueBCD(0));
        }
        if (granted)
            m_Value = Rate(m_Rate);
        return 1;
    }
    int m_Kind;
    int m_Ratio;
    const char* m_Threshold;
    const char* m_Rate;
    bool m_FourthToo;
};

RV_ITEM(CRvSITE_Z10800_00840, CRvZ108Addition, 22734, (22726, 22745), 1, 1, kNotSmallBusiness, 0, "0.04", "0.1", false);
RV_ITEM(CRvSITE_Z10800_00850, CRvZ108Addition, 22735, (22727, 22729, 22730, 22745), 1, 2, kNotSmallBusiness, 2, "0.20",
        "0.05", true);
RV_ITEM(CRvSITE_Z10800_00860, CRvZ108Addition, 22737, (22719, 22745), 1, 2, kSmallBusiness, 0, "0.025", "0.15", false);
RV_ITEM(CRvSITE_Z10800_00870, CRvZ108Addition, 22738, (22727, 22729, 22730, 22745), 1, 1, kSmallBusiness, 2, "0.10",
        "0.1", true);

// The credit of one kind of taxpayer, only while the choice is the kind: 0
// while the ratio at position 0 is below the threshold, else the base
// (22733) times 0.15 plus the two additions, cut to whole yen; null while
// the base is. Reads (ratio, 22733, addition, addition, 22745).
class CRvZ108Credit : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ108Credit(const CRvIdMap& map, int id, const int* reads, int kind, const char* threshold)
        : CRvCalc(map), m_Kind(kind), m_Threshold(threshold)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        if (Num(kChoice).GetInt() != m_Kind)
            return 1;
        if (GetBCDValue(ReadAt(0)) < Rate(m_Threshold)) {
            m_Value = CCmxIsValueBCD(0);
            return 1;
        }
        const CCmxIsValueBCD base = GetBCDValue(ReadAt(1));
        if (!base.IsNull())
            m_Value = z108::Whole(base * ((Rate("0.15") + GetBCDValue(ReadAt(2))) + GetBCDValue(ReadAt(3))));
        return 1;
    }
    int m_Kind;
    const char* m_Threshold;
};

RV_ITEM(CRvSITE_Z10800_00210, CRvZ108Credit, 22736, (22726, 22733, 22734, 22735, 22745), kNotSmallBusiness, "0.03");
RV_ITEM(CRvSITE_Z10800_00880, CRvZ108Credit, 22739, (22719, 22733, 22737, 22738, 22745), kSmallBusiness, "0.015");

// --- limit and final credit -----------------------------------------------------------------------------

// The tax base of the limit: the income tax less the dividend credit
// (9066 − 9067) times the share of business and agricultural income
// (7842 + 7851) in the total income 7791, the product formed first and cut
// once to whole yen; 0 while that income is below 0; null while 7791 is null
// or 0.
class CRvSITE_Z10800_00220 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 22740;
    static constexpr int kReads[] = {9066, 9067, 7842, 7851, 7791, -1};
    explicit CRvSITE_Z10800_00220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD zero(0);
        const CCmxIsValueBCD business = Num(7842) + Num(7851);
        if (!business.IsNull() && business < zero) {
            m_Value = zero;
            return 1;
        }
        const CCmxIsValueBCD total = Num(7791);
        if (!total.IsNull() && total != zero)
            m_Value = CmxMulDivBCD(Num(9066) - Num(9067), business, total, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// 20 percent of the tax base; the base class cuts it to whole yen.
class CRvSITE_Z10800_00230 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 22741;
    static constexpr int kReads[] = {22740, -1};
    explicit CRvSITE_Z10800_00230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, CMX_ROUND_DOWN);
    }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD base = Num(22740);
        if (!base.IsNull())
            m_Value = (base * CCmxIsValueBCD(20)) / CCmxIsValueBCD(100);
        return 1;
    }
};

// The credit within its limit: the smaller of the credit of the taxpayer's
// kind and the limit (for any choice but 1 the small business's credit,
// which is null unless the choice is 0).
class CRvSITE_Z10800_00240 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 22742;
    static constexpr int kReads[] = {22736, 22739, 22741, 22745, -1};
    explicit CRvSITE_Z10800_00240(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int credit = Num(kChoice).GetInt() == kNotSmallBusiness ? 22736 : 22739;
        m_Value = z108::Smaller(Num(credit), Num(22741));
        return 1;
    }
};

RV_ITEM(CRvSITE_Z10800_00260, CRvChain<CCmxIDCalcPlusNumber>, 22744, (22742, 22743), "+-");

// The choice in words.
class CRvSITE_Z10800_90600 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 22747;
    static constexpr int kReads[] = {22745, -1};
    explicit CRvSITE_Z10800_90600(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(CString(Num(kChoice).GetInt() == kSmallBusiness ? "中小企業者に該当する"
                                                                                     : "中小企業者に該当しない"));
        return 1;
    }
};

}  // namespace

// The small-business choice: 0 (a small business) at first.
RV_MAKE(22745, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z10800.items.inc"
