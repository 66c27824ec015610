#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "interchange/CmTxExportEx.h"
#include "interchange/tests/PelluxTestKit.h"

namespace {

using namespace pelluxtest;
using TagRef = CLPComm<CWexleyTag1>;

// Compact form of an element tree: name, "=text" when it has text, children
// in parentheses.
std::string Dump(const TagRef& tag)
{
    std::string s = Str(tag->GetName());
    CString v = tag->GetValue();
    if (!v.IsEmpty())
        s += "=" + Str(v);
    TagRef child;
    std::string inner;
    for (int i = 0; tag->GetTag(i, child); ++i)
        inner += (i ? "," : "") + Dump(child);
    if (!inner.empty())
        s += "(" + inner + ")";
    return s;
}

CStringArray Path(std::initializer_list<const char*> parts)
{
    CStringArray a;
    for (const char* p : parts)
        a.Add(p);
    return a;
}

// An exporter whose Export writes the common head and walks the blocks the
// test names; it counts its block handlers' calls.
class TestExport : public CCmTxExportEx {
public:
    std::vector<std::string> blocks;
    int exportResult = 1;
    std::string calls;

    using CCmTxExportEx::CreateExportTag;
    using CCmTxExportEx::GetExportTag;
    using CCmTxExportEx::Initialize;
    using CCmTxExportEx::SetCommonSystemTag;
    using CCmTxExportEx::SetTagData;
    using CCmTxExportEx::Split;

    void RegisterHandlers()
    {
        BlockCommonBeforeFunctionEntry("Main", AsBlock(&TestExport::Note<'b'>));
        BlockBeforeFunctionEntry("Main", "Sub", AsBlock(&TestExport::Note<'s'>));
        BlockAfterFunctionEntry("Main", "Sub", AsBlock(&TestExport::Note<'S'>));
        BlockCommonAfterFunctionEntry("Main", AsBlock(&TestExport::Note<'B'>));
        TableCustomizeFunctionEntry("OwnTable", AsBlock(&TestExport::Note<'t'>));
        ItemCustomizeFunctionEntry("OwnItem", AsItem(&TestExport::OwnItem));
    }

protected:
    int Export() override
    {
        SetCommonSystemTag();
        for (const auto& b : blocks)
            ProcessExport(b.c_str());
        return exportResult;
    }

private:
    template <char C>
    void Note(TagRef&, const CStringArray& path)
    {
        calls += C;
        calls += Str(Combine(path, "/"));
        calls += ';';
    }
    void OwnItem(TagRef&, const CStringArray& path, CString tag, int row, int id, int index)
    {
        std::string v = "own" + std::to_string(row) + ":" + std::to_string(id) + ":" + std::to_string(index);
        SetTagData(CString(v.c_str()), tag, path, row);
    }
};

using Texts = Repeating<CIDInputString>;
using Amounts = Repeating<CIDInputNumber>;

class XmlExport : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        map = MapFile(folder, {{301, "XName"}, {302, "XAmount"}, {303, "XNote"}});
        Make<Texts>(301);
        Make<Amounts>(302);
        Make<Texts>(303);
    }
    // Writes the definition, runs the export of the blocks and gives DATA.
    std::string Run(const std::string& definition, std::vector<std::string> blocks = {"Main"}, int expected = 1)
    {
        std::string def = folder.Write("def.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<Root><Definition>" +
                                                      definition + "</Definition></Root>\n");
        EXPECT_EQ(exporter->Initialize("first", "abc", map.c_str(), def.c_str(), 3), 1);
        exporter->RegisterHandlers();
        exporter->blocks = std::move(blocks);
        out = folder.PathOf("out.xml");
        EXPECT_EQ(exporter->Execute(out.c_str()), expected);
        return Dump(exporter->GetDataTagItem());
    }
    void SetText(int id, int row, const char* text)
    {
        CIDObject::zSetArraySize(id, std::max(CIDObject::zGetArraySize(id), row + 1));
        CIDObject::zSetStringValue(id, row, Text(text));
    }
    TempFolder folder;
    std::string map;
    std::string out;
    std::unique_ptr<TestExport> exporter = std::make_unique<TestExport>();
};

TEST_F(XmlExport, HeadAndSavedFile)
{
    SetText(301, 0, "名前");
    Run("<Main><Sub><Path>A</Path><Item><TagName>N</TagName><Koumoku><Id>XName</Id></Koumoku></Item></Sub></Main>");
    EXPECT_EQ(Dump(exporter->GetSystemTagItem()), "SYSTEM(GYOUMUPREFIX=ABC,VERSION=3)");
    CLPComm<CWexleyDocument1> saved;
    ASSERT_TRUE(WexleyCreateDocument(saved));
    saved->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES);
    ASSERT_EQ(saved->LoadFile(out.c_str()), 1);
    TagRef root;
    ASSERT_TRUE(saved->GetRootTag(root));
    EXPECT_EQ(Dump(root), "REPORT(SYSTEM(GYOUMUPREFIX=ABC,VERSION=3),BASIC,DATA(A(N=" + Str(CString("名前")) + ")))");
    EXPECT_NE(TempFolder::Read(out).find("encoding=\"Shift_JIS\""), std::string::npos);
}

