// The message box of the common library: always owned by the right top-level
// window. The window side is the installed platform/ui host; without windows
// the box is answered by its default button.
#pragma once

#include "platform/ui/UiHost.h"

// Takes the active window of the calling thread, asks for its safe owner (no
// owner when there is no active window) and shows the box with that owner,
// the text, the caption and the style bits unchanged. Returns the button
// pressed (IDOK, IDYES, ...); 0 when the box can not be shown. Null texts are
// shown as empty texts.
unsigned CmxMessageBox(const char* text, const char* caption, unsigned type);
