#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/csv/MavrelFile.h"
#include "platform/text/Convert.h"

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
using Rows = std::vector<std::vector<std::string>>;

// A folder of its own for each test (the tests run in parallel).
class CsvFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-csv-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const char* name) const { return (dir / name).string(); }
    void Write(const std::string& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static Rows Table(const CMavrelFile1& csv)
    {
        Rows rows;
        for (int r = 0; r < csv.GetRowCount(); ++r) {
            rows.emplace_back();
            for (int c = 0; c < csv.GetColumnCount(r); ++c) {
                CString cell;
                EXPECT_EQ(csv.GetCell(r, c, cell), 1);
                rows.back().emplace_back(cell.GetString(), static_cast<std::size_t>(cell.GetLength()));
            }
        }
        return rows;
    }

    fs::path dir;
};

TEST_F(CsvFiles, LoadKeepsOneRowPerLine)
{
    struct Case {
        const char* name;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"empty file", "", {}},
        {"last line without line feed", "a,b\nc", {{"a", "b"}, {"c"}}},
        {"the final line feed opens no row", "a\n", {{"a"}}},
        {"blank lines are rows without cells", "h\n\nx,y\r\n\r\n", {{"h"}, {}, {"x", "y"}, {}}},
        {"CR LF and LF mixed", "1,2\r\n3,4\n", {{"1", "2"}, {"3", "4"}}},
        {"empty cells, a trailing comma", ",a,,\n,", {{"", "a", "", ""}, {"", ""}}},
        {"blanks are kept", " a , b\t\n   \n", {{" a ", " b\t"}, {"   "}}},
        {"quoted cells", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n", {{"a,b", "say \"hi\"", ""}}},
        {"a quote inside an unquoted cell is a character", "ab\"c,  \"d\"\n", {{"ab\"c", "  \"d\""}}},
        {"a lone CR inside a line stays in the cell", "a\rb,c\n", {{"a\rb", "c"}}},
        {"CP932 cells, trail byte 0x5C kept", "2024/1/1,元日\n表,ソ\n", {{"2024/1/1", "元日"}, {"表", "ソ"}}},
        {"half-width katakana", "ｶﾅ,x\n", {{"ｶﾅ", "x"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = PathOf("in.csv");
        Write(path, c.bytes);
        CMavrelFile1 csv;
        ASSERT_EQ(csv.Load(path.c_str(), MAVREL_ENCODING_CP932), 1) << csv.GetLastError().Describe();
        EXPECT_FALSE(csv.GetLastError().IsError());
        EXPECT_EQ(Table(csv), c.rows);
        int widest = 0;
        for (const auto& row : c.rows)
            widest = std::max(widest, static_cast<int>(row.size()));
        EXPECT_EQ(csv.GetColumnCount(), widest);
    }
}

TEST_F(CsvFiles, MalformedFileIsRefusedWithItsLine)
{
    struct Case {
        std::string bytes;
        int line;
        const char* says;
    } cases[] = {
        {"a,b\n\"open,c\nd\n", 2, "not closed"},  // a quoted cell can not span lines
        {"ok\nok\n\"ab\"c,d\n", 3, "after the closing quote"},
        {"\"ab\" ,d\n", 1, "after the closing quote"},
        {"a\nb\x82\n", 2, "not CP932"},  // a lead byte without its trail byte
        {"a\nb\x82\r\n", 2, "not CP932"},
        {"x\n\ny\x00z\n"s, 3, "NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        std::string path = PathOf("bad.csv");
        Write(path, c.bytes);
        CMavrelFile1 csv;
        ASSERT_EQ(csv.SetCell(0, 0, "kept"), 1);
        EXPECT_EQ(csv.Load(path.c_str(), MAVREL_ENCODING_CP932), 0);
        const CMavrelError& error = csv.GetLastError();
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
        EXPECT_EQ(error.Describe().rfind(path + ":" + std::to_string(c.line) + ": ", 0), 0u) << error.Describe();
        EXPECT_EQ(Table(csv), (Rows{{"kept"}}));  // the table stays as it was
    }
}

TEST_F(CsvFiles, FilesThatCanNotBeLoaded)
{
    CMavrelFile1 csv;
    std::string missing = PathOf("missing.csv");
    EXPECT_EQ(csv.Load(missing.c_str(), MAVREL_ENCODING_CP932), 0);
    EXPECT_EQ(csv.GetLastError().line, 0);
    EXPECT_EQ(csv.GetLastError().Describe().rfind(missing + ": can not be opened", 0), 0u)
        << csv.GetLastError().Describe();
    EXPECT_EQ(csv.Load(dir.c_str(), MAVREL_ENCODING_CP932), 0);  // a folder
    EXPECT_NE(csv.GetLastError().message.find("not a regular file"), std::string::npos);
    EXPECT_EQ(csv.Load(nullptr, MAVREL_ENCODING_CP932), 0);
    EXPECT_EQ(csv.Load("", MAVREL_ENCODING_CP932), 0);

    std::string good = PathOf("good.csv");
    Write(good, "a\n");
    EXPECT_EQ(csv.Load(good.c_str(), 2), 0);
    EXPECT_NE(csv.GetLastError().message.find("encoding"), std::string::npos);
    EXPECT_EQ(csv.GetRowCount(), 0);
}

TEST_F(CsvFiles, FileNamesAreCp932)
{
    std::string utf8Path = (dir / u8"祝日.csv").string();
    Write(utf8Path, "x\n");
    std::string cp932Path;
    ASSERT_TRUE(Utf8ToCp932(utf8Path, cp932Path));
    CMavrelFile1 csv;
    ASSERT_EQ(csv.Load(cp932Path.c_str(), MAVREL_ENCODING_CP932), 1) << csv.GetLastError().Describe();
    EXPECT_EQ(Table(csv), (Rows{{"x"}}));
    ASSERT_EQ(csv.Save(cp932Path.c_str(), MAVREL_ENCODING_CP932, MAVREL_QUOTE_ALL), 1);
    EXPECT_EQ(Read(utf8Path), "\"x\"\r\n");
}

TEST_F(CsvFiles, CellsAndCounts)
{
    CMavrelFile1 csv;
    EXPECT_EQ(csv.GetRowCount(), 0);
    EXPECT_EQ(csv.GetColumnCount(), 0);
    EXPECT_EQ(csv.GetColumnCount(0), -1);
    ASSERT_EQ(csv.SetCell(2, 1, "b"), 1);  // grows rows and the cells before it
    EXPECT_EQ(csv.GetRowCount(), 3);
    EXPECT_EQ(csv.GetColumnCount(0), 0);
    EXPECT_EQ(csv.GetColumnCount(2), 2);
    EXPECT_EQ(csv.GetColumnCount(), 2);
    CString cell("untouched");
    EXPECT_EQ(csv.GetCell(0, 0, cell), 0);
    EXPECT_EQ(csv.GetCell(2, 2, cell), 0);
    EXPECT_EQ(csv.GetCell(-1, 0, cell), 0);
    EXPECT_EQ(csv.GetCell(2, -1, cell), 0);
    EXPECT_EQ(std::string(cell), "untouched");
    EXPECT_EQ(csv.GetCell(2, 0, cell), 1);
    EXPECT_EQ(std::string(cell), "");

    // Texts a line can not hold, and bad places, are refused without change.
    for (const char* text : {"a\nb", "a\r", static_cast<const char*>(nullptr)})
        EXPECT_EQ(csv.SetCell(0, 0, text), 0);
    EXPECT_EQ(csv.SetCell(-1, 0, "x"), 0);
    EXPECT_EQ(csv.SetCell(0, -1, "x"), 0);
    EXPECT_EQ(Table(csv), (Rows{{}, {}, {"", "b"}}));
    csv.RemoveAll();
    EXPECT_EQ(csv.GetRowCount(), 0);
}

TEST_F(CsvFiles, SaveWritesWhatLoadReadsBack)
{
    const Rows rows = {
        {";項目", "金額"}, {}, {"a,b", "say \"hi\"", "\"q"}, {""}, {"", ""}, {" x ", "表"},
    };
    struct Case {
        int quoting;
        std::string bytes;
    } cases[] = {
        {MAVREL_QUOTE_AS_NEEDED, ";項目,金額\r\n\r\n\"a,b\",\"say \"\"hi\"\"\",\"\"\"q\"\r\n\"\"\r\n,\r\n x ,表\r\n"},
        {MAVREL_QUOTE_ALL,
         "\";項目\",\"金額\"\r\n\r\n\"a,b\",\"say \"\"hi\"\"\",\"\"\"q\"\r\n\"\"\r\n\"\",\"\"\r\n\" x \",\"表\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoting);
        CMavrelFile1 csv;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t i = 0; i < rows[r].size(); ++i)
                ASSERT_EQ(csv.SetCell(static_cast<int>(r), static_cast<int>(i), rows[r][i].c_str()), 1);
        ASSERT_EQ(csv.GetColumnCount(1), 0);  // a row left without cells
        std::string path = PathOf("out.csv");
        ASSERT_EQ(csv.Save(path.c_str(), MAVREL_ENCODING_CP932, c.quoting), 1) << csv.GetLastError().Describe();
        EXPECT_EQ(Read(path), c.bytes);
        CMavrelFile1 back;
        ASSERT_EQ(back.Load(path.c_str(), MAVREL_ENCODING_CP932), 1) << back.GetLastError().Describe();
        EXPECT_EQ(Table(back), rows);
    }
}

TEST_F(CsvFiles, FailedSaveLeavesTheFileAsItWas)
{
    std::string path = PathOf("keep.csv");
    Write(path, "old\n");
    CMavrelFile1 csv;
    ASSERT_EQ(csv.SetCell(0, 0, "new"), 1);
    EXPECT_EQ(csv.Save(path.c_str(), 3, MAVREL_QUOTE_ALL), 0);
    EXPECT_EQ(csv.Save(path.c_str(), MAVREL_ENCODING_CP932, 7), 0);
    EXPECT_NE(csv.GetLastError().message.find("quoting"), std::string::npos);
    std::string inMissingFolder = PathOf("no/such/folder.csv");
    EXPECT_EQ(csv.Save(inMissingFolder.c_str(), MAVREL_ENCODING_CP932, MAVREL_QUOTE_ALL), 0);
    EXPECT_EQ(csv.GetLastError().Describe().rfind(inMissingFolder + ": can not be written", 0), 0u);
    EXPECT_EQ(Read(path), "old\n");

    // A replaced file keeps its permissions, and no temporary file is left.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(csv.Save(path.c_str(), MAVREL_ENCODING_CP932, MAVREL_QUOTE_AS_NEEDED), 1);
    EXPECT_EQ(Read(path), "new\r\n");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A name near the longest the file system takes is written too: its
// temporary name beside it must not be longer than a name may be.
TEST_F(CsvFiles, SaveWritesANameOfTheLongestLength)
{
    const std::string path = PathOf(std::string(251, 'a').append(".csv").c_str());
    CMavrelFile1 csv;
    ASSERT_EQ(csv.SetCell(0, 0, "x"), 1);
    ASSERT_EQ(csv.Save(path.c_str(), MAVREL_ENCODING_CP932, MAVREL_QUOTE_AS_NEEDED), 1)
        << csv.GetLastError().Describe();
    EXPECT_EQ(Read(path), "x\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace

namespace {

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A file with the UTF-8 byte-order mark is read as UTF-8 into CP932 cells; a
// character CP932 has not, or a file without the mark whose bytes are no
// CP932, is refused with its line, never read as other text.
TEST_F(CsvFiles, Utf8FilesAreReadOrRefusedNeverMisread)
{
    const struct {
        int line;
        std::string bytes;
        Rows rows;  // empty: refused
        int errorLine;
        const char* words;
    } cases[] = {
        {__LINE__,
         "\xEF\xBB\xBF" + U8(u8"氏名,金額\r\n山田 太郎,100\r\n"),
         {{"氏名", "金額"}, {"山田 太郎", "100"}},
         0,
         ""},
        {__LINE__, "\xEF\xBB\xBF" + U8(u8"a\r\ncaf\u00e9\r\n"), {}, 2, "CP932 does not have"},
        {__LINE__, U8(u8"a\r\nあいう\r\n"), {}, 2, "not CP932"},
        {__LINE__, std::string("\x85\x40\r\n"), {}, 1, "no CP932 character"},  // a code CP932 leaves unassigned
        {__LINE__, std::string("山田,表\r\n"), {{"山田", "表"}}, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string path = PathOf("in.csv");
        Write(path, c.bytes);
        CMavrelFile1 csv;
        if (c.rows.empty()) {
            EXPECT_EQ(csv.Load(path.c_str(), MAVREL_ENCODING_CP932), 0);
            EXPECT_EQ(csv.GetLastError().line, c.errorLine);
            EXPECT_NE(csv.GetLastError().message.find(c.words), std::string::npos) << csv.GetLastError().message;
        } else {
            ASSERT_EQ(csv.Load(path.c_str(), MAVREL_ENCODING_CP932), 1) << csv.GetLastError().message;
            EXPECT_EQ(Table(csv), c.rows);
        }
    }
}

// The writer's reason stands in the system's own text: the path in it is
// CP932 as the caller gave it, never the file system's UTF-8.
TEST_F(CsvFiles, AFailedSaveSaysWhyInTheSystemsText)
{
    CMavrelFile1 csv;
    ASSERT_EQ(csv.SetCell(0, 0, "x"), 1);
    const std::string cp932 = dir.string() + "/absent/" + "山田_令和6年分.csv";
    EXPECT_EQ(csv.Save(cp932.c_str(), MAVREL_ENCODING_CP932, MAVREL_QUOTE_ALL), 0);
    const std::string message = csv.GetLastError().message;
    EXPECT_EQ(message.rfind("can not be written (", 0), 0u) << message;
    EXPECT_NE(message.find(cp932), std::string::npos) << message;
}

}  // namespace
