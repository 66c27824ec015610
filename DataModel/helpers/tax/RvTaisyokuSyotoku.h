// Retirement income by kind of retirement allowance: general allowances
// (halved), short-term allowances (halved only up to 3,000,000) and
// allowances of specified officers (not halved). A kind whose revenue does
// not use up its own retirement income deduction passes the rest of the
// deduction on to the other kinds.
#pragma once

#include "values/CmxIsValueBCD.h"

// Reads the revenues of the retirement-income dialog (items 3247 all, 3237
// short-term, 3242 specified officers) and the deductions that income by kind
// takes over (8302 short-term, 8304 specified officers, 8306 in total), all
// at row 0, and gives the income of each kind. The three outputs are cleared
// first; a kind that is not part of the case stays null.
void RvxGetTaisyokuSyotokuKingaku(CCmxIsValueBCD& general, CCmxIsValueBCD& shortTerm, CCmxIsValueBCD& officer);
