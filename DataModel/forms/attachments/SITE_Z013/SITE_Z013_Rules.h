// What the pages of the residents' foreign tax credit statement share.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// The smaller of two amounts by the amount comparison: a when a is below b,
// else b. A null amount orders below every value, so the result is null when
// either is null. (Not RvxGetSmalKingaku, which counts a null as 0.)
inline CCmxIsValueBCD RvZ013Smaller(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return a < b ? a : b; }

// What remains of an amount carried in. Reads (amount, taken): null while the
// amount is null, else amount - taken.
class CRvZ013Remains : public CRvCalc<CIDCalcNumber> {
public:
    CRvZ013Remains(const CRvIdMap& map, int id, const int* reads) : CRvCalc(map) { Register(id, reads); }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD carried = GetBCDValue(ReadAt(0));
        if (!carried.IsNull())
            m_Value = carried - GetBCDValue(ReadAt(1));
        return 1;
    }
};
