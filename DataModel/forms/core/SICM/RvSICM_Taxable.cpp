// The total income, the taxable income, the tax on the long-term land and
// building categories, the total income amount that the income limits of the
// deductions read, and the disaster reduction with its income test.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvStatementLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

#include <vector>

namespace {

// The sum of amounts of several income kinds: while one amount is above 0, a
// loss of another kind counts as 0; when none is above 0 the losses add up.
// Null only when every amount is null.
CCmxIsValueBCD SignRuleSum(std::vector<CCmxIsValueBCD> amounts)
{
    const CCmxIsValueBCD zero(0);
    bool income = false;
    for (const CCmxIsValueBCD& a : amounts)
        income = income || a > zero;
    CCmxIsValueBCD sum;
    for (CCmxIsValueBCD& a : amounts) {
        if (income && !a.IsNull() && a < zero)
            a = zero;
        sum = sum + a;
    }
    return sum;
}

// The amounts of the items (row 0) in order, the first being the sum of the
// ordinary total, the forestry and the retirement income given.
std::vector<CCmxIsValueBCD> KindAmounts(int ordinary, int forestry, int retirement, std::initializer_list<int> others)
{
    std::vector<CCmxIsValueBCD> amounts;
    amounts.push_back((CIDObject::zGetBCDValue(ordinary, 0) + CIDObject::zGetBCDValue(forestry, 0)) +
                      CIDObject::zGetBCDValue(retirement, 0));
    for (int id : others)
        amounts.push_back(CIDObject::zGetBCDValue(id, 0));
    return amounts;
}

// --- total and taxable income ---------------------------------------------------------------------

// The total income: on page 4 the sum of its separate kinds and the land and
// building transfers by the sign rule; on page 3 the ordinary total with the
// forestry and retirement income, the stock and futures kinds and the five
// land and building categories by the sign rule; on form A its page 1's
// total; else the ordinary total after the loss offsetting. May be negative.
class CRvSICM_05020 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7625;
    static constexpr int kReads[] = {375, 371, 9935, 9937, 9945, 9999, 9943, 8136, 8164, 7623, 7990, 8004, 8032, 8068, 8104, 8266, 8330, 8273, 8345, 8287, 8319, 8467, -1};
    explicit CRvSICM_05020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(60)) {
            std::vector<CCmxIsValueBCD> amounts;
            for (int id : {9935, 9937, 9943, 9945, 9999, 8136, 8164})
                amounts.push_back(NumAt(id, 0));
            m_Value = SignRuleSum(amounts);
        } else if (RvAxChkSinkokusyoKubun(50)) {
            m_Value = SignRuleSum(KindAmounts(7623, 8287, 8319, {8266, 8330, 8345, 8273, 7990, 8004, 8032, 8068, 8104}));
        } else if (RvAxChkSinkokusyoKubun(10) || RvAxChkSinkokusyoKubun(20)) {
            m_Value = NumAt(8467, 0);
        } else {
            m_Value = NumAt(7623, 0);
        }
        return 1;
    }
};

// The taxable income of form B without page 3: its page 1's total income
// less its deductions, not below 0; the base cuts it to whole thousands.
class CRvSICM_05010 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 7624;
    static constexpr int kReads[] = {375, 371, 9020, 9063, -1};
    explicit CRvSICM_05010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(3, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(50))
            return 1;
        const CCmxIsValueBCD total = Num(9020);
        if (total.IsNull())
            return 1;
        CCmxIsValueBCD v = total - Num(9063);
        if (v < CCmxIsValueBCD(0))
            v = CCmxIsValueBCD(0);
        m_Value = v;
        return 1;
    }
};

// The tax on a long-term land and building category: up to the bound 10 %,
// above it 15 % less the amount given (no bound: 15 % throughout). The base
// drops the fraction of a yen.
struct RvSICMLongTermTax {
    const char* bound;   // null: one rate
    const char* less;
};

class CRvSICMLongTermTaxItem : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    CRvSICMLongTermTaxItem(const CRvIdMap& map, int id, const int* reads, const RvSICMLongTermTax& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD v = CIDObject::zGetBCDValue(ReadAt(0), 0);
        if (v.IsNull())
            return 1;
        const CCmxIsValueBCD hundred(100);
        if (m_Rule.bound && v <= CCmxIsValueBCD(m_Rule.bound))
            m_Value = v * CCmxIsValueBCD(10) / hundred;
        else
            m_Value = v * CCmxIsValueBCD(15) / hundred - (m_Rule.less ? CCmxIsValueBCD(m_Rule.less) : CCmxIsValueBCD(0));
        return 1;
    }

