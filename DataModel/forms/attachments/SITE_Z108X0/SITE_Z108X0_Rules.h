// Rules that the wage-increase credit statement and its two attached sheets
// share. Every item of the three sheets is single (row 0).
#pragma once

#include "DataModel/forms/kit/RvKit.h"

namespace z108 {

// Whole units: the part below 1 yen is dropped.
inline CCmxIsValueBCD Whole(const CCmxIsValueBCD& v) { return CmxRoundBCD(v, 0, CMX_ROUND_DOWN); }

// The first amount when it is below the second, else the second (a null
// compares below any value, so a null first amount is taken unless the
// second is null too; two equal amounts give the same value either way).
inline CCmxIsValueBCD Smaller(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return a < b ? a : b; }

}  // namespace z108
