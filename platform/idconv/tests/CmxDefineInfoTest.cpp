#include "platform/idconv/CmxDefineInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string WriteDefines(const std::string& text)
{
    char name[] = "/tmp/definesXXXXXX";
    const int fd = ::mkstemp(name);
    ::close(fd);
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

}  // namespace

TEST(DefineInfo, ReadsDecimalAndHexValuesAndIgnoresOtherLines)
{
    const std::string path = WriteDefines(
        "// sheets\n"
        "#define SHEET_A 10\n"
        "#define SHEET_B\t0x14\n"
        "  #define SHEET_C   -3   // indented, with a comment\n"
        "#define SHEET_D 12abc\n"
        "#define SHEET_E\n"
        "#defineSHEET_F 6\n"
        "int SHEET_G = 7;\n"
        "#define SHEET_H 0xFFFFFFFF\n"
        "#define SHEET_I 99 extra\n"
        "#define \x8E\x86\x93\xFC 0x7\n"
        "#define SHEET_A2 0X1f\n");
    CCmxDefineInfo defines;
    ASSERT_EQ(1, defines.Init(path.c_str()));
    const struct {
        int line;
        const char* name;
        int found;
        int value;
    } cases[] = {
        {__LINE__, "SHEET_A", 1, 10},
        {__LINE__, "SHEET_B", 1, 20},
        {__LINE__, "SHEET_C", 1, -3},
        {__LINE__, "SHEET_D", 0, 0},
        {__LINE__, "SHEET_E", 0, 0},
        {__LINE__, "SHEET_F", 0, 0},
        {__LINE__, "SHEET_G", 0, 0},
        {__LINE__, "SHEET_H", 1, -1},
        {__LINE__, "SHEET_I", 0, 0},
        {__LINE__, "\x8E\x86\x93\xFC", 1, 7},
        {__LINE__, "SHEET_A2", 1, 31},
        {__LINE__, "sheet_a", 0, 0},
        {__LINE__, "SHEET_", 0, 0},
        {__LINE__, "", 0, 0},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(c.found, defines.GetDefineValue(c.name, &value)) << c.line;
        EXPECT_EQ(c.value, value) << c.line;
    }
    std::remove(path.c_str());
}

TEST(DefineInfo, AMissingFileGivesZeroAndAnEmptyTable)
{
    const std::string path = WriteDefines("#define SHEET_A 10\n");
    CCmxDefineInfo defines;
    ASSERT_EQ(1, defines.Init(path.c_str()));
    std::remove(path.c_str());
    EXPECT_EQ(0, defines.Init(path.c_str()));
    int value = 5;
    EXPECT_EQ(0, defines.GetDefineValue("SHEET_A", &value));
    EXPECT_EQ(5, value);
    EXPECT_EQ(0, defines.Init(nullptr));
}
