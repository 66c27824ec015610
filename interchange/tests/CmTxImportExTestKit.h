// A definition-driven importer for the tests: Import runs the test's body,
// every protected step is open, and customize functions write what they
// were called with into a log.
#pragma once

#include <functional>
#include <string>

#include "interchange/CmTxXmlImport.h"
#include "interchange/tests/CmTxImportTestKit.h"

namespace pelluxtest {

class TestImportEx : public CCmTxXmlImport {
public:
    TestImportEx(const char* map, const char* prefix = "PFX") : CCmTxXmlImport("first", prefix, "Caption", map) {}

    std::function<int(TestImportEx&)> body;
    std::string log;
    int importCalls = 0;

    using CCmTxImportEx::AsBlockFunc;
    using CCmTxImportEx::AsItemFunc;
    using CCmTxImportEx::BlockAfterFunctionEntry;
    using CCmTxImportEx::BlockAfterFunctionExit;
    using CCmTxImportEx::BlockBeforeFunctionEntry;
    using CCmTxImportEx::BlockCommonAfterFunctionEntry;
    using CCmTxImportEx::BlockCommonBeforeFunctionEntry;
    using CCmTxImportEx::DataConsistencyCheck;
    using CCmTxImportEx::DateCheck;
    using CCmTxImportEx::FileVersionCheck;
    using CCmTxImportEx::GetBasicTagItem;
    using CCmTxImportEx::GetDataTagItem;
    using CCmTxImportEx::GetDefinitionTagItem;
    using CCmTxImportEx::GetSystemTagItem;
    using CCmTxImportEx::ImportFileFormatCheck;
    using CCmTxImportEx::IsExistSystemTagCheck;
    using CCmTxImportEx::ItemCustomizeFunctionEntry;
    using CCmTxImportEx::ItemCustomizeFunctionExit;
    using CCmTxImportEx::NumAlphaCheck;
    using CCmTxImportEx::PrefixCheck;
    using CCmTxImportEx::ProcessImport;
    using CCmTxImportEx::SetKoumokuData;
    using CCmTxImportEx::TableCustomizeFunctionEntry;
    using CCmTxImportEx::TableRestrictionCheck;
    using CCmTxImportEx::ValueNumCheck;
    using CCmTxXmlImport::CommonErrorCheck;
    using CCmTxXmlImport::EndProdMsgDlg;
    using CCmTxXmlImport::GetMessages;
    using CCmTxXmlImport::PauseProcMsgDlg;
    using CCmTxXmlImport::SetProcMsg;
    using CCmTxXmlImport::StartProcMsgDlg;

    int RequiredCheck(CString& failedPath) { return IsExistRequiredCheck(failedPath); }

    // Customize functions: each appends "name(...)" to the log.
    void Block(TagRef& definition, TagRef& data) { log += "block(" + Name(definition) + "," + Name(data) + ");"; }
    void Before(TagRef&, TagRef&) { log += "before;"; }
    void After(TagRef&, TagRef&) { log += "after;"; }
    void GroupBefore(TagRef&, TagRef&) { log += "group-before;"; }
    void GroupAfter(TagRef&, TagRef&) { log += "group-after;"; }
    void Other(TagRef&, TagRef&) { log += "other;"; }
    void Table(TagRef& definition, TagRef& table)
    {
        log += "table(" + Name(definition) + "," + (table ? Name(table) : std::string("absent")) + ");";
    }
    void Item(TagRef&, TagRef& value, CString tag, int line, int id, int row)
    {
        log += "item(" + (value ? Str(value->GetValue()) : std::string("absent")) + "," + Str(tag) + "," +
               std::to_string(line) + "," + std::to_string(id) + "," + std::to_string(row) + ");";
    }
    static std::string Name(TagRef& tag) { return tag ? Str(tag->GetName()) : std::string("null"); }

protected:
    int Import() override
    {
        ++importCalls;
        return body ? body(*this) : 1;
    }
};

// A definition file: the root holding "Definition" with the body.
inline std::string DefinitionXml(const TempFolder& folder, const std::string& body, const char* name = "import.xml")
{
    return folder.Write(name, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<ImportDefinition><Definition>" + body +
                                  "</Definition></ImportDefinition>\n");
}

// The XML text of an intermediate file whose DATA holds the body.
inline std::string ReportXml(const std::string& data, const Head& head = Head())
{
    std::string s = head.Xml();
    const std::string from = "<DATA><A>1</A></DATA>";
    return s.replace(s.find(from), from.size(), "<DATA>" + data + "</DATA>");
}

// A text and an amount item: "IName" 401, "IAmount" 402, "ICalc" 403, and a
// repeating structure "S" 500 with the members "SName" 501, "SAmount" 502.
class ImportExEnv : public ImportEnv {
protected:
    void SetUp() override
    {
        ImportEnv::SetUp();
        map = MapFile(folder,
                      {{401, "IName"}, {402, "IAmount"}, {403, "ICalc"}, {500, "S"}, {501, "SName"}, {502, "SAmount"}});
        Make<CIDInputString>(401);
        Make<CIDInputString>(402);
        Make<Repeating<CIDInputString>>(501);
        Make<Repeating<CIDInputString>>(502);
        Make<RowGroup>(500, std::vector<int>{501, 502});
        importer = std::make_unique<TestImportEx>(map.c_str());
    }
    // Runs the definition body over the DATA body; Import runs fn.
    int Run(const std::string& definition, const std::string& data, std::function<int(TestImportEx&)> fn)
    {
        const std::string def = DefinitionXml(folder, definition);
        if (!importer->Initialize(nullptr, def.c_str(), 1, nullptr))
            return -1;
        importer->body = std::move(fn);
        return importer->ExecuteXmlValue(ReportXml(data).c_str());
    }
    // Rows of the structure, each "name/amount".
    static std::string Rows()
    {
        std::string s;
        for (int r = 0; r < CIDObject::zGetArraySize(500); ++r)
            s += TextAt(501, r) + "/" + TextAt(502, r) + ";";
        return s;
    }
    static void Fill(int rows)
    {
        CIDObject::zSetArraySize(500, rows);
        for (int r = 0; r < rows; ++r) {
            CIDObject::zSetStringValue(501, r, Text(("old" + std::to_string(r)).c_str()));
            CIDObject::zSetStringValue(502, r, Text(("o" + std::to_string(r)).c_str()));
        }
    }
    std::unique_ptr<TestImportEx> importer;
};

}  // namespace pelluxtest
