#pragma once
// Steps of the window tests that drive the link program's own windows in the
// test's process while its run waits in their modal loops: the save dialog
// while it is shown, a step run once something holds, our message box's text
// and button, and an end to a run that a failed step would leave waiting;
// and the stand-alone run itself, on a fixture server's settings.

#include "link/CRvToKqApp.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "link/wx/SaveAsDialog.h"
#include "link/wx/WindowParts.h"
#include "platform/ui/UiHost.h"
#include "platform/uiwx/WxUiHost.h"
#include "tests/fixtures/WxTestKit.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

// The program's save dialog while it is shown; null otherwise.
inline wxFileDialog* FindFileDialog()
{
    wxFileDialog* d = RvWxShownSaveDialog();
    return d && d->IsShown() ? d : nullptr;
}

// The text without its line breaks: the box breaks the lines of a text where
// they fit and keeps every character, so the two are compared so.
inline std::string WithoutLineBreaks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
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

inline bool MessageBoxShown() { return WxTestFindDialog("messageBox") != nullptr; }

// The shown text of our message box without its line breaks (see
// WithoutLineBreaks). The children are of several classes (the icon is a
// bitmap): a plain dynamic_cast asks each, where the toolkit's cast macro
// converts to the class asked for before it checks.
inline std::string MessageBoxText(wxDialog* box)
{
    for (wxWindow* child : box->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            return WithoutLineBreaks(WxTestCp932(text->GetLabelText()));
    return {};
}

// Presses the box's one button (its OK) as a click does.
inline void PressOnlyButton(wxDialog* box)
{
    for (wxWindow* child : box->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) {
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
    return save && !save->GetDirectory().empty() && save->GetPath() == save->GetDirectory() + "/" + save->GetFilename();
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

// Takes the record selected first in the record list (Enter) and runs the
// step on the save dialog once it is shown and in its folder.
inline void OnTheSaveDialogOfTheFirstRecord(std::shared_ptr<bool> running, std::function<void(wxFileDialog*)> step)
{
    WxTestRunLater([running, step] {
        wxDialog* list = WxTestFindDialog("recordListDialog");
        ASSERT_NE(list, nullptr);
        WhenReady(running, SaveDialogReady, [step] { step(FindFileDialog()); });
        WxTestPressKey(list, WXK_RETURN);
    });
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

// The settings of a stand-alone run on the fixture server: the folder the
// save dialog offers first, and the product's program file with its version
// (which the export writes) in a program folder of the test's.
inline void WriteStandAloneSettings(LinkSettingsFolder& settings, const CRvFixtureServer& server,
                                    const std::filesystem::path& exportFolder)
{
    std::filesystem::create_directories(settings.Dir() / "prog");
    std::ofstream(settings.Dir() / "prog" / "Rv52") << "";
    std::ofstream(settings.Dir() / "prog" / "Rv52.version") << "ProductVersion=52.1.3.40\n";
    settings.WriteUser(server.SettingsText() + "string \"ExportFolder\" = \"" + exportFolder.string() +
                       "\"\n[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + settings.Dir().string() +
                       "\"\nstring \"ProgramFolder\" = \"prog\"\n");
}

// Runs the program stand-alone with its windows, the steps given before
// driving them (and any window left shown ended after the tests' patience);
// its result code (0 written, 2 not).
inline int RunStandAlone(std::shared_ptr<bool> running)
{
    EndTheRunLater(running, kWxTestPatienceMs);
    CUiWxHost host;
    UiSetHost(&host);
    CRvWxProgramParts parts;
    CRvToKqApp app(parts);
    const int code = app.Run("");
    *running = false;
    UiSetHost(nullptr);
    return code;
}
