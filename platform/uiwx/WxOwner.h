#pragma once
// The owner of our windows in linked mode. While the calling window of a
// linked run is disabled, every top-level window we show is transient and
// modal for it, so that it stays above that window and the window manager
// treats the pair as one.

#include <cstdint>

class wxTopLevelWindow;

// The calling window (an X11 window id); 0 when there is none (stand-alone).
void UiWxSetLinkedParent(std::uint64_t window);
std::uint64_t UiWxGetLinkedParent();

// Makes the window transient and modal for the linked parent when it is shown
// (nothing without a linked parent). Every view calls it for its windows
// before showing them.
void UiWxAttachToOwner(wxTopLevelWindow* window);

// Our shown top-level window whose X11 window is the one given; null when
// none of ours is (a window of another program, or 0).
wxTopLevelWindow* UiWxFindOwnWindow(std::uint64_t window);

// The X11 window of one of our shown top-level windows; 0 when it has none
// yet.
std::uint64_t UiWxWindowIdOf(wxTopLevelWindow* window);

// Keeps a dialog of the toolkit's own that is about to be shown (the file
// dialog, which GTK sizes by its font and the size it had last, and whose size
// wx does not set) inside the work area of its display: once it is mapped it
// is made smaller where it is larger, and moved where it reaches out.
void UiWxKeepInWorkArea(wxTopLevelWindow* window);
// Once the window is shown, puts it in the middle of the work area of its
// display, as a dialog over a window in the middle is: for a dialog that has
// no window of ours to stand over (the toolkit would leave it in a corner).
void UiWxCentreInWorkArea(wxTopLevelWindow* window);
// Once the window is shown, moves it down and to the right (32 pixels at a
// time, within the work area) while a window of the same class of another
// program stands where it is: a second start of a program opens beside the
// first, not exactly on it.
void UiWxStepAsideFromOtherPrograms(wxTopLevelWindow* window);
