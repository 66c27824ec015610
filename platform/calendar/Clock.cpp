#include "platform/calendar/Clock.h"

#include <mutex>

namespace {

std::mutex& ClockMutex()
{
    static std::mutex m;
    return m;
}

CClock::Source& ClockSource()
{
    static CClock::Source source;
    return source;
}

}  // namespace

CivilDateTime CClock::Now()
{
    Source source;
    {
        std::lock_guard<std::mutex> lock(ClockMutex());
        source = ClockSource();
    }
    return source ? source() : CivilLocalNow();
}

CDateData CClock::Today()
{
    const CivilDateTime now = Now();
    return CDateData(now.year, now.month, now.day);
}

void CClock::SetFixed(int year, int month, int day, int hour, int minute, int second)
{
    CivilDateTime moment;
    moment.year = year;
    moment.month = month;
    moment.day = day;
    moment.hour = hour;
    moment.minute = minute;
    moment.second = second;
    SetSource([moment] { return moment; });
}

void CClock::SetSource(Source source)
{
    std::lock_guard<std::mutex> lock(ClockMutex());
    ClockSource() = std::move(source);
}

void CClock::UseSystemClock() { SetSource(Source()); }
