#pragma once
// Starts the window toolkit for a program that runs its own steps and shows
// only modal windows (each runs its own event loop): no main window, no
// application event loop.

// True when the toolkit runs (a display could be opened). The toolkit is made
// to use the X11 backend, which linked mode needs. Calling it again after a
// success does nothing and gives true.
bool UiWxStart(int& argc, char** argv);
// Ends the toolkit when it was started.
void UiWxStop();
// True while the toolkit runs.
bool UiWxIsRunning();
