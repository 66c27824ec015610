#include "interchange/CmTxDateCalc.h"

#include "fields/IDObject.h"

namespace {

// Month lengths by month 0 to 12; entry 0 is December, used when the backward
// stepping crosses from January into the previous year.
constexpr int kMonthDays[13] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days in 400 Gregorian years: a real date moved by this many days is the
// same date 400 years on.
constexpr long long kDaysPer400Years = 146097;

int DayCount(long long year, long long month)
{
    if (month < 0 || month > 12)
        return -1;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kMonthDays[month];
}

bool IsRealDate(long long year, long long month, long long day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= DayCount(year, month);
}

void Write(int* out, long long value)
{
    if (out != nullptr)
        *out = static_cast<int>(value);
}

// Reads a set date's parts; false for a null date.
bool Parts(const CCmxIsValueFmDate& date, int& year, int& month, int& day)
{
    return date.GetSeireki(year, month, day) != 0;
}

}  // namespace

int CmTxIsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) ? 1 : 0; }

int CmTxGetDayCount(int year, int month) { return DayCount(year, month); }

int CmTxDateLimit(int year, int month, int day) { return IsRealDate(year, month, day) ? 1 : 0; }

int CmTxDateLimit(CCmxIsValueFmDate date)
{
    int y, m, d;
    return Parts(date, y, m, d) ? CmTxDateLimit(y, m, d) : 0;
}

// The stepping is that of one day at a time; whole runs of steps that can
// only end one way are taken at once (a month's rest, 400 years of a real
// date), which gives the same result for any count.
void CmTxDayCalc(int days, int year, int month, int day, int* outYear, int* outMonth, int* outDay)
{
    long long y = year, m = month, d = day;
    if (days > 0) {
        long long rest = days;
        if (m > 12) {
            ++y;
            m = 1;
        }
        for (;;) {
            const long long last = DayCount(y, m);
            if (d <= last) {
                if (rest == 0)
                    break;
                if (IsRealDate(y, m, d)) {
                    const long long cycles = rest / kDaysPer400Years;
                    y += 400 * cycles;
                    rest -= cycles * kDaysPer400Years;
                }
                const long long room = last - d + 1;  // steps that take the day past the month's end
                if (rest < room) {
                    d += rest;
                    break;
                }
                d += room;
                rest -= room;
            }
            // Past the month's end: the 1st of the next month, no day used.
            d = 1;
            ++m;
            if (m < 0)
                m = 0;  // months below 0 have no days; each only passes on
            if (m > 12) {
                m = 1;
                ++y;
            }
        }
    } else {
        long long rest = -static_cast<long long>(days);
        if (m <= 0) {
            --y;
            m = 12;
        }
        for (;;) {
            if (d > 0) {
                if (rest == 0)
                    break;
                if (IsRealDate(y, m, d)) {
                    const long long cycles = rest / kDaysPer400Years;
                    y -= 400 * cycles;
                    rest -= cycles * kDaysPer400Years;
                }
                if (rest < d) {
                    d -= rest;
                    break;
                }
                rest -= d;
                d = 0;
            }
            // Day 0: the last day of the previous month, no day used.
            --m;
            if (m > 12)
                m = 12;  // months above 12 have no days; each only passes on
            d = DayCount(y, m);
            if (m <= 0) {
                m = 12;
                --y;
            }
        }
    }
    Write(outYear, y);
    Write(outMonth, m);
    Write(outDay, d);
}

void CmTxDayCalc(int days, CCmxIsValueFmDate date, CCmxIsValueFmDate* out)
{
    int y, m, d;
    if (!Parts(date, y, m, d))
        return;
    CmTxDayCalc(days, y, m, d, &y, &m, &d);
    if (out != nullptr)
        out->SetSeireki(y, m, d);
}

int CmTxMonthCalc(int months, int year, int month, int* outYear, int* outMonth)
{
    if (month < 1 || month > 12)
        return -1;
    const long long t = static_cast<long long>(month) + months;
    long long y, m;
    if (t >= 1) {
        const long long q = t / 12;
        const long long r = t - 12 * q;
        y = r == 0 ? year + q - 1 : year + q;
        m = r == 0 ? 12 : r;
    } else {
        const long long a = -t;
        const long long q = a / 12;
        y = year - q - 1;
        m = 12 * (q + 1) - a;
    }
    Write(outYear, y);
    Write(outMonth, m);
    return DayCount(y, m);
}

int CmTxMonthCalc(int months, CCmxIsValueFmDate date, CCmxIsValueFmDate* out)
{
    int y, m, d;
    if (!Parts(date, y, m, d))
        return -1;
    int ty = 0, tm = 0;
    const int length = CmTxMonthCalc(months, y, m, &ty, &tm);
    if (out != nullptr && !out->SetSeireki(ty, tm, d < length ? d : length))
        return -1;
    return length;
}

void CmTxYearCalc(int years, int year, int month, int day, int* outYear, int* outMonth, int* outDay)
{
    const long long y = static_cast<long long>(year) + years;
    Write(outYear, y);
    Write(outMonth, month);
    if (outDay != nullptr) {
        const int length = DayCount(y, month);
        *outDay = day < length ? day : length;
    }
}

void CmTxYearCalc(int years, CCmxIsValueFmDate date, CCmxIsValueFmDate* out)
{
    int y, m, d;
    if (!Parts(date, y, m, d))
        return;
    CmTxYearCalc(years, y, m, d, &y, &m, &d);
    if (out != nullptr)
        out->SetSeireki(y, m, d);
}

int zCmTxGetCalcMonth(const CCmxIsValueFmDate* start, const CCmxIsValueFmDate* end)
{
    if (start == nullptr || end == nullptr)
        return -1;
    if (*end < *start)
        return -1;
    int y1, m1, d1, y2, m2, d2;
    if (!Parts(*start, y1, m1, d1) || !Parts(*end, y2, m2, d2))
        return -1;
    return (y2 - y1) * 12 + (m2 - m1) + (d1 <= d2 ? 1 : 0);
}

int zCmTxGetCalcMonth(CCmxIsValueFmDate start, CCmxIsValueFmDate end) { return zCmTxGetCalcMonth(&start, &end); }

int zCmTxGetCalcMonth(int startId, int startRow, int endId, int endRow)
{
    const auto* start = dynamic_cast<const CCmxIsValueFmDate*>(CIDObject::zGetIsValue(startId, startRow));
    const auto* end = dynamic_cast<const CCmxIsValueFmDate*>(CIDObject::zGetIsValue(endId, endRow));
    return zCmTxGetCalcMonth(start, end);
}
