#include "platform/decimal/Zoltane.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

#include "platform/decimal/UInt256.h"

using zoltane_detail::u128;
using zoltane_detail::u64;
using zoltane_detail::UInt256;

namespace {

struct Pow10Table {
    u128 v[39];
    constexpr Pow10Table() : v{}
    {
        u128 r = 1;
        for (int i = 0; i < 39; ++i) {
            v[i] = r;
            r *= 10;
        }
    }
};
constexpr Pow10Table kPow10;

constexpr u128 kScale = kPow10.v[CZoltane::kScaleDigits];  // 10^12
constexpr u64 kScale64 = static_cast<u64>(kScale);
constexpr u128 kLimit = kPow10.v[38];  // magnitudes stay below this
constexpr int kMaxIntDigits = CZoltane::kIntDigits;

// Absolute value as unsigned; well defined for every __int128.
constexpr u128 Magnitude(__int128 v) { return v < 0 ? u128(0) - static_cast<u128>(v) : static_cast<u128>(v); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Decimal digits of v appended to out.
void AppendDecimal(std::string& out, u128 v)
{
    char buf[40];
    char* end = buf + sizeof buf;
    char* p = end;
    // Peel 19 digits at a time so the common 64-bit case costs no 128-bit division.
    while (v > std::numeric_limits<u64>::max()) {
        constexpr u64 kChunk = 10000000000000000000ull;  // 10^19
        u64 chunk = static_cast<u64>(v % kChunk);
        v /= kChunk;
        for (int i = 0; i < 19; ++i) {
            *--p = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    u64 small = static_cast<u64>(v);
    do {
        *--p = static_cast<char>('0' + small % 10);
        small /= 10;
    } while (small != 0);
    out.append(p, end);
}

// The text of GetString, before it becomes a CString.
std::string FormatText(__int128 scaled, short flags, short width, short intDigits, short decimals)
{
    const bool plain = (flags & CZoltane::kFmtPlain) != 0;
    // A negative count of decimals is no fixed count: the fraction is trimmed.
    const bool fixed = !plain && (flags & CZoltane::kFmtDecimals) != 0 && decimals >= 0;
    const bool zeroFill = fixed && (flags & CZoltane::kFmtZeroFill) != 0;
    const bool group = !plain && (flags & CZoltane::kFmtGroup) != 0;

    const u128 mag = Magnitude(scaled);
    u128 whole;
    u64 frac;
    if (mag <= std::numeric_limits<u64>::max()) {
        whole = static_cast<u64>(mag) / kScale64;
        frac = static_cast<u64>(mag) % kScale64;
    } else {
        whole = mag / kScale;
        frac = static_cast<u64>(mag % kScale);
    }

    // The twelve stored fractional digits, then the ones shown.
    char fracDigits[CZoltane::kScaleDigits];
    for (int i = CZoltane::kScaleDigits - 1; i >= 0; --i) {
        fracDigits[i] = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    int shown;  // stored digits shown
    int extraZeros = 0;
    if (fixed) {
        shown = decimals < CZoltane::kScaleDigits ? decimals : CZoltane::kScaleDigits;
        extraZeros = decimals - shown;
    } else {
        shown = CZoltane::kScaleDigits;
        while (shown > 0 && fracDigits[shown - 1] == '0')
            --shown;
    }
    bool fracNonZero = false;
    for (int i = 0; i < shown; ++i)
        fracNonZero |= fracDigits[i] != '0';

    std::string digits;
    AppendDecimal(digits, whole);
    if (zeroFill) {
        const std::size_t target = intDigits >= 1 ? static_cast<std::size_t>(intDigits) : kMaxIntDigits;
        if (digits.size() < target)
            digits.insert(0, target - digits.size(), '0');
    }

    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + shown + extraZeros + 4);
    // A value that shows only zeros is written without a sign.
    if (scaled < 0 && (whole != 0 || fracNonZero))
        out.push_back('-');
    if (group) {
        const std::size_t n = digits.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (i != 0 && (n - i) % 3 == 0)
                out.push_back(',');
            out.push_back(digits[i]);
        }
    } else {
        out += digits;
    }
    if (shown + extraZeros > 0) {
        out.push_back('.');
        out.append(fracDigits, shown);
        out.append(static_cast<std::size_t>(extraZeros), '0');
    }

    if (!plain && width > 0 && out.size() < static_cast<std::size_t>(width)) {
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction and assignment

CZoltane::CZoltane(short v) : CZoltane(static_cast<long long>(v)) {}
CZoltane::CZoltane(int v) : CZoltane(static_cast<long long>(v)) {}
CZoltane::CZoltane(long v) : CZoltane(static_cast<long long>(v)) {}
// Any 64-bit integer times 10^12 stays below 10^31, well inside the range.
CZoltane::CZoltane(long long v) : m_value(static_cast<__int128>(v) * static_cast<__int128>(kScale)) {}

CZoltane::CZoltane(float v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    SetShortestText(buf);
}

CZoltane::CZoltane(double v)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    SetShortestText(buf);
}

CZoltane::CZoltane(const char* text) { SetString(text); }

CZoltane& CZoltane::operator=(short v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(int v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(long v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(long long v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(float v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(double v) { return *this = CZoltane(v); }
CZoltane& CZoltane::operator=(const char* text)
{
    SetString(text);
    return *this;
}

CZoltane CZoltane::FromScaled(__int128 scaled) { return Make(scaled < 0, Magnitude(scaled), false); }

CZoltane CZoltane::Make(bool negative, u128 magnitude, bool overflow)
{
    CZoltane r;
    if (overflow || magnitude >= kLimit) {
        r.SetOverflow();
    } else {
        const __int128 v = static_cast<__int128>(magnitude);
        r.m_value = negative ? -v : v;
    }
    return r;
}

// ---------------------------------------------------------------------------
// Reading text

int CZoltane::SetString(const char* text)
{
    m_value = 0;
    m_overflow = false;
    if (text == nullptr)
        return 0;

    const char* p = text;
    while (IsBlank(*p))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }

    // Integer digits; a comma is taken only between two digits. Leading zeros
    // do not count toward the 26 digits of the range.
    bool anyDigit = false;
    bool tooLong = false;
    u128 whole = 0;
    for (;;) {
        if (IsDigit(*p)) {
            if (!tooLong) {
                whole = whole * 10 + static_cast<unsigned>(*p - '0');
                if (whole >= kPow10.v[kMaxIntDigits])
                    tooLong = true;
            }
            anyDigit = true;
            ++p;
        } else if (*p == ',' && anyDigit && IsDigit(p[1])) {
            ++p;
        } else {
            break;
        }
    }

    // Fraction. "5." and ".5" are numbers; a lone point reads no digit, so
    // the text is not one.
    u64 frac = 0;
    int fracCount = 0;
    if (*p == '.') {
        ++p;
        while (IsDigit(*p)) {
            if (fracCount < kScaleDigits) {
                frac = frac * 10 + static_cast<unsigned>(*p - '0');
                ++fracCount;
            }
            anyDigit = true;
            ++p;
        }
    }

    const char* end = p;
    while (IsBlank(*end))
        ++end;
    const bool wholeText = anyDigit && *end == '\0';

    if (tooLong) {
        SetOverflow();
        return 0;
    }
    const u128 mag = whole * kScale + static_cast<u128>(frac) * kPow10.v[kScaleDigits - fracCount];
    const __int128 v = static_cast<__int128>(mag);
    m_value = negative ? -v : v;
    return wholeText ? 1 : 0;
}

void CZoltane::SetShortestText(const char* text)
{
    m_value = 0;
    m_overflow = false;
    const char* p = text;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    if (!IsDigit(*p)) {  // "inf" or "nan"
        SetOverflow();
        return;
    }

    // Significant digits without the point; `pointAt` is how many of them
    // stand before the point once the exponent is applied.
    char digits[64];
    int count = 0;
    int pointAt = 0;
    bool seenPoint = false;
    for (; IsDigit(*p) || *p == '.'; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (count == 0 && *p == '0') {  // leading zero
            if (seenPoint)
                --pointAt;
            continue;
        }
        if (count < static_cast<int>(sizeof digits))
            digits[count++] = *p;
        if (!seenPoint)
            ++pointAt;
    }
    if (*p == 'e' || *p == 'E') {
        ++p;
        int exponent = 0;
        std::from_chars(*p == '+' ? p + 1 : p, p + std::strlen(p), exponent);
        pointAt += exponent;
    }
    if (count == 0)
        return;  // zero
    if (pointAt > kMaxIntDigits) {
        SetOverflow();
        return;
    }
    // The digits down to the 12th fractional place; those below are dropped.
    const int take = pointAt + kScaleDigits;
    u128 mag = 0;
    for (int i = 0; i < take; ++i)
        mag = mag * 10 + (i < count ? static_cast<unsigned>(digits[i] - '0') : 0u);
    const __int128 v = static_cast<__int128>(mag);
    m_value = negative ? -v : v;
}

// ---------------------------------------------------------------------------
// Text of the value

CString CZoltane::GetString(short flags, short width, short intDigits, short decimals, short /*reserved*/) const
{
    const std::string text = FormatText(m_value, flags, width, intDigits, decimals);
    return CString(text.data(), static_cast<int>(text.size()));
}

// ---------------------------------------------------------------------------
// Rounding and integer conversion

CZoltane& CZoltane::Round(short mode, int digits)
{
    if (mode != kRoundDown && mode != kRoundUp && mode != kRoundHalfUp)
        return *this;
    if (digits <= -kScaleDigits || m_overflow)
        return *this;

    const bool negative = m_value < 0;
    const u128 mag = Magnitude(m_value);
    const long long place = static_cast<long long>(digits) + kScaleDigits;  // 10^place units
    u128 result;
    if (place <= 38) {
        const u128 unit = kPow10.v[place];
        const u128 rest = mag % unit;
        result = mag - rest;
        if ((mode == kRoundUp && rest != 0) || (mode == kRoundHalfUp && rest >= unit - rest)) {
            result += unit;  // at most 2 * 10^38, no wrap
        }
    } else {
        // The unit is beyond every value: nothing is kept, any remainder
        // rounded up cannot fit, and no value reaches half a unit.
        result = 0;
        if (mode == kRoundUp && mag != 0)
            result = kLimit;
    }
    *this = Make(negative, result, false);
    return *this;
}

int CZoltane::GetLONGLONG(long long& out, int scale) const
{
    out = 0;
    if (m_overflow)
        return 0;
    const u128 mag = Magnitude(m_value);
    const long long shift = static_cast<long long>(scale) - kScaleDigits;
    u128 r;
    if (shift >= 0) {
        if (mag == 0)
            return 1;
        if (shift > 19)
            return 0;  // at least 10^19 units: beyond 64 bits
        const u128 factor = kPow10.v[shift];
        if (mag > (static_cast<u128>(1) << 64) / factor)
            return 0;
        r = mag * factor;
    } else {
        r = -shift > 38 ? 0 : mag / kPow10.v[-shift];
    }
    const u128 maxPositive = static_cast<u128>(std::numeric_limits<long long>::max());
    if (r > maxPositive + (m_value < 0 ? 1 : 0))
        return 0;
    out = m_value < 0 ? static_cast<long long>(u128(0) - r) : static_cast<long long>(r);
    return 1;
}

void CZoltane::SetLONGLONG(long long v, int scale)
{
    if (scale < 0 || scale > kScaleDigits) {
        SetOverflow();
        return;
    }
    m_overflow = false;
    m_value = static_cast<__int128>(v) * static_cast<__int128>(kPow10.v[kScaleDigits - scale]);
}

// ---------------------------------------------------------------------------
// Arithmetic

CZoltane CZoltane::operator-() const
{
    CZoltane r = *this;
    r.m_value = -m_value;
    return r;
}

CZoltane CZoltane::Add(__int128 a, bool aOverflow, __int128 b, bool bOverflow)
{
    if (aOverflow || bOverflow)
        return CZoltane::Make(false, 0, true);
    __int128 sum;
    // Each operand is below 10^38, so the sum is below 2 * 10^38, which can
    // still exceed the signed 128-bit range; that too is an overflow.
    if (__builtin_add_overflow(a, b, &sum))
        return CZoltane::Make(false, 0, true);
    return CZoltane::Make(sum < 0, Magnitude(sum), false);
}

CZoltane CZoltane::Subtract(__int128 a, bool aOverflow, __int128 b, bool bOverflow)
{
    if (aOverflow || bOverflow)
        return CZoltane::Make(false, 0, true);
    __int128 diff;
    if (__builtin_sub_overflow(a, b, &diff))
        return CZoltane::Make(false, 0, true);
    return CZoltane::Make(diff < 0, Magnitude(diff), false);
}

CZoltane operator*(const CZoltane& a, const CZoltane& b)
{
    if (a.m_overflow || b.m_overflow)
        return CZoltane::Make(false, 0, true);
    const bool negative = (a.m_value < 0) != (b.m_value < 0);
    const u128 x = Magnitude(a.m_value);
    const u128 y = Magnitude(b.m_value);
    constexpr u128 k64 = static_cast<u128>(1) << 64;
    if (x < k64 && y < k64) {
        // The product fits in 128 bits; divide by the scale in one step.
        return CZoltane::Make(negative, (x * y) / kScale, false);
    }
    u128 q, r;
    if (!UInt256::Multiply(x, y).DivideTo128(kScale, q, r))
        return CZoltane::Make(false, 0, true);
    return CZoltane::Make(negative, q, false);
}

CZoltane operator/(const CZoltane& a, const CZoltane& b)
{
    if (a.m_overflow || b.m_overflow || b.m_value == 0)
        return CZoltane::Make(false, 0, true);
    const bool negative = (a.m_value < 0) != (b.m_value < 0);
    const u128 x = Magnitude(a.m_value);
    const u128 y = Magnitude(b.m_value);
    // x * 10^12 fits in 128 bits when x is below 2^128 / 10^12.
    constexpr u128 kDirectLimit = ~static_cast<u128>(0) / kScale;
    if (x <= kDirectLimit) {
        const u128 n = x * kScale;
        if (n <= std::numeric_limits<u64>::max() && y <= std::numeric_limits<u64>::max()) {
            return CZoltane::Make(negative, static_cast<u64>(n) / static_cast<u64>(y), false);
        }
        return CZoltane::Make(negative, n / y, false);
    }
    u128 q, r;
    if (!UInt256::Multiply(x, kScale).DivideTo128(y, q, r))
        return CZoltane::Make(false, 0, true);
    return CZoltane::Make(negative, q, false);
}

CZoltane CZoltane::MulDiv(const CZoltane& a, const CZoltane& b, const CZoltane& c, short mode, int digits)
{
    if (a.m_overflow || b.m_overflow || c.m_overflow || c.m_value == 0)
        return Make(false, 0, true);
    const bool negative = ((a.m_value < 0) != (b.m_value < 0)) != (c.m_value < 0);
    // In units of 10^-12 the value is A * B / C of the stored integers: the
    // scale of the product and that of the divisor cancel but once.
    const u128 divisor = Magnitude(c.m_value);
    u128 q, r;
    if (!UInt256::Multiply(Magnitude(a.m_value), Magnitude(b.m_value)).DivideTo128(divisor, q, r) || q >= kLimit)
        return Make(false, 0, true);
    if (mode != kRoundDown && mode != kRoundUp && mode != kRoundHalfUp)
        return Make(negative, q, false);
    // The exact magnitude is q + r / divisor, r / divisor below one unit.
    const long long place = (digits < -kScaleDigits ? -kScaleDigits : digits) + static_cast<long long>(kScaleDigits);
    if (place > 38) {
        // The unit is beyond every value, as in Round.
        const bool any = q != 0 || r != 0;
        return Make(negative, mode == kRoundUp && any ? kLimit : 0, false);
    }
    const u128 unit = kPow10.v[place];
    const u128 rest = q % unit;
    bool raise = false;
    if (mode == kRoundUp)
        raise = rest != 0 || r != 0;
    else if (mode == kRoundHalfUp)
        // At the last fractional digit the half lies in the remainder alone;
        // above it the unit is even, and a remainder below one unit cannot
        // carry rest across its half.
        raise = place == 0 ? r >= divisor - r : rest >= unit - rest;
    // q is below 10^38, so adding a unit of at most 10^38 does not wrap.
    return Make(negative, q - rest + (raise ? unit : 0), false);
}

CZoltane CZoltane::Remainder(__int128 a, bool aOverflow, __int128 b, bool bOverflow)
{
    if (aOverflow || bOverflow || b == 0)
        return CZoltane::Make(false, 0, true);
    // Both values share the scale, so the remainder of the stored integers is
    // exactly a - q * b with q the whole quotient cut toward zero; it is
    // smaller than |a| and needs no intermediate, even where q itself would
    // not fit.
    const u128 x = Magnitude(a);
    const u128 y = Magnitude(b);
    // Operands of 64 bits (amounts below about 18 million) take the 64-bit
    // remainder, which is the same number.
    if (x <= std::numeric_limits<u64>::max() && y <= std::numeric_limits<u64>::max())
        return CZoltane::Make(a < 0, static_cast<u64>(x) % static_cast<u64>(y), false);
    return CZoltane::Make(a < 0, x % y, false);
}
