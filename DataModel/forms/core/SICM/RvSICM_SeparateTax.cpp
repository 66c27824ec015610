// The separately taxed categories of a loss return, second half: the excess
// of the income deductions over the deduction base spread over the nine
// categories in its fixed order, the taxable amount of each category cut to
// whole thousands, and the income tax on each category with the totals; also
// the short-term taxes on the working amounts of the return page 3.
#include "DataModel/forms/core/SICM/RvSICM_SeparateRules.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace {

// --- the deduction excess ---------------------------------------------------------------------

// The remaining separate income of all nine categories less the deduction
// base; a negative excess is 0, null stays null.
RV_ITEM(CRvSICM_05060_V1, CRvChain<CIDCalcNumber>, 7684, (7675, 7679, 7680, 7681, 7682, 7683, 7667), "++++++-",
        RvFloorAtZero);

// The chain of the excess, in the statute's order (Income Tax Act art. 87(2),
// Special Taxation Measures Act art. 31(3) with their orders): the
// short-term "一般分" and "軽減分" (their total V2 stands for both later),
// the long-term "一般分", "特定分" and "軽課分", then the general-stock
// transfers, the listed-stock transfers, the listed-stock dividends and the
// futures. The long-term transfers take theirs before the shares and the
// futures, as on page 3.
RV_ITEM(CRvSICM_05060_V2I, CRvSICMShare, 7685, (7684, 7673));
RV_ITEM(CRvSICM_05060_V2K, CRvSICMShare, 7686, (7684, 7685, 7674));
RV_ITEM(CRvSICM_05060_V2, CRvChain<CIDCalcNumber>, 7687, (7685, 7686), "++");
RV_ITEM(CRvSICM_05060_V3I, CRvSICMShare, 7688, (7684, 7687, 7676));
RV_ITEM(CRvSICM_05060_V3T, CRvSICMShare, 7689, (7684, 7687, 7688, 7677));
RV_ITEM(CRvSICM_05060_V3K, CRvSICMShare, 7690, (7684, 7687, 7688, 7689, 7678));
RV_ITEM(CRvSICM_05060_V4, CRvSICMShare, 7691, (7684, 7687, 7688, 7689, 7690, 7680));
RV_ITEM(CRvSICM_05060_V5, CRvSICMShare, 7692, (7684, 7687, 7688, 7689, 7690, 7691, 7681));
RV_ITEM(CRvSICM_05060_V6, CRvSICMShare, 7693, (7684, 7687, 7688, 7689, 7690, 7691, 7692, 7682));
RV_ITEM(CRvSICM_05060_V7, CRvSICMShare, 7694, (7684, 7687, 7688, 7689, 7690, 7691, 7692, 7693, 7683));

// --- taxable amounts by category --------------------------------------------------------------

// Reads (remaining income, share of the excess): their difference, which the
// base cuts to whole thousands after each calculation.
class CRvSICMTaxable : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMTaxable(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        Init(3, 0);
    }

protected:
    int Calc() override
    {
        m_Value = GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1));
        return 1;
    }
};

// The same on a plain base, cut to whole thousands in the calculation itself.
class CRvSICMTaxableCut : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMTaxableCut(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(GetBCDValue(ReadAt(0)) - GetBCDValue(ReadAt(1)), 3, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSICM_05060_W1I, CRvSICMTaxable, 7695, (7673, 7685));
RV_ITEM(CRvSICM_05060_W1K, CRvSICMTaxable, 7696, (7674, 7686));
RV_ITEM(CRvSICM_05060_W2I, CRvSICMTaxable, 7697, (7676, 7688));
RV_ITEM(CRvSICM_05060_W2T, CRvSICMTaxable, 7698, (7677, 7689));
RV_ITEM(CRvSICM_05060_W2K, CRvSICMTaxable, 7699, (7678, 7690));
RV_ITEM(CRvSICM_05060_W3, CRvSICMTaxableCut, 7700, (7680, 7691));
RV_ITEM(CRvSICM_05060_W4, CRvSICMTaxableCut, 7701, (7681, 7692));
RV_ITEM(CRvSICM_05060_W5, CRvSICMTaxable, 7703, (7682, 7693));
RV_ITEM(CRvSICM_05060_W6, CRvSICMTaxable, 7704, (7683, 7694));

// Item 7702: both stock-transfer taxable amounts together.
class CRvSICM_05060_W4X : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7702;
    static constexpr int kReads[] = {7700, 7701, -1};
    explicit CRvSICM_05060_W4X(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = NumAt(7700, 0) + NumAt(7701, 0);
        return 1;
    }
};

