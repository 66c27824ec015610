#include "interchange/CmxPackDecimal.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Nibble(const unsigned char* field, int i)
{
    unsigned char b = field[i / 2];
    return i % 2 == 0 ? (b >> 4) & 0x0F : b & 0x0F;
}

void SetNibble(unsigned char* field, int i, int v)
{
    unsigned char& b = field[i / 2];
    if (i % 2 == 0)
        b = static_cast<unsigned char>((b & 0x0F) | ((v & 0x0F) << 4));
    else
        b = static_cast<unsigned char>((b & 0xF0) | (v & 0x0F));
}

}  // namespace

int CmxStringToPack(const char* text, unsigned char* field, int byteCount)
{
    double value = std::atof(text ? text : "");
    if (std::isnan(value))
        value = 0;  // "nan" is no number, like any other text that is none
    const int n = 2 * byteCount - 1;
    const bool negative = value < 0;
    value = std::fabs(value);
    // Infinity fits no field, also one so wide that 10^(n-1) is infinite.
    if (std::isinf(value) || std::floor(value / std::pow(10.0, n - 1)) > 9)
        return 0;

    // Build the nibbles apart, so that nothing is written when a digit would
    // not fit.
    std::vector<unsigned char> out(field, field + byteCount);
    for (int i = 0; i < n; ++i) {
        double p = std::pow(10.0, n - 1 - i);
        double digit = std::floor(value / p);
        if (digit > 9)
            digit = 9;  // rounding of a double just below 10^k
        if (digit < 0)
            digit = 0;
        SetNibble(out.data(), i, static_cast<int>(digit));
        // Past a double's range p is infinite and the digit 0: 0 times
        // infinity would make the rest of the value not a number.
        if (digit > 0)
            value -= digit * p;
    }
    SetNibble(out.data(), n, negative ? 0xD : 0xC);
    std::memcpy(field, out.data(), static_cast<std::size_t>(byteCount));
    return 1;
}

CString CmxPackToString(const unsigned char* field, int byteCount)
{
    const int n = 2 * byteCount - 1;
    int sign = Nibble(field, n);
    bool negative;
    if (sign == 0xC || sign == 0x3)
        negative = false;
    else if (sign == 0xD || sign == 0x4)
        negative = true;
    else
        return CString();
    double value = 0;
    for (int i = 0; i < n; ++i)
        value = value * 10 + Nibble(field, i);  // nibbles above 9 count with their value
    if (negative)
        value = -value;
    CString s;
    s.Format("%.0lf", value);
    return s;
}

CString CmxConvKamokuCode(const char* code, int length, int withCheckDigit)
{
    const std::size_t len = code ? std::strlen(code) : 0;
    if (len < 3 || len > 6 || length < 3 || length > 6)
        return CString();
    const char d0 = code[0], d1 = code[1], d2 = code[2];
    char last = '0';
    if (withCheckDigit != 0)
        last = static_cast<char>('0' + (((d0 - '0') + 3 * (d1 - '0') + 7 * (d2 - '0')) % 10 + 10) % 10);
    CString out(code, 3);
    switch (length) {
    case 4: out += last; break;
    case 5:
        out += '0';
        out += last;
        break;
    case 6:
        out += "00";
        out += last;
        break;
    default: break;
    }
    return out;
}
