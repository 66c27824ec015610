#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "interchange/CmTxCsvExport.h"
#include "interchange/tests/PelluxTestKit.h"

namespace {

using namespace pelluxtest;

// An export of the rows of item 201, with one column function of its own.
class RowsExport : public CCmTxCsvExport {
public:
    RowsExport() : CCmTxCsvExport("a", "b") {}
    int maxIndex = -1;
    void RegisterOwn()
    {
        CustomizeFunctionEntry("RowNumber", &RowsExport::RowNumber);
        CustomizeFunctionEntry("Throws", &RowsExport::Throws);
    }

protected:
    int GetMaxIndex() override { return maxIndex; }

private:
    CString RowNumber(int row, CItem* item)
    {
        CString s;
        s.Format("%s#%d", item->m_HeaderName.GetString(), row);
        return s;
    }
    CString Throws(int, CItem*) { throw std::runtime_error("no value here"); }
};

using Texts = Repeating<CIDInputString>;
using Amounts = Repeating<CIDInputNumber>;
using Dates = Repeating<CIDInputDate>;

class CsvExport : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        map = MapFile(folder, {{200, "TRows"},
                               {201, "TName"},
                               {202, "TKana"},
                               {203, "TAmount1"},
                               {204, "TAmount2"},
                               {205, "TFlag"},
                               {206, "TDate"},
                               {207, "TTel1"},
                               {208, "TTel2"},
                               {209, "TTel3"}});
        for (int id : {201, 202, 205, 207, 208, 209})
            Make<Texts>(id);
        Make<Amounts>(203);
        Make<Amounts>(204);
        Make<Dates>(206);
    }
    void Rows(int n)
    {
        for (int id : {201, 202, 203, 204, 205, 206, 207, 208, 209})
            CIDObject::zSetArraySize(id, n);
    }
    std::string Run(const std::string& body, int maxIndex, int expected = 1)
    {
        std::string def = DefinitionFile(folder, body);
        EXPECT_EQ(exporter.Initialize(def.c_str(), map.c_str()), 1) << exporter.GetImpExpData().GetLastError();
        exporter.RegisterOwn();
        exporter.maxIndex = maxIndex;
        std::string out = folder.PathOf("out.csv");
        EXPECT_EQ(exporter.Execute(out.c_str()), expected) << exporter.GetLastError();
        return expected ? TempFolder::Read(out) : std::string();
    }

    TempFolder folder;
    std::string map;
    RowsExport exporter;
};

const char* kColumns =
    "<StructId>TRows</StructId>"
    "<Item><HeaderName>氏名</HeaderName><Koumoku><Id>TName</Id><Id>TKana</Id></Koumoku></Item>"
    "<Item><HeaderName>金額</HeaderName><Type>金額</Type><Koumoku><Id>TAmount1</Id><Id>TAmount2</Id></Koumoku></Item>"
    "<Item><HeaderName>有無</HeaderName><Type>フラグ</Type><Koumoku><Id>TFlag</Id></Koumoku>"
    "<Replace><Case><From>1</From><To>有</To></Case></Replace></Item>"
    "<Item><HeaderName>日付</HeaderName><Export>CmxCustomizeWareki</Export><Koumoku><Id>TDate</Id></Koumoku></Item>"
    "<Item><HeaderName>電話</HeaderName><Export>CmxCustomizeTelNumber</Export>"
    "<Koumoku><Id>TTel1</Id><Id>TTel2</Id><Id>TTel3</Id></Koumoku></Item>"
    "<Item><HeaderName>番号</HeaderName><Export>RowNumber</Export></Item>"
    "<Item><HeaderName>不明</HeaderName><Export>NotRegistered</Export><Koumoku><Id>TName</Id></Koumoku></Item>";

