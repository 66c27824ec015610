// CZoltane arithmetic: exact sums, truncating products and quotients, the
// remainder, comparisons, and the overflow indicator.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/decimal/Zoltane.h"
#include "platform/decimal/tests/PlainText.h"

namespace {

// Marks a result that must be 0 with the overflow indicator set.
constexpr const char* kOverflow = "overflow";

struct OpCase {
    char op;
    const char* a;
    const char* b;
    const char* expected;  // plain text, or kOverflow
};

CZoltane Apply(char op, const CZoltane& a, const CZoltane& b)
{
    switch (op) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': return a * b;
    case '/': return a / b;
    default: return a % b;
    }
}

void CheckCases(const OpCase* begin, const OpCase* end)
{
    for (const OpCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->a) + " " + c->op + " " + c->b);
        const CZoltane a(c->a), b(c->b);
        ASSERT_FALSE(a.IsOverflow() || b.IsOverflow());
        const CZoltane r = Apply(c->op, a, b);
        if (std::string(c->expected) == kOverflow) {
            EXPECT_EQ(r.IsOverflow(), 1);
            EXPECT_EQ(r.IsZero(), 1);
        } else {
            EXPECT_EQ(r.IsOverflow(), 0);
            EXPECT_EQ(PlainText(r), c->expected);
        }
    }
}

TEST(ZoltaneArithmetic, AddAndSubtractAreExactWithinTheRange)
{
    const OpCase cases[] = {
        {'+', "1.5", "2.25", "3.75"},
        {'+', "-1.5", "1.5", "0"},
        {'+', "0.000000000001", "-0.000000000002", "-0.000000000001"},
        {'+', "99999999999999999999999999", "0.999999999999", kMaxText},
        {'+', kMaxText, "0.000000000001", kOverflow},
        {'+', kMinText, "-0.000000000001", kOverflow},
        // The raw sum is past the signed 128-bit range itself.
        {'+', kMaxText, kMaxText, kOverflow},
        {'+', kMinText, kMinText, kOverflow},
        {'+', kMaxText, kMinText, "0"},
        {'-', "5", "7.25", "-2.25"},
        {'-', "-0.5", "-0.5", "0"},
        {'-', "-99999999999999999999999999", "0.999999999999", kMinText},
        {'-', kMinText, kMaxText, kOverflow},
        {'-', kMaxText, kMinText, kOverflow},
    };
    CheckCases(std::begin(cases), std::end(cases));
}

TEST(ZoltaneArithmetic, MultiplyCutsTowardZeroAtTheTwelfthDigit)
{
    const OpCase cases[] = {
        {'*', "1.5", "-2", "-3"},
        {'*', "123456789012.123456789012", "1000", "123456789012123.456789012"},
        {'*', "0.000001", "0.000001", "0.000000000001"},
        {'*', "0.000001", "0.0000001", "0"},
        {'*', "-0.000001", "0.0000001", "0"},
        {'*', "-0.333333333333", "3", "-0.999999999999"},
        {'*', "-1.000000000001", "0.5", "-0.5"},
        {'*', "0", kMaxText, "0"},
        {'*', "10000000000000", "10000000000000", kOverflow},
        {'*', "10000000000000", "9999999999999.999999999999", "99999999999999999999999990"},
        // Products whose raw form passes 128 bits while the result fits.
        {'*', "100000000000000000000", "0.01", "1000000000000000000"},
        {'*', kMaxText, "1", kMaxText},
        {'*', kMaxText, "-0.999999999999", "-99999999999899999999999999.999999999999"},
        {'*', "12345678901234567890.123456789012", "0.000000123456", "1524148134430.814813443081"},
        {'*', "-18446744073.709551616", "18446744073.709551616", "-340282366920938463463.374607431768"},
        // So large that even the quotient by the scale needs over 128 bits.
        {'*', kMaxText, kMaxText, kOverflow},
    };
    CheckCases(std::begin(cases), std::end(cases));
}

TEST(ZoltaneArithmetic, DivideCutsTowardZeroAtTheTwelfthDigit)
{
    const OpCase cases[] = {
        {'/', "20000000", "30000000", "0.666666666666"},
        {'/', "1", "3", "0.333333333333"},
        {'/', "-1", "3", "-0.333333333333"},
        {'/', "1", "-3", "-0.333333333333"},
        {'/', "-1", "-3", "0.333333333333"},
        {'/', "-7", "2", "-3.5"},
        {'/', "0.000000000001", "2", "0"},
        {'/', "-0.000000000001", "2", "0"},
        {'/', "1", "0.000000000001", "1000000000000"},
        {'/', "10", "0", kOverflow},
        {'/', "0", "0", kOverflow},
        // Dividends too large for the scaled dividend to fit in 128 bits.
        {'/', "12345678901234567890.5", "7", "1763668414462081127.214285714285"},
        {'/', kMaxText, kMaxText, "1"},
        {'/', kMaxText, "12345678901234567890.123456789012", "8100000.072900000663"},
        {'/', "99999999999999999999999999", "0.5", kOverflow},  // 2 * 10^26
        {'/', "99999999999999999999999999", "0.1", kOverflow},  // quotient beyond 128 bits
        {'/', "-98765432109876543210.987654321", "-0.000000000013", kOverflow},
    };
    CheckCases(std::begin(cases), std::end(cases));
}

