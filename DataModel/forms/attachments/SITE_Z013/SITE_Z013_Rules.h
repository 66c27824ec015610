// What the pages of the residents' foreign tax credit statement share.
#pragma once

#include "DataModel/forms/kit/RvKit.h"

// The smaller of two amounts by the amount comparison: a when a is below b,
// else b. A null amount orders below every value, so the result is null when
// either is null. (Not RvxGetSmalKingaku, which counts a null as 0.)
inline CCmxIsValueBCD RvZ013Smaller(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return a < b ? a : b; }
