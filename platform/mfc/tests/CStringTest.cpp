#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

std::string Bytes(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

// a(0) 表(1-2, trail 0x5C) b(3) ソ(4-5, trail 0x5C) c(6)
const CString kCut = "a表bソc";

TEST(CStringCut, LeftMidRight)
{
    ASSERT_EQ(kCut.GetLength(), 7);
    struct Case {
        const char* what;
        CString got;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Left(-1)", kCut.Left(-1), ""},
        {"Left(1)", kCut.Left(1), "a"},
        {"Left(2) lead+1", kCut.Left(2), "a"},
        {"Left(3)", kCut.Left(3), "a表"},
        {"Left(5) trail", kCut.Left(5), "a表b"},
        {"Left(100)", kCut.Left(100), "a表bソc"},
        {"Mid(-5)", kCut.Mid(-5), "a表bソc"},
        {"Mid(1) lead", kCut.Mid(1), "表bソc"},
        {"Mid(2) trail", kCut.Mid(2), "表bソc"},
        {"Mid(7)", kCut.Mid(7), ""},
        {"Mid(99)", kCut.Mid(99), ""},
        {"Mid(1,2)", kCut.Mid(1, 2), "表"},
        {"Mid(2,1) both in 表", kCut.Mid(2, 1), "表"},
        {"Mid(0,2) end in 表", kCut.Mid(0, 2), "a"},
        {"Mid(3,2) end in ソ", kCut.Mid(3, 2), "b"},
        {"Mid(-1,3)", kCut.Mid(-1, 3), "a表"},
        {"Mid(5,100)", kCut.Mid(5, 100), "ソc"},
        {"Mid(2,-1)", kCut.Mid(2, -1), ""},
        {"Mid(10,2)", kCut.Mid(10, 2), ""},
        {"Right(-1)", kCut.Right(-1), ""},
        {"Right(1)", kCut.Right(1), "c"},
        {"Right(2) start on trail", kCut.Right(2), "ソc"},
        {"Right(3)", kCut.Right(3), "ソc"},
        {"Right(5)", kCut.Right(5), "表bソc"},
        {"Right(50)", kCut.Right(50), "a表bソc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(c.got), std::string(c.expected)) << c.what;
}

TEST(CStringCut, LeftPlusMidIsWhole)
{
    for (const CString& s : {kCut, CString("表"), CString("\x95"), CString("ab\x95"), CString()})
        for (int n = -2; n <= s.GetLength() + 2; ++n) {
            EXPECT_EQ(Bytes(s.Left(n) + s.Mid(n)), Bytes(s)) << n;
            EXPECT_EQ(Bytes(s.Left(s.GetLength() - n) + s.Right(n)), Bytes(s)) << n;
        }
}

TEST(CStringCut, InsertDelete)
{
    struct Case {
        const char* what;
        int (*edit)(CString&);
        const char* expected;
        int length;
    };
    const std::vector<Case> cases = {
        {"Insert(2) in 表", [](CString& s) { return s.Insert(2, "x"); }, "ax表b", 5},
        {"Insert(-3)", [](CString& s) { return s.Insert(-3, 'z'); }, "za表b", 5},
        {"Insert(99)", [](CString& s) { return s.Insert(99, "!!"); }, "a表b!!", 6},
        {"Insert(3, 表)", [](CString& s) { return s.Insert(3, "表"); }, "a表表b", 6},
        {"Delete(2,1) in 表", [](CString& s) { return s.Delete(2, 1); }, "ab", 2},
        {"Delete(1) lead only", [](CString& s) { return s.Delete(1); }, "a表b", 4},
        {"Delete(1,2)", [](CString& s) { return s.Delete(1, 2); }, "ab", 2},
        {"Delete(-1,2)", [](CString& s) { return s.Delete(-1, 2); }, "表b", 3},
        {"Delete(5)", [](CString& s) { return s.Delete(5, 1); }, "a表b", 4},
        {"Delete(2,99)", [](CString& s) { return s.Delete(2, 99); }, "a", 1},
        {"Delete(0,-4)", [](CString& s) { return s.Delete(0, -4); }, "a表b", 4},
    };
    for (const Case& c : cases) {
        CString s = "a表b";
        EXPECT_EQ(c.edit(s), c.length) << c.what;
        EXPECT_EQ(Bytes(s), std::string(c.expected)) << c.what;
    }
}

// 表(0-1, trail 0x5C) "\"(2) ポ(3-4, trail 0x7C) "|"(5) ソ(6-7, trail 0x5C)
const CString kTrail = "表\\ポ|ソ";

TEST(CStringSearch, FindSkipsTrailBytes)
{
    struct Case {
        const char* what;
        int got;
        int expected;
    };
    const CString onlyKanji = "表ポソ";
    const std::vector<Case> cases = {
        {"Find('\\\\')", kTrail.Find('\\'), 2},
        {"Find('|')", kTrail.Find('|'), 5},
        {"Find('\\\\', 3)", kTrail.Find('\\', 3), -1},
        {"Find('\\\\', 1) start in 表", kTrail.Find('\\', 1), 2},
        {"Find('\\\\', -1)", kTrail.Find('\\', -1), -1},
        {"Find(\"\\\\\")", kTrail.Find("\\"), 2},
        {"Find(\"|\", 4)", kTrail.Find("|", 4), 5},
        {"Find(\"ソ\")", kTrail.Find("ソ"), 6},
        {"Find(\"\")", kTrail.Find(""), 0},
        {"Find(lone lead)", kTrail.Find("\x83"), -1},
        {"ReverseFind('\\\\')", kTrail.ReverseFind('\\'), 2},
        {"FindOneOf", kTrail.FindOneOf("|\\"), 2},
        {"FindOneOf(ソ)", kTrail.FindOneOf("xソ"), 6},
        {"kanji only: Find('\\\\')", onlyKanji.Find('\\'), -1},
        {"kanji only: Find('|')", onlyKanji.Find('|'), -1},
        {"kanji only: Find(\"\\\\\")", onlyKanji.Find("\\"), -1},
        {"kanji only: ReverseFind('\\\\')", onlyKanji.ReverseFind('\\'), -1},
        {"kanji only: FindOneOf", onlyKanji.FindOneOf("\\|"), -1},
        {"across characters", CString("表示").Find("\x5C\x8E"), -1},
        {"a lead byte is no character", CString("表").Find('\x95'), -1},
        {"second 表 from inside the first", CString("表表").Find("表", 1), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(CStringSearch, ReplaceAndRemoveSkipTrailBytes)
{
    struct Case {
        const char* what;
        int (*edit)(CString&);
        int count;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Replace('\\\\','/')", [](CString& s) { return s.Replace('\\', '/'); }, 1, "表/ポ|ソ"},
        {"Replace('|','!')", [](CString& s) { return s.Replace('|', '!'); }, 1, "表\\ポ!ソ"},
        {"Replace same char", [](CString& s) { return s.Replace('|', '|'); }, 0, "表\\ポ|ソ"},
        {"Replace(\"\\\\\",\"\\\\\\\\\")", [](CString& s) { return s.Replace("\\", "\\\\"); }, 1, "表\\\\ポ|ソ"},
        {"Replace(\"|\",\"\")", [](CString& s) { return s.Replace("|", ""); }, 1, "表\\ポソ"},
        {"Replace(\"ソ\",\"x\")", [](CString& s) { return s.Replace("ソ", "x"); }, 1, "表\\ポ|x"},
        {"Replace(\"\",\"x\")", [](CString& s) { return s.Replace("", "x"); }, 0, "表\\ポ|ソ"},
        {"Remove('\\\\')", [](CString& s) { return s.Remove('\\'); }, 1, "表ポ|ソ"},
        {"Remove('|')", [](CString& s) { return s.Remove('|'); }, 1, "表\\ポソ"},
        {"Remove(lead byte)", [](CString& s) { return s.Remove('\x83'); }, 0, "表\\ポ|ソ"},
    };
    for (const Case& c : cases) {
        CString s = kTrail;
        EXPECT_EQ(c.edit(s), c.count) << c.what;
        EXPECT_EQ(Bytes(s), std::string(c.expected)) << c.what;
    }
    CString many = "a-b-c--";
    EXPECT_EQ(many.Replace("-", "+-"), 4);
    EXPECT_EQ(Bytes(many), "a+-b+-c+-+-");
}

TEST(CStringSearch, Trim)
{
    struct Case {
        const char* what;
        CString (*trim)(CString);
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"Trim()", [](CString s) { return s.Trim(); }, "a b"},
        {"TrimLeft()", [](CString s) { return s.TrimLeft(); }, "a b \r\n"},
        {"TrimRight()", [](CString s) { return s.TrimRight(); }, " \t a b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bytes(c.trim(" \t a b \r\n")), std::string(c.expected)) << c.what;

    struct ArgCase {
        CString text;
        const char* what;
        CString (*trim)(CString);
        const char* expected;
    };
    const std::vector<ArgCase> argCases = {
        {"表", "Trim('\\\\') keeps 表", [](CString s) { return s.Trim('\\'); }, "表"},
        {"\\ソ\\", "Trim('\\\\')", [](CString s) { return s.Trim('\\'); }, "ソ"},
        {"ソ\\\\", "TrimRight('\\\\')", [](CString s) { return s.TrimRight('\\'); }, "ソ"},
        {"|ポ|", "TrimLeft(\"|\")", [](CString s) { return s.TrimLeft("|"); }, "ポ|"},
        {"ポ|", "TrimRight(\"|\\\\\")", [](CString s) { return s.TrimRight("|\\"); }, "ポ"},
        {"　a　", "Trim(full-width space)", [](CString s) { return s.Trim("　"); }, "a"},
        {"　", "Trim('@') keeps 0x40 trail", [](CString s) { return s.Trim('@'); }, "　"},
        {"xxx", "Trim all", [](CString s) { return s.Trim("x"); }, ""},
        {" ", "TrimRight() all", [](CString s) { return s.TrimRight(); }, ""},
    };
    for (const ArgCase& c : argCases)
        EXPECT_EQ(Bytes(c.trim(c.text)), std::string(c.expected)) << c.what;
}

TEST(CStringSearch, Spans)
{
    EXPECT_EQ(Bytes(CString("表表a").SpanIncluding("表")), "表表");
    EXPECT_EQ(Bytes(CString("a表").SpanIncluding("\\")), "");
    EXPECT_EQ(Bytes(CString("表\\").SpanExcluding("\\")), "表");
    EXPECT_EQ(Bytes(CString("ab|").SpanExcluding("|\\")), "ab");
    EXPECT_EQ(Bytes(CString("ab").SpanExcluding("")), "ab");
}

TEST(CStringSearch, Tokenize)
{
    struct Case {
        CString text;
        const char* delims;
        std::vector<std::string> tokens;
    };
    const std::vector<Case> cases = {
        {"a,b,,c", ",", {"a", "b", "c"}},
        {"  x  y ", " ", {"x", "y"}},
        {"表、ア、", "、", {"表", "ア"}},
        {"アAイ", "A", {"ア", "イ"}},    // trail 0x41 of ア is no delimiter
        {"表\\ソ", "\\", {"表", "ソ"}},  // trail 0x5C is no delimiter
        {",,,", ",", {}},
        {"", ",", {}},
        {"one", "", {"one"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        int pos = 0;
        for (CString tok = c.text.Tokenize(c.delims, pos); pos != -1; tok = c.text.Tokenize(c.delims, pos)) {
            got.push_back(Bytes(tok));
            ASSERT_LT(got.size(), 10u) << "no progress";
        }
        EXPECT_EQ(got, c.tokens) << c.text.GetString();
    }
    // The position moves past the delimiter, one past the end after the last token.
    CString s = "ab、c";
    int pos = 0;
    EXPECT_EQ(Bytes(s.Tokenize("、", pos)), "ab");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(Bytes(s.Tokenize("、", pos)), "c");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(Bytes(s.Tokenize("、", pos)), "");
    EXPECT_EQ(pos, -1);
}

TEST(CStringCase, UpperLowerReverse)
{
    EXPECT_EQ(Bytes(CString("abヂｱz1").MakeUpper()), "ABヂｱZ1");  // ヂ is 83 61
    EXPECT_EQ(Bytes(CString("ABアｱZ").MakeLower()), "abアｱz");    // ア is 83 41
    EXPECT_EQ(Bytes(CString("a表bソ").MakeReverse()), "ソb表a");
    EXPECT_EQ(Bytes(CString("ab\x95").MakeReverse()),
              "\x95"
              "ba");
}

TEST(CStringFormat, LongAndSelfReferencing)
{
    std::string longText(2000, 'x');
    CString s;
    s.Format("%s|%05d|%s", longText.c_str(), 42, "表");
    EXPECT_EQ(Bytes(s), longText + "|00042|表");

    s.AppendFormat("%c%s", '-', longText.c_str());
    EXPECT_EQ(s.GetLength(), 2000 + 9 + 1 + 2000);

    CString self = "ab";
    self.Format("%s%s", self.GetString(), self.GetString());
    EXPECT_EQ(Bytes(self), "abab");
    self.Format("%s", "");
    EXPECT_TRUE(self.IsEmpty());
}

TEST(CStringCompare, OrderIsUnsignedBytes)
{
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const std::vector<Case> cases = {
        {"abc", "abc", 0}, {"ab", "abc", -1}, {"", "a", -1}, {"z", "ｱ", -1},  // 0x7A < 0xB1
        {"a", "　", -1},                                                      // 0x61 < 0x81
        {"表", "ソ", 1},                                                      // 0x95 > 0x83
        {"ｱ", "表", 1},                                                       // 0xB1 > 0x95
        {"B", "a", -1},
    };
    for (const Case& c : cases) {
        const CString a = c.a;
        const CString b = c.b;
        EXPECT_EQ(a.Compare(c.b), c.sign) << c.a << " " << c.b;
        EXPECT_EQ(a == b, c.sign == 0);
        EXPECT_EQ(a != c.b, c.sign != 0);
        EXPECT_EQ(c.a == b, c.sign == 0);
        EXPECT_EQ(a < b, c.sign < 0);
        EXPECT_EQ(a < c.b, c.sign < 0);
        EXPECT_EQ(c.a < b, c.sign < 0);
        EXPECT_EQ(a > c.b, c.sign > 0);
        EXPECT_EQ(c.a > b, c.sign > 0);
        EXPECT_EQ(a <= b, c.sign <= 0);
        EXPECT_EQ(c.a >= b, c.sign >= 0);
    }
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_EQ(CString("_").CompareNoCase("a"), -1);
    EXPECT_EQ(CString("ア").CompareNoCase("\x83\x61"), -1);  // trail bytes not folded
    EXPECT_EQ(CString("abc").CompareNoCase("AB"), 1);
}

TEST(CStringBasics, ConstructAccessConcatenate)
{
    EXPECT_EQ(Bytes(CString('x', 3)), "xxx");
    EXPECT_EQ(Bytes(CString('x', -1)), "");
    EXPECT_EQ(Bytes(CString("abc", 2)), "ab");
    EXPECT_EQ(Bytes(CString(std::string("a\0b", 3).c_str(), 3)), std::string("a\0b", 3));
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());

    CString s = "a表";
    EXPECT_EQ(s.GetAt(2), '\x5C');  // plain byte access
    EXPECT_EQ(s[std::size_t{1}], '\x95');
    EXPECT_EQ(s.GetAt(3), '\0');
    s.SetAt(0, 'b');
    s.SetAt(9, 'z');
    EXPECT_EQ(Bytes(s), "b表");

    CString t = 'a' + CString("b") + "c" + 'd';
    t += "e";
    t += 'f';
    t += CString("g");
    EXPECT_EQ(Bytes("<" + t + ">"), "<abcdefg>");
    t = 'q';
    EXPECT_EQ(Bytes(t), "q");
    t.Empty();
    EXPECT_TRUE(t.IsEmpty());

    std::unordered_set<CString> set = {"表", "a", "表"};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.count(CString("表")), 1u);
}

TEST(CStringBasics, Buffer)
{
    CString s = "ab";
    char* p = s.GetBuffer(10);
    EXPECT_EQ(std::string(p), "ab");
    std::snprintf(p, 11, "%s", "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(Bytes(s), "hello");

    p = s.GetBufferSetLength(3);
    p[0] = 'x';
    p[1] = 'y';
    p[2] = 'z';
    s.ReleaseBuffer(2);
    EXPECT_EQ(Bytes(s), "xy");

    s.GetBuffer(0);
    s.ReleaseBuffer(99);  // never longer than the buffer
    EXPECT_EQ(Bytes(s), "xy");
}

}  // namespace
