#include "values/util/CmxWindow.h"

CUiMainFrame* CmxGetFrameWindow() { return UiGetHost().GetMainFrame(); }

void CmxSetStatusBar(int pane, const char* text)
{
    if (CUiMainFrame* frame = CmxGetFrameWindow())
        frame->SetStatusBar(pane, text ? text : "");
}

int CmxIMEIsOpen() { return 0; }

int CmxIMEOpen() { return 0; }

int CmxIMEClose() { return 1; }

int CmxIMEModeChange() { return CmxIMEIsOpen() ? CmxIMEClose() : CmxIMEOpen(); }
