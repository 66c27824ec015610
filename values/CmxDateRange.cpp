#include "values/CmxDateRange.h"

CCmxDateRange::CCmxDateRange()
{
    // 0 is no valid date, so both ends stay null.
    SetFrom(0L);
    SetTo(0L);
}

CCmxDateRange::CCmxDateRange(long from, long to)
{
    SetFrom(from);
    SetTo(to);
}

CCmxDateRange::CCmxDateRange(const CCmxIsValueFmDate& from, const CCmxIsValueFmDate& to) : m_from(from), m_to(to) {}

CCmxDateRange::CCmxDateRange(CmxGENGO fromEra, int fromEraYear, int fromMonth, int fromDay, CmxGENGO toEra,
                             int toEraYear, int toMonth, int toDay)
{
    SetFrom(fromEra, fromEraYear, fromMonth, fromDay);
    SetTo(toEra, toEraYear, toMonth, toDay);
}

int CCmxDateRange::SetFrom(long yyyymmdd) { return m_from.SetSeireki(yyyymmdd); }

int CCmxDateRange::SetFrom(const CCmxIsValueFmDate& date)
{
    m_from = date;
    return date.IsNull() ? 0 : 1;
}

int CCmxDateRange::SetFrom(CmxGENGO era, int eraYear, int month, int day)
{
    return m_from.SetWareki(era, eraYear, month, day, FMDATE_FLAG_NONE);
}

int CCmxDateRange::SetTo(long yyyymmdd) { return m_to.SetSeireki(yyyymmdd); }

int CCmxDateRange::SetTo(const CCmxIsValueFmDate& date)
{
    m_to = date;
    return date.IsNull() ? 0 : 1;
}

int CCmxDateRange::SetTo(CmxGENGO era, int eraYear, int month, int day)
{
    return m_to.SetWareki(era, eraYear, month, day, FMDATE_FLAG_NONE);
}

int CCmxDateRange::RangeCheck(const CCmxIsValueFmDate& date) const
{
    return (m_from <= date) && (date <= m_to) ? 1 : 0;
}

int CCmxDateRange::RangeCheck(long yyyymmdd) const { return RangeCheck(CCmxIsValueFmDate(yyyymmdd)); }

int CCmxDateRange::RangeCheck(int year, int month, int day) const
{
    return RangeCheck(CCmxIsValueFmDate(year, month, day));
}

int CCmxDateRange::RangeCheck(CmxGENGO era, int eraYear, int month, int day) const
{
    return RangeCheck(CCmxIsValueFmDate(era, eraYear, month, day, FMDATE_FLAG_NONE));
}

int CCmxDateRange::RangeCheck(int year, int month) const
{
    if (m_to.IsNull())
        return 0;
    const long value = year * 12L + month;
    int ty, tm, td;
    m_to.GetSeireki(ty, tm, td);
    if (value > ty * 12L + tm)
        return 0;
    if (m_from.IsNull())
        return 1;
    int fy, fm, fd;
    m_from.GetSeireki(fy, fm, fd);
    return value >= fy * 12L + fm ? 1 : 0;
}
