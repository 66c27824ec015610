// The build step of the catalogue (rv52_catalogue_gen) on small trees of
// fragments and family sources: a sound tree gives the installed catalogue,
// the index and the items files; each fault of one home per fact fails the
// step with the file and line of the fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ToolPath()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string exe(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1) + "rv52_catalogue_gen";
}

// A tree of files, written into a folder of its own, and the step run on it.
class Tree {
public:
    Tree()
    {
        char pattern[] = "/tmp/vanta-catalogue-XXXXXX";
        root = ::mkdtemp(pattern);
        files["DataModel/catalogue/Base.map"] =
            "# base\n"
            "1 Base amount 1 RvX 4\n"
            "2 Later amount 1 RvX 4\n";
        files["DataModel/forms/core/fam/Page.map"] =
            "# the page\n"
            "10 CRvFam_10 amount 1 RvF -\n"
            "11 Plain amount 1 RvF 4\n"
            "12 Made amount 1 RvF -\n";
        files["DataModel/forms/core/fam/Page.cpp"] =
            "#include \"DataModel/forms/kit/RvKit.h\"\n"      // 1
            "namespace {\n"                                   // 2
            "RV_ITEM(CRvFam_10, CRvChain<CIDCalcNumber>, 10, (11, 1), \"++\");\n"  // 3
            "}  // namespace\n"                               // 4
            "RV_MAKE(12, CIDInputNumber, CCmxIsValueBCD(\"0\"))\n"  // 5
            "#include \"DataModel/forms/core/fam/Page.items.inc\"\n";   // 6
        // The record's tables: every model of the sound tree has one.
        files["DataModel/DataModelCtrl/RvDataModelTables.cpp"] =
            "const RvTableRegistration g_RvTableRegistrations[] = {\n"
            "    {\"RvX\", 2, \"\"},\n"
            "    {\"RvF\", 2, \"\"},\n"
            "    {\"RvG\", 2, \"RvG_AutoNumber\"},\n"
            "    {\"RvL\", 2, \"\"},\n"
            "    {\"RvZ\", 2, \"\"},\n"
            "    {nullptr, 0, nullptr},\n"
            "};\n";
    }
    ~Tree() { fs::remove_all(root); }