TEST(ZoltaneArithmetic, RemainderFollowsTheSignOfTheDividend)
{
    const OpCase cases[] = {
        {'%', "7", "3", "1"},
        {'%', "-7", "3", "-1"},
        {'%', "7", "-3", "1"},
        {'%', "-7", "-3", "-1"},
        {'%', "5.5", "2", "1.5"},
        {'%', "-5.5", "2", "-1.5"},
        {'%', "1", "0.3", "0.1"},
        {'%', "2", "3", "2"},
        {'%', "-6", "3", "0"},
        {'%', "10", "0", kOverflow},
        // Exact even where the whole quotient would not fit.
        {'%', "99999999999999999999999999", "0.000000000007", "0.000000000001"},
        {'%', "-12345678901234567890.123456789012", "-987654321.123456789", "-771604956.820987524012"},
    };
    CheckCases(std::begin(cases), std::end(cases));
}

TEST(ZoltaneArithmetic, ChainedOperationsKeepTheCutDigits)
{
    CZoltane share = CZoltane(20000000) / CZoltane(30000000) * CZoltane(24000000);
    EXPECT_EQ(PlainText(share), "15999999.999984");
    EXPECT_EQ(PlainText(share.Round(CZoltane::kRoundUp, 0)), "16000000");

    const CZoltane third = CZoltane(1) / CZoltane(3) * CZoltane(3);
    EXPECT_EQ(PlainText(third), "0.999999999999");
    EXPECT_TRUE(third < CZoltane(1));

    CZoltane x("10");
    x += CZoltane("2.5");
    x -= CZoltane("0.5");
    x *= CZoltane("3");
    x /= CZoltane("4");
    x %= CZoltane("5");
    EXPECT_EQ(PlainText(x), "4");
}

TEST(ZoltaneArithmetic, OverflowTravelsThroughEveryOperation)
{
    const CZoltane bad = CZoltane(10) / CZoltane(0);
    ASSERT_EQ(bad.IsOverflow(), 1);
    ASSERT_EQ(bad.IsZero(), 1);
    const CZoltane good("2");
    for (char op : {'+', '-', '*', '/', '%'}) {
        SCOPED_TRACE(op);
        EXPECT_EQ(Apply(op, bad, good).IsOverflow(), 1);
        EXPECT_EQ(Apply(op, good, bad).IsOverflow(), 1);
    }
    EXPECT_EQ((-bad).IsOverflow(), 1);
    CZoltane rounded = bad;
    EXPECT_EQ(rounded.Round(CZoltane::kRoundUp, 0).IsOverflow(), 1);
    // A fresh value clears it.
    rounded = 5;
    EXPECT_EQ(rounded.IsOverflow(), 0);
}

TEST(ZoltaneArithmetic, NegationAndSign)
{
    const struct {
        const char* value;
        const char* negated;
        int sign;
    } cases[] = {
        {"2.5", "-2.5", 1},       {"-0.000000000001", "0.000000000001", -1}, {"0", "0", 0}, {kMaxText, kMinText, 1},
        {kMinText, kMaxText, -1},
    };
    for (const auto& c : cases) {
        const CZoltane v(c.value);
        EXPECT_EQ(PlainText(-v), c.negated) << c.value;
        EXPECT_EQ(v.Sign(), c.sign) << c.value;
        EXPECT_EQ((-v).Sign(), -c.sign) << c.value;
    }
}

TEST(ZoltaneArithmetic, ComparisonsOrderValues)
{
    const char* ascending[] = {kMinText, "-1", "-0.000000000001", "0", "0.000000000001", "0.5", "1", kMaxText};
    const int n = static_cast<int>(std::size(ascending));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const CZoltane a(ascending[i]), b(ascending[j]);
            SCOPED_TRACE(std::string(ascending[i]) + " vs " + ascending[j]);
            EXPECT_EQ(a == b, i == j);
            EXPECT_EQ(a != b, i != j);
            EXPECT_EQ(a < b, i < j);
            EXPECT_EQ(a > b, i > j);
            EXPECT_EQ(a <= b, i <= j);
            EXPECT_EQ(a >= b, i >= j);
        }
    }
    // The indicator is not part of the value.
    EXPECT_TRUE(CZoltane(1) / CZoltane(0) == CZoltane(0));
}

