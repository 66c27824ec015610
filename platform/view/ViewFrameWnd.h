#pragma once
// What the frame window needs of its platform besides the view library's
// bases: rectangles and the monitors of the desktop, the placement of a
// window, the create structure a frame adjusts before its window is made,
// and the text measurement the layouts of the frame's small windows use.
//
// The monitors and the measurement come from the window layer, which installs
// its sources at start (ViewSetMonitorSource, ViewSetTextMeasure). Without a
// window layer there are no monitors and a text measures 6 by 12 pixels per
// byte, so that layouts can be worked out by hand in tests.

#include "platform/mfc/CString.h"

#include <functional>
#include <string>
#include <vector>

// A rectangle by its left and top edge, width and height.
struct ViewRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const ViewRect&) const = default;
};

// The monitors of the desktop and which one is the primary.
struct ViewMonitors {
    std::vector<ViewRect> rects;
    int primary = 0;
};

// The monitors as the window layer sees them now.
void ViewSetMonitorSource(std::function<ViewMonitors()> source);
ViewMonitors ViewGetMonitors();

// The place of a window: maximised, minimised, and the rectangle it has when
// neither (its normal rectangle), on the desktop.
struct ViewWindowPlacement {
    int maximised = 0;
    int minimised = 0;
    ViewRect normal;
};

// What a frame may change before its window is made: its rectangle, used
// when placed is non-zero.
struct CREATESTRUCT {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    int placed = 0;
};

// The size of a one-line text in a font of the given pixel height; the
// measurement in the menu font when the height is 0.
struct ViewTextSize {
    int width = 0;
    int height = 0;
};
void ViewSetTextMeasure(std::function<ViewTextSize(const CString& text, int pixelHeight)> measure);
ViewTextSize ViewMeasureText(const CString& text, int pixelHeight);
