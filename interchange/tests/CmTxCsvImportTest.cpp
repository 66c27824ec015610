#include <gtest/gtest.h>

#include <string>
#include <time.h>
#include <vector>

#include "interchange/CmTxCsvImport.h"
#include "interchange/tests/PelluxTestKit.h"

namespace {

using namespace pelluxtest;

// An import with one check and one customize function of its own, and the
// protected steps opened to the tests.
class RowsImport : public CCmTxCsvImport {
public:
    RowsImport() : CCmTxCsvImport("a", "b") {}
    using CCmTxCsvImport::CmxIsNumericMark;
    using CCmTxCsvImport::CmxTelCheck;
    using CCmTxCsvImport::CmxWarekiCheck;
    using CCmTxCsvImport::GetNumLenValue;
    using CCmTxCsvImport::GetStringLenValue;

    void RegisterOwn()
    {
        CheckFunctionEntry("NotX", &RowsImport::NotX);
        CustomizeFunctionEntry("Upper", &RowsImport::Upper, 2);
    }

private:
    int NotX(const CString& value) { return value == "x" ? 0 : 1; }
    // Stores the value into the second item ID.
    void Upper(const CString& value, int row, CItem* item)
    {
        CString v = value;
        v.MakeUpper();
        CIDObject::zSetStringValue(item->GetID(1), row, CCmxIsValueString(v));
    }
};

using Texts = Repeating<CIDInputString>;
using Amounts = Repeating<CIDInputNumber>;
using Dates = Repeating<CIDInputDate>;

// Row group 300 with a text 301, an amount 302, a date 303 and texts 304-306.
class CsvImport : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        map = MapFile(folder, {{300, "TRows"},
                               {301, "TName"},
                               {302, "TAmount"},
                               {303, "TDate"},
                               {304, "TTel1"},
                               {305, "TTel2"},
                               {306, "TTel3"}});
        Make<Texts>(301);
        Make<Amounts>(302);
        Make<Dates>(303);
        for (int id : {304, 305, 306})
            Make<Texts>(id);
        Make<RowGroup>(300, std::vector<int>{301, 302, 303, 304, 305, 306});
    }
    // Rows of the group, each "name/amount".
    void Fill(std::vector<std::pair<const char*, int>> rows)
    {
        for (const auto& [name, amount] : rows) {
            CIDObject::zAddIDObject(300);
            int r = CIDObject::zGetArraySize(300) - 1;
            CIDObject::zSetStringValue(301, r, Text(name));
            CIDObject::zSetBCDValue(302, r, CCmxIsValueBCD(amount));
        }
    }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> out;
        for (int r = 0; r < CIDObject::zGetArraySize(300); ++r)
            out.push_back(TextAt(301, r) + "/" + AmountAt(302, r));
        return out;
    }
    int Load(const std::string& body)
    {
        std::string def = DefinitionFile(folder, "<StructId>TRows</StructId>" + body);
        int ok = importer.Initialize(def.c_str(), map.c_str());
        importer.RegisterOwn();
        return ok;
    }
    int Run(const std::string& csv)
    {
        std::string path = folder.Write("in.csv", csv);
        return importer.Execute(path.c_str());
    }

    TempFolder folder;
    std::string map;
    RowsImport importer;
};

using V = std::vector<std::string>;

const char* kTwoColumns =
    "<Item><HeaderName>氏名</HeaderName><Type>文字</Type><Length>6</Length><Required/><CheckKey>NotX</CheckKey>"
    "<Koumoku><Id>TName</Id></Koumoku></Item>"
    "<Item><HeaderName>金額</HeaderName><Type>金額</Type><Min>0</Min><Max>1000</Max>"
    "<Koumoku><Id>TAmount</Id></Koumoku></Item>";

