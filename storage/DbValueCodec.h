#pragma once
// Stored forms of the value types, one rule for every table:
//   amount  decimal text, plain form ("-1234.5": fractions kept, trailing
//           zeros trimmed, no grouping)
//   text    UTF-8, converted from and to the CP932 bytes inside the system;
//           a zero byte is U+2400 (SYMBOL FOR NULL), which no CP932 text
//           has, so that a text typed with one is kept whole on both engines
//   date    ISO text: "2024-03-15" for a whole date, "2024-03" for a year
//           and month, "2024" for a year; a year or month that carries an
//           explicit era other than the era of its first day (the year 2019
//           as Reiwa 1) ends in "@" and the era letter: "2019@R"
//   flag    0 or 1
//   null    SQL NULL
// Date-times (data-management columns of ADO type 135) are
// "YYYY-MM-DD HH:MM:SS"; a date-time at midnight is written as its date.
//
// Every decoder refuses a text that is not of its form (false, error
// recorded) rather than guessing; nothing is silently turned into null.

#include "platform/calendar/OleDateTime.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

#include <string>
#include <string_view>

// CP932 <-> UTF-8 for stored texts; false with the error recorded (ESD900)
// when the bytes do not convert. what names the column or item, never the value.
bool DbTextToUtf8(std::string_view cp932, std::string& utf8, const std::string& what);
bool DbTextFromUtf8(std::string_view utf8, CString& cp932, const std::string& what);

std::string DbAmountText(const CCmxIsValueBCD& value);
bool DbAmountFromText(const std::string& text, CCmxIsValueBCD& value, const std::string& what);

std::string DbDateText(const CCmxIsValueFmDate& value);
bool DbDateFromText(const std::string& text, CCmxIsValueFmDate& value, const std::string& what);

std::string DbDateTimeText(const COleDateTime& value);
// Reads "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the blank).
bool DbDateTimeFromText(const std::string& text, COleDateTime& value, const std::string& what);

// The current local date-time as DbDateTimeText writes it.
std::string DbNowText();