// Sums, differences and remainders given and expected as stored integers
// (units of 10^-12), near the ends of the range and of 64 bits: the quick
// paths of the three operations must give what the general routines give.
TEST(ZoltaneArithmetic, SumsDifferencesAndRemaindersNearTheEnds)
{
    const __int128 limit = static_cast<__int128>(10000000000000000000ull) * 10000000000000000000ull;  // 10^38
    const __int128 top = static_cast<__int128>((static_cast<unsigned __int128>(1) << 127) - 1);  // 2^127 - 1
    // 10^38 cut to whole multiples of 2^64: the band from here to 10^38 is in range.
    const __int128 band = static_cast<__int128>(static_cast<unsigned __int128>(5421010862427522170ull) << 64);
    const __int128 two63 = static_cast<__int128>(1) << 63;
    // 2^126: the sums and differences below it in magnitude need no look at the range.
    const __int128 two126 = static_cast<__int128>(1) << 126;
    const struct {
        int line;
        char op;
        __int128 a, b;
        bool overflow;
        __int128 expected;
    } cases[] = {
        {__LINE__, '+', band - 1, 1, false, band},
        {__LINE__, '+', band - 1, 2, false, band + 1},
        {__LINE__, '+', -(band - 1), -1, false, -band},
        {__LINE__, '+', limit - 2, 1, false, limit - 1},
        {__LINE__, '+', -(limit - 2), -1, false, -(limit - 1)},
        {__LINE__, '+', limit - 1, 1, true, 0},
        {__LINE__, '+', limit - 1, top - (limit - 1), true, 0},      // 2^127 - 1: no wrap, past the range
        {__LINE__, '+', limit - 1, top - (limit - 1) + 1, true, 0},  // 2^127: wraps round
        {__LINE__, '+', -(limit - 1), -(top - (limit - 1) + 1), true, 0},
        {__LINE__, '+', two126 - 1, 1, false, two126},
        {__LINE__, '+', two126, -1, false, two126 - 1},
        {__LINE__, '+', -two126, -1, false, -two126 - 1},
        {__LINE__, '-', -two126 + 1, 1, false, -two126},
        {__LINE__, '-', two126, two126, false, 0},
        {__LINE__, '+', two126, two126 - 1, true, 0},  // 2^127 - 1: past the range
        {__LINE__, '-', band + 5, 10, false, band - 5},
        {__LINE__, '-', -band, 1, false, -band - 1},
        {__LINE__, '-', -(limit - 2), 1, false, -(limit - 1)},
        {__LINE__, '-', -(limit - 1), 1, true, 0},
        {__LINE__, '-', limit - 1, -(top - (limit - 1) + 1), true, 0},
        {__LINE__, '%', two63 - 1, 10, false, 7},
        {__LINE__, '%', -(two63 - 1), 10, false, -7},
        {__LINE__, '%', two63, 10, false, 8},
        {__LINE__, '%', -two63, -1, false, 0},
        {__LINE__, '%', -two63, two63 - 1, false, -1},
        {__LINE__, '%', two63 - 1, -two63, false, two63 - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CZoltane a = CZoltane::FromScaled(c.a);
        const CZoltane b = CZoltane::FromScaled(c.b);
        ASSERT_FALSE(a.IsOverflow() || b.IsOverflow());
        const CZoltane r = Apply(c.op, a, b);
        EXPECT_EQ(r.IsOverflow(), c.overflow ? 1 : 0);
        EXPECT_TRUE(r.GetScaled() == c.expected);
    }
}

TEST(ZoltaneArithmetic, ScaledFormRoundTripsAndGuardsItsRange)
{
    const __int128 limit = static_cast<__int128>(10000000000000000000ull) * 10000000000000000000ull;  // 10^38
    const __int128 inRange[] = {0, 1, -1, limit - 1, -(limit - 1)};
    for (const __int128 s : inRange) {
        const CZoltane z = CZoltane::FromScaled(s);
        EXPECT_EQ(z.IsOverflow(), 0);
        EXPECT_TRUE(z.GetScaled() == s);
    }
    const __int128 minimum = static_cast<__int128>(static_cast<unsigned __int128>(1) << 127);
    const __int128 outOfRange[] = {limit, -limit, minimum, -(minimum + 1)};
    for (const __int128 s : outOfRange) {
        const CZoltane z = CZoltane::FromScaled(s);
        EXPECT_EQ(z.IsOverflow(), 1);
        EXPECT_EQ(z.IsZero(), 1);
    }
    EXPECT_EQ(PlainText(CZoltane::FromScaled(1500000000000)), "1.5");
}

}  // namespace
