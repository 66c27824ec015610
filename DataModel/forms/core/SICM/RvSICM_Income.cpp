// The income amounts of the return: real-estate income before and after the
// land-debt interest and the blue special deduction, salary income with the
// specific-expenditure deduction and the two income-amount adjustment
// deductions (alone and with the further salary amount of page 2), the three
// miscellaneous incomes and their total, the spouse's incomes and a second
// public-pension income for the resident-tax figures. Every read is of row 0.
#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"
#include "DataModel/helpers/choices/RvPrintOutputLists.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/tax/RvKyuyoSyotoku.h"
#include "DataModel/helpers/tax/RvSokusanhyo.h"

namespace {

// The age of an age item as a whole number; 0 when it is not entered.
int AgeOf(const CCmxIsValueBCD& age) { return age.IsNull() ? 0 : age.GetInt(); }

// 1 when the return is form B: the return-kind code of item 5 is not 0 (a
// stored position that matches no row reads form B too).
int IsFormB() { return RvxGetSinkokuKubunSentaku(5, 0) != 0 ? 1 : 0; }

// --- real-estate income ------------------------------------------------------------------------

// Income before the blue special deduction: from the blue or white
// real-estate statement when the entry method takes it from the statement,
// else revenue less expenses less the family-employee deduction.
class CRvSICM_0102A : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7536;
    static constexpr int kReads[] = {2976, 9, 4317, 5233, 7854, 7855, 7857, -1};
    explicit CRvSICM_0102A(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        if (RvxGetSISyoKisaiHouhouSentaku(2976, 0) != 0)
            m_Value = Num(7854) - Num(7855) - Num(7857);
        else
            m_Value = RvAxGetAosiroKubun() != RvAosiroKubunAoiro ? Num(5233) : Num(4317);
        return 1;
    }
};

// Real-estate income as it enters the loss offsetting: a loss is reduced by
// the interest on debt for acquiring land (not below 0); otherwise the income
// less the blue special deduction on a blue return.
class CRvSICM_01020 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7537;
    static constexpr int kReads[] = {7536, 7856, 9, 7858, -1};
    explicit CRvSICM_01020(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(7536);
        const CCmxIsValueBCD interest = Num(7856);
        if (!income.IsNull() && income < CCmxIsValueBCD(0) && !interest.IsNull()) {
            m_Value = interest > CCmxIsValueBCD(0) - income ? CCmxIsValueBCD(0) : income + interest;
            return 1;
        }
        m_Value = RvAxGetAosiroKubun() != RvAosiroKubunAoiro ? income : income - Num(7858);
        return 1;
    }
};

// The full real-estate loss where the land-debt interest reduces it; null
// otherwise.
class CRvSICM_01021 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7538;
    static constexpr int kReads[] = {7536, 7856, -1};
    explicit CRvSICM_01021(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD income = Num(7536);
        if (income < CCmxIsValueBCD(0) && !Num(7856).IsNull())
            m_Value = income;
        return 1;
    }
};

// --- salary income -----------------------------------------------------------------------------

// Salary income after both adjustment deductions; null without a salary
// revenue.
class CRvSICM_01030 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7539;
    static constexpr int kReads[] = {7881, 7547, 7548, 7549, -1};
    explicit CRvSICM_01030(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (!Num(7881).IsNull())
            m_Value = Num(7547) - Num(7548) - Num(7549);
        return 1;
    }
};

RV_ITEM(CRvSICM_01031, CRvChain<CIDCalcNumber>, 7540, (7547, 7548), "+-");
RV_ITEM(CRvSICM_0103A, CRvCopy<CIDCalcNumber>, 7541, (7881));

// Salary income of the salary revenue.
class CRvSICM_0103B : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7542;
    static constexpr int kReads[] = {7541, -1};
    explicit CRvSICM_0103B(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetKyuyoSyotokuKingaku(Num(7541));
        return 1;
    }
};

RV_ITEM(CRvSICM_0103C, CRvChain<CIDCalcNumber>, 7543, (7541, 7542), "+-");

