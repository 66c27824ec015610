// The totals around the loss offsetting: the ordinary income group that the
// offsetting starts from and its amounts after steps 05 to 07, the
// comprehensive transfer and temporary incomes with the long-term and
// temporary parts halved, the aggregate income (from page 4, from return
// form A or by the general rule), the income totals other than public
// pensions around steps 08 to 10, and the flags of the home-worker special
// rule. Every read is of row 0.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"

namespace {

const CCmxIsValueBCD kZero(0);

// Return form A: form kinds 10 and 20 both selected.
int IsFormA() { return RvAxChkSinkokusyoKubun(10) && RvAxChkSinkokusyoKubun(20) ? 1 : 0; }

// A negative amount counts as 0; null stays null.
CCmxIsValueBCD MZ(const CCmxIsValueBCD& amount) { return amount.MinusToZero(); }

// Half of an amount, cut to whole yen.
CCmxIsValueBCD HalfCut(const CCmxIsValueBCD& amount)
{
    return CmxRoundBCD(amount / CCmxIsValueBCD(2), 0, CMX_ROUND_DOWN);
}

// The short-term amount with the long-term amount and the third amount
// added: halved and cut to whole yen while the long-term amount is null or
// not negative (the short-term amount alone when both others are null),
// else added whole.
CCmxIsValueBCD WithHalvedLongTerm(const CCmxIsValueBCD& shortTerm, const CCmxIsValueBCD& longTerm,
                                  const CCmxIsValueBCD& third)
{
    if (longTerm.IsNull() || !(longTerm < kZero)) {
        const CCmxIsValueBCD sum =
            longTerm.IsNull() && third.IsNull() ? shortTerm : shortTerm + (longTerm + third) / CCmxIsValueBCD(2);
        return CmxRoundBCD(sum, 0, CMX_ROUND_DOWN);
    }
    return (shortTerm + longTerm) + third;
}

// The total of amounts of several income kinds: when one is above 0 and
// another below 0, every loss counts as 0; otherwise the plain sum, raised
// to 0 when negative. Null only when every amount is null.
CCmxIsValueBCD SignRuleTotal(std::initializer_list<CCmxIsValueBCD> amounts)
{
    bool gain = false;
    bool loss = false;
    for (const CCmxIsValueBCD& a : amounts) {
        gain = gain || (!a.IsNull() && a > kZero);
        loss = loss || (!a.IsNull() && a < kZero);
    }
    CCmxIsValueBCD sum;
    for (const CCmxIsValueBCD& a : amounts)
        sum = sum + (gain && loss ? MZ(a) : a);
    return MZ(sum);
}

// --- the ordinary income group and the transfer and temporary incomes ---------------------------

// The temporary income before offsetting, halved (null without it).
class CRvSICM_SS_0010 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 7822;
    static constexpr int kReads[] = {7977, -1};
    explicit CRvSICM_SS_0010(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(7977).IsNull())
            m_Value = Num(7977) / CCmxIsValueBCD(2);
        return 1;
    }
};

// The long-term transfer with the temporary income, halved when above 0.
class CRvSICM_SS_0020 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 7823;
    static constexpr int kReads[] = {7955, 7978, -1};
    explicit CRvSICM_SS_0020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD sum = Num(7955) + Num(7978);
        m_Value = !sum.IsNull() && sum > kZero ? HalfCut(sum) : sum;
        return 1;
    }
};

// The comprehensive transfer and temporary income line of the return.
class CRvSICM_SS_0030 : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kId = 7824;
    static constexpr int kReads[] = {7929, 7955, 7978, -1};
    explicit CRvSICM_SS_0030(const CRvIdMap& map = kRvSameIds) : CRvCalc(map)
    {
        Register(kId, kReads);
        Init(0, 0);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD shortTerm = Num(7929);
        const CCmxIsValueBCD longTerm = Num(7955);
        const CCmxIsValueBCD temporary = Num(7978);
        if (shortTerm.IsNull() && longTerm.IsNull() && temporary.IsNull())
            return 1;
        if (longTerm.IsNull() || !(longTerm < kZero))
            m_Value = shortTerm + (longTerm + temporary) / CCmxIsValueBCD(2);
        else
            m_Value = shortTerm + longTerm + temporary;
        return 1;
    }
};

