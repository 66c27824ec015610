#include "platform/process/LinkedWindow.h"

#include <algorithm>

namespace {

class CNoDisplayPort : public CLinkedWindowPort {
public:
    bool Exists(LinkedWindowId) override { return false; }
    void Enable(LinkedWindowId, bool) override {}
    void Activate(LinkedWindowId) override {}
    bool Post(LinkedWindowId, unsigned, std::uint64_t, std::int64_t) override { return false; }
};

CNoDisplayPort g_noDisplay;
CLinkedWindowPort* g_port = nullptr;

}  // namespace

void LinkedWindowSetPort(CLinkedWindowPort* port) { g_port = port; }

CLinkedWindowPort& LinkedWindowGetPort() { return g_port ? *g_port : g_noDisplay; }

bool CLinkedWindowRecorder::Exists(LinkedWindowId window)
{
    return std::find(m_windows.begin(), m_windows.end(), window) != m_windows.end();
}

void CLinkedWindowRecorder::Enable(LinkedWindowId window, bool enable)
{
    m_calls.push_back("enable " + std::to_string(window) + (enable ? " 1" : " 0"));
}

void CLinkedWindowRecorder::Activate(LinkedWindowId window) { m_calls.push_back("activate " + std::to_string(window)); }

bool CLinkedWindowRecorder::Post(LinkedWindowId window, unsigned message, std::uint64_t wParam, std::int64_t lParam)
{
    if (!Exists(window))
        return false;
    m_calls.push_back("post " + std::to_string(window) + " " + std::to_string(message) + " " + std::to_string(wParam) +
                      " " + std::to_string(lParam));
    return true;
}
