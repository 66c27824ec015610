// The run of the definition-driven import: reading both documents, the walk
// over the blocks and the customize functions of blocks and groups.
#include <gtest/gtest.h>

#include "interchange/tests/CmTxImportExTestKit.h"

namespace {

using namespace pelluxtest;

class ImportExRun : public ImportExEnv {};

TEST_F(ImportExRun, DocumentsDecideWhetherImportRunsAndWhatItSees)
{
    const std::string def = DefinitionXml(folder, "<G><B><Path>A</Path></B></G>");
    const std::string noDefinition = folder.Write("nodef.xml", "<ImportDefinition><Other/></ImportDefinition>");
    const std::string broken = folder.Write("broken.xml", "<ImportDefinition><Definition>");
    const std::string report = folder.Write("report.xml", ReportXml("<A>1</A>"));
    const std::string noData = folder.Write("nodata.xml", "<R><REPORT><SYSTEM/><BASIC/></REPORT></R>");
    struct Case {
        const char* name;
        std::string definition;
        bool asText;
        std::string input;  // a path, or the XML text
        int importCalls;
        int format;  // ImportFileFormatCheck seen by Import
    };
    const Case cases[] = {
        {"file", def, false, report, 1, 1},
        {"text", def, true, ReportXml("<A>1</A>"), 1, 1},
        {"empty path still imports", def, false, "", 1, 0},
        {"empty text still imports", def, true, "", 1, 0},
        {"missing file", def, false, folder.PathOf("none.xml"), 1, 0},
        {"no DATA", def, false, noData, 1, 0},
        {"malformed text", def, true, "<R><REPORT>", 1, 0},
        {"definition without Definition", noDefinition, false, report, 0, -1},
        {"malformed definition", broken, false, report, 0, -1},
        {"missing definition", folder.PathOf("nothing.xml"), false, report, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestImportEx importer(map.c_str());
        ASSERT_EQ(importer.Initialize(nullptr, c.definition.c_str(), 1, nullptr), 1);
        int format = -1;
        importer.body = [&](TestImportEx& self) {
            format = self.ImportFileFormatCheck();
            return 7;
        };
        const int result = c.asText ? importer.ExecuteXmlValue(c.input.c_str()) : importer.Execute(c.input.c_str());
        EXPECT_EQ(importer.importCalls, c.importCalls);
        EXPECT_EQ(result, c.importCalls ? 7 : 0);
        EXPECT_EQ(format, c.format);
    }
}

TEST_F(ImportExRun, MapFileThatCannotBeLoadedRefusesInitialize)
{
    TestImportEx importer(folder.PathOf("none.map").c_str());
    EXPECT_EQ(importer.Initialize(nullptr, "def.xml", 1, nullptr), 0);
}

TEST_F(ImportExRun, BlocksResolveTheirPathOrAreSkippedWithTheirFunctions)
{
    struct Case {
        const char* path;
        const char* log;
    };
    const Case cases[] = {
        {"A/B", "group-before;before;after;group-after;"},
        {"A", "group-before;before;after;group-after;"},
        {"A//B", ""},
        {"A/", ""},
        {"A/X", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        importer->log.clear();
        Run(std::string("<G><B><Path>") + c.path +
                "</Path><Item><TagName>V</TagName><Koumoku><Id>IName</Id></Koumoku>"
                "</Item></B></G>",
            "<A><B><V>x</V></B></A>", [](TestImportEx& self) {
                self.BlockCommonBeforeFunctionEntry("G", TestImportEx::AsBlockFunc(&TestImportEx::GroupBefore));
                self.BlockCommonAfterFunctionEntry("G", TestImportEx::AsBlockFunc(&TestImportEx::GroupAfter));
                self.BlockBeforeFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::Before));
                self.BlockAfterFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::After));
                self.ProcessImport("G");
                return 1;
            });
        EXPECT_EQ(importer->log, c.log);
    }
}

TEST_F(ImportExRun, BeforeFunctionsPrecedeEveryItemAndAfterFunctionsFollowThem)
{
    Run("<G><B><Path>A</Path><Item><TagName>V</TagName><CustomizeKey>k</CustomizeKey></Item><Unknown/>"
        "<Table><TagName>T</TagName><LineTagName>L</LineTagName><Override/><Item><TagName>W</TagName>"
        "<CustomizeKey>k</CustomizeKey></Item></Table></B></G>",
        "<A><V>v</V><T><L><W>w</W></L></T></A>", [](TestImportEx& self) {
            self.BlockCommonBeforeFunctionEntry("G", TestImportEx::AsBlockFunc(&TestImportEx::GroupBefore));
            self.BlockCommonAfterFunctionEntry("G", TestImportEx::AsBlockFunc(&TestImportEx::GroupAfter));
            self.BlockBeforeFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::Before));
            self.BlockAfterFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::After));
            self.ItemCustomizeFunctionEntry("k", TestImportEx::AsItemFunc(&TestImportEx::Item));
            self.ProcessImport("G");
            return 1;
        });
    EXPECT_EQ(importer->log, "group-before;before;item(v,V,0,-1,-1);item(w,W,0,-1,-1);after;group-after;");
}

TEST_F(ImportExRun, RegistrationsLastOneRunAndTheLaterOfTwoWins)
{
    const std::string def =
        "<G><B><Path>A</Path><Item><TagName>V</TagName><CustomizeKey>k</CustomizeKey><Koumoku><Id>IName</Id>"
        "</Koumoku></Item></B></G>";
    Run(def, "<A><V>v</V></A>", [](TestImportEx& self) {
        self.BlockBeforeFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::Other));
        self.BlockBeforeFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::Before));
        self.BlockAfterFunctionEntry("G", "B", TestImportEx::AsBlockFunc(&TestImportEx::After));
        self.BlockAfterFunctionExit("G", "B");
        self.ItemCustomizeFunctionEntry("k", TestImportEx::AsItemFunc(&TestImportEx::Item));
        self.ProcessImport("G");
        return 1;
    });
    EXPECT_EQ(importer->log, "before;item(v,V,0,401,0);");
    EXPECT_EQ(TextAt(401), "<null>");  // the function took the value

    // The next run registers nothing: the item's key finds no function and
    // the item is not imported by definition either.
    importer->log.clear();
    Run(def, "<A><V>v</V></A>", [](TestImportEx& self) {
        self.ProcessImport("G");
        return 1;
    });
    EXPECT_EQ(importer->log, "");
    EXPECT_EQ(TextAt(401), "<null>");
}

TEST_F(ImportExRun, EveryBlockOfTheGroupIsImportedInOrder)
{
    Run("<G><B1><Path>A</Path><Item><TagName>V</TagName><Koumoku><Id>IName</Id></Koumoku></Item></B1>"
        "<B2><Path>A</Path><Item><TagName>W</TagName><Koumoku><Id>IName</Id></Koumoku></Item></B2></G>"
        "<H><B3><Path>A</Path><Item><TagName>V</TagName><Koumoku><Id>IAmount</Id></Koumoku></Item></B3></H>",
        "<A><V>first</V><W>second</W></A>", [](TestImportEx& self) {
            self.ProcessImport("G");
            self.ProcessImport("Missing");
            return 1;
        });
    EXPECT_EQ(TextAt(401), "second");
    EXPECT_EQ(TextAt(402), "<null>");  // group H was not imported
}

}  // namespace