TEST_F(CsvImport, RefusedFilesSayWhyAndStoreNothing)
{
    struct Case {
        const char* name;
        std::string csv;  // "<none>": no file
        CmTxCsvImportError error;
        int line;
        const char* column;
    } cases[] = {
        {"binary", std::string("a,1\n\x01,2\n"), CSVIMPORT_ERROR_NOT_CSV, -1, ""},
        {"empty", "", CSVIMPORT_ERROR_NOT_CSV, -1, ""},
        {"no comma anywhere", "abc\n;comment\n", CSVIMPORT_ERROR_NOT_CSV, 1, ""},
        {"comma-less data line", ";氏名,金額\r\n\r\nabc\r\n", CSVIMPORT_ERROR_NO_COMMA, 3, ""},
        {"first comma-less line", "a,1\nb\n\nc\n", CSVIMPORT_ERROR_NO_COMMA, 2, ""},
        {"malformed quote", "a,1\n\"b,2\n", CSVIMPORT_ERROR_LOAD, -1, ""},
        {"no file", "<none>", CSVIMPORT_ERROR_LOAD, -1, ""},
        {"required", "a,1\n,2\n", CSVIMPORT_ERROR_REQUIRED, 1, "氏名"},
        {"kind", "a,1\n;x\n\nb,1.5\n", CSVIMPORT_ERROR_TYPE, 3, "金額"},
        {"kind before a later required", "a,1\nb,x\n,\n", CSVIMPORT_ERROR_TYPE, 1, "金額"},
        {"range", "a,1000\nb,1001\n", CSVIMPORT_ERROR_RANGE, 1, "金額"},
        {"below range", "a,-1\n", CSVIMPORT_ERROR_RANGE, 0, "金額"},
        {"above any amount", "a,1\nb,100000000000000000000000000\n", CSVIMPORT_ERROR_RANGE, 1, "金額"},
        {"below any amount", "a,-100000000000000000000000000\n", CSVIMPORT_ERROR_RANGE, 0, "金額"},
        {"named check", "a,1\nx,2\n", CSVIMPORT_ERROR_CHECK, 1, "氏名"},
    };
    ASSERT_EQ(Load(kTwoColumns), 1);
    Fill({{"old", 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = c.csv == "<none>" ? folder.PathOf("absent.csv") : folder.Write("in.csv", c.csv);
        RowsImport fresh;
        std::string def = DefinitionFile(folder, std::string("<StructId>TRows</StructId>") + kTwoColumns);
        ASSERT_EQ(fresh.Initialize(def.c_str(), map.c_str()), 1);
        fresh.RegisterOwn();
        EXPECT_EQ(fresh.Execute(path.c_str()), 0);
        EXPECT_EQ(fresh.GetErrorInfo(), c.error);
        EXPECT_EQ(fresh.GetErrorLine(), c.line);
        EXPECT_EQ(Str(fresh.GetErrorColumn()), c.column);
        EXPECT_FALSE(fresh.GetErrorDetail().empty());
        EXPECT_EQ(Rows(), V{"old/5"});
    }
}

std::string U8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A CSV file that begins with the UTF-8 byte-order mark is read as UTF-8 by
// the CSV layer; the line scan must see the same lines: its commas (which
// follow bytes that CP932 takes for lead bytes, as in "あ" E3 81 82), its
// blank lines and its comments, the mark not taken for text of line 1.
TEST_F(CsvImport, Utf8FilesAreScannedAsTheyAreRead)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        int line;
        std::string csv;
        V rows;  // empty: refused
        CmTxCsvImportError error;
        int errorLine;
    } cases[] = {
        {__LINE__, bom + U8(u8"さとう,5\r\n"), {"さとう/5"}, CSVIMPORT_ERROR_NONE, -1},
        {__LINE__, bom + U8(u8";名前,金額\r\nあ,1\r\nい,2\r\n"), {"あ/1", "い/2"}, CSVIMPORT_ERROR_NONE, -1},
        {__LINE__, bom + U8(u8"\r\nあ,1\r\n"), {"あ/1"}, CSVIMPORT_ERROR_NONE, -1},
        {__LINE__, bom + U8(u8";見出し\r\nx,1\r\n"), {"x/1"}, CSVIMPORT_ERROR_NONE, -1},
        {__LINE__, bom + U8(u8"x,1\r\n\u3000\r\ny,2\r\n"), {"x/1", "y/2"}, CSVIMPORT_ERROR_NONE, -1},
        {__LINE__, bom + U8(u8"x,1\r\nあ\r\n"), {}, CSVIMPORT_ERROR_NO_COMMA, 2},
        {__LINE__, bom + U8(u8"あ\r\n"), {}, CSVIMPORT_ERROR_NOT_CSV, 1},
    };
    const char* columns =
        "<Item><HeaderName>氏名</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>"
        "<Item><HeaderName>金額</HeaderName><Type>金額</Type><Koumoku><Id>TAmount</Id></Koumoku></Item>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zRemoveIDObject(300, -1);
        Fill({{"old", 5}});
        RowsImport fresh;
        std::string def = DefinitionFile(folder, std::string("<StructId>TRows</StructId>") + columns);
        ASSERT_EQ(fresh.Initialize(def.c_str(), map.c_str()), 1);
        std::string path = folder.Write("in.csv", c.csv);
        EXPECT_EQ(fresh.Execute(path.c_str()), c.rows.empty() ? 0 : 1) << fresh.GetErrorDetail();
        EXPECT_EQ(fresh.GetErrorInfo(), c.error);
        EXPECT_EQ(fresh.GetErrorLine(), c.errorLine);
        EXPECT_EQ(Rows(), c.rows.empty() ? V{"old/5"} : c.rows);
    }
}

