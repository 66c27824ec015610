#pragma once
// The captions of the link program's windows: window titles, labels, column
// titles and button names are each looked up by a localisation key with the
// default text the program carries, so that an installed catalogue can give
// them in another language and, without one, the default text is shown.

#include "platform/mfc/CString.h"

// The localised text of the key; the default text when there is none.
CString RvxCaption(const char* key, const char* defaultText);

// The name of a function key by its virtual-key code (13 "Enter", 27 "Esc",
// 112 to 123 "F1" to "F12") as the program carries it; "" for another code.
// Windows are named after it ("keyF3"), so it is never localised.
const char* RvxFunctionKeyDefaultName(int virtualKey);
// The same name localised by the key's name ("VK_RETURN", "VK_ESCAPE",
// "VK_F1" to "VK_F12").
CString RvxFunctionKeyName(int virtualKey);
// The text of a function key's button: its localised name, a blank, the
// caption.
CString RvxFunctionKeyLabel(int virtualKey, const CString& caption);
