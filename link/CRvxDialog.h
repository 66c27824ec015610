#pragma once
// The common logic of the link program's own item-bound dialogs (the search
// filter and the business-operator database list): the registry's automatic
// recalculation flag and view-update mode are remembered when the dialog
// opens and put back when it is destroyed, whatever the dialog did with them
// meanwhile; the confirm key checks the current control, stores the controls'
// values into their items, runs the dialog's Enter function and recalculates.
//
// The window (a wx dialog) calls these at the matching moments; tests call
// them directly.

#include "fields/IDModeScope.h"

#include <optional>

class CRvxDialog {
public:
    // end action and check mode as the dialog is built with (both dialogs of
    // the program: 0 and 1).
    CRvxDialog(int resource, int endAction, int checkMode)
        : m_resource(resource), m_endAction(endAction), m_checkMode(checkMode)
    {
    }
    virtual ~CRvxDialog();
    CRvxDialog(const CRvxDialog&) = delete;
    CRvxDialog& operator=(const CRvxDialog&) = delete;

    // Remembers the two modes; then the dialog's own initialisation.
    virtual int OnInitDialog();
    // Enter: 1 when the dialog may end with IDOK.
    virtual int OnConfirm();
    // Esc: 1 when the dialog may end with IDCANCEL.
    virtual int OnCancelEvent() { return 1; }
    // The window is destroyed: the remembered modes are put back (once; the
    // destructor does it when the window did not).
    virtual void OnDestroy();

    int GetResource() const { return m_resource; }
    int GetCheckMode() const { return m_checkMode; }

protected:
    // The dialog's own initialisation after the modes are remembered.
    virtual int InitDialog() { return 1; }
    // The current control's check (check mode 1); 0 keeps the dialog open.
    virtual int CurrentControlCheck() { return 1; }
    // Stores what the controls show into their items.
    virtual void SaveControl() {}
    // The dialog's Enter function: 1 when it succeeded.
    virtual int OnEnter() = 0;
    // Brings the function keys up to date after a successful Enter.
    virtual void UpdateFunctionKeys() {}

private:
    int m_resource;
    int m_endAction;
    int m_checkMode;
    // The two modes as the dialog found them, from OnInitDialog to OnDestroy.
    std::optional<CIDModeScope> m_modes;
};
