// Decimal amount with a null state.
//
// Null rules, which decide how "nothing entered" travels through the tax
// calculations:
//  - a null amount holds the decimal 0, so wherever a null operand takes part
//    in a computation it counts as 0;
//  - a two-operand operator gives null only when both operands are null;
//  - a compound assignment with a null right side changes nothing;
//  - null compares below every set value, and two nulls are equal.
#pragma once

#include "platform/decimal/Zoltane.h"
#include "platform/mfc/CString.h"
#include "values/CmxIsValue.h"

// Rounding mode of CmxRoundBCD.
enum CmxRoundType {
    CMX_ROUND_DOWN = 0,  // drop the part below the position
    CMX_ROUND_UP = 1,    // any remainder raises the last kept digit
    CMX_ROUND_HALF = 2,  // half and above raises it, below drops
};

// Final, so that the null checks and flag writes of its own members and
// operators are plain loads and stores rather than calls through the value's
// virtual slots.
class CCmxIsValueBCD final : public CZoltane, public CCmxIsValue {
public:
    CCmxIsValueBCD() = default;
    CCmxIsValueBCD(const short& v);
    CCmxIsValueBCD(const int& v);
    CCmxIsValueBCD(const long& v);
    CCmxIsValueBCD(const float& v);
    CCmxIsValueBCD(const double& v);
    CCmxIsValueBCD(const CZoltane& v) : CZoltane(v) { SetFlag(); }
    CCmxIsValueBCD(const char* text);
    CCmxIsValueBCD(const CCmxIsValueBCD& other) = default;
    CCmxIsValueBCD& operator=(const CCmxIsValueBCD& other) = default;

    CCmxIsValueBCD& operator=(const short& v);
    CCmxIsValueBCD& operator=(const int& v);
    CCmxIsValueBCD& operator=(const long& v);
    CCmxIsValueBCD& operator=(const float& v);
    CCmxIsValueBCD& operator=(const double& v);
    CCmxIsValueBCD& operator=(const CZoltane& v);
    CCmxIsValueBCD& operator=(const char* text);

    CmxIsValueType GetIsValueType() const { return CMX_VALUE_BCD; }

    void Clear() override;

    CCmxIsValueBCD operator-() const;
    CCmxIsValueBCD& operator++();
    CCmxIsValueBCD& operator--();
    CCmxIsValueBCD operator++(int);
    CCmxIsValueBCD operator--(int);

    CCmxIsValueBCD& operator+=(const CCmxIsValueBCD& right)
    {
        if (!right.IsNull())
            SetDecimal(Decimal() + right.Decimal());
        return *this;
    }
    CCmxIsValueBCD& operator-=(const CCmxIsValueBCD& right)
    {
        if (!right.IsNull())
            SetDecimal(Decimal() - right.Decimal());
        return *this;
    }
    CCmxIsValueBCD& operator*=(const CCmxIsValueBCD& right);
    CCmxIsValueBCD& operator/=(const CCmxIsValueBCD& right);
    CCmxIsValueBCD& operator%=(const CCmxIsValueBCD& right);

    // 1 when null or equal to 0.
    int IsNullOrZero() const;
    // A copy with a negative value replaced by a set 0; null stays null.
    CCmxIsValueBCD MinusToZero() const;
    // A copy with null replaced by a set 0.
    CCmxIsValueBCD NullToZero() const;

    // The decimal's text by the five format words; empty when null.
    CString GetString(short flags, short width, short intDigits, short decimals, short reserved) const;
    // Kept for callers of the older text interface; always empty.
    CString GetString(const char* format) const;
    void GetRawData(char* buffer) const;
    void PutRawData(const char* buffer);

    // Integer and floating forms read from the plain text, so a fraction is
    // cut toward zero; 0 when null. Values beyond the target type's range give
    // its largest or smallest value.
    int GetInt() const;
    long GetLong() const;
    double GetDouble() const;

    int GetLONGLONG(long long& out, int scale) const;
    void SetLONGLONG(long long v, int scale);

    int IsOverflow() const { return CZoltane::IsOverflow(); }

private:
    const CZoltane& Decimal() const { return *this; }
    CZoltane& Decimal() { return *this; }
    void SetDecimal(const CZoltane& v)
    {
        SetFlag();
        CZoltane::operator=(v);
    }
};

// Null only when both operands are null; a null operand holds 0 and so adds 0.
inline CCmxIsValueBCD operator+(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() && b.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(static_cast<const CZoltane&>(a) + static_cast<const CZoltane&>(b));
}
inline CCmxIsValueBCD operator-(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() && b.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(static_cast<const CZoltane&>(a) - static_cast<const CZoltane&>(b));
}
CCmxIsValueBCD operator*(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
CCmxIsValueBCD operator/(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
// Null only when both operands are null; a null divisor holds 0 and so overflows.
inline CCmxIsValueBCD operator%(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b)
{
    if (a.IsNull() && b.IsNull())
        return CCmxIsValueBCD();
    return CCmxIsValueBCD(static_cast<const CZoltane&>(a) % static_cast<const CZoltane&>(b));
}

int operator==(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
int operator!=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
int operator<(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
int operator>(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
int operator<=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);
int operator>=(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b);

// Rounds at the position of the last kept digit counted from the units digit
// (0 whole units, 3 thousands, -2 hundredths); null stays null.
CCmxIsValueBCD CmxRoundBCD(CCmxIsValueBCD value, int digits, CmxRoundType mode);

// a * b / c rounded once at `digits` by `mode` (positions as CmxRoundBCD
// counts them), from the exact value: the product is formed first and
// nothing is cut before the rounding, so that a share of an amount comes to
// the yen the proportion gives (3,650,000 x 100 / 365 is 1,000,000, where
// the share 100 / 365 taken first gave 999,999). Null rules of a * b / c:
// null only when all three are null, a null operand counting as 0, so that a
// null or zero divisor gives 0 with the overflow indicator set, as the
// division does; callers test the divisor first.
CCmxIsValueBCD CmxMulDivBCD(const CCmxIsValueBCD& a, const CCmxIsValueBCD& b, const CCmxIsValueBCD& c, int digits,
                            CmxRoundType mode);

// Greatest common divisor by Euclid's algorithm on the amount remainder; null
// when either operand is null.
CCmxIsValueBCD CmxGCD(CCmxIsValueBCD a, CCmxIsValueBCD b);
// a * b / CmxGCD(a, b); null when either operand is null.
CCmxIsValueBCD CmxLCM(CCmxIsValueBCD a, CCmxIsValueBCD b);
// Divides both by their greatest common divisor; nothing when either is null.
void CmxReduce(CCmxIsValueBCD& a, CCmxIsValueBCD& b);
