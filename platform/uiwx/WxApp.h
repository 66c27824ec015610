#pragma once
// Starts the window toolkit for a program that runs its own steps and shows
// only modal windows (each runs its own event loop): no main window, no
// application event loop.

// True when the toolkit runs (a display could be opened). The toolkit is made
// to use the X11 backend, which linked mode needs, and takes the user's
// locale (UiWxUseUserLocale). Calling it again after a success does nothing
// and gives true.
bool UiWxStart(int& argc, char** argv);
// The window toolkit and the C library take the locale of the environment
// (LANG, LC_ALL, LC_MESSAGES ...), so that a Japanese desktop gets the
// toolkit's own dialogs (the save dialog's buttons and labels) and the C
// library's reasons in Japanese; numbers keep the C form (LC_NUMERIC "C"). The
// system's own texts are CP932 and cross to the toolkit converted
// (WxText.h), whatever the locale. The toolkit keeps GTK from setting the
// locale itself; every window program calls this once the toolkit is
// started. False when the environment names a locale that is not installed
// (the program then shows the toolkit's texts untranslated).
bool UiWxUseUserLocale();
// Ends the toolkit when it was started.
void UiWxStop();
// True while the toolkit runs.
bool UiWxIsRunning();
