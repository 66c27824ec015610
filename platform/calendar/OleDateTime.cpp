#include "platform/calendar/OleDateTime.h"

#include "platform/calendar/CivilDate.h"
#include "platform/calendar/Clock.h"

#include <cmath>

namespace {

// Day numbers count from 1 January 1970 (CivilToDays): the OLE day 0
// (30 December 1899) and the first and last day an OLE value may hold.
constexpr long long kEpoch = -25569;
constexpr long long kFirst = -683003;
constexpr long long kLast = 2932896;

double ToValue(long long day, int secondOfDay)
{
    const double whole = static_cast<double>(day - kEpoch);
    const double fraction = secondOfDay / 86400.0;
    return whole >= 0 ? whole + fraction : whole - fraction;
}

// The day and the second of the day that a value stands for; false out of
// range or for a value that is not a number.
bool FromValue(double value, long long& day, int& secondOfDay)
{
    if (!std::isfinite(value))
        return false;
    const double whole = std::trunc(value);
    if (whole < static_cast<double>(kFirst - kEpoch) || whole > static_cast<double>(kLast - kEpoch))
        return false;
    long long seconds = std::llround(std::fabs(value - whole) * 86400.0);
    day = kEpoch + static_cast<long long>(whole);
    if (seconds >= 86400) {
        day += 1;
        seconds -= 86400;
    }
    if (day > kLast)
        return false;
    secondOfDay = static_cast<int>(seconds);
    return true;
}

}  // namespace

COleDateTime::COleDateTime(double value) : m_dt(value)
{
    long long day = 0;
    int second = 0;
    m_status = FromValue(value, day, second) ? valid : invalid;
}

COleDateTime::COleDateTime(int y, int mo, int d, int h, int mi, int s) { SetDateTime(y, mo, d, h, mi, s); }

int COleDateTime::SetDateTime(int y, int mo, int d, int h, int mi, int s)
{
    const bool ok =
        y >= 100 && y <= 9999 && CivilIsDate(y, mo, d) && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
    if (!ok) {
        m_dt = 0.0;
        m_status = invalid;
        return 0;
    }
    m_dt = ToValue(CivilToDays(y, mo, d), h * 3600 + mi * 60 + s);
    m_status = valid;
    return 1;
}

int COleDateTime::GetParts(int& y, int& mo, int& d, int& h, int& mi, int& s) const
{
    long long day = 0;
    int second = 0;
    if (m_status != valid || !FromValue(m_dt, day, second)) {
        y = mo = d = h = mi = s = -1;
        return 0;
    }
    CivilFromDays(day, y, mo, d);
    h = second / 3600;
    mi = second / 60 % 60;
    s = second % 60;
    return 1;
}

int COleDateTime::GetYear() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[0];
}
int COleDateTime::GetMonth() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[1];
}
int COleDateTime::GetDay() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[2];
}
int COleDateTime::GetHour() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[3];
}
int COleDateTime::GetMinute() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[4];
}
int COleDateTime::GetSecond() const
{
    int p[6];
    GetParts(p[0], p[1], p[2], p[3], p[4], p[5]);
    return p[5];
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const CivilDateTime now = CClock::Now();
    return COleDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

double COleDateTime::Moment() const
{
    const double whole = std::trunc(m_dt);
    return whole * 86400.0 + std::fabs(m_dt - whole) * 86400.0;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    return COleDateTimeSpan((Moment() - other.Moment()) / 86400.0);
}

bool COleDateTime::operator==(const COleDateTime& other) const { return Moment() == other.Moment(); }

bool COleDateTime::operator<(const COleDateTime& other) const { return Moment() < other.Moment(); }