// Paths inside the system are CP932; the file system holds the UTF-8 name.
// Every step of the import (the text test, the CSV layer, the comma scan)
// must open the same file.
TEST_F(CsvImport, FileNamesAreCp932)
{
    ASSERT_EQ(Load(kTwoColumns), 1);
    folder.Write(U8(u8"取引先.csv").c_str(), "a,1\r\nb,2\r\n");
    const std::string cp932Path = folder.PathOf("取引先.csv");
    EXPECT_EQ(importer.Execute(cp932Path.c_str()), 1) << importer.GetErrorDetail();
    EXPECT_EQ(importer.GetErrorInfo(), CSVIMPORT_ERROR_NONE);
    EXPECT_EQ(Rows(), (V{"a/1", "b/2"}));
}

TEST_F(CsvImport, RowOptionsDeleteAddAndOverride)
{
    const char* csv =
        ";氏名,金額\r\n"
        "a,1\r\n"
        "  \r\n"
        ":note\r\n"
        ",2\r\n"  // an empty first cell is data
        "c,\r\n";
    const char* columns =
        "<Item><HeaderName>氏名</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>"
        "<Item><HeaderName>金額</HeaderName><Type>金額</Type><Koumoku><Id>TAmount</Id></Koumoku></Item>";
    struct Case {
        const char* option;
        int existing;
        V rows;
    } cases[] = {
        {"<Delete/>", 5, {"a/1", "<null>/2", "c/<null>"}},
        {"<Add/>", 2, {"r0/10", "r1/11", "a/1", "<null>/2", "c/<null>"}},
        {"<Override/>", 5, {"a/1", "r1/2", "c/12", "r3/13", "r4/14"}},
        {"<Override/>", 1, {"a/1", "<null>/2", "c/<null>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " over " + std::to_string(c.existing));
        CIDObject::zRemoveIDObject(300, -1);
        for (int r = 0; r < c.existing; ++r)
            Fill({{("r" + std::to_string(r)).c_str(), 10 + r}});
        ASSERT_EQ(Load(std::string(c.option) + columns), 1);
        ASSERT_EQ(Run(csv), 1) << importer.GetErrorDetail();
        EXPECT_EQ(importer.GetErrorInfo(), CSVIMPORT_ERROR_NONE);
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(CsvImport, ColumnsWithoutTheItemIdsTheirStoringNeedsAreRefusedFirst)
{
    struct Case {
        const char* item;
        const char* column;
    } cases[] = {
        {"<Item><HeaderName>無ID</HeaderName></Item>", "無ID"},
        {"<Item><HeaderName>電話</HeaderName><Import>CmxCustomizeTelNumber</Import>"
         "<Koumoku><Id>TTel1</Id><Id>TTel2</Id></Koumoku></Item>",
         "電話"},
        {"<Item><HeaderName>和暦</HeaderName><Import>CmxCustomizeWarekiToSeireki</Import></Item>", "和暦"},
        {"<Item><HeaderName>独自</HeaderName><Import>Upper</Import><Koumoku><Id>TName</Id></Koumoku></Item>", "独自"},
    };
    Fill({{"old", 5}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_EQ(
            Load(std::string("<Add/><Item><HeaderName>氏名</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>") +
                 c.item),
            1);
        EXPECT_EQ(Run("new,1\n"), 0);
        EXPECT_EQ(importer.GetErrorInfo(), CSVIMPORT_ERROR_DEFINITION);
        EXPECT_EQ(Str(importer.GetErrorColumn()), c.column);
        EXPECT_NE(importer.GetErrorDetail().find("item IDs"), std::string::npos);
        EXPECT_EQ(Rows(), V{"old/5"});
    }
    // Functions that need no IDs, and unregistered ones, pass.
    ASSERT_EQ(Load("<Item><HeaderName>A</HeaderName><Import>CmxCustomizeHyphen</Import></Item>"
                   "<Item><HeaderName>B</HeaderName><Import>Unknown</Import></Item>"),
              1);
    EXPECT_EQ(Run("x,y\n"), 1) << importer.GetErrorDetail();
}

// Counts the lines it is asked to store, and stores nothing (so that a test
// can go up to the largest row count quickly).
class CountingImport : public CCmTxCsvImport {
public:
    CountingImport() : CCmTxCsvImport("", "") {}
    int stored = 0;
    int lastRow = -1;

protected:
    void DataImport(int, int row) override
    {
        ++stored;
        lastRow = row;
    }
};

TEST_F(CsvImport, MoreDataLinesThanARowCountHoldsAreRefused)
{
    std::string lines = ";A,\n";
    for (int i = 0; i < CCmTxCsvImport::kMaxRows; ++i)
        lines += "v,\n";
    std::string full = folder.Write("full.csv", lines);
    std::string over = folder.Write("over.csv", lines + "last,\n");

    // A structure the map does not know has no rows: the data lines go to
    // rows 0 on.
    CountingImport counting;
    std::string def = DefinitionFile(folder,
                                     "<StructId>NoSuchRows</StructId>"
                                     "<Item><HeaderName>A</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>",
                                     "count.xml");
    ASSERT_EQ(counting.Initialize(def.c_str(), map.c_str()), 1);
    EXPECT_EQ(counting.Execute(full.c_str()), 1) << counting.GetErrorDetail();
    EXPECT_EQ(counting.stored, CCmTxCsvImport::kMaxRows);
    EXPECT_EQ(counting.lastRow, CCmTxCsvImport::kMaxRows - 1);

    counting.stored = 0;
    EXPECT_EQ(counting.Execute(over.c_str()), 0);
    EXPECT_EQ(counting.GetErrorInfo(), CSVIMPORT_ERROR_TOO_MANY_ROWS);
    EXPECT_EQ(counting.GetErrorLine(), CCmTxCsvImport::kMaxRows + 1);  // 0-based, after the header
    EXPECT_NE(counting.GetErrorDetail().find("65535"), std::string::npos);
    EXPECT_EQ(counting.stored, 0);

    // Added after existing rows, one line fewer is already too many.
    Fill({{"old", 5}});
    ASSERT_EQ(Load("<Add/><Item><HeaderName>A</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>"), 1);
    EXPECT_EQ(importer.Execute(full.c_str()), 0);
    EXPECT_EQ(importer.GetErrorInfo(), CSVIMPORT_ERROR_TOO_MANY_ROWS);
    EXPECT_EQ(importer.GetErrorLine(), CCmTxCsvImport::kMaxRows);
    EXPECT_EQ(Rows(), V{"old/5"});
}

// One wide line (here a comment of 16,000 commas) must not make every other
// line cost its width: the cells of a line are read up to its own count, not
// up to the widest line's (which took ten seconds for this file).
TEST_F(CsvImport, OneWideLineKeepsTheImportLinear)
{
    constexpr int kLines = 16000;
    std::string csv = ";" + std::string(kLines, ',') + "\n";
    for (int i = 0; i < kLines; ++i)
        csv += "n" + std::to_string(i) + "," + std::to_string(i % 1000) + "\n";
    ASSERT_EQ(Load(kTwoColumns), 1);
    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    ASSERT_EQ(Run(csv), 1) << importer.GetErrorDetail();
    const double seconds = now() - start;
    ASSERT_EQ(CIDObject::zGetArraySize(300), kLines);
    EXPECT_EQ(TextAt(301, kLines - 1), "n15999");
    EXPECT_EQ(AmountAt(302, kLines - 1), "999");
    EXPECT_LT(seconds, 3.0);
}

TEST_F(CsvImport, ValuesAreReplacedAndShapedToTheirLength)
{
    ASSERT_EQ(Load("<Item><HeaderName>A</HeaderName><Length>4</Length><Koumoku><Id>TName</Id></Koumoku>"
                   "<Replace><Case><From>1</From><To>有</To></Case></Replace></Item>"
                   "<Item><HeaderName>B</HeaderName><Type>数値</Type><Length>3.2</Length>"
                   "<Koumoku><Id>TAmount</Id></Koumoku></Item>"),
              1);
    ASSERT_EQ(Run("1,12.3\n2,12.345\n1,12.300\n1,1234\n1,-123\n"), 1) << importer.GetErrorDetail();
    EXPECT_EQ(Rows(), (V{"有/12.3", "<null>/<null>", "有/12.3", "有/<null>", "有/<null>"}));

    struct Num {
        const char* value;
        const char* length;
        const char* shaped;
    } nums[] = {
        {"12.3", "3.2", "12.30"}, {"12.345", "3.2", ""}, {"12.300", "3.2", "12.30"},
        {"1234", "3.2", ""},      {"-123", "3.2", ""},   {"-12", "3.2", "-12.00"},
        {"12.00", "5", "12.00"},  {"12.50", "5", ""},    {"123456", "5", ""},
        {"7", "", "7"},           {"", "3.2", ""},       {"0.5", "1.1", "0.5"},
    };
    for (const Num& c : nums) {
        CString v = c.value;
        RowsImport::GetNumLenValue(v, c.length);
        EXPECT_EQ(Str(v), c.shaped) << c.value << " " << c.length;
    }
    struct Cut {
        const char* value;
        const char* length;
        const char* cut;
    } cuts[] = {{"abcdef", "4", "abcd"}, {"あいう", "3", "あ"}, {"あいう", "4", "あい"}, {"ab", "", "ab"}};
    for (const Cut& c : cuts) {
        CString v = c.value;
        RowsImport::GetStringLenValue(v, c.length);
        EXPECT_EQ(Str(v), c.cut) << c.value << " " << c.length;
    }
}

TEST_F(CsvImport, StandardCustomizeFunctionsSplitAcrossItems)
{
    ASSERT_EQ(
        Load("<Override/>"
             "<Item><HeaderName>日付</HeaderName><Import>CmxCustomizeWarekiToSeireki</Import>"
             "<CheckKey>CmxWarekiCheck</CheckKey><Koumoku><Id>TDate</Id></Koumoku></Item>"
             "<Item><HeaderName>電話</HeaderName><Import>CmxCustomizeTelNumber</Import><CheckKey>CmxTelCheck</CheckKey>"
             "<Koumoku><Id>TTel1</Id><Id>TTel2</Id><Id>TTel3</Id></Koumoku></Item>"
             "<Item><HeaderName>独自</HeaderName><Import>Upper</Import>"
             "<Koumoku><Id>TTel1</Id><Id>TName</Id></Koumoku></Item>"),
        1);
    for (int r = 0; r < 4; ++r) {
        CIDObject::zAddIDObject(300);
        CIDObject::zSetDateValue(303, r, CCmxIsValueFmDate(2000, 1, 1));
        for (int id : {304, 305, 306})
            CIDObject::zSetStringValue(id, r, Text("k"));
    }
    ASSERT_EQ(Run("令和02年05月01日,03-1234-5678,abc\n"
                  ",1234-5678,\n"
                  "平成31年04月30日,5678,x\n"
                  "令和01年02月30日,03-1234-5678-9,y\n"),
              0);  // 30 February: the check refuses the file
    EXPECT_EQ(importer.GetErrorInfo(), CSVIMPORT_ERROR_CHECK);
    EXPECT_EQ(importer.GetErrorLine(), 3);
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 0)), "20000101");

    ASSERT_EQ(Run("令和02年05月01日,03-1234-5678,abc\n"
                  ",1234-5678,\n"
                  "平成31年04月30日,5678,x\n"
                  ",03-1234-5678-9,y\n"),
              1)
        << importer.GetErrorDetail();
    auto tel = [](int r) { return TextAt(304, r) + "|" + TextAt(305, r) + "|" + TextAt(306, r); };
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 0)), "20200501");
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 1)), "20000101");  // Override: empty keeps
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 2)), "20190430");
    EXPECT_EQ(tel(0), "03|1234|5678");
    EXPECT_EQ(tel(1), "<null>|1234|5678");
    EXPECT_EQ(tel(2), "<null>|<null>|5678");
    EXPECT_EQ(tel(3), "k|k|k");  // four segments change nothing
    EXPECT_EQ(TextAt(301, 0), "ABC");
    EXPECT_EQ(TextAt(301, 3), "Y");
}

