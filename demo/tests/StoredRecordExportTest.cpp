// The whole chain on stored records: a record stored through the data model
// with figures in its statements' inputs opens in a fresh registry through
// the data-model entry (server, database, data key), recalculates, and the
// link program's export writes its figures. Each written file is compared
// byte for byte with a file written by hand from the statements' rules.
#include "demo/DemoServer.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "fields/IDObject.h"
#include "link/CRvToKqExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Amount(int id, int row = 0)
{
    const CCmxIsValueBCD v = GetBCDValue(id, row);
    return v.IsNull() ? "<null>" : std::to_string(v.GetInt());
}

// Names a settings folder (VANTA_SETTINGS_DIR) for the life of the object;
// the folder named before, or none, is named again when it goes.
class SettingsNamed {
public:
    explicit SettingsNamed(const std::string& folder)
    {
        if (const char* before = std::getenv("VANTA_SETTINGS_DIR")) {
            m_hadBefore = true;
            m_before = before;
        }
        ::setenv("VANTA_SETTINGS_DIR", folder.c_str(), 1);
    }
    ~SettingsNamed()
    {
        if (m_hadBefore)
            ::setenv("VANTA_SETTINGS_DIR", m_before.c_str(), 1);
        else
            ::unsetenv("VANTA_SETTINGS_DIR");
    }
    SettingsNamed(const SettingsNamed&) = delete;
    SettingsNamed& operator=(const SettingsNamed&) = delete;

private:
    bool m_hadBefore = false;
    std::string m_before;
};

class StoredRecordExport : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = new fs::path(fs::temp_directory_path() / ("vanta-stored-export-" + std::to_string(::getpid())));
        fs::remove_all(*s_root);
        std::string error;
        s_made = VantaMakeDemoServer((*s_root / "demo").string(), error, Map());
        s_error = new std::string(error);
        if (!s_made)
            return;
        // The records are stored under the demo's settings, where its
        // database's key lies (unless VANTA_KEY_DIR names a key folder).
        SettingsNamed demoSettings(VantaDemoSettingsFolder((*s_root / "demo").string()));
        // The blue record once more, its interest switched back to
        // calculation before it is stored.
        VantaDemoRecord calculated = VantaDemoRecords().front();
        calculated.code = "1005";
        calculated.inputs.push_back({3918, 0, nullptr, 3});
        s_keys = new std::map<std::string, long>;
        for (const VantaDemoRecord& r : {VantaDemoRecords()[0], VantaDemoRecords()[1], calculated}) {
            long key = 0;
            s_made = s_made && VantaStoreDemoRecord(Server(), kVantaDemoDatabaseId, Map(), r, key, error);
            (*s_keys)[r.code] = key;
        }
        *s_error = error;
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*s_root);
        delete s_root;
        delete s_error;
        delete s_keys;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_made) << *s_error;
        m_settings = std::make_unique<SettingsNamed>(VantaDemoSettingsFolder((*s_root / "demo").string()));
    }
    void TearDown() override { m_settings.reset(); }

    static std::string Map() { return (fs::path(VANTA_DEMO_BIN_DIR) / "Rv52Data.map").string(); }
    static std::string Server() { return VantaDemoServerFolder((*s_root / "demo").string()); }

    // Opens the record in a fresh registry; check runs on the opened record,
    // then the export is written and its bytes answered.
    template <class Check>
    std::string OpenAndExport(const std::string& code, Check check)
    {
        EXPECT_EQ(1, DataModelComponentInitialize(0, Map().c_str()));
        EXPECT_EQ(1, CreateDataModel(Server().c_str(), kVantaDemoDatabaseId, s_keys->at(code)));
        check();
        const fs::path out = *s_root / (code + ".XML");
        CRvToKqExport exporter;
        EXPECT_EQ(1, exporter.Export(out.c_str(), 4));
        DestroyDataModel();
        DataModelComponentUninitialize();
        return Bytes(out);
    }

    static fs::path* s_root;
    static bool s_made;
    static std::string* s_error;
    static std::map<std::string, long>* s_keys;
    std::unique_ptr<SettingsNamed> m_settings;
};

fs::path* StoredRecordExport::s_root = nullptr;
bool StoredRecordExport::s_made = false;
std::string* StoredRecordExport::s_error = nullptr;
std::map<std::string, long>* StoredRecordExport::s_keys = nullptr;

TEST_F(StoredRecordExport, TheBlueRecordOpensRecalculatedAndExportsItsStatements)
{
    const std::string bytes = OpenAndExport("1001", [] {
        struct Case {
            int line;
            int id;
            const char* value;
        };
        // Business income 12,234,567 - (500,000 + 4,800,000 - 600,000) -
        // 5,652,000 of expenses; real-estate income 3,800,000 - 687,000.
        const Case cases[] = {
            {__LINE__, 3957, "1882567"}, {__LINE__, 4321, "3113000"}, {__LINE__, 7842, "1882567"},
            {__LINE__, 7859, "3113000"}, {__LINE__, 3918, "18000"},   {__LINE__, 15, "2024"},
            {__LINE__, 4288, "3600000"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(Amount(c.id), c.value) << "case at line " << c.line;
        auto* interest = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3918, 0));
        ASSERT_NE(interest, nullptr);
        EXPECT_EQ(interest->GetICMode(), IDC_IC_INPUT);
    });
    EXPECT_EQ(bytes, Bytes(fs::path(VANTA_DEMO_GOLDEN_DIR) / "blue-record.xml"));
}

