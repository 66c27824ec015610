// The apportionment rules of the attached sheet of the small-company share
// deduction statement: percentages with two decimal places and parts of an
// amount in whole units, each rounded down and worked on its own page row.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// Reads (N, D): N ÷ D × 100, rounded down to hundredths; null while N is
// empty or D is empty or 0.
class CRvZ063Percent : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ063Percent(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD n = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD d = GetBCDValue(ReadAt(1));
        if (n.IsNull() || d.IsNull() || d == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxRoundBCD(n / d * CCmxIsValueBCD(100), -2, CMX_ROUND_DOWN);
        return 1;
    }
};

// Reads (A, P): A × (P ÷ 100) in whole units rounded down, P being the
// stored (already rounded) percentage; null while P is empty, 0 while A is.
class CRvZ063PartByPercent : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ063PartByPercent(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD percent = GetBCDValue(ReadAt(1));
        if (percent.IsNull())
            return 1;
        m_Value = CmxRoundBCD(amount * (percent / CCmxIsValueBCD(100)), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// Reads (A, N, D): A × N ÷ D in whole units rounded down, the product
// formed first and the exact share cut once (the quotient N ÷ D taken
// first, at twelve places, lost a unit where the share is whole); null
// while N is empty or D is empty or 0, 0 while A is empty.
class CRvZ063PartByShare : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ063PartByShare(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD amount = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD n = GetBCDValue(ReadAt(1));
        const CCmxIsValueBCD d = GetBCDValue(ReadAt(2));
        if (n.IsNull() || d.IsNull() || d == CCmxIsValueBCD(0))
            return 1;
        m_Value = CmxMulDivBCD(amount, n, d, 0, CMX_ROUND_DOWN);
        return 1;
    }
};
