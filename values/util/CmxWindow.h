// Window functions of the common library: the main frame and its status bar,
// and the input-method switches.
#pragma once

#include "platform/ui/UiHost.h"

// The application's main frame window; null when there is none.
CUiMainFrame* CmxGetFrameWindow();
// Sets the text of a status-bar pane of the main frame; nothing without one.
void CmxSetStatusBar(int pane, const char* text);

// The input-method switches work on the main window's input method. This
// platform gives the program no input method to switch (the desktop's input
// method serves every window by itself), so they change nothing and answer
// as for an input method that is closed and can not be opened:
// CmxIMEIsOpen 0, CmxIMEOpen 0, CmxIMEClose 1 (already closed),
// CmxIMEModeChange 0.
int CmxIMEIsOpen();
int CmxIMEOpen();
int CmxIMEClose();
int CmxIMEModeChange();
