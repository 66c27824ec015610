// Salary income after the statutory salary income deduction (the table in
// force from the 2020 tax year) and the two income-amount adjustment
// deductions that depend on it. The functions read items but write none.
#pragma once

#include "values/CmxIsValueBCD.h"

// Salary income of a salary revenue: null for a null or non-positive revenue,
// otherwise the deduction table's income cut to whole yen.
CCmxIsValueBCD RvxGetKyuyoSyotokuKingaku(CCmxIsValueBCD revenue);
// The same for the amount of the item at row 0.
CCmxIsValueBCD RvxGetKyuyoSyotokuKingaku(int id);

// Adjustment deduction 1 (for taxpayers with a specially disabled person or
// a dependant under 23): applies to a revenue above 8,500,000 when the flag
// item A (row 0) is on, or else the flag item B; 150,000 above 10,000,000,
// otherwise a tenth of the revenue above 8,500,000 raised to whole yen. Null
// when it does not apply.
CCmxIsValueBCD RvxGetSyotokuKingakuChoseiKojo1(CCmxIsValueBCD revenue, int flagIdA, int flagIdB);

// Adjustment deduction 2 (salary and public-pension income together): when
// both incomes are set and add up to more than 100,000, each capped at
// 100,000, added, less 100,000. Null otherwise.
CCmxIsValueBCD RvxGetSyotokuKingakuChoseiKojo2(CCmxIsValueBCD salaryIncome, int pensionIncomeId);
