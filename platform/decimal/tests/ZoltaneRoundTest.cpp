// CZoltane rounding at a digit position, and the 64-bit integer forms.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/decimal/Zoltane.h"
#include "platform/decimal/tests/PlainText.h"

namespace {

constexpr short kDown = CZoltane::kRoundDown;
constexpr short kUp = CZoltane::kRoundUp;
constexpr short kHalf = CZoltane::kRoundHalfUp;
constexpr const char* kOverflow = "overflow";

struct RoundCase {
    const char* value;
    short mode;
    int digits;
    const char* expected;  // plain text, or kOverflow
};

// A value as expected: its plain text, or 0 with the overflow indicator for
// kOverflow.
void ExpectValue(const CZoltane& z, const char* expected)
{
    if (std::string(expected) == kOverflow) {
        EXPECT_EQ(z.IsOverflow(), 1);
        EXPECT_EQ(z.IsZero(), 1);
    } else {
        EXPECT_EQ(z.IsOverflow(), 0);
        EXPECT_EQ(PlainText(z), expected);
    }
}

void CheckRound(const RoundCase* begin, const RoundCase* end)
{
    for (const RoundCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::string(c->value) + " mode " + std::to_string(c->mode) + " at " + std::to_string(c->digits));
        CZoltane z(c->value);
        ASSERT_EQ(z.IsOverflow(), 0);
        CZoltane& same = z.Round(c->mode, c->digits);
        EXPECT_EQ(&same, &z);
        ExpectValue(z, c->expected);
    }
}

TEST(ZoltaneRound, EachModeOnBothSignsAtWholeAndFractionalPositions)
{
    const RoundCase cases[] = {
        // Thousands.
        {"1234567", kDown, 3, "1234000"},
        {"-1234567", kDown, 3, "-1234000"},
        {"1234001", kUp, 3, "1235000"},
        {"-1234001", kUp, 3, "-1235000"},
        {"1234000", kUp, 3, "1234000"},
        {"1234500", kHalf, 3, "1235000"},
        {"-1234500", kHalf, 3, "-1235000"},
        {"1234499.999999999999", kHalf, 3, "1234000"},
        {"-1234499.999999999999", kHalf, 3, "-1234000"},
        // Hundredths.
        {"2.345", kHalf, -2, "2.35"},
        {"-2.345", kHalf, -2, "-2.35"},
        {"2.344", kHalf, -2, "2.34"},
        {"-2.344", kHalf, -2, "-2.34"},
        {"2.349", kDown, -2, "2.34"},
        {"-2.349", kDown, -2, "-2.34"},
        {"2.341", kUp, -2, "2.35"},
        {"-2.341", kUp, -2, "-2.35"},
        {"2.340000000001", kUp, -2, "2.35"},
        // Units, where the result can be zero: never a negative zero.
        {"0.4", kHalf, 0, "0"},
        {"0.5", kHalf, 0, "1"},
        {"-0.5", kHalf, 0, "-1"},
        {"-0.4", kUp, 0, "-1"},
        {"-0.4", kDown, 0, "0"},
        {"-0.4", kHalf, 0, "0"},
        {"0", kUp, 0, "0"},
        // The lowest stored digits.
        {"0.000000000001", kUp, -11, "0.00000000001"},
        {"0.000000000005", kHalf, -11, "0.00000000001"},
        {"0.000000000004", kHalf, -11, "0"},
    };
    CheckRound(std::begin(cases), std::end(cases));
}