// Half the salary income deduction, fractions of a yen dropped.
class CRvSICM_0103D : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7544;
    static constexpr int kReads[] = {7543, -1};
    explicit CRvSICM_0103D(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD deduction = Num(7543);
        if (!deduction.IsNull())
            m_Value = CmxRoundBCD(deduction * CCmxIsValueBCD("0.5"), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

RV_ITEM(CRvSICM_0103E, CRvChain<CIDCalcNumber>, 7545, (7882, 7544), "+-", RvFloorAtZero);
RV_ITEM(CRvSICM_0103F, CRvChain<CIDCalcNumber>, 7546, (7541, 7543, 7545), "+--", RvFloorAtZero);

// Salary income: after the specific-expenditure deduction when the specific
// expenditures exceed half the salary income deduction, else as it stands.
class CRvSICM_0103G : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7547;
    static constexpr int kReads[] = {7882, 7542, 7544, 7546, -1};
    explicit CRvSICM_0103G(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD expenditures = Num(7882);
        m_Value = !expenditures.IsNull() && expenditures > Num(7544) ? Num(7546) : Num(7542);
        return 1;
    }
};

// Adjustment deduction 1 of a salary revenue, with the flag items of the rule.
class CRvSicmAdjustment1 : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSicmAdjustment1(const CRvIdMap& map, int id, const int* reads, int revenue, int flagA, int flagB)
        : CRvCalc(map), m_Revenue(revenue), m_FlagA(flagA), m_FlagB(flagB)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvxGetSyotokuKingakuChoseiKojo1(Num(m_Revenue), Id(m_FlagA), Id(m_FlagB));
        return 1;
    }

private:
    int m_Revenue;
    int m_FlagA;
    int m_FlagB;
};

// Adjustment deduction 2 of a salary income with the public-pension income.
class CRvSicmAdjustment2 : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSicmAdjustment2(const CRvIdMap& map, int id, const int* reads, int salary, int pension)
        : CRvCalc(map), m_Salary(salary), m_Pension(pension)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvxGetSyotokuKingakuChoseiKojo2(Num(m_Salary), Id(m_Pension));
        return 1;
    }

private:
    int m_Salary;
    int m_Pension;
};

// Salary income of a salary revenue item.
class CRvSicmSalary : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSicmSalary(const CRvIdMap& map, int id, const int* reads, int revenue) : CRvCalc(map), m_Revenue(revenue)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvxGetKyuyoSyotokuKingaku(Num(m_Revenue));
        return 1;
    }

private:
    int m_Revenue;
};

RV_ITEM(CRvSICM_0103H, CRvSicmAdjustment1, 7548, (7541, 2930, 2932), 7541, 2930, 2932);
RV_ITEM(CRvSICM_0103I, CRvSicmAdjustment2, 7549, (7542, 7892), 7542, 7892);

// --- miscellaneous income ----------------------------------------------------------------------

RV_ITEM(CRvSICM_01040, CRvChain<CCmxIDCalcPlusNumber>, 7550, (7892, 7552, 7553), "+++");
RV_ITEM(CRvSICM_01044, CRvCap<CIDCalcNumber>, 7551, (7903, 20637), RvChainPlain);

// Business miscellaneous income: under the home-worker rule the revenue less
// the allowance used against it, else revenue less expenses.
class CRvSICM_01043 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7552;
    static constexpr int kReads[] = {7781, 7903, 7551, 7904, -1};
    explicit CRvSICM_01043(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(7781) ? Num(7903) - Num(7551) : Num(7903) - Num(7904);
        return 1;
    }
};

// Other miscellaneous income: under the home-worker rule the revenue less the
// allowed expenses not used against the business miscellaneous revenue, else
// revenue less expenses.
class CRvSICM_01041 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7553;
    static constexpr int kReads[] = {7782, 7896, 20637, 7903, 7897, -1};
    explicit CRvSICM_01041(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsTrue(7782) ? Num(7896) - (Num(20637) - Num(7903)) : Num(7896) - Num(7897);
        return 1;
    }
};

// Public-pension miscellaneous income of a pension revenue, with the other
// income that selects the bracket and the age (0 when not entered).
class CRvSicmPension : public CRvCalc<CIDCalcNumber> {
protected:
    CRvSicmPension(const CRvIdMap& map, int id, const int* reads, int revenue, int age, int otherIncome)
        : CRvCalc(map), m_Revenue(revenue), m_Age(age), m_OtherIncome(otherIncome)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = RvxGetKotekiNenkinZatsuShotoku(Num(m_Revenue), Num(m_OtherIncome), AgeOf(Num(m_Age)));
        return 1;
    }

