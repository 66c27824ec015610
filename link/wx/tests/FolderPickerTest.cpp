// The folder choice of the data model through the window layer's folder
// dialog: the title asked for (or the picker's own), the initial folder, the
// chosen folder back with one separator at its end, and a cancel.
#include "DataModel/helpers/records/RvFilePaths.h"
#include "link/wx/FolderPicker.h"
#include "platform/ui/UiHost.h"
#include "tests/fixtures/WxTestKit.h"

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dirctrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs step on the folder dialog once it is shown.
void OnFolderDialog(std::function<void(wxDialog&)> step)
{
    // The look holds itself weakly: the waiting timer keeps it, and it goes
    // with the last of them.
    auto look = std::make_shared<std::function<void(int)>>();
    *look = [step, self = std::weak_ptr<std::function<void(int)>>(look)](int triesLeft) {
        wxDialog* d = RvWxShownFolderDialog();
        if (!d || !d->IsShown()) {
            if (triesLeft > 0)
                WxTestRunLater([look = self.lock(), triesLeft] { (*look)(triesLeft - 1); }, 100);
            return;
        }
        step(*d);
    };
    WxTestRunLater([look] { (*look)(kWxTestPatienceMs / 100); }, 100);
}

}  // namespace

TEST(FolderPicker, TheChosenFolderComesBackWithItsSeparatorAndACancelLeavesIt)
{
    const fs::path root = fs::temp_directory_path() / ("vanta-folder-picker-" + std::to_string(::getpid()));
    const fs::path sub = root / fs::path(u8"出力");  // UTF-8 on the file system
    fs::create_directories(sub);
    CRvWxFolderPicker picker;
    RvxSetFolderPicker(&picker);

    std::string title, start;
    OnFolderDialog([&](wxDialog& d) {
        title = WxTestCp932(d.GetTitle());
        auto* tree = wxDynamicCast(d.FindWindow("folderTree"), wxGenericDirCtrl);
        ASSERT_NE(tree, nullptr);
        start = WxTestCp932(tree->GetPath());
        tree->SetPath(wxString::FromUTF8(sub.string()));
        d.EndModal(wxID_OK);
    });
    CString folder = "unchanged";
    EXPECT_EQ(RvxOpenFolderSelectDlg(0, "保存先の選択", root.string().c_str(), folder, 0), IDOK);
    EXPECT_EQ(title, "保存先の選択");
    EXPECT_EQ(start, root.string());
    // CP932 in, CP932 out: the folder's name as the system's texts hold it.
    EXPECT_EQ(std::string(folder.GetString()), root.string() + "/" + "出力" + "/");

    OnFolderDialog([&](wxDialog& d) {
        title = WxTestCp932(d.GetTitle());
        d.EndModal(wxID_CANCEL);
    });
    folder = "unchanged";
    EXPECT_EQ(RvxOpenFolderSelectDlg(0, root.string().c_str(), folder, 0), IDCANCEL);
    EXPECT_EQ(title, "フォルダの参照");
    EXPECT_EQ(std::string(folder.GetString()), "unchanged");

    RvxSetFolderPicker(nullptr);
    fs::remove_all(root);
}
