// Letters and single-byte characters, character counts and the e-filing
// limit, spaces, splitting, telephone numbers, postal codes, masked amounts,
// the texts of flags and dates, sign clamps and the reordering of rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataModel/helpers/text/RvStringUtilities.h"
#include "DataModel/tests/fixtures/ItemOpsKit.h"

using namespace helpertest;

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }
std::string S(const CCmxIsValueString& s) { return s.IsNull() ? "<null>" : S(static_cast<const CString&>(s)); }
CCmxIsValueString V(const char* text) { return text ? fieldtest::Text(text) : CCmxIsValueString(); }

TEST(StringUtilities, LettersAndSingleByteCharacters)
{
    struct Case {
        const char* text;
        int alpha;
        int hankaku;
    };
    const Case cases[] = {
        {"", 0, 0},      {"ＡＢＣ", 0, 0},                  // three double-byte letters
        {"ＡBＣ", 1, 1},                                    // the middle one single-byte
        {"ア", 0, 0},                                       // 0x83 0x41: the trail byte is no "A"
        {"ｱ", 0, 1},                                        // single-byte katakana
        {"123", 0, 1},   {"表z", 1, 1},    {"\x82", 0, 0},  // a lone lead byte is no single-byte character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RvxContainAlpha(c.text), c.alpha) << Hex(c.text);
        EXPECT_EQ(RvxContainHankaku(c.text), c.hankaku) << Hex(c.text);
    }
}

