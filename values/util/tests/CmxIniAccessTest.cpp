#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <time.h>
#include <unistd.h>

#include "values/util/CmxIniAccess.h"
#include "values/util/CmxProfile.h"

namespace fs = std::filesystem;

namespace {

std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

class Ini : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-ini-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        file = (dir / "a.ini").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Get(const char* section, const char* key, const char* def, DWORD size = 256, const char* f = nullptr)
    {
        std::string buf(size + 1, '#');
        DWORD n = CmxProfileGetString(section, key, def, buf.data(), size, f ? f : file.c_str());
        EXPECT_EQ(size ? buf[n] : '#', size ? '\0' : '#');
        return buf.substr(0, n);
    }

    fs::path dir;
    std::string file;
};

const char kFile[] =
    "; 所得税の設定\r\n"
    "[Main]\r\n"
    "Name = 所得税 ; note\r\n"
    "Quoted = \"  padded  \"\r\n"
    "Single='x'\r\n"
    "Half=\"x\r\n"
    "Empty=\r\n"
    ";Commented=1\r\n"
    "Number = 42abc\r\n"
    "Hex=0x1F\r\n"
    "Neg=-5\r\n"
    "[main]\r\n"
    "Late=the second section of a name is not read\r\n"
    "[Other]\r\n"
    "Name=other\r\n";

