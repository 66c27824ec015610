#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "values/CmxTextCheck.h"

namespace {

// The kind checks side by side, one row per text. ア is 0x83 0x41 and ソ
// 0x83 0x5C: their trail bytes must never pass for "A" or anything else.
TEST(TextCheck, KindChecks)
{
    struct Case {
        const char* text;
        int numeric, number, money, check, kana, numAlpha, symbol;
    } cases[] = {
        {"", 1, 1, 1, 1, 1, 1, 1},       {"  ", 1, 1, 1, 1, 1, 1, 0},    {"  0123", 1, 1, 1, 0, 0, 1, 0},
        {"\t12", 1, 1, 1, 0, 0, 1, 0},   {"1234", 1, 1, 1, 0, 0, 1, 1},  {"12a", 0, 0, 0, 0, 0, 1, 1},
        {"１２", 0, 0, 0, 0, 0, 0, 0},  // full-width digits
        {" -12.5", 0, 1, 0, 0, 0, 0, 0}, {"- 12", 0, 1, 1, 0, 0, 0, 0},  {"12 ", 0, 0, 0, 0, 0, 0, 0},
        {"+-1", 0, 0, 0, 0, 0, 0, 0},    {"1.2.3", 0, 0, 0, 0, 0, 0, 0}, {".5", 0, 0, 0, 0, 0, 0, 0},
        {"1.", 0, 1, 0, 0, 0, 0, 0},     {"12.0", 0, 1, 0, 0, 0, 0, 0},  {"-", 0, 1, 1, 0, 0, 0, 0},
        {"  **", 0, 0, 0, 1, 0, 0, 0},   {"* *", 0, 0, 0, 0, 0, 0, 0},   {"ｱｲｳ", 0, 0, 0, 0, 1, 1, 0},
        {" ｶﾞ", 0, 0, 0, 0, 1, 1, 0},    {"ｱ1B", 0, 0, 0, 0, 0, 1, 0},   {"ア", 0, 0, 0, 0, 0, 0, 0},
        {"ソ", 0, 0, 0, 0, 0, 0, 0},     {"A_1", 0, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsString(c.text), 1);
        EXPECT_EQ(IsNumeric(c.text), c.numeric);
        EXPECT_EQ(IsDate(c.text), c.numeric);
        EXPECT_EQ(IsNumber(c.text), c.number);
        EXPECT_EQ(IsMoney(c.text), c.money);
        EXPECT_EQ(IsCheck(c.text), c.check);
        EXPECT_EQ(IsKana(c.text), c.kana);
        EXPECT_EQ(IsNumAlpha(c.text), c.numAlpha);
        EXPECT_EQ(CmxIsSymbolString(c.text), c.symbol);
    }
    // A null pointer reads as the empty text.
    EXPECT_EQ(IsNumeric(nullptr), 1);
    EXPECT_EQ(IsNumber(nullptr), 1);
    EXPECT_EQ(IsKana(nullptr), 1);
}

TEST(TextCheck, DateCheck)
{
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"20240229", 1},
        {"20230229", 0},
        {"2024-02-29", 0},
        {"19000229", 0},
        {"20000229", 1},
        {"  20241231", 1},
        {"20241301", 0},
        {"20240100", 0},
        {"", 0},
        {"２０２４０２２９", 0},
        {"99999999999999999999", 0},  // beyond a long
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateCheck(c.text), c.expected) << c.text;
    EXPECT_EQ(DateCheck(nullptr), 0);
}

TEST(TextCheck, SymbolChar)
{
    for (int c : {int{'a'}, int{'z'}, int{'A'}, int{'Z'}, int{'0'}, int{'9'}, int{'_'}})
        EXPECT_EQ(CmxIsSymbolChar(c), 1) << c;
    // 0xB1 is ｱ, as an int and as a signed char; 0x141 must not wrap to 'A'.
    for (int c : {int{'-'}, int{' '}, int{'.'}, 0xB1, static_cast<int>(static_cast<signed char>(0xB1)), 0x141, -1})
        EXPECT_EQ(CmxIsSymbolChar(c), 0) << c;
}

TEST(TextCheck, SpaceCheck)
{
    struct Case {
        const char* text;
        int length;
        int expected;
    } cases[] = {
        {"　\t　", -1, 1},  {"", -1, 1},     {" \r\n\v\f", -1, 1}, {" a", -1, 0}, {" a", 1, 1},
        {" a", 99, 0},      {"　ア", 2, 1},  {"　ア", 3, 0},  // ア starts inside the range and is examined whole
        {"\x81\x40", 1, 1}, {"\x81", -1, 0},                  // a lead byte without its trail byte
        {"メ@", -1, 0},                                       // 0x83 0x81 0x40: no full-width space inside
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmxSpaceCheck(c.text, c.length), c.expected) << c.text << " " << c.length;
}

TEST(TextCheck, NoDriveLettersOnLinux)
{
    for (int letter = 'A'; letter <= 'Z'; ++letter)
        EXPECT_EQ(CmxDriveCheck(letter), 0);
}

TEST(TextCheck, NumberLimitCheck)
{
    using Opt = std::optional<const char*>;
    auto amount = [](Opt v) { return v ? CCmxIsValueBCD(*v) : CCmxIsValueBCD(); };
    struct Case {
        const char* text;
        Opt lower, upper;
        int expected;
    } cases[] = {
        {"", {}, {}, 1},
        {"5", {}, {}, 0},
        {"0", {}, {}, 0},
        {"5", "1", "10", 1},
        {"1", "1", "10", 1},
        {"10", "1", "10", 1},
        {"0", "1", "10", 0},
        {"11", "1", "10", 0},
        {"-3", {}, "0", 1},
        {"3", {}, "0", 0},
        {"3", "3", {}, 1},
        {"2.999", "3", {}, 0},
        {" 12.5 ", "12", "13", 1},
        {"1,000", "0", "1000", 1},
        // Not numbers: the amount would read them as 0 or 12, inside the range.
        {"abc", "-1", "1", 0},
        {"12abc", "0", "100", 0},
        {"123456789012345678901234567890", "0", {}, 0},  // beyond an amount
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberLimitCheck(c.text, amount(c.lower), amount(c.upper)), c.expected) << "'" << c.text << "'";
    }
    EXPECT_EQ(NumberLimitCheck(nullptr, CCmxIsValueBCD(), CCmxIsValueBCD()), 1);
}

}  // namespace
