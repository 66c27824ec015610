#include "link/wx/tests/WxTestKit.h"

#include "platform/uiwx/WxApp.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <wx/stopwatch.h>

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
    // (No <chrono> here: it does not compile with the CP932 execution set.)
    const wxStopWatch watch;
    while (watch.Time() < ms) {
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->Pending())
            wxTheApp->Dispatch();
        wxYield();
        wxMilliSleep(5);
    }
}
