#include "link/wx/SaveAsDialog.h"

#include "link/CRvDataList.h"
#include "link/RvxCaption.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxOwner.h"
#include "platform/uiwx/WxText.h"
#include "values/util/CmxMessageBox.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

namespace {
wxFileDialog* g_shown = nullptr;
}  // namespace

wxFileDialog* RvWxShownSaveDialog() { return g_shown; }

int RvWxSaveAs(const char* defaultName, const char* folder, CString& chosen, wxWindow* owner)
{
    const CString title = RvxCaption("SAVEAS_TITLE", "名前を付けて保存");
    wxFileDialog dialog(
        owner, UiWxText(title), UiWxText(folder ? folder : ""), UiWxText(defaultName ? defaultName : ""),
        UiWxText(RvxCaption("SAVEAS_FILE_TYPES", "エクスポートファイル(*.XML)|*.XML|すべてのファイル(*.*)|*.*")),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    UiWxAttachToOwner(&dialog);
    // Without the record list under it (offered again after a failed
    // write), where the first one stood: in the middle of the screen.
    if (!owner)
        UiWxCentreInWorkArea(&dialog);
    for (;;) {
        // GTK opens it at the size of its font, taller than a 1366 x 768
        // screen with its buttons below it.
        UiWxKeepInWorkArea(&dialog);
        g_shown = &dialog;
        const int answer = dialog.ShowModal();
        g_shown = nullptr;
        if (answer != wxID_OK)
            return static_cast<int>(IDCANCEL);
        const CString typed = UiWxToCp932(dialog.GetPath());
        const CString path = RvAddDefaultExtension(typed, "XML");
        // The dialog asked about the name as typed; a name that only now
        // names an existing file is asked about here.
        if (path != typed && wxFileName::FileExists(UiWxText(path))) {
            CString text;
            text.Format("%sは既に存在します。\n上書きしますか?", path.GetString());
            if (CmxMessageBox(text, title, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
                dialog.SetPath(UiWxText(path));
                continue;
            }
        }
        chosen = path;
        return static_cast<int>(IDOK);
    }
}
