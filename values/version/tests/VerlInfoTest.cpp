#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/process/Process.h"
#include "values/version/VerlInfo.h"

namespace fs = std::filesystem;

namespace {

using V = CVerlProductVersion;

std::string Show(const V& v) { return std::string(v.GetVersion()); }

TEST(ProductVersion, PrintsAndComparesPartByPart)
{
    EXPECT_EQ(Show(V()), "-1.-1.-1.-1");
    struct Case {
        V a, b;
        int order;  // -1 a < b, 0 equal, 1 a > b
    } cases[] = {
        {V(), V(0, 0, 0, 0), -1},           {V(1, 2, 10, 0), V(1, 2, 9, 99), 1},  // numbers, not texts
        {V(1, 2, 3, 4), V(1, 2, 3, 4), 0},  {V(2, 0, 0, 0), V(1, 99, 99, 99), 1},
        {V(1, 2, 3, 4), V(1, 2, 3, 5), -1}, {V(-5, 0, 0, 0), V(0, 0, 0, 0), -1},  // signed parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.a) + " vs " + Show(c.b));
        EXPECT_EQ(c.a == c.b, c.order == 0);
        EXPECT_EQ(c.a != c.b, c.order != 0);
        EXPECT_EQ(c.a < c.b, c.order < 0);
        EXPECT_EQ(c.a <= c.b, c.order <= 0);
        EXPECT_EQ(c.a > c.b, c.order > 0);
        EXPECT_EQ(c.a >= c.b, c.order >= 0);
    }
    V copy;
    copy = V(5, 6, 7, 8);
    EXPECT_EQ(Show(copy), "5.6.7.8");
}

TEST(ProductVersion, FactoryAndReferences)
{
    CGrauderClass* object = reinterpret_cast<CGrauderClass*>(0x1);
    EXPECT_EQ(VerlCreateInstance(static_cast<CIDVERLAN>(2), &object), 0);
    EXPECT_EQ(object, reinterpret_cast<CGrauderClass*>(0x1));
    ASSERT_EQ(VerlCreateInstance(CIDVERLAN_INFO1, &object), 1);
    ASSERT_NE(dynamic_cast<CVerlInfo1*>(object), nullptr);
    EXPECT_EQ(object->AddRef(), 2);
    EXPECT_EQ(object->Release(), 1);
    EXPECT_EQ(object->Release(), 0);  // freed here
}

TEST(ProductVersion, AdjustPathSeparator)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"/opt/vanta", "/opt/vanta/"},
        {"/opt/vanta/", "/opt/vanta/"},
        {"/データ/表", "/データ/表/"},  // the trail byte 0x5C of 表 is no separator
        {"bin", "bin/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CVerlInfo1::AdjustPathSeparator(c.in)), c.out) << c.in;
}

// A folder with the settings files and a program folder.
class VersionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-verlan-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        ::setenv("VANTA_SETTINGS_DIR", dir.c_str(), 1);
        ASSERT_EQ(VerlCreateInstance(CIDVERLAN_INFO1, &object), 1);
        info = static_cast<CVerlInfo1*>(object);
    }
    void TearDown() override
    {
        object->Release();
        ::unsetenv("VANTA_SETTINGS_DIR");
        fs::remove_all(dir);
    }
    void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    std::string Code() const { return std::string(info->GetCommErrorInfo().code); }

    fs::path dir;
    CGrauderClass* object = nullptr;
    CVerlInfo1* info = nullptr;
};

