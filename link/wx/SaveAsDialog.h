#pragma once
// The save dialog of the export file ("名前を付けて保存"): the toolkit's file
// dialog in save mode with the overwrite prompt, the export file filter, the
// default file name and the initial folder the record list gives. A name
// typed without an extension gets ".XML"; when that file exists the user is
// asked before it is taken.

#include "platform/mfc/CString.h"

class wxFileDialog;
class wxWindow;

// IDOK (1) with the chosen full path in chosen; IDCANCEL (2) otherwise.
int RvWxSaveAs(const char* defaultName, const char* folder, CString& chosen, wxWindow* owner);

// The save dialog while it is shown, null otherwise (the toolkit's native
// file dialog is not among its top-level windows, so tests find it here).
wxFileDialog* RvWxShownSaveDialog();
