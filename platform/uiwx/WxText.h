#pragma once
// Texts cross to the toolkit here: every text inside the system is CP932, the
// toolkit takes and gives Unicode.

#include "platform/mfc/CString.h"

#include <wx/string.h>

// The toolkit's text of a CP932 text; a byte sequence that does not convert is
// shown up to the first bad byte.
wxString UiWxText(const char* cp932);
inline wxString UiWxText(const CString& cp932) { return UiWxText(cp932.GetString()); }
// The CP932 text of the toolkit's text; characters CP932 lacks become "?".
CString UiWxToCp932(const wxString& text);
