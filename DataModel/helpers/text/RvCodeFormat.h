// Long codes shown in groups ("1-4-4-4", "4-4-4-4") and the language kind of
// a tax-office name.
#pragma once

#include "DataModel/tables/RvCodeFormatTable.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueString.h"

// The code cut into the groups of the format: each completed group but the
// last is followed by "-" (also when the code ends exactly there), the code's
// characters beyond the last group are dropped. Characters are counted by the
// CP932 walk, so a double-byte character is never split. A kind outside the
// table gives an empty text.
CString RvxGetFormatCodeString(const CString& code, RvxCodeFormatType kind);
// The same on the text of the string item at (itemId, row).
CString RvxGetFormatCodeString(int itemId, int row, RvxCodeFormatType kind);

enum RvZeimuLangType : int {
    RV_ZEIMU_LANG_NONE = 0,   // a null name
    RV_ZEIMU_LANG_LATIN = 1,  // Latin letters only (blanks ignored, the empty name too)
    RV_ZEIMU_LANG_OTHER = 2,  // any other name
};

RvZeimuLangType RvxGetZeimuLangType(const CCmxIsValueString& name);
// The name in the string item at (itemId, row).
RvZeimuLangType RvxGetZeimuLangType(int itemId, int row);
// The tax-office name of the basic information (item 16, row 0).
RvZeimuLangType RvxGetZeimuLangType();
