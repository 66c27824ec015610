#include "platform/text/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "A" 表(95 5C) ｱ(B1, half-width katakana) ソ(83 5C) "\" 漢(8A BF) "z"
const std::string kMixed = "A表ｱソ\\漢z";

TEST(Cp932Walk, LiteralsAreCp932Bytes)
{
    EXPECT_EQ(std::string("表"), std::string("\x95\x5C"));
    EXPECT_EQ(std::string("ソ"), std::string("\x83\x5C"));
    EXPECT_EQ(std::string("ｱ"), std::string("\xB1"));
}

TEST(Cp932Walk, LeadBytes)
{
    for (int c = 0; c < 256; ++c) {
        bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        EXPECT_EQ(Cp932IsLeadByte(static_cast<unsigned char>(c)), lead) << c;
    }
}

TEST(Cp932Walk, MixedTextPositions)
{
    ASSERT_EQ(kMixed.size(), 10u);
    // Per byte position: boundary?, snap down, snap up, char length there.
    struct Case {
        std::size_t pos;
        bool boundary;
        std::size_t down;
        std::size_t up;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {0, true, 0, 0, 1},      // A
        {1, true, 1, 1, 2},      // lead of 表
        {2, false, 1, 3, 1},     // trail 0x5C of 表
        {3, true, 3, 3, 1},      // ｱ
        {4, true, 4, 4, 2},      // lead of ソ
        {5, false, 4, 6, 1},     // trail 0x5C of ソ
        {6, true, 6, 6, 1},      // a real backslash
        {7, true, 7, 7, 2},      // lead of 漢
        {8, false, 7, 9, 1},     // trail of 漢
        {9, true, 9, 9, 1},      // z
        {10, true, 10, 10, 0},   // end
        {11, false, 10, 10, 0},  // past the end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp932IsCharBoundary(kMixed, c.pos), c.boundary) << c.pos;
        EXPECT_EQ(Cp932CharStart(kMixed, c.pos), c.down) << c.pos;
        EXPECT_EQ(Cp932CharStartCeil(kMixed, c.pos), c.up) << c.pos;
        if (c.boundary || c.pos >= kMixed.size()) {
            EXPECT_EQ(Cp932CharLength(kMixed, c.pos), c.length) << c.pos;
        }
    }
    EXPECT_EQ(Cp932CharCount(kMixed), 7u);
    EXPECT_TRUE(Cp932IsValid(kMixed));
}

TEST(Cp932Walk, RunOfLeadRangeBytes)
{
    // 0x8A 0x81 0x81 0x8A: two characters whose trail bytes are in the lead range.
    const std::string s = "\x8A\x81\x81\x8A";
    const std::vector<bool> boundary = {true, false, true, false, true};
    for (std::size_t i = 0; i < boundary.size(); ++i)
        EXPECT_EQ(Cp932IsCharBoundary(s, i), boundary[i]) << i;
    EXPECT_EQ(Cp932CharCount(s), 2u);
}

TEST(Cp932Walk, InvalidSequences)
{
    struct Case {
        std::string text;
        std::size_t badOffset;
        std::size_t chars;
    };
    const std::vector<Case> cases = {
        {"AB\x95", 2, 3},  // lone lead byte at the end
        {"\x95", 0, 1},
        {"表\x83\x0A", 2, 2},  // trail byte out of range (newline)
        {"A\x81\x7F", 1, 2},   // 0x7F is no trail byte
    };
    for (const Case& c : cases) {
        std::size_t bad = 999;
        EXPECT_FALSE(Cp932IsValid(c.text, &bad)) << c.text;
        EXPECT_EQ(bad, c.badOffset) << c.text;
        EXPECT_EQ(Cp932CharCount(c.text), c.chars) << c.text;
    }
    // The walk takes a lone lead at the end as one byte and ends at the end.
    const std::string lone = "AB\x95";
    EXPECT_EQ(Cp932CharLength(lone, 2), 1u);
    EXPECT_TRUE(Cp932IsCharBoundary(lone, 3));
    EXPECT_TRUE(Cp932IsValid(""));
}

}  // namespace
