// Small dialogs. D8070 splits a total (2561) over three amounts in the order
// 2568, 2567, 2566 and leaves the rest in 2565; D8220 adds two amounts and
// gives the sum as a ratio of 30,000, each with a text of its own; D5040
// takes over an amount of the special-measure statement and adds a second
// one; D4880 takes over one amount into another.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/tax/RvHousingLoanUnits.h"

namespace {

// --- D8070 ----------------------------------------------------------------------------------------

// The first share: 2568 while the total covers it, else the total; null
// unless both are set.
class CRvDLG_D8070_00040 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 2564;
    static constexpr int kReads[] = {2568, 2561, -1};
    explicit CRvDLG_D8070_00040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(2561);
        const CCmxIsValueBCD first = Num(2568);
        if (!total.IsNull() && !first.IsNull())
            m_Value = total - first >= CCmxIsValueBCD(0) ? first : total;
        return 1;
    }
};

// A later share: what the total leaves after the shares before it (rest R)
// gives the amount while R covers it, else R, never below 0. Null while the
// amount or the total is empty; an empty earlier amount counts as 0.
class CRvLaterShare : public CRvCalc<CIDInputCalcNumber> {
protected:
    explicit CRvLaterShare(const CRvIdMap& map) : CRvCalc(map) {}

    int Share(int amountId, std::initializer_list<int> before)
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = Num(2561);
        CCmxIsValueBCD rest = total;
        for (int id : before)
            rest = rest - Num(id);
        const CCmxIsValueBCD amount = Num(amountId);
        if (amount.IsNull() || total.IsNull())
            return 1;
        const CCmxIsValueBCD zero(0);
        m_Value = rest - amount >= zero ? amount : (rest < zero ? zero : rest);
        return 1;
    }
};

class CRvDLG_D8070_00030 : public CRvLaterShare {
public:
    static constexpr int kId = 2563;
    static constexpr int kReads[] = {2567, 2561, 2568, -1};
    explicit CRvDLG_D8070_00030(const CRvIdMap& map = kRvSameIds) : CRvLaterShare(map) { Register(kId, kReads); }

protected:
    int Calc() override { return Share(2567, {2568}); }
};

class CRvDLG_D8070_00020 : public CRvLaterShare {
public:
    static constexpr int kId = 2562;
    static constexpr int kReads[] = {2561, 2566, 2567, 2568, -1};
    explicit CRvDLG_D8070_00020(const CRvIdMap& map = kRvSameIds) : CRvLaterShare(map) { Register(kId, kReads); }

protected:
    int Calc() override { return Share(2566, {2568, 2567}); }
};

// The rest: the total less the three amounts, never below 0; null while the
// total or the condition 2569 is empty.
class CRvDLG_D8070_00050 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 2565;
    static constexpr int kReads[] = {2561, 2569, 2568, 2567, 2566, -1};
    explicit CRvDLG_D8070_00050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (Num(2569).IsNull() || Num(2561).IsNull())
            return 1;
        m_Value = (Num(2561) - Num(2568) - Num(2567) - Num(2566)).MinusToZero();
        return 1;
    }
};

// --- D8220 ----------------------------------------------------------------------------------------

// The text of an amount item by the format words: null gives an empty text;
// a value the item does not serve leaves the text alone.
int AmountText(int served, const CCmxIsValueBCD& value, CCmxIsValueString& text, short flags, short intDigits,
               short decimals)
{
    if (served == 0)
        return served;
    if (value.IsNull())
        text.Clear();
    else
        text = value.GetString(flags, -1, intDigits, decimals, 0);
    return served;
}

// The sum, shown with comma groups ("45,000").
class CRvDLG_D8220_00030 : public CRvChain<CIDCalcNumber> {
public:
    static constexpr int kId = 2695;
    static constexpr int kReads[] = {2693, 2694, -1};
    explicit CRvDLG_D8220_00030(const CRvIdMap& map = kRvSameIds) : CRvChain(map, kId, kReads, "++") {}

protected:
    int GetString(CCmxIsValueString& value) override
    {
        CCmxIsValueBCD amount;
        const int served = GetBCD(amount);
        return AmountText(served, amount, value, 64, -1, -1);
    }
};

// The ratio of the sum to 30,000, cut to three decimals, shown with two
// ("1.50").
class CRvDLG_D8220_00040 : public CRvCalc<CCmxIDCalcZeroNum> {
public:
    static constexpr int kId = 2696;
    static constexpr int kReads[] = {2695, -1};
    explicit CRvDLG_D8220_00040(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        SetIntegerFigure(2);
        SetDecimalFigure(2);
        SetIntSuppressMode(1, 0);
        SetDecSuppressMode(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = RvxUnitsOf30000(Num(2695));
        return 1;
    }

    int GetString(CCmxIsValueString& value) override
    {
        CCmxIsValueBCD ratio;
        const int served = GetBCD(ratio);
        return AmountText(served, ratio, value, 4, 2, 2);
    }
};

// --- D5040 and D4880 --------------------------------------------------------------------------------

RV_ITEM(CRvDLG_D5040_00020, CRvCopy<CIDInputCalcNumber>, 2506, (22744));
RV_ITEM(CRvDLG_D5040_00040, CRvChain<CIDCalcNumber>, 2508, (2506, 2507), "++");
RV_ITEM(CRvDLG_D4880_00030, CRvCopy<CIDInputCalcNumber>, 2429, (2428));

}  // namespace

// Plain dialog values, made with their initial values.
RV_MAKE(2570, CIDInputNumber, CCmxIsValueBCD("0"))

#include "DataModel/forms/core/DLG/RvDlg_D8070.items.inc"
