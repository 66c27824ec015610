// PostgreSQL clusters: how a server name becomes a connection, the TLS rule,
// the numbering of parameters, and the server's refusals as the layer's codes.
#include "DbTestKit.h"

#include "storage/ArnwPostgres.h"
#include "storage/ArnwEngine.h"
#include "storage/ArnwSession.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace dbtest;

TEST(ClusterName, BecomesAServiceOrAHostAndNothingElse)
{
    struct Case {
        int line;
        const char* server;
        bool ok;
        const char* service;
        const char* host;
        const char* port;
    };
    const Case cases[] = {
        {__LINE__, "pg:office", true, "office", "", ""},
        {__LINE__, "pg:office.main-2_b", true, "office.main-2_b", "", ""},
        {__LINE__, "pg://db.office.example", true, "", "db.office.example", ""},
        {__LINE__, "pg://db.office.example:6543", true, "", "db.office.example", "6543"},
        {__LINE__, "pg://[::1]:5433", true, "", "::1", "5433"},
        {__LINE__, "pg://[fe80::1]", true, "", "fe80::1", ""},
        {__LINE__, "pg:", false, "", "", ""},
        {__LINE__, "pg://", false, "", "", ""},
        {__LINE__, "pg://db:", false, "", "", ""},
        {__LINE__, "pg://db:0", false, "", "", ""},
        {__LINE__, "pg://db:65536", false, "", "", ""},
        {__LINE__, "pg://db:54x", false, "", "", ""},
        {__LINE__, "pg://-db", false, "", "", ""},
        {__LINE__, "pg://db/other", false, "", "", ""},
        // Neither a user, a password nor further parameters ride in a name.
        {__LINE__, "pg://user:secret@db", false, "", "", ""},
        {__LINE__, "pg://db?sslmode=disable", false, "", "", ""},
        {__LINE__, "pg:office password=secret", false, "", "", ""},
        {__LINE__, "pg:office;x", false, "", "", ""},
        {__LINE__, "pg://[::1", false, "", "", ""},
        {__LINE__, "pg://[::1]x", false, "", "", ""},
        {__LINE__, "pg://[db.example]", false, "", "", ""},
        {__LINE__, "/srv/vanta", false, "", "", ""},
    };
    for (const Case& c : cases) {
        CArnwPgTarget target;
        std::string why;
        const bool ok = ArnwPgTarget(c.server, "bop1", target, why);
        ASSERT_EQ(c.ok, ok) << "line " << c.line << ": " << why;
        if (!ok) {
            EXPECT_FALSE(why.empty()) << "line " << c.line;
            continue;
        }
        EXPECT_EQ(c.service, target.Get("service")) << "line " << c.line;
        EXPECT_EQ(c.host, target.Get("host")) << "line " << c.line;
        EXPECT_EQ(c.port, target.Get("port")) << "line " << c.line;
        EXPECT_EQ("bop1", target.Get("dbname")) << "line " << c.line;
        EXPECT_EQ("UTF8", target.Get("client_encoding")) << "line " << c.line;
        EXPECT_EQ("", target.Get("password")) << "line " << c.line;
        // The program's own name only where the settings give none.
        EXPECT_EQ("", target.Get("application_name")) << "line " << c.line;
        EXPECT_EQ(ArnwPgApplicationName(), target.Get("fallback_application_name")) << "line " << c.line;
    }
}

// The application name tells another desktop the program and its process,
// its user and its computer, in what the server keeps of a name; a name of
// another form is no such three, and an older build's name has no process.
TEST(ClusterName, TheApplicationNameTellsTheProgramItsUserAndItsComputer)
{
    const std::string name = ArnwPgApplicationName();
    EXPECT_LE(name.size(), 63u) << name;
    for (char c : name)
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << name;
    char host[256] = {};
    ASSERT_EQ(0, ::gethostname(host, sizeof host - 1));
    std::string program, login, computer;
    long pid = -1;
    ASSERT_TRUE(ArnwPgSplitApplicationName(name, program, login, computer, &pid)) << name;
    EXPECT_EQ(program_invocation_short_name, program);
    EXPECT_EQ(static_cast<long>(::getpid()), pid);
    EXPECT_EQ(DbLoginName(::geteuid()), login);
    EXPECT_EQ(host, computer);

    const struct {
        int line;
        const char* name;
        bool split;
        const char *program, *login, *host;
        long pid = 0;
    } cases[] = {
        {__LINE__, "Tavrix[4242] kaori@desk3", true, "Tavrix", "kaori", "desk3", 4242},
        {__LINE__, "income tax[7] kaori@desk3", true, "income tax", "kaori", "desk3", 7},
        // Not a process ID: the program's name as it stands.
        {__LINE__, "Tavrix[x1] kaori@desk3", true, "Tavrix[x1]", "kaori", "desk3"},
        {__LINE__, "Tavrix[] kaori@desk3", true, "Tavrix[]", "kaori", "desk3"},
        {__LINE__, "[42] kaori@desk3", true, "[42]", "kaori", "desk3"},
        {__LINE__, "Tavrix[12345678901] kaori@desk3", true, "Tavrix[12345678901]", "kaori", "desk3"},
        {__LINE__, "Tavrix kaori@desk3", true, "Tavrix", "kaori", "desk3"},
        {__LINE__, "income tax kaori@office.example@desk3", true, "income tax", "kaori@office.example", "desk3"},
        {__LINE__, "psql", false, "", "", ""},
        {__LINE__, "office tool", false, "", "", ""},
        {__LINE__, " kaori@desk3", false, "", "", ""},
        {__LINE__, "Tavrix @desk3", false, "", "", ""},
        {__LINE__, "Tavrix kaori@", false, "", "", ""},
        {__LINE__, "Tavrix kaori desk3", false, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.split, ArnwPgSplitApplicationName(c.name, program, login, computer, &pid)) << "line " << c.line;
        EXPECT_EQ(c.program, program) << "line " << c.line;
        EXPECT_EQ(c.pid, pid) << "line " << c.line;
        EXPECT_EQ(c.login, login) << "line " << c.line;
        EXPECT_EQ(c.host, computer) << "line " << c.line;
    }
}