// The ordinary income group after a step: the loss-offset statement's amount
// while that statement (form kind 280) is selected, else the step's after
// item.
class CRvSicmGroupAfter : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSicmGroupAfter(const CRvIdMap& map, int id, const int* reads, int statement, int after)
        : CRvCalc(map), m_Statement(statement), m_After(after)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvAxChkSinkokusyoKubun(280) ? Num(m_Statement) : Num(m_After);
        return 1;
    }

private:
    int m_Statement;
    int m_After;
};

RV_ITEM(CRvSICM_SS_0040S1R, CRvSicmGroupAfter, 7826, (375, 371, 16544, 7825, 7616), 16544, 7825);
RV_ITEM(CRvSICM_SS_0040S2R, CRvSicmGroupAfter, 7828, (375, 371, 16545, 7827, 7617), 16545, 7827);
RV_ITEM(CRvSICM_SS_0040SAR, CRvSicmGroupAfter, 7830, (375, 371, 16546, 7829, 7618), 16546, 7829);

// The ordinary income group before offsetting: on return form A the salary,
// miscellaneous and dividend incomes, else all seven kinds.
class CRvSICM_SS_0040M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7831;
    static constexpr int kReads[] = {7842, 7851, 7859, 7865, 7873, 7885, 7893, 375, 371, -1};
    explicit CRvSICM_SS_0040M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (IsFormA())
            m_Value = Num(7885) + Num(7893) + Num(7873);
        else
            m_Value = Num(7842) + Num(7851) + Num(7859) + Num(7865) + Num(7873) + Num(7885) + Num(7893);
        return 1;
    }
};

// The aggregate income of the return: on return form A the aggregate income
// before the carry-forward deduction, else the amount after it.
class CRvSICM_SS_0050 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7832;
    static constexpr int kReads[] = {375, 371, 7833, 8386, -1};
    explicit CRvSICM_SS_0050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsFormA() ? Num(7833) : Num(8386);
        return 1;
    }
};

// The aggregate income before the carry-forward deduction: from page 4 (its
// total less two of its lines, losses counting as 0), from return form A, or
// the ordinary group after step 07 with the transfer and temporary incomes.
class CRvSICM_SS_0050M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7833;
    static constexpr int kReads[] = {7955, 7978, 7929, 8467, 9999, 9994, 9998, 375, 371, 7829, 7618, -1};
    explicit CRvSICM_SS_0050M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60))
            m_Value = MZ(Num(9999)) - MZ(Num(9994)) - MZ(Num(9998));
        else if (IsFormA())
            m_Value = Num(8467);
        else
            m_Value = Num(7829) + WithHalvedLongTerm(Num(7929), Num(7955), Num(7978));
        return 1;
    }
};

// --- the income totals other than public pensions ------------------------------------------------

// The income that steps 08 to 10 start from: on return form A the dividend
// income, else the five kinds, with the two further amounts of section A (a
// loss counting as 0) and the salary income after the first adjustment
// deduction.
class CRvSICM_05440M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7783;
    static constexpr int kReads[] = {7540, 7842, 7851, 7859, 7865, 7873, 7900, 7907, 375, 371, -1};
    explicit CRvSICM_05440M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD rest = MZ(Num(7907)) + MZ(Num(7900)) + Num(7540);
        if (IsFormA())
            m_Value = Num(7873) + rest;
        else
            m_Value = Num(7842) + Num(7851) + Num(7859) + Num(7865) + Num(7873) + rest;
        return 1;
    }
};

// The amount after step 10 with the total-transfer amounts of section B (the
// long-term and third amounts halved); null on page 4 and on return form A.
class CRvSICM_05450M : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7787;
    static constexpr int kReads[] = {7610, 7786, 7933, 7959, 7982, 375, 371, -1};
    explicit CRvSICM_05450M(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60) || IsFormA())
            return 1;
        m_Value = Num(7786) + WithHalvedLongTerm(Num(7933), Num(7959), Num(7982));
        return 1;
    }
};

// The income of the whole return other than public pensions: from page 4,
// from page 3 with the separately taxed amounts, from return form A, or the
// amount above raised to 0.
class CRvSICM_05460 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7788;
    static constexpr int kReads[] = {9935, 9937, 9943, 9945, 10052, 8136, 8164, 7540, 7787,
                                     7907, 7900, 7990, 8004, 8036,  8072, 8108, 8266, 8273,
                                     8290, 8321, 8330, 8345, 8465,  8466, 375,  371,  -1};
    explicit CRvSICM_05460(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60))
            m_Value = SignRuleTotal({Num(9935), Num(9937), Num(9943), Num(9945), Num(10052), Num(8136), Num(8164)});
        else if (RvAxChkSinkokusyoKubun(50))
            m_Value = SignRuleTotal({(Num(7787) + Num(8290)) + Num(8321), Num(8266), Num(8330), Num(8345), Num(8273),
                                     Num(7990), Num(8004), Num(8036), Num(8072), Num(8108)});
        else if (RvAxChkSinkokusyoKubun(10) || RvAxChkSinkokusyoKubun(20))
            m_Value = Num(7540) + MZ(Num(7907)) + MZ(Num(7900)) + Num(8465) + Num(8466);
        else
            m_Value = MZ(Num(7787));
        return 1;
    }
};

