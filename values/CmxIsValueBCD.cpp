#include "values/CmxIsValueBCD.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// The plain text that the integer and floating conversions read.
constexpr short kPlain = 0x108;

}  // namespace

CCmxIsValueBCD::CCmxIsValueBCD(const short& v) : CZoltane(v) { SetFlag(); }
CCmxIsValueBCD::CCmxIsValueBCD(const int& v) : CZoltane(v) { SetFlag(); }
CCmxIsValueBCD::CCmxIsValueBCD(const long& v) : CZoltane(v) { SetFlag(); }
CCmxIsValueBCD::CCmxIsValueBCD(const float& v) : CZoltane(v) { SetFlag(); }
CCmxIsValueBCD::CCmxIsValueBCD(const double& v) : CZoltane(v) { SetFlag(); }
CCmxIsValueBCD::CCmxIsValueBCD(const char* text) : CZoltane(text) { SetFlag(); }


CCmxIsValueBCD& CCmxIsValueBCD::operator=(const short& v)
{
    SetDecimal(CZoltane(v));
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const int& v)
{
    SetDecimal(CZoltane(v));
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const long& v)
{
    SetDecimal(CZoltane(v));
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const float& v)
{
    SetDecimal(CZoltane(v));
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const double& v)
{
    SetDecimal(CZoltane(v));
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const CZoltane& v)
{
    SetDecimal(v);
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator=(const char* text)
{
    SetDecimal(CZoltane(text));
    return *this;
}

void CCmxIsValueBCD::Clear()
{
    ClearFlag();
    CZoltane::operator=(CZoltane());
}

// --- arithmetic --------------------------------------------------------------

namespace {

template <typename Op>
CCmxIsValueBCD Combine(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b, Op op)
{
    if (a.IsNull() && b.IsNull()) {
        return CCmxIsValueBCD();
    }
    // A null operand holds 0, so it contributes 0 here.
    return CCmxIsValueBCD(op(static_cast<const CZoltane&>(a), static_cast<const CZoltane&>(b)));
}

}  // namespace

CCmxIsValueBCD operator*(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    return Combine(a, b, [](const CZoltane& x, const CZoltane& y) { return x * y; });
}
CCmxIsValueBCD operator/(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    return Combine(a, b, [](const CZoltane& x, const CZoltane& y) { return x / y; });
}

CCmxIsValueBCD CCmxIsValueBCD::operator-() const
{
    if (IsNull()) {
        return CCmxIsValueBCD();
    }
    return CCmxIsValueBCD(CZoltane(0) - Decimal());
}

CCmxIsValueBCD& CCmxIsValueBCD::operator++()
{
    if (IsNull()) {
        *this = 0;
    }
    return *this = *this + CCmxIsValueBCD(1);
}

CCmxIsValueBCD& CCmxIsValueBCD::operator--()
{
    if (IsNull()) {
        *this = 0;
    }
    return *this = *this - CCmxIsValueBCD(1);
}

CCmxIsValueBCD CCmxIsValueBCD::operator++(int)
{
    CCmxIsValueBCD old(*this);
    ++*this;
    return old;
}

CCmxIsValueBCD CCmxIsValueBCD::operator--(int)
{
    CCmxIsValueBCD old(*this);
    --*this;
    return old;
}

CCmxIsValueBCD& CCmxIsValueBCD::operator*=(const CCmxIsValueBCD& right)
{
    if (!right.IsNull())
        SetDecimal(Decimal() * right.Decimal());
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator/=(const CCmxIsValueBCD& right)
{
    if (!right.IsNull())
        SetDecimal(Decimal() / right.Decimal());
    return *this;
}
CCmxIsValueBCD& CCmxIsValueBCD::operator%=(const CCmxIsValueBCD& right)
{
    if (!right.IsNull())
        SetDecimal(Decimal() % right.Decimal());
    return *this;
}

// --- comparisons -------------------------------------------------------------

int operator==(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (a.IsNull() && b.IsNull()) ? 1 : 0;
    }
    return static_cast<const CZoltane&>(a) == static_cast<const CZoltane&>(b) ? 1 : 0;
}

int operator!=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return (a == b) ? 0 : 1; }

int operator<(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (a.IsNull() && !b.IsNull()) ? 1 : 0;
    }
    return static_cast<const CZoltane&>(a) < static_cast<const CZoltane&>(b) ? 1 : 0;
}

int operator>(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() || b.IsNull()) {
        return (!a.IsNull() && b.IsNull()) ? 1 : 0;
    }
    return static_cast<const CZoltane&>(a) > static_cast<const CZoltane&>(b) ? 1 : 0;
}

int operator<=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return (a == b || a < b) ? 1 : 0; }
int operator>=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b) { return (a == b || a > b) ? 1 : 0; }

// --- queries and conversions -------------------------------------------------

