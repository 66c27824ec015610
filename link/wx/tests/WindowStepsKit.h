#pragma once
// Steps of the window tests that drive the link program's own windows in the
// test's process while its run waits in their modal loops: the save dialog
// while it is shown, a step run once something holds, our message box's text
// and button, and an end to a run that a failed step would leave waiting.

#include "link/wx/SaveAsDialog.h"
#include "platform/ui/UiHost.h"
#include "tests/fixtures/WxTestKit.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The program's save dialog while it is shown; null otherwise.
inline wxFileDialog* FindFileDialog()
{
    wxFileDialog* d = RvWxShownSaveDialog();
    return d && d->IsShown() ? d : nullptr;
}

inline std::string LinesAsSpaces(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Runs the step once ready() holds, looking again every 100 ms for as long as
// the tests wait; nothing once the run is over (running false).
inline void WhenReady(std::shared_ptr<bool> running, std::function<bool()> ready, std::function<void()> step,
                      int triesLeft = kWxTestPatienceMs / 100)
{
    WxTestRunLater(
        [running, ready, step, triesLeft] {
            if (!*running)
                return;
            if (ready())
                step();
            else if (triesLeft > 0)
                WhenReady(running, ready, step, triesLeft - 1);
        },
        100);
}

// The shown text of our message box, its line breaks as spaces: the box
// wraps long lines at spaces.
inline std::string MessageBoxText(wxDialog* box)
{
    for (wxWindow* child : box->GetChildren())
        if (auto* text = wxDynamicCast(child, wxStaticText))
            return LinesAsSpaces(WxTestCp932(text->GetLabel()));
    return {};
}

// Presses the box's one button (its OK) as a click does.
inline void PressOnlyButton(wxDialog* box)
{
    for (wxWindow* child : box->GetChildren())
        if (auto* button = wxDynamicCast(child, wxButton)) {
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->GetEventHandler()->ProcessEvent(click);
            return;
        }
}

inline std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// The save dialog is shown and in its folder: the toolkit's dialog answers
// the path of its name in its folder only from then.
inline bool SaveDialogReady()
{
    wxFileDialog* save = FindFileDialog();
    return save && !save->GetDirectory().empty() &&
           save->GetPath() == save->GetDirectory() + "/" + save->GetFilename();
}

// The user goes to the folder in the save dialog and saves there under the
// name offered.
inline void SaveIn(std::shared_ptr<bool> running, wxFileDialog* save, const std::filesystem::path& folder)
{
    const std::string wanted = (folder / Utf8(save->GetFilename())).string();
    save->SetDirectory(wxString::FromUTF8(folder.string()));
    WhenReady(
        running, [save, wanted] { return FindFileDialog() == save && Utf8(save->GetPath()) == wanted; },
        [save] { save->EndModal(wxID_OK); });
}

// Ends the innermost window of the run still shown after ms (the save dialog,
// else a box, else the record list), and so on each second, so that a failed
// step never leaves the run waiting; nothing once the run is over.
inline void EndTheRunLater(std::shared_ptr<bool> running, int ms)
{
    WxTestRunLater(
        [running] {
            if (!*running)
                return;
            if (wxFileDialog* save = FindFileDialog())
                save->EndModal(wxID_CANCEL);
            else if (wxDialog* box = WxTestFindDialog("messageBox"))
                box->EndModal(IDOK);
            else if (wxDialog* list = WxTestFindDialog("recordListDialog"))
                list->EndModal(wxID_CANCEL);
            EndTheRunLater(running, 1000);
        },
        ms);
}
