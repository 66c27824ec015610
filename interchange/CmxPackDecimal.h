#pragma once
// Packed-decimal fields and account codes of data taken over from older
// programs.
//
// A packed field of B bytes holds 2B - 1 digits, most significant first, high
// nibble before low nibble, and the sign in the low nibble of the last byte:
// 0xC written for zero and positive values, 0xD for negative ones; 0xC and 0x3
// read as positive, 0xD and 0x4 as negative. The number is carried as a
// double, so more than 15 significant digits are not exact. B must be at
// least 1.

#include "platform/mfc/CString.h"

// Writes the whole-number digits of the number in the text (read as atof does;
// "nan" counts as 0) into the field. 1 when written; 0, with the field
// unchanged, when the number has more digits than the field holds (infinity
// fits none).
int CmxStringToPack(const char* text, unsigned char* field, int byteCount);

// The field's number in plain digits ("-12345"); empty when its sign nibble is
// not one of the four accepted.
CString CmxPackToString(const unsigned char* field, int byteCount);

// Rewrites an account code of 3 to 6 bytes into a code of the length wanted
// (3 to 6) from its first three characters, ending in "0" or, when
// withCheckDigit is not 0, in the check digit (d0 + 3 d1 + 7 d2) mod 10;
// lengths 5 and 6 put "0" and "00" before that last character. Empty for a
// code or a length outside 3 to 6.
CString CmxConvKamokuCode(const char* code, int length, int withCheckDigit);
