// Page 2 of the share transfer statement for specified rights: so far the
// computation block (a product, which page 1 takes as the extra deduction of
// general column A, and a smaller-of) and the halved amounts of the half
// offset, which page 1's main columns take. Each
// main column is reduced by half of the smaller of its own result D and the
// result F of its halving column, rounded down to the yen: D - F / 2 while D
// is at least F, D / 2 while D is below F; both are empty while F is empty or
// not above 0.
#include "DataModel/forms/kit/RvKitStatements.h"

namespace {

// --- computation block ---------------------------------------------------------------------------------

// The product of the two factors, rounded down to the yen; an empty factor
// counts as 0 (empty only while both are).
class CRvSITE_KT2_20170 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12258;
    static constexpr int kReads[] = {12256, 12257, -1};
    explicit CRvSITE_KT2_20170(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = CmxRoundBCD(Num(12256) * Num(12257), 0, CMX_ROUND_DOWN);
        return 1;
    }
};

// The smaller of the two amounts, the first on a tie; an empty amount lies
// below every value, so either empty gives empty.
class CRvSITE_KT2_20210 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12261;
    static constexpr int kReads[] = {12259, 12260, -1};
    explicit CRvSITE_KT2_20210(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        const CCmxIsValueBCD first = Num(12259);
        const CCmxIsValueBCD second = Num(12260);
        m_Value = first > second ? second : first;
        return 1;
    }
};

// --- half offset ---------------------------------------------------------------------------------------

// The halved amount: D - F / 2 (above) or D / 2 (below), empty while F is
// empty or not above 0 or while D lies on the other side of F. An empty D
// counts as 0 and lies below F.
enum class RvHalf { Above, Below };
CCmxIsValueBCD Halved(const CCmxIsValueBCD& d, const CCmxIsValueBCD& f, RvHalf side)
{
    const CCmxIsValueBCD two(2);
    if (f.IsNull() || !(f > CCmxIsValueBCD(0)))
        return CCmxIsValueBCD();
    if (side == RvHalf::Above)
        return d >= f ? CmxRoundBCD(d - f / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
    return d < f ? CmxRoundBCD(d / two, 0, CMX_ROUND_DOWN) : CCmxIsValueBCD();
}

class CRvSITE_KT2_20680 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12262;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20680(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20690 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12263;
    static constexpr int kReads[] = {12101, 12134, -1};
    explicit CRvSITE_KT2_20690(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12101), Num(12134), RvHalf::Below);
        return 1;
    }
};

class CRvSITE_KT2_20220 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12264;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20220(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Above);
        return 1;
    }
};

class CRvSITE_KT2_20230 : public CRvCalc<CIDCalcNumber> {
public:
    static constexpr int kId = 12265;
    static constexpr int kReads[] = {12172, 12245, -1};
    explicit CRvSITE_KT2_20230(const CRvIdMap& map = kRvSameIds) : CRvCalc(map) { Register(kId, kReads); }

protected:
    int Calc() override
    {
        m_Value = Halved(Num(12172), Num(12245), RvHalf::Below);
        return 1;
    }
};

}  // namespace

#include "DataModel/forms/attachments/SITE_KT/SITE_KT2.items.inc"
