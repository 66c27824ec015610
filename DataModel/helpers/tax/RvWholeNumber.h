// Reading an amount as a whole number without making its text: the item
// helpers that take counts, parts of dates or codes from amounts use this.
#pragma once

#include "values/CmxIsValueBCD.h"

#include <climits>

// True, with the number in out, when the amount is set, has no fraction and
// lies in the int range; false otherwise (out unchanged).
inline bool RvxReadWholeInt(const CCmxIsValueBCD& value, int& out)
{
    if (value.IsNull() || value.IsOverflow())
        return false;
    static_assert(CZoltane::kScaleDigits == 12, "an amount keeps 12 fractional digits");
    constexpr long long kScale = 1000000000000LL;
    const __int128 scaled = value.GetScaled();
    if (scaled % kScale != 0)
        return false;
    const __int128 whole = scaled / kScale;
    if (whole < INT_MIN || whole > INT_MAX)
        return false;
    out = static_cast<int>(whole);
    return true;
}
