// Named texts and the foreign-tax add-on switch.
//
// Every text of the data model that may be translated (choice-list entries,
// sheet names, captions, progress texts) is looked up by a key with the
// default text the program carries; the localised text for the key is the
// answer, or the default text when the key is empty or has none. The lookup
// is made on every call; with no catalogue installed the default text comes
// back.
#pragma once

#include "platform/l10n/Lavessa.h"
#include "platform/mfc/CString.h"

// Makes the localisation component into *out (the caller releases it); 1.
// Each text lookup below makes its own and releases it.
int RvDxGetLocalizeInfo(ILavessaLocalize** out);

// The localised text of a key (named texts and menu texts share the keys of
// the catalogue) or of a message code, else the default text. A null key or
// default text counts as "". The reference stays valid for the life of the
// process, so a caller may keep it; equal texts share one stored copy.
const CString& RvDxGetNamedText(const char* key, const char* defaultText);
const CString& RvDxGetMenuText(const char* key, const char* defaultText);
const CString& RvDxGetMessageText(const char* code, const char* defaultText);

// Reads the number "ForeignTaxAddOn" under "Environment" of the product key
// (SYOTOKU\Rv52). Returns 1 when it could be read, 0 when the key does not
// open or the number is missing or is not a number. The out value is 0 when
// the add-on is on (the number reads 1) and 1 otherwise, failures included.
int RvDxGetForeignTaxValue(int& value);
