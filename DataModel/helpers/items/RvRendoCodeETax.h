// Small helpers of item calculations and screens: the amount a detail row of
// the KF1 sheet takes over from other sheets, the next free internal code of
// a row list, the largest internal code of the salary-revenue rows of the
// foreign-national sheets, the test for specified residential property, the
// age in full years, and the telephone number and user ID in the forms that
// electronic filing expects.
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

// The amount linked to the KF1 detail row whose key is given, for target
// item 12454 or 12457: the first of the source sheets' key columns that holds
// the key gives the row whose amounts are taken. Item 18166 (row 0) equal to
// 0 picks the first set of sources, any other value (null included) the
// second. Null when the key is found nowhere or the target takes nothing.
CCmxIsValueBCD RvxGetKF1RendoValue(CCmxIsValueString key, int target);

// The next free code of a row list: the largest of start and the item's row
// values, plus 1; start itself when the item has no rows.
CCmxIsValueBCD RvxGetZASKNaibuCode(int id, int start);

// The largest internal code of the salary-revenue rows (item 24539 over the
// rows of group 24540), at least 1; 1 when there are no rows.
int RvxGetKyuyotouSyunyuKeisanNaibuCode();

// 1 when the property of the row is specified residential property: the flag
// item (-1: none) is on and the text of T1 or of T3, leading blanks removed,
// is "41". T2 and T4 take no part.
int RvxTokuteiKyojuuZaisanHantei(int row, int flagId, int t1, int t2, int t3, int t4);

// Age in full years on the reference date; it increases on the birthday.
// Both dates must be set.
int RvxNanreiKeisan(const CCmxIsValueFmDate& birth, const CCmxIsValueFmDate& reference);

// Splits the telephone text of (source, sourceRow) into the three parts of
// electronic filing (at most 6, 4 and 4 characters, a double-byte character
// counting as one) and writes the non-empty parts into p1, p2 and p3 at the
// target row; the three targets are cleared first.
void RvxETaxCompatibleSplitTelNo(int source, int sourceRow, int p1, int p2, int p3, int targetRow);

// A user ID of exactly 16 single-byte characters as four groups of four
// joined by hyphens; null for anything else (a double-byte character
// included, which the groups would cut in half).
CCmxIsValueString RvxETaxIDSplitByHyphen(CCmxIsValueString id);
