// Attached sheet 2 of the wage-increase credit statement (sheet Z108F0): the
// part of the year's salaries that the statement's credit base leaves out
// (22800), taken over by the main statement as 22732.
#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z108X0_Rules.h"

namespace {

RV_ITEM(CRvSITE_Z108F0_00030, CRvCopy<CIDCalcNumber>, 22789, (22720));
RV_ITEM(CRvSITE_Z108F0_00120, CRvChain<CIDCalcNumber>, 22797, (22794, 22795, 22796), "+--", RvFloorAtZero);

// 22791 while it is below (22792 + 22793) + 22797, else that sum.
class CRvSITE_Z108F0_00130 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 22798;
    static constexpr int kReads[] = {22791, 22792, 22793, 22797, -1};
    explicit CRvSITE_Z108F0_00130(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = z108::Smaller(Num(22791), (Num(22792) + Num(22793)) + Num(22797));
        return 1;
    }
};

// 22789 × 22798 ÷ 22790, the product formed first and cut once to whole yen
// (the quotient taken first lost a yen where the share is whole); 0 while
// 22790 is 0; null while 22789 or 22790 is null.
class CRvSITE_Z108F0_00140 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 22799;
    static constexpr int kReads[] = {22789, 22790, 22798, -1};
    explicit CRvSITE_Z108F0_00140(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD salaries = Num(22789);
        const CCmxIsValueBCD divisor = Num(22790);
        if (salaries.IsNull() || divisor.IsNull())
            return 1;
        if (divisor == CCmxIsValueBCD(0))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = CmxMulDivBCD(salaries, Num(22798), divisor, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// 20 percent of 22799, cut to whole yen; null while 22799 is.
class CRvSITE_Z108F0_00180 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 22800;
    static constexpr int kReads[] = {22799, -1};
    explicit CRvSITE_Z108F0_00180(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value.Clear();
        const CCmxIsValueBCD base = Num(22799);
        if (!base.IsNull())
            m_Value = z108::Whole((base * CCmxIsValueBCD(20)) / CCmxIsValueBCD(100));
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/SITE_Z108X0/SITE_Z108F0.items.inc"
