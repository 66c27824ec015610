// Small utilities on the CP932 texts and the amounts of the items: letters
// and single-byte characters, character counts for the e-filing length
// limits, spaces, splitting, telephone numbers and postal codes joined with
// hyphens, amounts with their last digits masked, the texts of a flag and of
// a date, sign clamps of amounts, and the reordering of the rows of an item.
//
// A character is one single-byte character or one double-byte character (a
// lead byte and its trail byte); double-byte characters are never split and
// their trail bytes never taken for ASCII.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/Collections.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

// 1 when the text holds a single-byte Latin letter (A to Z, a to z).
int RvxContainAlpha(const CString& text);
// 1 when the text holds any single-byte character; 0 for the empty text.
int RvxContainHankaku(const CString& text);

// Number of characters; 0 for null; -1 when a byte is no character of the
// code page (0x80, 0xA0, 0xFD to 0xFF, or a lead byte without a valid trail
// byte, 0x40 to 0x7E or 0x80 to 0xFC, after it).
int RvxGetWordLen(const CCmxIsValueString& text);
int RvxGetWordLen(int id, int row);

// 1 when the text has more characters than the limit; a text that is no
// valid CP932 is never over.
int RvxIsOverEtaxWordLen(const CCmxIsValueString& text, int limit);
// The same with the item's e-filing length limit (the first row of the
// e-filing length table for the item). An item the table does not list has
// no limit, so none of its texts is over.
int RvxIsOverEtaxWordLen(int id, int row);

// Direction of RvxSpaceChange.
typedef int RvxSpaceChangeMode;
inline constexpr RvxSpaceChangeMode RvxSpaceChangeToHankaku = 0;  // "　" to " "
inline constexpr RvxSpaceChangeMode RvxSpaceChangeToZenkaku = 1;  // " " to "　"

// Mode 0: every full-width space becomes a single-byte space; mode 1: every
// single-byte space a full-width one; any other mode gives "".
CString RvxSpaceChange(const CString& text, RvxSpaceChangeMode mode);
// Without any full-width or single-byte space.
CString RvxSpaceDelete(const CString& text);

// Appends the tokens of the text to the array in order: runs of the
// delimiter characters separate tokens, leading and trailing ones give none.
// The array is not emptied first.
void RvxGetSplitString(const CString& text, const char* delimiters, CStringArray& tokens);

// The telephone number area-exchange-subscriber. Null when all three are
// null; when the exchange or the subscriber number is null, the null parts
// are blanks (six for the area, four for the others) and both hyphens stay;
// with only the area null, exchange-subscriber.
CCmxIsValueString RvxGetTelNoEditString(const CCmxIsValueString& area, const CCmxIsValueString& exchange,
                                        const CCmxIsValueString& subscriber);
CCmxIsValueString RvxGetTelNoEditString(int areaID, int areaRow, int exchangeID, int exchangeRow, int subscriberID,
                                        int subscriberRow);
// The same joining for the three items at the row, or the default text when
// all three are null.
CString RvxGetTelCoverLetterString(const int& areaID, const int& exchangeID, const int& subscriberID, int row,
                                   const CString& defaultText);

// The postal code: the first part padded with spaces to three bytes, "-",
// the second part padded to four bytes (a null part is all spaces; a longer
// part is kept whole). Null when both are null.
CCmxIsValueString RvxGetZipCodeEditString(const CCmxIsValueString& first, const CCmxIsValueString& second);
CCmxIsValueString RvxGetZipCodeEditString(int firstID, int firstRow, int secondID, int secondRow);

// The comma-grouped text of the amount without its last `digits` digits and
// the separators between them (1234567 with 4 gives "1,23", with 3 "1,234,"
// keeping the separator before the dropped group); null when nothing is left.
CCmxIsValueString RvxGetCommaMaskString(const CCmxIsValueBCD& amount, int digits);

// "1" for true, "0" for false, null for null.
CCmxIsValueString RvxGetStringFromIsValueBOOL(const CCmxIsValueBOOL& value);
// The date as the number yyyymmdd, null for null.
CCmxIsValueString RvxGetStringFromIsValueFmDate(const CCmxIsValueFmDate& value);

// Null stays null; a negative amount gives 0; others are returned unchanged.
CCmxIsValueBCD RvxNotNullMinusValueToZero(const CCmxIsValueBCD& value);
// Null stays null; 0 or a negative amount gives null; others unchanged.
CCmxIsValueBCD RvxNotNullZeroOrMinusValueToNull(const CCmxIsValueBCD& value);
// Null or a negative amount gives 0; others unchanged.
CCmxIsValueBCD RvxGetMinus_NulltoZero(const CCmxIsValueBCD& value);

// Puts the rows of a repeating item (a row group takes its members along)
// into the given order: new row j is old row order[j], values and the
// input-or-calculated modes. 1 when done (also for an item without rows and
// an empty order); 0, with the item as it was, when the item does not exist,
// the order's length differs from the item's row count or an index is not a
// row.
int RvxSort(int id, const CWordArray& order);
// The same with the low 16 bits of each int as the index.
int RvxSort(int id, const int* order, int count);
