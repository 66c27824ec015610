// Amounts that the credit statements and page 1 of return form B take from
// the return calculation: the income total of the salary-increase credit,
// and the foreign tax credits net of page 1's amounts, in whole hundreds.
#include "DataModel/forms/core/SICM/RvSICM_DeductionRules.h"

namespace {

CCmxIsValueBCD At(int id)
{
    return CIDObject::zGetBCDValue(id, 0);
}

// Half an amount with the fraction of a yen dropped, a negative result 0;
// null stays null.
CCmxIsValueBCD HalfNotBelowZero(const CCmxIsValueBCD& v)
{
    return v.IsNull() ? v : RvSICMYenDown(v / CCmxIsValueBCD(2)).MinusToZero();
}

// An amount of 0 or more cut to whole hundreds; a negative one (or null) as
// it is.
CCmxIsValueBCD Hundreds(const CCmxIsValueBCD& z)
{
    return z >= CCmxIsValueBCD(0) ? CmxRoundBCD(z, 2, CMX_ROUND_DOWN) : z;
}

// The income total of the salary-increase credit: the incomes of section A
// of the income-by-kind sheet and the short-term total transfers, each not
// below 0, and half of the long-term total transfers and of the dialog
// D3120's income.
class CRvSICM_05800 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7791;
    static constexpr int kReads[] = {7842, 7851, 7859, 7865, 7873, 7885, 3049, 3051, 7893, 3061, 3063, 3076, -1};
    explicit CRvSICM_05800(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD terms[] = {
            (At(7842) + At(7851)).MinusToZero(), At(7859).MinusToZero(), At(7865).MinusToZero(),
            At(7873).MinusToZero(),              At(7885).MinusToZero(), (At(3049) - At(3051)).MinusToZero(),
            At(7893).MinusToZero(),              HalfNotBelowZero(At(3061) - At(3063)), HalfNotBelowZero(At(3076)),
        };
        CCmxIsValueBCD v;
        for (const CCmxIsValueBCD& t : terms)
            v = v + t;
        m_Value = v;
        return 1;
    }
};

// A foreign tax credit statement's roles: its income tax R1 less its credits
// R2 to R4, and its reconstruction tax R5 less its credit R6.
struct RvSICMForeignCredit {
    int r1, r2, r3, r4, r5, r6;
};

// The tax due with the credit of the statement: the income tax less its
// three credits, plus the reconstruction tax less its credit, less the tax
// withheld 9097; cut to whole hundreds when it is 0 or more. The statement's
// taxes are those after the 2024 fixed-amount reduction, which its credits
// come after (Special Taxation Measures Act art. 41-3-3), so the reduction
// is not taken again here.
class CRvSICMForeignCreditItem : public CRvCalc<CIDCalcNumber> {
public:
    CRvSICMForeignCreditItem(const CRvIdMap& map, int id, const int* reads, const RvSICMForeignCredit& roles)
        : CRvCalc(map), m_Roles(roles)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const RvSICMForeignCredit& r = m_Roles;
        const CCmxIsValueBCD c = At(Id(r.r1)) - ((At(Id(r.r2)) + At(Id(r.r3))) + At(Id(r.r4)));
        const CCmxIsValueBCD d = At(Id(r.r5)) - At(Id(r.r6));
        m_Value = Hundreds((c + d) - At(Id(9097)));
        return 1;
    }

private:
    const RvSICMForeignCredit& m_Roles;
};

constexpr RvSICMForeignCredit kResident{11538, 11661, 11663, 11664, 11539, 11662};
constexpr RvSICMForeignCredit kForeignNational{24802, 24925, 24927, 24928, 24803, 24926};
constexpr RvSICMForeignCredit kFirmModule{26677, 26799, 26801, 26802, 26678, 26800};

RV_ITEM(CRvSICM_05810, CRvSICMForeignCreditItem, 7792, (11538, 11661, 11663, 11664, 11539, 11662, 9097), kResident);
RV_ITEM(CRvSICM_05830, CRvSICMForeignCreditItem, 7794, (24802, 24925, 24927, 24928, 24803, 24926, 9097),
        kForeignNational);
RV_ITEM(CRvSICM_05840, CRvSICMForeignCreditItem, 7795, (26677, 26799, 26801, 26802, 26678, 26800, 9097),
        kFirmModule);

// The tax due with the credit for foreign tax at distribution: the income
// tax and the reconstruction tax the statement leaves (both after the
// fixed-amount reduction; the income tax not below 0), less 9097; cut to
// whole hundreds when it is 0 or more.
class CRvSICM_05820 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 7793;
    static constexpr int kReads[] = {11736, 11738, 9097, -1};
    explicit CRvSICM_05820(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        m_Value = Hundreds((At(11736).MinusToZero() + At(11738)) - At(9097));
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/core/SICM/RvSICM_Credits.items.inc"
