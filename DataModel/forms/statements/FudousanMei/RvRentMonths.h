// The months of a lease that fall in the tax year, shared by the rental rows
// and the dialog that edits one row.
//
// Months are given as YYYYMM numbers. Every calendar month that the lease
// touches counts whole; the days play no part.
#pragma once

#include "values/CmxIsValueFmDate.h"

#include <algorithm>

// The month of a date as YYYYMM; `otherwise` for a null date.
inline long RvYearMonthOf(const CCmxIsValueFmDate& date, long otherwise)
{
    int year = 0, month = 0, day = 0;
    if (date.IsNull() || !date.GetSeireki(year, month, day))
        return otherwise;
    return year * 100L + month;
}

// The months from `from` to `to` (both YYYYMM, both counted) that lie in the
// tax year; 0 when the lease ends before the year starts or starts after it
// ends.
inline int RvRentMonthsInYear(int taxYear, long from, long to)
{
    const long start = taxYear * 100L + 1;
    const long end = taxYear * 100L + 12;
    if (to < start || from > end)
        return 0;
    const long months = std::min(to, end) - std::max(from, start) + 1;
    return months > 0 ? static_cast<int>(months) : 0;
}