TEST_F(StoredRecordExport, TheWhiteRecordExportsItsStatements)
{
    const std::string bytes = OpenAndExport("1002", [] {});
    EXPECT_EQ(bytes, Bytes(fs::path(VANTA_DEMO_GOLDEN_DIR) / "white-record.xml"));
}

// The interest switched back to calculation is stored so: reopened, it takes
// its empty page-3 source and exports nothing.
TEST_F(StoredRecordExport, TheStoredModeIsReadBack)
{
    const std::string bytes = OpenAndExport("1005", [] {
        auto* interest = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3918, 0));
        ASSERT_NE(interest, nullptr);
        EXPECT_EQ(interest->GetICMode(), IDC_IC_CALC);
        EXPECT_EQ(Amount(3918), "<null>");
    });
    EXPECT_EQ(bytes, Bytes(fs::path(VANTA_DEMO_GOLDEN_DIR) / "blue-record-interest-calculated.xml"));
}

// The plain inputs of the statements' row tables and pages that only the kind
// map makes: each typed value is stored with the record and read back in a
// fresh registry, the rows of a table item both.
TEST_F(StoredRecordExport, ThePlainInputsOfTheStatementTablesAreStored)
{
    struct Case {
        int line;
        int id;
        int row;
        const char* typed;
    };
    const Case cases[] = {
        // blue business statement, page 3: sales and purchase lists, interest,
        // fees and text rows; page 4
        {__LINE__, 4092, 0, "売上先Ａ"}, {__LINE__, 4092, 1, "売上先Ｂ"}, {__LINE__, 4093, 0, "東京都"},
        {__LINE__, 4100, 0, "仕入先Ａ"}, {__LINE__, 4101, 0, "大阪府"},  {__LINE__, 4143, 0, "銀行"},
        {__LINE__, 4144, 0, "本店"},     {__LINE__, 4145, 0, "3000000"}, {__LINE__, 4146, 0, "45000"},
        {__LINE__, 4146, 1, "12000"},    {__LINE__, 4149, 0, "税理士"},  {__LINE__, 4150, 0, "事務所"},
        {__LINE__, 4151, 0, "330000"},   {__LINE__, 4152, 0, "300000"},  {__LINE__, 4153, 0, "33690"},
        {__LINE__, 4155, 0, "特記Ａ"},   {__LINE__, 4157, 0, "特記Ｂ"},  {__LINE__, 4268, 0, "1234"},
        // the same statement for other income
        {__LINE__, 6440, 0, "売上先Ｃ"}, {__LINE__, 6441, 0, "京都府"},  {__LINE__, 6448, 0, "仕入先Ｃ"},
        {__LINE__, 6449, 0, "奈良県"},   {__LINE__, 6491, 0, "信金"},    {__LINE__, 6492, 0, "支店"},
        {__LINE__, 6493, 0, "2000000"},  {__LINE__, 6494, 0, "21000"},   {__LINE__, 6497, 0, "弁護士"},
        {__LINE__, 6498, 0, "法律事務所"}, {__LINE__, 6499, 0, "110000"}, {__LINE__, 6500, 0, "100000"},
        {__LINE__, 6501, 0, "11230"},    {__LINE__, 6503, 0, "特記Ｃ"},  {__LINE__, 6505, 0, "特記Ｄ"},
        {__LINE__, 6616, 0, "5678"},
        // blue real-estate statement, page 3: rent, borrowing and fee rows
        {__LINE__, 4455, 0, "地主"},     {__LINE__, 4456, 0, "横浜市"},  {__LINE__, 4457, 0, "甲"},
        {__LINE__, 4458, 0, "乙"},       {__LINE__, 4467, 0, "240000"},  {__LINE__, 4467, 1, "120000"},
        {__LINE__, 4472, 0, "銀行"},     {__LINE__, 4473, 0, "支店"},    {__LINE__, 4474, 0, "9000000"},
        {__LINE__, 4475, 0, "90000"},    {__LINE__, 4478, 0, "司法書士"}, {__LINE__, 4479, 0, "事務所"},
        {__LINE__, 4480, 0, "55000"},    {__LINE__, 4481, 0, "50000"},   {__LINE__, 4482, 0, "5105"},
        {__LINE__, 4484, 0, "特記Ｅ"},
    };
    VantaDemoRecord record = VantaDemoRecords().front();
    record.code = "1010";
    record.password = nullptr;
    record.kinds = {70, 80, 90};
    for (const Case& c : cases)
        record.inputs.push_back({c.id, c.row, c.typed});
    long key = 0;
    std::string error;
    ASSERT_TRUE(VantaStoreDemoRecord(Server(), kVantaDemoDatabaseId, Map(), record, key, error)) << error;

    ASSERT_EQ(1, DataModelComponentInitialize(0, Map().c_str()));
    ASSERT_EQ(1, CreateDataModel(Server().c_str(), kVantaDemoDatabaseId, key));
    for (const Case& c : cases) {
        CIDObject* item = CIDObject::zGetIDObject(c.id, c.row);
        ASSERT_NE(item, nullptr) << "case at line " << c.line;
        if (item->GetDataType() == CMX_VALUE_BCD)
            EXPECT_EQ(Amount(c.id, c.row), c.typed) << "case at line " << c.line;
        else
            EXPECT_EQ(std::string(static_cast<const char*>(GetStringValue(c.id, c.row))), c.typed) << "case at line " << c.line;
    }
    DestroyDataModel();
    DataModelComponentUninitialize();
}

}  // namespace