TEST_F(Ini, ReadsLikeThePrivateProfileFunctions)
{
    Write(kFile);
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        std::string expected;
    } cases[] = {
        {"Main", "Name", "d", "所得税 ; note"},
        {"MAIN", "NAME", "d", "所得税 ; note"},  // names ignore case
        {"Other", "name", "d", "other"},
        {"Main", "Quoted", "d", "  padded  "},  // quotes taken off, blanks inside kept
        {"Main", "Single", "d", "x"},
        {"Main", "Half", "d", "\"x"},
        {"Main", "Empty", "d", ""},           // present and empty
        {"Main", "Commented", "d  \t", "d"},  // missing: the default without trailing blanks
        {"Main", "Late", "d", "d"},
        {"None", "Name", nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(Get("Main", "Name", "missing file", 256, (dir / "none.ini").c_str()), "missing file");

    // A value cut at the buffer size never ends in half a character.
    struct Cut {
        DWORD size;
        std::string expected;
    } cuts[] = {
        {256, "所得税 ; note"}, {7, "所得税"}, {6, "所得"}, {4, "所"}, {2, ""}, {1, ""},
    };
    for (const Cut& c : cuts)
        EXPECT_EQ(Get("Main", "Name", "d", c.size), c.expected) << c.size;
    EXPECT_EQ(Get("Main", "Name", "d", 0), "");

    struct Int {
        const char* key;
        int def;
        int expected;
    } ints[] = {
        {"Number", 7, 42}, {"Hex", 7, 31}, {"Neg", 7, -5}, {"Empty", 7, 7}, {"Name", 7, 0}, {"Missing", -3, -3},
    };
    for (const Int& c : ints)
        EXPECT_EQ(static_cast<int>(CmxProfileGetInt("main", c.key, c.def, file.c_str())), c.expected) << c.key;
}

TEST_F(Ini, WritesChangeOnlyTheirLine)
{
    Write("; head\r\n[A]\r\nx=1 ; keep\r\n\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(CmxProfileWriteString("a", "X", "9", file.c_str()));
    EXPECT_EQ(Read(), "; head\r\n[A]\r\nx=9\r\n\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(CmxProfileWriteString("A", "new", "表", file.c_str()));
    EXPECT_EQ(Read(), "; head\r\n[A]\r\nx=9\r\nnew=表\r\n\r\n[B]\r\ny=2\r\n");
    EXPECT_TRUE(CmxProfileWriteString("C", "z", "3", file.c_str()));
    EXPECT_EQ(Read(), "; head\r\n[A]\r\nx=9\r\nnew=表\r\n\r\n[B]\r\ny=2\r\n[C]\r\nz=3\r\n");
    EXPECT_TRUE(CmxProfileWriteString("B", "y", nullptr, file.c_str()));
    EXPECT_TRUE(CmxProfileWriteString("A", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(Read(), "; head\r\n[B]\r\n[C]\r\nz=3\r\n");
    EXPECT_TRUE(CmxProfileWriteString(nullptr, nullptr, nullptr, file.c_str()));  // a flush

    // Texts that would break the lines are refused and change nothing.
    const std::string before = Read();
    EXPECT_FALSE(CmxProfileWriteString("C", "z", "1\n[D]", file.c_str()));
    EXPECT_FALSE(CmxProfileWriteString("C]x", "z", "1", file.c_str()));
    EXPECT_FALSE(CmxProfileWriteString("C", "a=b", "1", file.c_str()));
    EXPECT_FALSE(CmxProfileWriteString("C", ";z", "1", file.c_str()));
    EXPECT_FALSE(CmxProfileWriteString(nullptr, "z", "1", file.c_str()));
    EXPECT_EQ(Read(), before);

    // A missing file is created (with line feeds); a missing folder is not.
    std::string fresh = (dir / "new.ini").string();
    EXPECT_TRUE(CmxProfileWriteString("S", "k", "v", fresh.c_str()));
    EXPECT_EQ(Get("s", "K", "d", 256, fresh.c_str()), "v");
    std::ifstream in(fresh, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[S]\nk=v\n");
    EXPECT_FALSE(CmxProfileWriteString("S", "k", "v", (dir / "no" / "x.ini").c_str()));

    // A name near the longest the file system takes is written too: the
    // temporary file beside it must not need a longer name.
    const std::string longest = (dir / (std::string(251, 'n') + ".ini")).string();
    EXPECT_TRUE(CmxProfileWriteString("S", "k", "v", longest.c_str()));
    EXPECT_EQ(Get("S", "k", "d", 256, longest.c_str()), "v");
}

TEST_F(Ini, AccessReadsAnyLengthAndCutsComments)
{
    const std::string twenty(20, 'a');
    const std::string hundred(100, 'b');
    const std::string nineteenAndKanji = std::string(19, 'c') + "表";  // 21 bytes, 表 across byte 20
    Write("[S]\nv20=" + twenty + "\nv100=" + hundred + "\nvk=" + nineteenAndKanji +
          "\ncomment= a ; b \nmarker=a # b\nint=12\n");
    CCmxIniAccess ini;
    EXPECT_EQ(S(ini.GetIniFile()), "Dummy.Ini");
    EXPECT_EQ(ini.GetIniInfo(), 0);
    ini.SetIniFile(file.c_str());
    EXPECT_EQ(ini.GetIniInfo(), 1);

    EXPECT_EQ(S(ini.GetString("S", "v20")), twenty);
    EXPECT_EQ(S(ini.GetString("S", "v100")), hundred);
    EXPECT_EQ(S(ini.GetString("S", "vk")), nineteenAndKanji);
    EXPECT_EQ(S(ini.GetString("S", "comment")), "a");
    EXPECT_EQ(ini.ChangeCommentMode(2), 1);  // refused: stays 1
    EXPECT_EQ(S(ini.GetString("S", "comment")), "a");
    EXPECT_EQ(ini.ChangeCommentMode(0), 1);
    EXPECT_EQ(S(ini.GetString("S", "comment")), "a ; b");
    EXPECT_EQ(ini.ChangeCommentMode(1), 0);
    EXPECT_EQ(S(ini.ChangeCommentString("#")), ";");
    EXPECT_EQ(S(ini.GetString("S", "marker")), "a");

    // Defaults: given in the call, or kept in the object; they pass the same steps.
    EXPECT_EQ(S(ini.GetString("S", "missing")), "");
    ini.SetDefault("  def # c");
    EXPECT_EQ(S(ini.GetString("S", "missing")), "def");
    EXPECT_EQ(S(ini.GetString("S", "missing", " given ")), "given");
    EXPECT_EQ(ini.GetInt("S", "missing"), 0);
    ini.SetDefault(-1);
    EXPECT_EQ(ini.GetInt("S", "missing"), -1);
    EXPECT_EQ(ini.GetInt("S", "int"), 12);
    EXPECT_EQ(ini.GetInt("S", "missing", 5), 5);

    // FileSetInt writes to the file it names, not to the object's file.
    std::string other = (dir / "other.ini").string();
    EXPECT_NE(ini.FileSetInt(other.c_str(), "S", "n", -42), 0);
    EXPECT_EQ(ini.FileGetInt(other.c_str(), "S", "n"), -42);
    EXPECT_EQ(ini.GetInt("S", "n"), -1);
    EXPECT_NE(ini.SetInt("S", "n", 8), 0);
    EXPECT_EQ(ini.GetInt("S", "n"), 8);
    EXPECT_NE(ini.SetString("T", "s", "x"), 0);
    EXPECT_EQ(S(ini.FileGetString(file.c_str(), "T", "s")), "x");

    // Copies carry every setting.
    CCmxIniAccess copy(ini);
    EXPECT_EQ(S(copy.GetIniFile()), file);
    EXPECT_EQ(copy.GetInt("S", "missing"), -1);
    EXPECT_EQ(S(copy.GetString("S", "marker")), "a");
}

// A long value is read without reading the file again for every 20 bytes of
// it (a value of 60,000 bytes once took half a minute).
TEST_F(Ini, AccessReadsALongValueInFewReads)
{
    const std::string value = std::string(60000, 'x') + "表";
    Write("[S]\nlong=" + value + "\n");
    CCmxIniAccess ini;
    ini.SetIniFile(file.c_str());

    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    const std::string got = S(ini.GetString("S", "long"));
    const double seconds = now() - start;

    EXPECT_EQ(got, value);
    EXPECT_LT(seconds, 2.0);
}

TEST(IniText, SplitSpaceCutAndPathAdjust)
{
    CString text(" a ,b,c");
    EXPECT_EQ(S(CCmxIniAccess::SplitString(text, ",")), "a");
    EXPECT_EQ(S(text), "b,c");
    EXPECT_EQ(S(CCmxIniAccess::SplitString(text, ",")), "b");
    EXPECT_EQ(S(text), "c");
    EXPECT_EQ(S(CCmxIniAccess::SplitString(text, ",")), "c");
    EXPECT_EQ(S(text), "");
    EXPECT_EQ(S(CCmxIniAccess::SplitString(text, ",")), "");
    CString kanji("表\\ソ\\x");  // trail bytes 0x5C are no separators
    EXPECT_EQ(S(CCmxIniAccess::SplitString(kanji, "\\")), "表");
    EXPECT_EQ(S(kanji), "ソ\\x");

    struct Cut {
        const char* in;
        int flags;
        const char* out;
    } cuts[] = {{" \ta\t ", 1, "a\t "}, {" \ta\t ", 2, " \ta"}, {" \ta\t ", 3, "a"}, {" a ", 0, " a "}};
    for (const Cut& c : cuts) {
        CString t(c.in);
        CCmxIniAccess::SpaceCut(t, c.flags);
        EXPECT_EQ(S(t), c.out);
    }

    struct Path {
        const char* in;
        const char* out;
    } paths[] = {{"/data", "/data/"}, {"/data/", "/data/"}, {"", ""}, {"/表", "/表/"}};
    for (const Path& p : paths) {
        CString t(p.in);
        CCmxIniAccess::PathAdjust(t);
        EXPECT_EQ(S(t), p.out);
    }

    CCmxIniAccess ini;
    ini.ChangeCommentString("");
    CString whole("a ; b");
    ini.CommentCut(whole);
    EXPECT_EQ(S(whole), "a ; b");  // an empty marker cuts nothing
}

}  // namespace
