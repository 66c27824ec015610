// The demo folder: made once, found by the settings as the suite and the link
// program look for it, its records as the record list and the program read
// them; a folder that is not a demo folder is left alone.
#include "demo/DemoServer.h"

#include "DataModel/DataModelCtrl/RvDataModelEntry.h"
#include "fields/IDObject.h"
#include "link/CCD0010.h"
#include "link/CD4430.h"
#include "link/CRvToKqExport.h"
#include "storage/PravDataManage.h"
#include "storage/VorrBusinessOperator.h"
#include "storage/VorrCommonDatabase.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Row {
    std::string name;
    long blueWhite = -1;
    long completion = -1;
    int year = 0;
};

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

class DemoServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = new fs::path(fs::temp_directory_path() / ("vanta-demo-test-" + std::to_string(::getpid())));
        fs::remove_all(*s_root);
        std::string error;
        s_made = VantaMakeDemoServer((*s_root / "demo").string(), error);
        s_error = new std::string(error);
        s_madeFiles = new std::set<std::string>();
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Server(), ec))
            s_madeFiles->insert(entry.path().filename().string());
    }
    static void TearDownTestSuite()
    {
        fs::remove_all(*s_root);
        delete s_root;
        delete s_error;
        delete s_madeFiles;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_made) << *s_error;
        m_settings = std::make_unique<SettingsNamed>(VantaDemoSettingsFolder(Folder()));
    }
    void TearDown() override { m_settings.reset(); }
    static std::string Folder() { return (*s_root / "demo").string(); }
    static std::string Server() { return VantaDemoServerFolder(Folder()); }

    // The rows of the record list by client code, and each data key.
    static std::map<std::string, Row> Records(std::map<std::string, long>* keys = nullptr)
    {
        std::map<std::string, Row> rows;
        CGrauderPtr<CPravDataManage> manage;
        CGrauderPtr<CPravDatabase> db;
        CGrauderPtr<CPravDTAccess1> access;
        CGrauderPtr<CArnwRowset1> set;
        EXPECT_TRUE(PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
                    manage->Connect(Server().c_str(), 1) && manage->OpenDatabase(kVantaDemoDatabaseId, db.Out(), 0) &&
                    db->GetDataAccess(access.Out()) &&
                    access->OpenRecordset(CPravQuery(PravDataManageTable("Rv52").c_str()), set.Out()));
        for (; set && !set->IsEOF(); set->MoveNext()) {
            CString code, name;
            Row row;
            COleDateTime date;
            set->GetString("KomonsakiCode", code);
            set->GetString("CmEN16_KomonsakiName", name);
            row.name = name.GetString();
            set->GetInt("AosiroKubun", row.blueWhite);
            set->GetInt("CompletionFlag", row.completion);
            if (set->GetDateTime("SinkokuDate", date))
                row.year = date.GetYear();
            rows[code.GetString()] = row;
            long key = 0;
            set->GetInt(kPravDataKeyColumn, key);
            if (keys)
                (*keys)[code.GetString()] = key;
        }
        return rows;
    }

    static fs::path* s_root;
    static bool s_made;
    static std::string* s_error;
    static std::set<std::string>* s_madeFiles;  // of the server folder, as the making left it
    std::unique_ptr<SettingsNamed> m_settings;
};
fs::path* DemoServerTest::s_root = nullptr;
bool DemoServerTest::s_made = false;
std::string* DemoServerTest::s_error = nullptr;
std::set<std::string>* DemoServerTest::s_madeFiles = nullptr;

// The making moves the folder into place at its end: the demo database is
// its file alone by then (no -wal left behind under the new name, with the
// records of the last saves in it).
TEST_F(DemoServerTest, TheMadeDatabasesAreTheirFilesAlone)
{
    EXPECT_EQ((std::set<std::string>{"common.db", std::string(kVantaDemoDatabaseId) + ".db"}), *s_madeFiles);
}

