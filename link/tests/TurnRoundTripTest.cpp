// The link program's turn on a cluster, through its own code path (the run,
// the record list over the real data list and record store, the data model
// and the export): how many round trips of the server it makes from its
// start to the list shown, and from Enter on a record to its export; and how
// many transactions the server runs for them (every statement the server
// logs carries its transaction's virtual ID). Over a VPN each round trip
// costs 20 to 50 ms, each transaction at least one of them.
#include "link/CCD0010.h"
#include "link/CRvDataList.h"
#include "link/CRvToKqApp.h"
#include "link/RvToKqParts.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "platform/process/LinkedWindow.h"
#include "platform/ui/UiHost.h"
#include "storage/ArnwPostgres.h"
#include "storage/ArnwSession.h"
#include "storage/tests/DbTestKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The statements the test cluster logs while it lives (log_statement all),
// each line with its session's application name and its transaction's
// virtual ID; Transactions counts those of this process since a mark.
class StatementLog {
public:
    StatementLog()
    {
        dbtest::PgTestCluster& cluster = dbtest::PgTestCluster::Get();
        m_file = cluster.Folder() + "/server.log";
        m_on = cluster.Admin("ALTER SYSTEM SET log_statement = 'all'") &&
               cluster.Admin("ALTER SYSTEM SET log_line_prefix = 'vtx|%a|%v| '") &&
               cluster.Admin("SELECT pg_reload_conf()");
        // The sessions take the settings at their next statement; the
        // postmaster's signal comes at once, give it a moment.
        ::usleep(300 * 1000);
    }
    ~StatementLog()
    {
        dbtest::PgTestCluster& cluster = dbtest::PgTestCluster::Get();
        cluster.Admin("ALTER SYSTEM RESET log_statement");
        cluster.Admin("ALTER SYSTEM RESET log_line_prefix");
        cluster.Admin("SELECT pg_reload_conf()");
    }
    bool On() const { return m_on; }
    void Mark() { m_from = fs::exists(m_file) ? fs::file_size(m_file) : 0; }
    // The distinct transactions of this process's sessions that ran a
    // statement since the mark.
    int Transactions() const
    {
        const std::string text = ReadAll(m_file).substr(static_cast<std::size_t>(m_from));
        const std::string self = "[" + std::to_string(::getpid()) + "]";
        std::set<std::string> ids;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("vtx|", 0) != 0)
                continue;
            const std::size_t app = line.find('|', 4);
            const std::size_t vx = app == std::string::npos ? app : line.find('|', app + 1);
            if (vx == std::string::npos || line.substr(4, app - 4).find(self) == std::string::npos)
                continue;
            if (line.find("LOG:  statement:") == std::string::npos && line.find("LOG:  execute") == std::string::npos)
                continue;
            ids.insert(line.substr(app + 1, vx - app - 1));
        }
        return static_cast<int>(ids.size());
    }

private:
    std::string m_file;
    std::uintmax_t m_from = 0;
    bool m_on = false;
};

// What a turn cost: round trips and transactions of its two stretches.
struct TurnFigures {
    long long startRoundTrips = -1, takeRoundTrips = -1;
    int startTransactions = -1, takeTransactions = -1;
    // Of the take and export: the round trips up to the record taken (Enter
    // answered), then up to the record opened by the data model.
    long long enterRoundTrips = -1, openRoundTrips = -1;
};

// The installed program's parts, with the record list of the windows (the
// data list, the record store and CCD0010 of one run) driven as a user does:
// the list shown, the record picked, Enter; the figures noted on the way.
class CountedParts : public CRvToKqProgramParts {
public:
    CountedParts(std::string folder, long key, StatementLog& log, TurnFigures& figures)
        : m_folder(std::move(folder)), m_key(key), m_log(log), m_figures(figures)
    {
    }
    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t) override
    {
        return std::make_unique<Dialog>(mode, *this);
    }
    int Export(const char* outputPath, int mode) override
    {
        const int exported = CRvToKqProgramParts::Export(outputPath, mode);
        m_figures.takeRoundTrips = ArnwPgRoundTrips() - m_before;
        m_figures.takeTransactions = m_log.Transactions();
        return exported;
    }
    CString GetDataFolder() override { return CString((m_folder + "/").c_str()); }
    CRvToKqDataModel& DataModel() override { return m_model; }

    long long m_before = 0;

