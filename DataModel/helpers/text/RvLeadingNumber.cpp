#include "DataModel/helpers/text/RvLeadingNumber.h"

#include "fields/IDObject.h"

#include <climits>

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int RvxLeadingWholeNumber(const CString& text)
{
    const char* p = text.GetString();
    const char* const end = p + text.GetLength();
    while (p < end && IsWhiteSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // Counted in the negative range, which holds INT_MIN.
    long long value = 0;
    for (; p < end && IsDigit(*p); ++p) {
        value = value * 10 - (*p - '0');
        if (value < INT_MIN)
            return negative ? INT_MIN : INT_MAX;
    }
    if (negative)
        return static_cast<int>(value);
    return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
}

CCmxIsValueBCD RvxGetLeadingWholeNumber(int id, int row)
{
    const CCmxIsValueString text = CIDObject::zGetStringValue(id, row);
    if (text.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(RvxLeadingWholeNumber(text));
}
