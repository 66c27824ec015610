#pragma once
// The window host of the common code on wx: message boxes are our own small
// modal dialog (icon, text, the style's button set with Japanese labels), so
// that all seven button sets, their default button and the Esc key behave the
// same; wx's own message dialog cannot express three of the sets.
//
// The active window and its safe owner are answered as 0 (no window id is
// tracked); a box is owned by the active top-level wx window, and in linked
// mode made transient for the calling window (UiWxAttachToOwner).

#include "platform/ui/UiHost.h"

// The default label of a box's button by its result (IDOK "OK", IDCANCEL
// "キャンセル", ...); null for a result no button set has.
const char* UiWxMessageButtonLabel(unsigned result);
// The label the button shows: the localised text of its key ("MSGBOX_OK",
// "MSGBOX_CANCEL", ...) with the default label; "" for a result no button set
// has.
CString UiWxMessageButtonText(unsigned result);
// The result that Esc (and the window's close button) gives for the style: its
// Cancel button, else its No button, else OK for a lone OK button; 0 when Esc
// does nothing (abort/retry/ignore).
unsigned UiWxMessageEscapeResult(unsigned style);

class CUiWxHost : public CUiHost {
public:
    // Shows the box modally and gives the button pressed; 0 when the toolkit
    // does not run or the style has no valid button set.
    unsigned ShowMessageBox(const UiMessageBoxRequest& request) override;
    // The toolkit's busy cursor over every window; nothing when the toolkit
    // does not run.
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    // The drawing progress window of the toolkit (CUiWxProcessingMsg).
    std::unique_ptr<COrlithProcessingMsg> CreateProcessingMsg(UiWindowId parent) override;
    // The common controls' and the dialog base's windows (WxControls.h); the
    // parent is one of our shown top-level windows. Null while the toolkit
    // does not run.
    std::unique_ptr<CUiEditWindow> CreateEdit(CUiEditEvents& events, DWORD style, const UiRect& rect,
                                              UiWindowId parent, UINT id) override;
    std::unique_ptr<CUiDialogWindow> CreateDialogWindow(UINT templateId, UiWindowId parent) override;

private:
    int m_busy = 0;  // the busy cursors this host began and has not ended
};