TEST_F(CsvImport, HyphenSegmentsAndWarekiClears)
{
    ASSERT_EQ(Load("<Item><HeaderName>分割</HeaderName><Import>CmxCustomizeHyphen</Import>"
                   "<Koumoku><Id>TTel1</Id><Id>TTel2</Id><Id>TTel3</Id><Id>TName</Id></Koumoku></Item>"
                   "<Item><HeaderName>日付</HeaderName><Import>CmxCustomizeWarekiToSeireki</Import>"
                   "<Koumoku><Id>TDate</Id></Koumoku></Item>"),
              1);
    ASSERT_EQ(Run("a--b,令和01年02月30日\nx-y-z-w-v,昭和64年01月07日\n"), 1) << importer.GetErrorDetail();
    auto segments = [](int r) {
        return TextAt(304, r) + "|" + TextAt(305, r) + "|" + TextAt(306, r) + "|" + TextAt(301, r);
    };
    EXPECT_EQ(segments(0), "a|<null>|b|<null>");
    EXPECT_EQ(segments(1), "x|y|z|w");
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 0)), "<null>");  // no such day: cleared
    EXPECT_EQ(Str(CIDObject::zGetDateValue(303, 1)), "19890107");
}

// An input-or-calculated amount that calculates 100.
class Hundred : public CIDInputCalcNumber {
public:
    Hundred(int id, IDC_IC_MODE mode) : CIDInputCalcNumber(id, mode) {}

protected:
    int Calc() override
    {
        m_Value = CCmxIsValueBCD(100);
        return 1;
    }
};

