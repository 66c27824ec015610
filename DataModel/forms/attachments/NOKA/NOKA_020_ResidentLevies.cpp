// The resident tax of the tax calculation sheet (NOKA_020), fourth section:
// the rates of the municipal and the prefectural income levy, the
// designated-city text, and the levies by income kind in both columns with
// their sums. A designated city (item 36) moves part of each rate from the
// prefectural to the municipal column; the return calculation's exemption
// flag (7739) makes every levy whose base holds a value 0.
#include "DataModel/forms/attachments/NOKA/NOKA_020_Rules.h"

namespace {

// A value by whether the taxpayer lives in a designated city (item 36 TRUE).
struct RvNokaByCity {
    const char* designated;
    const char* other;
};

inline const char* ByCity(const RvNokaByCity& texts, int cityId)
{
    return RvIsTrue(cityId) == 1 ? texts.designated : texts.other;
}

// A levy rate in percent by the designated city; the user may type another.
class CRvNokaRate : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaRate(const CRvIdMap& map, int id, const int* reads, const RvNokaByCity& rates)
        : CRvCalc(map), m_Rates(rates)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(ByCity(m_Rates, Id(36)));
        return 1;
    }

private:
    const RvNokaByCity& m_Rates;
};

constexpr RvNokaByCity kMunicipalRate{"8", "6"};
constexpr RvNokaByCity kPrefecturalRate{"2", "4"};

RV_ITEM(CRvNOKA_020_D3880_SiZei, CRvNokaRate, 14799, (36), kMunicipalRate);
RV_ITEM(CRvNOKA_020_D3880_ToZei, CRvNokaRate, 14800, (36), kPrefecturalRate);

// The designated-city text: "該当" in a designated city, else "非該当".
class CRvNOKA_020_01490 : public CRvCalc<CIDCalcString> {
public:
    static constexpr int kId = 14667;
    static constexpr int kReads[] = {36, -1};
    explicit CRvNOKA_020_01490(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueString(RvIsTrue(Id(36)) == 1 ? "該当" : "非該当");
        return 1;
    }
};

// --- the levies by income kind ---------------------------------------------------------------------

// A levy on a taxable amount at the rate of the designated city or the
// other; with percent the rate is in percent and the product is divided by
// 100.
struct RvNokaLevyRate {
    int base;
    RvNokaByCity rates;
    bool percent = false;
};

// 0 under the exemption flag while the base holds a value; null without the
// base; else the base times the rate.
CCmxIsValueBCD LevyAt(const CCmxIsValueBCD& base, bool exempt, const RvNokaLevyRate& rule, int cityId)
{
    if (base.IsNull())
        return CCmxIsValueBCD();
    if (exempt)
        return CCmxIsValueBCD(0);
    CCmxIsValueBCD levy = base * CCmxIsValueBCD(ByCity(rule.rates, cityId));
    if (rule.percent)
        levy = levy / CCmxIsValueBCD(100);
    return levy;
}

// A levy on CIDCalcNumber, which cuts its product to whole yen itself.
class CRvNokaLevy : public CRvCalc<CIDCalcNumber> {
public:
    CRvNokaLevy(const CRvIdMap& map, int id, const int* reads, const RvNokaLevyRate& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(LevyAt(Num(m_Rule.base), RvNokaLevyExempt(Id(7739)), m_Rule, Id(36)), 0,
                              CMX_ROUND_DOWN);
        return 1;
    }

private:
    const RvNokaLevyRate& m_Rule;
};

// A levy that the user may type over; it cuts its product itself.
class CRvNokaLevyInput : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaLevyInput(const CRvIdMap& map, int id, const int* reads, const RvNokaLevyRate& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(LevyAt(Num(m_Rule.base), RvNokaLevyExempt(Id(7739)), m_Rule, Id(36)), 0,
                              CMX_ROUND_DOWN);
        return 1;
    }

private:
    const RvNokaLevyRate& m_Rule;
};

// A levy whose base class cuts the product to whole yen.
class CRvNokaLevyRounded : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvNokaLevyRounded(const CRvIdMap& map, int id, const int* reads, const RvNokaLevyRate& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = LevyAt(Num(m_Rule.base), RvNokaLevyExempt(Id(7739)), m_Rule, Id(36));
        return 1;
    }

private:
    const RvNokaLevyRate& m_Rule;
};