namespace {

// Every way in that quotes a refused server name fails and its message
// holds the name as shown, never the secret in it; with advice, each
// message for the user still ends with it (nothing after the name was
// masked away). The program's own faults (a database name that no caller
// passes) are told in English, without advice.
void ExpectEveryWayInQuotes(const std::string& server, const std::string& shown, const char* secret, int line,
                            const char* advice = nullptr)
{
    const struct {
        int line;
        std::function<int()> open;
        bool forUser = true;
    } entries[] = {
        {__LINE__, [&] { return CVorrCommonDatabase().Open(server.c_str(), 0); }},
        {__LINE__, [&] { return CVorrCommonDatabase().Open(server.c_str(), 1); }},
        {__LINE__,
         [&] {
             CGrauderPtr<CPravDatabase> db;
             return CPravDatabase::Open(server, "bop1", "SYOTOKU", false, db.Out()) ? 1 : 0;
         }},
        {__LINE__, [&] { return ArnwCheckCluster(server); }},
        {__LINE__, [&] { return CArnwSession1().OpenDatabase(server, "bop1", true) ? 1 : 0; }},
        {__LINE__, [&] { return CArnwSession1().OpenDatabase(server, DbClusterCommonDatabase(), false) ? 1 : 0; },
         false},
        {__LINE__, [&] { return CArnwSession1().OpenDatabase(server, "template1", false) ? 1 : 0; }, false},
        {__LINE__, [&] { return CArnwSession1().OpenCommon(server, true) ? 1 : 0; }},
        {__LINE__,
         [&] {
             CGrauderPtr<CPravDataManage> manage;
             return PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()) == 1 ? manage->Connect(server.c_str(), 1)
                                                                             : -1;
         }},
    };
    for (const auto& e : entries) {
        DbClearError();
        EXPECT_EQ(0, e.open()) << "lines " << line << ", " << e.line;
        const std::string message = LastMessage();
        EXPECT_EQ(std::string::npos, message.find(secret)) << "lines " << line << ", " << e.line << ": " << message;
        EXPECT_NE(std::string::npos, message.find(shown)) << "lines " << line << ", " << e.line << ": " << message;
        if (advice && e.forUser) {
            EXPECT_TRUE(message.ends_with(advice)) << "lines " << line << ", " << e.line << ": " << message;
        }
    }
}

}  // namespace

