// Exact fixed-point decimal number under the amount type.
//
// The value is a signed 128-bit integer counting units of 10^-12, so an amount
// has 12 fractional digits and up to 26 integer digits (|value| < 10^26).
// Multiplication and division go through 256-bit intermediates, so no
// intermediate overflows while the result fits. Division truncates toward zero
// at the last fractional digit. There is no floating point inside.
//
// Failures never throw: a result that does not fit, a division or remainder by
// zero, and a float or double that is not finite give the value 0 with the
// overflow indicator set. The indicator travels: any result computed from an
// operand whose indicator is set has it set too.
#pragma once

#include "platform/mfc/CString.h"

class CZoltane {
public:
    // Fractional digits kept, and the scale 10^12 of the stored integer.
    static constexpr int kScaleDigits = 12;
    // Integer digits an amount holds: |value| < 10^26.
    static constexpr int kIntDigits = 26;

    // Mode words of Round.
    static constexpr short kRoundDown = 0x100;    // drop the part below the position (toward zero)
    static constexpr short kRoundUp = 0x200;      // any remainder raises to the next unit, away from zero
    static constexpr short kRoundHalfUp = 0x400;  // half and above away from zero, below it toward zero

    // Flag bits of GetString's first format word.
    static constexpr short kFmtDecimals = 0x004;  // exactly `decimals` fractional digits
    static constexpr short kFmtZeroFill = 0x008;  // with kFmtDecimals: integer part zero-filled
    static constexpr short kFmtGroup = 0x040;     // comma groups of three in the integer part
    static constexpr short kFmtPlain = 0x100;     // plain text; every other word is ignored

    CZoltane() = default;
    CZoltane(short v);
    CZoltane(int v);
    CZoltane(long v);
    CZoltane(long long v);
    // Through the shortest decimal text that reads back as the same double.
    CZoltane(float v);
    CZoltane(double v);
    // Parsed as SetString does.
    CZoltane(const char* text);

    CZoltane(const CZoltane&) = default;
    CZoltane& operator=(const CZoltane&) = default;

    CZoltane& operator=(short v);
    CZoltane& operator=(int v);
    CZoltane& operator=(long v);
    CZoltane& operator=(long long v);
    CZoltane& operator=(float v);
    CZoltane& operator=(double v);
    CZoltane& operator=(const char* text);

    // Reads a decimal text: blanks around it, an optional sign, digits with
    // optional commas between them, an optional point and fractional digits
    // (digits past the 12th are dropped). Reading stops at the first character
    // that does not fit; the value is what was read up to there ("12abc" is
    // 12, "" and "abc" are 0). Returns 1 when the whole text was a number,
    // else 0. Too many integer digits set the overflow indicator.
    int SetString(const char* text);

    // Text of the value. `flags` is a set of the kFmt bits; `width` > 0 pads
    // the text on the left with blanks to that many characters; `intDigits`,
    // `decimals` and `reserved` serve kFmtDecimals and kFmtZeroFill:
    //  - kFmtPlain (0x108 and every word with 0x100): "-1234.5", all significant
    //    fractional digits, trailing zeros trimmed, no grouping.
    //  - kFmtDecimals: exactly `decimals` fractional digits (cut toward zero
    //    beyond 12, zeros after the 12th); `intDigits` is the integer capacity
    //    of the field and never cuts the text; with kFmtZeroFill the integer
    //    part is zero-filled to `intDigits` digits, or to 26 when intDigits < 1,
    //    so that texts of non-negative values sort as the values do.
    //  - kFmtGroup: "1,234,567.5" (with kFmtDecimals the fraction is fixed as
    //    above, otherwise trimmed as in the plain text).
    //  - no bit: as plain.
    CString GetString(short flags, short width, short intDigits, short decimals, short reserved) const;

    // Rounds in place at the position of the last kept digit counted from the
    // units digit (0 whole units, 3 thousands, -2 hundredths), by a mode word.
    // An unknown mode word changes nothing. Positions below -12 change nothing;
    // a position above the integer range gives 0 (or overflow when rounding up
    // would not fit).
    CZoltane& Round(short mode, int digits);

    // The value times 10^scale, cut toward zero, as a 64-bit integer; 0 when it
    // does not fit (the out value is then left 0). Returns 1 on success.
    int GetLONGLONG(long long& out, int scale) const;
    // Sets the value v / 10^scale (scale 0 to 12; other scales set overflow).
    void SetLONGLONG(long long v, int scale);

    int IsOverflow() const { return m_overflow ? 1 : 0; }
    int IsZero() const { return m_value == 0 ? 1 : 0; }
    // -1, 0 or 1.
    int Sign() const { return m_value < 0 ? -1 : (m_value > 0 ? 1 : 0); }

    // The stored integer in units of 10^-12, for code that needs the raw form.
    __int128 GetScaled() const { return m_value; }
    static CZoltane FromScaled(__int128 scaled);

    CZoltane operator-() const;

