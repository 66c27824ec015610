#pragma once
// The colours of the view library's colour codes on screen, and the font of
// the forms (docs/decisions.md, "Screen frame windows").

#include <wx/colour.h>
#include <wx/font.h>

// The background of colour code 11 (disabled or calculated), 20 (input),
// 21 (automatic calculation) and 22 (overwrite input); the form's
// background for any other code.
wxColour ViewWxColour(int code);
// The form's background, where no control lies.
wxColour ViewWxFormBackground();
// The form font at a zoom percentage: a CJK face that fontconfig finds,
// 12 pixels high at 100 %.
wxFont ViewWxFont(int zoom);
