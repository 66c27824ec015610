#include "link/RvToKqCmdLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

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
        // Only an empty command line runs stand-alone; numbers are whole
        // numbers of 32 bits, nothing before or after them.
        {"only commas are refused", ",,,", 0, 3, 0, 0, noWParam, ""},
        {"a blank is refused", " ", 0, 4, 0, 0, noWParam, ""},
        {"trailing letters", "12abc,1024,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a window beyond 32 bits", "4294967297,1024,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a message beyond 32 bits", "123,4294967297,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a blank before a number", "123, 1024,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a sign before the window", "+123,1024,5,/x/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a negative window", "-5,2,3,/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"the largest window", "4294967295,1024,5,/a.XML", 1, 4, 4294967295u, 1024, 5, "/a.XML"},
        {"a negative wParam is its 32-bit form", "5,2,-1,/a.XML", 1, 4, 5, 2, noWParam, "/a.XML"},
        {"below the smallest signed number", "5,2,-2147483649,/a.XML", 0, 3, 0, 0, noWParam, ""},
        {"a trailing empty field is left", "1,2,3,/a.XML,", 1, 4, 1, 2, 3, "/a.XML"},
    };
    for (const ParseCase& c : cases) {
        CRvKqCmdParams params;
        int mode = 3;
        std::string why;
        EXPECT_EQ(ParseCommandLine(c.text.c_str(), params, mode, &why), c.result) << c.name;
        EXPECT_EQ(why.empty(), c.result == 1) << c.name << ": " << why;
        EXPECT_EQ(mode, c.mode) << c.name;
        EXPECT_EQ(params.parentWnd, c.window) << c.name;
        EXPECT_EQ(params.message, c.message) << c.name;
        EXPECT_EQ(params.wParam, c.wParam) << c.name;
        EXPECT_EQ(std::string(params.outputPath.GetString()), c.path) << c.name;
    }
}

}  // namespace

namespace {

// The program itself: a refused command line ends it with a message and a
// non-zero status, before any display is needed.
TEST(ProgramCommandLine, RefusalsExitWithAMessageAndAFailureStatus)
{
    char exe[4096];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const std::string program =
        std::string(exe, static_cast<std::size_t>(n)).substr(0, std::string(exe, n).rfind('/') + 1) + "Tavrix";
    const struct {
        int line;
        const char* arguments;
        const char* words;
    } cases[] = {
        {__LINE__, "12abc,1024,5,/x/a.XML", "not a window id"},
        {__LINE__, "4294967297,1024,5,/x/a.XML", "not a window id"},
        {__LINE__, ",,,", "only commas"},
        {__LINE__, "1,2,3", "3 filled fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string command = "env -u DISPLAY '" + program + "' '" + c.arguments + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        const int status = ::pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        EXPECT_NE(out.find(c.words), std::string::npos) << out;
        EXPECT_NE(out.find("usage"), std::string::npos) << out;
    }
}

}  // namespace