private:
    const RvSICMLongTermTax& m_Rule;
};

constexpr RvSICMLongTermTax kGeneral{nullptr, nullptr};
constexpr RvSICMLongTermTax kSpecified{"20000000", "1000000"};
constexpr RvSICMLongTermTax kLight{"60000000", "3000000"};

RV_ITEM(CRvSICM_05051, CRvSICMLongTermTaxItem, 7627, (9770), kGeneral);
RV_ITEM(CRvSICM_05052, CRvSICMLongTermTaxItem, 7628, (9772), kSpecified);
RV_ITEM(CRvSICM_05053, CRvSICMLongTermTaxItem, 7629, (9774), kLight);
RV_ITEM(CRvSICM_05050, CRvChain<CIDCalcNumber>, 7626, (7627, 7628, 7629), "+++");

// --- the total income amount ----------------------------------------------------------------------

// The total income amount: on page 3 the ordinary total with the forestry
// and retirement income, the stock and futures kinds and the five land and
// building categories by the sign rule; without page 3 the ordinary total,
// or with page 4 its total income (its annex's while the annex is in the
// return).
class CRvSICM_05090 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7724;
    static constexpr int kReads[] = {375, 371, 7832, 7996, 8010, 8041, 8077, 8113, 8293, 8324, 8270, 8337, 8349, 8277, 10184, 10541, -1};
    explicit CRvSICM_05090(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(50))
            m_Value = SignRuleSum(KindAmounts(7832, 8293, 8324, {8270, 8337, 8349, 8277, 7996, 8010, 8041, 8077, 8113}));
        else if (!RvAxChkSinkokusyoKubun(60))
            m_Value = NumAt(7832, 0);
        else if (RvAxChkSinkokusyoKubun(65))
            m_Value = NumAt(10541, 0);
        else
            m_Value = NumAt(10184, 0);
        return 1;
    }
};

// --- the disaster reduction -----------------------------------------------------------------------

// The income that decides the rate of the disaster reduction: on page 3 as
// the total income amount, over the section C incomes; on page 4 its total
// income (its annex's) less the loss-return chain's amount, not below 0;
// else the ordinary total.
class CRvSICM_05390 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7777;
    static constexpr int kReads[] = {375, 371, 7832, 7993, 8007, 8038, 8074, 8110, 8293, 8324, 8270, 8337, 8349, 8277, 10184, 10541, 7666, -1};
    explicit CRvSICM_05390(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvAxChkSinkokusyoKubun(50))
            m_Value = SignRuleSum(KindAmounts(7832, 8293, 8324, {8270, 8337, 8349, 8277, 7993, 8007, 8038, 8074, 8110}));
        else if (RvAxChkSinkokusyoKubun(60))
            m_Value = RvxNotNullMinusValueToZero(Num(RvAxChkSinkokusyoKubun(65) ? 10541 : 10184) - Num(7666));
        else
            m_Value = NumAt(7832, 0);
        return 1;
    }
};

// The disaster reduction: page 1's tax at the rate of the band of the income
// test (the whole tax up to 5,000,000, half up to 7,500,000, a quarter up to
// 10,000,000; the bounds included), raised to whole yen; null while the
// return's choice says the reduction does not apply, and outside the bands.
class CRvSICM_05360 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7765;
    static constexpr int kReads[] = {5, 8593, 8527, 9186, 9085, 7777, -1};
    explicit CRvSICM_05360(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        struct Band {
            const char* from;
            const char* to;
            const char* rate;
        };
        static constexpr Band kBands[] = {
            {"0", "5000000", "1.0"},
            {"5000001", "7500000", "0.5"},
            {"7500001", "10000000", "0.25"},
        };
        m_Value = CCmxIsValueBCD();
        const bool formA = RvSICMOnFormA();
        if (RvxGetSaigaiGenmenTekiyouSentaku(Id(formA ? 8593 : 9186), 0) == 2)
            return 1;
        const CCmxIsValueBCD tax = Num(formA ? 8527 : 9085);
        const CCmxIsValueBCD income = Num(7777);
        if (tax.IsNull() || income.IsNull())
            return 1;
        for (const Band& b : kBands) {
            if (CCmxIsValueBCD(b.from) <= income && income <= CCmxIsValueBCD(b.to)) {
                m_Value = RvSICMYenUp(tax * CCmxIsValueBCD(b.rate));
                return 1;
            }
        }
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Taxable.items.inc"