TEST_F(XmlExport, FailedRunsWriteNothing)
{
    struct Case {
        const char* name;
        bool definitionExists;
        int exportResult;
    };
    for (const Case& c : {Case{"export fails", true, 0}, Case{"no definition", false, 1}}) {
        SCOPED_TRACE(c.name);
        TestExport e;
        std::string def =
            c.definitionExists ? folder.Write("d.xml", "<Root><Definition/></Root>") : folder.PathOf("none");
        ASSERT_EQ(e.Initialize("", "p", map.c_str(), def.c_str(), 1), 1);
        e.exportResult = c.exportResult;
        std::string o = folder.PathOf("o.xml");
        EXPECT_EQ(e.Execute(o.c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(o));
    }
}

TEST_F(XmlExport, UnloadableMapFailsInitialize)
{
    TestExport e;
    EXPECT_EQ(e.Initialize("", "p", folder.PathOf("missing.map").c_str(), "", 1), 0);
    EXPECT_TRUE(e.GetDataTagItem().IsNull());
}

TEST_F(XmlExport, CreateExportTagMakesEarlierRowsAndReusesElements)
{
    Run("");
    exporter->CreateExportTag("C", Path({"A", "B"}), 2);
    EXPECT_EQ(Dump(exporter->GetDataTagItem()), "DATA(A(B,B,B(C)))");
    exporter->CreateExportTag("C", Path({"A", "B"}), 1);
    EXPECT_EQ(Dump(exporter->GetDataTagItem()), "DATA(A(B,B(C),B(C)))");
    exporter->SetTagData(CString("x"), "D", Path({"A", "B"}), 0);
    exporter->SetTagData(CString("y"), "D", Path({"A", "B"}), 0);
    EXPECT_EQ(Dump(exporter->GetDataTagItem()), "DATA(A(B(D=y),B(C),B(C)))");
    EXPECT_THROW(exporter->CreateExportTag("C", CStringArray(), 0), std::invalid_argument);

    TagRef found;
    EXPECT_EQ(exporter->GetExportTag(Path({"A", "B"}), found), 1);
    EXPECT_EQ(exporter->GetExportTag(Path({"A", "Z", "B"}), found), 0);
    EXPECT_EQ(Str(found->GetName()), "A");
    EXPECT_EQ(exporter->GetExportTag(CStringArray(), found), 1);
    EXPECT_EQ(Str(found->GetName()), "DATA");
}

TEST_F(XmlExport, Split)
{
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    };
    for (const Case& c :
         {Case{"A/B//C", {"A", "B", "", "C"}}, Case{"", {""}}, Case{"A", {"A"}}, Case{"A/", {"A", ""}}}) {
        CStringArray parts;
        TestExport::Split(c.text, "/", parts);
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < parts.GetSize(); ++i)
            got.push_back(Str(parts[i]));
        EXPECT_EQ(got, c.parts) << c.text;
    }
}

