// Resident-tax figures that the tax calculation sheet takes over: the
// prefectural and municipal shares of the tax on land-and-building gains,
// the exemption tests, the municipal and prefectural amounts with the evening
// of the pair, and the stock-transfer categories with their remaining
// deductions.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvFuyouAge.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

namespace {

// --- shares on land-and-building gains ---------------------------------------------------------

// The designated-city flag of the basic information (item 36, row 0); null
// counts as not designated.
bool DesignatedCity()
{
    const CCmxIsValueBOOL flag = CIDObject::zGetBOOLValue(36, 0);
    return !flag.IsNull() && static_cast<int>(flag) != 0;
}

// Reads (taxable amount, 36): the amount times the rate of a designated city
// or of any other, cut to whole yen; the base stores 0 for a negative share;
// null without an amount, whatever the flag.
class CRvSICMCityShare : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSICMCityShare(const CRvIdMap& map, int id, const int* reads, const char* designated, const char* other)
        : CRvCalc(map), m_Designated(designated), m_Other(other)
    {
        Register(id, reads);
        SetPlusMode(0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        if (amount.IsNull())
            return 1;
        const char* rate = DesignatedCity() ? m_Designated : m_Other;
        m_Value = CmxRoundBCD(amount * CCmxIsValueBCD(rate), 0, CMX_ROUND_DOWN);
        return 1;
    }
    const char* m_Designated;
    const char* m_Other;
};

// A long-term share's rates for one kind of city: up to the threshold
// (included) the amount times the lower rate, above it the fixed amount plus
// the part above the threshold times the upper rate; no threshold, the lower
// rate throughout.
struct RvSICMShareRate {
    const char* lower;
    const char* fixed;
    const char* upper;
};
struct RvSICMLongShare {
    const char* threshold;
    RvSICMShareRate designated;
    RvSICMShareRate other;
};

// Reads (taxable amount, 36): the share by the long-term rates, which the
// base cuts to whole yen; null without an amount.
class CRvSICMLongShare : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMLongShare(const CRvIdMap& map, int id, const int* reads, RvSICMLongShare rates)
        : CRvCalc(map), m_Rates(rates)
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
        const RvSICMShareRate& rate = DesignatedCity() ? m_Rates.designated : m_Rates.other;
        if (!m_Rates.threshold || amount <= CCmxIsValueBCD(m_Rates.threshold))
            m_Value = amount * CCmxIsValueBCD(rate.lower);
        else
            m_Value = CCmxIsValueBCD(rate.fixed) +
                      (amount - CCmxIsValueBCD(m_Rates.threshold)) * CCmxIsValueBCD(rate.upper);
        return 1;
    }
    RvSICMLongShare m_Rates;
};

constexpr RvSICMLongShare kGeneralPrefectural{nullptr, {"0.01", nullptr, nullptr}, {"0.02", nullptr, nullptr}};
constexpr RvSICMLongShare kGeneralMunicipal{nullptr, {"0.04", nullptr, nullptr}, {"0.03", nullptr, nullptr}};
constexpr RvSICMLongShare kSpecifiedPrefectural{"20000000", {"0.008", "160000", "0.01"}, {"0.016", "320000", "0.02"}};
constexpr RvSICMLongShare kLightPrefectural{"60000000", {"0.008", "480000", "0.01"}, {"0.016", "960000", "0.02"}};
constexpr RvSICMLongShare kSpecifiedMunicipal{"20000000", {"0.032", "640000", "0.04"}, {"0.024", "480000", "0.03"}};
constexpr RvSICMLongShare kLightMunicipal{"60000000", {"0.032", "1920000", "0.04"}, {"0.024", "1440000", "0.03"}};

// Short-term, prefectural and municipal.
RV_ITEM(CRvSICM_05100, CRvChain<CIDCalcNumber>, 7725, (7726, 7727), "++");
RV_ITEM(CRvSICM_05101, CRvSICMCityShare, 7726, (14701, 36), "0.018", "0.036");
RV_ITEM(CRvSICM_05102, CRvSICMCityShare, 7727, (14703, 36), "0.01", "0.02");
RV_ITEM(CRvSICM_05110, CRvChain<CIDCalcNumber>, 7728, (7729, 7730), "++");
RV_ITEM(CRvSICM_05111, CRvSICMCityShare, 7729, (14701, 36), "0.072", "0.054");
RV_ITEM(CRvSICM_05112, CRvSICMCityShare, 7730, (14703, 36), "0.04", "0.03");

