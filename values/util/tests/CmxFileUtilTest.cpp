#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "values/util/CmxFileUtil.h"

namespace fs = std::filesystem;

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

TEST(Paths, SeparatorFolderAndFileName)
{
    // "表" and "ソ" end in the byte 0x5C; "/" is the only separator.
    struct Case {
        const char* path;
        const char* added;    // CmxAdjustPathSeparator(path, true)
        const char* removed;  // CmxAdjustPathSeparator(path, false)
        const char* folder;   // CmxGetDirectoryName(path, false)
        const char* fileName;
    } cases[] = {
        {"/a/b/x.dll", "/a/b/x.dll/", "/a/b/x.dll", "/a/b", "x.dll"},
        {"/a/b/", "/a/b/", "/a/b", "/a/b", "b/"},
        {"/データ/表", "/データ/表/", "/データ/表", "/データ", "表"},
        {"/データ/ソ\\", "/データ/ソ\\/", "/データ/ソ\\", "/データ", "ソ\\"},  // a backslash is a character of a name
        {"/x", "/x/", "/x", "/", "x"},
        {"x", "x/", "x", "", "x"},
        {"/", "/", "/", "/", "/"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(S(CmxAdjustPathSeparator(c.path, true)), c.added);
        EXPECT_EQ(S(CmxAdjustPathSeparator(c.path, false)), c.removed);
        EXPECT_EQ(S(CmxGetDirectoryName(c.path, false)), c.folder);
        EXPECT_EQ(S(CmxGetFileName(c.path)), c.fileName);
    }
    EXPECT_EQ(S(CmxGetDirectoryName("/a/表/x.csv", true)), "/a/表/");
    EXPECT_EQ(S(CmxGetDirectoryName("x.csv", true)), "");
    EXPECT_EQ(S(CmxGetDirectoryName("/x.csv", true)), "/");
}

TEST(Paths, CombineResolvesRelativeParts)
{
    struct Case {
        const char* folder;
        const char* file;
        const char* expected;
    } cases[] = {
        {"/opt/vanta", "bin", "/opt/vanta/bin"},
        {"/opt/vanta/", "bin/", "/opt/vanta/bin/"},
        {"/opt/vanta", "../share/./x.csv", "/opt/share/x.csv"},
        {"/opt", "../../..", "/"},
        {"/opt/表", "syukujitsu.csv", "/opt/表/syukujitsu.csv"},  // trail byte 0x5C is no separator
        {"/opt/vanta", "/etc/x", "/etc/x"},                       // an absolute file stands alone
        {"/opt//vanta/", "", "/opt/vanta/"},
        {"", "a/./b", "a/b"},
        {"a", "../../b", "../b"},
        {"a", "..", "."},
        {"", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(CmxCombinePath(c.folder, c.file)), c.expected) << c.folder << " + " << c.file;
}

TEST(Paths, RemoveDuplicateExtension)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"a.csv.csv.csv", "csv", "a.csv"},
        {"a.CSV.csv", ".csv", "a.CSV"},
        {"a.csv", "csv", "a.csv"},
        {"a.xml.csv", "csv", "a.xml.csv"},
        {"", "csv", ""},
        {"a.csv.csv", "", "a.csv.csv"},
        {"表.csv.CSV", "CSV", "表.csv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(CmxRemoveDuplicateExtension(c.path, c.extension)), c.expected) << c.path;
}

TEST(Paths, ModulePath)
{
    CString folder("unchanged"), withSeparator, other("unchanged");
    EXPECT_EQ(CmxGetModulePath(folder, 1), 1);
    EXPECT_EQ(CmxGetModulePath(withSeparator, 0), 1);
    EXPECT_EQ(CmxGetModulePath(other, 7), 1);
    EXPECT_EQ(S(other), "unchanged");
    EXPECT_EQ(S(withSeparator), S(folder) + "/");
    EXPECT_TRUE(fs::exists(S(withSeparator) + "values_util_tests"));
}

TEST(FileNames, ForbiddenCharactersGoDoubleByteCharactersStay)
{
    struct Case {
        const char* name;
        const char* plain;
        const char* excel;
    } cases[] = {
        {"a:b?c", "abc", "abc"},
        {"\"*/:<>?\\|", "", ""},
        {"[1]表ソ.XML", "[1]表ソ.XML", "1表ソ.XML"},  // trail bytes 0x5C stay
        {"ポ|", "ポ", "ポ"},                          // ポ = 0x83 0x7C: its trail byte is no "|"
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(S(zCustomFileName(c.name)), c.plain) << c.name;
        EXPECT_EQ(S(zCustomFileNameForExcel(c.name)), c.excel) << c.name;
    }
    EXPECT_EQ(S(zCustomFileName(nullptr)), "");
}

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-text-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(TextFiles, IsTextFile)
{
    std::string block(255, 'a');
    struct Case {
        const char* what;
        std::string bytes;
        int expected;
    } cases[] = {
        {"Shift_JIS text with CR LF", "所得税\r\n\t表ソ\r\n", 0},
        {"empty", "", 1},
        {"0x00 as the 256th byte", block + std::string(1, '\0'), 1},
        {"0x00 after 256 text bytes", block + "b" + std::string(1, '\0'), 1},
        {"a double-byte character across 256 bytes", block + "表", 0},
        {"a control byte after a lead byte", "ab\x81\x01", 1},
        {"DEL", "a\x7F", 1},
        {"a lead byte at the end", "ab\x81", 0},
        {"half-width katakana and high bytes", "\xB1\xB2\xFD\xFE\xFF", 0},
        {"a form feed", "a\fb", 1},
    };
    for (const Case& c : cases) {
        fs::path file = dir / "f";
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(IsTextFile(file.c_str()), c.expected) << c.what;
    }
    EXPECT_EQ(IsTextFile((dir / "missing").c_str()), 2);
    EXPECT_EQ(IsTextFile(dir.c_str()), 2);
    EXPECT_EQ(IsTextFile(nullptr), 2);
}

TEST(TempFolders, PrivateFolderInsideTheProcessFolder)
{
    CString temp = CmxGetTempPath();
    ASSERT_FALSE(temp.IsEmpty());
    EXPECT_EQ(S(temp).back(), '/');
    EXPECT_EQ(S(CmxGetTempPath()), S(temp));  // one folder per process
    EXPECT_EQ(fs::status(S(temp)).permissions() & fs::perms::all, fs::perms::owner_all);

    CString secure = CmxGetSecurityTempPath("Rv52");
    EXPECT_EQ(S(secure), S(temp) + "Rv52.{2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}/");
    EXPECT_TRUE(fs::is_directory(S(secure)));
    EXPECT_EQ(S(CmxGetSecurityTempPath("Rv52")), S(secure));  // an existing folder is fine
    std::ofstream(S(secure) + "RTEMP3.XML") << "x";
    std::ofstream(S(temp) + "other") << "y";

    CmxRemoveAllTempFiles();
    EXPECT_TRUE(fs::is_directory(S(temp)));
    EXPECT_TRUE(fs::is_empty(S(temp)));
}

}  // namespace
