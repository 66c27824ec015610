// CZoltane text: the forms of GetString, reading with SetString, and the
// construction from float and double.

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "platform/decimal/Zoltane.h"
#include "platform/decimal/tests/PlainText.h"

namespace {

constexpr const char* kOverflow = "overflow";

CZoltane Fixed(long long v, int scale)
{
    CZoltane z;
    z.SetLONGLONG(v, scale);
    return z;
}

std::string Text(const CZoltane& z, short flags, short width, short intDigits, short decimals)
{
    return z.GetString(flags, width, intDigits, decimals, 0).GetString();
}

// Values are given as v / 10^scale so that these tables do not lean on the
// text reader.
struct FormatCase {
    long long v;
    int scale;
    short flags, width, intDigits, decimals;
    const char* expected;
};

void CheckFormats(const FormatCase* begin, const FormatCase* end)
{
    for (const FormatCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(std::to_string(c->v) + "e-" + std::to_string(c->scale) + " flags " + std::to_string(c->flags));
        EXPECT_EQ(Text(Fixed(c->v, c->scale), c->flags, c->width, c->intDigits, c->decimals), c->expected);
    }
}

TEST(ZoltaneGetString, PlainTrimsTheFractionAndIgnoresTheOtherWords)
{
    const FormatCase cases[] = {
        {45, 2, 0x108, -1, -1, -1, "0.45"},
        {-3, 0, 0x108, -1, -1, -1, "-3"},
        {1000000, 0, 0x108, -1, -1, -1, "1000000"},
        {1, 12, 0x108, -1, -1, -1, "0.000000000001"},
        {0, 0, 0x108, -1, -1, -1, "0"},
        {-5, 1, 0x108, -1, -1, -1, "-0.5"},
        {1234567500, 3, 0x108, -1, -1, -1, "1234567.5"},
        {LLONG_MIN, 12, 0x108, -1, -1, -1, "-9223372.036854775808"},
        // Any word with 0x100 is plain, whatever else it holds.
        {1234567500, 3, 0x100, -1, -1, -1, "1234567.5"},
        {1234567500, 3, 0x14C, 20, 10, 4, "1234567.5"},
        // No form bit: plain text, but the width still pads.
        {25, 1, 0, -1, -1, -1, "2.5"},
        {25, 1, 0, 6, -1, -1, "   2.5"},
        {25, 1, 0x008, -1, 5, -1, "2.5"},  // zero fill needs fixed decimals
    };
    CheckFormats(std::begin(cases), std::end(cases));
}

TEST(ZoltaneGetString, GroupsOfThree)
{
    const FormatCase cases[] = {
        {1234567, 0, 64, -1, -1, -1, "1,234,567"},
        {-12345675, 1, 64, -1, -1, -1, "-1,234,567.5"},
        {999, 0, 64, -1, -1, -1, "999"},
        {1000, 0, 64, -1, -1, -1, "1,000"},
        {-100000, 0, 64, -1, -1, -1, "-100,000"},
        {25, 2, 64, -1, -1, -1, "0.25"},
        {1234567891234LL, 6, 64, -1, -1, -1, "1,234,567.891234"},
        {12345675, 1, 0x44, -1, -1, 2, "1,234,567.50"},
        {-12345675, 1, 64, 14, -1, -1, "  -1,234,567.5"},
    };
    CheckFormats(std::begin(cases), std::end(cases));
}

TEST(ZoltaneGetString, FixedDecimalsCutTowardZeroAndPadWithZeros)
{
    const FormatCase cases[] = {
        {125, 3, 4, -1, 1, 3, "0.125"},
        {1, 1, 4, -1, 1, 3, "0.100"},
        {2, 0, 4, -1, 1, 3, "2.000"},
        {12345, 1, 4, -1, 6, 2, "1234.50"},
        {1999, 3, 4, -1, 6, 2, "1.99"},
        {-1999, 3, 4, -1, 6, 2, "-1.99"},
        {-1, 3, 4, -1, 6, 2, "0.00"},  // shows only zeros: no sign
        {1999, 3, 4, -1, 6, 0, "1"},
        {-5, 1, 4, -1, 6, 0, "0"},
        {123456789012LL, 12, 4, -1, 3, 15, "0.123456789012000"},
        {-1, 12, 4, -1, 3, 12, "-0.000000000001"},
        {12345678, 3, 4, -1, 2, 2, "12345.67"},  // the capacity never cuts
        {15, 1, 4, -1, -1, -1, "1.5"},           // no count given: trimmed
        {35, 1, 4, 10, -1, 2, "      3.50"},
        {12345, 1, 4, 3, -1, 2, "1234.50"},  // width never cuts
    };
    CheckFormats(std::begin(cases), std::end(cases));
}

TEST(ZoltaneGetString, ZeroFilledIntegerPart)
{
    const FormatCase cases[] = {
        {5, 1, 12, -1, 0, 17, "00000000000000000000000000.50000000000000000"},
        {5, 1, 12, -1, -3, 2, "00000000000000000000000000.50"},
        {425, 1, 12, -1, 5, 2, "00042.50"},
        {-425, 1, 12, -1, 5, 2, "-00042.50"},
        {1234567, 0, 12, -1, 5, 2, "1234567.00"},
        {7, 0, 12, -1, 5, 0, "00007"},
        {0, 0, 12, -1, 3, 1, "000.0"},
        {-1, 2, 12, -1, 3, 1, "000.0"},
        {1234, 0, 0x4C, -1, 7, 0, "0,001,234"},
        {425, 1, 12, 10, 5, 2, "  00042.50"},
    };
    CheckFormats(std::begin(cases), std::end(cases));
}

TEST(ZoltaneGetString, ValuesBeyondSixtyFourBits)
{
    const __int128 ten19 = 10000000000000000000ull;
    const struct {
        __int128 scaled;
        short flags, decimals;
        const char* expected;
    } cases[] = {
        {ten19 * ten19 - 1, 0x108, -1, kMaxText},
        {1 - ten19 * ten19, 0x108, -1, kMinText},
        {ten19 * ten19 - 1, 64, -1, "99,999,999,999,999,999,999,999,999.999999999999"},
        {ten19 * ten19 - 1, 4, 2, "99999999999999999999999999.99"},
        {ten19 * 1000000000000LL * 10, 0x108, -1, "100000000000000000000"},
        {-(ten19 * 18446744073709551LL + 616), 0x108, -1, "-184467440737095510000000.000000000616"},
        {(static_cast<__int128>(1) << 64) * 1000000000000LL, 0x108, -1, "18446744073709551616"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(CZoltane::FromScaled(c.scaled), c.flags, -1, -1, c.decimals), c.expected);
    }
}

TEST(ZoltaneGetString, ZeroFilledTextsSortAsTheirValues)
{
    const char* values[] = {"0", "0.000000000001", "0.5", "9", "10", "99.99", "100", "123456789012.5", kMaxText};
    std::vector<std::string> texts;
    for (const char* v : values)
        texts.push_back(Text(CZoltane(v), 12, -1, 0, 12));
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    for (const auto& t : texts)
        EXPECT_EQ(t.size(), 26u + 1 + 12) << t;
}

struct ReadCase {
    const char* text;
    int ok;
    const char* expected;  // plain text, or kOverflow
};

TEST(ZoltaneSetString, ReadsWhatFitsAndSaysWhetherAllOfItDid)
{
    const ReadCase cases[] = {
        {" -1,234.50 ", 1, "-1234.5"},
        {"12abc", 0, "12"},
        {"", 0, "0"},
        {"abc", 0, "0"},
        {"+7", 1, "7"},
        {"-0", 1, "0"},
        {"-0.000", 1, "0"},
        {"\t42\t", 1, "42"},
        {".5", 1, "0.5"},
        {"-.25", 1, "-0.25"},
        {"5.", 1, "5"},
        {".", 0, "0"},
        {"-", 0, "0"},
        {"- 5", 0, "0"},
        {"4 2", 0, "4"},
        {"1.2.3", 0, "1.2"},
        {"1.2,3", 0, "1.2"},
        {"-7x", 0, "-7"},
        // Commas count only between digits.
        {"1,234,567.891", 1, "1234567.891"},
        {"1,2,3", 1, "123"},
        {",123", 0, "0"},
        {"12,", 0, "12"},
        {"1,,2", 0, "1"},
        {"1,234.5,6", 0, "1234.5"},
        // Digits past the twelfth fractional one are dropped, not rounded.
        {"1.0000000000009", 1, "1"},
        {"0.0000000000019", 1, "0.000000000001"},
        {"-2.9999999999999999", 1, "-2.999999999999"},
        // The range: 26 integer digits; leading zeros do not count.
        {kMaxText, 1, kMaxText},
        {"-99,999,999,999,999,999,999,999,999", 1, "-99999999999999999999999999"},
        {"000000000000000000000000000001.5", 1, "1.5"},
        {"100000000000000000000000000", 0, kOverflow},
        {"-100000000000000000000000000.5", 0, kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        CZoltane z = CZoltane(1) / CZoltane(0);  // a prior indicator must not linger
        EXPECT_EQ(z.SetString(c.text), c.ok);
        if (std::string(c.expected) == kOverflow) {
            EXPECT_EQ(z.IsOverflow(), 1);
            EXPECT_EQ(z.IsZero(), 1);
        } else {
            EXPECT_EQ(z.IsOverflow(), 0);
            EXPECT_EQ(PlainText(z), c.expected);
            EXPECT_TRUE(CZoltane(c.text) == z);
            CZoltane assigned(3);
            assigned = c.text;
            EXPECT_TRUE(assigned == z);
        }
    }
    CZoltane z(5);
    EXPECT_EQ(z.SetString(nullptr), 0);
    EXPECT_EQ(z.IsZero(), 1);
}

TEST(ZoltaneSetString, PlainTextReadsBackToTheSameValue)
{
    const char* values[] = {"0.45", "-3", kMaxText, kMinText, "0.000000000001", "-1234567.5"};
    for (const char* v : values) {
        const CZoltane z(v);
        EXPECT_TRUE(CZoltane(PlainText(z).c_str()) == z) << v;
        EXPECT_TRUE(CZoltane(Text(z, 64, -1, -1, -1).c_str()) == z) << v;
    }
}

TEST(ZoltaneFromFloating, ReadsTheShortestTextExactly)
{
    const struct {
        double v;
        const char* expected;  // plain text, or kOverflow
    } cases[] = {
        {0.1, "0.1"},
        {0.3, "0.3"},
        {-2.5, "-2.5"},
        {123456.789, "123456.789"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {-1.5e-7, "-0.00000015"},
        {0.00015, "0.00015"},
        {1e-12, "0.000000000001"},
        {1e-13, "0"},
        {1.23456789012345e-5, "0.000012345678"},         // cut at the twelfth digit
        {1234567890123456789.0, "1234567890123456768"},  // fixed form is the shorter one
        {9.99e25, "99900000000000000000000000"},
        {1.5e25, "15000000000000000000000000"},
        {-0.0, "0"},
        {5e-324, "0"},
        {DBL_MIN, "0"},
        {1e26, kOverflow},
        {-1e26, kOverflow},
        {1e300, kOverflow},
        {DBL_MAX, kOverflow},
        {std::numeric_limits<double>::infinity(), kOverflow},
        {-std::numeric_limits<double>::infinity(), kOverflow},
        {std::numeric_limits<double>::quiet_NaN(), kOverflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        for (const CZoltane& z : {CZoltane(c.v), [&] {
                                      CZoltane a(7);
                                      a = c.v;
                                      return a;
                                  }()}) {
            if (std::string(c.expected) == kOverflow) {
                EXPECT_EQ(z.IsOverflow(), 1);
                EXPECT_EQ(z.IsZero(), 1);
            } else {
                EXPECT_EQ(z.IsOverflow(), 0);
                EXPECT_EQ(PlainText(z), c.expected);
                EXPECT_EQ(z.Sign(), z.IsZero() ? 0 : (c.v < 0 ? -1 : 1));
            }
        }
    }
}

TEST(ZoltaneFromFloating, FloatUsesItsOwnShortestText)
{
    const struct {
        float v;
        const char* expected;
    } cases[] = {
        {0.1f, "0.1"},
        {-1.25f, "-1.25"},
        {16777217.0f, "16777216"},  // not representable: the nearest float
        {3.4e38f, kOverflow},
    };
    for (const auto& c : cases) {
        const CZoltane z(c.v);
        if (std::string(c.expected) == kOverflow) {
            EXPECT_EQ(z.IsOverflow(), 1);
        } else {
            EXPECT_EQ(PlainText(z), c.expected) << c.v;
        }
    }
    EXPECT_EQ(CZoltane(std::numeric_limits<float>::quiet_NaN()).IsOverflow(), 1);
}

TEST(ZoltaneFromIntegers, EveryWidth)
{
    EXPECT_EQ(PlainText(CZoltane(static_cast<short>(-32768))), "-32768");
    EXPECT_EQ(PlainText(CZoltane(2147483647)), "2147483647");
    EXPECT_EQ(PlainText(CZoltane(-5L)), "-5");
    EXPECT_EQ(PlainText(CZoltane(LLONG_MIN)), "-9223372036854775808");
    CZoltane z;
    EXPECT_EQ(PlainText(z), "0");
    z = static_cast<short>(12);
    EXPECT_EQ(PlainText(z), "12");
    z = 34;
    EXPECT_EQ(PlainText(z), "34");
    z = 56L;
    EXPECT_EQ(PlainText(z), "56");
    z = LLONG_MAX;
    EXPECT_EQ(PlainText(z), "9223372036854775807");
}

}  // namespace