    // The sum and the difference of two amounts in range with a result
    // clearly in range are one 128-bit addition or subtraction here (all
    // amounts share the scale 10^12); an operand that overflowed and a
    // result near or beyond the range take the general routine, which
    // decides exactly and sets the indicator.
    friend CZoltane operator+(const CZoltane& a, const CZoltane& b)
    {
        if (!(a.m_overflow | b.m_overflow)) {
            const __int128 sum = static_cast<__int128>(static_cast<unsigned __int128>(a.m_value) +
                                                       static_cast<unsigned __int128>(b.m_value));
            if (ClearlyInRange(sum))
                return Raw(sum);
        }
        return Add(a.m_value, a.m_overflow, b.m_value, b.m_overflow);
    }
    friend CZoltane operator-(const CZoltane& a, const CZoltane& b)
    {
        if (!(a.m_overflow | b.m_overflow)) {
            const __int128 diff = static_cast<__int128>(static_cast<unsigned __int128>(a.m_value) -
                                                        static_cast<unsigned __int128>(b.m_value));
            if (ClearlyInRange(diff))
                return Raw(diff);
        }
        return Subtract(a.m_value, a.m_overflow, b.m_value, b.m_overflow);
    }
    friend CZoltane operator*(const CZoltane& a, const CZoltane& b);
    friend CZoltane operator/(const CZoltane& a, const CZoltane& b);
    // a - q * b, where q is a / b cut to a whole number toward zero; the sign
    // follows a, as C's fmod does. Two operands of 64 bits (below about 9.2
    // million) take the 64-bit remainder here, whose sign also follows a.
    friend CZoltane operator%(const CZoltane& a, const CZoltane& b)
    {
        constexpr __int128 k64 = 0x7FFFFFFFFFFFFFFF;
        if (!(a.m_overflow | b.m_overflow) && b.m_value != 0 && a.m_value >= -k64 && a.m_value <= k64 &&
            b.m_value >= -k64 && b.m_value <= k64)
            return Raw(static_cast<long long>(a.m_value) % static_cast<long long>(b.m_value));
        return Remainder(a.m_value, a.m_overflow, b.m_value, b.m_overflow);
    }

    // a * b / c rounded once at a digit position (counted as Round counts
    // it) by a mode word of Round, from the exact value of a * b / c: neither
    // the product nor the quotient is cut on the way, so 3,650,000 * 100 / 365
    // is 1,000,000 (a share taken first, 100 / 365 at twelve places, gave
    // 999,999.99999...), and a remainder below the last fractional digit still
    // raises kRoundUp. Positions below -12 round at the last fractional
    // digit; an unknown mode word cuts toward zero there. A divisor of 0, an
    // operand whose indicator is set and a result that does not fit give 0
    // with the overflow indicator set.
    static CZoltane MulDiv(const CZoltane& a, const CZoltane& b, const CZoltane& c, short mode, int digits);

    CZoltane& operator+=(const CZoltane& b) { return *this = *this + b; }
    CZoltane& operator-=(const CZoltane& b) { return *this = *this - b; }
    CZoltane& operator*=(const CZoltane& b) { return *this = *this * b; }
    CZoltane& operator/=(const CZoltane& b) { return *this = *this / b; }
    CZoltane& operator%=(const CZoltane& b) { return *this = *this % b; }

    // Comparisons look at the values only, never at the overflow indicator.
    friend bool operator==(const CZoltane& a, const CZoltane& b) { return a.m_value == b.m_value; }
    friend bool operator!=(const CZoltane& a, const CZoltane& b) { return a.m_value != b.m_value; }
    friend bool operator<(const CZoltane& a, const CZoltane& b) { return a.m_value < b.m_value; }
    friend bool operator>(const CZoltane& a, const CZoltane& b) { return a.m_value > b.m_value; }
    friend bool operator<=(const CZoltane& a, const CZoltane& b) { return a.m_value <= b.m_value; }
    friend bool operator>=(const CZoltane& a, const CZoltane& b) { return a.m_value >= b.m_value; }

private:
    // The value sign * magnitude, or 0 with the indicator set when `overflow`
    // is true or the magnitude is not below 10^38 units.
    static CZoltane Make(bool negative, unsigned __int128 magnitude, bool overflow);
    // True for a value whose magnitude is below 2^126, that is whose top
    // two bits are equal, which puts it in range (2^126 is about 8.5 * 10^37).
    // A sum or difference of two amounts in range that wrapped round the
    // 128 bits has a magnitude of more than 1.6 * 2^126, so the test needs
    // no overflow check before it. A value between 2^126 and the limit
    // takes the general routine, which gives the same result.
    static constexpr bool ClearlyInRange(__int128 v)
    {
        const auto high = static_cast<unsigned long long>(static_cast<unsigned __int128>(v) >> 64);
        return ((high ^ (high << 1)) >> 63) == 0;
    }
    // The stored integer v, which is in range.
    static CZoltane Raw(__int128 v)
    {
        CZoltane r;
        r.m_value = v;
        return r;
    }
    // The general sum, difference and remainder, overflow included. They
    // take the operands' parts by value, so that no operand of the inline
    // forms above has its address taken: a running total can then stay in
    // registers.
    static CZoltane Add(__int128 a, bool aOverflow, __int128 b, bool bOverflow);
    static CZoltane Subtract(__int128 a, bool aOverflow, __int128 b, bool bOverflow);
    static CZoltane Remainder(__int128 a, bool aOverflow, __int128 b, bool bOverflow);
    // Reads the shortest text std::to_chars gives for a float or double
    // (exponent allowed), for the constructors from those types.
    void SetShortestText(const char* text);
    void SetOverflow()
    {
        m_value = 0;
        m_overflow = true;
    }

    // |m_value| < 10^38 at all times, so negating it is always safe. Held
    // at 4-byte alignment, so that the decimal takes 20 bytes rather than
    // 32 and an amount with its null state (CCmxIsValueBCD) 32 rather than
    // 48: the field objects that hold amounts are that much smaller and a
    // form's items lie that much closer together. x86-64 reads and writes
    // it as two 8-byte words at any alignment.
    using Stored = __int128 __attribute__((aligned(4)));
    Stored m_value = 0;
    bool m_overflow = false;
};
