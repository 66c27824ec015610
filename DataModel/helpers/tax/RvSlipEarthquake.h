// The earthquake-insurance premiums that the salary withholding slips give,
// summed over every slip (Income Tax Act art. 77 counts the premiums of the
// year, whoever certified them).
//
// A slip gives its premiums paid where it shows them; otherwise its premiums
// are its earthquake deduction less the part of that deduction that is the
// old long-term casualty premiums' (the premium up to 10,000, above it half
// of it plus 5,000 raised to the yen, at most 15,000). Whether the slips'
// premiums can be known at all (no slip shows what was paid while one shows
// the full deduction of 50,000) stays the reader's test.
#pragma once

#include "values/CmxIsValueBCD.h"

// The old long-term casualty part of an earthquake deduction for the casualty
// premiums given; null for null premiums.
CCmxIsValueBCD RvSlipCasualtyPart(const CCmxIsValueBCD& casualty);

// The sum over the rows 0 to rows - 1 of each slip's earthquake premiums, read
// from the items paid (premiums paid), deduction (the deduction shown) and
// casualty (the old long-term casualty premiums): null when every term is.
CCmxIsValueBCD RvSlipEarthquakePremiums(int paid, int deduction, int casualty, int rows);
