// Tosvik: functions over items by ID and row: sums, searches, lookups, row
// lists and formatted texts.
//
// An item that does not exist (no object at that ID and row) reads as null:
// it adds nothing, matches nothing and formats as blanks. None of these
// functions throws for a missing item, whatever the registry's exception mode.
#pragma once

#include "fields/IDObject.h"
#include "platform/mfc/CString.h"

#include <initializer_list>
#include <type_traits>
#include <vector>

// --- sums ---------------------------------------------------------------------------------

// The sum of the item's amounts over the rows first up to, not including, end;
// end -1 runs to the last row, so (id, 0, -1) sums every row and (id, 5p,
// 5p + 5) rows 5p to 5p + 4. A null row adds nothing; when no row in the range
// holds an amount (or there is no row) the sum is null. first below 0 counts
// as 0, an end beyond the rows as the last row.
CCmxIsValueBCD CmxSum(int id, int first = 0, int end = -1);

// The sum over the listed rows (rows that do not exist add nothing); null for
// an empty list or when no listed row holds an amount.
CCmxIsValueBCD CmxRangeSum(int id, const CWordArray& rows);

// The sum of the listed items at the row; row -1 sums every row of each item.
// Null addends add nothing; all null gives null.
CCmxIsValueBCD CmxGetAddBCDValue(const CWordArray& ids, int row);
CCmxIsValueBCD CmxGetAddBCDValue(const CWordArray* ids, int row);
// The same over a -1-ended list.
CCmxIsValueBCD CmxGetAddBCDValue(const int* ids, int row);

// The smallest and the largest set amount of the -1-ended items at the row, or
// over all their rows for row -1; null when none holds an amount.
CCmxIsValueBCD CmxSelectMinValue(const int* ids, int row = -1);
CCmxIsValueBCD CmxSelectMaxValue(const int* ids, int row = -1);

// 1 when the item holds a value at the row (any row for -1), else 0. The third
// word is kept for the callers (-1). With flag 1 a zero amount or an empty
// text counts as no value; with 0 only null does.
int CmxIsExistValueInIDArray(int id, int row = -1, int reserved = -1, int flag = 0);

// --- searches -----------------------------------------------------------------------------

// A value to look for: an amount (an int, a long, a double or CCmxIsValueBCD),
// a text (a string literal, CString or CCmxIsValueString), a flag or a date.
// An amount matches the item's amount, a text the item's text, a flag its flag
// and a date its date, by the equality of the value types (a null value
// matches only null).
class CCmxIDSearchKey {
public:
    CCmxIDSearchKey(const CCmxIsValueBCD& value);
    CCmxIDSearchKey(int value);
    CCmxIDSearchKey(long value);
    CCmxIDSearchKey(double value);
    CCmxIDSearchKey(const CCmxIsValueString& value);
    CCmxIDSearchKey(const CString& value);
    CCmxIDSearchKey(const char* value);
    CCmxIDSearchKey(const CCmxIsValueBOOL& value);
    CCmxIDSearchKey(const CCmxIsValueFmDate& value);

    CmxIsValueType GetType() const { return m_Type; }
    // The value of an amount or text key.
    const CCmxIsValueBCD& GetBCD() const { return m_BCD; }
    const CCmxIsValueString& GetText() const { return m_Text; }
    // 1 when the object holds the value (a missing object: 0).
    int Matches(CIDObject* obj) const;

private:
    CmxIsValueType m_Type;
    CCmxIsValueBCD m_BCD;
    CCmxIsValueString m_Text;
    CCmxIsValueBOOL m_Flag;
    CCmxIsValueFmDate m_Date;
};

// One condition of a search: the target item holds the value at the row. The
// value is given, or it is the value of a source item at a source row,
// compared in the kind given (CmxIsValueType: 1 amount, 2 text, 3 date,
// 4 flag; any other kind compares texts). The default condition (target -1)
// ends a list of conditions.
class CBrelSearchValueInfo {
public:
    CBrelSearchValueInfo() = default;
    CBrelSearchValueInfo(int target, const CCmxIDSearchKey& value);
    CBrelSearchValueInfo(int target, int type, int source, int sourceRow);

    int GetTargetID() const { return m_TargetID; }
    // 1 when the condition holds at the row.
    int Matches(int row) const;

private:
    int m_TargetID = -1;
    bool m_HasKey = false;
    CCmxIDSearchKey m_Key = CCmxIDSearchKey(CCmxIsValueBCD());
    int m_Type = CMX_VALUE_NONE;
    int m_SourceID = -1;
    int m_SourceRow = 0;
};

// The first row from the given row on whose value equals the value; -1 when
// none does (or the item does not exist). A search of an amount or a text
// from row 0 asks the registry's index of the item (fields/IDSearchIndex.h),
// which answers as the walk of the rows does.
int CmxSearchValue(int id, const CCmxIDSearchKey& value, int first = 0);
// The first row from the given row on where every condition holds (rows of
// the first condition's target); -1 when none does.
int CmxSearchValue(const CBrelSearchValueInfo& condition, int first = 0);
int CmxSearchValue(const CBrelSearchValueInfo* conditions, int first = 0);  // ended by target -1
int CmxSearchValue(std::initializer_list<CBrelSearchValueInfo> conditions, int first = 0);
int CmxSearchValue(const CArray<CBrelSearchValueInfo>& conditions, int first = 0);

// The value item at the first row whose key item holds the key value; null
// when no row does. *row (when given) receives that row, or -1.
CCmxIsValueString CmxLookupValueString(int keyId, const CCmxIDSearchKey& key, int valueId, int* row = nullptr);
CCmxIsValueBOOL CmxLookupValueBOOL(int keyId, const CCmxIDSearchKey& key, int valueId, int* row = nullptr);
CCmxIsValueBCD CmxLookupValueBCD(int keyId, const CCmxIDSearchKey& key, int valueId, int* row = nullptr);

// Fills rows with the rows of the item whose value equals the value, in
// ascending order, and returns how many it found. Flag 1 empties the array
// first, so that it holds exactly those rows; flag 0 appends to it.
int CmxGetIndexArray(int id, const CCmxIDSearchKey& value, CWordArray& rows, int flag = 1);
// The same for the rows where every condition holds (ended by target -1).
int CmxGetIndexArray(const CBrelSearchValueInfo* conditions, CWordArray& rows, int flag = 1);

// --- formatted texts ------------------------------------------------------------------------

// printf over item values: every conversion of the format takes the next item
// ID and row of the arguments. %d %i take the amount's integer part (cut
// toward zero), %u %o %x %X and %c the same as an unsigned number or a
// character, %f %e %g %a (and the capitals) the amount as a double, %s the
// item's text; flags, width and precision act as in printf ("%02d": 5 -> "05",
// "%24s"); length modifiers are ignored, %% is a percent sign. A null or
// missing value gives blanks as wide as the width (nothing without a width).
// A conversion without an ID and row left counts as null. A width or
// precision given as * is not supported and copied as it is.
CString CmxFormatStringV(const char* format, const int* idRows, int count);

template <class... Args>
CString CmxFormatString(const char* format, Args... idRows)
{
    static_assert((std::is_convertible_v<Args, int> && ...), "CmxFormatString takes item IDs and rows");
    static_assert(sizeof...(Args) % 2 == 0, "CmxFormatString takes an item ID and a row per conversion");
    const int values[] = {static_cast<int>(idRows)..., 0};
    return CmxFormatStringV(format, values, static_cast<int>(sizeof...(Args)));
}
