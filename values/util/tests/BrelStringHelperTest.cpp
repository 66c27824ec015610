#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <time.h>

#include "values/util/BrelStringHelper.h"

namespace {

using Texts = std::vector<std::string>;

std::string S(const CString& s) { return std::string(s.GetString(), s.GetLength()); }

std::vector<CString> Make(const Texts& v)
{
    std::vector<CString> out;
    for (const auto& s : v)
        out.emplace_back(s.data(), static_cast<int>(s.size()));
    return out;
}

Texts Plain(const std::vector<CString>& v)
{
    Texts out;
    for (const auto& s : v)
        out.push_back(S(s));
    return out;
}

TEST(BrelStringHelper, Format)
{
    EXPECT_EQ(S(CBrelStringHelper::Format("%s%s_%s年分.XML", "A01", "山田", "令和6")), "A01山田_令和6年分.XML");
    EXPECT_EQ(S(CBrelStringHelper::Format("その他%d名", 3)), "その他3名");
    EXPECT_EQ(S(CBrelStringHelper::Format("%4d.", 2025)), "2025.");
    EXPECT_EQ(S(CBrelStringHelper::Format("(%s計)", "")), "(計)");
}

TEST(BrelStringHelper, Join)
{
    struct Case {
        Texts texts;
        const char* separator;
        bool skipEmpty;
        const char* expected;
    } cases[] = {
        {{}, ",", false, ""},
        {{}, ",", true, ""},
        {{"03", "1234", "5678"}, "-", false, "03-1234-5678"},
        {{"a", "", "b"}, "-", false, "a--b"},
        {{"a", "", "b"}, "-", true, "a-b"},
        {{"", "a"}, "-", true, "a"},
        {{"", "", ""}, "-", true, ""},
        {{"", ""}, "-", false, "-"},
        {{"表", "ソ"}, "\\", false, "表\\ソ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(S(CBrelStringHelper::Join(Make(c.texts), c.separator, c.skipEmpty)), c.expected) << c.expected;
}

TEST(BrelStringHelper, Split)
{
    struct Case {
        const char* text;
        const char* separator;
        bool dropEmpty;
        Texts segments;
    } cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {"a,,b", ",", true, {"a", "b"}},
        {"a<>b<>", "<>", false, {"a", "b", ""}},
        {"a<>b<>", "<>", true, {"a", "b"}},
        {"aaa", "aa", false, {"", "a"}},
        {"2024/1/15", "/", false, {"2024", "1", "15"}},
        {"--", "-", false, {"", "", ""}},
        {"", ",", false, {""}},
        {"", ",", true, {}},
        {"abc", "", false, {"abc"}},
        // The trail byte 0x5C of 表 and ソ is no separator.
        {"表\\ソ\\x", "\\", false, {"表", "ソ", "x"}},
        {"ソ表", "\\", false, {"ソ表"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(CBrelStringHelper::Split(c.text, c.separator, c.dropEmpty)), c.segments)
            << c.text << " by " << c.separator;
}

// 亜 is 0x88 0x9F: both bytes lie in the lead range, so a text of them is one
// long run in which a character boundary can not be told by looking back a
// byte or two. Splitting such a text by one of its characters must still take
// one pass (it once looked back over the whole run at every occurrence: a
// minute for this text).
TEST(BrelStringHelper, SplitOfALongRunOfLeadRangeBytesIsLinear)
{
    std::string text;
    for (int i = 0; i < 200000; ++i)
        text += "亜";
    text += "end";
    ASSERT_EQ(static_cast<unsigned char>(text[1]), 0x9F);

    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    const auto segments = CBrelStringHelper::Split(CString(text.data(), static_cast<int>(text.size())), "亜", true);
    const double seconds = now() - start;

    EXPECT_EQ(Plain(segments), Texts{"end"});
    EXPECT_LT(seconds, 2.0);
}

}  // namespace
