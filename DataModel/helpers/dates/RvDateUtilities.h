// Date utilities over the date items of the return: on or after a date, in a
// range, valid era-date parts, in this edition's tax year (2024), the year
// and era year of a date, the latest and earliest date of a set, the era
// number of an era item, the change of era in 2019 and the system date.
//
// Dates are CCmxIsValueFmDate values: a null date comes before every date
// and two nulls are equal. A missing item reads as a null date. Era numbers
// are CmxGENGO values (1 Meiji to 5 Reiwa, which began on 1 May 2019).
#pragma once

#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <vector>

// 1 when the item exists and its date is on or after the comparison date,
// else 0. A comparison date that is no valid date is null, so every item that
// exists passes.
int RvxAfterDateCheck(int id, int row, const CCmxIsValueFmDate& date);
int RvxAfterDateCheck(int id, int row, int year, int month, int day);
int RvxAfterDateCheck(int id, int row, long yyyymmdd);
int RvxAfterDateCheck(int id, int row, CmxGENGO era, int eraYear, int month, int day);

// On or after 2007-04-01.
int RvxAfterH190401(int id, int row);
// From 2007-01-01 to 2007-12-31, and from 2008-01-01 to 2008-12-31.
int RvxRangeH190101_H191231(int id, int row);
int RvxRangeH200101_H201231(int id, int row);

// 1 when lower <= date <= upper, a null bound setting no limit: with both
// bounds null every date passes, with only the upper bound set a null date
// passes (it comes before every date), with the lower bound set it does not.
int RvxRangeDateCheck(int dateID, int dateRow, int lowerID, int lowerRow, int upperID, int upperRow);
// The same with era dates as bounds; 0 when either bound is no valid era
// date.
int RvxRangeDateCheck(int dateID, int dateRow, CmxGENGO lowerEra, int lowerYear, int lowerMonth, int lowerDay,
                      CmxGENGO upperEra, int upperYear, int upperMonth, int upperDay);

// 1 when the era, year, month and day amounts at the row form a valid era
// date, or all four are null; else 0 (also when only some are null).
int RvxValidDate(int eraID, int yearID, int monthID, int dayID, int row);

// The tax year of this edition.
inline constexpr int kRvEditionTaxYear = 2024;

// 1 when the item's date lies in the tax year of this edition, 2024-01-01 to
// 2024-12-31; 0 for null.
int RvxIsTouNendo(int id, int row);

// A date from 2019-01-01 to 2019-04-30 becomes the year Reiwa 1 (a year-only
// era date); every other date, and null, is returned unchanged.
CCmxIsValueFmDate RvxGetDate_H31toR01(const CCmxIsValueFmDate& date);
CCmxIsValueFmDate RvxGetDate_H31toR01(int id, int row);

// The item's integer as an amount when it is 1 to 5, else null.
CCmxIsValueBCD RvxGetGengoKubun(int id, int row);
// "%d" of RvxGetGengoKubun, or null.
CCmxIsValueString RvxGetGengoKubunString(int id, int row);

// The Western year of the date; null for null.
CCmxIsValueBCD RvxGetYYYYFromDate(const CCmxIsValueFmDate& date);
CCmxIsValueBCD RvxGetYYYYFromDate(int id, int row);
// The year within the era of the date; null for null.
CCmxIsValueBCD RvxGetYyFromDate(const CCmxIsValueFmDate& date);
CCmxIsValueBCD RvxGetYyFromDate(int id, int row);

// The latest (earliest) set date of the -1-terminated items at the row, or
// over every row of each item for row -1; null when there is none. Among
// equal dates the first one found is kept.
CCmxIsValueFmDate RvxGetMaxDate(const int* ids, int row);
CCmxIsValueFmDate RvxGetMaxDate(const std::vector<CCmxIsValueFmDate>& dates);
CCmxIsValueFmDate RvxGetMinDate(const int* ids, int row);
CCmxIsValueFmDate RvxGetMinDate(const std::vector<CCmxIsValueFmDate>& dates);

// The system date as it was at the first call in the process (read through
// the clock); later calls give the same date, so a change of the date while
// the program runs is not seen. Null when the clock's moment was no valid
// date and time.
CCmxIsValueFmDate RvxGetSystemDate();
// Its year, month and day; 1 when the date is set, else 0 (and zeros).
int RvxGetSystemDate(int& year, int& month, int& day);

// For tests: while the object lives, the system date is taken afresh at the
// next reading (through the clock, which the test fixes first), as at the
// first call of a process; when it goes, the date taken before it came is
// back, so that what one test reads reaches no other.
class CRvSystemDateScope {
public:
    CRvSystemDateScope();
    ~CRvSystemDateScope();
    CRvSystemDateScope(const CRvSystemDateScope&) = delete;
    CRvSystemDateScope& operator=(const CRvSystemDateScope&) = delete;

private:
    bool m_taken;
    CCmxIsValueFmDate m_date;
};
