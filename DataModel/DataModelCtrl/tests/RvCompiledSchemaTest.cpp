// The stored form of the record's tables compiled into the library: under
// the installed catalogue the controller takes each table's layout and the
// schema's signature from the image, and they are exactly what the storage
// layer makes of the same catalogue and registrations; a database made
// through either form is the other's.
#include "DataModel/DataModelCtrl/tests/fixtures/RvInstalledCatalogueKit.h"
#include "storage/BrelDataModelImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

using namespace ctrltest;

namespace {

// A controller whose base the test looks into.
class ProbedCtrl : public CRvDataModelCtrl {
public:
    using CRvDataModelCtrl::CRvDataModelCtrl;
    CBrelDataModel::Impl& Inner() { return impl(); }
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string StoredSignature(CRvDataModelCtrl& ctrl)
{
    CArnwStatement* read = ctrl.GetSession()->Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ?");
    if (!read)
        return "<no statement>";
    read->Reset();
    read->Bind(1, CArnwValue::Str("Rv52.Schema"));
    const std::string value = read->Step() == CArnwStatement::Row ? read->ColumnText(0) : "<none>";
    read->Reset();
    return value;
}

// Each registered table's columns and their types as the database has them.
std::string TablesOf(CRvDataModelCtrl& ctrl)
{
    std::string out;
    CArnwSession1& s = *ctrl.GetSession();
    for (int i = 0; i < ctrl.GetTableCount(); ++i) {
        CString name, filter, autoNumber;
        int kind = 0;
        ctrl.GetTableInfo(i, name, kind, filter, autoNumber);
        out += std::string(name.GetString()) + ":";
        for (const std::string& c : s.TableColumns(name.GetString()))
            out += " " + c;
        out += "\n";
    }
    return out;
}

class CompiledSchema : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        installed = folder.File("installed.map");
        read = folder.File("read.map");
        const std::string text = ReadAll(InstalledCatalogueFile());
        ASSERT_FALSE(text.empty());
        std::ofstream(installed, std::ios::binary) << text;
        // A comment at the end changes no item: the catalogue is read from
        // its text, and the layouts are made from it.
        std::ofstream(read, std::ios::binary) << text << "# read from the text\n";
    }
    std::string installed, read;
};

TEST_F(CompiledSchema, EveryLayoutIsWhatTheStorageLayerMakes)
{
    ProbedCtrl compiled(0, installed.c_str());
    ProbedCtrl made(0, read.c_str());
    ASSERT_NE(compiled.Inner().Image(), nullptr) << "the installed catalogue does not take the compiled schema";
    ASSERT_EQ(made.Inner().Image(), nullptr);

    std::string fromImage, fromLayouts;
    ASSERT_TRUE(compiled.Inner().BuildSchema(fromImage)) << LastMessage();
    ASSERT_TRUE(made.Inner().BuildSchema(fromLayouts)) << LastMessage();
    EXPECT_EQ(fromImage, fromLayouts);

    ASSERT_EQ(compiled.GetTableCount(), made.GetTableCount());
    for (const CBrelTableReg& reg : made.Inner().tables) {
        SCOPED_TRACE(reg.name);
        const CBrelTableLayout& a = compiled.Inner().Layout(reg.name);
        const CBrelTableLayout& b = made.Inner().Layout(reg.name);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.selectSql, b.selectSql);
        EXPECT_EQ(a.embeddedSelectSql, b.embeddedSelectSql);
        EXPECT_EQ(a.insertSql, b.insertSql);
        EXPECT_EQ(a.deleteSql, b.deleteSql);
        auto sqlColumns = [](const CBrelTableLayout& l) {
            std::vector<std::pair<std::string_view, std::string_view>> named;
            for (const CBrelSqlColumnImage& c : l.sqlColumns)
                named.emplace_back(c.name, c.type);
            return named;
        };
        EXPECT_EQ(sqlColumns(a), sqlColumns(b));
        EXPECT_EQ(a.rowNumberItem, b.rowNumberItem);
        EXPECT_EQ(a.hasSingle, b.hasSingle);
        EXPECT_EQ(a.hasRepeating, b.hasRepeating);
        ASSERT_EQ(a.columns.size(), b.columns.size());
        for (std::size_t i = 0; i < a.columns.size(); ++i) {
            const CBrelColumn& x = a.columns[i];
            const CBrelColumn& y = b.columns[i];
            EXPECT_EQ(x.itemId, y.itemId);
            EXPECT_EQ(x.name, y.name);
            EXPECT_EQ(x.type, y.type);
            EXPECT_EQ(x.repeating, y.repeating);
            EXPECT_EQ(x.inputCalc, y.inputCalc);
            EXPECT_EQ(x.integer, y.integer);
            EXPECT_EQ(x.modeColumn, y.modeColumn);
            EXPECT_EQ(x.plainName, y.plainName);
        }
        EXPECT_EQ(CBrelDataModel::Impl::TableDef(a, "Rv52_DataManage").Describe(), b.createSql);
    }
}

