#pragma once
// The wx windows of the common controls and of the dialog base that
// CUiWxHost makes: an edit control is a wxTextCtrl whose characters, keys and
// left clicks go to the control's logic first (CUiEditEvents), which decides
// whether the text control's own handling runs; the text shown is the
// logic's. A dialog of a numbered template is a modeless wxDialog with the
// template's localised caption and client size, transient for the calling
// window of a linked run.

#include "platform/ui/UiControls.h"

#include <memory>

class wxTopLevelWindow;

std::unique_ptr<CUiEditWindow> UiWxCreateEdit(CUiEditEvents& events, DWORD style, const UiRect& rect,
                                              wxTopLevelWindow* parent, UINT id);
std::unique_ptr<CUiDialogWindow> UiWxCreateDialogWindow(UINT templateId, wxTopLevelWindow* owner);

// The virtual-key code of a wx key code (Backspace, Delete, Insert and the
// keys of letters and digits); 0 for keys the controls do not know.
unsigned UiWxVirtualKey(int wxKeyCode);
