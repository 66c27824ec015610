// The checks of the intermediate file that a definition-driven importer runs
// before importing, as one table.
#include <gtest/gtest.h>

#include "interchange/tests/CmTxImportExTestKit.h"

namespace {

using namespace pelluxtest;

class ImportExCheck : public ImportExEnv {};

using CheckFn = int (*)(TestImportEx&, CString&);
int Format(TestImportEx& t, CString&) { return t.ImportFileFormatCheck(); }
int SystemTags(TestImportEx& t, CString&) { return t.IsExistSystemTagCheck(); }
int Prefix(TestImportEx& t, CString&) { return t.PrefixCheck(); }
int Version(TestImportEx& t, CString&) { return t.FileVersionCheck(); }
int Required(TestImportEx& t, CString& path) { return t.RequiredCheck(path); }
int Consistency(TestImportEx& t, CString&) { return t.DataConsistencyCheck(); }
int Restriction(TestImportEx& t, CString&) { return t.TableRestrictionCheck(); }

std::string Block(const char* path, const std::string& body)
{
    return std::string("<G><B><Path>") + path + "</Path>" + body + "</B></G>";
}
const std::string kRequiredTable =
    "<Table><TagName>T</TagName><LineTagName>L</LineTagName><Item><TagName>N</TagName>"
    "<Required/></Item></Table>";
const std::string kRequiredItem = "<Item><TagName>V</TagName><Required>0</Required></Item>";
const std::string kPlainTable = "<Table><TagName>T</TagName><LineTagName>L</LineTagName></Table>";

Head WithSystem(std::string extra)
{
    Head h;
    h.systemExtra = std::move(extra);
    return h;
}
Head WithPrefix(std::string prefix)
{
    Head h;
    h.prefix = std::move(prefix);
    return h;
}
Head WithVersion(std::string version)
{
    Head h;
    h.version = std::move(version);
    return h;
}
Head WithoutBasic()
{
    Head h;
    h.withBasic = false;
    return h;
}

TEST_F(ImportExCheck, TheSevenChecks)
{
    const std::string plain = Block("A", "");
    struct Case {
        const char* name;
        CheckFn check;
        std::string definition;
        std::string data;
        Head head;
        int expected;
        const char* failedPath;  // "-" when the path is left as it was
    };
    const Case cases[] = {
        {"format: complete", Format, plain, "<A/>", Head(), 1, "-"},
        {"format: no BASIC", Format, plain, "<A/>", WithoutBasic(), 0, "-"},
        {"system: one of each", SystemTags, plain, "", Head(), 1, "-"},
        {"system: two VERSION", SystemTags, plain, "", WithSystem("<VERSION>2</VERSION>"), 0, "-"},
        {"prefix: other case", Prefix, plain, "", WithPrefix("pFx"), 1, "-"},
        {"prefix: another business", Prefix, plain, "", WithPrefix("PFY"), 0, "-"},
        {"version: equal", Version, plain, "", WithVersion("1.5"), 1, "-"},
        {"version: lower", Version, plain, "", WithVersion("0"), 0, "-"},
        {"version: no digits", Version, plain, "", WithVersion("v1"), 0, "-"},
        {"required: table lines all set", Required, Block("A", kRequiredTable),
         "<A><T><L><N>1</N></L><L><N>　</N></L></T></A>", Head(), 1, "-"},
        {"required: empty table", Required, Block("A", kRequiredTable), "<A><T/></A>", Head(), 0, "A/T/N"},
        {"required: no table element", Required, Block("A", kRequiredTable), "<A/>", Head(), 0, "A/T/N"},
        {"required: one line without value", Required, Block("A", kRequiredTable),
         "<A><T><L><N>1</N></L><L><N></N></L></T></A>", Head(), 0, "A/T/N"},
        {"required: block path missing", Required, Block("A/B", kRequiredItem), "<A/>", Head(), 0, "A/B/V"},
        {"required: empty text, Required 0 counts", Required, Block("A", kRequiredItem), "<A><V></V></A>", Head(), 0,
         "A/V"},
        {"required: a blank is a value", Required, Block("A", kRequiredItem), "<A><V> </V></A>", Head(), 1, "-"},
        {"required: two blanks are a value", Required, Block("A", kRequiredItem), "<A><V>  </V></A>", Head(), 1, "-"},
        {"required: a full-width blank is a value", Required, Block("A", kRequiredItem), "<A><V>　</V></A>", Head(), 1,
         "-"},
        {"required: a blank line of a table is a value", Required, Block("A", kRequiredTable),
         "<A><T><L><N>1</N></L><L><N> </N></L></T></A>", Head(), 1, "-"},
        {"required: optional items may be absent", Required,
         Block("A", "<Item><TagName>V</TagName></Item>" + kPlainTable), "<A/>", Head(), 1, "-"},
        {"required: groups not imported are checked too", Required,
         Block("A", "") + "<H><C><Path>Z</Path>" + kRequiredItem + "</C></H>", "<A/>", Head(), 0, "Z/V"},
        {"consistency: a top element whose path does not resolve", Consistency, Block("A/B", ""), "<A><C/></A>", Head(),
         0, "-"},
        {"consistency: another block of the same top resolves", Consistency,
         Block("A/X", "") + "<H><C><Path>A/B</Path></C></H>", "<A><B/></A>", Head(), 1, "-"},
        {"consistency: a top element no path names", Consistency, Block("A/B", ""), "<Z/>", Head(), 1, "-"},
        {"restriction: only lines", Restriction, Block("A", kPlainTable), "<A><T><L/><L/></T></A>", Head(), 1, "-"},
        {"restriction: a foreign element", Restriction, Block("A", kPlainTable), "<A><T><L/><X/></T></A>", Head(), 0,
         "-"},
        {"restriction: table absent", Restriction, Block("A", kPlainTable), "<A/>", Head(), 1, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestImportEx importer(map.c_str());
        ASSERT_EQ(importer.Initialize(nullptr, DefinitionXml(folder, "<G/>" + c.definition).c_str(), 1, nullptr), 1);
        int result = -1;
        CString path = "-";
        importer.body = [&](TestImportEx& self) {
            result = c.check(self, path);
            return 1;
        };
        importer.ExecuteXmlValue(ReportXml(c.data, c.head).c_str());
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(Str(path), c.failedPath);
    }
}

}  // namespace
