#include "platform/text/WidthMap.h"

#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint32_t kFull = kCp932MapFullWidth;
constexpr std::uint32_t kHalf = kCp932MapHalfWidth;
constexpr std::uint32_t kKata = kCp932MapKatakana;
constexpr std::uint32_t kHira = kCp932MapHiragana;

std::string Map(const std::string& in, std::uint32_t flags)
{
    std::string out;
    EXPECT_TRUE(Cp932MapString(in, flags, out)) << "flags " << std::hex << flags;
    return out;
}

std::string Utf8(const std::string& cp932)
{
    std::string out;
    EXPECT_TRUE(Cp932ToUtf8(cp932, out));
    return out;
}

std::string Cp932(const char8_t* utf8)
{
    std::string out;
    EXPECT_TRUE(Utf8ToCp932(reinterpret_cast<const char*>(utf8), out));
    return out;
}

// Every printable ASCII character maps to U+FF01 + (c - 0x21), read back
// through iconv, and the half-width step brings it back.
TEST(WidthMap, AsciiToFullWidthFormsAndBack)
{
    for (int c = 0x21; c <= 0x7E; ++c) {
        const std::string ascii(1, static_cast<char>(c));
        const std::string full = Map(ascii, kFull);
        ASSERT_EQ(full.size(), 2u) << "0x" << std::hex << c;
        const char32_t cp = 0xFF01 + (c - 0x21);
        const std::string expected{static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                                   static_cast<char>(0x80 | (cp & 0x3F))};
        EXPECT_EQ(Utf8(full), expected) << "0x" << std::hex << c;
        EXPECT_EQ(Map(full, kHalf), ascii) << "0x" << std::hex << c;
    }
    EXPECT_EQ(Map(" ", kFull), "\x81\x40");
    EXPECT_EQ(Map("\x81\x40", kHalf), " ");
    // The other CP932 codes of the full-width quotes read back as well.
    EXPECT_EQ(Map("\xEE\xFC\xEE\xFB", kHalf), "\"'");
}

// The half-width katakana row against the full-width characters it stands
// for, written as UTF-8 here so that the table is checked from outside.
TEST(WidthMap, HalfWidthKatakanaRow)
{
    const std::u8string expected =
        u8"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨ"
        u8"ラリルレロワン゛゜";
    std::string row;
    for (int c = 0xA1; c <= 0xDF; ++c)
        row += static_cast<char>(c);
    const std::string full = Map(row, kFull);
    EXPECT_EQ(Utf8(full), std::string(expected.begin(), expected.end()));
    EXPECT_EQ(Map(full, kHalf), row);
}

TEST(WidthMap, VoicedMarksCombineWhereCp932HasTheCharacter)
{
    struct Case {
        const char* half;
        const char8_t* full;
    } cases[] = {
        {"\xB6\xDE", u8"ガ"},            // ｶﾞ
        {"\xCA\xDF", u8"パ"},            // ﾊﾟ
        {"\xCA\xDE\xCA\xDF", u8"バパ"},  // ﾊﾞﾊﾟ
        {"\xB3\xDE", u8"ヴ"},            // ｳﾞ
        {"\xBF\xDE", u8"ゾ"},            // ｿﾞ: its full form's trail byte is 0x5D
        {"\xB1\xDE", u8"ア゛"},          // ｱﾞ: no combined form
        {"\xDC\xDE", u8"ワ゛"},          // ﾜﾞ: ヷ is not in CP932
        {"\xB6\xDF", u8"カ゜"},          // ｶﾟ
        {"\xDE\xB6", u8"゛カ"},          // a mark before, not after
        {"A\xDE", u8"Ａ゛"},
    };
    for (const auto& c : cases) {
        const std::string full = Cp932(c.full);
        EXPECT_EQ(Map(c.half, kFull), full) << c.half;
        EXPECT_EQ(Map(full, kHalf), c.half) << c.half;
    }
}

// What the common library asks for: 0x800000 for era years and numbers
// ("12" to "１２"), 0xA00000 to compare texts whatever their width and kana.
TEST(WidthMap, FlagCombinationsTheLibraryUses)
{
    struct Case {
        const char* in;
        std::uint32_t flags;
        const char8_t* out;
    } cases[] = {
        {"12", kFull, u8"１２"},
        {"平成 3年", kFull, u8"平成　３年"},
        {"ｶﾞｯｺｳ がっこう", kFull | kKata, u8"ガッコウ　ガッコウ"},
        {"ゝゞ", kFull | kKata, u8"ヽヾ"},
        {"がっこう", kHalf | kKata, u8"ｶﾞｯｺｳ"},
        {"ガッコウ ヴ", kHira, u8"がっこう ヴ"},
        {"ヽヾ", kHira, u8"ゝゞ"},
        {"ﾃｽﾄ", kHira, u8"ﾃｽﾄ"},  // half-width katakana need the full-width step
        {"ぁ～ん", kKata, u8"ァ～ン"},
        {"ミム", kHira, u8"みむ"},  // on both sides of the gap at 0x837F
        {"ヵヶヮ漢字", kHalf, u8"ヵヶヮ漢字"},
        {"ひらがな", kHalf, u8"ひらがな"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Map(c.in, c.flags), Cp932(c.out)) << c.in << " flags " << std::hex << c.flags;
}

// Double-byte characters whose trail byte is ASCII are copied whole: ソ and 表
// end in 0x5C ("\"), ア in 0x41 ("A").
TEST(WidthMap, TrailBytesAreNeverMappedAsAscii)
{
    EXPECT_EQ(Map("ソ表ア", kFull), "ソ表ア");
    EXPECT_EQ(Map("ソ表ア", kHalf), "ｿ表ｱ");
    EXPECT_EQ(Map("表\\", kFull), "表＼");
    // Broken bytes pass through unchanged.
    EXPECT_EQ(Map(std::string("a\x83", 2), kFull), std::string("ａ\x83", 3));
    EXPECT_EQ(Map(std::string("\x83\x20", 2), kFull | kKata), std::string("\x83\x20", 2));
    EXPECT_EQ(Map("", kFull), "");
}

TEST(WidthMap, FlagsThatNameNoMappingFail)
{
    const std::uint32_t bad[] = {0, kFull | kHalf, kKata | kHira, 0x100 /* lower case */, kFull | 0x200};
    for (std::uint32_t flags : bad) {
        std::string out = "left over";
        EXPECT_FALSE(Cp932MapString("abc", flags, out)) << std::hex << flags;
        EXPECT_EQ(out, "");
    }
}

}  // namespace
