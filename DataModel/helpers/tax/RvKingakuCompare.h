// The larger and the smaller of two amounts with the program's own treatment
// of null, the split of an amount into bands between limits, and the
// apportionment of a total over shares with the rounding remainder handed out
// one unit at a time.
//
// For the comparisons a null amount counts as 0, but the operand chosen is
// returned as it is: the larger of null and -5 is null.
#pragma once

#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"

#include <vector>

// The larger amount: when both count as 0, b if a is null, else a; otherwise
// b when a is below b, else a.
CCmxIsValueBCD RvxGetLargeKingaku(CCmxIsValueBCD a, CCmxIsValueBCD b);
// The same for the values of (id1, row1) and (id2, row2).
CCmxIsValueBCD RvxGetLargeKingaku(int id1, int row1, int id2, int row2);

// The smaller amount: when both count as 0, b if a is null, else a; otherwise
// b when a is above b, else a.
CCmxIsValueBCD RvxGetSmalKingaku(CCmxIsValueBCD a, CCmxIsValueBCD b);
CCmxIsValueBCD RvxGetSmalKingaku(int id1, int row1, int id2, int row2);

// Splits the amount into the bands between ascending limits: band 0 is
// min(amount, limit 0), band i is min(amount, limit i) - limit (i-1), the last
// band is amount - the last limit; a band the amount does not reach is null.
// With digits given, each band is cut toward zero at that position
// (CmxRoundBCD mode 0). The bands replace what the output array held.
// Always 1.
int RvxGetLimitValueRound(CCmxIsValueBCD amount, CArray<CCmxIsValueBCD>& limits, CArray<CCmxIsValueBCD>& bands,
                          int* digits);
// The same with every band cut to a multiple of 1,000.
int RvxGetLimitValueRound1000(CCmxIsValueBCD amount, CArray<CCmxIsValueBCD>& limits, CArray<CCmxIsValueBCD>& bands);

// Apportionment: every share that is neither null nor 0 is cut to whole
// units; what the cut shares leave of the total is handed out one unit at a
// time, cyclically, starting with the share whose text form is greatest.
// A total that is null or not above 0 returns the shares unchanged. At most
// 3 x (number of shares) + 1 steps are taken, so a remainder larger than the
// shares can take stays undistributed.
std::vector<CCmxIsValueBCD> RvxGetAnbunAdjustValue(CCmxIsValueBCD total, std::vector<CCmxIsValueBCD> shares);