// The rates of each kind add up to 5 % (shares, dividends, futures) or 10 %
// (forestry, retirement) in both cases.
constexpr RvNokaLevyRate kMunicipalShares{14711, {"0.04", "0.03"}};
constexpr RvNokaLevyRate kMunicipalDividends{14716, {"0.04", "0.03"}};
constexpr RvNokaLevyRate kMunicipalFutures{14718, {"0.04", "0.03"}};
constexpr RvNokaLevyRate kMunicipalForestry{14720, {"0.08", "0.06"}};
constexpr RvNokaLevyRate kMunicipalRetirement{14722, {"0.08", "0.06"}};
constexpr RvNokaLevyRate kPrefecturalShares{14711, {"0.01", "0.02"}};
constexpr RvNokaLevyRate kPrefecturalDividends{14716, {"0.01", "0.02"}};
constexpr RvNokaLevyRate kPrefecturalFutures{14718, {"1.0", "2.0"}, true};
constexpr RvNokaLevyRate kPrefecturalForestry{14720, {"0.02", "0.04"}};
constexpr RvNokaLevyRate kPrefecturalRetirement{14722, {"0.02", "0.04"}};

constexpr RvNokaLevyCopyRule kMunicipalLongTerm{14704, 7735, 7739};
constexpr RvNokaLevyCopyRule kPrefecturalShortTerm{14699, 7725, 7739};
constexpr RvNokaLevyCopyRule kPrefecturalLongTerm{14704, 7731, 7739};
constexpr RvNokaIncomeLevyRule kPrefecturalIncomeLevy{14698, 14800, 7739};

// The municipal column.
RV_ITEM(CRvNOKA_020_00800, CRvNokaLevyCopy, 14729, (7739, 7735, 14704), kMunicipalLongTerm);
RV_ITEM(CRvNOKA_020_00810, CRvNokaLevy, 14730, (14711, 7739, 36), kMunicipalShares);
RV_ITEM(CRvNOKA_020_01430, CRvNokaLevyRounded, 14731, (14716, 7739, 36), kMunicipalDividends);
RV_ITEM(CRvNOKA_020_00820, CRvNokaLevyRounded, 14732, (14718, 7739, 36), kMunicipalFutures);
RV_ITEM(CRvNOKA_020_00830, CRvNokaLevyInput, 14733, (14720, 7739, 36), kMunicipalForestry);
RV_ITEM(CRvNOKA_020_00840, CRvNokaLevyInput, 14734, (14722, 7739, 36), kMunicipalRetirement);
// The municipal income levy: the eight levies.
RV_ITEM(CRvNOKA_020_00850, CRvChain<CIDCalcNumber>, 14735,
        (14727, 14728, 14729, 14730, 14731, 14732, 14733, 14734), "++++++++");

// The prefectural column.
RV_ITEM(CRvNOKA_020_00950, CRvNokaIncomeLevy, 14749, (14698, 7739, 14800), kPrefecturalIncomeLevy);
RV_ITEM(CRvNOKA_020_00960, CRvNokaLevyCopy, 14750, (7739, 7725, 14699), kPrefecturalShortTerm);
RV_ITEM(CRvNOKA_020_00970, CRvNokaLevyCopy, 14751, (7739, 7731, 14704), kPrefecturalLongTerm);
RV_ITEM(CRvNOKA_020_00980, CRvNokaLevy, 14752, (14711, 7739, 36), kPrefecturalShares);
RV_ITEM(CRvNOKA_020_01440, CRvNokaLevyRounded, 14753, (14716, 7739, 36), kPrefecturalDividends);
RV_ITEM(CRvNOKA_020_00990, CRvNokaLevyRounded, 14754, (14718, 7739, 36), kPrefecturalFutures);
RV_ITEM(CRvNOKA_020_01000, CRvNokaLevyInput, 14755, (14720, 7739, 36), kPrefecturalForestry);
RV_ITEM(CRvNOKA_020_01010, CRvNokaLevyInput, 14756, (14722, 7739, 36), kPrefecturalRetirement);
// The prefectural income levy: the eight levies.
RV_ITEM(CRvNOKA_020_01020, CRvChain<CIDCalcNumber>, 14757,
        (14749, 14750, 14751, 14752, 14753, 14754, 14755, 14756), "++++++++");

}  // namespace

#include "DataModel/forms/attachments/NOKA/NOKA_020_ResidentLevies.items.inc"
