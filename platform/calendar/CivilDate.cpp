// The only source that includes <chrono>; see CivilDate.h. Keep every literal
// of this file ASCII.
#include "platform/calendar/CivilDate.h"

#include <chrono>
#include <ctime>

namespace {

using namespace std::chrono;

year_month_day Ymd(int y, int m, int d)
{
    return year_month_day(year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d)));
}

}  // namespace

bool CivilIsDate(int y, int m, int d)
{
    if (y < -32767 || y > 32767 || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    return Ymd(y, m, d).ok();
}

int CivilLastDay(int y, int m)
{
    if (m < 1 || m > 12 || y < -32767 || y > 32767)
        return 0;
    return static_cast<int>(
        static_cast<unsigned>(year_month_day_last(year(y), month_day_last(month(static_cast<unsigned>(m)))).day()));
}

long long CivilToDays(int y, int m, int d) { return sys_days(Ymd(y, m, d)).time_since_epoch().count(); }

void CivilFromDays(long long n, int& y, int& m, int& d)
{
    const year_month_day ymd{sys_days(days(n))};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int CivilWeekday(int y, int m, int d) { return static_cast<int>(weekday(sys_days(Ymd(y, m, d))).c_encoding()); }

CivilDateTime CivilLocalNow()
{
    const std::time_t t = system_clock::to_time_t(system_clock::now());
    std::tm tm{};
    localtime_r(&t, &tm);
    CivilDateTime out;
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    return out;
}
