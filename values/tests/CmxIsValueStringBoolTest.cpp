#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "values/CmxIsValueBOOL.h"
#include "values/CmxIsValueString.h"

namespace {

using Str = CCmxIsValueString;
using Opt = std::optional<const char*>;  // nullopt stands for a null string

Str Make(Opt v) { return v ? Str(CString(*v)) : Str(); }
std::string Show(const Str& s) { return s.IsNull() ? "null" : "'" + std::string(static_cast<const char*>(s)) + "'"; }

TEST(NullableString, Concatenation)
{
    struct Case {
        Opt a, b;
        const char* expected;
    } cases[] = {
        {{}, {}, "null"}, {{}, "T", "'T'"}, {"T", {}, "'T'"}, {"", {}, "''"}, {"東京", "都", "'東京都'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(Make(c.a) + Make(c.b)), c.expected);
    }
    // A plain text on either side makes the result set, even when empty.
    EXPECT_EQ(Show(CString("") + Str()), "''");
    EXPECT_EQ(Show(Str() + ""), "''");
    EXPECT_EQ(Show("a" + Make("b")), "'ab'");
    EXPECT_EQ(Show(Make("a") + CString("b")), "'ab'");
}

TEST(NullableString, AppendAssignAndClear)
{
    Str x = Make("abc");
    x += Str();
    EXPECT_EQ(Show(x), "'abc'");
    Str n;
    n += Str();
    EXPECT_EQ(Show(n), "null");
    n += Make("");
    EXPECT_EQ(Show(n), "''");

    Str set = Make("abc");
    set = Str();  // copying a null string makes the target null and empty
    EXPECT_EQ(Show(set), "null");
    EXPECT_EQ(std::string(static_cast<const char*>(set)), "");

    Str t;
    t = "x";
    EXPECT_EQ(Show(t), "'x'");
    t.Clear();
    EXPECT_EQ(Show(t), "null");
    EXPECT_EQ(t.GetIsValueType(), CMX_VALUE_STRING);
}

TEST(NullableString, Comparisons)
{
    struct Case {
        Opt a, b;
        int eq, lt, gt, le, ge;
    } cases[] = {
        {{}, {}, 1, 0, 0, 1, 1},   {{}, "", 0, 1, 0, 1, 0},       {"", {}, 0, 0, 1, 0, 1},   {"a", "b", 0, 1, 0, 1, 0},
        {"b", "a", 0, 0, 1, 0, 1}, {"abc", "abc", 1, 0, 0, 1, 1}, {"A", "a", 0, 1, 0, 1, 0},  // case-sensitive
    };
    for (const auto& c : cases) {
        Str a = Make(c.a), b = Make(c.b);
        SCOPED_TRACE(Show(a) + " vs " + Show(b));
        EXPECT_EQ(a == b, c.eq);
        EXPECT_EQ(a != b, 1 - c.eq);
        EXPECT_EQ(a < b, c.lt);
        EXPECT_EQ(a > b, c.gt);
        EXPECT_EQ(a <= b, c.le);
        EXPECT_EQ(a >= b, c.ge);
    }
}

TEST(NullableBool, NormalisesAndComparesWithNull)
{
    CCmxIsValueBOOL n;
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(static_cast<int>(n), 0);
    EXPECT_EQ(n == 0, 0);
    EXPECT_EQ(n != 0, 1);
    EXPECT_EQ(0 == n, 0);
    EXPECT_EQ(n == CCmxIsValueBOOL(), 1);

    CCmxIsValueBOOL five(5);
    EXPECT_EQ(static_cast<int>(five), 1);
    EXPECT_EQ(five == 1, 1);
    EXPECT_EQ(five == 7, 1);  // the int is normalised too
    EXPECT_EQ(five == 0, 0);

    CCmxIsValueBOOL b;
    b = -3;
    EXPECT_EQ(static_cast<int>(b), 1);
    b = 0;
    EXPECT_FALSE(b.IsNull());
    EXPECT_EQ(b == 0, 1);
    EXPECT_EQ(b != CCmxIsValueBOOL(1), 1);
    EXPECT_EQ(b != CCmxIsValueBOOL(), 1);

    b = 1;
    b.Clear();
    EXPECT_TRUE(b.IsNull());
    EXPECT_EQ(static_cast<int>(b), 0);
    EXPECT_EQ(b.GetIsValueType(), CMX_VALUE_BOOL);
}

}  // namespace
