// Date arithmetic of Pellux on plain Gregorian year, month and day numbers
// and on the date value: shifting by days, months and years, month lengths,
// leap years, date validity and the count of months between two dates.
//
// The integer forms take the year in the Gregorian count (leap years follow
// the Gregorian rule for every year, with remainders cut toward zero, so -4
// and -400 are leap years and -100 is not). The date forms read the date with
// GetSeireki and write the result with SetSeireki. Output pointers may be
// null; each one that is given is written only as each function says. No
// function keeps any state.
#pragma once

#include "values/CmxIsValueFmDate.h"

// 1 for a leap year, else 0.
int CmTxIsLeapYear(int year);

// Days of the month; month 0 counts as December (31). A month outside 0 to 12
// gives -1.
int CmTxGetDayCount(int year, int month);

// 1 when 1 <= month <= 12 and 1 <= day <= the month's length (the year is not
// checked), else 0. The date form gives 0 for a null date.
int CmTxDateLimit(int year, int month, int day);
int CmTxDateLimit(CCmxIsValueFmDate date);

// Shifts a date by a number of days, one day at a time as the original
// stepping defines it:
//  - days > 0 goes forward. A month above 12 first becomes January of the
//    next year. A day beyond the month's end becomes the 1st of the next
//    month without using up a day (30 April 31 + 1 is 2 May).
//  - days <= 0 goes backward (0 only normalises). A month of 0 or less first
//    becomes December of the previous year. A day of 0 or less becomes the
//    last day of the previous month without using up a day (a day of 0 with
//    a count of 0 is the previous month's last day).
// Real dates move as the calendar does. The date form does nothing for a null
// date and stores the result into a given output date (SetSeireki, whose
// result it does not examine).
void CmTxDayCalc(int days, int year, int month, int day, int* outYear, int* outMonth, int* outDay);
void CmTxDayCalc(int days, CCmxIsValueFmDate date, CCmxIsValueFmDate* out);

// Shifts a year and month by a number of months and returns the length of the
// target month; -1 (nothing written) for a month outside 1 to 12. The date
// form returns -1 for a null date; it stores the target month with the day
// kept where that month has it and its last day otherwise (31 January 2024 +
// 1 month is 29 February 2024), and returns -1 when that date is refused.
int CmTxMonthCalc(int months, int year, int month, int* outYear, int* outMonth);
int CmTxMonthCalc(int months, CCmxIsValueFmDate date, CCmxIsValueFmDate* out);

// Shifts a date by a number of years: the month is kept and the day is held
// to the length of that month in the new year (29 February 2024 + 1 year is
// 28 February 2025). The date form does nothing for a null date.
void CmTxYearCalc(int years, int year, int month, int day, int* outYear, int* outMonth, int* outDay);
void CmTxYearCalc(int years, CCmxIsValueFmDate date, CCmxIsValueFmDate* out);

// Months from start to end, counting a started month: (end year - start
// year) × 12 + (end month - start month), plus 1 when the start day is not
// after the end day. 1 April 2024 to 31 March 2025 is 12, 15 January to
// 14 February is 1, 15 January to 15 February is 2, a date to itself is 1.
// -1 when a pointer is null, either date is null or the end is before the
// start.
int zCmTxGetCalcMonth(const CCmxIsValueFmDate* start, const CCmxIsValueFmDate* end);
int zCmTxGetCalcMonth(CCmxIsValueFmDate start, CCmxIsValueFmDate end);
// The same on the date values of two field objects (item ID and row); a
// missing field object or one that holds no date gives -1.
int zCmTxGetCalcMonth(int startId, int startRow, int endId, int endRow);
