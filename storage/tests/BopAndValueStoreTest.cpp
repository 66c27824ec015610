// The choice of the business-operator database and the key/value store of a
// product database.
#include "DbTestKit.h"

#include "storage/BrelBLOBValueOperate.h"
#include "storage/BrelBopManager.h"

#include <cstdlib>

using namespace dbtest;

namespace {

std::vector<std::string> Names(const CArray<CVorrBopDBInfo>& list)
{
    std::vector<std::string> names;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        names.push_back(list[i].m_strDBName.GetString());
    return names;
}

}  // namespace

// A server with three databases and the settings that point at it.
class BopManager : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = TestServer(GetParam(), folder.path);
        ::setenv("VANTA_SETTINGS_DIR", settings.path.c_str(), 1);
        WriteFile(settings.File("machine.settings"),
                  "[Common\\Vorrine]\nstring \"Server\" = \"" + server + "\"\n[SYOTOKU\\Rv52\\Data]\n");
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1));
        ASSERT_EQ(1, common.CreateDatabase("b2", "Beta", 0));
        ASSERT_EQ(1, common.CreateDatabase("a1", "Alpha", 0));
        ASSERT_EQ(1, common.CreateDatabase("c3", "Charlie", 1));
    }
    void TearDown() override { ::unsetenv("VANTA_SETTINGS_DIR"); }

    CVorrBopDBInfo Pick(const char* server, const char* database, const char* name, int expected = 1)
    {
        CVorrBopDBInfo out;
        out.m_strDBName = "stale";
        EXPECT_EQ(expected, CBrelBopManager::GetDefSelectBopDatabase("SYOTOKU", "Rv52", server, database, name, out));
        return out;
    }

    TempFolder settings;
    TempFolder folder;
    std::string server;
};

TEST_P(BopManager, TheListPutsDefaultsFirstThenNames)
{
    CArray<CVorrBopDBInfo> list;
    ASSERT_EQ(1, CBrelBopManager::GetBopDBInfoArray(list)) << LastMessage();
    EXPECT_EQ((std::vector<std::string>{"c3", "a1", "b2"}), Names(list));
    EXPECT_EQ(CString("Charlie"), list[0].m_strDispName);
    EXPECT_EQ(COleDateTime::valid, list[0].m_dtCreate.GetStatus());
    EXPECT_EQ(COleDateTime::null, list[0].m_dtUpdate.GetStatus());  // never saved

    // One default at a time in the common database.
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.Open(server.c_str()));
    ASSERT_EQ(1, common.CreateDatabase("d4", "Able", 1));
    ASSERT_EQ(1, CBrelBopManager::GetBopDBInfoArray(list));
    EXPECT_EQ((std::vector<std::string>{"d4", "a1", "b2", "c3"}), Names(list));
    ASSERT_EQ(1, common.SetDefaultDatabase("c3"));
    ASSERT_EQ(1, CBrelBopManager::GetBopDBInfoArray(list));
    EXPECT_EQ((std::vector<std::string>{"c3", "d4", "a1", "b2"}), Names(list));
    EXPECT_EQ(0, common.SetDefaultDatabase("zz"));
    EXPECT_EQ("ESD050", LastCode());
}

// The order is strict: two default records are ordered by their names, so
// that the sort has a consistent order to follow.
TEST(BopOrder, TwoDefaultsAreOrderedByName)
{
    CVorrBopDBInfo zed, abe, plain;
    zed.m_nDefault = abe.m_nDefault = 1;
    zed.m_strDispName = "Zed";
    abe.m_strDispName = "Abe";
    plain.m_strDispName = "Aaa";
    EXPECT_TRUE(CBrelBopManager::BopDBInfoLess(abe, zed));
    EXPECT_FALSE(CBrelBopManager::BopDBInfoLess(zed, abe));
    EXPECT_FALSE(CBrelBopManager::BopDBInfoLess(zed, zed));
    EXPECT_TRUE(CBrelBopManager::BopDBInfoLess(zed, plain));
    EXPECT_FALSE(CBrelBopManager::BopDBInfoLess(plain, zed));
}