// --- tax by category ---------------------------------------------------------------------------

// Reads (taxable amount): the amount times the rate, cut to whole yen; the
// base stores 0 for a negative tax; null without an amount.
class CRvSICMRateTax : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSICMRateTax(const CRvIdMap& map, int id, const int* reads, const char* rate) : CRvCalc(map), m_Rate(rate)
    {
        Register(id, reads);
        SetPlusMode(0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (!amount.IsNull())
            m_Value = CmxRoundBCD(amount * CCmxIsValueBCD(m_Rate), 0, CMX_ROUND_DOWN);
        return 1;
    }
    const char* m_Rate;
};

// A long-term rate: up to the threshold (included) the amount times the
// lower rate, above it the amount times the upper rate less the deduction
// (no threshold: the lower rate throughout).
struct RvSICMLongRate {
    const char* lower;
    const char* threshold;
    const char* upper;
    const char* deduction;
};

// Reads (taxable amount): the tax by the long-term rate, which the base cuts
// to whole yen; null without an amount. A tax is never negative: a negative
// taxable amount gives 0, as the other category taxes do.
class CRvSICMLongTax : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMLongTax(const CRvIdMap& map, int id, const int* reads, RvSICMLongRate rate) : CRvCalc(map), m_Rate(rate)
    {
        Register(id, reads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (amount.IsNull())
            return 1;
        CCmxIsValueBCD tax;
        if (!m_Rate.threshold || amount <= CCmxIsValueBCD(m_Rate.threshold))
            tax = amount * CCmxIsValueBCD(m_Rate.lower);
        else
            tax = amount * CCmxIsValueBCD(m_Rate.upper) - CCmxIsValueBCD(m_Rate.deduction);
        m_Value = CmxRoundBCD(tax, 0, CMX_ROUND_DOWN);
        if (m_Value < CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        return 1;
    }
    RvSICMLongRate m_Rate;
};

constexpr RvSICMLongRate kLongGeneral{"0.15", nullptr, nullptr, nullptr};
constexpr RvSICMLongRate kLongSpecified{"0.1", "20000000", "0.15", "1000000"};
constexpr RvSICMLongRate kLongLight{"0.1", "60000000", "0.15", "3000000"};

RV_ITEM(CRvSICM_05060_X1I, CRvSICMRateTax, 7705, (7695), "0.3");
RV_ITEM(CRvSICM_05060_X1K, CRvSICMRateTax, 7706, (7696), "0.15");
RV_ITEM(CRvSICM_05060_X1, CRvChain<CIDCalcNumber>, 7707, (7705, 7706), "++");
RV_ITEM(CRvSICM_05060_X2I, CRvSICMLongTax, 7708, (7697), kLongGeneral);
RV_ITEM(CRvSICM_05060_X2T, CRvSICMLongTax, 7709, (7698), kLongSpecified);
RV_ITEM(CRvSICM_05060_X2K, CRvSICMLongTax, 7710, (7699), kLongLight);
RV_ITEM(CRvSICM_05060_X2, CRvChain<CIDCalcNumber>, 7711, (7708, 7709, 7710), "+++");
RV_ITEM(CRvSICM_05060_X5, CRvSICMRateTax, 7713, (7703), "0.15");
RV_ITEM(CRvSICM_05060_X6, CRvSICMRateTax, 7714, (7704), "0.15");

// Item 7712: 15 % of both stock-transfer taxable amounts, cut to whole yen,
// never below 0.
class CRvSICM_05060_X4X : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7712;
    static constexpr int kReads[] = {7702, -1};
    explicit CRvSICM_05060_X4X(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = NumAt(7702, 0);
        if (!amount.IsNull())
            m_Value = amount * CCmxIsValueBCD("0.15");
        m_Value = RvxNotNullMinusValueToZero(CmxRoundBCD(m_Value, 0, CMX_ROUND_DOWN));
        return 1;
    }
};

// The short-term taxes on the working amounts of the return page 3.
RV_ITEM(CRvSICM_05070_01, CRvChain<CIDCalcNumber>, 7721, (7722, 7723), "++");
RV_ITEM(CRvSICM_05070_02, CRvSICMRateTax, 7722, (9764), "0.3");
RV_ITEM(CRvSICM_05070_03, CRvSICMRateTax, 7723, (9766), "0.15");

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_SeparateTax.items.inc"
