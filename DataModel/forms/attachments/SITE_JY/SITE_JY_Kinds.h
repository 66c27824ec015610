// What the pages of the land and building transfer breakdown share: the
// income-kind choice of a column or section and the bracket frame.
#pragma once

#include "DataModel/helpers/choices/RvIncomeKindLists.h"

// An opening parenthesis, ten blanks and a closing one.
inline constexpr const char kRvJyFrame[] = "(          )";

// The income kinds of the separately taxed transfers (pattern 6 of the
// income-kind lists): position 0 "選択なし" (code 1), then the short-term
// general and reduced (14, 15) and the long-term general, specified and
// lightly taxed transfers (16, 17, 18).
inline constexpr int kRvJyKindPattern = 6;
inline constexpr int kRvJyNotChosen = 1;
inline constexpr int kRvJyShortTerm[] = {14, 15, -1};
inline constexpr int kRvJyLongTerm[] = {16, 17, 18, -1};
inline int RvJyKindInitial() { return RvxGetSyotokuSyuruiInitValue(kRvJyKindPattern); }
inline int RvJyKindCode(int id, int row) { return RvxGetSyotokuSyuruiSentaku(kRvJyKindPattern, id, row); }
inline bool RvJyKindChosen(int id, int row) { return RvJyKindCode(id, row) != kRvJyNotChosen; }
inline CString RvJyKindText(int position) { return RvxGetSyotokuSyuruiString(kRvJyKindPattern, position); }