// A name with a password is refused; the messages that quote it show the
// password masked.
TEST(ClusterName, AMessageNeverQuotesAPassword)
{
    const struct {
        int line;
        const char* text;
        const char* masked;
    } cases[] = {
        {__LINE__, "\"pg://user:secret@db\" names no database server", "\"pg://user:***@db\" names no database server"},
        {__LINE__, "the database pg://user:secret@db/bop1 does not exist", "the database pg://user:***@db/bop1 does not exist"},
        {__LINE__, "pg://u:p@ss@db:5432", "pg://u:***@db:5432"},
        {__LINE__, "\"pg://u:pa ss@db\"", "\"pg://u:***@db\""},
        {__LINE__, "pg://a:x@h and pg://b:y@k", "pg://a:***@h and pg://b:***@k"},
        {__LINE__, "\"pg:office Password=secret x\"", "\"pg:office Password=*** x\""},
        // Nothing to mask: a user without a password, a port, a folder.
        {__LINE__, "pg://user@db", "pg://user@db"},
        {__LINE__, "pg://db:5432/bop1", "pg://db:5432/bop1"},
        {__LINE__, "/srv/vanta:x@y", "/srv/vanta:x@y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.masked, DbMaskPasswords(c.text)) << "line " << c.line;

    // Every way in that quotes the server's name.
    ExpectEveryWayInQuotes("pg://user:secret@db.office.example", "pg://user:***@db.office.example", "secret",
                           __LINE__);
}

// A password typed into a cluster's name in any place the form leaves for
// it: every message of every way in quotes the name only up to the first
// character the form refuses.
TEST(ClusterName, NoMessageQuotesWhatFollowsTheServiceHostOrPort)
{
    const struct {
        int line;
        const char* server;
        const char* shown;  // the name as messages quote it
    } names[] = {
        {__LINE__, "pg:probe_pw:Pw-s3cret-Probe", "pg:probe_pw***"},
        {__LINE__, "pg:probe_pw password=Pw-s3cret-Probe", "pg:probe_pw***"},
        {__LINE__, "pg:probe_pw;Pw-s3cret-Probe", "pg:probe_pw***"},
        {__LINE__, "pg:probe_pw/Pw-s3cret-Probe", "pg:probe_pw***"},
        {__LINE__, "pg:probe_pw:Pw s3cret Probe", "pg:probe_pw***"},
        {__LINE__, "pg://db.office.example:Pw-s3cret-Probe", "pg://db.office.example:***"},
        {__LINE__, "pg://db.office.example:5432 Pw-s3cret-Probe", "pg://db.office.example:5432***"},
        {__LINE__, "pg://db.office.example?password=Pw-s3cret-Probe", "pg://db.office.example***"},
        {__LINE__, "pg://user:Pw-s3cret-Probe@db.office.example", "pg://user:***@db.office.example"},
        {__LINE__, "pg://[::1]:Pw-s3cret-Probe", "pg://[::1]:***"},
        {__LINE__, "pg://[::1;Pw-s3cret-Probe]:5432", "pg://[::1***"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(n.shown, DbServerForMessage(n.server)) << "line " << n.line;
        ExpectEveryWayInQuotes(n.server, n.shown, "s3cret", n.line);
    }

    // Names the form accepts are quoted whole, and so are folders.
    for (const char* whole : {"pg:probe_pw", "pg://db.office.example:5432", "pg://[fe80::1]", "/srv/vanta:x;y"})
        EXPECT_EQ(whole, DbServerForMessage(whole)) << whole;
}

// The other forms a server name with a password may take: libpq's URIs and
// parameters, and a cluster's name in capitals, which are taken for folders
// and refused as such. Every message quotes them without the password and
// still ends with what to do, and so does a message that quotes one whole
// between 「」 (the last guard, DbMaskPasswords).
TEST(ClusterName, EveryFormOfANameWithAPasswordIsQuotedWithoutItAndTheAdviceStays)
{
    const struct {
        int line;
        const char* server;
        const char* shown;   // as messages quote it
        const char* masked;  // as the last guard masks it between 「」
    } names[] = {
        {__LINE__, "postgresql://u:Pw-s3cret@db.example/bop1", "postgresql://***",
         "postgresql://u:***@db.example/bop1"},
        {__LINE__, "postgres://u:Pw-s3cret@db.example:5432/bop1", "postgres://***",
         "postgres://u:***@db.example:5432/bop1"},
        {__LINE__, "PG:probe_pw:Pw-s3cret", "PG:probe_pw***", "PG:probe_pw***"},
        {__LINE__, "Pg://u:Pw-s3cret@db.example", "Pg://u:***@db.example", "Pg://u:***@db.example"},
        {__LINE__, "host=db.example password = Pw-s3cret", "host=***", "host=db.example password = ***"},
        {__LINE__, "password='Pw s3cret'", "password=***", "password='***'"},
        {__LINE__, "pg:probe_pw password = Pw-s3cret", "pg:probe_pw***", "pg:probe_pw password = ***"},
        {__LINE__, "pg:probe_pw password='Pw s3cret'", "pg:probe_pw***", "pg:probe_pw password='***'"},
        {__LINE__, "pg:probe_pw:Pw-s3cret", "pg:probe_pw***", "pg:probe_pw***"},
    };
    const std::string advice = "ください。";
    for (const auto& n : names) {
        EXPECT_EQ(n.shown, DbServerForMessage(n.server)) << "line " << n.line;
        const bool answered = ArnwHasPostgres() || !DbIsClusterServer(n.server);
        ExpectEveryWayInQuotes(n.server, n.shown, "s3cret", n.line, answered ? advice.c_str() : nullptr);
        const std::string tail = "」に接続できません。サーバーの設定を確かめてください。";
        EXPECT_EQ("データベースサーバー「" + std::string(n.masked) + tail,
                  DbMaskPasswords("データベースサーバー「" + std::string(n.server) + tail))
            << "line " << n.line;
    }
    // A folder's name with neither mark is quoted whole, and opens as a folder.
    EXPECT_EQ("/srv/vanta:x@y", DbServerForMessage("/srv/vanta:x@y"));
    EXPECT_EQ("/srv/pg:x", DbServerForMessage("/srv/pg:x"));
}

// The last guard: a cluster's name in any message reads "***" after the part
// its form allows, unless the message goes on there as a sentence does.
TEST(ClusterName, AMessageMasksWhatFollowsTheServiceOfAName)
{
    const struct {
        int line;
        const char* text;
        const char* masked;
    } cases[] = {
        {__LINE__, "\"pg:probe_pw:Pw-s3cret-Probe\" names no database server",
         "\"pg:probe_pw***\" names no database server"},
        {__LINE__, "the server pg:probe_pw:Pw-s3cret-Probe refuses it", "the server pg:probe_pw*** refuses it"},
        {__LINE__, "'pg:probe_pw:Pw s3cret' is refused", "'pg:probe_pw***' is refused"},
        {__LINE__, "pg://db:Pw-s3cret and pg://[::1]:Pw-s3cret", "pg://db:*** and pg://[::1]:***"},
        {__LINE__, "\"pg://db;Pw-s3cret\"", "\"pg://db***\""},
        {__LINE__, "pg://db?password=Pw-s3cret", "pg://db***"},
        // Where the message goes on after the name, nothing is masked.
        {__LINE__, "the server pg:office: connection refused", "the server pg:office: connection refused"},
        {__LINE__, "(pg:office, pg://db:5432).", "(pg:office, pg://db:5432)."},
        {__LINE__, "the database pg:office/bop1 does not exist", "the database pg:office/bop1 does not exist"},
        {__LINE__, "\"pg:probe_pw***\" names no database server", "\"pg:probe_pw***\" names no database server"},
        {__LINE__, "\"pg://db:***\"", "\"pg://db:***\""},
        {__LINE__, "photo.jpg:3:x", "photo.jpg:3:x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.masked, DbMaskPasswords(c.text)) << "line " << c.line;
}

TEST(ClusterName, AHostThatIsNotThisMachineIsVerifiedUnlessTheServiceSaysOtherwise)
{
    struct Case {
        int line;
        const char* host;
        const char* hostaddr;
        const char* sslmode;  // as libpq resolved it
        const char* forced;   // what the connection must be given; "" keeps it
    };
    const Case cases[] = {
        {__LINE__, "/run/postgresql", "", "prefer", ""},
        {__LINE__, "@abstract", "", "prefer", ""},
        {__LINE__, "localhost", "", "prefer", ""},
        {__LINE__, "127.0.0.1", "", "", ""},
        {__LINE__, "::1", "", "allow", ""},
        {__LINE__, "", "", "prefer", ""},
        {__LINE__, "db.office.example", "", "prefer", "verify-full"},
        {__LINE__, "db.office.example", "", "allow", "verify-full"},
        {__LINE__, "db.office.example", "", "", "verify-full"},
        {__LINE__, "db.office.example", "", "require", ""},
        {__LINE__, "db.office.example", "", "verify-ca", ""},
        {__LINE__, "db.office.example", "", "disable", ""},
        {__LINE__, "127.0.0.1.example", "", "prefer", "verify-full"},
        {__LINE__, "192.168.1.20", "", "prefer", "verify-full"},
        {__LINE__, "localhost,db.office.example", "", "prefer", "verify-full"},
        {__LINE__, "localhost, /tmp", "", "prefer", ""},
        // The address given decides where the connection goes.
        {__LINE__, "db.office.example", "127.0.0.1", "prefer", ""},
        {__LINE__, "localhost", "192.168.1.20", "prefer", "verify-full"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.forced, ArnwPgSslModeToForce(c.host, c.hostaddr, c.sslmode)) << "line " << c.line;
}

TEST(ClusterName, ParametersAreNumberedOutsideQuotesOnly)
{
    struct Case {
        int line;
        const char* sql;
        const char* numbered;
        int count;
    };
    const Case cases[] = {
        {__LINE__, "SELECT 1", "SELECT 1", 0},
        {__LINE__, "UPDATE \"T\" SET \"A\" = ? WHERE \"K\" = ?", "UPDATE \"T\" SET \"A\" = $1 WHERE \"K\" = $2", 2},
        {__LINE__, "SELECT '?', \"?\", ?", "SELECT '?', \"?\", $1", 1},
        {__LINE__, "SELECT 'it''s ?', ?", "SELECT 'it''s ?', $1", 1},
        {__LINE__, "SELECT \"a\"\"?\", ?", "SELECT \"a\"\"?\", $1", 1},
    };
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(c.numbered, ArnwPgNumberParameters(c.sql, &count)) << "line " << c.line;
        EXPECT_EQ(c.count, count) << "line " << c.line;
    }
}

// The server's refusals on the test cluster. The role vanta_pw signs in with
// a password and may not make databases.
class ClusterRefusal : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = TestServer(GetParam(), folder.path);
        CVorrCommonDatabase common;
        ASSERT_EQ(1, common.Open(server.c_str(), 1)) << LastMessage();
        ASSERT_EQ(1, common.CreateDatabase("bop1", "Bop One", 1)) << LastMessage();
        const char* before = std::getenv("PGPASSFILE");
        passFileBefore = before ? before : "";
    }
    void TearDown() override
    {
        if (!passFileBefore.empty())
            ::setenv("PGPASSFILE", passFileBefore.c_str(), 1);
    }
    // A password file of the role vanta_pw with password, of mode mode.
    void UsePasswordFile(const std::string& password, mode_t mode)
    {
        const std::string file = folder.File("pgpass");
        WriteFile(file, "*:*:*:vanta_pw:" + password + "\n");
        ::chmod(file.c_str(), mode);
        ::setenv("PGPASSFILE", file.c_str(), 1);
    }
    // Opens bop1 (or makes database) as vanta_pw; the code of the failure, "" when it opened.
    std::string OpenAsPasswordRole(const char* database = "bop1", bool create = false)
    {
        CArnwSession1 s;
        if (s.OpenDatabase("pg:vanta_pw", database, create))
            return "";
        const std::string message = LastMessage();
        EXPECT_EQ(std::string::npos, message.find("vanta-right")) << message;
        EXPECT_EQ(std::string::npos, message.find("vanta-wrong")) << message;
        EXPECT_NE(std::string::npos, message.find("pg:vanta_pw")) << message;
        return LastCode();
    }

    TempFolder folder;
    std::string server;
    std::string passFileBefore;
};

TEST_P(ClusterRefusal, PasswordsComeOnlyFromThePasswordFileThatOnlyItsOwnerReads)
{
    // No password anywhere: the server asks, nothing answers.
    EXPECT_EQ("ESD310", OpenAsPasswordRole());
    EXPECT_NE(std::string::npos, LastMessage().find("password")) << LastMessage();
    UsePasswordFile("vanta-wrong", 0600);
    EXPECT_EQ("ESD310", OpenAsPasswordRole());
    // The password libpq sent was refused: the message names the user's
    // password file and the line to check, not the administrator's files.
    EXPECT_NE(std::string::npos, LastMessage().find("パスワードを受け付けませんでした")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("「" + folder.File("pgpass") + "」")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find("ロール「vanta_pw」の行")) << LastMessage();
    EXPECT_EQ(std::string::npos, LastMessage().find("pg_hba.conf")) << LastMessage();
    // A password file that others may read is not used (libpq's rule, told
    // only on its standard error): the message says so, with the file and
    // what makes it used, rather than that the password is nowhere.
    UsePasswordFile("vanta-right", 0644);
    EXPECT_EQ("ESD200", OpenAsPasswordRole());
    for (const std::string& word : {"「" + folder.File("pgpass") + "」", std::string("（0644）"),
                                    "chmod 0600 " + folder.File("pgpass")})
        EXPECT_NE(std::string::npos, LastMessage().find(word)) << word << " in " << LastMessage();
    EXPECT_EQ(std::string::npos, LastMessage().find("にもありません")) << LastMessage();
    UsePasswordFile("vanta-right", 0600);
    EXPECT_EQ("", OpenAsPasswordRole()) << LastMessage();
}

TEST_P(ClusterRefusal, EachRefusalOfTheServerHasItsCode)
{
    UsePasswordFile("vanta-right", 0600);
    // Signed in, but without the right to make a database: nothing is made.
    EXPECT_EQ("ESD310", OpenAsPasswordRole("bop2", true));
    EXPECT_NE(std::string::npos, LastMessage().find("bop2")) << LastMessage();
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenCommon(server, false)) << LastMessage();
    EXPECT_EQ(0, s.HasDatabase("bop2"));
    s.Close();

    struct Case {
        int line;
        const char* server;
        const char* database;
        const char* code;
    };
    const Case cases[] = {
        {__LINE__, "pg:vanta_test", "bop9", "ESD050"},      // no such database
        {__LINE__, "pg:vanta_nowhere", "bop1", "ESD060"},   // no server listens there
        {__LINE__, "pg:vanta_unknown", "bop1", "ESD070"},   // no such service
        {__LINE__, "pg://db:99999", "bop1", "ESD070"},      // no such port
        {__LINE__, "pg:vanta_test", "postgres", "ESD070"},  // the server's own database
        {__LINE__, "pg:vanta_test", "a-b;c", "ESD070"},     // no database name
    };
    for (const Case& c : cases) {
        CArnwSession1 session;
        EXPECT_FALSE(session.OpenDatabase(c.server, c.database, false)) << "line " << c.line;
        EXPECT_EQ(c.code, LastCode()) << "line " << c.line << ": " << LastMessage();
        EXPECT_FALSE(LastMessage().empty()) << "line " << c.line;
    }
}

// The server's own reason for turning a connection away is read before any
// guess from what else answers: each is told by its cause with a code of its
// own, in Japanese, the library's reason in brackets after it.
TEST_P(ClusterRefusal, TheServersOwnReasonComesBeforeAGuess)
{
    UsePasswordFile("vanta-right", 0600);
    struct Case {
        int line;
        const char* change;  // as the superuser; undone after the case
        const char* undo;
        const char* code;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        // Not "the password is wrong": the password was right.
        {__LINE__, "ALTER ROLE vanta_pw NOLOGIN", "ALTER ROLE vanta_pw LOGIN", "ESD202",
         {"ロール「vanta_pw」はログインできません", "ALTER ROLE vanta_pw LOGIN", "not permitted to log in）"}},
        // Not "check the role's rights and pg_hba.conf".
        {__LINE__, "ALTER DATABASE bop1 CONNECTION LIMIT 0", "ALTER DATABASE bop1 CONNECTION LIMIT -1", "ESD203",
         {"データベース「bop1」の接続の上限（CONNECTION LIMIT）に達しています", "too many connections for database"}},
        {__LINE__, "ALTER ROLE vanta_pw CONNECTION LIMIT 0", "ALTER ROLE vanta_pw CONNECTION LIMIT -1", "ESD203",
         {"ロール「vanta_pw」の接続の上限（CONNECTION LIMIT）に達しています", "too many connections for role"}},
    };
    PgTestCluster& cluster = PgTestCluster::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        std::string why;
        ASSERT_TRUE(cluster.Admin(c.change, &why)) << why;
        const std::string code = OpenAsPasswordRole();
        const std::string message = LastMessage();
        ASSERT_TRUE(cluster.Admin(c.undo, &why)) << why;
        EXPECT_EQ(c.code, code) << message;
        for (const std::string& w : c.words)
            EXPECT_NE(std::string::npos, message.find(w)) << w << " in " << message;
        EXPECT_NE(std::string::npos, message.find("\n（")) << message;
        EXPECT_EQ(std::string::npos, message.find("パスワード")) << message;
    }
    EXPECT_EQ("", OpenAsPasswordRole()) << LastMessage();
}

// The reason that follows a message, in brackets on its last line.
std::string ReasonOf(const std::string& message)
{
    const std::size_t at = message.rfind("\n（");
    return at == std::string::npos ? std::string() : message.substr(at);
}

// A server that speaks Japanese (lc_messages ja_JP.UTF-8, which Debian's
// server takes from a Japanese machine's locale): its refusals of a
// connection are told by the SQLSTATE their messages carry, in any language
// of the server; none is told as a wrong password, and none names a cause
// that the server's words do not show.
TEST_P(ClusterRefusal, TheRefusalsOfAServerThatSpeaksJapaneseAreToldByTheirCodes)
{
    UsePasswordFile("vanta-right", 0600);
    PgTestCluster& cluster = PgTestCluster::Get();
    std::string tlsAddress, tlsWhy;
    const bool tls = cluster.EnableTls(&tlsAddress, &tlsWhy);
    std::string why;
    if (!cluster.Admin("ALTER SYSTEM SET lc_messages = 'ja_JP.UTF-8'", &why))
        GTEST_SKIP() << "the test cluster cannot speak Japanese here (the locale ja_JP.UTF-8: LOCPATH, package "
                        "locales): "
                     << why;
    struct English {
        ~English()
        {
            PgTestCluster::Get().Admin("ALTER SYSTEM RESET lc_messages");
            PgTestCluster::Get().Admin("SELECT pg_reload_conf()");
        }
    } english;
    ASSERT_TRUE(cluster.Admin("SELECT pg_reload_conf()", &why)) << why;
    // The server's own words of a missing database, once a new session
    // takes the setting: Japanese where the server has its Japanese texts.
    bool japanese = false;
    for (int i = 0; i < 50 && !japanese; ++i) {
        OpenAsPasswordRole("bop9");
        const std::string reason = ReasonOf(LastMessage());
        japanese = reason.find("SQLSTATE 3D000") != std::string::npos &&
                   reason.find("does not exist") == std::string::npos;
        if (!japanese)
            ::usleep(100 * 1000);
    }
    if (!japanese)
        GTEST_SKIP() << "the server's messages did not turn Japanese (no Japanese texts of the server installed): "
                     << LastMessage();
    struct Case {
        int line;
        const char* change;  // as the superuser; undone after the case
        const char* undo;
        const char* server;
        const char* code;
        const char* state;
    };
    std::vector<Case> cases = {
        {__LINE__, "ALTER ROLE vanta_pw NOLOGIN", "ALTER ROLE vanta_pw LOGIN", "pg:vanta_pw", "ESD205", "28000"},
        {__LINE__, "ALTER DATABASE bop1 CONNECTION LIMIT 0", "ALTER DATABASE bop1 CONNECTION LIMIT -1", "pg:vanta_pw",
         "ESD203", "53300"},
    };
    // Only TLS is let in from there: pg_hba.conf has no line for it.
    if (tls)
        cases.push_back({__LINE__, nullptr, nullptr, "pg:vanta_tls_plain", "ESD205", "28000"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        if (c.change) {
            ASSERT_TRUE(cluster.Admin(c.change, &why)) << why;
        }
        CArnwSession1 s;
        const bool opened = s.OpenDatabase(c.server, "bop1", false);
        const std::string code = LastCode(), message = LastMessage();
        if (c.undo) {
            ASSERT_TRUE(cluster.Admin(c.undo, &why)) << why;
        }
        ASSERT_FALSE(opened);
        EXPECT_EQ(c.code, code) << message;
        EXPECT_NE(std::string::npos, message.find(std::string("SQLSTATE ") + c.state)) << message;
        EXPECT_EQ(std::string::npos, message.find("パスワードを受け付けません")) << message;
        EXPECT_EQ(std::string::npos, message.find("パスワードファイル")) << message;
        // The server's Japanese words are shown as they came.
        EXPECT_NE(std::string::npos, message.find("\n（")) << message;
    }
    if (!tls)
        std::printf("pg_hba.conf's case not run: %s\n", tlsWhy.c_str());
    EXPECT_EQ("", OpenAsPasswordRole()) << LastMessage();
}

// A server that is shutting down lets no connection in (57P03): the opening
// tries once more, then tells the user that the server is starting up or
// shutting down and to try again in a moment, not that a right or a line of
// pg_hba.conf is missing.
TEST_P(ClusterRefusal, AServerShuttingDownIsToldAsSuch)
{
    PgTestCluster& cluster = PgTestCluster::Get();
    CArnwSession1::CloseKeptConnections();
    struct Back {
        ~Back()
        {
            CArnwSession1::CloseKeptConnections();
            std::string why;
            EXPECT_TRUE(PgTestCluster::Get().Restart(&why)) << why;
        }
    } back;
    {
        // The session the shutdown waits for.
        CArnwSession1 holding;
        ASSERT_TRUE(holding.OpenDatabase(server, "bop1", false)) << LastMessage();
        std::string why;
        ASSERT_TRUE(cluster.BeginSmartShutdown(&why)) << why;
        CArnwSession1 s;
        bool refused = false;
        for (int i = 0; i < 50 && !refused; ++i) {
            refused = !s.OpenDatabase(server, "bop1", false) && LastCode() != "ESD060";
            s.Close();
        }
        ASSERT_TRUE(refused) << LastMessage();
        EXPECT_EQ("ESD061", LastCode()) << LastMessage();
        for (const char* words : {"起動しているところか止まるところ", "少し待ってから", "SQLSTATE 57P03"})
            EXPECT_NE(std::string::npos, LastMessage().find(words)) << words << " in " << LastMessage();
        for (const char* words : {"CONNECT", "pg_hba.conf", "権限"})
            EXPECT_EQ(std::string::npos, LastMessage().find(words)) << words << " in " << LastMessage();
        holding.Close();
        CArnwSession1::CloseKeptConnections();
    }
}

// The office's role loses a right under a kept connection (an
// administrator's REVOKE while the desktop works): the next read and the
// next save are told in the user's words, naming the role and whom to ask,
// with no statement, the save as not made.
TEST_P(ClusterRefusal, ARightTakenAwayUnderAKeptConnectionIsToldInTheUsersWords)
{
    UsePasswordFile("vanta-right", 0600);
    {
        CArnwSession1 owner;
        ASSERT_TRUE(owner.OpenDatabase(server, "bop1", false)) << LastMessage();
        for (const char* sql : {"CREATE TABLE vq_test_rows (x BIGINT)", "GRANT ALL ON vq_test_rows TO vanta_pw"})
            ASSERT_TRUE(owner.Execute(sql)) << sql << ": " << LastMessage();
    }
    CArnwSession1::CloseKeptConnections();
    const auto read = [](CArnwSession1& s) {
        CArnwStatement* st = s.Prepare("SELECT count(*) FROM vq_test_rows");
        if (!st)
            return false;
        st->Reset();
        const bool ok = st->Step() == CArnwStatement::Row;
        st->Reset();
        return ok;
    };
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase("pg:vanta_pw", "bop1", false)) << LastMessage();
        ASSERT_TRUE(read(s)) << LastMessage();
    }
    std::string why;
    {
        CArnwSession1 owner;
        ASSERT_TRUE(owner.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(owner.Execute("REVOKE ALL ON vq_test_rows FROM vanta_pw")) << LastMessage();
    }
    const struct {
        int line;
        bool save;
    } cases[] = {{__LINE__, false}, {__LINE__, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase("pg:vanta_pw", "bop1", false)) << LastMessage();
        EXPECT_TRUE(s.IsKeptConnection());
        bool failed;
        if (c.save) {
            ASSERT_TRUE(s.BeginRecord((1LL << 41) + 5)) << LastMessage();
            s.Queue("INSERT INTO vq_test_rows VALUES (1)");
            failed = !s.Commit();
        } else {
            failed = !read(s);
        }
        ASSERT_TRUE(failed);
        const std::string message = LastMessage();
        EXPECT_EQ("ESD310", LastCode()) << message;
        for (const char* words : {"ロール「vanta_pw」", "権限", "管理者に"})
            EXPECT_NE(std::string::npos, message.find(words)) << words << " in " << message;
        for (const char* statement : {"SELECT", "INSERT", "cannot"})
            EXPECT_EQ(std::string::npos, message.find(statement)) << statement << " in " << message;
        EXPECT_EQ(c.save, message.find("この保存はされていません") != std::string::npos) << message;
    }
}

// Over TCP with TLS, as an office's server: a certificate that cannot be
// checked is told as such (the server answers), not as a server that is not
// running; an address that pg_hba.conf does not let in is named.
TEST_P(ClusterRefusal, ACertificateNotCheckedAndAnAddressNotLetInAreToldAsSuch)
{
    std::string address, why;
    if (!PgTestCluster::Get().EnableTls(&address, &why))
        GTEST_SKIP() << "no TLS on the test cluster: " << why;
    UsePasswordFile("vanta-right", 0600);
    const std::string folderOfCluster = PgTestCluster::Get().Folder();
    struct Case {
        int line;
        const char* server;
        const char* code;  // "" when it opens
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {__LINE__, "pg:vanta_tls", "", {}},
        // The certificate names localhost; the service's host is the address.
        {__LINE__, "pg:vanta_tls_addr", "ESD201",
         {"応答していますが、その証明書を確かめられませんでした", "host「" + address + "」",
          "接続サービスファイル（pg_service.conf）"}},
        {__LINE__, "pg:vanta_tls_noroot", "ESD201",
         {"応答していますが", "ルート証明書「" + folderOfCluster + "/no-root.crt」がありません",
          "接続サービスファイル（pg_service.conf）"}},
        // Only TLS is let in from there.
        {__LINE__, "pg:vanta_tls_plain", "ESD204",
         {"このコンピューター（アドレス 127.", "ロール「vanta_pw」", "データベース「bop1」",
          "暗号化なしで", "hostssl", "no pg_hba.conf entry"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        CArnwSession1 s;
        const bool opened = s.OpenDatabase(c.server, "bop1", false);
        const std::string message = opened ? std::string() : LastMessage();
        EXPECT_EQ(c.code, opened ? "" : LastCode()) << message;
        for (const std::string& w : c.words)
            EXPECT_NE(std::string::npos, message.find(w)) << w << " in " << message;
        if (!opened) {
            EXPECT_NE(std::string::npos, message.find("\n（")) << message;
            EXPECT_EQ(std::string::npos, message.find("サーバーが動いているか")) << message;
            EXPECT_EQ(std::string::npos, message.find("vanta-right")) << message;
            // A desktop has no source tree: the message says the step itself.
            EXPECT_EQ(std::string::npos, message.find("operations.md")) << message;
        }
    }
}

// The check of a certificate that could not be checked asks the server with
// no password at all (a server that asks for one has answered), so that no
// failed login of the office's role lands in the server's log at every start
// with a wrong host or root certificate (an administrator, or a tool that
// bans an address after failed logins, would see an attack that is not
// there). Where the environment gives a password (PGPASSWORD), the server is
// not asked: the certificate is named among what to check.
TEST_P(ClusterRefusal, ACertificateCheckLeavesNoFailedLoginOnTheServer)
{
    std::string address, why;
    if (!PgTestCluster::Get().EnableTls(&address, &why))
        GTEST_SKIP() << "no TLS on the test cluster: " << why;
    UsePasswordFile("vanta-right", 0600);
    const std::string log = PgTestCluster::Get().Folder() + "/server.log";
    const auto logSize = [&log] {
        struct stat st {};
        return ::stat(log.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0LL;
    };
    const long long before = logSize();
    const struct {
        int line;
        const char* password;  // PGPASSWORD, or none
        const char* code;
        const char* words;
    } cases[] = {
        {__LINE__, nullptr, "ESD201", "応答していますが、その証明書を確かめられませんでした"},
        {__LINE__, "vanta-right", "ESD060", "証明書（接続サービスの host の名前と sslrootcert のルート証明書）も確かめて"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line);
        if (c.password)
            ::setenv("PGPASSWORD", c.password, 1);
        CArnwSession1 s;
        const bool opened = s.OpenDatabase("pg:vanta_tls_addr", "bop1", false);
        ::unsetenv("PGPASSWORD");
        ASSERT_FALSE(opened);
        EXPECT_EQ(c.code, LastCode()) << LastMessage();
        EXPECT_NE(std::string::npos, LastMessage().find(c.words)) << LastMessage();
    }
    ::usleep(300 * 1000);  // what the server writes of the last of them
    std::ifstream in(log, std::ios::binary);
    in.seekg(before);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::string::npos, written.find("password authentication failed")) << written;
    EXPECT_EQ(std::string::npos, written.find("vanta_pw\"")) << written;
}

// A server is asked whether it answers once per program; one that did not
// answer is asked again at every connection, and refused each time.
TEST_P(ClusterRefusal, AServerThatDidNotAnswerIsAskedAgain)
{
    for (int round = 0; round < 2; ++round) {
        CGrauderPtr<CPravDataManage> manage;
        ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
        DbClearError();
        EXPECT_EQ(0, manage->Connect("pg:vanta_nowhere", 1)) << round;
        EXPECT_EQ("ESD060", LastCode()) << round;
        EXPECT_EQ(1, manage->Connect(server.c_str(), 1)) << round << ": " << LastMessage();
    }
}

// A cluster without the common database says that it has none yet and what
// makes one, not that the database's name may be wrong.
TEST_P(ClusterRefusal, AMissingCommonDatabaseSaysWhatMakesOne)
{
    ASSERT_TRUE(PgTestCluster::Get().Admin("DROP DATABASE vanta_common WITH (FORCE)"));
    CArnwSession1 s;
    EXPECT_FALSE(s.OpenCommon(server, false));
    EXPECT_EQ("ESD050", LastCode());
    EXPECT_NE(std::string::npos, LastMessage().find("共通データベース（vanta_common）がまだありません")) << LastMessage();
    EXPECT_NE(std::string::npos, LastMessage().find(" vanta-demo-server --server " + server + " ")) << LastMessage();
    EXPECT_EQ(std::string::npos, LastMessage().find("名前を確かめて")) << LastMessage();
    // A business-operator database that is missing still asks for its name.
    EXPECT_FALSE(s.OpenDatabase(server, "bop9", false));
    EXPECT_NE(std::string::npos, LastMessage().find("名前を確かめて")) << LastMessage();
}

VANTA_ON_CLUSTER(ClusterRefusal);