TEST(ZoltaneRound, PositionsOutsideTheStoredDigits)
{
    const RoundCase cases[] = {
        // At or below the last stored digit nothing changes.
        {"1.000000000001", kUp, -12, "1.000000000001"},
        {"1.5", kDown, -13, "1.5"},
        {"1.5", kUp, INT_MIN, "1.5"},
        // Carries into the top digit, and past it.
        {"99999999999999999999999999.4", kHalf, 0, "99999999999999999999999999"},
        {"99999999999999999999999999.5", kHalf, 0, kOverflow},
        {"99999999999999999999999999.5", kDown, 0, "99999999999999999999999999"},
        {"99999999999999999999999999", kUp, 25, kOverflow},
        {"12345678901234567890123456", kDown, 25, "10000000000000000000000000"},
        {"12345678901234567890123456", kUp, 25, "20000000000000000000000000"},
        // Above the integer range: 0, or overflow when rounding up.
        {"5", kDown, 26, "0"},
        {"5", kUp, 26, kOverflow},
        {"-5", kUp, 26, kOverflow},
        {"0", kUp, 26, "0"},
        {"60000000000000000000000000", kHalf, 26, kOverflow},
        {"40000000000000000000000000", kHalf, 26, "0"},
        {"1", kUp, 30, kOverflow},
        {kMaxText, kHalf, 30, "0"},
        {kMinText, kDown, INT_MAX, "0"},
    };
    CheckRound(std::begin(cases), std::end(cases));
}

TEST(ZoltaneRound, UnknownModesChangeNothing)
{
    for (const short mode : {0, 1, 2, 0x300, 0x101, 0x800, -1}) {
        CZoltane z("-2.345");
        z.Round(mode, -2);
        EXPECT_EQ(PlainText(z), "-2.345") << mode;
    }
}

