// Inclusive date range: a start date (From) and an end date (To), either of
// which may be null. The checks use the ordering of the date values, where
// null is below every date: a null start sets no lower bound, and a null end
// is below every set date, so it admits none.
#pragma once

#include "values/CmxIsValueFmDate.h"

class CCmxDateRange {
public:
    // Both ends null.
    CCmxDateRange();
    // Ends as year × 10000 + month × 100 + day; an invalid number gives a
    // null end.
    CCmxDateRange(long from, long to);
    CCmxDateRange(const CCmxIsValueFmDate& from, const CCmxIsValueFmDate& to);
    CCmxDateRange(CmxGENGO fromEra, int fromEraYear, int fromMonth, int fromDay, CmxGENGO toEra, int toEraYear,
                  int toMonth, int toDay);
    CCmxDateRange(const CCmxDateRange&) = default;
    CCmxDateRange(CCmxDateRange&&) = default;
    CCmxDateRange& operator=(const CCmxDateRange&) = default;
    CCmxDateRange& operator=(CCmxDateRange&&) = default;

    // Setters of each end; the result of the date's setter (1 or 0).
    int SetFrom(long yyyymmdd);
    int SetFrom(const CCmxIsValueFmDate& date);
    int SetFrom(CmxGENGO era, int eraYear, int month, int day);
    int SetTo(long yyyymmdd);
    int SetTo(const CCmxIsValueFmDate& date);
    int SetTo(CmxGENGO era, int eraYear, int month, int day);

    const CCmxIsValueFmDate& GetFrom() const { return m_from; }
    const CCmxIsValueFmDate& GetTo() const { return m_to; }

    // 1 when From <= date <= To by the date ordering, else 0.
    int RangeCheck(const CCmxIsValueFmDate& date) const;
    int RangeCheck(long yyyymmdd) const;
    int RangeCheck(int year, int month, int day) const;
    int RangeCheck(CmxGENGO era, int eraYear, int month, int day) const;
    // 1 when the month lies from From's month to To's month, both included.
    // A null From sets no lower bound; a null To admits no month, as in the
    // date check.
    int RangeCheck(int year, int month) const;

protected:
    CCmxIsValueFmDate m_from;
    CCmxIsValueFmDate m_to;
};
