#pragma once
// The dialog base of the product family's modeless dialogs: a localising
// dialog made from a numbered template (UiRegisterDialogTemplate: its caption
// by localisation key and default text, and its size). Create makes the
// window through the window host and shows it; the controls of the dialog
// (CCmxHyphenEdit and the other edits) are then created in GetSafeHwnd().
// Without windows (headless runs) Create gives 0 and the dialog has none.
// Destroying the object closes its window.

#include "platform/ui/UiHost.h"

#include <memory>

class CBrelNormalControlDialog {
public:
    // The template number and the parent (0: none) the dialog is made with.
    CBrelNormalControlDialog(UINT templateId, UiWindowId parent);
    virtual ~CBrelNormalControlDialog();
    CBrelNormalControlDialog(const CBrelNormalControlDialog&) = delete;
    CBrelNormalControlDialog& operator=(const CBrelNormalControlDialog&) = delete;

    // Creates the modeless dialog from the numbered template, owned by
    // parent, and runs OnInitDialog; 1 when the window was made. A second
    // Create closes the first window.
    virtual int Create(UINT templateId, UiWindowId parent);
    // Create with the template and parent of the constructor.
    int Create() { return Create(m_templateId, m_parent); }
    // Closes the window (nothing without one).
    void DestroyWindow();

    // The dialog's window; 0 while it has none.
    UiWindowId GetSafeHwnd() const;
    UINT GetTemplateId() const { return m_templateId; }
    UiWindowId GetParentWindow() const { return m_parent; }

protected:
    // After the window is made: the dialog creates its controls here.
    virtual int OnInitDialog() { return 1; }

private:
    UINT m_templateId;
    UiWindowId m_parent;
    std::unique_ptr<CUiDialogWindow> m_window;
};
