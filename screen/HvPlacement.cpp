#include "screen/HvPlacement.h"

#include <algorithm>
#include <cstdint>

int HvRectsIntersect(const ViewRect& a, const ViewRect& b)
{
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return 0;
    return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom() ? 1 : 0;
}

int HvMonitorFromRect(const ViewMonitors& monitors, const ViewRect& rect)
{
    for (std::size_t i = 0; i < monitors.rects.size(); ++i)
        if (HvRectsIntersect(monitors.rects[i], rect))
            return static_cast<int>(i);
    return -1;
}

namespace {

std::int64_t Overlap(const ViewRect& a, const ViewRect& b)
{
    const std::int64_t w = std::min<std::int64_t>(a.Right(), b.Right()) - std::max(a.left, b.left);
    const std::int64_t h = std::min<std::int64_t>(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// The square of the distance between two rectangles; 0 when they touch.
std::int64_t Distance2(const ViewRect& a, const ViewRect& b)
{
    const std::int64_t dx = std::max<std::int64_t>({0, std::int64_t(a.left) - b.Right(), std::int64_t(b.left) - a.Right()});
    const std::int64_t dy = std::max<std::int64_t>({0, std::int64_t(a.top) - b.Bottom(), std::int64_t(b.top) - a.Bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

int HvNearestMonitor(const ViewMonitors& monitors, const ViewRect& rect)
{
    int best = -1;
    std::int64_t bestOverlap = 0;
    for (std::size_t i = 0; i < monitors.rects.size(); ++i) {
        const std::int64_t o = Overlap(monitors.rects[i], rect);
        if (o > bestOverlap) {
            bestOverlap = o;
            best = static_cast<int>(i);
        }
    }
    if (best >= 0)
        return best;
    std::int64_t bestDistance = 0;
    for (std::size_t i = 0; i < monitors.rects.size(); ++i) {
        const std::int64_t d = Distance2(monitors.rects[i], rect);
        if (best < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int HvStartPlacement(const HvWindowSize& stored, const ViewMonitors& monitors, ViewRect& rect)
{
    if (stored.nDefault != 0)
        return 0;
    ViewRect monitor;
    if (monitors.primary >= 0 && static_cast<std::size_t>(monitors.primary) < monitors.rects.size())
        monitor = monitors.rects[static_cast<std::size_t>(monitors.primary)];
    const ViewRect placed{monitor.left + stored.x, monitor.top + stored.y, stored.cx, stored.cy};
    if (HvMonitorFromRect(monitors, placed) < 0)
        return 0;
    rect = placed;
    return 1;
}

HvWindowSize HvClosePlacement(const ViewWindowPlacement& placement, const ViewMonitors& monitors)
{
    if (placement.maximised)
        return HvWindowSize{1, 0, 0, 0, 0};
    ViewRect monitor;
    const int nearest = HvNearestMonitor(monitors, placement.normal);
    if (nearest >= 0)
        monitor = monitors.rects[static_cast<std::size_t>(nearest)];
    return HvWindowSize{0, placement.normal.left - monitor.left, placement.normal.top - monitor.top,
                        placement.normal.width, placement.normal.height};
}