// Long-term, prefectural and municipal.
RV_ITEM(CRvSICM_05120, CRvChain<CIDCalcNumber>, 7731, (7732, 7733, 7734), "+++");
RV_ITEM(CRvSICM_05121, CRvSICMLongShare, 7732, (14706, 36), kGeneralPrefectural);
RV_ITEM(CRvSICM_05122, CRvSICMLongShare, 7733, (14708, 36), kSpecifiedPrefectural);
RV_ITEM(CRvSICM_05123, CRvSICMLongShare, 7734, (14710, 36), kLightPrefectural);
RV_ITEM(CRvSICM_05130, CRvChain<CIDCalcNumber>, 7735, (7736, 7737, 7738), "+++");
RV_ITEM(CRvSICM_05131, CRvSICMLongShare, 7736, (14706, 36), kGeneralMunicipal);
RV_ITEM(CRvSICM_05132, CRvSICMLongShare, 7737, (14708, 36), kSpecifiedMunicipal);
RV_ITEM(CRvSICM_05133, CRvSICMLongShare, 7738, (14710, 36), kLightMunicipal);

// --- exemption tests -------------------------------------------------------------------------

// Item 7739: exempt by personal status or by the income threshold.
class CRvSICM_05140 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7739;
    static constexpr int kReads[] = {7740, 7741, -1};
    explicit CRvSICM_05140(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL(IsTrue(7740) || IsTrue(7741) ? 1 : 0);
        return 1;
    }
};

// A value object that holds a value: the widow and single-parent deductions
// of the sheet are present only when the deduction applies (0 included).
bool HoldsValue(CCmxIsValue* value)
{
    return value && !value->IsNull();
}

// Item 7740: exempt by personal status: disabled, under 18 in resident-tax
// years, or with a resident-tax widow or single-parent deduction, and a
// resident-tax total income of at most 1,350,000 (null: not exempt).
class CRvSICM_05141 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7740;
    static constexpr int kReads[] = {68, 14687, 14688, 7758, 61, 10, -1};
    explicit CRvSICM_05141(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const int disability = RvxGetSyougaisyaKubunSentaku(Id(68), 0);
        const bool disabled = disability == 1 || disability == 2;
        const CCmxIsValueFmDate birth = CIDObject::zGetDateValue(Id(61), 0);
        const bool minor = !birth.IsNull() && RvxAgeCalcJyu(birth, Id(10), 0) < 18;
        const bool widow = HoldsValue(GetIsValue(Id(14687)));
        const bool singleParent = HoldsValue(GetIsValue(Id(14688)));
        const CCmxIsValueBCD income = Num(7758);
        const bool status = disabled || minor || widow || singleParent;
        m_Value = CCmxIsValueBOOL(status && !income.IsNull() && income <= CCmxIsValueBCD("1350000") ? 1 : 0);
        return 1;
    }
};

// The household of the resident tax's two income thresholds: the dependent
// spouse (7805 counts and the relation 98 is "扶養") and each dependant row
// (333) with a name (261) and the relation "扶養" (286), besides the
// taxpayer. The reads 7805, 98, 333, 261, 286 belong to the reader's list.
class CRvSICMHouseholdTest : public CRvCalc<CIDCalcBOOL> {
protected:
    using CRvCalc::CRvCalc;

    // The spouse and the dependants counted.
    CCmxIsValueBCD Counted()
    {
        CCmxIsValueBCD counted(0);
        const CCmxIsValueBOOL spouse = Flag(7805);
        if (!spouse.IsNull() && static_cast<int>(spouse) != 0 && RvxGetHaigushaShinzokuKubunSentaku(Id(98), 0) == 0)
            counted = CCmxIsValueBCD(1);
        const int rows = CIDObject::zGetArraySize(Id(333));
        for (int row = 0; row < rows; ++row)
            if (!TextAt(261, row).IsNull() && RvxGetFuyoShinzokuKubunValue(Id(286), row) == 0)
                counted = counted + CCmxIsValueBCD(1);
        return counted;
    }

    // 350,000 for each member of the household, the taxpayer included, and
    // 100,000, with the addition when anybody besides the taxpayer counts;
    // TRUE while the amount holds a value and is at most that.
    CCmxIsValueBOOL AtMost(const CCmxIsValueBCD& amount, const char* addition)
    {
        const CCmxIsValueBCD counted = Counted();
        CCmxIsValueBCD threshold = (CCmxIsValueBCD(1) + counted) * CCmxIsValueBCD("350000") + CCmxIsValueBCD("100000");
        if (counted > CCmxIsValueBCD(0))
            threshold = threshold + CCmxIsValueBCD(addition);
        return CCmxIsValueBOOL(!amount.IsNull() && amount <= threshold ? 1 : 0);
    }
};