    // Runs the step; the exit status, with stderr in messages.
    int Run()
    {
        std::string list;
        for (const auto& [path, text] : files) {
            fs::create_directories(fs::path(root + "/" + path).parent_path());
            std::ofstream(root + "/" + path, std::ios::binary) << text;
            list += path + "\n";
        }
        std::ofstream(root + "/list.txt") << list;
        const std::string errors = root + "/errors.txt";
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (!std::freopen(errors.c_str(), "w", stderr))
                ::_exit(126);
            const std::string gen = root + "/generated", map = root + "/Rv52Data.map", lst = root + "/list.txt";
            ::execl(ToolPath().c_str(), "rv52_catalogue_gen", root.c_str(), gen.c_str(), map.c_str(), lst.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::ifstream in(errors);
        std::ostringstream s;
        s << in.rdbuf();
        messages = s.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Generated(const std::string& rel) const
    {
        std::ifstream in(root + "/generated/" + rel);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string root;
    std::map<std::string, std::string> files;
    std::string messages;
};

TEST(CatalogueBuild, ASoundTreeGivesTheCatalogueTheIndexAndTheItemsFiles)
{
    Tree t;
    ASSERT_EQ(t.Run(), 0) << t.messages;
    const std::string index = t.Generated("DataModel/forms/RvItemIndex.cpp");
    EXPECT_NE(index.find("{10, RvMake_10, 0}"), std::string::npos) << index;
    EXPECT_NE(index.find("{12, RvMake_12, 0}"), std::string::npos);
    EXPECT_EQ(index.find("RvMake_11"), std::string::npos);  // a plain input of the kind map
    EXPECT_EQ(index.find("RvMake_2"), std::string::npos);   // a plain input of the base catalogue
    const std::string items = t.Generated("DataModel/forms/core/fam/Page.items.inc");
    EXPECT_NE(items.find("CIDObject* RvMake_10() { return new CRvFam_10; }"), std::string::npos) << items;
    EXPECT_EQ(items.find("RvMake_12"), std::string::npos);  // its maker-table line defines it
    EXPECT_NE(t.Generated("DataModel/catalogue/RvKindMapTable.h").find("{11, 4}"), std::string::npos);
    std::ifstream map(t.root + "/Rv52Data.map");
    std::ostringstream m;
    m << map.rdbuf();
    EXPECT_NE(m.str().find("CRvFam_10"), std::string::npos);
    EXPECT_NE(m.str().find("Later"), std::string::npos);
}

TEST(CatalogueBuild, AnOffsetCopyGetsItsClassesAndMakersWritten)
{
    Tree t;
    std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
    page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                "RV_OFFSET_COPY(S, CRvFam_, CRvFamS_, RV_SHIFT(10, 12, 100), RV_MOVE(1, 2), );\n");
    t.files["DataModel/forms/core/famS/Page.map"] = "110 CRvFamS_10 amount 1 RvG -\n111 PlainS amount 1 RvG 4\n"
                                               "112 MadeS amount 1 RvG -\n";
    ASSERT_EQ(t.Run(), 0) << t.messages;
    const std::string items = t.Generated("DataModel/forms/core/fam/Page.items.inc");
    EXPECT_NE(items.find("class CRvFamS_10 : public CRvFam_10 {"), std::string::npos) << items;
    EXPECT_NE(items.find("static constexpr int kId = 110;"), std::string::npos);
    EXPECT_NE(items.find("CRvFamS_10() : CRvFam_10(kRvMap_S) {}"), std::string::npos);
    EXPECT_NE(items.find("CIDObject* RvMake_110() { return new CRvFamS_10; }"), std::string::npos);
    EXPECT_NE(items.find("CIDObject* RvMake_112() { return new CIDInputNumber(112, CCmxIsValueBCD(\"0\")); }"),
              std::string::npos);
}

// A copy into another family (a form of its own that repeats the page with
// moved IDs): its items are that family's in the index.
TEST(CatalogueBuild, ACopyIntoAnotherFamilyGivesItsItemsToThatFamily)
{
    Tree t;
    std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
    page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                "RV_OFFSET_COPY(Z, CRvFam_, CRvFamZ_, RV_SHIFT(10, 12, 200), , RV_INTO(famZ));\n");
    t.files["DataModel/forms/statements/famZ/PageZ.map"] = "210 CRvFamZ_10 amount 1 RvZ -\n211 PlainZ amount 1 RvZ 4\n"
                                                           "212 MadeZ amount 1 RvZ -\n";
    ASSERT_EQ(t.Run(), 0) << t.messages;
    const std::string index = t.Generated("DataModel/forms/RvItemIndex.cpp");
    EXPECT_NE(index.find("kFamilies[] = {\"fam\", \"famZ\"}"), std::string::npos) << index;
    EXPECT_NE(index.find("{10, RvMake_10, 0}"), std::string::npos);
    EXPECT_NE(index.find("{210, RvMake_210, 1}"), std::string::npos);
    EXPECT_NE(index.find("{212, RvMake_212, 1}"), std::string::npos);

    // The family named must have a folder of fragments.
    const struct {
        int line;
        std::string from, to;
        const char* message;
    } faults[] = {
        {__LINE__, "RV_INTO(famZ)", "RV_INTO(nowhere)",
         "DataModel/forms/core/fam/Page.cpp:6: the copy Z goes into the family nowhere, but no folder "
         "DataModel/forms/<link>/nowhere/ holds a catalogue fragment"},
        {__LINE__, "RV_INTO(famZ)", "RV_INTO(famZ) RV_INTO(fam)",
         "DataModel/forms/core/fam/Page.cpp:6: RV_INTO takes the one family that the copy's items belong to"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.line);
        Tree bad;
        bad.files = t.files;
        std::string& text = bad.files["DataModel/forms/core/fam/Page.cpp"];
        text.replace(text.find(f.from), f.from.size(), f.to);
        EXPECT_EQ(bad.Run(), 1);
        EXPECT_NE(bad.messages.find(f.message), std::string::npos) << bad.messages;
    }
}

// A read list that several items share is a named list of the source: the
// step reads the items' reads through it, and refuses other macros and names
// it does not know.
TEST(CatalogueBuild, NamedReadListsStandForTheirIds)
{
    const struct {
        int line;
        const char* define;
        const char* reads;
        int status;
        const char* message;
    } cases[] = {
        {__LINE__, "#define RV_READS_BOTH 11, \\\n    12\n", "(RV_READS_BOTH)", 0, ""},
        {__LINE__, "#define RV_READS_BOTH 11, 99\n", "(RV_READS_BOTH)", 1,
         "DataModel/forms/core/fam/Page.cpp:4: CRvFam_10 reads item 99, which has no catalogue line"},
        {__LINE__, "", "(RV_READS_BOTH)", 1,
         "DataModel/forms/core/fam/Page.cpp:3: the reads of CRvFam_10 are not a list of item IDs in parentheses"},
        {__LINE__, "#define RV_READS_BOTH 11, x\n", "(11)", 1,
         "DataModel/forms/core/fam/Page.cpp:2: a named read list is #define RV_READS_<Name> followed by item IDs"},
        {__LINE__, "#define OTHER 11\n", "(11)", 1,
         "DataModel/forms/core/fam/Page.cpp:2: a family source defines no macros but its named read lists"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Tree t;
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        page.replace(page.find("(11, 1)"), 7, c.reads);
        page.insert(page.find("namespace {"), c.define);
        EXPECT_EQ(t.Run(), c.status) << t.messages;
        if (c.status == 0) {
            // The index for people shows the reads the list stands for.
            EXPECT_NE(t.Generated("item-index.tsv").find("\t11,12\t"), std::string::npos)
                << t.Generated("item-index.tsv");
        } else {
            EXPECT_NE(t.messages.find(c.message), std::string::npos) << t.messages;
        }
    }
}

// The index for people: every catalogued item with its caption (the trailing
// comment of its line), its family, where it is made, its base and reads.
TEST(CatalogueBuild, TheItemIndexNamesEachItemWithItsCaption)
{
    Tree t;
    std::string& map = t.files["DataModel/forms/core/fam/Page.map"];
    map.replace(map.find("10 CRvFam_10 amount 1 RvF -"), 27, "10 CRvFam_10 amount 1 RvF -  # the total: line 3 ");
    ASSERT_EQ(t.Run(), 0) << t.messages;
    const std::string index = t.Generated("item-index.tsv");
    EXPECT_EQ(index.substr(0, index.find('\n')),
              "id\tname\tcaption\ttype\trows\tfamily\tsource\tbase\treads\tcatalogued");
    const struct {
        int line;
        const char* row;
    } rows[] = {
        {__LINE__, "1\tBase\t\tamount\t1\t-\tDataModel/catalogue/Base.map:2\tplain input of kind 4\t\t"
                   "DataModel/catalogue/Base.map:2\n"},
        {__LINE__, "10\tCRvFam_10\tthe total: line 3\tamount\t1\tfam\tDataModel/forms/core/fam/Page.cpp:3\t"
                   "CRvFam_10 : CRvChain<CIDCalcNumber>\t11,1\tDataModel/forms/core/fam/Page.map:2\n"},
        {__LINE__, "12\tMade\t\tamount\t1\tfam\tDataModel/forms/core/fam/Page.cpp:5\t"
                   "CIDInputNumber(CCmxIsValueBCD(\"0\"))\t\tDataModel/forms/core/fam/Page.map:4\n"},
    };
    for (const auto& r : rows)
        EXPECT_NE(index.find(r.row), std::string::npos) << "line " << r.line << "\n" << index;
}

// A copy whose items repeat: its lines are repeating lines; a single line
// fails, naming the copy's class and its line.
TEST(CatalogueBuild, ACopyWithRowsHasRepeatingItems)
{
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single ? "a single line" : "repeating lines");
        Tree t;
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        page.erase(page.find("RV_MAKE("),
                   page.find("#include \"DataModel/forms/core/fam/Page.items.inc\"") - page.find("RV_MAKE("));
        t.files["DataModel/forms/core/fam/Page.map"] = "10 CRvFam_10 amount 1 RvF -\n11 Plain amount 1 RvF 4\n";
        page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                    "RV_OFFSET_COPY_ROWS(R, CRvFam_, CRvFamR_, RV_SHIFT(10, 11, 100), , );\n");
        t.files["DataModel/forms/core/famR/Page.map"] =
            std::string("110 CRvFamR_10 amount ") + (single ? "1" : "n") + " RvG -\n111 PlainR amount n RvG 42\n";
        if (!single) {
            ASSERT_EQ(t.Run(), 0) << t.messages;
            const std::string items = t.Generated("DataModel/forms/core/fam/Page.items.inc");
            EXPECT_NE(items.find("CRvFamR_10() : CRvFam_10(kRvMap_R) {}"), std::string::npos) << items;
            continue;
        }
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find("DataModel/forms/core/fam/Page.cpp:5: CRvFamR_10 holds repeating amount values, but "
                                  "DataModel/forms/core/famR/Page.map:1 catalogues item 110 as single amount"),
                  std::string::npos)
            << t.messages;
    }
}

