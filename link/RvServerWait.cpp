#include "link/RvServerWait.h"

#include "link/RvxCaption.h"
#include "platform/ui/UiHost.h"
#include "storage/DbWait.h"

#include <memory>

namespace {

// The program's watch, installed while a scope lives: the state of the
// outermost scope and of every one inside it.
class CProgramWatch : public CDbWaitWatch {
public:
    bool GoOn(long long waitedMs) override
    {
        if (gaveUp)
            return false;
        if (!window && waitedMs >= CRvServerWait::kShowAfterMs)
            Show();
        if (window && window->PollStop()) {
            gaveUp = true;
            Hide();
            return false;
        }
        return true;
    }
    void Over() override { Hide(); }

    void Show()
    {
        window = UiGetHost().CreateProcessingMsg(0);
        window->SetWindowCaption(CRvServerWait::Caption());
        window->SetMessageString(CRvServerWait::WaitingText());
        window->SetStopButton(CRvServerWait::StopLabel());
        window->StartProcessingMsg(1, 1, 0);
    }
    void Hide()
    {
        if (!window)
            return;
        window->EndProcessingMsg();
        window.reset();
    }

    int depth = 0;
    bool gaveUp = false;
    CDbWaitWatch* before = nullptr;  // the watch of the thread before the outermost scope
    std::unique_ptr<COrlithProcessingMsg> window;
};

CProgramWatch g_watch;

}  // namespace

CRvServerWait::CRvServerWait()
{
    if (g_watch.depth++ == 0) {
        g_watch.gaveUp = false;
        g_watch.before = DbSetWaitWatch(&g_watch);
    }
}

CRvServerWait::~CRvServerWait()
{
    if (--g_watch.depth == 0) {
        g_watch.Hide();
        DbSetWaitWatch(g_watch.before);
        g_watch.before = nullptr;
    }
}

bool CRvServerWait::GaveUp() const { return g_watch.gaveUp; }

bool CRvServerWait::Busy() { return g_watch.depth > 0; }

CString CRvServerWait::Caption() { return RvxCaption("WAIT_SERVER_TITLE", "データベースサーバーの応答待ち"); }

CString CRvServerWait::WaitingText()
{
    return RvxCaption("WAIT_SERVER_TEXT", "データベースサーバーの応答を待っています。");
}

CString CRvServerWait::StopLabel()
{
    return RvxFunctionKeyLabel(27, RvxCaption("WAIT_SERVER_STOP", "待つのをやめる"));
}
