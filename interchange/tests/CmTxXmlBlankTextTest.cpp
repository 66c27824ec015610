// Texts made only of blanks travel through an XML interchange file as they
// are: the export writes them, and the import reads them back as values (a
// required item holding one passes), not as missing.
#include <gtest/gtest.h>

#include <string>

#include "interchange/CmTxExportEx.h"
#include "interchange/tests/CmTxImportExTestKit.h"

namespace {

using namespace pelluxtest;

// Writes the head and the blocks of "Main".
class BlankExport : public CCmTxExportEx {
public:
    using CCmTxExportEx::Initialize;

protected:
    int Export() override
    {
        SetCommonSystemTag();
        ProcessExport("Main");
        return 1;
    }
};

class BlankTexts : public ImportExEnv {};

TEST_F(BlankTexts, SurviveAnExportAndAReimport)
{
    const std::string exportDefinition =
        folder.Write("export.xml",
                     "<Root><Definition><Main><Sub><Path>A</Path>"
                     "<Item><TagName>V</TagName><Koumoku><Id>IName</Id></Koumoku></Item>"
                     "<Table><TagName>T</TagName><LineTagName>L</LineTagName>"
                     "<Item><TagName>N</TagName><Koumoku><Id>SName</Id></Koumoku></Item></Table>"
                     "</Sub></Main></Definition></Root>");
    const std::string importDefinition =
        "<G><B><Path>A</Path><Item><TagName>V</TagName><Type>文字</Type><Required/><Koumoku><Id>IName</Id>"
        "</Koumoku></Item><Table><TagName>T</TagName><LineTagName>L</LineTagName><StructId>S</StructId><Delete/>"
        "<Item><TagName>N</TagName><Type>文字</Type><Required/><Koumoku><Id>SName</Id></Koumoku></Item>"
        "</Table></B></G>";
    struct Case {
        int line;
        const char* text;
    } cases[] = {
        {__LINE__, " "},
        {__LINE__, "  "},
        {__LINE__, " a "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CIDObject::zSetStringValue(401, 0, Text(c.text));
        CIDObject::zSetArraySize(500, 2);
        CIDObject::zSetStringValue(501, 0, Text(c.text));
        CIDObject::zSetStringValue(501, 1, Text("x"));

        BlankExport exporter;
        ASSERT_EQ(exporter.Initialize("first", "PFX", map.c_str(), exportDefinition.c_str(), 1), 1);
        const std::string file = folder.PathOf("blank.xml");
        ASSERT_EQ(exporter.Execute(file.c_str()), 1);
        EXPECT_NE(TempFolder::Read(file).find("<V>" + std::string(c.text) + "</V>"), std::string::npos)
            << TempFolder::Read(file);

        CIDObject::zSetStringValue(401, 0, Text("old"));
        CIDObject::zSetArraySize(500, 0);
        const std::string def = DefinitionXml(folder, importDefinition);
        ASSERT_EQ(importer->Initialize(nullptr, def.c_str(), 1, nullptr), 1);
        int required = -1;
        CString failed;
        importer->body = [&](TestImportEx& self) {
            required = self.RequiredCheck(failed);
            self.ProcessImport("G");
            return 1;
        };
        EXPECT_EQ(importer->Execute(file.c_str()), 1);
        EXPECT_EQ(required, 1) << Str(failed);
        EXPECT_EQ(TextAt(401), c.text);
        EXPECT_EQ(Rows(), std::string(c.text) + "/<null>;x/<null>;");
    }
}

}  // namespace