// A database made under the image opens under the layouts with nothing to
// bring up to date: its tables and its stored signature stay as they were.
TEST_F(CompiledSchema, ADatabaseMadeUnderTheImageIsUpToDateUnderTheLayouts)
{
    ProbedCtrl compiled(0, installed.c_str());
    compiled.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, compiled.DBOpen()) << LastMessage();
    const std::string signature = StoredSignature(compiled);
    const std::string tables = TablesOf(compiled);
    compiled.DBClose();
    EXPECT_NE(tables.find("RvKUAI_020: VqDataKey"), std::string::npos) << tables.substr(0, 400);

    ProbedCtrl made(0, read.c_str());
    made.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, made.DBOpen()) << LastMessage();
    EXPECT_EQ(StoredSignature(made), signature);
    EXPECT_EQ(TablesOf(made), tables);
    made.DBClose();
}

// A database of the schema version before, opened by the controller under
// the image as the link program opens it: the opening leaves its schema as
// it is (the desktops still of that version go on saving), and the first
// write brings it up.
TEST_F(CompiledSchema, AnOpeningLeavesAnOlderSchemaAndTheFirstWriteBringsItUp)
{
    auto meta = [](CRvDataModelCtrl& ctrl, const char* name) {
        CArnwStatement* q = ctrl.GetSession()->Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ?");
        q->Reset();
        q->Bind(1, CArnwValue::Str(name));
        const std::string v = q->Step() == CArnwStatement::Row ? q->ColumnText(0) : "<none>";
        q->Reset();
        return v;
    };
    auto listed = [](CRvDataModelCtrl& ctrl) {
        const std::vector<std::string> c = ctrl.GetSession()->TableColumns("Rv52_DataManage");
        return std::find(c.begin(), c.end(), "VqRowTables") != c.end();
    };
    {
        ProbedCtrl made(0, installed.c_str());
        made.DBInitialize(server.c_str(), "bop1");
        ASSERT_EQ(1, made.DBOpen()) << LastMessage();
        // What a program of version 1 left.
        CArnwSession1& s = *made.GetSession();
        for (const char* sql : {"ALTER TABLE \"Rv52_DataManage\" DROP COLUMN \"VqRowTables\"",
                                "ALTER TABLE \"Rv52_DataManage\" DROP COLUMN \"VqRowTablesRevision\"",
                                "UPDATE \"VqMeta\" SET \"Value\" = '1' WHERE \"Name\" = 'Rv52.SchemaVersion'",
                                "UPDATE \"VqMeta\" SET \"Value\" = 'before' WHERE \"Name\" = 'Rv52.Schema'"})
            ASSERT_TRUE(s.Execute(sql)) << sql << ": " << LastMessage();
        made.DBClose();
    }
    CArnwSession1::CloseKeptConnections();
    ProbedCtrl ctrl(0, installed.c_str());
    ctrl.DBInitialize(server.c_str(), "bop1");
    ASSERT_EQ(1, ctrl.DBOpen()) << LastMessage();
    EXPECT_EQ("1", meta(ctrl, "Rv52.SchemaVersion"));
    EXPECT_EQ("before", meta(ctrl, "Rv52.Schema"));
    EXPECT_FALSE(listed(ctrl));
    ASSERT_EQ(1, ctrl.StartTransaction()) << LastMessage();
    ASSERT_EQ(1, ctrl.Commit()) << LastMessage();
    EXPECT_EQ(std::to_string(BrelSchemaVersion()), meta(ctrl, "Rv52.SchemaVersion"));
    EXPECT_NE("before", meta(ctrl, "Rv52.Schema"));
    EXPECT_TRUE(listed(ctrl));
    ctrl.DBClose();
}

}  // namespace
