#include "platform/view/ViewFrameWnd.h"

#include <utility>

namespace {

std::function<ViewMonitors()>& MonitorSource()
{
    static std::function<ViewMonitors()> source;
    return source;
}

std::function<ViewTextSize(const CString&, int)>& TextMeasure()
{
    static std::function<ViewTextSize(const CString&, int)> measure;
    return measure;
}

}  // namespace

void ViewSetMonitorSource(std::function<ViewMonitors()> source) { MonitorSource() = std::move(source); }

ViewMonitors ViewGetMonitors()
{
    if (MonitorSource())
        return MonitorSource()();
    return ViewMonitors{};
}

void ViewSetTextMeasure(std::function<ViewTextSize(const CString&, int)> measure)
{
    TextMeasure() = std::move(measure);
}

ViewTextSize ViewMeasureText(const CString& text, int pixelHeight)
{
    if (TextMeasure())
        return TextMeasure()(text, pixelHeight);
    return ViewTextSize{6 * text.GetLength(), 12};
}