TEST_F(CsvImport, InputOrCalculatedFieldsTurnToEntryOnlyForADifferentValue)
{
    struct Case {
        IDC_IC_MODE before;
        const char* cell;
        int autoCalc;
        IDC_IC_MODE after;
        const char* value;
    } cases[] = {
        {IDC_IC_INPUT, "100", 1, IDC_IC_CALC, "100"},
        {IDC_IC_INPUT, "7", 1, IDC_IC_INPUT, "7"},
        {IDC_IC_CALC, "100", 0, IDC_IC_CALC, "100"},
        {IDC_IC_CALC, "8", 0, IDC_IC_INPUT, "8"},
        {IDC_IC_INPUT_FIXED, "9", 1, IDC_IC_INPUT_FIXED, "9"},
        {IDC_IC_CALC_FIXED, "9", 1, IDC_IC_CALC_FIXED, "<null>"},  // left alone: it calculates and refuses the 9
    };
    map = MapFile(folder, {{300, "TRows"}, {310, "TMixed"}});
    Fill({{"row", 1}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " over mode " + std::to_string(c.before));
        CIDObject::zSetAutoCalc(1);
        Hundred field(310, c.before);
        if (c.before == IDC_IC_INPUT || c.before == IDC_IC_INPUT_FIXED)
            field.SetBCDValue(CCmxIsValueBCD(5));
        CIDObject::zCalcAll();
        ASSERT_EQ(Load("<Override/><Item><HeaderName>M</HeaderName><Type>金額</Type>"
                       "<Koumoku><Id>TMixed</Id></Koumoku></Item>"),
                  1);
        CIDObject::zSetAutoCalc(c.autoCalc);
        ASSERT_EQ(Run(std::string(c.cell) + ",\n"), 1) << importer.GetErrorDetail();
        CIDObject::zSetAutoCalc(1);
        EXPECT_EQ(field.GetICMode(), c.after);
        EXPECT_EQ(AmountAt(310), c.value);
    }
}