TEST_P(BopManager, ThePickFollowsNameRecordAndRememberedChoice)
{
    EXPECT_EQ(CString("a1"), Pick("", "", "a1").m_strDBName);                    // by name
    EXPECT_EQ(CString("c3"), Pick("", "", "nobody").m_strDBName);                // nothing remembered: the default
    EXPECT_EQ(CString("b2"), Pick(server.c_str(), "b2", "nobody").m_strDBName);  // the record's database

    CVorrBopDBInfo alpha = Pick("", "", "a1");
    CBrelBopManager::SetDefSelectBopDatabase("SYOTOKU", "Rv52", alpha);
    EXPECT_EQ(CString("a1"), Pick("", "", "").m_strDBName);
    CVorrBopDBInfo charlie = Pick("", "", "c3");
    CBrelBopManager::SetDefSelectBopDatabase("SYOTOKU", "Rv52", charlie);  // remembered as "#default"
    EXPECT_EQ(CString("c3"), Pick("", "", "").m_strDBName);

    // A database that cannot be opened gives the empty record and 0.
    CVorrBopDBInfo none = Pick(server.c_str(), "nosuch", "", 0);
    EXPECT_TRUE(none.m_strDBName.IsEmpty());
    EXPECT_EQ(COleDateTime::null, none.m_dtCreate.GetStatus());
}

// The choice is remembered on a desktop whose settings hold no key of the
// product yet (the machine settings name the server and nothing else).
TEST_P(BopManager, TheChoiceIsRememberedWithoutTheProductsKeyInTheSettings)
{
    std::remove(settings.File("user.settings").c_str());
    WriteFile(settings.File("machine.settings"), "[Common\\Vorrine]\nstring \"Server\" = \"" + server + "\"\n");
    CVorrBopDBInfo alpha = Pick("", "", "a1");
    CBrelBopManager::SetDefSelectBopDatabase("SYOTOKU", "Rv52", alpha);
    EXPECT_EQ(CString("a1"), Pick("", "", "").m_strDBName);
}

TEST_P(BopManager, ARememberedNameNoLongerListedGivesTheDefault)
{
    CVorrBopDBInfo gone;
    gone.m_strDispName = "Gone";
    CBrelBopManager::SetDefSelectBopDatabase("SYOTOKU", "Rv52", gone);
    EXPECT_EQ(CString("c3"), Pick("", "", "").m_strDBName);
}

TEST_P(BopManager, WithoutTheCommonDatabaseThereIsNoList)
{
    WriteFile(settings.File("machine.settings"), "[SYOTOKU\\Rv52\\Data]\n");
    CArray<CVorrBopDBInfo> list;
    EXPECT_EQ(0, CBrelBopManager::GetBopDBInfoArray(list));
    EXPECT_EQ("ESD060", LastCode());
    Pick("", "", "", 0);
}

// --- key/value store -----------------------------------------------------------------------

class ValueStore : public EngineFixture {};

TEST_P(ValueStore, NothingWorksBeforeInitialize)
{
    CBrelExtensionInfo store("SYOTOKU", "Rv52");
    CString value("kept");
    CStringArray keys;
    EXPECT_EQ(0, store.SetData("k", "v"));
    EXPECT_EQ(0, store.GetData("k", value));
    EXPECT_EQ(0, store.GetKeyList(keys));
    EXPECT_EQ(0, store.DeleteKey("k"));
    EXPECT_EQ(0, store.Initialize(0, server.c_str(), "bop1"));
}

TEST_P(ValueStore, KeepsOneValuePerKeyEncipheredAndFindsQuotedKeys)
{
    CBrelExtensionInfo store("SYOTOKU", "Rv52");
    EXPECT_EQ(CString("RvExtensionInfo"), store.GetTableName());
    ASSERT_EQ(1, store.Initialize(7, server.c_str(), "bop1")) << LastMessage();
    CString value("unchanged");
    ASSERT_EQ(1, store.GetData("none", value));
    EXPECT_EQ(CString("unchanged"), value);

    ASSERT_EQ(1, store.SetData("doc", "<a>一</a>"));
    ASSERT_EQ(1, store.SetData("doc", "<a>二</a>"));
    ASSERT_EQ(1, store.SetData("it's", "quoted"));
    ASSERT_EQ(1, store.GetData("doc", value));
    EXPECT_EQ(CString("<a>二</a>"), value);
    ASSERT_EQ(1, store.GetData("it's", value));
    EXPECT_EQ(CString("quoted"), value);
    CStringArray keys;
    ASSERT_EQ(1, store.GetKeyList(keys));
    ASSERT_EQ(2, keys.GetSize());
    EXPECT_EQ(CString("doc"), keys[0]);
    EXPECT_EQ(CString("it's"), keys[1]);

    ASSERT_EQ(1, store.DeleteKey("it's"));
    ASSERT_EQ(1, store.GetKeyList(keys));
    EXPECT_EQ(1, keys.GetSize());

    // Another record's keys are its own.
    CBrelExtensionInfo other("SYOTOKU", "Rv52");
    ASSERT_EQ(1, other.Initialize(8, server.c_str(), "bop1"));
    ASSERT_EQ(1, other.GetKeyList(keys));
    EXPECT_EQ(0, keys.GetSize());

    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false));
    CArnwStatement* st = s.Prepare("SELECT \"CmENEA_Value\" FROM \"RvExtensionInfo\"");
    st->Reset();
    ASSERT_EQ(CArnwStatement::Row, st->Step());
    EXPECT_EQ(CArnwValue::Blob, st->Column(0).GetKind());
    EXPECT_EQ(std::string::npos, st->Column(0).GetBytes().find("<a>"));
    st->Reset();
}

