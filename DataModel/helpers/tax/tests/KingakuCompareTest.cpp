// Larger and smaller amounts with null, limit bands and apportionment.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataModel/helpers/tax/RvKingakuCompare.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"

using namespace helpertest;

namespace {

CCmxIsValueBCD A(const char* text) { return text ? CCmxIsValueBCD(text) : CCmxIsValueBCD(); }
std::string S(const CCmxIsValueBCD& v) { return fieldtest::Str(v); }

struct PairCase {
    const char* a;
    const char* b;
    const char* larger;
    const char* smaller;
};

TEST(KingakuCompare, LargerAndSmallerCountNullAsZeroButReturnTheOperand)
{
    const PairCase cases[] = {
        {nullptr, nullptr, nullptr, nullptr},
        {nullptr, "0", "0", "0"},  // both count as 0: b, since a is null
        {"0", nullptr, "0", "0"},  // a
        {nullptr, "-5", nullptr, "-5"},
        {"-5", nullptr, nullptr, "-5"},
        {"5", nullptr, "5", nullptr},
        {"100", nullptr, "100", nullptr},
        {"100", "0", "100", "0"},
        {"3", "7", "7", "3"},
        {"7", "3", "7", "3"},
        {"2.5", "2.4", "2.5", "2.4"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "null") + " / " + (c.b ? c.b : "null"));
        EXPECT_EQ(S(RvxGetLargeKingaku(A(c.a), A(c.b))), S(A(c.larger)));
        EXPECT_EQ(S(RvxGetSmalKingaku(A(c.a), A(c.b))), S(A(c.smaller)));
    }
}

class KingakuItems : public Items {};

TEST_F(KingakuItems, ItemOverloadsReadTheGivenRows)
{
    Input(10, true);
    Number(20, "50");
    CIDObject::zSetArraySize(10, 2);
    CIDObject::zSetBCDValue(10, 1, CCmxIsValueBCD(80));
    EXPECT_EQ(S(RvxGetLargeKingaku(10, 1, 20, 0)), "80");
    EXPECT_EQ(S(RvxGetSmalKingaku(10, 1, 20, 0)), "50");
    // Row 0 of item 10 is null and a missing item reads null.
    EXPECT_EQ(S(RvxGetSmalKingaku(10, 0, 20, 0)), "<null>");
    EXPECT_EQ(S(RvxGetLargeKingaku(99, 0, 20, 0)), "50");
}

std::vector<std::string> Bands(const char* amount, std::vector<const char*> limits, int* digits)
{
    CArray<CCmxIsValueBCD> limitArray;
    for (const char* l : limits)
        limitArray.Add(CCmxIsValueBCD(l));
    CArray<CCmxIsValueBCD> bands;
    bands.Add(CCmxIsValueBCD(999));  // replaced, not appended to
    EXPECT_EQ(RvxGetLimitValueRound(A(amount), limitArray, bands, digits), 1);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < bands.GetSize(); ++i)
        out.push_back(S(bands[i]));
    return out;
}

TEST(KingakuCompare, LimitBands)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Bands("2500000", {"1000000", "3000000"}, nullptr), (V{"1000000", "1500000", "<null>"}));
    EXPECT_EQ(Bands("3500000", {"1000000", "3000000"}, nullptr), (V{"1000000", "2000000", "500000"}));
    EXPECT_EQ(Bands("1000000", {"1000000", "3000000"}, nullptr), (V{"1000000", "0", "<null>"}));
    EXPECT_EQ(Bands("500", {"1000000", "3000000"}, nullptr), (V{"500", "<null>", "<null>"}));
    EXPECT_EQ(Bands(nullptr, {"1000000"}, nullptr), (V{"<null>", "<null>"}));
    EXPECT_EQ(Bands("-1", {"1000000"}, nullptr), (V{"<null>", "<null>"}));
    EXPECT_EQ(Bands("750", {}, nullptr), (V{"750"}));
    int digits = 3;
    EXPECT_EQ(Bands("2500999.5", {"1000500", "3000000"}, &digits), (V{"1000000", "1500000", "<null>"}));
}

TEST(KingakuCompare, LimitBandsOfThousands)
{
    CArray<CCmxIsValueBCD> limits;
    limits.Add(CCmxIsValueBCD(1500));
    CArray<CCmxIsValueBCD> bands;
    RvxGetLimitValueRound1000(CCmxIsValueBCD(4999), limits, bands);
    ASSERT_EQ(bands.GetSize(), 2);
    EXPECT_EQ(S(bands[0]), "1000");
    EXPECT_EQ(S(bands[1]), "3000");
}

std::vector<std::string> Anbun(const char* total, std::vector<const char*> shares)
{
    std::vector<CCmxIsValueBCD> in;
    for (const char* s : shares)
        in.push_back(A(s));
    std::vector<std::string> out;
    for (const CCmxIsValueBCD& v : RvxGetAnbunAdjustValue(A(total), in))
        out.push_back(S(v));
    return out;
}

TEST(KingakuCompare, ApportionmentHandsTheRemainderOutByGreatestText)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Anbun("10", {"3.3", "3.4", "3.3"}), (V{"3", "4", "3"}));
    EXPECT_EQ(Anbun("10", {"3.4", "3.3", "3.3"}), (V{"4", "3", "3"}));
    // Two units: the two greatest texts, whichever their places.
    EXPECT_EQ(Anbun("100", {"10.5", "60.9", "28.6"}), (V{"10", "61", "29"}));
    // Shares that already add up are only cut.
    EXPECT_EQ(Anbun("6", {"1", "2", "3"}), (V{"1", "2", "3"}));
    // Null and 0 shares take no unit and stay as they were.
    EXPECT_EQ(Anbun("5", {nullptr, "0", "4.5"}), (V{"<null>", "0", "5"}));
}

TEST(KingakuCompare, ApportionmentOfNoPositiveTotalLeavesTheSharesUnrounded)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(Anbun("0", {"1.5", "2.5"}), (V{"1.5", "2.5"}));
    EXPECT_EQ(Anbun("-3", {"1.5", "2.5"}), (V{"1.5", "2.5"}));
    EXPECT_EQ(Anbun(nullptr, {"1.5", nullptr}), (V{"1.5", "<null>"}));
}

TEST(KingakuCompare, ApportionmentIsBoundedWhenTheRemainderCannotBeHandedOut)
{
    using V = std::vector<std::string>;
    // No share can take a unit: the walk stops after one pass.
    EXPECT_EQ(Anbun("10", {nullptr, "0"}), (V{"<null>", "0"}));
    // Two shares take at most 3 x 2 + 1 = 7 units of the 18 missing.
    EXPECT_EQ(Anbun("20", {"1", "1"}), (V{"5", "4"}));
    EXPECT_TRUE(Anbun("10", {}).empty());
}

}  // namespace