private:
    int m_Revenue;
    int m_Age;
    int m_OtherIncome;
};

RV_ITEM(CRvSICM_01042, CRvSicmPension, 7554, (7888, 66, 7788), 7888, 66, 7788);

// --- salary income with the further salary amount of page 2 -----------------------------------

// Salary revenue with the further salary amount of the return form in use.
class CRvSICM_01050 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7555;
    static constexpr int kReads[] = {5, 7881, 8830, 9537, -1};
    explicit CRvSICM_01050(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Num(7881) + (IsFormB() ? Num(9537) : Num(8830));
        return 1;
    }
};

// The further salary amount of the return form in use.
class CRvSICM_01052 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7556;
    static constexpr int kReads[] = {5, 8830, 9537, -1};
    explicit CRvSICM_01052(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = IsFormB() ? Num(9537) : Num(8830);
        return 1;
    }
};

RV_ITEM(CRvSICM_01054, CRvSicmSalary, 7557, (7555), 7555);
RV_ITEM(CRvSICM_01055, CRvSicmSalary, 7558, (7556), 7556);
RV_ITEM(CRvSICM_01056, CRvSicmAdjustment1, 7559, (7555, 2931, 2932), 7555, 2931, 2932);
RV_ITEM(CRvSICM_01057, CRvSicmAdjustment1, 7560, (7556, 2931, 2932), 7556, 2931, 2932);
RV_ITEM(CRvSICM_01058, CRvSicmAdjustment2, 7561, (7557, 7892), 7557, 7892);
RV_ITEM(CRvSICM_01059, CRvSicmAdjustment2, 7562, (7558, 7892), 7558, 7892);
RV_ITEM(CRvSICM_01051, CRvChain<CIDCalcNumber>, 7563, (7557, 7559, 7561), "+--");
RV_ITEM(CRvSICM_01053, CRvChain<CIDCalcNumber>, 7564, (7558, 7560, 7562), "+--");

// --- the spouse's incomes ----------------------------------------------------------------------

RV_ITEM(CRvSICM_01060, CRvChain<CIDCalcNumber>, 7565, (7570, 7573), "++", RvFloorAtZero);
RV_ITEM(CRvSICM_01061, CRvCopy<CIDCalcNumber>, 7566, (7570));
RV_ITEM(CRvSICM_01062, CRvCopy<CIDCalcNumber>, 7567, (7573));

// The spouse's income other than public pensions: the salary income of the
// salary revenue, business income, the other miscellaneous income (a loss
// counts as 0), dividend, real-estate, retirement and other income.
class CRvSICM_01063 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7568;
    static constexpr int kReads[] = {234, 238, 7573, 247, 250, 253, 257, -1};
    explicit CRvSICM_01063(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = RvxGetKyuyoSyotokuKingaku(Num(234)) + Num(238) + Num(7573).MinusToZero() + Num(247) + Num(250) +
                  Num(253) + Num(257);
        return 1;
    }
};

RV_ITEM(CRvSICM_0106A, CRvCopy<CIDCalcNumber>, 7569, (239));
RV_ITEM(CRvSICM_0106B, CRvSicmPension, 7570, (86, 7569, 7568), 7569, 86, 7568);
RV_ITEM(CRvSICM_0106C, CRvCopy<CIDCalcNumber>, 7571, (240));
RV_ITEM(CRvSICM_0106D, CRvCopy<CIDCalcNumber>, 7572, (241));
RV_ITEM(CRvSICM_0106E, CRvChain<CIDCalcNumber>, 7573, (7571, 7572), "+-");

// --- the second public-pension income -----------------------------------------------------------

RV_ITEM(CRvSICM_01070, CRvCopy<CIDCalcNumber>, 7574, (7576));
RV_ITEM(CRvSICM_0107A, CRvCopy<CIDCalcNumber>, 7575, (7888));
RV_ITEM(CRvSICM_0107B, CRvSicmPension, 7576, (66, 7575, 7790), 7575, 66, 7790);

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Income.items.inc"