private:
    class Dialog : public CRvRecordListDialog {
    public:
        Dialog(int mode, CountedParts& parts)
            : m_parts(parts), m_list("SYOTOKU", "Rv52"), m_store(RvCreatePravRecordStore()), m_logic(mode, m_list, *m_store)
        {
        }
        int DoModal() override
        {
            m_logic.OnInitDialog();
            m_parts.m_figures.startRoundTrips = ArnwPgRoundTrips() - m_parts.m_before;
            m_parts.m_figures.startTransactions = m_parts.m_log.Transactions();
            m_list.SelectItem(m_list.GetItemByDataKey(m_parts.m_key));
            m_parts.m_log.Mark();
            m_parts.m_before = ArnwPgRoundTrips();
            const int answer = m_logic.OnFunctionKey(RVK_RETURN);
            m_parts.m_figures.enterRoundTrips = ArnwPgRoundTrips() - m_parts.m_before;
            return answer;
        }
        int GetConnect(CString& server, CString& database) override { return m_list.GetConnect(server, database); }
        int GetSelectedDataKey(long& key) override { return m_list.GetSelectedDataKey(key); }
        int GetLock(std::shared_ptr<void>& lock) override { return m_logic.GetLock(lock); }
        CString GetOutputPath() const override { return m_logic.OutputPath(); }

    private:
        CountedParts& m_parts;
        CRvDataList m_list;
        std::unique_ptr<CRvRecordStore> m_store;
        CCD0010 m_logic;
    };

    // The data model's entry points, the opening of the record counted.
    class Model : public CRvToKqEntryPoints {
    public:
        explicit Model(CountedParts& parts) : m_parts(parts) {}
        int CreateDataModel(const char* server, const char* database, long dataKey) override
        {
            const int created = CRvToKqEntryPoints::CreateDataModel(server, database, dataKey);
            m_parts.m_figures.openRoundTrips = ArnwPgRoundTrips() - m_parts.m_before;
            return created;
        }

    private:
        CountedParts& m_parts;
    };

    Model m_model{*this};
    std::string m_folder;
    long m_key;
    StatementLog& m_log;
    TurnFigures& m_figures;
};

class TurnOnCluster : public ::testing::TestWithParam<dbtest::Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        m_program = m_settings.Dir() / "prog";
        fs::create_directories(m_program);
        std::ofstream(m_program / "Rv52") << "";
        std::ofstream(m_program / "Rv52.version") << "ProductVersion=52.1.3.40\n";
        fs::copy_file(LinkCatalogueBesideProgram(), m_program / "Rv52Data.map");
        m_server = std::make_unique<CRvFixtureServer>(dbtest::TestServer(GetParam(), m_settings.Dir().string()),
                                                      m_settings.Dir().string());
        ASSERT_TRUE(m_server->IsReady()) << m_server->LastError();
        ASSERT_TRUE(m_server->AddDatabase("bop1", "Bop One", 1)) << m_server->LastError();
        m_settings.WriteUser(m_server->SettingsText() + "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" +
                             m_settings.Dir().string() + "\"\nstring \"ProgramFolder\" = \"prog\"\n");
        UiSetHost(&m_host);
        // The process's first turn makes its connections, whatever the
        // tests before this one kept.
        CArnwSession1::CloseKeptConnections();
    }
    void TearDown() override
    {
        LinkedWindowSetPort(nullptr);
        UiSetHost(nullptr);
    }

    // Runs the program linked on a record and gives its posted code.
    int Run(long key, StatementLog& log, TurnFigures& figures)
    {
        CLinkedWindowRecorder windows;
        windows.AddWindow(123);
        LinkedWindowSetPort(&windows);
        CountedParts parts(m_program.string(), key, log, figures);
        CRvToKqApp app(parts);
        log.Mark();
        parts.m_before = ArnwPgRoundTrips();
        const int code = app.Run(("123,1024,5," + (m_settings.Dir() / "out.XML").string()).c_str());
        LinkedWindowSetPort(nullptr);
        return code;
    }

    LinkSettingsFolder m_settings;
    fs::path m_program;
    std::unique_ptr<CRvFixtureServer> m_server;
    CUiScriptedHost m_host;
};

