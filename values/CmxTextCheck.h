// Checks that tell whether a text typed in or read from an interchange file
// fits a column kind (number, amount, date, check mark, kana, alphanumeric)
// or a range.
//
// Every check takes a CP932 C string and answers 1 (fits) or 0; a null pointer
// is read as the empty text. "Blank" is the space or the tab unless a check
// says otherwise. Double-byte characters are walked whole, so no byte of one
// is ever taken for a digit, a sign or a blank.
#pragma once

#include "values/CmxIsValueBCD.h"

// Always 1: any text fits a text column.
int IsString(const char* text);
// After leading blanks, only the digits 0-9 (the empty or all-blank text too).
int IsNumeric(const char* text);
// The same as IsNumeric; the calendar is tested by DateCheck.
int IsDate(const char* text);
// IsNumeric, and the number it spells is a valid date written as year * 10000
// + month * 100 + day (CCmxIsValueFmDate::SetSeireki). The empty text fails.
int DateCheck(const char* text);
// Blanks and at most one sign before the first digit, then digits with at
// most one decimal point among or after them, and nothing after the digits.
// The empty text, an all-blank text and a lone sign pass.
int IsNumber(const char* text);
// IsNumber, and no decimal point.
int IsMoney(const char* text);
// Leading blanks, then only asterisks to the end (none at all passes too).
int IsCheck(const char* text);
// After leading blanks, only half-width katakana (0xA1-0xDF).
int IsKana(const char* text);
// After leading blanks, only digits, ASCII letters and half-width katakana.
int IsNumAlpha(const char* text);

// 1 for a-z, A-Z, 0-9 and '_'; any other value (also any byte above 0x7F,
// passed as a char of either sign) gives 0.
int CmxIsSymbolChar(int c);
// Every byte passes CmxIsSymbolChar (the empty text passes).
int CmxIsSymbolString(const char* text);

// Every character that starts within the first `length` bytes (a negative
// length: the whole text) is a blank of the C class isspace (space, \t \n \v
// \f \r) or the full-width space 0x81 0x40; the empty text passes. A
// double-byte character that starts inside the range is examined whole.
int CmxSpaceCheck(const char* text, int length);

// Whether the drive with that letter (65 = 'A') can be made the current
// drive. Linux has no drive letters, so no letter names a drive: always 0.
int CmxDriveCheck(int driveLetter);

// The empty text passes. Any other text must be a decimal number as the
// amount reads one (blanks around, a sign, digits with commas between them, a
// point and fractional digits; nothing else) and lie within the limits that
// are set: lower <= v <= upper, or only the one limit that is set. With both
// limits null every non-empty text fails.
int NumberLimitCheck(const char* text, CCmxIsValueBCD lower, CCmxIsValueBCD upper);
