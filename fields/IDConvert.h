// Conversions of a field's value between the value kinds (internal to fields/).
// A null value always converts to a null value.
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValueBCD.h"
#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueFmDate.h"
#include "values/CmxIsValueString.h"

namespace fennix_convert {

// Format word of the amount's plain text: fractions kept, trailing zeros
// trimmed, no grouping. Recalculation compares these texts.
constexpr short kPlainText = 0x108;

void NumberToText(const CCmxIsValueBCD& from, CCmxIsValueString& to);
// 0 for the amount 0, else 1.
void NumberToFlag(const CCmxIsValueBCD& from, CCmxIsValueBOOL& to);
// A field's text read as an amount: the amount the text reads as; an empty
// text is null.
void TextToNumber(const CCmxIsValueString& from, CCmxIsValueBCD& to);
// 0 for the text "0", else 1.
void TextToFlag(const CCmxIsValueString& from, CCmxIsValueBOOL& to);
void FlagToNumber(const CCmxIsValueBOOL& from, CCmxIsValueBCD& to);
void FlagToText(const CCmxIsValueBOOL& from, CCmxIsValueString& to);

// A text stored into an amount field: its number characters
// (CmxGetNumberStringChar: digits, the first decimal point, a leading minus
// sign); none gives null.
void EnteredTextToNumber(const CCmxIsValueString& from, CCmxIsValueBCD& to);

// The amount read as a YYYYMMDD number; no valid date gives null.
void NumberToDate(const CCmxIsValueBCD& from, CCmxIsValueFmDate& to);
// The text read with the C library's atol as a YYYYMMDD number.
void TextToDate(const CCmxIsValueString& from, CCmxIsValueFmDate& to);
// The date's YYYYMMDD number.
void DateToNumber(const CCmxIsValueFmDate& from, CCmxIsValueBCD& to);
// The date's YYYYMMDD number as a text ("%ld").
void DateToText(const CCmxIsValueFmDate& from, CCmxIsValueString& to);

// Stores value into member; 1 when that changed it (the value types' equality:
// null equals only null).
template <class T>
int StoreValue(T& member, const T& value)
{
    if (member == value)
        return 0;
    member = value;
    return 1;
}

}  // namespace fennix_convert
