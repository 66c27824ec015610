// Tables and single items of the definition-driven import: structure modes,
// line limits, targets, fixed values, replacement rules and customize keys.
#include <gtest/gtest.h>

#include <ctime>

#include "interchange/tests/CmTxImportExTestKit.h"

namespace {

using namespace pelluxtest;

class ImportExTable : public ImportExEnv {
protected:
    // Lines "<L><N>n0</N><M>m0</M></L>"... of a table T in DATA/A.
    static std::string Lines(int count)
    {
        std::string s = "<A><T>";
        for (int i = 0; i < count; ++i)
            s += "<L><N>n" + std::to_string(i) + "</N><M>m" + std::to_string(i) + "</M></L>";
        return s + "</T></A>";
    }
    static std::string Table(const std::string& settings, const std::string& items = kItems)
    {
        return "<Table><TagName>T</TagName><LineTagName>L</LineTagName>" + settings + items + "</Table>";
    }
    static std::string Block(const std::string& tables) { return "<G><B><Path>A</Path>" + tables + "</B></G>"; }
    int Import(const std::string& definition, const std::string& data,
               CmxImportStructMode mode = CMX_IMPORT_STRUCT_DEFINITION)
    {
        return Run(definition, data, [mode](TestImportEx& self) {
            self.ProcessImport("G", mode);
            return 1;
        });
    }
    static inline const std::string kItems =
        "<Item><TagName>N</TagName><Koumoku><Id>SName</Id></Koumoku></Item>"
        "<Item><TagName>M</TagName><Koumoku><Id>SAmount</Id></Koumoku></Item>";
};

TEST_F(ImportExTable, StructureModesChooseTheStartRow)
{
    const std::string s = "<StructId>S</StructId>";
    struct Case {
        const char* name;
        std::string settings;
        CmxImportStructMode mode;
        int rows;   // rows of the structure before
        int lines;  // lines in the file
        const char* expected;
    };
    const Case cases[] = {
        {"add appends", s + "<Add/>", CMX_IMPORT_STRUCT_DEFINITION, 2, 3, "old0/o0;old1/o1;n0/m0;n1/m1;n2/m2;"},
        {"add to an empty structure", s + "<Add/>", CMX_IMPORT_STRUCT_DEFINITION, 0, 2, "n0/m0;n1/m1;"},
        {"override keeps extra rows", s + "<Override/>", CMX_IMPORT_STRUCT_DEFINITION, 3, 2, "n0/m0;n1/m1;old2/o2;"},
        {"delete rewrites", s + "<Delete/>", CMX_IMPORT_STRUCT_DEFINITION, 3, 2, "n0/m0;n1/m1;"},
        {"override wins over add", s + "<Add/><Override/>", CMX_IMPORT_STRUCT_DEFINITION, 1, 1, "n0/m0;"},
        {"no flag imports nothing", s, CMX_IMPORT_STRUCT_DEFINITION, 1, 2, "old0/o0;"},
        {"the caller's override", s, CMX_IMPORT_STRUCT_OVERRIDE, 1, 1, "n0/m0;"},
        {"the caller's add over the definition's override", s + "<Override/>", CMX_IMPORT_STRUCT_ADD, 1, 1,
         "old0/o0;n0/m0;"},
        {"the caller's delete", s + "<Add/>", CMX_IMPORT_STRUCT_DELETE, 3, 1, "n0/m0;"},
        {"same position without an earlier table", s + "<SamePositionAsBefore/>", CMX_IMPORT_STRUCT_DEFINITION, 1, 2,
         "old0/o0;"},
        {"MaxLine cuts the lines", s + "<Add/><MaxLine>5</MaxLine>", CMX_IMPORT_STRUCT_DEFINITION, 3, 4,
         "old0/o0;old1/o1;old2/o2;n0/m0;n1/m1;"},
        {"MaxLine reached", s + "<Add/><MaxLine>5</MaxLine>", CMX_IMPORT_STRUCT_DEFINITION, 5, 2,
         "old0/o0;old1/o1;old2/o2;old3/o3;old4/o4;"},
        {"MaxLine 0", s + "<Override/><MaxLine>0</MaxLine>", CMX_IMPORT_STRUCT_DEFINITION, 1, 2, "old0/o0;"},
        {"a table without lines", s + "<Delete/>", CMX_IMPORT_STRUCT_DEFINITION, 2, 0, ""},
        // Without a structure the lines go to rows 0, 1, ... of the targets.
        {"no structure: add imports nothing", "<Add/>", CMX_IMPORT_STRUCT_DEFINITION, 2, 2, "old0/o0;old1/o1;"},
        {"unknown structure name", "<StructId>Nope</StructId><Add/>", CMX_IMPORT_STRUCT_DEFINITION, 2, 2,
         "old0/o0;old1/o1;"},
        {"no structure: override", "<Override/>", CMX_IMPORT_STRUCT_DEFINITION, 3, 2, "n0/m0;n1/m1;old2/o2;"},
        {"no structure: delete resets every row", "<Delete/>", CMX_IMPORT_STRUCT_DEFINITION, 3, 2,
         "n0/m0;n1/m1;<null>/<null>;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CIDObject::zRemoveIDObject(500, -1);
        Fill(c.rows);
        Import(Block(Table(c.settings)), Lines(c.lines), c.mode);
        EXPECT_EQ(Rows(), c.expected);
    }
}

// A table of 16,000 lines imports in linear time: each line's element is
// found from where the last one was, not by counting from the first (which
// took some seconds for this table, and a minute for 65,535 lines).
TEST_F(ImportExTable, ALongTableImportsInLinearTime)
{
    constexpr int kLines = 16000;
    Fill(0);
    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const std::string data = Lines(kLines);
    const double start = now();
    Import(Block(Table("<StructId>S</StructId><Delete/>")), data);
    const double seconds = now() - start;
    ASSERT_EQ(CIDObject::zGetArraySize(500), kLines);
    EXPECT_STREQ(CIDObject::zGetStringValue(501, kLines - 1).GetString(), ("n" + std::to_string(kLines - 1)).c_str());
    EXPECT_LT(seconds, 1.5);
}

TEST_F(ImportExTable, SamePositionAsBeforeReusesTheStartRowOfTheRun)
{
    // The worked case: the first table adds names after 2 rows, the second
    // writes checked and shaped amounts into the same rows.
    Fill(2);
    const std::string amounts =
        "<Item><TagName>M</TagName><Koumoku><Id>SAmount</Id></Koumoku><Type>金額</Type><Length>11</Length></Item>";
    const std::string first =
        Table("<StructId>S</StructId><Add/>", "<Item><TagName>N</TagName><Koumoku><Id>SName</Id></Koumoku></Item>");
    const std::string second = Table("<StructId>S</StructId><SamePositionAsBefore/>", amounts);
    Import(Block(first + second),
           "<A><T><L><N>a</N><M> 123456789012345</M></L><L><N>b</N><M>-5 yen</M></L><L><N>c</N><M>x</M></L>"
           "</T></A>");
    EXPECT_EQ(Rows(), "old0/o0;old1/o1;a/56789012345;b/-5;c/<null>;");

    // A later run remembers nothing.
    Fill(1);
    Import(Block(second), Lines(1));
    EXPECT_EQ(Rows(), "old0/o0;");
}

TEST_F(ImportExTable, TargetsFixedValuesAndMissingElements)
{
    Fill(3);
    struct Case {
        const char* name;
        std::string items;
        std::string lines;
        const char* rows;
        const char* name401;
    };
    const Case cases[] = {
        {"a list of targets takes one line each",
         "<Item><TagName>N</TagName><KoumokuList><Koumoku><Id>IName</Id></Koumoku><Koumoku><Id>SName</Id>"
         "<Index>2</Index></Koumoku><Koumoku><Id>Nope</Id></Koumoku></KoumokuList></Item>",
         Lines(5), "old0/o0;old1/o1;n1/o2;", "n0"},
        {"a fixed value for every line",
         "<Item><TagName>N</TagName><Value>F</Value><Koumoku><Id>SName</Id>"
         "</Koumoku></Item>",
         Lines(2), "F/o0;F/o1;old2/o2;", "<null>"},
        {"a line without the element keeps its row", kItems,
         "<A><T><L><N>n0</N></L><L><M>m1</M></L><X><N>foreign</N></X></T></A>", "n0/o0;old1/m1;old2/o2;", "<null>"},
        {"an item without target stores nothing", "<Item><TagName>N</TagName></Item>", Lines(2),
         "old0/o0;old1/o1;old2/o2;", "<null>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(3);
        CIDObject::zSetStringValue(401, 0, CCmxIsValueString());
        Import(Block(Table("<Override/>", c.items)), c.lines);
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_EQ(TextAt(401), c.name401);
    }
}

TEST_F(ImportExTable, ReplaceRulesAndDefault)
{
    const std::string rules = "<Case><From>a</From><To>A</To></Case><Case><From>b</From><To></To></Case>";
    struct Case {
        std::string replace;
        const char* text;
        const char* stored;
    };
    const Case cases[] = {
        {"", "a", "a"},
        {"<Replace>" + rules + "<Default>D</Default></Replace>", "a", "A"},
        {"<Replace>" + rules + "<Default>D</Default></Replace>", "b", "D"},
        {"<Replace>" + rules + "<Default>D</Default></Replace>", "c", "D"},
        {"<Replace>" + rules + "</Replace>", "c", "<null>"},
        {"<Replace>" + rules + "</Replace>", "a", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace + " " + c.text);
        Import("<G><B><Path>A</Path><Item><TagName>V</TagName><Koumoku><Id>IName</Id></Koumoku>" + c.replace +
                   "</Item></B></G>",
               std::string("<A><V>") + c.text + "</V></A>");
        EXPECT_EQ(TextAt(401), c.stored);
    }
}

TEST_F(ImportExTable, SingleItemsTakeTheirRowAndCustomizeKeysTakeTheValue)
{
    Fill(3);
    Import(
        "<G><B><Path>A</Path>"
        "<Item><TagName>V</TagName><Koumoku><Id>SName</Id><Index>1</Index></Koumoku></Item>"
        "<Item><TagName>V</TagName><Koumoku><Id>Nope</Id></Koumoku></Item>"
        "<Item><TagName>Missing</TagName><Koumoku><Id>SAmount</Id><Index>2</Index></Koumoku></Item>"
        "<Item><TagName>V</TagName><Value>fixed</Value><Koumoku><Id>IName</Id></Koumoku></Item>"
        "</B></G>",
        "<A><V>v</V></A>");
    EXPECT_EQ(Rows(), "old0/o0;v/o1;old2/o2;");
    EXPECT_EQ(TextAt(401), "fixed");
}

TEST_F(ImportExTable, TableCustomizeKeysTakeTheWholeTable)
{
    Fill(1);
    const std::string def = Block(Table("<StructId>S</StructId><Add/><CustomizeKey>tk</CustomizeKey>"));
    const auto withFunction = [](TestImportEx& self) {
        self.TableCustomizeFunctionEntry("tk", TestImportEx::AsBlockFunc(&TestImportEx::Table));
        self.ProcessImport("G");
        return 1;
    };
    Run(def, Lines(2), withFunction);
    EXPECT_EQ(importer->log, "table(Table,T);");
    importer->log.clear();
    Run(def, "<A/>", withFunction);
    EXPECT_EQ(importer->log, "table(Table,absent);");
    // Without a function the table is not imported by definition either.
    Import(def, Lines(2));
    EXPECT_EQ(Rows(), "old0/o0;");

    // An item function gets each line's element and its target.
    importer->log.clear();
    Run(Block(Table("<StructId>S</StructId><Add/>",
                    "<Item><TagName>N</TagName><CustomizeKey>ik</CustomizeKey><Koumoku><Id>SName</Id></Koumoku>"
                    "</Item>")),
        "<A><T><L><N>x</N></L><L/></T></A>", [](TestImportEx& self) {
            self.ItemCustomizeFunctionEntry("ik", TestImportEx::AsItemFunc(&TestImportEx::Item));
            self.ProcessImport("G");
            return 1;
        });
    EXPECT_EQ(importer->log, "item(x,N,0,501,1);item(absent,N,1,501,2);");
    EXPECT_EQ(CIDObject::zGetArraySize(500), 3);
}

}  // namespace

namespace {

using namespace pelluxtest;

// Outside files are untrusted: rows out of range, a foreign element and odd
// settings import what fits and never fail hard.
TEST_F(ImportExTable, OutsideValuesOutOfRangeImportNothingWrong)
{
    Fill(1);
    Import(
        "<G><B><Path>A</Path>"
        "<Item><TagName>V</TagName><Koumoku><Id>SName</Id><Index>-3</Index></Koumoku></Item>"
        "<Item><TagName>V</TagName><Value>f</Value><Koumoku><Id>SAmount</Id><Index>-1</Index></Koumoku></Item>"
        "<Item><TagName>V</TagName><Koumoku><Id>IName</Id><Index>99999999</Index></Koumoku></Item>"
        "<Item><TagName>V</TagName><Koumoku><Id>IAmount</Id></Koumoku><Type>数値</Type><Length>-4.-2</Length>"
        "</Item>"
        "<Table><TagName>T</TagName><LineTagName>L</LineTagName><StructId>S</StructId><Add/>"
        "<MaxLine>-7</MaxLine>" +
            kItems + "</Table><Foreign><Path>Z</Path></Foreign></B></G>",
        "<A><V>123</V><T><L><N>n</N></L></T><Foreign/></A>");
    EXPECT_EQ(Rows(), "old0/o0;");
    EXPECT_EQ(TextAt(401), "<null>");
    EXPECT_EQ(CIDObject::zGetArraySize(401), 1);
    EXPECT_EQ(TextAt(402), "");  // no integer characters left of the number
}

// A MaxLine at the ends of the whole numbers, against a structure that
// already has rows: the room left is worked out without overflow, and a
// limit below the start imports nothing.
TEST_F(ImportExTable, MaxLineAtTheEndsOfTheNumbersImportsWhatFits)
{
    const struct {
        int line;
        const char* maxLine;
        const char* expected;
    } cases[] = {
        {__LINE__, "-2147483648", "old0/o0;old1/o1;"},
        {__LINE__, "-2147483647", "old0/o0;old1/o1;"},
        {__LINE__, "2147483647", "old0/o0;old1/o1;n0/m0;n1/m1;"},
        {__LINE__, "3", "old0/o0;old1/o1;n0/m0;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zRemoveIDObject(500, -1);
        Fill(2);
        Import(Block(Table(std::string("<StructId>S</StructId><Add/><MaxLine>") + c.maxLine + "</MaxLine>")),
               Lines(2));
        EXPECT_EQ(Rows(), c.expected);
    }
}

}  // namespace
