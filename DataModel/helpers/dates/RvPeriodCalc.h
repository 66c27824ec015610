// Periods and date texts: the length of a period in years, months and days
// as the tax forms count it (residence, ownership, service), the days between
// two dates, periods raised to whole years, the place of a travel period in a
// calendar year, and the dates of cover letters and statements in English and
// in the Japanese era form.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <utility>
#include <vector>

// The period from start to end: whole months from the start day to the day
// before it in a later month, and the days after the last whole month (a
// period that starts on the 1st and ends on a month's last day is whole
// months). 1 with the parts; with start after end, 1 and 0, 0, 0. 0 with all
// three 0 when either date is null or the period cannot be computed.
int RvxGetKikanCalc(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end, int& years, int& months, int& days);
// The years, months or days of the period between the two items' dates;
// null when either date is null.
CCmxIsValueBCD RvxGetKikanCalcYear(int startID, int startRow, int endID, int endRow);
CCmxIsValueBCD RvxGetKikanCalcMonth(int startID, int startRow, int endID, int endRow);
CCmxIsValueBCD RvxGetKikanCalcDay(int startID, int startRow, int endID, int endRow);

// Days from the earlier to the later date, plus 1 when inclusive is not 0;
// null when either date is null.
CCmxIsValueBCD RvxGetNissu(const CCmxIsValueFmDate& date1, const CCmxIsValueFmDate& date2, int inclusive);

// The years of the period, plus 1 when months or days remain; null when
// either date is null or the period cannot be computed.
CCmxIsValueBCD RvxGetRaiseYear_Kikan1(const CCmxIsValueFmDate& start, const CCmxIsValueFmDate& end);
// The two periods added (30 days to a month, 12 months to a year) and raised
// to whole years; a pair with a null date counts as no period. Null when
// neither pair has both dates.
CCmxIsValueBCD RvxGetRaiseYear_Kikan2(const CCmxIsValueFmDate& start1, const CCmxIsValueFmDate& end1,
                                      const CCmxIsValueFmDate& start2, const CCmxIsValueFmDate& end2);

// A period from its first to its last day.
using RvxPeriod = std::pair<CCmxIsValueFmDate, CCmxIsValueFmDate>;
// The periods together, each day counted once: the periods that overlap or
// adjoin are joined, the lengths of what remains added (30 days to a month,
// 12 months to a year) and raised to whole years, so that a gap between two
// periods does not count. A period with a null date, or whose start is after
// its end, counts as none; null when none is left.
CCmxIsValueBCD RvxGetRaiseYear_Union(std::vector<RvxPeriod> periods);

// Where the travel period (the start and end items) lies against the
// calendar year of the year item, all at row 0:
//   0 no state (a date or the year missing),
//   1 wholly before the year, 2 from before the year into it, 3 from before
//   the year to after it, 4 starting in the year and ending on or before its
//   start, 5 wholly in the year, 6 from the year to after it, 7 after it.
int RvxGetTravelScheduleKikanState(int yearID, int startID, int endID);

// "January 5, 2024" (short month names with shortName non-zero: "Jan 5,
// 2024") from the year, month and day items at the row; "[Date]" when all
// three are null; "" when the month is not 1 to 12 or only some are null.
CString RvxGetDateCoverLetterString(int yearID, int monthID, int dayID, int row, int shortName);
// The same from amounts; "" when any part is null or the month is not 1 to
// 12.
CString RvxGetZASKDateCoverLetterString(const CCmxIsValueBCD& year, const CCmxIsValueBCD& month,
                                        const CCmxIsValueBCD& day, int shortName);
// The date of the three items (Western year, month, day) in the era form
// "令和6年1月5日"; "[Date]" when all three are null or they form no date.
CString RvxGetDateJaCoverLetterString(int yearID, int monthID, int dayID, int row);
// "5-Jan-24": the day, the short month name and the last two digits of the
// year; null when the month is not 1 to 12.
CCmxIsValueString RvxGetDateEditString(const CCmxIsValueBCD& year, const CCmxIsValueBCD& month,
                                       const CCmxIsValueBCD& day);