// a * b / c from the exact value, rounded once.
TEST(ZoltaneRound, MulDivRoundsTheExactProportion)
{
    const struct {
        int line;
        const char* a;
        const char* b;
        const char* c;
        short mode;
        int digits;
        const char* expected;  // plain text, or kOverflow
    } cases[] = {
        // A share that is whole: 100 / 365 first is 0.273972602739, and
        // 3,650,000 times it 999,999.99999735 cut to 999,999.
        {__LINE__, "3650000", "100", "365", kDown, 0, "1000000"},
        {__LINE__, "3000000", "10000000", "30000000", kDown, 0, "1000000"},
        {__LINE__, "100", "300", "300", kDown, -2, "100"},
        // Not whole: cut, raised, rounded at the half.
        {__LINE__, "1000000", "1", "3", kDown, 0, "333333"},
        {__LINE__, "1000000", "1", "3", kUp, 0, "333334"},
        {__LINE__, "1000000", "2", "3", kHalf, 0, "666667"},
        {__LINE__, "1000000", "1", "3", kHalf, 0, "333333"},
        {__LINE__, "5", "1", "2", kHalf, 0, "3"},
        {__LINE__, "123456789", "7", "1000", kDown, 2, "864100"},
        // A remainder below the twelfth digit still raises the rounding up,
        // and decides the half at the last digit.
        {__LINE__, "1", "1", "3000000000000", kUp, 0, "1"},
        {__LINE__, "1", "1", "3000000000000", kDown, -12, "0"},
        {__LINE__, "1", "1", "3000000000000", kUp, -12, "0.000000000001"},
        {__LINE__, "2", "1", "3000000000000", kHalf, -12, "0.000000000001"},
        {__LINE__, "1", "1", "3000000000000", kHalf, -13, "0"},
        // Signs: the magnitude is rounded, as Round does.
        {__LINE__, "-1000000", "1", "3", kUp, 0, "-333334"},
        {__LINE__, "1000000", "-2", "3", kHalf, 0, "-666667"},
        {__LINE__, "-1000000", "-1", "-3", kDown, 0, "-333333"},
        {__LINE__, "-1", "1", "3", kDown, 0, "0"},
        // Fractions on every side.
        {__LINE__, "2.5", "0.021", "0.7", kDown, -3, "0.075"},
        {__LINE__, "99.99", "3.3", "9.999", kHalf, -2, "33"},
        // An unknown mode word cuts at the last digit.
        {__LINE__, "1", "2", "3", 0x300, 0, "0.666666666666"},
        // Intermediates beyond the range are fine while the result fits.
        {__LINE__, kMaxText, "2", "4", kDown, 0, "49999999999999999999999999"},
        {__LINE__, "99999999999999999999999999", "99999999999999999999999999", "99999999999999999999999999", kDown, 0,
         "99999999999999999999999999"},
        // Results that do not fit, and a divisor of 0.
        {__LINE__, kMaxText, "2", "1", kDown, 0, kOverflow},
        {__LINE__, kMaxText, "1", "0.1", kDown, 0, kOverflow},
        {__LINE__, "99999999999999999999999999.5", "1", "1", kHalf, 0, kOverflow},
        {__LINE__, "1", "1", "0", kDown, 0, kOverflow},
        {__LINE__, "5", "1", "1", kUp, 26, kOverflow},
        {__LINE__, "5", "1", "1", kDown, 26, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        const CZoltane z = CZoltane::MulDiv(CZoltane(c.a), CZoltane(c.b), CZoltane(c.c), c.mode, c.digits);
        ExpectValue(z, c.expected);
    }
    // An operand's indicator travels.
    const CZoltane broken = CZoltane(1) / CZoltane(0);
    EXPECT_EQ(CZoltane::MulDiv(broken, CZoltane(1), CZoltane(1), kDown, 0).IsOverflow(), 1);
    EXPECT_EQ(CZoltane::MulDiv(CZoltane(1), CZoltane(1), broken, kDown, 0).IsOverflow(), 1);
}

struct ToIntegerCase {
    const char* value;
    int scale;
    int ok;
    long long out;
};

TEST(ZoltaneLongLong, GetScalesAndCutsTowardZero)
{
    const ToIntegerCase cases[] = {
        {"1234.5678", 2, 1, 123456},
        {"-1234.5678", 2, 1, -123456},
        {"1234.5678", 0, 1, 1234},
        {"-0.9", 0, 1, 0},
        {"1.5", 12, 1, 1500000000000LL},
        {"1.5", 14, 1, 150000000000000LL},
        {"12345", -2, 1, 123},
        {"5", -100, 1, 0},
        {"0", 100, 1, 0},
        {"0.000000000001", 12, 1, 1},
        {"0.000000000001", 30, 1, 1000000000000000000LL},
        {"0.000000000001", 31, 0, 0},
        {"1", 40, 0, 0},
        {"9223372036854775807", 0, 1, LLONG_MAX},
        {"9223372036854775807.9", 0, 1, LLONG_MAX},
        {"9223372036854775808", 0, 0, 0},
        {"-9223372036854775808", 0, 1, LLONG_MIN},
        {"-9223372036854775809", 0, 0, 0},
        {"922337203685477.5807", 4, 1, LLONG_MAX},
        {"922337203685477.5808", 4, 0, 0},
        {kMaxText, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " at scale " + std::to_string(c.scale));
        long long out = 77;
        EXPECT_EQ(CZoltane(c.value).GetLONGLONG(out, c.scale), c.ok);
        EXPECT_EQ(out, c.out);
    }
    long long out = 77;
    EXPECT_EQ((CZoltane(1) / CZoltane(0)).GetLONGLONG(out, 0), 0);
    EXPECT_EQ(out, 0);
}

TEST(ZoltaneLongLong, SetTakesScalesFromZeroToTwelve)
{
    const struct {
        long long v;
        int scale;
        const char* expected;  // plain text, or kOverflow
    } cases[] = {
        {123456, 2, "1234.56"},
        {-5, 12, "-0.000000000005"},
        {LLONG_MIN, 0, "-9223372036854775808"},
        {LLONG_MAX, 12, "9223372.036854775807"},
        {0, 7, "0"},
        {1, 13, kOverflow},
        {1, -1, kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " at scale " + std::to_string(c.scale));
        CZoltane z = CZoltane(1) / CZoltane(0);  // a prior indicator must not linger
        z.SetLONGLONG(c.v, c.scale);
        ExpectValue(z, c.expected);
    }
}

}  // namespace
