#include "platform/uiwx/WxApp.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/uilocale.h>

#include <clocale>
#include <cstdlib>

namespace {

bool g_running = false;

// The application object: it only exists so that the toolkit can run modal
// windows; it has no main window.
class CUiWxApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

bool UiWxStart(int& argc, char** argv)
{
    if (g_running)
        return true;
    // The calling window of a linked run is an X11 window; a Wayland session
    // still offers X11 through its X server.
    ::setenv("GDK_BACKEND", "x11", 1);
    if (!std::getenv("DISPLAY"))
        return false;
    wxApp::SetInstance(new CUiWxApp);
    if (!wxEntryStart(argc, argv)) {
        return false;
    }
    if (!wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return false;
    }
    UiWxUseUserLocale();
    g_running = true;
    return true;
}

bool UiWxUseUserLocale()
{
    const bool used = wxUILocale::UseDefault();
    // Amounts, settings and stored values are written and read as C texts.
    std::setlocale(LC_NUMERIC, "C");
    return used;
}

void UiWxStop()
{
    if (!g_running)
        return;
    wxTheApp->OnExit();
    wxEntryCleanup();
    g_running = false;
}

bool UiWxIsRunning() { return g_running; }
