// Rules that the futures loss carry-forward table and its five-year variant
// share: the chains with a guard, the deduction of one year's carried loss,
// the results by the sign of this year's income, and the sheet kinds that
// switch the two forms of the table's second section.
#pragma once

#include "DataModel/forms/kit/RvKit.h"
#include "DataModel/helpers/sheets/RvSinkokusyoQueries.h"
#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/helpers/text/RvStringUtilities.h"

namespace skf {

inline constexpr int kPage4Kind = 60;       // the return's page 4
inline constexpr int kPage4AnnexKind = 65;  // the page-4 annex for disaster losses

inline bool Selected(int sheetKind) { return RvAxChkSinkokusyoKubun(sheetKind) != 0; }

// The chain of the reads by their letters ('+' adds, '-' subtracts, any
// other letter reads only), by the amount rules: null only when every
// operand is null. read(i) gives the value of the read at position i.
template <class Read>
CCmxIsValueBCD Chain(int count, const char* signs, Read read)
{
    CCmxIsValueBCD sum;
    for (int i = 0; i < count && signs[i] != '\0'; ++i) {
        if (signs[i] != '+' && signs[i] != '-')
            continue;
        const CCmxIsValueBCD v = read(i);
        sum = signs[i] == '-' ? sum - v : sum + v;
    }
    return sum;
}

// An amount of the table, input or calculated: a chain of the reads
// (letters as Chain has them), null while the read at position guard is
// null.
class CRvSkfChainUnless : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSkfChainUnless(const CRvIdMap& map, int id, const int* reads, int guard, const char* signs)
        : CRvCalc(map), m_Guard(guard), m_Signs(signs)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        if (GetBCDValue(ReadAt(m_Guard)).IsNull())
            return 1;
        m_Value = Chain(ReadCount(), m_Signs, [this](int i) { return GetBCDValue(ReadAt(i)); });
        return 1;
    }
    int m_Guard;
    const char* m_Signs;
};

// A deduction of section 1, on the base that stores a negative result as 0.
// Reads (remaining, loss): the smaller of the two (RvxGetSmalKingaku, the
// remaining income first), null while the loss is null.
class CRvSkfSmallerUnless : public CRvCalc<CCmxIDCalcPlusNumber> {
public:
    CRvSkfSmallerUnless(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD loss = GetBCDValue(ReadAt(1));
        if (!loss.IsNull())
            m_Value = RvxGetSmalKingaku(GetBCDValue(ReadAt(0)), loss);
        return 1;
    }
};

// The deduction of one year's carried loss from the futures income still
// remaining, oldest year first, by the positions of its reads:
//   a       the year's carried amount; while it is null the deduction is null
//   u       the amount taken off it (the loss-offsetting table's share)
//   r, rLess the income remaining before the year: NZ(r - rLess), or NZ(r)
//           when rLess is -1
//   annex   when not null, the letters of the loss-offsetting difference t
//           that the year deducts while the page-4 annex is selected
// Otherwise the deduction is the smaller of the remaining income and
// NZ(a - u) (RvxGetSmalKingaku); the result is never below 0. (NZ of the
// remaining income changes nothing of the result: a remaining income below
// 0 gives 0 either way.)
struct RvSkfDeduction {
    int a;
    int u;
    int r;
    int rLess;
    const char* annex = nullptr;
};

class CRvSkfDeduct : public CRvCalc<CIDInputCalcNumber> {
public:
    CRvSkfDeduct(const CRvIdMap& map, int id, const int* reads, const RvSkfDeduction& rule)
        : CRvCalc(map), m_Rule(&rule)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD a = At(m_Rule->a);
        if (a.IsNull())
            return 1;
        CCmxIsValueBCD v;
        if (m_Rule->annex && Selected(kPage4AnnexKind)) {
            v = Chain(ReadCount(), m_Rule->annex, [this](int i) { return At(i); });
        } else {
            CCmxIsValueBCD r = At(m_Rule->r);
            if (m_Rule->rLess >= 0)
                r = r - At(m_Rule->rLess);
            v = RvxGetSmalKingaku(RvxNotNullMinusValueToZero(r), RvxNotNullMinusValueToZero(a - At(m_Rule->u)));
        }
        m_Value = RvxNotNullMinusValueToZero(v);
        return 1;
    }
    CCmxIsValueBCD At(int position) { return GetBCDValue(ReadAt(position)); }
    const RvSkfDeduction* m_Rule;
};

}  // namespace skf
