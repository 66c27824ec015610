// The whole number at the start of a text, read the way the C library's
// atoi reads it, for the items that take the parts of a date from texts.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"

// Leading white space (blank, tab, line feed, vertical tab, form feed,
// carriage return) is skipped, then one optional sign is taken, then the
// decimal digits up to the first other byte: "05" is 5, "12a" 12, "  -3x" -3,
// "+7" 7; a text without digits there ("", "abc", "-", a full-width digit)
// is 0. A number beyond the int range gives INT_MAX or INT_MIN, where atoi's
// result would be undefined.
int RvxLeadingWholeNumber(const CString& text);

// The leading whole number of the text of item id at the row, as an amount;
// null when the text is null.
CCmxIsValueBCD RvxGetLeadingWholeNumber(int id, int row);