TEST_F(DemoServerTest, TheSettingsLeadToTheDefaultDatabase)
{
    EXPECT_EQ(Server(), std::string(CVorrCommonDatabase::GetDefaultServer().GetString()));
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.OpenDefault());
    CArray<CVorrBopDBInfo> databases;
    ASSERT_EQ(1, common.GetBopDBInfoArray(databases));
    ASSERT_EQ(1, databases.GetSize());
    EXPECT_STREQ(kVantaDemoDatabaseId, databases[0].m_strDBName.GetString());
    EXPECT_STREQ("デモ事業者データベース", databases[0].m_strDispName.GetString());
    EXPECT_EQ(1, databases[0].m_nDefault);
    EXPECT_FALSE(fs::exists(Folder() + ".making-" + std::to_string(::getpid())));
}

// The record list's F3 (another business-operator database) asks the cloud
// client first: the demo's settings have it installed and logged in.
TEST_F(DemoServerTest, TheSettingsHaveTheCloudClientInstalledAndLoggedIn)
{
    EXPECT_EQ(7, GetTarnServiceState(0));
    CSettingsKey key;
    ASSERT_TRUE(key.Open("VESK", "Vesk"));
    CString name;
    ASSERT_TRUE(key.GetString("Login", "LoginName", name));
    EXPECT_STREQ("デモ 太郎", name.GetString());
}

TEST_F(DemoServerTest, RecordsAreVariedAndTheirStatementsAsTheRecordCheckReadsThem)
{
    std::map<std::string, long> keys;
    const std::map<std::string, Row> rows = Records(&keys);
    ASSERT_EQ(6u, rows.size());
    std::map<long, int> blueWhite, years, completions;
    for (const auto& [code, row] : rows) {
        EXPECT_FALSE(row.name.empty()) << code;
        ++blueWhite[row.blueWhite];
        ++years[row.year];
        ++completions[row.completion];
    }
    EXPECT_EQ(2u, blueWhite.size()) << "blue and white";
    EXPECT_LE(2u, years.size());
    EXPECT_LE(2u, completions.size());
    EXPECT_EQ("山田 太郎", rows.at("1001").name);
    EXPECT_EQ(0, rows.at("1001").blueWhite);
    EXPECT_EQ(1, rows.at("1002").blueWhite);

    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CRvRecordStore::Error error;
    ASSERT_TRUE(store->Open(Server().c_str(), kVantaDemoDatabaseId, error)) << error.message.GetString();
    const int kinds[] = {70, 80, 90, 100, 110, 120, 130, 140, 145};
    std::map<std::string, std::vector<int>> selected;
    for (const auto& [code, key] : keys)
        for (int kind : kinds)
            if (store->IsKindSelected(key, kind) == 1)
                selected[code].push_back(kind);
    EXPECT_EQ((std::vector<int>{70, 90}), selected["1001"]);
    EXPECT_EQ((std::vector<int>{110, 130}), selected["1002"]);
    EXPECT_EQ((std::vector<int>{70, 90}), selected["1003"]);
    EXPECT_TRUE(selected["2002"].empty()) << "one record has no statement to export";
    for (const auto& [code, key] : keys) {
        if (code != "2002") {
            EXPECT_FALSE(selected[code].empty()) << code;
        }
    }
}

TEST_F(DemoServerTest, TheRecordsClientsAreBusinessOperatorsForTheAdvancedSearch)
{
    CVorrBopSearchCondition any;
    CStringArray codes;
    ASSERT_EQ(1, VorrSearchBusinessOperators(Server().c_str(), kVantaDemoDatabaseId, any, codes));
    std::vector<std::string> found;
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        found.push_back(codes[i].GetString());
    EXPECT_EQ((std::vector<std::string>{"1001", "1002", "1003", "1004", "2001", "2002"}), found);

    CVorrBopSearchCondition notSet;  // engagement start not set: one of them
    notSet.m_nStartOperator = 1;
    ASSERT_EQ(1, VorrSearchBusinessOperators(Server().c_str(), kVantaDemoDatabaseId, notSet, codes));
    ASSERT_EQ(1, codes.GetSize());
    EXPECT_STREQ("1003", codes[0].GetString());

    CString names[3];
    ASSERT_EQ(1, VorrGetReserveFieldNames(Server().c_str(), kVantaDemoDatabaseId, names));
    EXPECT_STREQ("担当者", names[0].GetString());
}

