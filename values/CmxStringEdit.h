// Editing functions for the CP932 texts of the system: trimming that knows the
// full-width space, cutting without splitting a double-byte character, digit
// extraction, kanji numerals, zero suppression, telephone-number splitting
// and the tokeniser of definition lines.
//
// Every function walks the text by characters (platform/text/Cp932.h): a
// double-byte character is never split, and its trail byte is never taken for
// the ASCII character of the same value (the 0x5C of "ソ" and "表" is no "\").
// "Blank" is a byte of the C class isspace (space, \t \n \v \f \r), "control"
// one of the class iscntrl (0x00-0x1F, 0x7F); the full-width space is 0x81 0x40.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "platform/mfc/Types.h"
#include "values/CmxIsValueString.h"

// --- trimming and removal ----------------------------------------------------

// Without its leading blanks, controls and full-width spaces.
CString CmxTrimStringLeft(const CString& text);
// Without its trailing blanks, controls and full-width spaces.
CString CmxTrimStringRight(const CString& text);
// Without any blank, control or full-width space anywhere in it.
CString CmxTrimSpaceString(const CString& text);
// Without the single-byte characters equal to code (0-255, or a negative
// char value, -1 for 0xFF); double-byte characters are kept whole.
CString CmxGetCodeRemoveString(const CString& text, int code);
// Only the digits, the first decimal point, and a minus sign that comes
// before any kept character; double-byte characters are dropped. "-1.2.3-"
// gives "-1.23".
CString CmxGetNumberStringChar(const CString& text);
// The text mapped by the system's character-mapping flags (0x800000 full
// width, 0x400000 half width, 0x200000 katakana, 0x100000 hiragana; see
// platform/text/WidthMap.h). Flags that name no mapping give the text
// unchanged.
CString CmxMapString(DWORD flags, const CString& text);

// --- cutting -----------------------------------------------------------------

// Cuts at byte `position`: keepLeft nonzero gives the part before it, zero
// the part from it on. A position on the second byte of a double-byte
// character (also of a broken one) moves back by one, so the left part never
// ends on a lead byte and the two parts always make the whole text. A
// position at or beyond the end gives the whole text (keepLeft) or the empty
// text; a negative position counts as 0.
CString zCmxCutString(const CString& text, int position, int keepLeft);
// The same on a string value: null stays null, and an empty cut is null.
CCmxIsValueString zCmxCutString(const CCmxIsValueString& text, int position, int keepLeft);

// The left part holding at most n characters, a double-byte character
// counting as one; n = -1 takes the whole text. A broken double-byte
// character (a lead byte without a valid trail byte) among the characters
// taken gives null, and so does an n below -1.
CCmxIsValueString CmxCutWordLen(const CString& text, int n);
// The same into `out`: 0 with `out` unchanged where CmxCutWordLen gives null,
// else 1.
int CmxCut_Word_Len(const CString& text, int n, CString& out);

// --- searching ---------------------------------------------------------------

// Byte position of the first occurrence of the pattern that starts on a
// character boundary, or -1. The empty pattern is found at 0.
int CmxStringFind(const CString& text, const CString& pattern);
// 1 when the pattern occurs in the text and neither is empty (after the
// steps below), else 0. normalise: both are first mapped to full width and
// katakana (0xA00000). ignoreSpaces: full-width spaces are removed from both,
// and half-width ones too when normalise is off (normalising makes them
// full-width).
int CmxFindString(const CString& text, const CString& pattern, int normalise, int ignoreSpaces);
// 1 when the text ends with the suffix, byte for byte, and the suffix starts
// on a character boundary ("ソ" does not end with "\"). The empty suffix is
// found.
int CmxTerminateStringCheck(const CString& text, const CString& suffix);
// add nonzero: the text with the suffix appended unless it already ends with
// it; add zero: the text without the suffix when it ends with it.
CString CmxTerminateStringEdit(const CString& text, const CString& suffix, int add);

// --- splitting ---------------------------------------------------------------

// Splits a telephone number into area code, exchange and line number.
// Digits are collected into groups; a non-digit after a digit closes a group,
// and collection stops at the third such separator. Two or three separators
// give the three groups; one gives an empty area and the two groups. With no
// separator after a digit the digits are split from the end: the last four
// are the line, the four before them the exchange, the rest the area.
void CmxSplitTelNo(const CString& number, CString& area, CString& exchange, CString& line);

// Flags of CmxStringPertition.
constexpr int CMX_PERTITION_SLASH_COMMENT = 1;      // "//" starts a comment
constexpr int CMX_PERTITION_SEMICOLON_COMMENT = 2;  // ";" starts a comment

// Tokenises a definition line into `out`: the comment is cut off (see the
// flags; with both, at whichever mark comes first), spaces and tabs are
// removed, and the rest is split into tokens appended in order: a run of
// symbol characters (CmxIsSymbolChar) and double-byte characters is one
// token, any other single byte a token of its own. A line that is empty
// after cutting leaves `out` untouched; otherwise clearFirst nonzero empties
// it first.
void CmxStringPertition(const CString& text, CStringArray& out, int flags, int clearFirst);

// --- numbers in text ---------------------------------------------------------

// Replaces every run of the digits 0-9 by its kanji numeral: 12345 by
// 一万二千三百四十五, 10000000 by 一千万, 0 by 〇. A run worth 10^16 or more
// (beyond the unit 兆) is left as digits.
void CmxNumToKanjiNum(CString& text);
// Null stays null. With a decimal point, the zeros at the end after it are
// dropped, and the point too when no decimal digit remains ("12.500" gives
// "12.5", "12.000" gives "12"); a text without a point is kept. Set.
CCmxIsValueString DecimalZeroSuppress(const CCmxIsValueString& value);
// Null stays null. Leading zeros and minus signs of the integer part are
// dropped, keeping its last character, and a dropped minus sign is put back
// in front ("-00012.50" gives "-12.50", "000" gives "0"). Set.
CCmxIsValueString IntegerZeroSuppress(const CCmxIsValueString& value);
