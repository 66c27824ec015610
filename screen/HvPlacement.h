#pragma once
// Where the frame window starts and what it keeps of its place when it
// closes: pure rules over the desktop's monitors, so that any arrangement of
// monitors can be worked out without a display.
//
// The five stored values: the default flag (0: the rectangle below; any
// other value: start maximised), the left and top edge relative to the
// monitor's left and top edge, the width and the height.

#include "platform/view/ViewFrameWnd.h"

struct HvWindowSize {
    int nDefault = 1;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    bool operator==(const HvWindowSize&) const = default;
};

// 1 when the two rectangles share at least one pixel.
int HvRectsIntersect(const ViewRect& a, const ViewRect& b);
// The first monitor the rectangle lies on (shares a pixel with); -1 for none.
int HvMonitorFromRect(const ViewMonitors& monitors, const ViewRect& rect);
// The monitor nearest to a window: the one sharing the most pixels with it,
// else the one at the smallest distance; -1 when there is no monitor.
int HvNearestMonitor(const ViewMonitors& monitors, const ViewRect& rect);

// The start: 1 and the window's rectangle when the stored values place it
// (flag 0, and the rectangle, taken relative to the primary monitor, lies on
// some monitor); 0 when the window starts maximised.
int HvStartPlacement(const HvWindowSize& stored, const ViewMonitors& monitors, ViewRect& rect);

// The values to store on closing: a maximised window stores 1 and zeros;
// any other (minimised too) its normal rectangle relative to the monitor
// nearest to it (the desktop's origin when there is no monitor).
HvWindowSize HvClosePlacement(const ViewWindowPlacement& placement, const ViewMonitors& monitors);