TEST_F(VersionFiles, VersionOfAFile)
{
    const fs::path program = dir / "bin" / "Rv52";
    struct Case {
        bool programExists;
        std::optional<std::string> versionFile;  // nullopt: none
        std::string expected;                    // "" for a failure (ESP010)
    } cases[] = {
        {true, "ProductVersion=1.2.10.0\n", "1.2.10.0"},
        {true, "# made by the build\r\n\r\nFileVersion=9.9.9.9\r\n  ProductVersion = 65535.0.7.1 \r\n", "65535.0.7.1"},
        {true, std::nullopt, ""},
        {false, "ProductVersion=1.0.0.0\n", ""},  // a version file of a program that is not there
        {true, "", ""},
        {true, "FileVersion=1.0.0.0\n", ""},  // no product version: failure, not "1" with nothing set
        {true, "ProductVersion=1.2.3\n", ""},
        {true, "ProductVersion=1.2.3.4.5\n", ""},
        {true, "ProductVersion=1.2.x.4\n", ""},
        {true, "ProductVersion=1.2.65536.4\n", ""},
        {true, "ProductVersion=-1.2.3.4\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionFile.value_or("(no version file)"));
        fs::remove(program);
        fs::remove(program.string() + ".version");
        if (c.programExists)
            Write(program, "#!/bin/sh\n");
        if (c.versionFile)
            Write(program.string() + ".version", *c.versionFile);
        V version(7, 7, 7, 7);
        int result = info->GetApProductVersion(program.c_str(), version);
        EXPECT_EQ(result, c.expected.empty() ? 0 : 1);
        EXPECT_EQ(Show(version), c.expected.empty() ? "7.7.7.7" : c.expected);
        EXPECT_EQ(Code(), c.expected.empty() ? "ESP010" : "");
        EXPECT_EQ(std::string(CommCreateErrorInfo().code), Code());
    }
    // The error information of a failure in full.
    V version;
    EXPECT_EQ(info->GetApProductVersion((dir / "none").c_str(), version), 0);
    const CCommErrorInfo& e = info->GetCommErrorInfo();
    EXPECT_TRUE(e.IsError());
    EXPECT_EQ(std::string(e.module), "Verlan");
    EXPECT_EQ(std::string(e.message), "指定されたファイルのファイルバージョン情報が取得できませんでした。");
    EXPECT_GT(e.line, 0);
}

// An installed tree keeps no data files among its programs: the version file
// of a program in its bin folder lies in its data folder (share/vanta beside
// bin), where the one beside the program is missing; the one beside it wins
// where both are. Without the data folder only the one beside it counts.
TEST_F(VersionFiles, AProgramOfAnInstalledTreeHasItsVersionFileInTheDataFolder)
{
    fs::create_directories(dir / "tree" / "bin");
    fs::create_directories(dir / "tree" / "share" / "vanta");
    const std::string program = (dir / "tree" / "bin" / "Tavrix").string();
    const std::string installed = (dir / "tree" / "share" / "vanta" / "Tavrix.version").string();
    Write(program, "");
    Write(installed, "ProductVersion=0.1.0.0\n");
    struct Case {
        int line;
        bool beside;          // a version file beside the program too
        bool dataFolder;      // the tree has its data folder
        const char* version;  // "" for a failure
        std::string file;     // the version file named for the program
    } cases[] = {
        {__LINE__, false, true, "0.1.0.0", installed},
        {__LINE__, true, true, "9.8.7.6", program + ".version"},
        {__LINE__, false, false, "", program + ".version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        fs::remove(program + ".version");
        if (c.beside)
            Write(program + ".version", "ProductVersion=9.8.7.6\n");
        if (!c.dataFolder)
            fs::rename(dir / "tree" / "share", dir / "tree" / "elsewhere");
        V version;
        EXPECT_EQ(info->GetApProductVersion(program.c_str(), version), *c.version ? 1 : 0);
        EXPECT_EQ(Show(version), *c.version ? c.version : "-1.-1.-1.-1");
        EXPECT_EQ(std::string(VerlVersionFilePath(program.c_str())), c.file);
        if (!c.dataFolder)
            fs::rename(dir / "tree" / "elsewhere", dir / "tree" / "share");
    }
}

TEST_F(VersionFiles, VersionOfAProductThroughItsSettings)
{
    Write(dir / "bin" / "Rv52", "");
    Write(dir / "bin" / "Rv52.version", "ProductVersion=3.1.4.1\n");
    Write(dir / "machine.settings", "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + dir.string() +
                                        "\"\nstring \"ProgramFolder\" = \"bin/\"\n"
                                        "[SYOTOKU\\NoProgram]\nstring \"CurrentFolder\" = \"" +
                                        dir.string() +
                                        "\"\nstring \"ProgramFolder\" = \"\"\n"
                                        "[SYOTOKU\\NoCurrent]\nstring \"ProgramFolder\" = \"bin\"\n");
    struct Case {
        const char* program;
        int result;
        const char* code;
        const char* version;
    } cases[] = {
        {"Rv52", 1, "", "3.1.4.1"},
        {"NoProgram", 0, "ESP020", "-1.-1.-1.-1"},  // ProgramFolder empty
        {"NoCurrent", 0, "ESP020", "-1.-1.-1.-1"},  // CurrentFolder absent
        {"Missing", 0, "", "-1.-1.-1.-1"},          // no key: 0 without error information
    };
    for (const Case& c : cases) {
        V version;
        EXPECT_EQ(info->GetApProductVersion("SYOTOKU", c.program, version), c.result) << c.program;
        EXPECT_EQ(Code(), c.code) << c.program;
        EXPECT_EQ(Show(version), c.version) << c.program;
    }
    EXPECT_EQ(std::string(info->GetCommErrorInfo().message), "");
}

TEST_F(VersionFiles, VersionOfTheRunningProgram)
{
    std::string self;
    ASSERT_TRUE(ProcessModuleFileName(self));
    const std::string versionFile = self + ".version";
    fs::remove(versionFile);
    V version;
    EXPECT_EQ(info->GetApProductVersion(version), 0);
    EXPECT_EQ(Code(), "ESP010");
    Write(versionFile, "ProductVersion=0.1.0.42\n");
    EXPECT_EQ(info->GetApProductVersion(version), 1);
    EXPECT_EQ(Show(version), "0.1.0.42");
    EXPECT_EQ(Code(), "");  // the earlier failure does not linger
    fs::remove(versionFile);
}

TEST_F(VersionFiles, PublishedVersionFromTheDebugSetting)
{
    Write(dir / "machine.settings",
          "[SYOTOKU\\Rv52\\Debug]\nstring \"CenterProductVersion\" = \"5.1\"\n"
          "[SYOTOKU\\Long\\Debug]\nstring \"CenterProductVersion\" = \"1.2.3.4.5\"\n"
          "[SYOTOKU\\Odd\\Debug]\nstring \"CenterProductVersion\" = \"x..99999999999\"\n"
          "[SYOTOKU\\Empty\\Debug]\nstring \"CenterProductVersion\" = \"\"\n"
          "[SYOTOKU\\None]\n");
    struct Case {
        const char* program;
        int result;
        const char* version;
    } cases[] = {
        {"Rv52", 1, "5.1.7.7"},                                     // only the first two parts change
        {"Long", 1, "1.2.3.4"},                                     // further pieces are ignored
        {"Odd", 1, "0.0.2147483647.7"},                             // as atoi, held inside the int range
        {"Empty", 0, "7.7.7.7"},                                    // no value and no update service
        {"None", 0, "7.7.7.7"},         {"Missing", 0, "7.7.7.7"},  // the key can not be opened
    };
    for (const Case& c : cases) {
        V version(7, 7, 7, 7);
        EXPECT_EQ(info->GetCenterProductVersion("SYOTOKU", c.program, version), c.result) << c.program;
        EXPECT_EQ(Show(version), c.version) << c.program;
        EXPECT_FALSE(CommCreateErrorInfo().IsError()) << c.program;
    }
}

}  // namespace
