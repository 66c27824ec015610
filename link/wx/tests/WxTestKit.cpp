#include "link/wx/tests/WxTestKit.h"

#include "platform/uiwx/WxApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <chrono>
#include <thread>

namespace {

class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "wx_tests";
        static char* argv[] = {name, nullptr};
        ASSERT_TRUE(UiWxStart(argc, argv)) << "no display: run under scripts/with-xvfb.sh";
    }
    void TearDown() override { UiWxStop(); }
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

} // namespace

void WxTestRunLater(std::function<void()> step, int delayMs)
{
    wxTimer* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, step](wxTimerEvent&) {
        timer->Stop();
        step();
        wxTheApp->CallAfter([timer] { delete timer; });
    });
    timer->StartOnce(delayMs);
}

void WxTestPump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending())
            wxTheApp->Dispatch();
        wxYield();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
