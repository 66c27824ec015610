#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "values/CmxStringEdit.h"

// Byte strings that hold the trail-byte traps: ソ is 0x83 0x5C and 表 0x95 0x5C
// (the 0x5C is "\"), メ is 0x83 0x81, so "メ@" holds the bytes 0x81 0x40 of a
// full-width space without holding one.

namespace {

using Str = CCmxIsValueString;
using Opt = std::optional<const char*>;  // nullopt stands for a null string

Str Make(Opt v) { return v ? Str(CString(*v)) : Str(); }
std::string Show(const Str& s) { return s.IsNull() ? "null" : "'" + std::string(static_cast<const char*>(s)) + "'"; }
std::string Show(Opt v) { return v ? "'" + std::string(*v) + "'" : "null"; }
std::string S(const CString& s) { return std::string(s.GetString(), s.GetLength()); }

TEST(StringEdit, Trimming)
{
    struct Case {
        const char* text;
        const char* left;
        const char* right;
        const char* space;
    } cases[] = {
        {"　A　", "A　", "　A", "A"},
        {"  \t ", "", "", ""},
        {"", "", "", ""},
        {"\x01"
         "a b\x7F",
         "a b\x7F",
         "\x01"
         "a b",
         "ab"},
        {"\r\n 表 ソ\t", "表 ソ\t", "\r\n 表 ソ", "表ソ"},
        {"メ@", "メ@", "メ@", "メ@"},
        {"　", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(S(CmxTrimStringLeft(c.text)), c.left);
        EXPECT_EQ(S(CmxTrimStringRight(c.text)), c.right);
        EXPECT_EQ(S(CmxTrimSpaceString(c.text)), c.space);
    }
}

TEST(StringEdit, CodeRemoveAndNumberChars)
{
    struct Remove {
        const char* text;
        int code;
        const char* expected;
    } removes[] = {
        {"C:\\表\\ソ", '\\', "C:表ソ"},
        {"a b c", ' ', "abc"},
        {"ｱｲｱ", 0xB1, "ｲ"},
        {"ｱｲｱ", static_cast<signed char>(0xB1), "ｲ"},
        {"アA", 'A', "ア"},
        {"abc", 0x161, "abc"},  // no byte has that value
    };
    for (const auto& r : removes)
        EXPECT_EQ(S(CmxGetCodeRemoveString(r.text, r.code)), r.expected) << r.text;

    struct Number {
        const char* text;
        const char* expected;
    } numbers[] = {
        {"-1.2.3-", "-1.23"}, {"￥1,234円", "1234"}, {"1-2", "12"}, {"a-1", "-1"},
        {"１２3", "3"},       {".5.", ".5"},         {"--7", "-7"}, {"", ""},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(S(CmxGetNumberStringChar(n.text)), n.expected) << n.text;
}

TEST(StringEdit, MapString)
{
    EXPECT_EQ(S(CmxMapString(0x800000, "12")), "１２");
    EXPECT_EQ(S(CmxMapString(0xA00000, "ｶﾞ ぎ")), "ガ　ギ");
    // Flags that name no mapping leave the text as it is.
    EXPECT_EQ(S(CmxMapString(0, "ab")), "ab");
    EXPECT_EQ(S(CmxMapString(0xC00000, "ab")), "ab");
}

TEST(StringEdit, CutAtBytePosition)
{
    const std::string a47(47, 'a');
    const std::string a59(59, 'a');
    std::string kana40;
    for (int i = 0; i < 40; ++i)
        kana40 += "あ";
    struct Case {
        std::string text;
        int position;
        std::string left, right;
    } cases[] = {
        {"ソ表", 1, "", "ソ表"},
        {"ソ表", 2, "ソ", "表"},
        {"ソ表", 3, "ソ", "表"},
        {"ソ表", 4, "ソ表", ""},
        {"ソ表", 10, "ソ表", ""},
        {"abc", 0, "", "abc"},
        {"abc", -1, "", "abc"},
        {"", 0, "", ""},
        // The e-filing limits: byte 48 or 60 on a trail byte keeps one byte less.
        {a47 + "表x", 48, a47, "表x"},
        {a47 + "a表", 48, a47 + "a", "表"},
        {a59 + "表", 60, a59, "表"},
        {kana40, 48, kana40.substr(0, 48), kana40.substr(48)},
        {"a" + kana40, 48, ("a" + kana40).substr(0, 47), ("a" + kana40).substr(47)},
        {"a" + kana40, 60, ("a" + kana40).substr(0, 59), ("a" + kana40).substr(59)},
        // A lead byte with a byte that can not follow it is cut as a pair.
        {"x\x83 y", 2, "x", "\x83 y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.position));
        const CString text(c.text.data(), static_cast<int>(c.text.size()));
        EXPECT_EQ(S(zCmxCutString(text, c.position, 1)), c.left);
        EXPECT_EQ(S(zCmxCutString(text, c.position, 0)), c.right);
    }
    EXPECT_EQ(S(zCmxCutString(CString(static_cast<const char*>(nullptr)), 5, 1)), "");
}

TEST(StringEdit, CutStringValue)
{
    struct Case {
        Opt text;
        int position;
        int keepLeft;
        Opt expected;
    } cases[] = {
        {{}, 3, 1, {}},       {"", 3, 1, {}},       {"abc", 0, 1, {}},    {"abc", 5, 0, {}},
        {"ソ表", 3, 1, "ソ"}, {"ソ表", 3, 0, "表"}, {"abc", 5, 1, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(zCmxCutString(Make(c.text), c.position, c.keepLeft)), Show(c.expected)) << Show(c.text);
}

TEST(StringEdit, CutWordLength)
{
    struct Case {
        const char* text;
        int n;
        Opt expected;
    } cases[] = {
        {"漢字表", 2, "漢字"}, {"a漢b", 2, "a漢"}, {"abc", -1, "abc"}, {"abc", 0, ""},
        {"ab", 5, "ab"},       {"", 3, ""},        {"a\x83", 2, {}},  // a lead byte with nothing after it
        {"a\x83", 1, "a"},                                            // beyond the characters taken
        {"\x83 x", -1, {}},                                           // 0x20 can not follow a lead byte
        {"abc", -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " n=" + std::to_string(c.n));
        EXPECT_EQ(Show(CmxCutWordLen(c.text, c.n)), Show(c.expected));
        CString out = "before";
        EXPECT_EQ(CmxCut_Word_Len(c.text, c.n, out), c.expected ? 1 : 0);
        EXPECT_EQ(S(out), c.expected ? *c.expected : "before");
    }
}

TEST(StringEdit, FindOnCharacterBoundaries)
{
    struct Case {
        const char* text;
        const char* pattern;
        int expected;
    } cases[] = {
        {"表\\", "\\", 2}, {"ソ", "\\", -1}, {"abc", "", 0},          {"abc", "c", 2},
        {"ab", "abc", -1}, {"メ@", "@", 2},  {"メ@", "\x81\x40", -1}, {"アイ", "\x41", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmxStringFind(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;
}

TEST(StringEdit, FindStringNormalisedAndWithoutSpaces)
{
    struct Case {
        const char* text;
        const char* pattern;
        int normalise, ignoreSpaces;
        int expected;
    } cases[] = {
        {"ABC商事", "BC", 0, 0, 1},
        {"ＡＢＣ", "BC", 0, 0, 0},
        {"ＡＢＣ", "BC", 1, 0, 1},
        {"ｶﾌﾞｼｷｶﾞｲｼｬ", "かぶしき", 1, 0, 1},
        {"株式 会社", "式会", 0, 0, 0},
        {"株式 会社", "式会", 0, 1, 1},
        {"株式　会社", "式 会", 0, 1, 1},
        {"株式 会社", "式会", 1, 1, 1},
        {"", "", 0, 0, 0},
        {"abc", "", 0, 0, 0},
        {"　", "　", 0, 1, 0},  // nothing left of either
        {"表", "\\", 0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmxFindString(c.text, c.pattern, c.normalise, c.ignoreSpaces), c.expected)
            << c.text << " / " << c.pattern << " " << c.normalise << c.ignoreSpaces;
}

TEST(StringEdit, TerminatingSuffix)
{
    struct Case {
        const char* text;
        const char* suffix;
        int ends;
        const char* added;
        const char* removed;
    } cases[] = {
        {"C:\\表", "\\", 0, "C:\\表\\", "C:\\表"},
        {"C:\\表\\", "\\", 1, "C:\\表\\", "C:\\表"},
        {"C:\\ソ", "\\", 0, "C:\\ソ\\", "C:\\ソ"},
        {"a.csv", ".csv", 1, "a.csv", "a"},
        {"a.CSV", ".csv", 0, "a.CSV.csv", "a.CSV"},
        {"", "\\", 0, "\\", ""},
        {"abc", "", 1, "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.suffix);
        EXPECT_EQ(CmxTerminateStringCheck(c.text, c.suffix), c.ends);
        EXPECT_EQ(S(CmxTerminateStringEdit(c.text, c.suffix, 1)), c.added);
        EXPECT_EQ(S(CmxTerminateStringEdit(c.text, c.suffix, 0)), c.removed);
    }
}

TEST(StringEdit, SplitTelephoneNumber)
{
    struct Case {
        const char* number;
        const char *area, *exchange, *line;
    } cases[] = {
        {"03-1234-5678", "03", "1234", "5678"},
        {"0312345678", "03", "1234", "5678"},
        {"1234-5678", "", "1234", "5678"},
        {"", "", "", ""},
        {"(03)1234-5678", "03", "1234", "5678"},
        {"03--1234 - 5678", "03", "1234", "5678"},
        {"090-1234-5678-99", "090", "1234", "5678"},
        {"12345", "", "1", "2345"},
        {"5678", "", "", "5678"},
        {"０３-1234-5678", "", "1234", "5678"},  // full-width digits are no digits
        {"03表1234ソ5678", "03", "1234", "5678"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CString area = "x", exchange = "x", line = "x";
        CmxSplitTelNo(c.number, area, exchange, line);
        EXPECT_EQ(S(area), c.area);
        EXPECT_EQ(S(exchange), c.exchange);
        EXPECT_EQ(S(line), c.line);
    }
}

std::vector<std::string> Items(const CStringArray& a)
{
    std::vector<std::string> v;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        v.push_back(S(a[i]));
    return v;
}

TEST(StringEdit, TokeniseDefinitionLine)
{
    using Tokens = std::vector<std::string>;
    struct Case {
        const char* line;
        int flags;
        Tokens tokens;
    } cases[] = {
        {"abc = def;", 0, {"abc", "=", "def", ";"}},
        {"a(b, c) // note", 1, {"a", "(", "b", ",", "c", ")"}},
        {"x=1; y // z", 2, {"x", "=", "1"}},
        {"x=1 // a;b", 3, {"x", "=", "1"}},  // the earlier mark starts the comment
        {"x=1 ; a//b", 3, {"x", "=", "1"}},
        {"a//b", 2, {"a", "/", "/", "b"}},
        {"名前=値_1", 0, {"名前", "=", "値_1"}},
        {"表\\ソ", 0, {"表", "\\", "ソ"}},
        {"a\tb  c", 0, {"abc"}},
        {"// only a comment", 1, {"old"}},
        {" \t ", 0, {"old"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CStringArray out;
        out.Add("old");
        CmxStringPertition(c.line, out, c.flags, 1);
        EXPECT_EQ(Items(out), c.tokens);
    }
    CStringArray kept;
    kept.Add("old");
    CmxStringPertition("a+b", kept, 0, 0);
    EXPECT_EQ(Items(kept), (Tokens{"old", "a", "+", "b"}));
}

TEST(StringEdit, KanjiNumerals)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"0", "〇"},
        {"000", "〇"},
        {"7", "七"},
        {"007", "七"},
        {"10", "十"},
        {"11", "十一"},
        {"20", "二十"},
        {"100", "百"},
        {"101", "百一"},
        {"110", "百十"},
        {"1000", "千"},
        {"1111", "千百十一"},
        {"2025", "二千二十五"},
        {"10000", "一万"},
        {"12345", "一万二千三百四十五"},
        {"100000", "十万"},
        {"1000000", "百万"},
        {"10000000", "一千万"},
        {"10010000", "一千一万"},
        {"20000001", "二千万一"},
        {"100000000", "一億"},
        {"100000001", "一億一"},
        {"1000000000000", "一兆"},
        {"9999999999999999", "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九"},
        {"10000000000000000", "10000000000000000"},  // beyond 兆: left as digits
        {"第3期", "第三期"},
        {"A12号-0", "A十二号-〇"},
        {"１２", "１２"},
        {"表10ソ5", "表十ソ五"},
        {"", ""},
    };
    for (const auto& c : cases) {
        CString text = c.text;
        CmxNumToKanjiNum(text);
        EXPECT_EQ(S(text), c.expected) << c.text;
    }
}

TEST(StringEdit, ZeroSuppress)
{
    struct Case {
        Opt text;
        Opt decimal;
        Opt integer;
    } cases[] = {
        {{}, {}, {}},
        {"", "", ""},
        {"12.500", "12.5", "12.500"},
        {"12.000", "12", "12.000"},
        {"-00012.50", "-00012.5", "-12.50"},
        {"000", "000", "0"},
        {"100", "100", "100"},
        {"100.", "100", "100."},
        {"0.0", "0", "0.0"},
        {"00.5", "00.5", "0.5"},
        {"-0", "-0", "-0"},
        {"-.50", "-.5", "-.50"},
        {"1.05", "1.05", "1.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.text));
        EXPECT_EQ(Show(DecimalZeroSuppress(Make(c.text))), Show(c.decimal));
        EXPECT_EQ(Show(IntegerZeroSuppress(Make(c.text))), Show(c.integer));
    }
}

}  // namespace
