// The doctors' and dentists' attachment to the blue statement, part 2: the
// expenses of the insurance practice (the statement's expenses less their
// free-care share, corrected for family-employee salaries, a further
// apportioned amount and the bad-debt reserve) and the special case for
// social-insurance medical fees: a deemed expense by bracket of the fees,
// allowed while the fees are at most 50,000,000 and the total revenue at most
// 70,000,000. The adjustment 6063 is what the statement takes over.
//
// The shares come from part 1 (KUTE_IA1) through the ratio row of the chosen
// method (6015 days, 6023 revenue); the expenses from pages 1 and 2 of the
// blue business statement. The copy of the blue statement for other income
// is the same page with every ID 157 above (6189 to 6220), reading part 1's
// copy and the other-income statement (6250, 6282, 6290, 6356): the offset
// copy KUTE_S_IA2.
#include "DataModel/forms/kit/RvKitControls.h"
#include "DataModel/helpers/tax/RvIryouTokurei.h"

RV_OFFSET_COPY(KUTE_S_IA2, CRvKUTE_IA2_, CRvKUTE_S_IA2_, RV_SHIFT(5907, 6063, 157),
               RV_MOVE(3902, 6250) RV_MOVE(3934, 6282) RV_MOVE(3942, 6290) RV_MOVE(4008, 6356), );

namespace {

// --- the free-care share of the expenses ------------------------------------------------------------

// The necessary expenses: cost of sales and the expense total of page 1.
RV_ITEM(CRvKUTE_IA2_20010, CRvChain<CIDInputCalcNumber>, 6032, (3902, 3934), "++");
RV_ITEM(CRvKUTE_IA2_20030, CRvRatioShare<CIDCalcNumber>, 6034, (6032, 6027, 6015, 6023), 6032, 6027, 6015, 6023);
// (20010 − 6033) × share ÷ 100 + 6035, rounded up.
RV_ITEM(CRvKUTE_IA2_20050, CRvShareOfAmount<CIDInputCalcNumber>, 6036, (6032, 6033, 6034, 6035), 6032, 6033, 6034,
        6035);

// The family-employee salaries of page 1 and their free-care share.
RV_ITEM(CRvKUTE_IA2_20060, CRvCopy<CIDCalcNumber>, 6037, (3942));
RV_ITEM(CRvKUTE_IA2_20070, CRvRatioShare<CIDCalcNumber>, 6038, (6037, 6027, 6015, 6023), 6037, 6027, 6015, 6023);
RV_ITEM(CRvKUTE_IA2_20080, CRvShareOfAmount<CIDInputCalcNumber>, 6039, (6037, 6038), 6037, -1, 6038, -1);

// Row 20100: 5.5 % of the amount 6040, rounded up; null without it.
class CRvKUTE_IA2_20100 : public CRvCalc<CIDInputCalcNumber> {
public:
    static constexpr int kId = 6041;
    static constexpr int kReads[] = {6040, -1};
    explicit CRvKUTE_IA2_20100(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = Num(6040);
        if (!base.IsNull())
            m_Value = CmxRoundBCD(base * CCmxIsValueBCD(55) / CCmxIsValueBCD(1000), 0, CMX_ROUND_UP);
        return 1;
    }
};

// The further amount 6042 and its free-care share.
RV_ITEM(CRvKUTE_IA2_20120, CRvRatioShare<CIDCalcNumber>, 6043, (6042, 6027, 6015, 6023), 6042, 6027, 6015, 6023);
RV_ITEM(CRvKUTE_IA2_20130, CRvShareOfAmount<CIDInputCalcNumber>, 6044, (6042, 6043), 6042, -1, 6043, -1);

// --- the expenses of the insurance practice -------------------------------------------------------------

RV_ITEM(CRvKUTE_IA2_20140, CRvChain<CIDInputCalcNumber>, 6045, (3902, 3934), "++");
RV_ITEM(CRvKUTE_IA2_20150, CRvCopy<CIDCalcNumber>, 6046, (6036));
RV_ITEM(CRvKUTE_IA2_20160, CRvChain<CIDCalcNumber>, 6047, (6045, 6046), "+-");
RV_ITEM(CRvKUTE_IA2_20170, CRvCopy<CIDCalcNumber>, 6048, (3942));
RV_ITEM(CRvKUTE_IA2_20180, CRvCopy<CIDCalcNumber>, 6049, (6039));
RV_ITEM(CRvKUTE_IA2_20190, CRvCopy<CIDCalcNumber>, 6050, (6042));
RV_ITEM(CRvKUTE_IA2_20200, CRvCopy<CIDCalcNumber>, 6051, (6044));
// The bad-debt reserve amount of page 2.
RV_ITEM(CRvKUTE_IA2_20210, CRvCopy<CIDCalcNumber>, 6052, (4008));
RV_ITEM(CRvKUTE_IA2_20220, CRvCopy<CIDCalcNumber>, 6053, (6041));

// The corrections: the salaries less their free-care share, the further
// amount less its share, and the reserve less row 20100 and less the pair
// 6054 − 6055, this last term never below 0.
class CRvKUTE_IA2_20250 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 6056;
    static constexpr int kReads[] = {6048, 6049, 6050, 6051, 6052, 6053, 6054, 6055, -1};
    explicit CRvKUTE_IA2_20250(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD pair = Num(6054) - Num(6055);
        CCmxIsValueBCD reserve = (Num(6052) - Num(6053)) - pair;
        if (!reserve.IsNull() && reserve < CCmxIsValueBCD(0))
            reserve = CCmxIsValueBCD(0);
        m_Value = (Num(6048) - Num(6049)) + (Num(6050) - Num(6051)) + reserve;
        return 1;
    }
};

// --- the special case for social-insurance medical fees -------------------------------------------------

// The fees: the social-insurance total of column 4 and the further amount.
RV_ITEM(CRvKUTE_IA2_20260, CRvChain<CIDCalcNumber>, 6057, (5986, 5987), "++");
RV_ITEM(CRvKUTE_IA2_20270, CRvHelper<CIDCalcNumber>, 6058, (6057), RvxGetIryouTokureiRitu, RvItemArg(6057));
RV_ITEM(CRvKUTE_IA2_20280, CRvHelper<CIDCalcNumber>, 6059, (6057), RvxGetIryouTokureiKasangaku, RvItemArg(6057));
// fees × rate ÷ 100 + addition, rounded up, within the limits on the fees
// and on the total revenue 6020 of part 1.
RV_ITEM(CRvKUTE_IA2_20290, CRvDeemedExpenses<CIDInputCalcNumber>, 6060, (6057, 6020, 6058, 6059), 6057, 6020, 6058,
        6059);
RV_ITEM(CRvKUTE_IA2_20300, CRvCopy<CIDCalcNumber>, 6061, (6060));

// The actual expenses of the insurance practice, shown only while the
// special case has a computed expense.
class CRvKUTE_IA2_20310 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 6062;
    static constexpr int kReads[] = {6047, 6056, 6061, -1};
    explicit CRvKUTE_IA2_20310(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(6061).IsNull())
            m_Value = Num(6047) + Num(6056);
        return 1;
    }
};

// The adjustment: the computed expense less the actual expenses (negative
// when the actual expenses are the larger).
RV_ITEM(CRvKUTE_IA2_20320, CRvChain<CIDCalcNumber>, 6063, (6061, 6062), "+-");

}  // namespace

#include "DataModel/forms/statements/KUTE_IA2/KUTE_IA2.items.inc"
