// Text with a null state. The text is CP932 bytes; a null string holds the
// empty text, so code that reads a null operand reads "".
#pragma once

#include "platform/mfc/CString.h"
#include "values/CmxIsValue.h"

class CCmxIsValueString : public CString, public CCmxIsValue {
public:
    CCmxIsValueString() = default;
    CCmxIsValueString(const CString& text);
    CCmxIsValueString(const CCmxIsValueString& other);
    CCmxIsValueString& operator=(const CCmxIsValueString& other);
    CCmxIsValueString& operator=(const CString& text);
    CCmxIsValueString& operator=(const char* text);

    CmxIsValueType GetIsValueType() const { return CMX_VALUE_STRING; }

    void Clear() override;

    // Appends a set right side; a null right side changes nothing.
    CCmxIsValueString& operator+=(const CCmxIsValueString& right);

    const CString& Text() const { return *this; }
};

// Both null gives null; otherwise the set concatenation, a null side giving "".
CCmxIsValueString operator+(const CCmxIsValueString& a, const CCmxIsValueString& b);
// A plain text on either side counts as a set string, so the result is set.
CCmxIsValueString operator+(const CCmxIsValueString& a, const CString& b);
CCmxIsValueString operator+(const CString& a, const CCmxIsValueString& b);
CCmxIsValueString operator+(const CCmxIsValueString& a, const char* b);
CCmxIsValueString operator+(const char* a, const CCmxIsValueString& b);

// Null sorts below every set text (also below the empty one); two nulls are
// equal; set texts compare as the string class compares them.
int operator==(const CCmxIsValueString& a, const CCmxIsValueString& b);
int operator!=(const CCmxIsValueString& a, const CCmxIsValueString& b);
int operator<(const CCmxIsValueString& a, const CCmxIsValueString& b);
int operator>(const CCmxIsValueString& a, const CCmxIsValueString& b);
int operator<=(const CCmxIsValueString& a, const CCmxIsValueString& b);
int operator>=(const CCmxIsValueString& a, const CCmxIsValueString& b);