int CCmxIsValueBCD::IsNullOrZero() const { return (IsNull() || CZoltane::IsZero()) ? 1 : 0; }

CCmxIsValueBCD CCmxIsValueBCD::MinusToZero() const
{
    if (!IsNull() && CZoltane::Sign() < 0) {
        return CCmxIsValueBCD(0);
    }
    return *this;
}

CCmxIsValueBCD CCmxIsValueBCD::NullToZero() const { return IsNull() ? CCmxIsValueBCD(0) : *this; }

CString CCmxIsValueBCD::GetString(short flags, short width, short intDigits, short decimals, short reserved) const
{
    if (IsNull()) {
        return CString();
    }
    return CZoltane::GetString(flags, width, intDigits, decimals, reserved);
}

CString CCmxIsValueBCD::GetString(const char*) const { return CString(); }
void CCmxIsValueBCD::GetRawData(char*) const {}
void CCmxIsValueBCD::PutRawData(const char*) {}

namespace {

// The integer part of a plain text, held to [lo, hi] where it lies outside.
long long ReadInteger(const CString& text, long long lo, long long hi)
{
    errno = 0;
    long long v = std::strtoll(static_cast<const char*>(text), nullptr, 10);
    if (v < lo)
        return lo;
    if (v > hi)
        return hi;
    return v;
}

}  // namespace

namespace {

// The integer form of the plain text of v, cut toward zero and held in
// [lo, hi]. A set amount within 64 bits gives its integer part straight from
// the decimal (the text's digits before the point); any other (null, an
// overflow, a larger amount) is read from its text.
long long IntegerPart(const CCmxIsValueBCD& v, long long lo, long long hi)
{
    long long whole = 0;
    if (v.IsNull() || !v.GetLONGLONG(whole, 0))
        return ReadInteger(v.GetString(kPlain, -1, -1, -1, 0), lo, hi);
    return whole < lo ? lo : whole > hi ? hi : whole;
}

}  // namespace

int CCmxIsValueBCD::GetInt() const { return static_cast<int>(IntegerPart(*this, INT_MIN, INT_MAX)); }

long CCmxIsValueBCD::GetLong() const { return static_cast<long>(IntegerPart(*this, LONG_MIN, LONG_MAX)); }

double CCmxIsValueBCD::GetDouble() const
{
    return std::strtod(static_cast<const char*>(GetString(kPlain, -1, -1, -1, 0)), nullptr);
}

int CCmxIsValueBCD::GetLONGLONG(long long& out, int scale) const { return CZoltane::GetLONGLONG(out, scale); }

void CCmxIsValueBCD::SetLONGLONG(long long v, int scale)
{
    SetFlag();
    CZoltane::SetLONGLONG(v, scale);
}

// --- free functions ----------------------------------------------------------

namespace {

// The decimal's mode word of a rounding mode; 0, which rounds nothing, for
// another number.
short RoundWord(CmxRoundType mode)
{
    switch (mode) {
    case CMX_ROUND_DOWN: return CZoltane::kRoundDown;
    case CMX_ROUND_UP: return CZoltane::kRoundUp;
    case CMX_ROUND_HALF: return CZoltane::kRoundHalfUp;
    }
    return 0;
}

}  // namespace

CCmxIsValueBCD CmxRoundBCD(CCmxIsValueBCD value, int digits, CmxRoundType mode)
{
    CCmxIsValueBCD result;
    if (value.IsNull()) {
        return result;
    }
    CZoltane d = value;
    d.Round(RoundWord(mode), digits);
    result = d;
    return result;
}

CCmxIsValueBCD CmxMulDivBCD(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b, const CCmxIsValueBCD& c, int digits,
                            CmxRoundType mode)
{
    if (a.IsNull() && b.IsNull() && c.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(CZoltane::MulDiv(a, b, c, RoundWord(mode), digits));
}

CCmxIsValueBCD CmxGCD(CCmxIsValueBCD a, CCmxIsValueBCD b)
{
    if (a.IsNull() || b.IsNull()) {
        return CCmxIsValueBCD();
    }
    // Euclid's algorithm; a loop in place of the recursion, same steps.
    for (;;) {
        CCmxIsValueBCD r = a % b;
        if (r == CCmxIsValueBCD(0) || r.IsOverflow()) {
            return b;
        }
        a = b;
        b = r;
    }
}

CCmxIsValueBCD CmxLCM(CCmxIsValueBCD a, CCmxIsValueBCD b)
{
    if (a.IsNull() || b.IsNull()) {
        return CCmxIsValueBCD();
    }
    return a * b / CmxGCD(a, b);
}

void CmxReduce(CCmxIsValueBCD& a, CCmxIsValueBCD& b)
{
    if (a.IsNull() || b.IsNull()) {
        return;
    }
    CCmxIsValueBCD g = CmxGCD(a, b);
    a /= g;
    b /= g;
}
