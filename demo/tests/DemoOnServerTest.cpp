// The demo's databases made on a server of the office's own, as the docs'
// set-up steps make them (vanta-demo-server --server SERVER): on a data
// folder and on the program's PostgreSQL test cluster, then the link
// program's record list on that server, from settings that name it alone.
#include "demo/DemoServer.h"

#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/tests/LinkTestKit.h"
#include "platform/ui/UiHost.h"
#include "storage/tests/DbTestKit.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CommandRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the installed-style program of the build with --server, in the
// environment of this test (the cluster's service file, the key folder).
CommandRun MakeOnServer(const std::string& server, const fs::path& scratch)
{
    const fs::path out = scratch / "out.txt", err = scratch / "err.txt";
    const std::string command = std::string("'") + VANTA_DEMO_BIN_DIR + "/vanta-demo-server' --server '" + server +
                                "' >'" + out.string() + "' 2>'" + err.string() + "'";
    CommandRun run;
    const int raw = std::system(command.c_str());
    if (WIFEXITED(raw))
        run.status = WEXITSTATUS(raw);
    const auto read = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    run.out = read(out);
    run.err = read(err);
    return run;
}

class DemoOnServerTest : public ::testing::TestWithParam<dbtest::Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        m_server = dbtest::TestServer(GetParam(), m_folder.path);
        UiSetHost(&m_host);
    }
    void TearDown() override { UiSetHost(nullptr); }

    dbtest::TempFolder m_folder;
    dbtest::TempFolder m_scratch;
    std::string m_server;
    CUiScriptedHost m_host;
};

TEST_P(DemoOnServerTest, TheCommandMakesTheDatabasesThatTheRecordListShows)
{
    const CommandRun first = MakeOnServer(m_server, m_scratch.path);
    ASSERT_EQ(0, first.status) << first.err;
    EXPECT_NE(std::string::npos, first.err.find("made the common database of " + m_server)) << first.err;
    EXPECT_NE(std::string::npos, first.err.find("made the demo database demo of " + m_server)) << first.err;
    // Standard output is the key file, made in the user's key folder.
    ASSERT_FALSE(first.out.empty());
    const std::string keyFile = first.out.substr(0, first.out.find('\n'));
    EXPECT_EQ(first.out, keyFile + "\n");
    EXPECT_TRUE(fs::is_regular_file(keyFile)) << keyFile;
    EXPECT_EQ(fs::path(std::getenv("VANTA_KEY_DIR")), fs::path(keyFile).parent_path());

    // A second run leaves the server as it is and names the same key.
    const CommandRun again = MakeOnServer(m_server, m_scratch.path);
    ASSERT_EQ(0, again.status) << again.err;
    EXPECT_NE(std::string::npos, again.err.find("holds the demo database demo already")) << again.err;
    EXPECT_EQ(first.out, again.out);

    // The link program's record list, from settings that name the server
    // and nothing else.
    LinkSettingsFolder settings;
    settings.WriteUser("[Common\\Vorrine]\nstring \"Server\" = \"" + m_server + "\"\n");
    CRvDataList list("SYOTOKU", "Rv52");
    std::unique_ptr<CRvRecordStore> store = RvCreatePravRecordStore();
    CCD0010 dialog(RvxLinkStandAlone, list, *store);
    ASSERT_EQ(1, dialog.OnInitDialog());
    for (const UiMessageBoxRequest& shown : m_host.Shown())
        ADD_FAILURE() << "a message box: " << shown.text.GetString();
    CString server, database;
    ASSERT_EQ(1, list.GetConnect(server, database));
    EXPECT_EQ(m_server, server.GetString());
    EXPECT_STREQ(kVantaDemoDatabaseId, database.GetString());
    std::set<std::string> names;
    for (int i = 0; i < list.GetItemCount(); ++i)
        names.insert(list.GetItemText(i, 1).GetString());
    std::set<std::string> expected;
    for (const VantaDemoRecord& record : VantaDemoRecords())
        expected.insert(record.name);
    EXPECT_EQ(expected, names);
}

// A server that lists databases of its own keeps its default database, and
// the demo's is listed beside them.
TEST_P(DemoOnServerTest, AnOfficesOwnDefaultDatabaseStaysTheDefault)
{
    {
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(m_server.c_str(), 1)) << dbtest::LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("office1", "事務所", 1)) << dbtest::LastMessage();
    }
    const CommandRun run = MakeOnServer(m_server, m_scratch.path);
    ASSERT_EQ(0, run.status) << run.err;
    EXPECT_EQ(std::string::npos, run.err.find("made the common database")) << run.err;
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.Open(m_server.c_str(), 0)) << dbtest::LastMessage();
    CArray<CVorrBopDBInfo> databases;
    ASSERT_EQ(1, common.GetBopDBInfoArray(databases));
    std::map<std::string, int> isDefault;
    for (INT_PTR i = 0; i < databases.GetSize(); ++i)
        isDefault[databases[i].m_strDBName.GetString()] = databases[i].m_nDefault;
    EXPECT_EQ((std::map<std::string, int>{{"office1", 1}, {kVantaDemoDatabaseId, 0}}), isDefault);
}

// What the command cannot use is refused with the reason, nothing made.
TEST_P(DemoOnServerTest, AServerThatIsNotThereIsRefused)
{
    const std::string server =
        GetParam() == dbtest::Engine::Sqlite ? m_folder.File("missing") : std::string("pg:vanta_nowhere");
    const CommandRun run = MakeOnServer(server, m_scratch.path);
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.err.find("cannot open or make the common database of " + server)) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// A password typed into the server's name shows nowhere in what the
// command prints: a cluster's name that goes on past its service or host,
// and the names of libpq's forms, which are no folder and are refused before
// the command makes them absolute (the layer's masking would no longer know
// them then). Nothing is made in the working folder either.
TEST(DemoOnServerName, APasswordTypedIntoTheNameIsNeverPrinted)
{
    const struct {
        int line;
        const char* server;
    } cases[] = {
        {__LINE__, "pg:vanta_nowhere:Hunter2secret"},
        {__LINE__, "pg://kaori:Hunter2secret@db.invalid"},
        {__LINE__, "postgresql://kaori:Hunter2secret@db.invalid/office"},
        {__LINE__, "host=db.invalid password=Hunter2secret"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line << ": " << c.server);
        dbtest::TempFolder scratch, work;
        const fs::path before = fs::current_path();
        fs::current_path(work.path);
        const CommandRun run = MakeOnServer(c.server, scratch.path);
        fs::current_path(before);
        EXPECT_EQ(1, run.status) << run.err;
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(std::string::npos, run.err.find("Hunter2")) << run.err;
        EXPECT_EQ(std::string::npos, run.out.find("Hunter2")) << run.out;
        EXPECT_TRUE(fs::is_empty(work.path)) << "something was made in the working folder";
    }
}

VANTA_ON_BOTH_ENGINES(DemoOnServerTest);

}  // namespace
