#pragma once
// A modal toolkit dialog as the view library's CDialog: while it runs, the
// board that had the keyboard hears that it lost it, and on return that it
// got it back (the screen classes' ExecDialog relies on that loss).

#include "platform/view/ViewWnd.h"

class wxDialog;

class WxViewDialog : public CDialog {
public:
    explicit WxViewDialog(wxDialog* dialog) : m_dialog(dialog) {}
    // IDOK 1 for wxID_OK, IDCANCEL 2 for wxID_CANCEL, else the toolkit's
    // return code.
    INT_PTR DoModal() override;

private:
    wxDialog* m_dialog;
};
