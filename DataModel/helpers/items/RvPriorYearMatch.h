// Matching this year's accounts with last year's for the prior-year
// comparison sheets, and how many accounts a sheet shows one to a line.
#pragma once

#include <vector>

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueString.h"

// One account of one year.
struct KamokuData {
    CCmxIsValueString name;
    CCmxIsValueBCD amount;
};

// One line of the comparison: the account name, its amount from the first
// list and from the second, and whether a second-list account joined it.
struct MatchData {
    CCmxIsValueString name;
    CCmxIsValueBCD amount1;
    CCmxIsValueBCD amount2;
    int matched = 0;
};

// Lines of the first list's accounts, in order; each account of the second
// list joins the first still unmatched first-list line of the same name, or
// gets a line of its own at the end. Accounts without name and amount are
// left out.
std::vector<MatchData> RvxZEHIMatch(std::vector<KamokuData>& first, std::vector<KamokuData>& second);

// Of a accounts on b lines: b when a <= b, 2b - a when a <= 2b, else 0. The
// remaining accounts go two to a line after the single ones.
int RvxGetSplitIdx(int accounts, int lines);