TEST_F(XmlExport, ItemsOfTheWalk)
{
    SetText(301, 0, "n0");
    SetText(301, 1, "n1");
    struct Case {
        const char* name;
        const char* item;
        const char* data;
    };
    const Case cases[] = {
        {"row set by Index", "<Item><TagName>N</TagName><Koumoku><Id>XName</Id><Index>1</Index></Koumoku></Item>",
         "DATA(A(B(N=n1)))"},
        {"no Index reads row 0", "<Item><TagName>N</TagName><Koumoku><Id>XName</Id></Koumoku></Item>",
         "DATA(A(B(N=n0)))"},
        {"unknown Id writes an empty element", "<Item><TagName>N</TagName><Koumoku><Id>Nope</Id></Koumoku></Item>",
         "DATA(A(B(N)))"},
        {"no Koumoku writes an empty element", "<Item><TagName>N</TagName></Item>", "DATA(A(B(N)))"},
        {"KoumokuList without key writes nothing",
         "<Item><TagName>N</TagName><KoumokuList><Koumoku><Id>XName</Id></Koumoku></KoumokuList></Item>", "DATA"},
        {"unregistered key writes nothing",
         "<Item><TagName>N</TagName><CustomizeKey>None</CustomizeKey><Koumoku><Id>XName</Id></Koumoku></Item>", "DATA"},
        {"registered key writes through its handler",
         "<Item><TagName>N</TagName><CustomizeKey>OwnItem</CustomizeKey><Koumoku><Id>XName</Id><Index>1</Index>"
         "</Koumoku></Item>",
         "DATA(A(B(N=own0:301:1)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exporter = std::make_unique<TestExport>();
        EXPECT_EQ(Run(std::string("<Main><Sub><Path>A/B</Path>") + c.item + "</Sub></Main>"), c.data);
    }
}

TEST_F(XmlExport, BlockHandlersAndPath)
{
    SetText(301, 0, "n0");
    const std::string item = "<Item><TagName>N</TagName><Koumoku><Id>XName</Id></Koumoku></Item>";
    // A sub-block without Path writes nothing and calls no handler; the
    // handlers run around the sub-block in their order.
    EXPECT_EQ(Run("<Main><Sub>" + item + "</Sub></Main>"), "DATA");
    EXPECT_EQ(exporter->calls, "");
    exporter = std::make_unique<TestExport>();
    EXPECT_EQ(Run("<Main><Sub><Path>P</Path>" + item + "</Sub><Other><Path>Q</Path>" + item + "</Other></Main>"),
              "DATA(P(N=n0),Q(N=n0))");
    EXPECT_EQ(exporter->calls, "bP;sP;SP;BP;bQ;BQ;");
}

TEST_F(XmlExport, HandlersAreForgottenAfterARun)
{
    const std::string def = "<Main><Sub><Path>P</Path></Sub></Main>";
    Run(def);
    EXPECT_EQ(exporter->calls, "bP;sP;SP;BP;");
    // A second run without registering again calls no handler.
    EXPECT_EQ(exporter->Execute(out.c_str()), 1);
    EXPECT_EQ(exporter->calls, "bP;sP;SP;BP;");
}

TEST_F(XmlExport, Tables)
{
    for (int r = 0; r < 3; ++r)
        SetText(301, r, ("n" + std::to_string(r)).c_str());
    SetText(303, 0, "x");
    const std::string head = "<Main><Sub><Path>A</Path><Table><TagName>T</TagName><LineTagName>L</LineTagName>";
    // Uneven columns: three rows of XName, a list of two targets; every line
    // gets every column. An item's Index is ignored for a plain column.
    EXPECT_EQ(Run(head + "<Item><TagName>N</TagName><Koumoku><Id>XName</Id><Index>2</Index></Koumoku></Item>"
                         "<Item><TagName>M</TagName><KoumokuList><Koumoku><Id>XNote</Id><Index>0</Index></Koumoku>"
                         "<Koumoku><Id>XName</Id><Index>2</Index></Koumoku></KoumokuList></Item>"
                         "</Table></Sub></Main>"),
              "DATA(A(T(L(N=n0,M=x),L(N=n1,M=n2),L(N=n2,M))))");

    // Items that all read empty: only the table element.
    CIDObject::zSetStringValue(303, 0, Text(""));
    exporter = std::make_unique<TestExport>();
    EXPECT_EQ(Run(head + "<Item><TagName>M</TagName><Koumoku><Id>XNote</Id></Koumoku></Item></Table></Sub></Main>"),
              "DATA(A(T))");

    // A table with a registered key goes to its handler only.
    exporter = std::make_unique<TestExport>();
    EXPECT_EQ(Run("<Main><Sub><Path>A</Path><Table><TagName>T</TagName><LineTagName>L</LineTagName>"
                  "<CustomizeKey>OwnTable</CustomizeKey><Item><TagName>N</TagName><Koumoku><Id>XName</Id></Koumoku>"
                  "</Item></Table></Sub></Main>"),
              "DATA");
    EXPECT_EQ(exporter->calls, "bA;sA;tA;SA;BA;");
}

TEST_F(XmlExport, MinusOnly)
{
    const char* amounts[] = {"-1500", "0", "2000"};
    for (int r = 0; r < 3; ++r) {
        CIDObject::zSetArraySize(302, 3);
        CCmxIsValueBCD v;
        v = amounts[r];
        CIDObject::zSetBCDValue(302, r, v);
    }
    std::string items;
    for (int r = 0; r < 4; ++r)
        items += "<Item><TagName>V" + std::to_string(r) +
                 "</TagName><CustomizeKey>CmxCustomizeSetMinusOnly</CustomizeKey><Koumoku><Id>XAmount</Id><Index>" +
                 std::to_string(r) + "</Index></Koumoku></Item>";
    // Row 3 does not exist: a null amount writes an empty element.
    EXPECT_EQ(Run("<Main><Sub><Path>A</Path>" + items + "</Sub></Main>"), "DATA(A(V0=-1500,V1,V2,V3))");
}

}  // namespace