TEST_P(ValueStore, TagDocumentsTravelAsTheirText)
{
    CBrelExtensionInfo store("SYOTOKU", "Rv52");
    ASSERT_EQ(1, store.Initialize(7, server.c_str(), "bop1")) << LastMessage();
    CWexleyDocument1* written = nullptr;
    ASSERT_EQ(1, WexleyCreateInstance(1, &written));
    ASSERT_EQ(1, written->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES));
    ASSERT_EQ(1, written->LoadText("<REPORT><DATA>申告</DATA></REPORT>"));
    ASSERT_EQ(1, store.SetData("doc", written));
    written->Release();
    EXPECT_EQ(0, store.SetData("doc", static_cast<CWexleyDocument1*>(nullptr)));

    CWexleyDocument1* read = nullptr;
    ASSERT_EQ(1, store.GetData("doc", &read));
    ASSERT_NE(nullptr, read);
    CLPComm<CWexleyTag1> root;
    ASSERT_EQ(1, read->GetRootTag(root));
    EXPECT_EQ(CString("REPORT"), root->GetName());
    EXPECT_EQ(CString("申告"), root->GetTagValue("DATA", 0));
    read->Release();

    // A missing key or a value that is no document gives no document.
    ASSERT_EQ(1, store.SetData("text", "not a document"));
    CWexleyDocument1* none = reinterpret_cast<CWexleyDocument1*>(1);
    EXPECT_EQ(0, store.GetData("missing", &none));
    EXPECT_EQ(nullptr, none);
    EXPECT_EQ(0, store.GetData("text", &none));
    EXPECT_EQ(nullptr, none);
}

// The table name is checked, never pasted into the SQL as given.
TEST_P(ValueStore, OnlyAStoreTableIsUsed)
{
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false));
        ASSERT_TRUE(s.Execute("CREATE TABLE \"RvOther\" (\"A\" INTEGER)"));
    }
    const char* names[] = {"RvOther", "RvExtensionInfo]; DROP TABLE RvOther; --", "Rv Ext", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CBrelBLOBValueOperate store("SYOTOKU", "Rv52", name);
        ASSERT_EQ(1, store.Initialize(7, server.c_str(), "bop1"));
        EXPECT_EQ(0, store.SetData("k", "v"));
    }
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop1", false));
    EXPECT_EQ(ArnwAnswer::Yes, s.TableExists("RvOther"));
}

TEST_P(ValueStore, ACallersSessionIsNeverCommittedHere)
{
    CGrauderPtr<CArnwSession1> session(new CArnwSession1());
    ASSERT_TRUE(session->OpenDatabase(server, "bop1", false));
    CBrelExtensionInfo store("SYOTOKU", "Rv52");
    ASSERT_EQ(1, store.Initialize(7, session.Get()));
    ASSERT_TRUE(session->Begin());
    ASSERT_EQ(1, store.SetData("k", "v"));
    EXPECT_EQ(1, session->TransactionDepth());
    ASSERT_TRUE(session->Rollback());
    CString value("none");
    ASSERT_EQ(1, store.GetData("k", value));
    EXPECT_EQ(CString("none"), value);
}

VANTA_ON_BOTH_ENGINES(BopManager);
VANTA_ON_BOTH_ENGINES(ValueStore);
