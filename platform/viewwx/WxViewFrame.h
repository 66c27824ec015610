#pragma once
// The frame window of a form-sheet program on wxWidgets, drawn from the
// state of the view library's frame (platform/view): from top to bottom the
// tool-bar band with the login pane at its right end, a notebook of the
// books as tabs, the function bar and a status bar with three panes, under
// a native menu bar. The window keeps none of the frame's state: at each
// idle event it brings its widgets up to date, touching only what differs.
//
// The application loop (ViewWxRunApp) runs the current CWinApp: InitInstance
// at start (0 ends the program), its idle phases on the loop's idle events,
// ExitInstance at the end.

#include "platform/view/ViewBases.h"

class wxFrame;
class CWxBusinessMenu;

// Makes and shows the window of the frame: its place from PreCreateWindow
// (maximised before it is shown when the application's show command says
// so), the given title.
wxFrame* ViewWxCreateFrame(CWendalFrame* frame, const char* title);
// The window of a frame; null when it has none.
wxFrame* ViewWxFrameWindow(CWendalFrame* frame);
// The toolkit's item ID of a frame command: the toolkit takes IDs below
// 0x7FFF only, so 0x8000 to 0xDFFF are shifted to 0x1800 to 0x77FF; other
// IDs below 0x7FFF stay as they are.
int ViewWxCommandId(UINT command);
// The business menu the frame's window shows; null while none is open.
CWxBusinessMenu* ViewWxBusinessMenu(CWendalFrame* frame);
// Brings the window up to date with its frame now (the idle event does it).
void ViewWxSyncFrame(CWendalFrame* frame);

// The sources of the view library that the window layer fills: the
// desktop's monitors, the text measurement, the PNG decoder of bitmap
// resources and the post queue drained after the current event. Once.
void ViewWxInstallSources();

// One idle event for the current application: OnIdle with the count of the
// current burst; 1 when more idle processing is wanted. After an answer of 0
// the next burst starts at 0 again.
int ViewWxIdle();

// Runs the current application on the toolkit's loop; the exit status. No
// display: a message on the error stream and 1.
int ViewWxRunApp(int argc, char** argv);
