#include "storage/DbWait.h"

#include <algorithm>
#include <poll.h>
#include <time.h>

namespace {

thread_local CDbWaitWatch* t_watch = nullptr;
thread_local bool t_inWatch = false;  // the watch runs now (rule 3)

long long NowMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

}  // namespace

CDbWaitWatch* DbSetWaitWatch(CDbWaitWatch* watch)
{
    CDbWaitWatch* before = t_watch;
    t_watch = watch;
    return before;
}

CDbWaitWatch* DbGetWaitWatch() { return t_watch; }

CDbWait::CDbWait() : m_start(NowMs()) {}

CDbWait::~CDbWait()
{
    if (m_asked >= 0 && t_watch && !t_inWatch)
        t_watch->Over();
}

long long CDbWait::WaitedMs() const { return NowMs() - m_start; }

int CDbWait::Slice(long long leftMs) const
{
    long long slice = std::max(0LL, leftMs);
    if (t_watch) {
        const long long due = m_asked < 0 ? 0 : m_asked + kDbWaitAskMs - NowMs();
        slice = std::min(slice, std::max(0LL, due));
    }
    return static_cast<int>(std::min(slice, 0x7fffffffLL));
}

bool CDbWait::GoOn()
{
    if (m_gaveUp)
        return false;
    if (t_inWatch) {
        // A call of the layer from inside the watch: it waits for nothing.
        m_gaveUp = true;
        return false;
    }
    if (!t_watch)
        return true;
    const long long now = NowMs();
    if (m_asked >= 0 && now - m_asked < kDbWaitAskMs)
        return true;
    m_asked = now;
    t_inWatch = true;
    const bool goOn = t_watch->GoOn(now - m_start);
    t_inWatch = false;
    m_gaveUp = !goOn;
    return goOn;
}

bool DbWaitPause(int ms)
{
    CDbWait wait;
    for (long long left = ms; left > 0; left = ms - wait.WaitedMs()) {
        if (!wait.GoOn())
            return false;
        ::poll(nullptr, 0, wait.Slice(left));
    }
    return true;
}
