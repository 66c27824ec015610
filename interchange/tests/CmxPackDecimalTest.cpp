#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/CmxPackDecimal.h"

namespace {

using Bytes = std::vector<unsigned char>;

TEST(PackDecimal, WritesDigitsAndSignOrRefusesWithoutTouchingTheField)
{
    struct Case {
        const char* text;
        int bytes;
        int result;
        Bytes field;  // after the call, from 0xEE filler
    } cases[] = {
        {"99999", 3, 1, {0x99, 0x99, 0x9C}},
        {"100000", 3, 0, {0xEE, 0xEE, 0xEE}},
        {"-12345", 3, 1, {0x12, 0x34, 0x5D}},
        {"42", 2, 1, {0x04, 0x2C}},
        {"-12.9", 2, 1, {0x01, 0x2D}},
        {"-0", 2, 1, {0x00, 0x0C}},
        {"0", 1, 1, {0x0C}},
        {"9", 1, 1, {0x9C}},
        {"10", 1, 0, {0xEE}},
        {"abc", 2, 1, {0x00, 0x0C}},
        {"123456789012345", 8, 1, {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 0x5C}},
    };
    for (const Case& c : cases) {
        Bytes field(static_cast<std::size_t>(c.bytes), 0xEE);
        EXPECT_EQ(CmxStringToPack(c.text, field.data(), c.bytes), c.result) << c.text;
        EXPECT_EQ(field, c.field) << c.text;
    }
}

// A text that reads as no number ("nan") is written as 0, as any other text
// that is no number; a field wider than a double's range of powers of ten
// (10^318 for 160 bytes) still gets its digits, zeros in front.
TEST(PackDecimal, NotANumberAndVeryWideFieldsAreWrittenAsNumbers)
{
    struct Case {
        int line;
        const char* text;
        int bytes;
        unsigned char last;  // the last byte; every byte before it is 0x00
    } cases[] = {
        {__LINE__, "nan", 2, 0x0C},
        {__LINE__, "-nan", 3, 0x0C},
        {__LINE__, "5", 160, 0x5C},
        {__LINE__, "-7", 200, 0x7D},
        {__LINE__, "0", 160, 0x0C},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Bytes field(static_cast<std::size_t>(c.bytes), 0xEE);
        EXPECT_EQ(CmxStringToPack(c.text, field.data(), c.bytes), 1);
        Bytes expected(static_cast<std::size_t>(c.bytes), 0x00);
        expected.back() = c.last;
        EXPECT_EQ(field, expected);
    }
    // Infinity fits no field, however wide.
    for (int bytes : {3, 160}) {
        Bytes field(static_cast<std::size_t>(bytes), 0xEE);
        EXPECT_EQ(CmxStringToPack("inf", field.data(), bytes), 0);
        EXPECT_EQ(field, Bytes(static_cast<std::size_t>(bytes), 0xEE));
    }
}

TEST(PackDecimal, ReadsAcceptedSignsOnly)
{
    struct Case {
        Bytes field;
        const char* text;
    } cases[] = {
        {{0x12, 0x34, 0x5D}, "-12345"}, {{0x00, 0x1F}, ""}, {{0x00, 0x13}, "1"}, {{0x00, 0x14}, "-1"},
        {{0x99, 0x99, 0x9C}, "99999"},  {{0x0C}, "0"},      {{0x00, 0x1A}, ""},  {{0x0A, 0x1C}, "101"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CmxPackToString(c.field.data(), static_cast<int>(c.field.size()))), c.text);

    // What is written reads back.
    for (const char* text : {"0", "7", "-99999", "31415"}) {
        Bytes field(3);
        ASSERT_EQ(CmxStringToPack(text, field.data(), 3), 1);
        EXPECT_EQ(std::string(CmxPackToString(field.data(), 3)), text);
    }
}

TEST(AccountCode, EachWidthWithAndWithoutCheckDigit)
{
    struct Case {
        const char* code;
        int length;
        int check;
        const char* result;
    } cases[] = {
        {"123", 3, 1, "123"},     {"123", 4, 1, "1238"},   {"123", 4, 0, "1230"},   {"123", 5, 1, "12308"},
        {"123", 5, 0, "12300"},   {"123", 6, 1, "123008"}, {"123", 6, 0, "123000"}, {"45678", 3, 0, "456"},
        {"999999", 4, 1, "9999"}, {"908", 4, 1, "9085"},   {"12", 4, 1, ""},        {"1234567", 4, 1, ""},
        {"123", 2, 1, ""},        {"123", 7, 1, ""},       {"", 3, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CmxConvKamokuCode(c.code, c.length, c.check)), c.result)
            << c.code << " " << c.length << " " << c.check;
    EXPECT_EQ(std::string(CmxConvKamokuCode(nullptr, 4, 1)), "");
}

}  // namespace
