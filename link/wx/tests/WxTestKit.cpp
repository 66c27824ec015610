#include "link/wx/tests/WxTestKit.h"

#include "platform/uiwx/WxApp.h"
#include "platform/uiwx/WxText.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <wx/stopwatch.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace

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

wxDialog* WxTestFindDialog(const char* name)
{
    for (wxWindow* w : wxTopLevelWindows) {
        auto* d = wxDynamicCast(w, wxDialog);
        if (d && d->IsShown() && d->GetName() == name)
            return d;
    }
    return nullptr;
}

void WxTestPressKey(wxWindow* window, int key)
{
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

void WxTestCancelLater(const char* name, int ms)
{
    const std::string dialogName = name;
    WxTestRunLater(
        [dialogName] {
            if (wxDialog* d = WxTestFindDialog(dialogName.c_str()); d && d->IsModal())
                d->EndModal(wxID_CANCEL);
        },
        ms);
}

std::string WxTestCp932(const wxString& text) { return UiWxToCp932(text).GetString(); }

std::string WxTestArtifacts()
{
    const char* set = std::getenv("VANTA_ARTIFACTS");
    const std::filesystem::path dir = set ? std::filesystem::path(set) : std::filesystem::temp_directory_path();
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir.string();
}

std::string WxTestBinDir()
{
    const char* set = std::getenv("VANTA_BIN_DIR");
    return set ? set : "build/bin";
}