// Item 7741: exempt from the income levy by the income threshold (Local Tax
// Act supplementary provisions art. 3-3): the resident-tax total income
// amount at most 350,000 for each person counted (the taxpayer, a dependent
// spouse, each dependant of relation kind "扶養" with a name), 320,000 more
// when anybody besides the taxpayer is counted, and 100,000 more; a null
// amount is not exempt.
class CRvSICM_05142 : public CRvSICMHouseholdTest {
public:
    static constexpr int kId = 7741;
    static constexpr int kReads[] = {333, 261, 286, 7761, 7805, 98, -1};
    explicit CRvSICM_05142(const CRvIdMap& map = kRvSameIds) : CRvSICMHouseholdTest(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = AtMost(Num(7761), "320000");
        return 1;
    }
};

// Item 7742: the taxpayer owes no per-capita levy, and so no forest
// environment levy (Forest Environment Tax Act: it is levied on those who
// owe the municipal per-capita levy), which the sheet's 1,000-yen line and
// its per-capita levies read: exempt by personal status (7740, Local Tax
// Act art. 295(1)), or a resident-tax total income of at most the
// per-capita threshold (art. 295(3) and its order art. 47-3): 350,000 for
// each member of the household (the taxpayer, a dependent spouse, each
// dependant, counted as for 7741), 100,000, and 210,000 more when anybody
// besides the taxpayer is counted. These are the amounts of a first-class
// municipality; the sheet knows no class of municipality, and its income-levy
// test holds the same amounts everywhere. A null income is not exempt by
// the threshold.
class CRvSICM_05143 : public CRvSICMHouseholdTest {
public:
    static constexpr int kId = 7742;
    static constexpr int kReads[] = {7740, 7758, 333, 261, 286, 7805, 98, -1};
    explicit CRvSICM_05143(const CRvIdMap& map = kRvSameIds) : CRvSICMHouseholdTest(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBOOL status = Flag(7740);
        const bool byStatus = !status.IsNull() && static_cast<int>(status) != 0;
        m_Value = byStatus ? CCmxIsValueBOOL(1) : AtMost(Num(7758), "210000");
        return 1;
    }
};

// --- municipal and prefectural amounts ---------------------------------------------------------

// Reads (taxable total income, rate in percent): their product divided by
// 100, which the base cuts to whole yen; null only when both are null.
class CRvSICMRateShare : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMRateShare(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map)
    {
        Register(id, reads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD product = GetBCDValue(ReadAt(0)) * GetBCDValue(ReadAt(1));
        if (!product.IsNull())
            m_Value = product / CCmxIsValueBCD("100");
        return 1;
    }
};

RV_ITEM(CRvSICM_05153, CRvSICMRateShare, 7747, (14725, 14799));
RV_ITEM(CRvSICM_05154, CRvSICMRateShare, 7748, (14725, 14800));

// A positive amount cut to whole hundreds; 0, negatives and null as they
// are.
CCmxIsValueBCD HundredsWhenPositive(const CCmxIsValueBCD& s)
{
    return !s.IsNull() && s > CCmxIsValueBCD(0) ? CmxRoundBCD(s, 2, CMX_ROUND_DOWN) : s;
}

// The sheet's total of the levy lines (item 14793, row 0) at most 0, null
// included: the amount is 0.
bool NoLevy()
{
    const CCmxIsValueBCD levy = CIDObject::zGetBCDValue(14793, 0);
    return levy.IsNull() || levy <= CCmxIsValueBCD("0");
}

// Item 7745: the municipal amount with the fixed amount and the 1,000-yen
// levy line, cut to whole hundreds, capped at the sheet's own municipal
// amount with the levy line; null without a taxable total income.
class CRvSICM_05151_C : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7745;
    static constexpr int kReads[] = {14725, 7747, 14726, 14792, 14793, 14747, -1};
    explicit CRvSICM_05151_C(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(14725).IsNull())
            return 1;
        const CCmxIsValueBCD s = HundredsWhenPositive((Num(7747) + Num(14726)) + Num(14792));
        m_Value = NoLevy() ? CCmxIsValueBCD("0") : RvxGetSmalKingaku(s, Num(14747) + Num(14792));
        return 1;
    }
};

// Item 7746: the prefectural amount with its fixed amount, cut to whole
// hundreds, capped at the sheet's own prefectural amount.
class CRvSICM_05151_D : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7746;
    static constexpr int kReads[] = {14725, 7748, 14748, 14793, 14769, -1};
    explicit CRvSICM_05151_D(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(14725).IsNull())
            return 1;
        const CCmxIsValueBCD s = HundredsWhenPositive(Num(7748) + Num(14748));
        m_Value = NoLevy() ? CCmxIsValueBCD("0") : RvxGetSmalKingaku(s, Num(14769));
        return 1;
    }
};