TEST_F(CsvExport, WritesTheHeaderAsACommentAndOneLinePerRow)
{
    Rows(3);
    CIDObject::zSetStringValue(201, 0, Text("山田"));
    CIDObject::zSetStringValue(202, 0, Text("ﾔﾏﾀﾞ"));
    CIDObject::zSetStringValue(202, 1, Text("表,示"));
    CIDObject::zSetBCDValue(203, 0, CCmxIsValueBCD(1000));
    CIDObject::zSetBCDValue(203, 2, CCmxIsValueBCD("12.50"));
    CIDObject::zSetBCDValue(204, 2, CCmxIsValueBCD(-2));
    CIDObject::zSetStringValue(205, 0, Text("有"));
    CIDObject::zSetStringValue(205, 1, Text("無"));
    CIDObject::zSetDateValue(206, 0, CCmxIsValueFmDate(2020, 5, 1));
    CIDObject::zSetStringValue(207, 0, Text("03"));
    CIDObject::zSetStringValue(209, 0, Text("5678"));
    CIDObject::zSetStringValue(208, 1, Text("1234"));
    CIDObject::zSetStringValue(209, 1, Text("5678"));

    std::string csv = Run(kColumns, 2);
    EXPECT_EQ(csv,
              ";氏名,金額,有無,日付,電話,番号,不明\r\n"
              "山田ﾔﾏﾀﾞ,1000,1,令和02年05月01日,03-5678,番号#0,\r\n"
              "\"表,示\",,無,,1234-5678,番号#1,\r\n"
              ",10.5,,,,番号#2,\r\n");
}

TEST_F(CsvExport, RowCountsFromTheDerivedClass)
{
    Rows(1);
    CIDObject::zSetStringValue(201, 0, Text("x"));
    const char* one = "<Item><HeaderName>A</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>";
    EXPECT_EQ(Run(one, -1), ";A\r\n");
    EXPECT_EQ(Run(one, -5), ";A\r\n");
    EXPECT_EQ(Run(one, 0), ";A\r\nx\r\n");
    EXPECT_EQ(Run("", 3), "");  // no columns: no cell at all
}

TEST_F(CsvExport, ValuesACellCanNotHoldFailWithoutWriting)
{
    Rows(1);
    CIDObject::zSetStringValue(201, 0, Text("two\nlines"));
    std::string out = folder.Write("out.csv", "before");
    Run("<Item><HeaderName>A</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>", 0, 0);
    EXPECT_EQ(TempFolder::Read(out), "before");
    EXPECT_NE(exporter.GetLastError().find("row 0"), std::string::npos);
}

// A column whose value can not be made ends the export as a failure that names
// the definition file and the column: nothing is written, nothing is thrown
// out of the export, and the next export runs.
TEST_F(CsvExport, AColumnThatThrowsFailsTheExportAndNamesTheColumn)
{
    Rows(1);
    CIDObject::zSetStringValue(201, 0, Text("x"));
    const std::string good = "<Item><HeaderName>A</HeaderName><Koumoku><Id>TName</Id></Koumoku></Item>";
    struct Case {
        int line;
        const char* header;  // of the failing second column
        const char* rest;    // the rest of its definition
        const char* why;
    } cases[] = {
        {__LINE__, "日付", "<Type>日付</Type>", "no item ID"},
        {__LINE__, "有無", "<Type>フラグ</Type>", "no item ID"},
        {__LINE__, "和暦", "<Export>CmxCustomizeWareki</Export>", "no item ID"},
        {__LINE__, "自前", "<Export>Throws</Export>", "no value here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        std::string out = folder.Write("out.csv", "before");
        std::string def =
            DefinitionFile(folder, good + "<Item><HeaderName>" + c.header + "</HeaderName>" + c.rest + "</Item>");
        ASSERT_EQ(exporter.Initialize(def.c_str(), map.c_str()), 1);
        exporter.RegisterOwn();
        exporter.maxIndex = 0;
        int result = -1;
        EXPECT_NO_THROW(result = exporter.Execute(out.c_str()));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(TempFolder::Read(out), "before");
        const std::string& error = exporter.GetLastError();
        EXPECT_NE(error.find(def), std::string::npos) << error;
        EXPECT_NE(error.find("column 2"), std::string::npos) << error;
        EXPECT_NE(error.find(c.header), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;

        EXPECT_EQ(Run(good, 0), ";A\r\nx\r\n");  // the exporter goes on working
    }
}

}  // namespace