// A generic class that shows another item's value (an alias, a disable item)
// takes the value type of its line, whatever it is; a line without a value
// type fails.
TEST(CatalogueBuild, AClassThatShowsItsSourceTakesTheTypeOfItsLine)
{
    for (const char* type : {"amount", "text", "date", "flag", "none"}) {
        SCOPED_TRACE(type);
        Tree t;
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        const std::string maker = "RV_MAKE(12, CIDInputNumber, CCmxIsValueBCD(\"0\"))";
        page.replace(page.find(maker), maker.size(), "RV_MAKE(12, CCmxIDAlias, RV_ID(11), -1)");
        std::string& map = t.files["DataModel/forms/core/fam/Page.map"];
        map.replace(map.find("12 Made amount"), 14, std::string("12 Made ") + type);
        if (std::string(type) != "none") {
            EXPECT_EQ(t.Run(), 0) << t.messages;
            continue;
        }
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find("DataModel/forms/core/fam/Page.cpp:5: CCmxIDAlias holds single values of its source's "
                                  "type, but DataModel/forms/core/fam/Page.map:4 catalogues item 12 as single none"),
                  std::string::npos)
            << t.messages;
    }
}

// A family header gives the helper bases that the family's sources share: an
// item over a header's base gets the shape of that base, and the shape is
// checked against its line. A header that declares an item fails, naming it.
TEST(CatalogueBuild, AFamilyHeaderGivesSharedBasesAndDeclaresNoItems)
{
    struct Case {
        int line;
        const char* what;
        const char* header;
        const char* lineOf13;  // the catalogue line of item 13
        const char* message;   // nullptr: the step succeeds
    };
    const Case cases[] = {
        {__LINE__, "a text item over a header's base",
         "#pragma once\nclass CRvFamText : public CRvCalc<CIDInputCalcString> {\npublic:\n    int Calc() "
         "override;\n};\n",
         "13 CRvFam_13 text 1 RvF ic\n", nullptr},
        {__LINE__, "a line of another type",
         "#pragma once\nclass CRvFamText : public CRvCalc<CIDInputCalcString> {\npublic:\n    int Calc() "
         "override;\n};\n",
         "13 CRvFam_13 amount 1 RvF ic\n",
         "DataModel/forms/core/fam/Page.cpp:4: CRvFam_13 holds single text values, but DataModel/forms/core/fam/Page.map:5 "
         "catalogues item 13 as single amount"},
        {__LINE__, "a header without the base", "#pragma once\n", "13 CRvFam_13 text 1 RvF ic\n",
         "CRvFam_13: the base CRvFamText is neither a kit base"},
        {__LINE__, "a header declaring an item",
         "#pragma once\nclass CRvFamText : public CRvCalc<CIDInputCalcString> {\n};\n"
         "RV_ITEM(CRvFam_14, CRvCopy<CIDCalcNumber>, 14, (11));\n",
         "13 CRvFam_13 text 1 RvF ic\n",
         "DataModel/forms/core/fam/Rules.h:4: a family header declares no items; CRvFam_14 belongs in a family source"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        Tree t;
        t.files["DataModel/forms/core/fam/Rules.h"] = c.header;
        t.files["DataModel/forms/core/fam/Page.map"] += c.lineOf13;
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        page.insert(page.find("}  // namespace"), "RV_ITEM(CRvFam_13, CRvFamText, 13, (11));\n");
        if (!c.message) {
            ASSERT_EQ(t.Run(), 0) << t.messages;
            EXPECT_NE(t.Generated("DataModel/forms/core/fam/Page.items.inc").find("return new CRvFam_13;"),
                      std::string::npos);
            continue;
        }
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find(c.message), std::string::npos) << t.messages;
    }
}