// Reads (municipal C, prefectural D): this side of the pair. While both
// have a value and their sum is negative the pair is evened out to sum to 0
// (the positive one kept, the negative one its negation), or both are 0 when
// both are negative; otherwise each side as it is.
class CRvSICMPairSide : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMPairSide(const CRvIdMap& map, int id, const int* reads, bool municipal) : CRvCalc(map), m_Municipal(municipal)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD c = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD d = GetBCDValue(ReadAt(1));
        const CCmxIsValueBCD zero(0);
        if (c.IsNull() || d.IsNull() || !(c + d < zero)) {
            m_Value = m_Municipal ? c : d;
        } else if (c < zero && d < zero) {
            m_Value = zero;
        } else if (c < zero) {
            m_Value = m_Municipal ? d * CCmxIsValueBCD(-1) : d;
        } else {
            m_Value = m_Municipal ? c : c * CCmxIsValueBCD(-1);
        }
        return 1;
    }
    bool m_Municipal;
};

RV_ITEM(CRvSICM_05151, CRvSICMPairSide, 7743, (7745, 7746), true);
RV_ITEM(CRvSICM_05152, CRvSICMPairSide, 7744, (7745, 7746), false);

// --- stock-transfer categories -------------------------------------------------------------------

// Reads (5, 375, 371, page-4 amount, remaining income, income by kind): null
// on return form A; with page 4 the remaining income after the carried-forward
// loss (null while the page-4 amount is null); else the income by kind.
class CRvSICMStockIncome : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMStockIncome(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvxGetSinkokuKubunSentaku(Id(5), 0) == 0)
            return 1;
        if (RvAxChkSinkokusyoKubun(60) == 1) {
            if (!GetBCDValue(ReadAt(3)).IsNull())
                m_Value = GetBCDValue(ReadAt(4));
            return 1;
        }
        m_Value = GetBCDValue(ReadAt(5));
        return 1;
    }
};

RV_ITEM(CRvSICM_05162_1, CRvSICMStockIncome, 7755, (5, 375, 371, 9935, 7680, 8270));
RV_ITEM(CRvSICM_05162_2, CRvSICMStockIncome, 7756, (5, 375, 371, 9937, 7681, 8337));

// A value at most 0 as null; null as it is.
CCmxIsValueBCD NullWhenNotPositive(const CCmxIsValueBCD& v)
{
    return !v.IsNull() && v <= CCmxIsValueBCD(0) ? CCmxIsValueBCD() : v;
}

// Reads (deductions left, category income): the deductions still left after
// the category, null once nothing is left; a category that is not positive
// takes nothing.
class CRvSICMDeductionsLeft : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMDeductionsLeft(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD taken = NullWhenNotPositive(GetBCDValue(ReadAt(1)));
        m_Value = NullWhenNotPositive(GetBCDValue(ReadAt(0)) - taken);
        return 1;
    }
};

// The deductions left before the general-stock category: what the sheet's
// carry (14709, the deductions left after the long-term "特定分") leaves
// after the long-term "軽課分" (14676), the last of the land-and-building
// categories, which take theirs before the shares (Local Tax Act art. 34 and
// 314-2 with the separate-taxation articles of its supplementary provisions
// and their orders, as the income tax does).
RV_ITEM(CRvSICM_05161_A3a, CRvSICMDeductionsLeft, 7753, (14709, 14676));
RV_ITEM(CRvSICM_05161_A3b, CRvSICMDeductionsLeft, 7754, (7753, 7755));

// Reads (category income, deductions left before it): the income less the
// deductions, 0 when negative, else cut to whole thousands; null without an
// income.
class CRvSICMStockTaxable : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMStockTaxable(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = GetBCDValue(ReadAt(0));
        if (income.IsNull())
            return 1;
        const CCmxIsValueBCD value = income - GetBCDValue(ReadAt(1));
        m_Value = value < CCmxIsValueBCD(0) ? CCmxIsValueBCD(0) : CmxRoundBCD(value, 3, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSICM_05161_1, CRvSICMStockTaxable, 7751, (7755, 7753));
RV_ITEM(CRvSICM_05161_2, CRvSICMStockTaxable, 7752, (7756, 7754));

// Reads (the sheet's stock-transfer total): the total times the rate, which
// the base cuts to whole yen; null without a total. Nothing reads these two.
class CRvSICMStockRate : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMStockRate(const CRvIdMap& map, int id, const int* reads, const char* rate) : CRvCalc(map), m_Rate(rate)
    {
        Register(id, reads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (!total.IsNull())
            m_Value = total * CCmxIsValueBCD(m_Rate);
        return 1;
    }
    const char* m_Rate;
};

RV_ITEM(CRvSICM_05160_1, CRvSICMStockRate, 7749, (14711), "0.03");
RV_ITEM(CRvSICM_05160_2, CRvSICMStockRate, 7750, (14711), "0.02");

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_ResidentShares.items.inc"