TEST_F(DemoServerTest, OnlyOneRecordHasThePassword)
{
    std::map<std::string, long> keys;
    Records(&keys);
    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    ASSERT_TRUE(PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) && manage->OpenBusiness("SYOTOKU", "Rv52") &&
                manage->Connect(Server().c_str(), 1) && manage->OpenDatabase(kVantaDemoDatabaseId, db.Out(), 0));
    for (const auto& [code, key] : keys) {
        int has = -1;
        ASSERT_EQ(1, db->HasPassword(key, &has));
        EXPECT_EQ(code == "1003", has == 1) << code;
    }
    EXPECT_EQ(1, db->CheckPassword(keys.at("1003"), "demo"));
    EXPECT_EQ(0, db->CheckPassword(keys.at("1003"), "wrong"));
}

TEST_F(DemoServerTest, ARecordLoadsAndExportsAsTheLinkProgramDoesIt)
{
    std::map<std::string, long> keys;
    Records(&keys);
    const std::string map = fs::path(VANTA_DEMO_BIN_DIR) / "Rv52Data.map";
    DataModelComponentInitialize(0, map.c_str());
    ASSERT_EQ(1, CreateDataModel(Server().c_str(), kVantaDemoDatabaseId, keys.at("1002")));
    EXPECT_STREQ("佐藤 花子", GetStringValue(4, 0).GetString());
    const fs::path out = *s_root / "out.XML";
    CRvToKqExport exporter;
    EXPECT_EQ(1, exporter.Export(out.c_str(), 4));
    DestroyDataModel();
    DataModelComponentUninitialize();
    std::ifstream in(out, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_NE(std::string::npos, bytes.str().find("Shift_JIS")) << bytes.str().substr(0, 200);
    EXPECT_NE(std::string::npos, bytes.str().find("<REPORT"));
}

// A figure typed beyond the amount's digits is refused with the registry's
// message (UTF-8): the item keeps its figure and the mode it had before the
// typing switched it.
TEST_F(DemoServerTest, AFigureTheItemCannotHoldIsRefusedWithItsMessage)
{
    std::map<std::string, long> keys;
    Records(&keys);
    const std::string map = fs::path(VANTA_DEMO_BIN_DIR) / "Rv52Data.map";
    DataModelComponentInitialize(0, map.c_str());
    ASSERT_EQ(1, CreateDataModel(Server().c_str(), kVantaDemoDatabaseId, keys.at("1001")));
    // 3918 was typed in mode 2; switched back to its rule, it calculates.
    auto* item = dynamic_cast<CIDInputCalc*>(CIDObject::zGetIDObject(3918, 0));
    ASSERT_NE(item, nullptr);
    item->SetICMode(IDC_IC_CALC);
    const std::string calculated = CIDObject::zGetStringValue(3918, 0).GetString();
    std::string error;
    EXPECT_FALSE(VantaSetDemoInput({3918, 0, "123456789012345678901234567890", IDC_IC_INPUT}, error));
    std::string said;
    ASSERT_TRUE(Cp932ToUtf8("金額は整数部26桁までで入力してください", said));
    EXPECT_NE(error.find(said), std::string::npos) << error;
    EXPECT_EQ(item->GetICMode(), IDC_IC_CALC);
    EXPECT_EQ(calculated, CIDObject::zGetStringValue(3918, 0).GetString());
    // A figure it holds is taken.
    EXPECT_TRUE(VantaSetDemoInput({3918, 0, "19000", IDC_IC_INPUT}, error)) << error;
    EXPECT_STREQ("19000", CIDObject::zGetStringValue(3918, 0).GetString());
    DestroyDataModel();
    DataModelComponentUninitialize();
}

// The section of an export between <tag> and </tag>; empty when it has none.
std::string Section(const std::string& bytes, const std::string& tag)
{
    const std::size_t open = bytes.find("<" + tag + ">");
    const std::size_t close = bytes.find("</" + tag + ">");
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "";
    return bytes.substr(open, close - open);
}

// Whether a section has a leaf with a figure.
bool HasFigure(const std::string& section)
{
    for (std::size_t at = section.find('>'); at != std::string::npos; at = section.find('>', at + 1))
        if (at + 1 < section.size() && section[at + 1] >= '0' && section[at + 1] <= '9')
            return true;
    return false;
}

// Every record exports; those with statements carry figures of each kind
// they select, the one without exports an empty data part.
TEST_F(DemoServerTest, EveryRecordExportsTheFiguresOfItsStatements)
{
    std::map<std::string, long> keys;
    Records(&keys);
    const std::string map = fs::path(VANTA_DEMO_BIN_DIR) / "Rv52Data.map";
    struct Case {
        int line;
        const char* code;
        std::vector<const char*> groups;  // each with a figure
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        {__LINE__, "1001", {"JIGYOUSYOTOKU", "FUDOUSANSYOTOKU"}, {"NOUGYOUSYOTOKU"}},
        {__LINE__, "1002", {"JIGYOUSYOTOKU", "FUDOUSANSYOTOKU"}, {"NOUGYOUSYOTOKU"}},
        {__LINE__, "1003", {"JIGYOUSYOTOKU", "FUDOUSANSYOTOKU"}, {"NOUGYOUSYOTOKU"}},
        {__LINE__, "1004", {"NOUGYOUSYOTOKU"}, {"JIGYOUSYOTOKU", "FUDOUSANSYOTOKU"}},
        {__LINE__, "2001", {"JIGYOUSYOTOKU"}, {"FUDOUSANSYOTOKU", "NOUGYOUSYOTOKU"}},
        {__LINE__, "2002", {}, {"JIGYOUSYOTOKU", "FUDOUSANSYOTOKU", "NOUGYOUSYOTOKU"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case at line " << c.line << " (" << c.code << ")");
        DataModelComponentInitialize(0, map.c_str());
        ASSERT_EQ(1, CreateDataModel(Server().c_str(), kVantaDemoDatabaseId, keys.at(c.code)));
        const fs::path out = *s_root / (std::string(c.code) + ".XML");
        CRvToKqExport exporter;
        EXPECT_EQ(1, exporter.Export(out.c_str(), 4));
        DestroyDataModel();
        DataModelComponentUninitialize();
        std::ifstream in(out, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        ASSERT_NE(std::string::npos, text.find("<REPORT>")) << text.substr(0, 200);
        for (const char* g : c.groups)
            EXPECT_TRUE(HasFigure(Section(text, g))) << g << "\n" << text;
        for (const char* g : c.absent)
            EXPECT_EQ(std::string::npos, text.find(std::string("<") + g + ">")) << g;
        if (c.groups.empty()) {
            const bool emptyData = text.find("<DATA />") != std::string::npos ||
                                   Section(text, "DATA").find('<', 1) == std::string::npos;
            EXPECT_TRUE(emptyData) << text;
        }
    }
}

TEST_F(DemoServerTest, AnExistingFolderIsKeptAsItIs)
{
    const auto before = fs::last_write_time(fs::path(Server()) / "demo.db");
    std::string error;
    EXPECT_TRUE(VantaMakeDemoServer(Folder(), error)) << error;
    EXPECT_EQ(before, fs::last_write_time(fs::path(Server()) / "demo.db"));
    EXPECT_EQ(6u, Records().size());

    const fs::path other = *s_root / "other";
    fs::create_directories(other);
    std::ofstream(other / "notes.txt") << "mine";
    EXPECT_FALSE(VantaMakeDemoServer(other.string(), error));
    EXPECT_NE(std::string::npos, error.find("not a demo folder")) << error;
    EXPECT_EQ((std::vector<fs::path>{other / "notes.txt"}),
              (std::vector<fs::path>(fs::directory_iterator(other), fs::directory_iterator())));

    EXPECT_FALSE(VantaMakeDemoServer((*s_root / "x").string(), error, (*s_root / "no.map").string()));
    EXPECT_NE(std::string::npos, error.find("item map")) << error;
    EXPECT_FALSE(fs::exists(*s_root / "x"));
}

// The clients' names are enciphered wherever the records keep them: in the
// record list and in the statements' copies of them (the taxpayer's name on
// each statement's first page), so that no file of the server folder holds
// one in clear.
TEST_F(DemoServerTest, NoFileOfTheServerFolderHoldsAClientsName)
{
    std::vector<std::string> names;
    for (const VantaDemoRecord& r : VantaDemoRecords()) {
        std::string utf8;
        ASSERT_TRUE(Cp932ToUtf8(r.name, utf8));
        names.push_back(utf8);
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Server())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string& name : names)
            EXPECT_EQ(std::string::npos, bytes.find(name)) << entry.path() << " holds " << name;
    }
    EXPECT_GT(files, 1);
}

}  // namespace
