// Rule bases of the foreign tax credit limits and credits, shared by the
// foreign-national credit page and the foreign module's credit sheet: the tax
// taken for the credit, the national and reconstruction limits in the ratio of
// the foreign-source to the total income, the two inhabitant-tax limits at
// their rates with their rate marks, the comparison of the foreign tax of the
// year with the total limit, and the credits capped by the tax left after the
// distribution-time adjustment credit.
#pragma once

#include "DataModel/forms/foreign/FS/RvFSRules.h"
#include "DataModel/helpers/items/RvItemValueOps.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"

// Reads (credit of the distribution-time statement, tax after it, then the
// return's amounts): the tax after the credit while the credit is 1 or more
// (a null credit is not); otherwise the first return amount less the others,
// not below 0 (a disaster reduction above the tax leaves no tax to credit
// against; the income tax also takes off the 2024 fixed-amount reduction,
// which the foreign tax credit comes after, Special Taxation Measures Act
// art. 41-3-3). The return items are read at row 0.
class CRvFSCreditTax : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFSCreditTax(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD credit = NumAt(ReadAt(0), 0);
        if (!credit.IsNull() && !(credit < CCmxIsValueBCD("1"))) {
            m_Value = NumAt(ReadAt(1), 0);
            return 1;
        }
        CCmxIsValueBCD tax = NumAt(ReadAt(2), 0);
        for (int i = 3; i < ReadCount(); ++i)
            tax = tax - NumAt(ReadAt(i), 0);
        m_Value = tax.MinusToZero();
        return 1;
    }
};

// Reads (total income, tax, foreign-source income): tax x foreign-source
// income / total income (the product first), cut toward zero at units;
// null while the total income is null or 0. A foreign-source income below 0
// counts as 0: a foreign loss gives a limit of 0, never a negative credit.
// The readers hold the foreign-source income within the total income.
class CRvFSCreditLimit : public CRvCalc<CIDInputCalcNumber> {
protected:
    CRvFSCreditLimit(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(0), nullptr);
        if (total.IsNull() || total == CCmxIsValueBCD(0))
            return 1;
        const CCmxIsValueBCD foreign = GetBCDValue(ReadAt(2), nullptr).MinusToZero();
        m_Value = CmxRoundBCD(GetBCDValue(ReadAt(1), nullptr) * foreign / total, 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// Reads (national limit, local-limit switch, designated city): null while the
// national limit is null; 0 while the switch is TRUE; else the national
// limit at the designated-city rate or at the ordinary rate. The base cuts
// the result toward zero at units.
class CRvFSCreditLocalLimit : public CRvCalc<CCmxIDCalcRoundNumber> {
protected:
    CRvFSCreditLocalLimit(const CRvIdMap& map, int id, const int* reads, const char* designated, const char* ordinary)
        : CRvCalc(map), m_Designated(designated), m_Ordinary(ordinary)
    {
        Register(id, reads);
        Init(0, 0);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD national = GetBCDValue(ReadAt(0), nullptr);
        if (national.IsNull())
            return 1;
        if (IsTrue(ReadAt(1)))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = national * CCmxIsValueBCD(IsTrue(ReadAt(2)) ? m_Designated : m_Ordinary);
        return 1;
    }
    const char* m_Designated;
    const char* m_Ordinary;
};

// Reads (national limit, local-limit switch, designated city): TRUE while
// the national limit is set, the switch is not TRUE and the designated-city
// flag is TRUE (designated) or is not (ordinary); null otherwise.
class CRvFSCreditRateMarker : public CRvCalc<CIDCalcBOOL> {
protected:
    CRvFSCreditRateMarker(const CRvIdMap& map, int id, const int* reads, bool designated)
        : CRvCalc(map), m_Designated(designated)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBOOL();
        if (GetBCDValue(ReadAt(0), nullptr).IsNull() || IsTrue(ReadAt(1)))
            return 1;
        if ((IsTrue(ReadAt(2)) == 1) == m_Designated)
            m_Value = CCmxIsValueBOOL(1);
        return 1;
    }
    bool m_Designated;
};

// The lines of the comparison of the creditable foreign tax (first read)
// with the total limit (second read).
enum class RvFSCreditExcess { National, Prefectural, Municipal, Total, ExcessTax };

// Reads (foreign tax, total limit, then the line's amounts): with
// d = foreign tax - total limit, the excess limits while d is below 0 (a null
// d counts as below 0), each raised to 0 from below, and their total; the
// excess foreign tax d while d is above 0; null otherwise.
//   National     (.., national limit): national limit - foreign tax
//   Prefectural  (.., prefectural, national, reconstruction limit): the
//                smaller of the prefectural limit and national +
//                reconstruction + prefectural - foreign tax
//   Municipal    (.., municipal limit): the smaller of total - foreign tax
//                and the municipal limit
//   Total        (.., the three excess limits): their sum
class CRvFSCreditComparison : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSCreditComparison(const CRvIdMap& map, int id, const int* reads, RvFSCreditExcess line)
        : CRvCalc(map), m_Line(line)
    {
        Register(id, reads);
    }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD tax = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD total = GetBCDValue(ReadAt(1), nullptr);
        const CCmxIsValueBCD d = tax - total;
        const bool below = d.IsNull() || d < CCmxIsValueBCD(0);
        const bool above = !d.IsNull() && CCmxIsValueBCD(0) < d;
        auto at = [this](int i) { return GetBCDValue(ReadAt(i), nullptr); };
        CCmxIsValueBCD v;
        switch (m_Line) {
        case RvFSCreditExcess::ExcessTax:
            if (above)
                m_Value = d;
            return 1;
        case RvFSCreditExcess::National: v = at(2) - tax; break;
        case RvFSCreditExcess::Prefectural: v = RvFSSmaller(at(2), at(3) + at(4) + at(2) - tax); break;
        case RvFSCreditExcess::Municipal: v = RvFSSmaller(total - tax, at(2)); break;
        case RvFSCreditExcess::Total: v = at(2) + at(3) + at(4); break;
        }
        if (!below)
            return 1;
        if (m_Line != RvFSCreditExcess::Total && !v.IsNull() && v < CCmxIsValueBCD(0))
            v = CCmxIsValueBCD(0);
        m_Value = v;
        return 1;
    }
    RvFSCreditExcess m_Line;
};

// Reads (limit, tax left after the distribution-time credit): the limit while
// no tax left is known, else the smaller of the two by RvxGetSmalKingaku
// (null counted as 0), so that a limit never exceeds the tax left.
class CRvFSCreditCapped : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSCreditCapped(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        const CCmxIsValueBCD limit = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD left = GetBCDValue(ReadAt(1), nullptr);
        m_Value = left.IsNull() ? limit : RvxGetSmalKingaku(limit, left);
        return 1;
    }
};

// Reads (capped national limit, capped reconstruction limit, foreign tax):
// null unless the foreign tax is left over after the income-tax credit (the
// national limit less than the foreign tax, a null limit being less than a
// set tax); then the smaller of what is left over and the reconstruction
// limit by RvxGetSmalKingaku.
class CRvFSCreditReconstruction : public CRvCalc<CIDCalcNumber> {
protected:
    CRvFSCreditReconstruction(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD national = GetBCDValue(ReadAt(0), nullptr);
        const CCmxIsValueBCD tax = GetBCDValue(ReadAt(2), nullptr);
        const bool leftOver = !tax.IsNull() && (national.IsNull() || national < tax);
        if (leftOver)
            m_Value = RvxGetSmalKingaku(tax - national, GetBCDValue(ReadAt(1), nullptr));
        return 1;
    }
};
