#pragma once
// Shared pieces of the window tests: the toolkit is started once for the test
// program (on the X server scripts/with-xvfb.sh gives it), a test can run
// steps while a modal window runs its own event loop, and screenshots go to
// one folder.

#include <functional>
#include <string>

class wxDialog;
class wxString;
class wxWindow;

// Runs the step from the event loop once the loop is idle (a modal window
// that is being shown will have been shown by then).
void WxTestRunLater(std::function<void()> step, int delayMs = 50);
// Lets the toolkit handle what is pending for about ms milliseconds.
void WxTestPump(int ms);

// The shown dialog of that window name; null when there is none.
wxDialog* WxTestFindDialog(const char* name);
// Presses a key as a dialog's key hook sees it.
void WxTestPressKey(wxWindow* window, int key);
// Ends the modal dialog of that name if it is still shown after ms, so that a
// failed step never leaves its modal loop running.
void WxTestCancelLater(const char* name, int ms);
// The CP932 bytes of a text the toolkit shows, for comparing with literals.
std::string WxTestCp932(const wxString& text);
// The folder for screenshots, made when missing: VANTA_ARTIFACTS (CTest sets
// it), else the temporary folder.
std::string WxTestArtifacts();
// The folder of the built programs: VANTA_BIN_DIR (CTest sets it), else
// build/bin.
std::string WxTestBinDir();
