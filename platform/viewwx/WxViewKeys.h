#pragma once
// The toolkit's keys as the view library names them: the windows of the
// screen frame translate each key event into a virtual-key code and the
// modifier flags of platform/view before anything else sees it.

#include "platform/mfc/Types.h"

// The virtual-key code of a toolkit key code (WXK_F1 ... and the printable
// keys); 0 for a key the view library has no code for.
UINT ViewWxVirtualKey(int wxKeyCode);
// The modifier flags of the view library (1 Shift, 2 Ctrl, 4 Alt) of a key
// event's modifiers (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT).
int ViewWxKeyFlags(int wxModifiers);