// A record whose one selected statement is of the eighth kind the check asks
// (the others not selected), taken and exported, twice in one process: the
// start shows the list in a few round trips (the common database's tables
// asked of in one question, the record list's columns taken from the
// opening's), and the taking asks the record's statement kinds in one
// question and its header on the opening that holds its lock, and the
// record's opening asks the schema it reads in one question. The export is
// what it was, with no box shown.
TEST_P(TurnOnCluster, TakingARecordAndExportingItAreAFewRoundTrips)
{
    // At most; in brackets what each cost when every question went on its
    // own: the start 9 round trips (15) in 7 transactions (13), Enter up to
    // the record taken 9 (15), the take with the record's opening and the
    // export 23 (647) in 11 transactions (609); the first turn of the process,
    // with its connections made, 33 (666).
    const struct {
        int line;
        const char* what;
        long long TurnFigures::*figure;
        long long most;
    } kRoundTrips[] = {
        {__LINE__, "the start, up to the list shown", &TurnFigures::startRoundTrips, 9},
        {__LINE__, "Enter, up to the record taken", &TurnFigures::enterRoundTrips, 9},
        {__LINE__, "the take and the export", &TurnFigures::takeRoundTrips, 24},
    };
    const struct {
        int line;
        const char* what;
        int TurnFigures::*figure;
        int most;
    } kTransactions[] = {
        {__LINE__, "the start, up to the list shown", &TurnFigures::startTransactions, 7},
        {__LINE__, "the take and the export", &TurnFigures::takeTransactions, 11},
    };
    constexpr long long kFirstTake = 36;
    CRvFixtureRecord record;
    record.code = "1001";
    record.name = "山田 太郎";
    record.sheets = {{70, false}, {80, false}, {90, false}, {100, false}, {110, false}, {120, false}, {130, false},
                     {140, true}};
    const long key = m_server->AddRecord("bop1", record);
    ASSERT_NE(0, key) << m_server->LastError();

    StatementLog log;
    ASSERT_TRUE(log.On()) << "the test cluster does not log its statements";
    TurnFigures first, second;
    ASSERT_EQ(0, Run(key, log, first)) << (m_host.Shown().empty() ? "" : m_host.Shown()[0].text.GetString());
    EXPECT_NE(std::string::npos,
              ReadAll(m_settings.Dir() / "out.XML").find("<KOMONSAKINAME>山田 太郎</KOMONSAKINAME>"));
    ASSERT_EQ(0, Run(key, log, second));
    EXPECT_TRUE(m_host.Shown().empty());
    EXPECT_LE(first.takeRoundTrips, kFirstTake) << "the first turn, with its connections made";
    RecordProperty("the first turn's take and export, round trips", static_cast<int>(first.takeRoundTrips));
    RecordProperty("the first turn's start, round trips", static_cast<int>(first.startRoundTrips));
    for (const auto& c : kRoundTrips) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        EXPECT_LE(second.*c.figure, c.most) << "round trips";
        RecordProperty(std::string(c.what) + ", round trips", static_cast<int>(second.*c.figure));
    }
    for (const auto& c : kTransactions) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        EXPECT_LE(second.*c.figure, c.most) << "transactions";
        RecordProperty(std::string(c.what) + ", transactions", second.*c.figure);
    }
}

VANTA_ON_CLUSTER(TurnOnCluster);

}  // namespace
