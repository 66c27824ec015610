// What the sections of the tax calculation sheet share: the return form that
// a figure of the return's pages 1 and 2 comes from, a sum whose terms are
// those of the return form in use, and an amount that its base rounds.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/choices/RvChoiceListsReturn.h"

// The return form code of the choice item (item 5): 0 for form A, 1 for
// form B, -1 when no form is chosen.
inline int RvNokaFormCode(int id = 5, int row = 0) { return RvxGetSinkokuKubunSentaku(id, row); }

// 0 when the return is on form A, else 1: a figure of pages 1 and 2 comes
// from form B also when no form is chosen. The code function of the items
// that pick by form.
inline int RvNokaFormAOrB(int id, int row) { return RvNokaFormCode(id, row) == 0 ? 0 : 1; }

// The picks of an item that copies the form-A item (second read) or the
// form-B item (third read).
inline constexpr RvPick kRvNokaByForm[] = {{0, 1}, {1, 2}, {-1, -1}};
// The picks of an item that is null on form A and copies its second read
// otherwise.
inline constexpr RvPick kRvNokaFormBOnly[] = {{1, 1}, {-1, -1}};

// An input-or-calculated sum over the reads whose terms depend on the return
// form: the first read is the form choice, formA the chain's op letters on
// form A and formB those on any other form (one letter per read, '.' for a
// read that the form leaves out), with the null rule of the chain.
class CRvNokaFormSum : public CRvChain<CIDInputCalcNumber> {
public:
    CRvNokaFormSum(const CRvIdMap& map, int id, const int* reads, const char* formA, const char* formB)
        : CRvChain(map, id, reads, formA), m_FormA(formA), m_FormB(formB)
    {
    }

protected:
    int Calc() override
    {
        const int choice = ReadAt(0);
        m_Ops = RvNokaFormAOrB(choice, RowOf(choice)) == 0 ? m_FormA : m_FormB;
        return CRvChain::Calc();
    }

private:
    const char* m_FormA;
    const char* m_FormB;
};

// An amount that its base rounds (to the power of ten digits, type 0 down
// and 1 up) after its rule has computed it from the values of its reads, in
// the order of the read list.
class CRvNokaRounded : public CRvCalc<CCmxIDCalcRoundNumber> {
public:
    static constexpr int kMaxReads = 4;
    using Rule = CCmxIsValueBCD (*)(const CCmxIsValueBCD (&values)[kMaxReads]);

    CRvNokaRounded(const CRvIdMap& map, int id, const int* reads, int digits, int type, Rule rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
        Init(digits, type);
    }

protected:
    int Calc() override
    {
        CCmxIsValueBCD values[kMaxReads];
        for (int i = 0; i < ReadCount() && i < kMaxReads; ++i)
            values[i] = GetBCDValue(ReadAt(i));
        m_Value = m_Rule(values);
        return 1;
    }

private:
    Rule m_Rule;
};

// --- the resident tax's levies ----------------------------------------------------------------------

// 1 when the return calculation finds that no resident income levy is due
// (its exemption flag, item 7739, is TRUE).
inline bool RvNokaLevyExempt(int exemptId) { return RvIsTrue(exemptId) == 1; }

// The income levy on the taxable total income at a rate in percent.
struct RvNokaIncomeLevyRule {
    int base;  // the taxable total income
    int rate;  // the rate item, in percent
    int exempt;
};

// 0 under the exemption flag while the base holds a value; else the base
// times the rate item over 100, cut to whole yen (a null rate counts 0);
// null without the base.
class CRvNokaIncomeLevy : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaIncomeLevy(const CRvIdMap& map, int id, const int* reads, const RvNokaIncomeLevyRule& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = Num(m_Rule.base);
        if (base.IsNull())
            return 1;
        if (RvNokaLevyExempt(Id(m_Rule.exempt)))
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = CmxRoundBCD(base * Num(m_Rule.rate) / CCmxIsValueBCD(100), 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    const RvNokaIncomeLevyRule& m_Rule;
};

// A levy that the return calculation computes: 0 under the exemption flag
// while the gate amount holds a value, else a copy of the source.
struct RvNokaLevyCopyRule {
    int gate;
    int source;
    int exempt;
};

class CRvNokaLevyCopy : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvNokaLevyCopy(const CRvIdMap& map, int id, const int* reads, const RvNokaLevyCopyRule& rule)
        : CRvCalc(map), m_Rule(rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (RvNokaLevyExempt(Id(m_Rule.exempt)) && !Num(m_Rule.gate).IsNull())
            m_Value = CCmxIsValueBCD(0);
        else
            m_Value = Num(m_Rule.source);
        return 1;
    }

private:
    const RvNokaLevyCopyRule& m_Rule;
};

// The per-capita levy that the taxpayer owes: 0 while the return calculation
// finds none due (item 7742: exempt by personal status or below the
// per-capita threshold) and the levy holds a value, else the levy as the
// sheet holds it (the municipality's or the prefecture's, typed or as it
// started). The lines that charge a per-capita levy take it so.
inline CCmxIsValueBCD RvNokaPerCapitaOwed(const CCmxIsValueBCD& levy, int noPerCapitaId)
{
    return RvIsTrue(noPerCapitaId) == 1 && !levy.IsNull() ? CCmxIsValueBCD(0) : levy;
}

// A per-capita levy: an input whose initial value the settings give when the
// item is made (3,000 municipal, 1,000 prefectural in the foreign-tax add-on
// modes 1 and 2, else empty).
class CRvNokaPerCapita : public CRvCalc<CIDInputNumber> {
public:
    CRvNokaPerCapita(const CRvIdMap& map, int id, const int* reads, CCmxIsValueBCD (*initial)()) : CRvCalc(map)
    {
        Register(id, reads);
        SetInitialValue(initial());
    }
};
