#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "values/CmxIsValueBCD.h"

namespace {

using BCD = CCmxIsValueBCD;
using Opt = std::optional<const char*>;  // nullopt stands for a null amount

BCD Make(Opt v) { return v ? BCD(*v) : BCD(); }

std::string Plain(const BCD& v) { return static_cast<const char*>(v.GetString(0x108, -1, -1, -1, 0)); }

// A null amount prints as "null", a set one as its plain text.
std::string Show(const BCD& v) { return v.IsNull() ? "null" : Plain(v); }

struct BinaryCase {
    const char* op;
    Opt a, b;
    const char* expected;
};

TEST(AmountNullRules, BinaryOperators)
{
    const std::map<std::string, std::function<BCD(const BCD&, const BCD&)>> ops = {
        {"+", [](const BCD& a, const BCD& b) { return a + b; }},
        {"-", [](const BCD& a, const BCD& b) { return a - b; }},
        {"*", [](const BCD& a, const BCD& b) { return a * b; }},
        {"/", [](const BCD& a, const BCD& b) { return a / b; }},
        {"%", [](const BCD& a, const BCD& b) { return a % b; }},
        {"+=",
         [](const BCD& a, const BCD& b) {
             BCD x = a;
             x += b;
             return x;
         }},
        {"-=",
         [](const BCD& a, const BCD& b) {
             BCD x = a;
             x -= b;
             return x;
         }},
        {"*=",
         [](const BCD& a, const BCD& b) {
             BCD x = a;
             x *= b;
             return x;
         }},
        {"/=",
         [](const BCD& a, const BCD& b) {
             BCD x = a;
             x /= b;
             return x;
         }},
        {"%=",
         [](const BCD& a, const BCD& b) {
             BCD x = a;
             x %= b;
             return x;
         }},
    };
    const BinaryCase cases[] = {
        {"+", {}, {}, "null"},   {"+", {}, "5", "5"},    {"+", "5", {}, "5"},    {"-", "5", {}, "5"},
        {"-", {}, "5", "-5"},    {"-", {}, {}, "null"},  {"*", {}, "5", "0"},    {"*", {}, {}, "null"},
        {"*", "2.5", "4", "10"}, {"/", {}, "5", "0"},    {"/", "7", "2", "3.5"}, {"/", {}, {}, "null"},
        {"%", "7", "3", "1"},    {"%", "-7", "3", "-1"}, {"%", {}, {}, "null"},  {"+=", "3", {}, "3"},
        {"+=", {}, {}, "null"},  {"+=", {}, "5", "5"},   {"-=", {}, "5", "-5"},  {"-=", "3", {}, "3"},
        {"*=", {}, "5", "0"},    {"*=", "3", {}, "3"},   {"/=", {}, {}, "null"}, {"/=", "9", "3", "3"},
        {"%=", "9", {}, "9"},    {"%=", "9", "4", "1"},
    };
    for (const auto& c : cases) {
        BCD r = ops.at(c.op)(Make(c.a), Make(c.b));
        EXPECT_EQ(Show(r), c.expected) << (c.a ? *c.a : "null") << " " << c.op << " " << (c.b ? *c.b : "null");
    }
}

struct CompareCase {
    Opt a, b;
    int eq, ne, lt, gt, le, ge;
};

TEST(AmountNullRules, Comparisons)
{
    const CompareCase cases[] = {
        // a     b      ==  !=  <   >   <=  >=
        {{}, {}, 1, 0, 0, 0, 1, 1},     {{}, "0", 0, 1, 1, 0, 1, 0},  {"0", {}, 0, 1, 0, 1, 0, 1},
        {{}, "-5", 0, 1, 1, 0, 1, 0},   {"1", "2", 0, 1, 1, 0, 1, 0}, {"2.50", "2.5", 1, 0, 0, 0, 1, 1},
        {"-1", "-2", 0, 1, 0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        BCD a = Make(c.a), b = Make(c.b);
        SCOPED_TRACE(std::string(c.a ? *c.a : "null") + " vs " + (c.b ? *c.b : "null"));
        EXPECT_EQ(a == b, c.eq);
        EXPECT_EQ(a != b, c.ne);
        EXPECT_EQ(a < b, c.lt);
        EXPECT_EQ(a > b, c.gt);
        EXPECT_EQ(a <= b, c.le);
        EXPECT_EQ(a >= b, c.ge);
    }
}

TEST(AmountNullRules, UnaryAndSteps)
{
    EXPECT_EQ(Show(-BCD()), "null");
    EXPECT_EQ(Show(-BCD("3.5")), "-3.5");

    BCD a;
    EXPECT_EQ(Show(++a), "1");
    BCD b;
    BCD old = b++;
    EXPECT_EQ(Show(old), "null");
    EXPECT_EQ(Show(b), "1");
    BCD c;
    EXPECT_EQ(Show(--c), "-1");
    BCD d("10");
    EXPECT_EQ(Show(d--), "10");
    EXPECT_EQ(Show(d), "9");
}

TEST(AmountNullRules, NullHoldsZeroAndCopiesKeepTheState)
{
    BCD x("12.5");
    x.Clear();
    EXPECT_TRUE(x.IsNull());
    EXPECT_EQ(static_cast<const CZoltane&>(x), CZoltane(0));

    BCD y("3");
    y = BCD();
    EXPECT_TRUE(y.IsNull());
    BCD z(y);
    EXPECT_TRUE(z.IsNull());

    BCD w;
    w = "0";
    EXPECT_FALSE(w.IsNull());
    w = 0.1;
    EXPECT_EQ(Show(w), "0.1");
    EXPECT_EQ(Show(BCD(0.1f)), "0.1");
    EXPECT_EQ(Show(BCD(static_cast<short>(-7))), "-7");
    EXPECT_EQ(Show(BCD(123456789L)), "123456789");
}

TEST(AmountQueries, ZeroNullAndSignHelpers)
{
    EXPECT_EQ(BCD().IsNullOrZero(), 1);
    EXPECT_EQ(BCD(0).IsNullOrZero(), 1);
    EXPECT_EQ(BCD("0.001").IsNullOrZero(), 0);

    EXPECT_EQ(Show(BCD(-3).MinusToZero()), "0");
    EXPECT_EQ(Show(BCD().MinusToZero()), "null");
    EXPECT_EQ(Show(BCD(4).MinusToZero()), "4");
    EXPECT_EQ(Show(BCD().NullToZero()), "0");
    EXPECT_EQ(Show(BCD(-2).NullToZero()), "-2");
}

TEST(AmountQueries, TextAndIntegerForms)
{
    EXPECT_EQ(Plain(BCD()), "");
    EXPECT_EQ(std::string(BCD().GetString(64, -1, -1, -1, 0)), "");
    EXPECT_EQ(std::string(BCD(1234567).GetString(64, -1, -1, -1, 0)), "1,234,567");
    EXPECT_EQ(std::string(BCD("0.125").GetString(4, -1, 1, 3, 0)), "0.125");

    EXPECT_EQ(BCD().GetInt(), 0);
    EXPECT_EQ(BCD("12.9").GetInt(), 12);
    EXPECT_EQ(BCD("-12.9").GetInt(), -12);
    EXPECT_EQ(BCD("3000000000").GetInt(), INT_MAX);
    EXPECT_EQ(BCD("-3000000000").GetInt(), INT_MIN);
    EXPECT_EQ(BCD("3000000000").GetLong(), 3000000000L);
    EXPECT_DOUBLE_EQ(BCD("0.25").GetDouble(), 0.25);
    EXPECT_EQ(BCD().GetDouble(), 0.0);
}

// The integer forms are those of the plain text read as an integer
// (strtoll, cut toward zero), held in the target's range, whichever way they
// are worked out: every row compares GetInt and GetLong with that reading.
TEST(AmountQueries, IntegerFormsAreThoseOfThePlainText)
{
    struct Case {
        int line;
        const char* amount;  // null: a null amount
    };
    const Case cases[] = {
        {__LINE__, nullptr},
        {__LINE__, "0"},
        {__LINE__, "-0.5"},
        {__LINE__, "0.999999999999"},
        {__LINE__, "-0.000000000001"},
        {__LINE__, "7"},
        {__LINE__, "-12.9"},
        {__LINE__, "2147483647"},
        {__LINE__, "2147483647.9"},
        {__LINE__, "2147483648"},
        {__LINE__, "-2147483648"},
        {__LINE__, "-2147483649"},
        {__LINE__, "9223372036854775807"},
        {__LINE__, "9223372036854775808"},
        {__LINE__, "-9223372036854775808"},
        {__LINE__, "-9223372036854775809.5"},
        {__LINE__, "123456789012345678"},
        {__LINE__, "-999999999999999999"},
    };
    for (const Case& c : cases) {
        const BCD v = c.amount ? BCD(c.amount) : BCD();
        const long long read = std::strtoll(static_cast<const char*>(v.GetString(0x108, -1, -1, -1, 0)), nullptr, 10);
        const long long asInt = std::clamp<long long>(read, INT_MIN, INT_MAX);
        EXPECT_EQ(v.GetInt(), asInt) << "line " << c.line;
        EXPECT_EQ(v.GetLong(), read) << "line " << c.line;
    }
    BCD overflow = BCD("1") / BCD("0");
    ASSERT_TRUE(overflow.IsOverflow());
    const long long read =
        std::strtoll(static_cast<const char*>(overflow.GetString(0x108, -1, -1, -1, 0)), nullptr, 10);
    EXPECT_EQ(overflow.GetLong(), read);
}

TEST(AmountQueries, SixtyFourBitForms)
{
    BCD v;
    v.SetLONGLONG(123456, 2);
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(Show(v), "1234.56");
    long long out = 0;
    EXPECT_EQ(v.GetLONGLONG(out, 1), 1);
    EXPECT_EQ(out, 12345);
}

TEST(AmountQueries, UnparsableTextIsStillSet)
{
    BCD v("12abc");
    EXPECT_FALSE(v.IsNull());
    EXPECT_EQ(Show(v), "12");
    BCD e("");
    EXPECT_FALSE(e.IsNull());
    EXPECT_EQ(Show(e), "0");
}

TEST(AmountDivision, ExactProportionAndOverflow)
{
    BCD share = BCD(20000000) / BCD(30000000) * BCD(24000000);
    EXPECT_EQ(Show(CmxRoundBCD(share, 0, CMX_ROUND_UP)), "16000000");

    BCD third = BCD(1) / BCD(3) * BCD(3);
    EXPECT_LT(third, BCD(1));

    BCD byZero = BCD(10) / BCD(0);
    EXPECT_EQ(byZero.IsOverflow(), 1);
    EXPECT_FALSE(byZero.IsNull());
    BCD x(10);
    x /= BCD(0);
    EXPECT_EQ(x.IsOverflow(), 1);

    BCD big("99999999999999999999999");  // 23 digits
    EXPECT_EQ((big * big).IsOverflow(), 1);
    EXPECT_EQ(BCD(1).IsOverflow(), 0);
}

struct RoundCase {
    Opt value;
    int digits;
    CmxRoundType mode;
    const char* expected;
};

TEST(AmountRounding, PositionsModesAndSigns)
{
    const RoundCase cases[] = {
        {"1234567", 3, CMX_ROUND_DOWN, "1234000"},
        {"1234001", 3, CMX_ROUND_UP, "1235000"},
        {"1234500", 3, CMX_ROUND_HALF, "1235000"},
        {"1234499", 3, CMX_ROUND_HALF, "1234000"},
        {"-1234567", 3, CMX_ROUND_DOWN, "-1234000"},
        {"-1234001", 3, CMX_ROUND_UP, "-1235000"},
        {"-1234500", 3, CMX_ROUND_HALF, "-1235000"},
        {"1234000", 3, CMX_ROUND_UP, "1234000"},
        {"10.01", 0, CMX_ROUND_UP, "11"},
        {"10.99", 0, CMX_ROUND_DOWN, "10"},
        {"10.5", 0, CMX_ROUND_HALF, "11"},
        {"-10.5", 0, CMX_ROUND_HALF, "-11"},
        {"0.125", -2, CMX_ROUND_DOWN, "0.12"},
        {"0.121", -2, CMX_ROUND_UP, "0.13"},
        {"0.125", -2, CMX_ROUND_HALF, "0.13"},
        {"-0.125", -2, CMX_ROUND_HALF, "-0.13"},
        {"0.124", -2, CMX_ROUND_HALF, "0.12"},
        {"149", 2, CMX_ROUND_HALF, "100"},
        {"150", 2, CMX_ROUND_HALF, "200"},
        {{}, 0, CMX_ROUND_DOWN, "null"},
        {{}, 3, CMX_ROUND_UP, "null"},
        {{}, -2, CMX_ROUND_HALF, "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(CmxRoundBCD(Make(c.value), c.digits, c.mode)), c.expected)
            << (c.value ? *c.value : "null") << " at " << c.digits << " mode " << c.mode;
    }
}

// a x b / c from the exact value, with the null rules of the operators.
TEST(AmountRounding, ProportionProductFirst)
{
    const struct {
        int line;
        Opt a, b, c;
        int digits;
        CmxRoundType mode;
        const char* expected;
    } cases[] = {
        // The share taken first loses a yen: 100 / 365 x 3,650,000 is
        // 999,999.99999... cut.
        {__LINE__, "3650000", "100", "365", 0, CMX_ROUND_DOWN, "1000000"},
        {__LINE__, "20000000", "24000000", "30000000", 0, CMX_ROUND_UP, "16000000"},
        {__LINE__, "1000000", "1", "3", 0, CMX_ROUND_UP, "333334"},
        {__LINE__, "1000000", "2", "3", 0, CMX_ROUND_HALF, "666667"},
        {__LINE__, "30000000", "3.3", "99", 0, CMX_ROUND_DOWN, "1000000"},
        {__LINE__, "-1000000", "1", "3", 3, CMX_ROUND_DOWN, "-333000"},
        // Null counts as 0 unless all three are null.
        {__LINE__, {}, "100", "365", 0, CMX_ROUND_DOWN, "0"},
        {__LINE__, {}, {}, "365", 0, CMX_ROUND_DOWN, "0"},
        {__LINE__, {}, {}, {}, 0, CMX_ROUND_DOWN, "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(CmxMulDivBCD(Make(c.a), Make(c.b), Make(c.c), c.digits, c.mode)), c.expected)
            << "line " << c.line;
    // A null or zero divisor: 0 with the overflow indicator, as the division.
    const BCD byNull = CmxMulDivBCD(BCD(1), BCD(1), BCD(), 0, CMX_ROUND_DOWN);
    EXPECT_FALSE(byNull.IsNull());
    EXPECT_EQ(byNull.IsOverflow(), 1);
    EXPECT_EQ(CmxMulDivBCD(BCD(1), BCD(1), BCD(0), 0, CMX_ROUND_DOWN).IsOverflow(), 1);
}

TEST(AmountDivisors, GcdLcmReduce)
{
    EXPECT_EQ(Show(CmxGCD(BCD(12), BCD(18))), "6");
    EXPECT_EQ(Show(CmxGCD(BCD(18), BCD(12))), "6");
    EXPECT_EQ(Show(CmxGCD(BCD(7), BCD(13))), "1");
    EXPECT_EQ(Show(CmxGCD(BCD(), BCD(4))), "null");
    EXPECT_EQ(Show(CmxGCD(BCD(4), BCD())), "null");
    EXPECT_EQ(Show(CmxGCD(BCD(4), BCD(0))), "0");  // remainder by 0 ends the walk
    EXPECT_EQ(Show(CmxLCM(BCD(4), BCD(6))), "12");
    EXPECT_EQ(Show(CmxLCM(BCD(), BCD(6))), "null");

    BCD a(6), b(9);
    CmxReduce(a, b);
    EXPECT_EQ(Show(a), "2");
    EXPECT_EQ(Show(b), "3");

    BCD n, m(9);
    CmxReduce(n, m);
    EXPECT_EQ(Show(n), "null");
    EXPECT_EQ(Show(m), "9");
}

}  // namespace
