// The depreciation amount of an asset row of the two disaster replacement
// statements: the base amount times the percentage over 100, rounded down to
// whole units. The two statements differ in when it stays null.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// When the depreciation amount stays null.
enum class RvZ049Null {
    BothEmpty,    // only while base and percentage are both empty (one empty counts as 0)
    EitherEmpty,  // while either is empty
};

// Reads (base, percentage) of the own row.
class CRvZ049Depreciation : public CRvCalc<CRvRows<CIDInputCalcNumber>> {
public:
    CRvZ049Depreciation(const CRvIdMap& map, int id, const int* reads, RvZ049Null when)
        : CRvCalc(map), m_When(when)
    {
        Register(id, reads);
    }

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD();
        const CCmxIsValueBCD base = GetBCDValue(ReadAt(0));
        const CCmxIsValueBCD percentage = GetBCDValue(ReadAt(1));
        const bool stays = m_When == RvZ049Null::BothEmpty ? base.IsNull() && percentage.IsNull()
                                                           : base.IsNull() || percentage.IsNull();
        if (!stays)
            m_Value = CmxRoundBCD(base * (percentage / CCmxIsValueBCD("100")), 0, CMX_ROUND_DOWN);
        return 1;
    }

private:
    RvZ049Null m_When;
};
