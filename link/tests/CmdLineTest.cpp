#include "link/RvToKqCmdLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    int nonEmpty;
    std::vector<std::string> fields;
};

TEST(SplitCommandLine, FieldsAndCount)
{
    // "表" is 0x95 0x5C in code page 932 and "ｱ" a single byte; the byte
    // 0x2C after a lead byte is a trail byte, not a comma.
    const std::string leadComma = std::string("a") + "\x81\x2C" + "b";
    const std::vector<SplitCase> cases = {
        {"empty", "", 0, {""}},
        {"one", "abc", 1, {"abc"}},
        {"four", "123,1024,5,/x/a.XML", 4, {"123", "1024", "5", "/x/a.XML"}},
        {"empty kept", "1,2,3,,/a.XML", 4, {"1", "2", "3", "", "/a.XML"}},
        {"only commas", ",,", 0, {"", "", ""}},
        {"trailing comma", "a,", 1, {"a", ""}},
        {"trail byte is comma", leadComma, 1, {leadComma}},
        {"lone lead byte at end", "a,\x81", 2, {"a", "\x81"}},
        {"half-width kana splits", "\xB1,\xB2", 2, {"\xB1", "\xB2"}},
    };
    for (const SplitCase& c : cases) {
        CStringArray fields;
        fields.Add(CString("left over"));
        EXPECT_EQ(SplitCommandLine(c.text.c_str(), fields, ','), c.nonEmpty) << c.name;
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < fields.GetSize(); ++i)
            got.emplace_back(fields.GetAt(i).GetString());
        EXPECT_EQ(got, c.fields) << c.name;
    }
}

struct ParseCase {
    const char* name;
    std::string text;
    int result;
    int mode;
    std::uint64_t window;
    unsigned message;
    unsigned wParam;
    std::string path;
};

TEST(ParseCommandLine, EdgeCases)
{
    const unsigned noWParam = static_cast<unsigned>(-1);
    const std::string dbPath = std::string("/x/\x95\x5C,") + "a.XML";    // 表 then a real comma
    const std::string trailPath = std::string("/x/\x81\x2C") + "a.XML";  // trail byte 0x2C
    const std::vector<ParseCase> cases = {
        {"empty runs stand-alone", "", 1, 3, 0, 0, noWParam, ""},
        {"linked", "123,1024,5,/x/a.XML", 1, 4, 123, 1024, 5, "/x/a.XML"},
        {"window 0", "0,1024,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"message 0", "123,0,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"wParam 0", "123,1024,0,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"wParam not a number", "123,1024,abc,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"empty fourth field by position", "1,2,3,,/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"comma in the path: five fields", "1,2,3,/x/a,b.XML", 0, 4, 0, 0, noWParam, ""},
        {"three fields", "1,2,3", 0, 4, 0, 0, noWParam, ""},
        {"one field", "hello", 0, 4, 0, 0, noWParam, ""},
        {"comma after a double-byte char splits", "1,2,3," + dbPath, 0, 4, 0, 0, noWParam, ""},
        {"trail byte 0x2C does not split", "1,2,3," + trailPath, 1, 4, 1, 2, 3, trailPath},
        {"only commas run stand-alone", ",,,", 1, 3, 0, 0, noWParam, ""},
        {"negative numbers pass", "-5,2,-1,/a.XML", 1, 4, 0xFFFFFFFBu, 2, noWParam, "/a.XML"},
    };
    for (const ParseCase& c : cases) {
        CRvKqCmdParams params;
        int mode = 3;
        EXPECT_EQ(ParseCommandLine(c.text.c_str(), params, mode), c.result) << c.name;
        EXPECT_EQ(mode, c.mode) << c.name;
        EXPECT_EQ(params.parentWnd, c.window) << c.name;
        EXPECT_EQ(params.message, c.message) << c.name;
        EXPECT_EQ(params.wParam, c.wParam) << c.name;
        EXPECT_EQ(std::string(params.outputPath.GetString()), c.path) << c.name;
    }
}

}  // namespace