// Each fault: what the tree gets, and the message the step gives.
TEST(CatalogueBuild, EachFaultFailsWithFileAndLine)
{
    const std::string page = "DataModel/forms/core/fam/Page.cpp", pageMap = "DataModel/forms/core/fam/Page.map",
                      base = "DataModel/catalogue/Base.map";
    struct Fault {
        int line;
        const char* what;
        std::string file;  // the file that gets the text
        std::string append;
        std::string replaceFrom, replaceTo;
        const char* message;
    };
    const Fault faults[] = {
        {__LINE__, "an ID catalogued twice", base, "10 Again amount 1 RvX -\n", "", "",
         "DataModel/forms/core/fam/Page.map:2: item 10 is catalogued twice (also DataModel/catalogue/Base.map:4)"},
        {__LINE__, "a factory line that nothing makes", pageMap, "13 Orphan amount 1 RvF -\n", "", "",
         "DataModel/forms/core/fam/Page.map:5: item 13 (Orphan) is made by a factory link, but no class or maker-table "
         "line of a family declares it"},
        {__LINE__, "a factory line in the base catalogue that nothing makes (a stand-in)", base,
         "3 StandIn amount 1 RvX -\n", "", "",
         "DataModel/catalogue/Base.map:4: item 3 (StandIn) is made by a factory link, but no class or maker-table "
         "line of a family declares it"},
        {__LINE__, "an input-or-calculated line in the base catalogue that nothing makes", base,
         "3 StandIn amount 1 RvX ic\n", "", "",
         "DataModel/catalogue/Base.map:4: item 3 (StandIn) is made by a factory link, but no class or maker-table "
         "line of a family declares it"},
        {__LINE__, "a class without its line", page, "", "}  // namespace",
         "RV_ITEM(CRvFam_14, CRvCopy<CIDCalcNumber>, 14, (11));\n}  // namespace",
         "DataModel/forms/core/fam/Page.cpp:4: item 14 (CRvFam_14) has no catalogue line"},
        {__LINE__, "a read without a line", page, "", "(11, 1)", "(11, 99)",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 reads item 99, which has no catalogue line"},
        {__LINE__, "a value type that differs", pageMap, "", "10 CRvFam_10 amount", "10 CRvFam_10 text",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 holds single amount values, but DataModel/forms/core/fam/Page.map:2 "
         "catalogues item 10 as single text"},
        {__LINE__, "rows that differ", page, "", "CRvChain<CIDCalcNumber>", "CRvChain<CRvRows<CIDCalcNumber>>",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 holds repeating amount values, but"},
        {__LINE__, "an input-or-calculated class with a plain factory kind", page, "", "CRvChain<CIDCalcNumber>",
         "CRvChain<CIDInputCalcNumber>", "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 is input or calculated, but"},
        {__LINE__, "a base that is no kit base", page, "", "CRvChain<CIDCalcNumber>", "CRvSomething<CIDCalcNumber>",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10: the base CRvSomething<CIDCalcNumber> is no rule base of the kit"},
        {__LINE__, "two makers of one ID", page, "", "RV_MAKE(12,", "RV_MAKE(10,",
         "DataModel/forms/core/fam/Page.cpp:5: item 10 (CIDInputNumber) is made twice: also CRvFam_10 at "
         "DataModel/forms/core/fam/Page.cpp:3"},
        {__LINE__, "a maker of a plain input", page, "", "RV_MAKE(12,", "RV_MAKE(11,",
         "DataModel/forms/core/fam/Page.cpp:5: item 11 (CIDInputNumber) is made here, but DataModel/forms/core/fam/Page.map:3 "
         "makes it a plain input of kind 4"},
        {__LINE__, "a made item catalogued in the base", base, "12 Made amount 1 RvX -\n", "12 Made amount 1 RvF -\n", "",
         "DataModel/catalogue/Base.map:4: item 12 is made by DataModel/forms/core/fam/Page.cpp:5; its line belongs in the "
         "catalogue fragment beside that source"},
        {__LINE__, "a source without its items file", page, "", "#include \"DataModel/forms/core/fam/Page.items.inc\"", "",
         "DataModel/forms/core/fam/Page.cpp:1: the family source does not include its items file"},
        {__LINE__, "an offset copy whose item has no line", page,
         "RV_OFFSET_COPY(S, CRvFam_, CRvFamS_, RV_SHIFT(10, 12, 100), , );\n", "", "",
         "DataModel/forms/core/fam/Page.cpp:6: item 110 (CRvFamS_10) has no catalogue line"},
        {__LINE__, "an offset copy that moves no ID of the source", page,
         "RV_OFFSET_COPY(S, CRvFam_, CRvFamS_, RV_SHIFT(20, 30, 100), , );\n", "", "",
         "DataModel/forms/core/fam/Page.cpp:6: item 10 (CRvFamS_10) is made twice: also CRvFam_10 at "
         "DataModel/forms/core/fam/Page.cpp:3"},
        {__LINE__, "a chain's read without its op", page, "", "\"++\"", "\"+\"",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 reads 2 items, but its op string \"+\" has 1 letter: give each "
         "read its letter"},
        {__LINE__, "a chain's op without its read", page, "", "\"++\"", "\"++-\"",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10 reads 2 items, but its op string \"++-\" has 3 letters"},
        {__LINE__, "a letter that is no op", page, "", "\"++\"", "\"+x\"",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10: the op string \"+x\" holds 'x', which is no op of a chain"},
        {__LINE__, "an op string that is no literal", page, "", "\"++\"", "kOps",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10: the op string of a chain is written as a literal (\"+-\"), not "
         "kOps"},
        {__LINE__, "a chain without its op string", page, "", ", \"++\"", "",
         "DataModel/forms/core/fam/Page.cpp:3: CRvFam_10: the op string of a chain is written as a literal (\"+-\"), not "
         "left out"},
        {__LINE__, "a hand-written chain's read without its op", page,
         "class CRvFam_13 : public CRvChain<CIDCalcNumber> {\npublic:\n    static constexpr int kId = 13;\n"
         "    static constexpr int kReads[] = {11, 1, -1};\n    CRvFam_13() : CRvChain(kRvSameIds, kId, kReads, \"+\") {}\n"
         "};\n",
         "", "", "DataModel/forms/core/fam/Page.cpp:6: CRvFam_13 reads 2 items, but its op string \"+\" has 1 letter"},
        {__LINE__, "a copy that leaves out a class the source has not", page,
         "RV_OFFSET_COPY(S, CRvFam_, CRvFamS_, RV_SHIFT(10, 12, 100), , RV_LEAVE_OUT(CRvFam_99));\n", "", "",
         "DataModel/forms/core/fam/Page.cpp:6: CRvFam_99 is left out of the copy S, but this source declares no such class"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(testing::Message() << "line " << f.line << ": " << f.what);
        Tree t;
        std::string& text = t.files[f.file];
        if (!f.replaceFrom.empty()) {
            const std::size_t at = (f.file == base ? t.files[pageMap] : text).find(f.replaceFrom);
            if (f.file == base && !f.append.empty()) {
                // Move a line from the family fragment into the base.
                t.files[pageMap].erase(at, f.replaceFrom.size());
            } else {
                ASSERT_NE(at, std::string::npos);
                text.replace(at, f.replaceFrom.size(), f.replaceTo);
            }
        }
        if (!f.append.empty()) {
            // Lines go in before the items include of a source.
            const std::size_t inc = text.find("#include \"DataModel/forms/core/fam/Page.items.inc\"");
            if (f.file == page && inc != std::string::npos)
                text.insert(inc, f.append);
            else
                text += f.append;
        }
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find(f.message), std::string::npos) << t.messages;
    }
}

// A count of rows in a line (n<count>) is what an opened record gives the
// item at least. The installed catalogue and the index carry it; every
// repeating item of that table has the same count (the storage keeps a
// table's rows together), and a family line has the count of the printed
// lines it fills.
// A fault made in a sound tree by replacing a text of one of its files, and
// the message the step then fails with.
struct ReplacedFault {
    int line;
    const char* what;
    std::string file;
    std::string from, to;
    const char* message;
};

// Each fault on a fresh sound tree (made by sound): the step fails with the
// fault's message.
void ExpectFaults(const std::function<void(Tree&)>& sound, const std::vector<ReplacedFault>& faults)
{
    for (const ReplacedFault& f : faults) {
        SCOPED_TRACE(testing::Message() << "line " << f.line << ": " << f.what);
        Tree t;
        sound(t);
        std::string& text = t.files[f.file];
        const std::size_t at = text.find(f.from);
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, f.from.size(), f.to);
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find(f.message), std::string::npos) << t.messages;
    }
}

TEST(CatalogueBuild, ATableOpensWithTheRowsItsLinesGive)
{
    const std::string page = "DataModel/forms/core/fam/Page.cpp", lines = "DataModel/forms/core/fam/Lines.map";
    // Two printed columns of a family list (lines 20 and 21 of four rows), a
    // typed column beside them and a total over one of them.
    auto tree = [&](Tree& t) {
        std::string& text = t.files[page];
        text.insert(text.find("}  // namespace"),
                    "RV_ITEM(CRvFam_20, CRvFamilyLine<CRvRows<CIDInputCalcString>>, 20, (11, 1), 4, "
                    "RvFamilyColumn::Others, kRvCalcFixed);\n"
                    "RV_ITEM(CRvFam_21, CRvFamilyLine<CRvRows<CIDInputCalcNumber>>, 21, (11, 1), 4, "
                    "RvFamilyColumn::SumRest, kRvCalcFixed);\n"
                    "RV_ITEM(CRvFam_23, CRvRowSum, 23, (21));\n");
        t.files[lines] = "20 CRvFam_20 text   n4 RvL ic\n"
                         "21 CRvFam_21 amount n4 RvL ic\n"
                         "22 Typed     amount n4 RvL 42\n"
                         "23 CRvFam_23 amount 1  RvL -\n";
    };
    {
        Tree t;
        tree(t);
        ASSERT_EQ(t.Run(), 0) << t.messages;
        std::ifstream in(t.root + "/Rv52Data.map");
        std::ostringstream map;
        map << in.rdbuf();
        for (const char* id : {"20 ", "21 ", "22 "}) {
            const std::size_t at = map.str().find(std::string("\n") + id);
            ASSERT_NE(at, std::string::npos) << map.str();
            const std::string line = map.str().substr(at + 1, map.str().find('\n', at + 1) - at - 1);
            EXPECT_NE(line.find(" n4 "), std::string::npos) << line;
        }
        EXPECT_NE(t.Generated("item-index.tsv").find("22\tTyped\t\tamount\tn4\t"), std::string::npos)
            << t.Generated("item-index.tsv");
    }
    ExpectFaults(tree, {
        {__LINE__, "a family line without a count", lines, "21 CRvFam_21 amount n4", "21 CRvFam_21 amount n ",
         "DataModel/forms/core/fam/Page.cpp:5: CRvFam_21 fills 4 printed lines, but "
         "DataModel/forms/core/fam/Lines.map:2 catalogues item 21 with the rows n: give it the rows n4"},
        {__LINE__, "a family line with another count", lines, "n4 RvL ic\n21",
         "n3 RvL ic\n21",
         "DataModel/forms/core/fam/Page.cpp:4: CRvFam_20 fills 4 printed lines, but "
         "DataModel/forms/core/fam/Lines.map:1 catalogues item 20 with the rows n3: give it the rows n4"},
        {__LINE__, "the lines of a family line that are no number", page, ", 4, RvFamilyColumn::SumRest",
         ", kLines, RvFamilyColumn::SumRest",
         "DataModel/forms/core/fam/Page.cpp:5: CRvFam_21: the printed lines of a family line are written as a "
         "number, not kLines"},
        {__LINE__, "a repeating item of the table without the count", lines, "22 Typed     amount n4",
         "22 Typed     amount n ",
         "DataModel/forms/core/fam/Lines.map:3: item 22 (Typed) repeats with the rows n in the table RvL, but item 20 "
         "at DataModel/forms/core/fam/Lines.map:1 gives the table n4"},
        {__LINE__, "a repeating item of the table with another count", lines, "22 Typed     amount n4",
         "22 Typed     amount n6",
         "DataModel/forms/core/fam/Lines.map:3: item 22 (Typed) repeats with the rows n6 in the table RvL, but item 20 "
         "at DataModel/forms/core/fam/Lines.map:1 gives the table n4"},
    });
}

// The rows of a table are one: the repeating items of a stored table are
// members of its row group or follow its rows (a table without a row group
// is its own), and a per-row rule reads another repeating item in its own
// row only where both have those rows.
TEST(CatalogueBuild, TheItemsOfATableAndWhatAPerRowRuleReadsShareTheirRows)
{
    const std::string page = "DataModel/forms/core/fam/Page.cpp", rows = "DataModel/forms/core/fam/Rows.map";
    // The table RvG: row group 30 over a typed column (31) and a per-row
    // chain (32), which adds every row of a list of the table RvL (33); an
    // item that follows the rows of 31 (34). The table RvZ: row group 37.
    auto tree = [&](Tree& t) {
        std::string& text = t.files[page];
        text.insert(text.find("}  // namespace"),
                    "RV_GROUP(CRvFam_30, 30, (31, 32));\n"
                    "RV_GROUP(CRvFam_37, 37, (38));\n"
                    "RV_ITEM(CRvFam_32, CRvChain<CRvRows<CIDCalcNumber>>, 32, (31, 33), \"+S\");\n"
                    "class CRvFam_34 : public CRvRows<CIDInputNumber> {\n"
                    "public:\n"
                    "    static constexpr int kId = 34;\n"
                    "    CRvFam_34() : CRvRows(-1) { IDEntry(kId, nullptr); ArraySizeCopyIDEntry(31); }\n"
                    "};\n");
        t.files[rows] = "30 CRvFam_30 none   n RvG -\n"
                        "31 Typed     amount n RvG 42\n"
                        "32 CRvFam_32 amount n RvG -\n"
                        "33 Listed    amount n RvL 42\n"
                        "34 CRvFam_34 amount n RvG -\n"
                        "35 Alone     amount n RvL 42\n"
                        "37 CRvFam_37 none   n RvZ -\n"
                        "38 Second    amount n RvZ 42\n";
    };
    {
        Tree t;
        tree(t);
        ASSERT_EQ(t.Run(), 0) << t.messages;
    }
    ExpectFaults(tree, {
        {__LINE__, "a repeating item of the table beside its row group", rows, "33 Listed",
         "36 Spare     text   n RvG 43\n33 Listed",
         "DataModel/forms/core/fam/Rows.map:4: item 36 (Spare) repeats in the table RvG, whose rows are the rows of row "
         "group 30, but it has the rows of the table RvG: the rows of a table are stored and kept as one, so make it a "
         "member of row group 30, let it follow the rows of a member"},
        {__LINE__, "a member of a second row group in the table", rows, "38 Second    amount n RvZ",
         "38 Second    amount n RvG",
         "DataModel/forms/core/fam/Rows.map:8: item 38 (Second) repeats in the table RvG, whose rows are the rows of "
         "row group 30, but it has the rows of row group 37"},
        {__LINE__, "an item that follows the rows of another table", page, "ArraySizeCopyIDEntry(31)",
         "ArraySizeCopyIDEntry(Id(33))",
         "DataModel/forms/core/fam/Rows.map:5: item 34 (CRvFam_34) repeats in the table RvG, whose rows are the rows "
         "of row group 30, but it has the rows of the table RvL"},
        {__LINE__, "a per-row rule that reads another table's list in its own row", page, "\"+S\"", "\"++\"",
         "DataModel/forms/core/fam/Page.cpp:6: CRvFam_32 (item 32) reads item 33 in its own row, but it has the rows "
         "of row group 30 and item 33 the rows of the table RvL: a row of the one is then no row of the other"},
        {__LINE__, "the rows an item follows written in no form the step reads", page, "ArraySizeCopyIDEntry(31)",
         "ArraySizeCopyIDEntry(kFollowed)",
         "DataModel/forms/core/fam/Page.cpp:7: the class CRvFam_34 follows the rows of an item that is not written as "
         "its ID, Id(<ID>), ReadAt(<n>) or Id(reads[<n>]) in its ArraySizeCopyIDEntry call"},
    });
}

// The link-parts tables: the build writes each link's sorted ID-to-part
// array from them; a generic row names only IDs, whose class and constants are
// their maker-table lines'.
const char* const kCoreParts = "# core\n"                                              // 1
                               "link SetUpCoreObjects\n"                               // 2
                               "1 | own | CRvFam_ | 10\n"                              // 3
                               "2 | generic | 12\n";                                  // 4

TEST(CatalogueBuild, LinkPartsTablesGiveEachLinkItsArray)
{
    Tree t;
    t.files["DataModel/factory/RvCoreLink.parts"] = kCoreParts;
    ASSERT_EQ(t.Run(), 0) << t.messages;
    const std::string table = t.Generated("DataModel/factory/RvLinkPartsTable.h");
    EXPECT_NE(table.find("kRvLinkParts_SetUpCoreObjects[] = {\n    {10, 1},\n    {12, 2},\n    {-1, 0},\n};"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("kRvLinkPartsCount_SetUpCoreObjects = 2;"), std::string::npos);
    // No table of the statement link: its array is empty.
    EXPECT_NE(table.find("kRvLinkParts_SetUpStatementObjects[] = {\n    {-1, 0},\n};"), std::string::npos);
    EXPECT_NE(table.find("kRvLinkPartsCount_SetUpStatementObjects = 0;"), std::string::npos);

    // A second table for another link; the rows of a part in any order.
    Tree two;
    two.files["DataModel/factory/RvCoreLink.parts"] = "link SetUpCoreObjects\n1 | own | CRvFam_ | 10\n";
    two.files["DataModel/factory/RvStatementLink.parts"] =
        "link SetUpStatementObjects\n4 | generic | 12\n";
    ASSERT_EQ(two.Run(), 0) << two.messages;
    const std::string both = two.Generated("DataModel/factory/RvLinkPartsTable.h");
    EXPECT_NE(both.find("kRvLinkParts_SetUpCoreObjects[] = {\n    {10, 1},\n    {-1, 0},"), std::string::npos) << both;
    EXPECT_NE(both.find("kRvLinkParts_SetUpStatementObjects[] = {\n    {12, 4},\n    {-1, 0},"), std::string::npos);
}

// The IDs inside a block of the statement link's table that no row lists are
// plain inputs of the kind map: one without a catalogue line would never be
// stored, so the step refuses it. Blocks end at a blank line; an ID between
// two blocks belongs to neither. The core link's table is not read so.
TEST(CatalogueBuild, APlainInputInsideALinkBlockNeedsItsCatalogueLine)
{
    struct Case {
        int line;
        const char* what;
        const char* parts;
        const char* line13;  // the catalogue line of item 13, or empty
        const char* message;  // empty when the step passes
    };
    const Case cases[] = {
        {__LINE__, "13 inside the block, no line",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n2 | generic | 12, 14\n", "",
         "DataModel/factory/RvStatementLink.parts:2: item 13 lies in this block (10 to 14) and no row lists it, so it is a "
         "plain input of the item-kind map, but it has no catalogue line: add its line"},
        {__LINE__, "13 inside the block with its line",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n2 | generic | 12, 14\n", "13 Typed amount 1 RvF 4\n", ""},
        {__LINE__, "13 between two blocks",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n2 | generic | 12\n\n# the next family\n2 | generic | 14\n",
         "", ""},
        {__LINE__, "a comment line does not end a block",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n2 | generic | 12\n# the same family\n2 | generic | 14\n",
         "", "DataModel/factory/RvStatementLink.parts:2: item 13 lies in this block (10 to 14)"},
        {__LINE__, "the core link's table", "link SetUpCoreObjects\n1 | own | CRvFam_ | 10\n2 | generic | 12, 14\n",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        Tree t;
        t.files["DataModel/forms/core/fam/Page.map"] += std::string("14 Made14 amount 1 RvF -\n") + c.line13;
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                    "RV_MAKE(14, CIDInputNumber, CCmxIsValueBCD(\"0\"))\n");
        const bool core = std::string(c.parts).find("SetUpCoreObjects") != std::string::npos;
        t.files[core ? "DataModel/factory/RvCoreLink.parts" : "DataModel/factory/RvStatementLink.parts"] = c.parts;
        if (*c.message == 0) {
            EXPECT_EQ(t.Run(), 0) << t.messages;
        } else {
            EXPECT_EQ(t.Run(), 1);
            EXPECT_NE(t.messages.find(c.message), std::string::npos) << t.messages;
        }
    }
}

// Where the cut between two switch parts falls inside a family, the family's
// cases go on in the next part under the same own class: the IDs between its
// last ID before the cut and its first after it are plain inputs of that
// family too. A blank line before another class, a generic row, or the same
// class within one part still starts a block of its own.
TEST(CatalogueBuild, AFamilyThatTheCutSplitsIsOneBlock)
{
    struct Case {
        int line;
        const char* what;
        const char* parts;
        const char* message;  // empty when the step passes
    };
    const Case cases[] = {
        {__LINE__, "the family goes on after the cut",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n1 | generic | 12\n\n2 | own | CRvFam_ | 15\n2 | generic | 14\n",
         "DataModel/factory/RvStatementLink.parts:2: item 13 lies in this block (10 to 15) and no row lists it"},
        {__LINE__, "another class after the cut",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n1 | generic | 12\n\n2 | own | CRvFam_15 | 15\n2 | generic | 14\n",
         ""},
        {__LINE__, "a generic row first after the cut",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n1 | generic | 12\n\n2 | generic | 14\n2 | own | CRvFam_ | 15\n",
         ""},
        {__LINE__, "the same class after a blank line within one part",
         "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n1 | generic | 12\n\n1 | own | CRvFam_ | 15\n1 | generic | 14\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        Tree t;
        t.files["DataModel/forms/core/fam/Page.map"] += "14 Made14 amount 1 RvF -\n15 CRvFam_15 amount 1 RvF -\n";
        std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
        page.insert(page.find("}  // namespace"), "RV_ITEM(CRvFam_15, CRvChain<CIDCalcNumber>, 15, (11, 1), \"++\");\n");
        page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                    "RV_MAKE(14, CIDInputNumber, CCmxIsValueBCD(\"0\"))\n");
        t.files["DataModel/factory/RvStatementLink.parts"] = c.parts;
        if (*c.message == 0) {
            EXPECT_EQ(t.Run(), 0) << t.messages;
        } else {
            EXPECT_EQ(t.Run(), 1);
            EXPECT_NE(t.messages.find(c.message), std::string::npos) << t.messages;
        }
    }
}

TEST(CatalogueBuild, EachFaultOfALinkPartsTableFailsWithFileAndLine)
{
    const std::string parts = "DataModel/factory/RvCoreLink.parts";
    struct Fault {
        int line;
        const char* what;
        std::string append;
        std::string replaceFrom, replaceTo;
        const char* message;
    };
    const Fault faults[] = {
        {__LINE__, "an ID in two rows", "3 | own | CRvFam_ | 10\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: item 10 is in two rows (also DataModel/factory/RvCoreLink.parts:3)"},
        {__LINE__, "an ID in two tables", "", "", "",
         "DataModel/factory/RvStatementLink.parts:2: item 10 is in two rows (also DataModel/factory/RvCoreLink.parts:3)"},
        {__LINE__, "a plain input of the kind map", "3 | generic | 11\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: item 11 has no maker: no class or maker-table line of a family "
         "declares it; DataModel/forms/core/fam/Page.map:3 makes it a plain input of kind 4"},
        {__LINE__, "an ID without a line", "3 | own | CRvFam_ | 77\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: item 77 has no maker: no class or maker-table line of a family "
         "declares it, and it has no catalogue line"},
        {__LINE__, "a class of another family", "", "1 | own | CRvFam_ | 10", "1 | own | CRvOther_ | 10",
         "DataModel/factory/RvCoreLink.parts:3: item 10 is made by a class CRvOther_*, but "
         "DataModel/forms/core/fam/Page.cpp:3 makes it with the class CRvFam_10"},
        {__LINE__, "a class that is not the one named", "", "CRvFam_ | 10", "CRvFam_ | 20 10",
         "DataModel/factory/RvCoreLink.parts:3: item 10 is made by CRvFam_20, but DataModel/forms/core/fam/Page.cpp:3 "
         "makes it with the class CRvFam_10"},
        {__LINE__, "an excluded prefix that is no longer prefix", "", "CRvFam_ | 10", "CRvFam_ !CRvFam_1 | 10",
         "DataModel/factory/RvCoreLink.parts:3: an excluded prefix \"!CRvFam_1\" is a longer prefix of the row's own "
         "prefix, ending in _"},
        {__LINE__, "a generic row that names a class and constants",
         "3 | generic | CIDInputNumber(CCmxIsValueBCD(\"0\")) | 12\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: a generic row names only its IDs, <part> | generic | <ids>"},
        {__LINE__, "an own row of a generic item", "", "2 | generic", "2 | own | CRvFam_",
         "DataModel/factory/RvCoreLink.parts:4: item 12 is made by an own class CRvFam_, but "
         "DataModel/forms/core/fam/Page.cpp:5 makes it generically as CIDInputNumber(CCmxIsValueBCD(\"0\"))"},
        {__LINE__, "a generic row of an ID that no maker-table line makes", "", "1 | own | CRvFam_", "1 | generic",
         "DataModel/factory/RvCoreLink.parts:3: item 10 is in a generic row, but DataModel/forms/core/fam/Page.cpp:3 "
         "makes it with the class CRvFam_10; a generic item is an RV_MAKE line of its family"},
        {__LINE__, "a part the link does not have", "8 | own | CRvFam_ | 10\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: SetUpCoreObjects has the parts 1 to 7, not 8"},
        {__LINE__, "a link without parts", "", "link SetUpCoreObjects", "link SetUpOtherObjects",
         "DataModel/factory/RvCoreLink.parts:2: SetUpOtherObjects is no link with parts"},
        {__LINE__, "no link line", "", "link SetUpCoreObjects\n", "",
         "DataModel/factory/RvCoreLink.parts:2: the first line of a link-parts table is \"link <name of the link>\""},
        {__LINE__, "a row of three fields", "3 | own | 10\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: a row is <part> | own | <class> | <ids> or <part> | generic | <ids>"},
        {__LINE__, "a range that falls", "3 | own | CRvFam_ | 12-10\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: \"12-10\" is not a rising range of IDs a-b"},
        {__LINE__, "neither own nor generic", "3 | mine | CRvFam_ | 10\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: the second field is \"own\" or \"generic\", not \"mine\""},
        {__LINE__, "an ID that is no number", "3 | own | CRvFam_ | 1O\n", "", "",
         "DataModel/factory/RvCoreLink.parts:5: \"1O\" is not an item ID"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(testing::Message() << "line " << f.line << ": " << f.what);
        Tree t;
        std::string& text = t.files[parts];
        text = kCoreParts;
        if (std::string(f.what) == "an ID in two tables")
            t.files["DataModel/factory/RvStatementLink.parts"] = "link SetUpStatementObjects\n1 | own | CRvFam_ | 10\n";
        if (!f.replaceFrom.empty()) {
            const std::size_t at = text.find(f.replaceFrom);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, f.replaceFrom.size(), f.replaceTo);
        }
        text += f.append;
        EXPECT_EQ(t.Run(), 1);
        EXPECT_NE(t.messages.find(f.message), std::string::npos) << t.messages;
    }
}

}  // namespace

// The copies of an enciphered item are stored enciphered: the build marks
// "enc" in the installed catalogue each text item whose reads take an
// enciphered item (by its name, its mark, or as such a copy itself), through
// a class's read list, a generic item's RV_ID constants or an item without a
// value that reads one (a relay, a control); a flag over the same item is no
// copy. A fragment marks only a text the reads do not show.
TEST(CatalogueBuild, TheCopiesOfAnEncipheredItemAreMarkedEnciphered)
{
    Tree t;
    t.files["DataModel/catalogue/Base.map"] += "4 CmEN16_Name text 1 RvX 6\n";
    t.files["DataModel/forms/core/fam/Page.map"] += "20 CRvFam_20 text 1 RvF -\n"
                                                    "21 CRvFam_21 text 1 RvF -\n"
                                                    "22 CRvFam_22 flag 1 RvF -\n"
                                                    "23 Alias text 1 RvF -\n"
                                                    "24 Written text n RvF 43 enc\n"
                                                    "25 CRvFam_25 text 1 RvF -\n"
                                                    "26 Remark text 1 RvF 6\n"
                                                    "27 CRvFam_27 none 1 RvF -\n"
                                                    "28 CRvFam_28 text 1 RvF -\n";
    std::string& page = t.files["DataModel/forms/core/fam/Page.cpp"];
    page.insert(page.find("}  // namespace"), "RV_ITEM(CRvFam_21, CRvGatedCopy<CIDCalcString>, 21, (11, 20));\n"
                                              "RV_ITEM(CRvFam_20, CRvCopy<CIDCalcString>, 20, (4));\n"
                                              "RV_ITEM(CRvFam_22, CRvFlagOf<CIDCalcBOOL>, 22, (4));\n"
                                              "RV_ITEM(CRvFam_25, CRvCopy<CIDCalcString>, 25, (24));\n"
                                              "RV_ITEM(CRvFam_27, CRvRelay, 27, (11, 4));\n"
                                              "RV_ITEM(CRvFam_28, CRvCopy<CIDCalcString>, 28, (27));\n");
    page.insert(page.find("#include \"DataModel/forms/core/fam/Page.items.inc\""),
                "RV_MAKE(23, CCmxIDAlias, RV_ID(4), -1)\n");
    ASSERT_EQ(t.Run(), 0) << t.messages;
    // The installed line of each item, by its ID.
    std::map<int, std::string> installed;
    std::ifstream in(t.root + "/Rv52Data.map");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            installed[std::atoi(line.c_str())] = line;
    const struct {
        int line;
        int id;
        bool enciphered;
    } cases[] = {
        {__LINE__, 20, true},  {__LINE__, 21, true},  // a copy, and a print copy of the copy
        {__LINE__, 22, false},                        // a flag over the name
        {__LINE__, 23, true},                         // an alias of the name
        {__LINE__, 24, true},  {__LINE__, 25, true},  // marked by hand, and a copy of that
        {__LINE__, 26, false}, {__LINE__, 4, false},  // a plain text; enciphered by its name alone
        {__LINE__, 27, false}, {__LINE__, 28, true},  // a relay of the name holds nothing; a text over it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string& line = installed[c.id];
        ASSERT_FALSE(line.empty()) << c.id;
        EXPECT_EQ(line.size() > 4 && line.compare(line.size() - 4, 4, " enc") == 0, c.enciphered) << line;
    }

    // A mark where the reads give it already is a second home of the fact.
    std::string& map = t.files["DataModel/forms/core/fam/Page.map"];
    map.replace(map.find("20 CRvFam_20 text 1 RvF -"), 25, "20 CRvFam_20 text 1 RvF - enc");
    EXPECT_EQ(t.Run(), 1);
    EXPECT_NE(t.messages.find("DataModel/forms/core/fam/Page.map:5: item 20 (CRvFam_20) reads item 4 (CmEN16_Name) at "
                              "DataModel/forms/core/fam/Page.cpp:5, so the build enciphers it already: drop the mark "
                              "\"enc\""),
              std::string::npos)
        << t.messages;
}

// What a user types into an item of a model without a table is dropped by the
// next save. The step finds every such input (a plain input of the kind map,
// an input class, an input-or-calculated class) and names its line and the
// ways out; a line that says why its item needs no home passes, and the
// installed catalogue keeps the reason. A reason where nothing is lost (on a
// stored item, on one no user types) is refused.
TEST(CatalogueBuild, AnInputWithoutAStoredHomeIsRefused)
{
    const std::string pageMap = "DataModel/forms/core/fam/Page.map", page = "DataModel/forms/core/fam/Page.cpp",
                      tables = "DataModel/DataModelCtrl/RvDataModelTables.cpp",
                      columns = "DataModel/DataModelCtrl/RvDataManageInfoTable.cpp";
    const std::string fix =
        " has no table, so a save drops it: register a table for RvT in "
        "DataModel/DataModelCtrl/RvDataModelTables.cpp, move the line into a stored model of its "
        "group, or end it with unstored:view, unstored:filled or unstored:working";
    struct Case {
        int line;
        const char* what;
        std::string file;
        std::string from, to;    // a text of the file and what replaces it
        const char* message;     // "" when the step passes
        bool tableless = false;  // item 10 moves into the model RvT, which has no table
    };
    const Case cases[] = {
        {__LINE__, "a plain input in a model without a table", pageMap, "11 Plain amount 1 RvF 4",
         "11 Plain amount 1 RvT 4",
         "DataModel/forms/core/fam/Page.map:3: item 11 (Plain) takes what a user types, "
         "but its model RvT"},
        {__LINE__, "an input class made by a maker-table line", pageMap, "12 Made amount 1 RvF -",
         "12 Made amount 1 RvT -", "DataModel/forms/core/fam/Page.map:4: item 12 (Made) takes what a user types"},
        {__LINE__, "an input class of its own", page, "CRvChain<CIDCalcNumber>, 10, (11, 1), \"++\"",
         "CRvInput<CIDInputNumber>, 10, (11, 1)", "DataModel/forms/core/fam/Page.map:2: item 10 (CRvFam_10) takes",
         true},
        {__LINE__, "an input-or-calculated class", page, "CRvChain<CIDCalcNumber>", "CRvChain<CIDInputCalcNumber>",
         "DataModel/forms/core/fam/Page.map:2: item 10 (CRvFam_10) takes what a user types", true},
        {__LINE__, "the table registered under another name", tables, "{\"RvF\", 2, \"\"}", "{\"RvFam\", 2, \"\"}",
         "DataModel/forms/core/fam/Page.map:3: item 11 (Plain) takes what a user types, but its model RvF has no "
         "table"},
        {__LINE__, "a calculated class in a model without a table", pageMap, "10 CRvFam_10 amount 1 RvF -",
         "10 CRvFam_10 amount 1 RvT -", ""},
        {__LINE__, "an input that says it is a view", pageMap, "11 Plain amount 1 RvF 4",
         "11 Plain amount 1 RvT 4 unstored:view", ""},
        {__LINE__, "an input class that a rule fills", pageMap, "12 Made amount 1 RvF -",
         "12 Made amount 1 RvT - unstored:filled # a copy", ""},
        {__LINE__, "an input of a data-management column", columns, "", "", ""},
        {__LINE__, "a mark on a stored item", pageMap, "11 Plain amount 1 RvF 4",
         "11 Plain amount 1 RvF 4 unstored:view",
         "DataModel/forms/core/fam/Page.map:3: item 11 (Plain) is marked unstored:view, but its model RvF is the "
         "table registered at DataModel/DataModelCtrl/RvDataModelTables.cpp:3: drop the mark"},
        {__LINE__, "a mark on an item no user types", pageMap, "10 CRvFam_10 amount 1 RvF -",
         "10 CRvFam_10 amount 1 RvT - unstored:working",
         "DataModel/forms/core/fam/Page.map:2: item 10 (CRvFam_10) is marked unstored:working, but no user types it"},
        {__LINE__, "no table registrations", tables, "g_RvTableRegistrations", "g_RvOtherTables",
         "the list names no source of the table registrations"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        Tree t;
        std::string& text = t.files[c.file];
        if (c.file == columns) {
            // Item 11 fills a column of the record's row in the data list.
            text =
                "const DataManageInfo g_RvDataManageInfo[] = {\n    {\"Plain\", BREL_ADO_INTEGER, 11, 0, 0},\n"
                "    {nullptr, 0, 0, 0, 0},\n};\n";
            std::string& map = t.files[pageMap];
            map.replace(map.find("11 Plain amount 1 RvF 4"), 23, "11 Plain amount 1 RvT 4");
        } else {
            const std::size_t at = text.find(c.from);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, c.from.size(), c.to);
        }
        if (c.tableless) {
            std::string& map = t.files[pageMap];
            const bool ic = c.to.find("InputCalc") != std::string::npos;
            map.replace(map.find("10 CRvFam_10 amount 1 RvF -"), 27,
                        ic ? "10 CRvFam_10 amount 1 RvT ic" : "10 CRvFam_10 amount 1 RvT -");
        }
        const std::string message = c.message;
        EXPECT_EQ(t.Run(), message.empty() ? 0 : 1) << t.messages;
        EXPECT_NE(t.messages.find(message), std::string::npos) << t.messages;
        if (message.find("takes what a user types") != std::string::npos && message.find("RvT") != std::string::npos)
            EXPECT_NE(t.messages.find(fix), std::string::npos) << t.messages;
    }

    // The installed catalogue keeps the reason, as the program reads it.
    Tree t;
    std::string& map = t.files[pageMap];
    map.replace(map.find("11 Plain amount 1 RvF 4"), 23, "11 Plain amount 1 RvT 4 unstored:working");
    ASSERT_EQ(t.Run(), 0) << t.messages;
    std::ifstream in(t.root + "/Rv52Data.map");
    std::string installed, line;
    while (std::getline(in, line))
        if (std::atoi(line.c_str()) == 11)
            installed = line;
    EXPECT_EQ(installed.substr(installed.size() - 17), " unstored:working") << installed;
}
