#pragma once
// The folder picker of the window layer: a dialog of our own with the
// toolkit's folder tree ("folderTree") and the buttons OK and キャンセル, titled
// as asked (else "フォルダの参照"), opened on the initial folder, over the parent
// window when it is one of ours, and transient for the calling window of a
// linked run. The program installs it for the data model's folder choice
// (RvxOpenFolderSelectDlg).

#include "DataModel/helpers/records/RvFilePaths.h"

class wxDialog;

class CRvWxFolderPicker : public CRvFolderPicker {
public:
    // IDOK with the chosen folder (CP932, no separator added here), IDCANCEL
    // when the dialog is closed without a choice.
    UINT Pick(const RvFolderPickRequest& request, CString& folder) override;
};

// The folder dialog while it is shown, null otherwise (for tests).
wxDialog* RvWxShownFolderDialog();
