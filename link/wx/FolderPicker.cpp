#include "link/wx/FolderPicker.h"

#include "link/RvxCaption.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/sizer.h>

namespace {
wxDialog* g_shown = nullptr;
}  // namespace

wxDialog* RvWxShownFolderDialog() { return g_shown; }

UINT CRvWxFolderPicker::Pick(const RvFolderPickRequest& request, CString& folder)
{
    const CString title = request.hasTitle ? request.title : RvxCaption("FOLDERSELECT_TITLE", "フォルダの参照");
    wxDialog dialog(UiWxFindOwnWindow(request.parent), wxID_ANY, UiWxText(title), wxDefaultPosition, wxSize(420, 460),
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "folderDialog");
    auto* tree = new wxGenericDirCtrl(&dialog, wxID_ANY, UiWxText(request.initialFolder), wxDefaultPosition,
                                      wxDefaultSize, wxDIRCTRL_DIR_ONLY, wxEmptyString, 0, "folderTree");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(&dialog, wxID_OK, UiWxText(RvxCaption("FOLDERSELECT_OK", "OK"))), 0, wxALL, 4);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, UiWxText(RvxCaption("FOLDERSELECT_CANCEL", "キャンセル"))), 0,
                 wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(tree, 1, wxEXPAND | wxALL, 4);
    column->Add(buttons, 0, wxEXPAND);
    dialog.SetSizer(column);
    UiWxAttachToOwner(&dialog);
    g_shown = &dialog;
    const int answer = dialog.ShowModal();
    g_shown = nullptr;
    if (answer != wxID_OK || tree->GetPath().empty())
        return IDCANCEL;
    folder = UiWxToCp932(tree->GetPath());
    return IDOK;
}