TEST(StringUtilities, CharacterCountsAndInvalidBytes)
{
    struct Case {
        const char* text;  // null: a null string
        int want;
    };
    const Case cases[] = {
        {"aあb", 3},       {nullptr, 0}, {"", 0},       {"ｱｲｳ", 3},   {"ア表ソ", 3},
        {"a\tb\n", 4},     {"\x80", -1}, {"a\xA0", -1}, {"\xFD", -1}, {"ab\x82", -1},  // a lead byte at the end
        {"\x82\x20z", -1},  // a lead byte without a trail byte
        {"\x82\x7F", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxGetWordLen(V(c.text)), c.want) << (c.text ? Hex(c.text) : "null");
}

class ItemTexts : public ItemOps {};

TEST_F(ItemTexts, CountsAndLimitsOfItems)
{
    Text(17936, true);  // listed in the e-filing length table with 30 characters
    Text(500);          // not listed
    CIDObject::zSetArraySize(17936, 2);
    std::string thirty;
    for (int i = 0; i < 30; ++i)
        thirty += "あ";
    CIDObject::zSetStringValue(17936, 0, V(thirty.c_str()));
    CIDObject::zSetStringValue(17936, 1, V((thirty + "a").c_str()));
    EXPECT_EQ(RvxGetWordLen(17936, 0), 30);
    EXPECT_EQ(RvxGetWordLen(17936, 1), 31);
    EXPECT_EQ(RvxGetWordLen(17936, 2), 0);  // no such row
    EXPECT_EQ(RvxIsOverEtaxWordLen(17936, 0), 0);
    EXPECT_EQ(RvxIsOverEtaxWordLen(17936, 1), 1);
    // An item without a limit is never over, whatever it holds.
    CIDObject::zSetStringValue(500, 0, V(thirty.c_str()));
    EXPECT_EQ(RvxIsOverEtaxWordLen(500, 0), 0);
    CIDObject::zSetStringValue(500, 0, CCmxIsValueString());
    EXPECT_EQ(RvxIsOverEtaxWordLen(500, 0), 0);
}

TEST(StringUtilities, OverALimit)
{
    struct Case {
        const char* text;
        int limit;
        int want;
    };
    const Case cases[] = {
        {"abc", 3, 0},      {"abcd", 3, 1},      {"あいう", 3, 0},
        {"あいうえ", 3, 1}, {"ab\x80xyz", 3, 0},  // not valid CP932: never over
        {nullptr, 0, 0},    {"", 0, 0},          {"a", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RvxIsOverEtaxWordLen(V(c.text), c.limit), c.want) << (c.text ? Hex(c.text) : "null");
}

TEST(StringUtilities, Spaces)
{
    struct Case {
        const char* text;
        int mode;
        const char* want;
    };
    const Case cases[] = {
        {"a　b", 0, "a b"}, {"a b", 1, "a　b"}, {"　 　", 0, "   "},
        {"a b", 2, ""},     {"a b", -1, ""},    {"メ@", 0, "メ@"},  // 0x83 0x81 0x40: no full-width space inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(S(RvxSpaceChange(c.text, c.mode))), Hex(c.want)) << Hex(c.text) << " mode " << c.mode;
    EXPECT_EQ(S(RvxSpaceDelete(" 　a 　b　 ")), "ab");
    EXPECT_EQ(Hex(S(RvxSpaceDelete("メ@ ア"))), Hex("メ@ア"));
}

TEST(StringUtilities, SplitAppendsTheTokens)
{
    CStringArray tokens;
    tokens.Add("kept");
    RvxGetSplitString(",a,,b,", ",", tokens);
    ASSERT_EQ(tokens.GetSize(), 3);
    EXPECT_EQ(S(tokens[0]), "kept");
    EXPECT_EQ(S(tokens[1]), "a");
    EXPECT_EQ(S(tokens[2]), "b");
    RvxGetSplitString("x y;z", " ;", tokens);
    ASSERT_EQ(tokens.GetSize(), 6);
    EXPECT_EQ(S(tokens[5]), "z");
    RvxGetSplitString(",,,", ",", tokens);
    EXPECT_EQ(tokens.GetSize(), 6);
}

TEST(StringUtilities, TelephoneNumbers)
{
    struct Case {
        const char* area;
        const char* exchange;
        const char* subscriber;
        const char* want;  // null: a null result
    };
    const Case cases[] = {
        {"03", "1234", "5678", "03-1234-5678"},
        {nullptr, "12", "3456", "12-3456"},
        {"03", nullptr, "3456", "03-    -3456"},
        {"03", "1234", nullptr, "03-1234-    "},
        {nullptr, nullptr, "3456", "      -    -3456"},
        {nullptr, "12", nullptr, "      -12-    "},
        {"", "", "", "--"},
        {nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const std::string want = c.want ? c.want : "<null>";
        EXPECT_EQ(S(RvxGetTelNoEditString(V(c.area), V(c.exchange), V(c.subscriber))), want)
            << (c.area ? c.area : "null") << " " << (c.exchange ? c.exchange : "null");
    }
}

TEST_F(ItemTexts, TelephoneNumbersOfItems)
{
    Text(601, true);
    Text(602, true);
    Text(603, true);
    for (int id : {601, 602, 603})
        CIDObject::zSetArraySize(id, 2);
    CIDObject::zSetStringValue(602, 1, V("12"));
    CIDObject::zSetStringValue(603, 1, V("3456"));
    EXPECT_EQ(S(RvxGetTelNoEditString(601, 1, 602, 1, 603, 1)), "12-3456");
    EXPECT_EQ(S(RvxGetTelNoEditString(601, 0, 602, 0, 603, 0)), "<null>");
    EXPECT_EQ(S(RvxGetTelCoverLetterString(601, 602, 603, 1, "[Tel]")), "12-3456");
    EXPECT_EQ(S(RvxGetTelCoverLetterString(601, 602, 603, 0, "[Tel]")), "[Tel]");
    EXPECT_EQ(S(RvxGetTelCoverLetterString(701, 702, 703, 0, "[Tel]")), "[Tel]");  // no such items
}

TEST(StringUtilities, PostalCodes)
{
    struct Case {
        const char* first;
        const char* second;
        const char* want;
    };
    const Case cases[] = {
        {"123", "4567", "123-4567"},  {"1", "23", "1  -23  "},         {nullptr, "4567", "   -4567"},
        {"123", nullptr, "123-    "}, {"1234", "56789", "1234-56789"}, {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(RvxGetZipCodeEditString(V(c.first), V(c.second))), c.want ? c.want : "<null>");
}

TEST_F(ItemTexts, PostalCodesOfItems)
{
    Text(611);
    Text(612, true);
    CIDObject::zSetArraySize(612, 3);
    CIDObject::zSetStringValue(611, 0, V("100"));
    CIDObject::zSetStringValue(612, 2, V("0001"));
    EXPECT_EQ(S(RvxGetZipCodeEditString(611, 0, 612, 2)), "100-0001");
    EXPECT_EQ(S(RvxGetZipCodeEditString(612, 0, 612, 1)), "<null>");
}

TEST(StringUtilities, CommaMask)
{
    struct Case {
        const char* amount;  // null: a null amount
        int digits;
        const char* want;  // null: a null result
    };
    const Case cases[] = {
        {"1234567", 3, "1,234,"},   {"1234567", 4, "1,23"},      {"1234567", 6, "1,"}, {"1234567", 7, nullptr},
        {"1234567", 1, "1,234,56"}, {"1234567", 0, "1,234,567"}, {"1234", 3, "1,"},    {"123", 3, nullptr},
        {"-1234567", 4, "-1,23"},   {nullptr, 3, nullptr},
    };
    for (const Case& c : cases) {
        const CCmxIsValueBCD amount = c.amount ? CCmxIsValueBCD(c.amount) : CCmxIsValueBCD();
        EXPECT_EQ(S(RvxGetCommaMaskString(amount, c.digits)), c.want ? c.want : "<null>")
            << (c.amount ? c.amount : "null") << " " << c.digits;
    }
}

TEST(StringUtilities, TextsOfFlagsAndDates)
{
    EXPECT_EQ(S(RvxGetStringFromIsValueBOOL(CCmxIsValueBOOL(1))), "1");
    EXPECT_EQ(S(RvxGetStringFromIsValueBOOL(CCmxIsValueBOOL(0))), "0");
    EXPECT_EQ(S(RvxGetStringFromIsValueBOOL(CCmxIsValueBOOL())), "<null>");
    EXPECT_EQ(S(RvxGetStringFromIsValueFmDate(CCmxIsValueFmDate(2024, 1, 5))), "20240105");
    EXPECT_EQ(S(RvxGetStringFromIsValueFmDate(CCmxIsValueFmDate())), "<null>");
}

TEST(StringUtilities, SignClamps)
{
    struct Case {
        const char* value;  // null: null
        const char* minusToZero;
        const char* zeroOrMinusToNull;
        const char* minusNullToZero;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "0"}, {"-5", "0", nullptr, "0"},   {"0", "0", nullptr, "0"},
        {"0.5", "0.5", "0.5", "0.5"},     {"-0.5", "0", nullptr, "0"}, {"12", "12", "12", "12"},
    };
    auto str = [](const CCmxIsValueBCD& v) { return fieldtest::Str(v); };
    auto want = [](const char* w) { return std::string(w ? w : "<null>"); };
    for (const Case& c : cases) {
        const CCmxIsValueBCD v = c.value ? CCmxIsValueBCD(c.value) : CCmxIsValueBCD();
        EXPECT_EQ(str(RvxNotNullMinusValueToZero(v)), want(c.minusToZero)) << want(c.value);
        EXPECT_EQ(str(RvxNotNullZeroOrMinusValueToNull(v)), want(c.zeroOrMinusToNull)) << want(c.value);
        EXPECT_EQ(str(RvxGetMinus_NulltoZero(v)), want(c.minusNullToZero)) << want(c.value);
    }
}

class Sort : public ItemOps {
protected:
    // A repeating amount 10 with the values 0, 10, 20, ...
    void Rows(int n)
    {
        Input(10, true);
        CIDObject::zSetArraySize(10, n);
        for (int i = 0; i < n; ++i)
            CIDObject::zSetBCDValue(10, i, CCmxIsValueBCD(i * 10));
    }
    static std::vector<std::string> Values(int id)
    {
        std::vector<std::string> values;
        for (int i = 0; i < CIDObject::zGetArraySize(id); ++i)
            values.push_back(Amount(id, i));
        return values;
    }
    static CWordArray Order(std::initializer_list<int> rows)
    {
        CWordArray order;
        for (int r : rows)
            order.Add(static_cast<WORD>(r));
        return order;
    }
};

TEST_F(Sort, RowsTakeTheGivenOrderOrStayAsTheyWere)
{
    using V = std::vector<std::string>;
    struct Case {
        const char* what;
        std::vector<int> order;
        int result;
        V want;
    };
    const Case cases[] = {
        {"a new order", {2, 0, 1}, 1, V{"20", "0", "10"}},
        {"reversed", {2, 1, 0}, 1, V{"20", "10", "0"}},
        {"unchanged", {0, 1, 2}, 1, V{"0", "10", "20"}},
        {"an index that is no row", {0, 3, 1}, 0, V{"0", "10", "20"}},
        {"too short", {1, 0}, 0, V{"0", "10", "20"}},
        {"too long", {0, 1, 2, 0}, 0, V{"0", "10", "20"}},
    };
    for (const Case& c : cases) {
        objects.clear();
        Reset();
        Rows(3);
        CWordArray order;
        for (int r : c.order)
            order.Add(static_cast<WORD>(r));
        EXPECT_EQ(RvxSort(10, order), c.result) << c.what;
        EXPECT_EQ(Values(10), c.want) << c.what;
    }
}

TEST_F(Sort, TheIntFormTakesTheLow16Bits)
{
    Rows(3);
    const int order[] = {0x10002, 0, 0x7FFF0001};
    EXPECT_EQ(RvxSort(10, order, 3), 1);
    EXPECT_EQ(Values(10), (std::vector<std::string>{"20", "0", "10"}));
    const int bad[] = {0, 1, 0x10003};
    EXPECT_EQ(RvxSort(10, bad, 3), 0);
    EXPECT_EQ(RvxSort(10, order, 2), 0);
}

TEST_F(Sort, ItemsThatDoNotExistOrHaveNoRows)
{
    EXPECT_EQ(RvxSort(10, Order({0})), 0);
    Input(10, true);
    EXPECT_EQ(RvxSort(10, Order({})), 1);  // no rows, nothing to order
    EXPECT_EQ(RvxSort(10, Order({0})), 0);
}

TEST_F(Sort, ARowGroupMovesItsMembersAndTheirModes)
{
    Input(21, true);
    IC(22, IDC_IC_INPUT, true);
    Struct(20, {21, 22});
    CIDObject::zSetArraySize(20, 3);
    for (int i = 0; i < 3; ++i) {
        CIDObject::zSetBCDValue(21, i, CCmxIsValueBCD(i));
        CIDObject::zSetBCDValue(22, i, CCmxIsValueBCD(50 + i));
    }
    // Row 1 calculates (100 + its row index).
    dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(22, 1))->SetICMode(IDC_IC_CALC);
    EXPECT_EQ(Amount(22, 1), "101");
    EXPECT_EQ(RvxSort(20, Order({1, 2, 0})), 1);
    ASSERT_EQ(CIDObject::zGetArraySize(21), 3);
    ASSERT_EQ(CIDObject::zGetArraySize(22), 3);
    EXPECT_EQ(Values(21), (std::vector<std::string>{"1", "2", "0"}));
    EXPECT_EQ(dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(22, 0))->GetICMode(), IDC_IC_CALC);
    EXPECT_EQ(Amount(22, 0), "100");  // calculated at its new row
    EXPECT_EQ(Amount(22, 1), "52");
    EXPECT_EQ(Amount(22, 2), "50");
}

}  // namespace
