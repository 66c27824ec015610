// The income of a separately taxed land and building category: its balance
// less its special deduction, the deduction taken only up to the balance
// (Special Taxation Measures Act art. 31(1), 32(1) and the special deductions
// of art. 33 to 35). The losses carried from earlier years are set against
// this income, not against the balance before the deduction (Income Tax Act
// art. 70 and 71 as the same act's art. 31(3)(iii), 32(4) and 41-5(4) read
// them).
#pragma once

#include "values/CmxIsValueBCD.h"

// Null with a null balance; a balance of 0 or below (a loss takes no
// deduction) as it is; else the balance less the deduction, not below 0 (a
// null deduction counts as 0).
inline CCmxIsValueBCD RvxGetIncomeAfterSpecialDeduction(const CCmxIsValueBCD& balance,
                                                        const CCmxIsValueBCD& deduction)
{
    const CCmxIsValueBCD zero(0);
    if (balance.IsNull() || balance <= zero)
        return balance;
    return (balance - deduction).MinusToZero();
}
