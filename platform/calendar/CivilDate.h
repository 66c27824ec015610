#pragma once
// Gregorian calendar arithmetic on plain integers, computed with the C++20
// calendar types (std::chrono::year_month_day and sys_days) in CivilDate.cpp.
//
// The header of those types, <chrono>, can not be compiled with the CP932
// execution character set under g++ 12 (it holds a micro sign that CP932 has
// no code for). So <chrono> is included by CivilDate.cpp alone, which holds no
// text outside ASCII and is compiled with the UTF-8 execution character set;
// every other file reaches the calendar through these functions.

// A moment of local time, to the second.
struct CivilDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// True for a real date of the years -32767 to 32767.
bool CivilIsDate(int year, int month, int day);
// Days of the month (28 to 31); 0 for a month outside 1 to 12.
int CivilLastDay(int year, int month);
// Days from 1 January 1970 to a real date.
long long CivilToDays(int year, int month, int day);
// The date that many days after 1 January 1970 (years -32767 to 32767).
void CivilFromDays(long long days, int& year, int& month, int& day);
// Day of the week of a real date, 0 Sunday to 6 Saturday.
int CivilWeekday(int year, int month, int day);
// The system clock, broken down in the local time zone.
CivilDateTime CivilLocalNow();