// On page 4 or page 3: the comparison amount X limited by Y less the entered
// amount 14805 while the income above is not negative, else Y less 14805.
class CRvSICM_05700 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7789;
    static constexpr int kReads[] = {7788, 375, 371, 10052, 7787, 10051, 14805, 8319, -1};
    explicit CRvSICM_05700(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(60))
            m_Value = Limited(NumAt(10052, 0), NumAt(10051, 0));
        else if (RvAxChkSinkokusyoKubun(50))
            m_Value = Limited(Num(7787), NumAt(8319, 0));
        return 1;
    }

private:
    CCmxIsValueBCD Limited(const CCmxIsValueBCD& x, const CCmxIsValueBCD& y)
    {
        const CCmxIsValueBCD income = Num(7788);
        const CCmxIsValueBCD rest = y - Num(14805);
        if (income.IsNull() || income < kZero)
            return rest;
        if (x.IsNull() || x < kZero)
            return kZero;
        return x - rest < kZero ? x : rest;
    }
};

RV_ITEM(CRvSICM_05710, CRvChain<CIDCalcNumber>, 7790, (7788, 7789), "+-");

// --- the home-worker special rule ----------------------------------------------------------------

// The amount tested against the limit, while the home-worker statement (form
// kind 7009) is selected.
class CRvSICM_05400 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7778;
    static constexpr int kReads[] = {375, 371, 20630, 3030, 20632, -1};
    explicit CRvSICM_05400(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvAxChkSinkokusyoKubun(7009) == 1)
            m_Value = (NumAt(20630, 0) + NumAt(3030, 0)) + NumAt(20632, 0);
        return 1;
    }
};

// 1 when an amount is at least 1 (a null amount is not).
int AtLeastOne(const CCmxIsValueBCD& amount) { return !amount.IsNull() && amount >= CCmxIsValueBCD(1) ? 1 : 0; }

// The rule applies: lines 00030 or 00050 hold an amount and the tested amount
// is below 550000 (a null tested amount counts as below).
class CRvSICM_05410 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7779;
    static constexpr int kReads[] = {20629, 20631, 7778, -1};
    explicit CRvSICM_05410(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (NumAt(20629, 0).IsNull() && NumAt(20631, 0).IsNull()) {
            m_Value = 0;
            return 1;
        }
        const CCmxIsValueBCD tested = NumAt(7778, 0);
        m_Value = tested.IsNull() || tested < CCmxIsValueBCD("550000") ? 1 : 0;
        return 1;
    }
};

// Under the rule, lines 00090 or 00100 hold at least 1.
class CRvSICM_05420 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7780;
    static constexpr int kReads[] = {7779, 20635, 20636, -1};
    explicit CRvSICM_05420(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(7779) && (AtLeastOne(NumAt(20635, 0)) || AtLeastOne(NumAt(20636, 0))) ? 1 : 0;
        return 1;
    }
};

// Under the rule, line 00110 and the business miscellaneous revenue of the
// dialog both hold at least 1.
class CRvSICM_05520 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7781;
    static constexpr int kReads[] = {7779, 20637, 3029, -1};
    explicit CRvSICM_05520(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(7779) && AtLeastOne(NumAt(20637, 0)) && AtLeastOne(NumAt(3029, 0)) ? 1 : 0;
        return 1;
    }
};

// Under the rule, line 00110 exceeds the dialog revenue by at least 1.
class CRvSICM_05530 : public CRvCalc<CIDCalcBOOL> {
public:
    static constexpr int kId = 7782;
    static constexpr int kReads[] = {7779, 20637, 3029, -1};
    explicit CRvSICM_05530(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD allowance = NumAt(20637, 0);
        m_Value = IsTrue(7779) && AtLeastOne(allowance) && AtLeastOne(allowance - NumAt(3029, 0)) ? 1 : 0;
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Aggregate.items.inc"