TEST(CsvImportChecks, EraDatesToGregorianNumbers)
{
    struct Case {
        const char* text;
        int ok;
        long date;
    } cases[] = {
        {"令和02年01月01日", 1, 20200101}, {"令和01年05月01日", 1, 20190501}, {"平成01年01月08日", 1, 19890108},
        {"昭和64年01月07日", 1, 19890107}, {"明治45年07月29日", 1, 19120729}, {"令和02年01月01月", 0, 0},
        {"令和02月01月01日", 0, 0},        {"令和00年01月01日", 0, 0},        {"令和02年13月01日", 0, 0},
        {"令和01年04月30日", 0, 0},        {"昭和99年01月01日", 0, 0},        {"西暦02年01月01日", 0, 0},
        {"令和2年01月01日", 0, 0},         {"令和002年01月01日", 0, 0},       {"", 0, 0},
    };
    for (const Case& c : cases) {
        long date = 0;
        EXPECT_EQ(CCmTxCsvImport::WarekiToSeireki(c.text, date), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(date, c.date) << c.text;
        }
    }
}

TEST(CsvImportChecks, TelephoneAndNumericMarkChecks)
{
    RowsImport imp;
    struct Case {
        const char* value;
        int tel, mark, wareki;
    } cases[] = {
        {"", 1, 1, 1},           {"03-1234-5678", 1, 1, 0},
        {"0312345678", 1, 1, 0}, {"03-12a4", 0, 0, 0},
        {"--", 0, 1, 0},         {"  -1,234.5", 0, 1, 0},
        {"12a", 0, 0, 0},        {"１２", 0, 0, 0},
        {"ｱ1", 0, 0, 0},         {"1\"2", 0, 0, 0},
        {"1 2'", 0, 0, 0},       {" \t ", 1, 1, 0},
        {"1\t2", 0, 0, 0},       {"令和02年01月01日", 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imp.CmxTelCheck(c.value), c.tel) << c.value;
        EXPECT_EQ(imp.CmxIsNumericMark(c.value), c.mark) << c.value;
        EXPECT_EQ(imp.CmxWarekiCheck(c.value), c.wareki) << c.value;
    }
}

}  // namespace
