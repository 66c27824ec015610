#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

TEST(Cp932Convert, RoundTrip)
{
    struct Case {
        std::string cp932;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"abc\\~", "abc\\~"},
        {"表ソ\\", U8(u8"表ソ\\")},
        {"ｱｲｳ", U8(u8"ｱｲｳ")},
        {"令和元年①", U8(u8"令和元年①")},
    };
    for (const Case& c : cases) {
        std::string utf8, back;
        ASSERT_TRUE(Cp932ToUtf8(c.cp932, utf8)) << c.cp932;
        EXPECT_EQ(utf8, c.utf8);
        ASSERT_TRUE(Utf8ToCp932(utf8, back));
        EXPECT_EQ(back, c.cp932);
    }
}

TEST(Cp932Convert, LongText)
{
    std::string cp932;
    for (int i = 0; i < 5000; ++i)
        cp932 += "表a";
    std::string utf8, back;
    ASSERT_TRUE(Cp932ToUtf8(cp932, utf8));
    EXPECT_EQ(utf8.size(), 5000u * 4);
    ASSERT_TRUE(Utf8ToCp932(utf8, back));
    EXPECT_EQ(back, cp932);
}

TEST(Cp932Convert, InvalidInputGivesOffset)
{
    struct Case {
        bool fromCp932;
        std::string in;
        std::size_t offset;
    };
    const std::vector<Case> cases = {
        {true, "AB\x95", 2},          // lone lead byte at the end
        {true, "表\x81\x0A", 2},      // broken double-byte character
        {false, "ab\xFF", 2},         // not UTF-8
        {false, U8(u8"x表\xE8"), 4},  // truncated UTF-8 sequence
        {false, U8(u8"ok😀"), 2},      // no such character in CP932
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        std::size_t offset = 999;
        bool ok = c.fromCp932 ? Cp932ToUtf8(c.in, out, &offset) : Utf8ToCp932(c.in, out, &offset);
        EXPECT_FALSE(ok) << c.in;
        EXPECT_EQ(offset, c.offset) << c.in;
        EXPECT_TRUE(out.empty()) << c.in;
    }
    std::string out;
    EXPECT_FALSE(Cp932ToUtf8("\x95", out));  // without an offset pointer
}

}  // namespace
