// The housing-loan documents' sum counted in units of 30,000 (the dialog of
// the year-end balance documents and the documents' own sheet show it): the
// sum divided by 30,000 and cut to three decimals; null for a null sum.
#pragma once

#include "values/CmxIsValueBCD.h"

inline CCmxIsValueBCD RvxUnitsOf30000(const CCmxIsValueBCD& sum)
{
    if (sum.IsNull())
        return CCmxIsValueBCD();
    return CmxRoundBCD(sum / CCmxIsValueBCD("30000"), -3, CMX_ROUND_DOWN);
}
