// The session on a database file: opening, the key file, transactions and the
// stored forms of values.
#include "DbTestKit.h"
#include "storage/tests/kit/OpenFailures.h"
#include "storage/tests/kit/RecordSaves.h"

#include "storage/ArnwEngine.h"
#include "storage/ArnwSession.h"
#include "storage/DbValueCodec.h"
#include "platform/settings/Settings.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbtest;

namespace {

std::string Pragma(CArnwSession1& s, const char* name)
{
    CArnwStatement* st = s.Prepare(std::string("PRAGMA ") + name);
    st->Reset();
    std::string v = st->Step() == CArnwStatement::Row ? st->ColumnText(0) : "";
    st->Reset();
    return v;
}

}  // namespace

// Sessions on both engines, each on a database of its own.
class SessionOnEngines : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        VANTA_SKIP_WITHOUT_CLUSTER(GetParam());
        server = TestServer(GetParam(), folder.path);
    }
    TempFolder folder;
    std::string server;
};

TEST_P(SessionOnEngines, ADatabaseIsMadeOnlyWhenAskedAndOpensAgain)
{
    CArnwSession1 s;
    EXPECT_FALSE(s.OpenDatabase(server, "bop", false));
    EXPECT_EQ("ESD050", LastCode());
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true)) << LastMessage();
    EXPECT_EQ(GetParam() == Engine::Postgres, s.IsCluster());
    const std::string keyFile = s.GetKeyFile();
    struct stat st;
    ASSERT_EQ(0, ::stat(keyFile.c_str(), &st)) << keyFile;
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    s.Close();
    EXPECT_TRUE(s.OpenDatabase(server, "bop", false)) << LastMessage();
    EXPECT_EQ(keyFile, s.GetKeyFile());
    EXPECT_EQ(1, s.HasDatabase("bop"));
    EXPECT_EQ(0, s.HasDatabase("other"));
    s.Close();
    const char* refused[] = {"", "../bop", "a b", "-bop"};
    for (const char* name : refused) {
        EXPECT_FALSE(s.OpenDatabase(server, name, true)) << name;
        EXPECT_EQ("ESD070", LastCode()) << name;
    }
}

TEST(Session, NewDatabaseGetsWalForeignKeysAndAnOwnerOnlyKeyFile)
{
    TempFolder folder;
    const std::string file = DbDatabaseFile(folder.path, "bop");
    CArnwSession1 s;
    ASSERT_TRUE(s.Open(file, true)) << LastMessage();
    EXPECT_EQ("wal", Pragma(s, "journal_mode"));
    EXPECT_EQ("1", Pragma(s, "foreign_keys"));
    const std::string keyFile = s.GetKeyFile();
    struct stat st;
    ASSERT_EQ(0, ::stat(keyFile.c_str(), &st)) << keyFile;
    EXPECT_EQ(0600u, st.st_mode & 0777u);
    EXPECT_EQ(32, st.st_size);
    s.Close();

    // An existing database opens without create; a missing one does not.
    EXPECT_TRUE(s.Open(file, false)) << LastMessage();
    s.Close();
    EXPECT_FALSE(s.Open(DbDatabaseFile(folder.path, "other"), false));
    EXPECT_EQ("ESD050", LastCode());
}

TEST(Session, AFileThatIsNoDatabaseIsRefused)
{
    TempFolder folder;
    const std::string file = DbDatabaseFile(folder.path, "junk");
    WriteFile(file, std::string(4096, 'x'));
    CArnwSession1 s;
    EXPECT_FALSE(s.Open(file, false));
    EXPECT_EQ("ESD320", LastCode());
}

// A file cut short by a damaged disk or a failed copy is no database either,
// and is left as it is: the engine would take an empty or nearly empty file
// for a new database and make its tables in it, so that a business-operator
// database or the common database would open empty as if all were well.
TEST(Session, AFileCutBeforeItsDatabaseHeaderIsRefusedAndLeftAsItIs)
{
    const struct {
        int line;
        std::string content;
    } cases[] = {
        // The last is the header's text without its closing zero byte.
        {__LINE__, ""},
        {__LINE__, "SQLite"},
        {__LINE__, "SQLite format 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        for (const std::string& file : {DbDatabaseFile(folder.path, "cut"), DbCommonFile(folder.path)}) {
            WriteFile(file, c.content);
            // The common database is opened as the layer opens it: made when missing, without a key.
            const bool common = file == DbCommonFile(folder.path);
            CArnwSession1 s;
            EXPECT_FALSE(s.Open(file, common, !common));
            EXPECT_EQ("ESD320", LastCode());
            EXPECT_NE(std::string::npos, LastMessage().find(file)) << LastMessage();
            struct stat st {};
            ASSERT_EQ(0, ::stat(file.c_str(), &st));
            EXPECT_EQ(static_cast<off_t>(c.content.size()), st.st_size);
        }
    }
}

TEST_P(SessionOnEngines, NestedTransactionsCommitOnlyAtTheOutermostLevel)
{
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true));
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"A\" INTEGER)"));
    ASSERT_TRUE(s.Begin());
    ASSERT_TRUE(s.Begin());
    ASSERT_TRUE(s.Execute("INSERT INTO \"T\" VALUES (?)", {CArnwValue::Int(1)}));
    EXPECT_TRUE(s.Commit());
    EXPECT_EQ(1, s.TransactionDepth());
    EXPECT_TRUE(s.Commit());
    EXPECT_EQ(1, TableRowCount(s, "T"));
}

// A table exists under its exact name only, and a view is no table; on
// SQLite the engine's own tables count as its schema lists them (the
// sequence table is among its rows, the schema table itself is not), and a
// table of the session's temporary schema is not one of the database's.
TEST_P(SessionOnEngines, ATableExistsUnderItsExactNameAndAViewIsNone)
{
    const bool sqlite = GetParam() == Engine::Sqlite;
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true));
    ASSERT_TRUE(s.Execute("CREATE TABLE \"RvShown\" (\"A\" INTEGER)"));
    ASSERT_TRUE(s.Execute("CREATE VIEW \"RvSeen\" AS SELECT \"A\" FROM \"RvShown\""));
    if (sqlite) {
        ASSERT_TRUE(s.Execute("CREATE TABLE \"RvNumbered\" (\"N\" INTEGER PRIMARY KEY AUTOINCREMENT)"));
        ASSERT_TRUE(s.Execute("CREATE TEMP TABLE \"RvPassing\" (\"A\" INTEGER)"));
    }
    const struct {
        int line;
        const char* name;
        bool onSqlite, onCluster;
    } cases[] = {
        {__LINE__, "RvShown", true, true},
        {__LINE__, "rvshown", false, false},
        {__LINE__, "RVSHOWN", false, false},
        {__LINE__, "RvSeen", false, false},
        {__LINE__, "RvMissing", false, false},
        {__LINE__, "", false, false},
        {__LINE__, "sqlite_sequence", true, false},
        {__LINE__, "sqlite_master", false, false},
        {__LINE__, "sqlite_schema", false, false},
        {__LINE__, "RvPassing", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.name);
        EXPECT_EQ(sqlite ? c.onSqlite : c.onCluster, s.TableExists(c.name) == ArnwAnswer::Yes);
    }
}

// Two sessions held at once on one database keep a connection each when
// they close, and two sessions opened at once again take both, each seeing
// what the other wrote: neither connects anew.
TEST_P(SessionOnEngines, SessionsHeldAtOnceOnADatabaseKeepAConnectionEach)
{
    CArnwSession1::CloseKeptConnections();
    {
        CArnwSession1 made;
        ASSERT_TRUE(made.OpenDatabase(server, "bop", true)) << LastMessage();
        ASSERT_TRUE(made.Execute("CREATE TABLE \"T\" (\"A\" INTEGER)"));
    }
    CArnwSession1::CloseKeptConnections();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        auto list = std::make_unique<CArnwSession1>();
        auto record = std::make_unique<CArnwSession1>();
        ASSERT_TRUE(list->OpenDatabase(server, "bop", false)) << LastMessage();
        ASSERT_TRUE(record->OpenDatabase(server, "bop", false)) << LastMessage();
        EXPECT_EQ(round > 0, list->IsKeptConnection());
        EXPECT_EQ(round > 0, record->IsKeptConnection());
        ASSERT_TRUE(record->Execute("INSERT INTO \"T\" VALUES (?)", {CArnwValue::Int(round)}));
        EXPECT_EQ(round + 1, TableRowCount(*list, "T"));
        ASSERT_TRUE(list->Execute("INSERT INTO \"T\" VALUES (?)", {CArnwValue::Int(10 + round)}));
        EXPECT_EQ(round + 2, TableRowCount(*record, "T"));
        ASSERT_TRUE(list->Execute("DELETE FROM \"T\" WHERE \"A\" >= 10"));
        // Closed in either order, each keeps its own.
        if (round % 2 == 0) {
            record.reset();
            list.reset();
        } else {
            list.reset();
            record.reset();
        }
    }
    CArnwSession1::CloseKeptConnections();
}

// A failed write, or an inner rollback, dooms the whole transaction: the
// outer commit rolls back and says so.
TEST_P(SessionOnEngines, AFailedWriteDoomsTheTransaction)
{
    struct Case {
        const char* name;
        std::function<void(CArnwSession1&)> spoil;
    };
    const Case cases[] = {
        {"failed statement", [](CArnwSession1& s) { EXPECT_FALSE(s.Execute("INSERT INTO \"Missing\" VALUES (1)")); }},
        {"inner rollback",
         [](CArnwSession1& s) {
             s.Begin();
             s.Rollback();
         }},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop" + std::to_string(++made), true));
        ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"A\" INTEGER)"));
        ASSERT_TRUE(s.Begin());
        ASSERT_TRUE(s.Execute("INSERT INTO \"T\" VALUES (1)"));
        c.spoil(s);
        EXPECT_TRUE(s.IsDoomed());
        EXPECT_FALSE(s.Commit());
        EXPECT_EQ(0, s.TransactionDepth());
        EXPECT_EQ(0, TableRowCount(s, "T"));
    }
}

// A statement after which the engine rolled the transaction back by itself
// (SQLite after an I/O error or a full disk, here at a trigger's word; the
// server after any failure) dooms the transaction, also when the caller does
// not look at its result. Nothing runs in it after that, where each
// statement would be committed on its own, and its commit stores nothing.
// The failure reported is the first one.
TEST_P(SessionOnEngines, NothingRunsInATransactionThatTheEngineRolledBack)
{
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true));
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"A\" INTEGER)"));
    for (const std::string& sql : FailingInsertsSql(GetParam(), "T", "NEW.\"A\" = 2"))
        ASSERT_TRUE(s.Execute(sql)) << LastMessage();
    ASSERT_TRUE(s.Begin());
    CArnwStatement* insert = s.Prepare("INSERT INTO \"T\" VALUES (?)");
    ASSERT_NE(nullptr, insert) << LastMessage();
    EXPECT_TRUE(insert->Run({CArnwValue::Int(1)}));
    insert->Run({CArnwValue::Int(2)});
    const std::string reason = LastMessage();
    EXPECT_NE(std::string::npos, reason.find("injected")) << reason;
    EXPECT_TRUE(s.IsDoomed());
    EXPECT_FALSE(insert->Run({CArnwValue::Int(3)}));
    EXPECT_FALSE(s.Execute("INSERT INTO \"T\" VALUES (4)"));
    EXPECT_FALSE(s.Commit());
    EXPECT_EQ(reason, LastMessage());
    EXPECT_EQ(0, s.TransactionDepth());
    EXPECT_EQ(0, TableRowCount(s, "T"));
}

TEST_P(SessionOnEngines, EncipheredColumnsAreSealedAndOpenAgain)
{
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true));
    const std::string plain = U8(u8"東京都千代田区");
    CArnwValue sealed;
    ASSERT_TRUE(s.StoreText("CmENEA_Jyusyo1", plain, sealed));
    EXPECT_EQ(CArnwValue::Blob, sealed.GetKind());
    EXPECT_EQ(std::string::npos, sealed.GetBytes().find(plain));
    std::string back;
    bool isNull = true;
    ASSERT_TRUE(s.LoadText("CmENEA_Jyusyo1", sealed, back, isNull));
    EXPECT_FALSE(isNull);
    EXPECT_EQ(plain, back);

    // Two seals of one text differ (fresh nonces); a plain column stays plain.
    CArnwValue again, open;
    ASSERT_TRUE(s.StoreText("CmEN16_KomonsakiName", plain, again));
    EXPECT_NE(sealed.GetBytes(), again.GetBytes());
    ASSERT_TRUE(s.StoreText("KomonsakiCode", "A-1", open));
    EXPECT_EQ(CArnwValue::Str("A-1"), open);

    // A damaged box is an error, never garbage.
    std::string bytes = sealed.GetBytes();
    bytes.back() ^= 1;
    EXPECT_FALSE(s.LoadText("CmENEA_Jyusyo1", CArnwValue::Bytes(bytes), back, isNull));
    EXPECT_EQ("ESE030", LastCode());
}

TEST(Session, ColumnKindsFollowThePrefixes)
{
    const struct {
        const char* column;
        int kind;
    } cases[] = {{"CmEN64_Name", 1}, {"CmEN16_KomonsakiName", 2}, {"CmENEA_Value", 3}, {"KomonsakiCode", 0},
                 {"CmEN32_Name", 0}, {"cmenea_Value", 0},         {"CmENEA", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.kind, ArnwGetColumnKind(c.column)) << c.column;
}

// A lost or unsafe key file is a clear error when an enciphered column is used.
TEST(Session, KeyFileProblemsAreClearErrors)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& keyFile)> spoil;
        const char* code;
    };
    const Case cases[] = {
        {"missing", [](const std::string& k) { ::unlink(k.c_str()); }, "ESE010"},
        {"readable by others", [](const std::string& k) { ::chmod(k.c_str(), 0644); }, "ESE020"},
        {"wrong size",
         [](const std::string& k) {
             WriteFile(k, "short");
             ::chmod(k.c_str(), 0600);
         },
         "ESE020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string file = DbDatabaseFile(folder.path, "bop");
        CArnwSession1 s;
        ASSERT_TRUE(s.Open(file, true));
        CArnwValue sealed;
        ASSERT_TRUE(s.StoreText("CmENEA_X", "secret", sealed));
        const std::string keyFile = s.GetKeyFile();
        s.Close();
        c.spoil(keyFile);
        ASSERT_TRUE(s.Open(file, false));
        std::string back;
        bool isNull;
        EXPECT_FALSE(s.LoadText("CmENEA_X", sealed, back, isNull));
        EXPECT_EQ(c.code, LastCode());
        EXPECT_NE(std::string::npos, LastMessage().find(keyFile)) << LastMessage();
    }
}

// The failures that a user meets in the record list and an administrator
// mends are told in the system's own text: which file or folder, what is
// wrong with it and what to do.
TEST(Session, TheFailuresAUserMeetsSayWhatAndWhatToDoInJapanese)
{
    TempFolder folder;
    const std::string file = DbDatabaseFile(folder.path, "bop");
    CArnwValue sealed;
    std::string keyFile;
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.Open(file, true));
        ASSERT_TRUE(s.StoreText("CmENEA_X", "secret", sealed));
        keyFile = s.GetKeyFile();
    }
    const std::string missingServer = folder.path + "/gone";
    const std::string notADatabase = DbDatabaseFile(folder.path, "plain");
    WriteFile(notADatabase, "not a database at all");
    struct Case {
        int line;
        std::function<bool()> fail;
        const char* code;
        std::string text;
    } cases[] = {
        {__LINE__,
         [&] {
             ::chmod(keyFile.c_str(), 0644);
             CArnwSession1 s;
             std::string back;
             bool isNull;
             return s.Open(file, false) && s.LoadText("CmENEA_X", sealed, back, isNull);
         },
         "ESE020",
         "鍵ファイル「" + keyFile +
             "」は安全ではありません。このユーザーの持ち物にし、持ち主だけが読めるように（モード 0600）直してください。"},
        {__LINE__,
         [&] {
             ::unlink(keyFile.c_str());
             CArnwSession1 s;
             std::string back;
             bool isNull;
             return s.Open(file, false) && s.LoadText("CmENEA_X", sealed, back, isNull);
         },
         "ESE010",
         "データベースの鍵ファイル「" + keyFile +
             "」がありません。このデータベースを作ったパソコンの鍵フォルダーから、同じ名前の鍵ファイルをここへコピーして"
             "ください。"},
        {__LINE__, [&] { return DbCheckServerFolder(missingServer, "Test"); }, "ESD060",
         "サーバーのフォルダー「" + missingServer +
             "」がありません。設定のサーバー（キー「Common\\Vorrine」の値「Server」）を確かめてください。"},
        {__LINE__,
         [&] {
             CArnwSession1 s;
             return s.Open(DbDatabaseFile(folder.path, "absent"), false);
         },
         "ESD050",
         "データベース「" + DbDatabaseFile(folder.path, "absent") +
             "」がありません。サーバーのフォルダーとデータベースの名前を確かめてください。"},
        {__LINE__,
         [&] {
             CArnwSession1 s;
             return s.Open(notADatabase, false);
         },
         "ESD320",
         "ファイル「" + notADatabase +
             "」はデータベースではありません（データベースの見出しで始まっていません）。壊れているか、ほかのファイルです。"
             "サーバーのフォルダーのファイルを確かめてください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        DbClearError();
        EXPECT_FALSE(c.fail());
        EXPECT_EQ(LastCode(), c.code);
        EXPECT_EQ(LastMessage(), c.text);
    }
}

// Each database of a data folder that does not open, through the data-model
// base's open, is told in the layer's words: the file or folder named, what
// is wrong and what to do, with its own code (the engine's English with no
// file named, or the code of "not on the server", before).
class DatabaseThatDoesNotOpen : public ServerFixture {};

TEST_F(DatabaseThatDoesNotOpen, IsToldInTheUsersWordsByTheDataModelsOpen)
{
    const std::string file = DbDatabaseFile(server, "bop1");
    SoundDatabase sound(folder.path, file);
    ASSERT_TRUE(sound.Taken());
    for (const OpenFailure& f : OpenFailures()) {
        if (f.otherUser && ::geteuid() != 0) {
            std::printf("skipped without root: %s\n", f.what);
            continue;
        }
        auto m = NewModel();
        sound.Make(f);
        const OpenOutcome o = OpenInChild(f.otherUser, [&] { return std::to_string(m->DBOpen()); });
        sound.Restore();
        EXPECT_EQ("0", o.answer) << f.what;
        ExpectOpenFailure(f, o, server, file);
    }
    // The sound database opens again.
    EXPECT_EQ(1, NewModel()->DBOpen()) << LastMessage();
}

TEST(Session, PasswordsAreSaltedHashes)
{
    std::string a, b;
    ASSERT_TRUE(DbHashPassword("secret", a));
    ASSERT_TRUE(DbHashPassword("secret", b));
    EXPECT_NE(a, b);
    EXPECT_EQ(std::string::npos, a.find("secret"));
    EXPECT_TRUE(DbCheckPassword("secret", a));
    EXPECT_FALSE(DbCheckPassword("Secret", a));
    EXPECT_FALSE(DbCheckPassword("", a));
}

// --- stored forms ------------------------------------------------------------------------

TEST(StoredForms, AmountsAreDecimalTextAndReadBack)
{
    const char* cases[] = {"0", "-1234.5", "0.000000000001", "12345678901234567890123456", "100"};
    for (const char* text : cases) {
        CCmxIsValueBCD v(text);
        const std::string stored = DbAmountText(v);
        EXPECT_EQ(text, stored);
        CCmxIsValueBCD back;
        ASSERT_TRUE(DbAmountFromText(stored, back, "test"));
        EXPECT_TRUE(back == v) << text;
        EXPECT_FALSE(back.IsNull());
    }
    // Nor more fraction digits than an amount keeps (12): they would be cut
    // off unseen, not read.
    for (const char* bad : {"", "12abc", "1e5", "1,000", " 1", "\t1", "1\n", "0.0000000000001", "1.1234567890123"}) {
        CCmxIsValueBCD back;
        EXPECT_FALSE(DbAmountFromText(bad, back, "test")) << bad;
    }
}

TEST(StoredForms, DatesKeepTheirPrecisionAndExplicitEra)
{
    struct Case {
        const char* name;
        CCmxIsValueFmDate date;
        const char* stored;
    };
    const Case cases[] = {
        {"day", CCmxIsValueFmDate(2024, 3, 15), "2024-03-15"},
        {"year and month", CCmxIsValueFmDate(CMX_GENGO_REIWA, 6, 3, FMDATE_FLAG_NONE), "2024-03"},
        {"year", CCmxIsValueFmDate(CMX_GENGO_REIWA, 6, FMDATE_FLAG_NONE), "2024"},
        {"Reiwa 1 as a year", CCmxIsValueFmDate(CMX_GENGO_REIWA, 1, FMDATE_FLAG_NONE), "2019@R"},
        {"Heisei 31 as a year", CCmxIsValueFmDate(CMX_GENGO_HEISEI, 31, FMDATE_FLAG_NONE), "2019"},
        {"Showa 1 December", CCmxIsValueFmDate(CMX_GENGO_SHOWA, 1, 12, FMDATE_FLAG_NONE), "1926-12@S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.date.IsNull());
        EXPECT_EQ(c.stored, DbDateText(c.date));
        CCmxIsValueFmDate back;
        ASSERT_TRUE(DbDateFromText(c.stored, back, "test"));
        EXPECT_TRUE(back == c.date);
        EXPECT_EQ(c.date.Date().GetPrecision(), back.Date().GetPrecision());
        EXPECT_EQ(c.date.Date().GetReki(), back.Date().GetReki());
    }
    for (const char* bad : {"2024-02-30", "2024-13", "24-03-01", "2024/03/01", "2024@X", "2024-03-15@R"}) {
        CCmxIsValueFmDate back;
        EXPECT_FALSE(DbDateFromText(bad, back, "test")) << bad;
    }
}

TEST(StoredForms, TextsTravelAsUtf8)
{
    std::string utf8;
    ASSERT_TRUE(DbTextToUtf8("申告", utf8, "test"));  // CP932 literal
    EXPECT_EQ(U8(u8"申告"), utf8);
    CString back;
    ASSERT_TRUE(DbTextFromUtf8(utf8, back, "test"));
    EXPECT_EQ(CString("申告"), back);
    // A broken CP932 text is refused, and the message names no value.
    EXPECT_FALSE(DbTextToUtf8("\x82", utf8, "item 7"));
    EXPECT_NE(std::string::npos, LastMessage().find("item 7"));
    EXPECT_FALSE(DbTextFromUtf8(U8(u8"\U0001F600"), back, "item 7"));
}

// Between BeginRead and EndRead every statement sees one committed state; a
// write cannot begin inside it.
TEST_P(SessionOnEngines, AReadOfOneSnapshotDoesNotSeeLaterCommits)
{
    CArnwSession1 writer, reader;
    ASSERT_TRUE(writer.OpenDatabase(server, "bop", true)) << LastMessage();
    ASSERT_TRUE(writer.Execute("CREATE TABLE \"T\" (\"V\" INTEGER)"));
    ASSERT_TRUE(writer.Execute("INSERT INTO \"T\" (\"V\") VALUES (1)"));
    ASSERT_TRUE(reader.OpenDatabase(server, "bop", false)) << LastMessage();

    ASSERT_TRUE(reader.BeginRead()) << LastMessage();
    ASSERT_TRUE(writer.Execute("INSERT INTO \"T\" (\"V\") VALUES (2)"));  // after the snapshot began
    EXPECT_EQ(1, TableRowCount(reader, "T"));
    EXPECT_FALSE(reader.Begin());
    EXPECT_EQ("ESA050", LastCode());
    ASSERT_TRUE(reader.BeginRead());  // nested: the same snapshot
    EXPECT_EQ(1, TableRowCount(reader, "T"));
    ASSERT_TRUE(reader.EndRead());
    EXPECT_EQ(1, TableRowCount(reader, "T"));
    ASSERT_TRUE(reader.EndRead());
    EXPECT_EQ(2, TableRowCount(reader, "T"));
    EXPECT_FALSE(reader.EndRead());
    EXPECT_TRUE(reader.Begin()) << LastMessage();
    EXPECT_TRUE(reader.Commit());
}

// A child forked from a program in the middle of a write inherits its
// session: on a cluster the very connection, with the parent's insert sent
// ahead and not yet answered. Nothing of it serves the child, and nothing
// the child does with it reaches the server or ends the parent's session:
// the parent commits its write after the child has gone. The same session
// object opened again in the child has a connection of its own. The
// child's exit code is the line of the first check that failed.
TEST_P(SessionOnEngines, AForkedChildNeitherUsesNorEndsItsParentsSession)
{
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(server, "bop", true)) << LastMessage();
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"V\" INTEGER)"));
    CArnwStatement* count = s.Prepare("SELECT COUNT(*) FROM \"T\"");
    ASSERT_TRUE(count);
    ASSERT_TRUE(s.Begin());
    ASSERT_TRUE(s.Queue("INSERT INTO \"T\" (\"V\") VALUES (?)", {CArnwValue::Int(1)}));
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int failed = 0;
        const auto refused = [&failed](int line, bool ok) {
            if (!failed && !(ok && LastCode() == "ESD080"))
                failed = line % 256 ? line % 256 : 255;
        };
        if (s.IsOpen())
            failed = __LINE__ % 256;
        refused(__LINE__, !s.Execute("INSERT INTO \"T\" (\"V\") VALUES (2)"));
        refused(__LINE__, count->Step() == CArnwStatement::Error);
        refused(__LINE__, !s.Prepare("SELECT 1"));
        refused(__LINE__, !s.Flush());
        refused(__LINE__, !s.Commit());
        refused(__LINE__, !s.Rollback());
        refused(__LINE__, s.TableExists("T") == ArnwAnswer::Failed);
        refused(__LINE__, s.TryServerLock(77) == -1);
        if (!failed && s.HoldsServerLock(77) != 0)
            failed = __LINE__ % 256;
        s.Close();
        // Opened anew: the parent's write is not committed yet.
        if (!failed && !s.OpenDatabase(server, "bop", false))
            failed = __LINE__ % 256;
        if (!failed && TableRowCount(s, "T") != 0)
            failed = __LINE__ % 256;
        s.Close();
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the line (modulo 256) of the child's first failed check";
    EXPECT_TRUE(s.IsOpen());
    EXPECT_TRUE(s.Commit()) << LastMessage();
    EXPECT_EQ(1, TableRowCount(s, "T"));
}

// A data folder's log (the -wal beside a database) past its bound is
// emptied after a commit once no read holds it. A read of one snapshot that
// does hold it (here another connection of this program) delays no commit:
// the checkpoint gives up at once (it waited a tenth of the write wait
// holding the write lock, and the saves of every program waited behind it).
// After a try that failed no connection of the database tries again for a
// fifth of a second, also another one (another program's); the first commit
// after that, the read ended, empties the log.
class LogBound : public ::testing::Test {
protected:
    void SetUp() override { CArnwSession1::CloseKeptConnections(); }
    void TearDown() override
    {
        CArnwSession1::CloseKeptConnections();
        ArnwSetLogBoundBytes(0);
        ArnwSetWriteWaitMilliseconds(0);
    }
    TempFolder folder;
};

TEST_F(LogBound, ALogPastItsBoundIsEmptiedAfterACommitThatNoReadHoldsOff)
{
    const long long bound = 256 * 1024;
    ArnwSetLogBoundBytes(bound);
    ArnwSetWriteWaitMilliseconds(3000);  // a checkpoint waited 0.3 seconds
    CArnwSession1 writer, other, reader;
    ASSERT_TRUE(writer.OpenDatabase(folder.path, "bop", true)) << LastMessage();
    ASSERT_TRUE(writer.Execute("CREATE TABLE \"T\" (\"V\" TEXT)"));
    ASSERT_TRUE(other.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    ASSERT_TRUE(reader.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    const std::string log = DbNativePath(DbDatabaseFile(folder.path, "bop")) + "-wal";
    const auto logSize = [&log] {
        struct stat st;
        return ::stat(log.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1LL;
    };
    // Rows of 2,000 bytes in one write of a session; the seconds its commit took.
    const auto write = [](CArnwSession1& s, int rows) {
        EXPECT_TRUE(s.Begin()) << LastMessage();
        for (int i = 0; i < rows; ++i)
            EXPECT_TRUE(s.Execute("INSERT INTO \"T\" (\"V\") VALUES (?)", {CArnwValue::Str(std::string(2000, 'v'))}));
        const double start = MonotonicSeconds();
        EXPECT_TRUE(s.Commit()) << LastMessage();
        return MonotonicSeconds() - start;
    };
    ASSERT_TRUE(reader.BeginRead()) << LastMessage();
    EXPECT_EQ(0, TableRowCount(reader, "T"));
    EXPECT_LT(write(writer, 200), 0.25);  // some 400 KB of pages: past the bound
    const double failed = MonotonicSeconds();
    EXPECT_GT(logSize(), bound);
    ASSERT_TRUE(reader.EndRead());
    // Nothing holds the log now, but the other connection does not try
    // within the fifth of a second.
    EXPECT_LT(write(other, 1), 0.25);
    if (MonotonicSeconds() - failed >= 0.2)
        GTEST_SKIP() << "the commit of one row took a fifth of a second here: too slow a machine for this test's moments";
    EXPECT_GT(logSize(), bound);
    ::usleep(250 * 1000);
    write(other, 1);
    EXPECT_EQ(0, logSize());
    EXPECT_EQ(202, TableRowCount(reader, "T"));
}

// The layer makes a database and its companions for their owner only, and
// keeps the key out of the server folder: a copy of the folder opens no
// enciphered column. A key of the older layout beside the file is moved.
TEST(Session, ServerFilesArePrivateAndTheKeyIsNotInTheServerFolder)
{
    TempFolder folder;
    const mode_t mask = ::umask(022);
    CVorrCommonDatabase common;
    ASSERT_EQ(1, common.Open(folder.path.c_str(), 1)) << LastMessage();
    ASSERT_EQ(1, common.CreateDatabase("bop1", "Bop One", 1)) << LastMessage();
    const std::string file = DbDatabaseFile(folder.path, "bop1");
    CArnwSession1 s;
    ASSERT_TRUE(s.Open(file, false));
    CArnwValue sealed;
    ASSERT_TRUE(s.StoreText("CmENEA_X", "secret", sealed));
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"V\" BLOB)"));  // the WAL files now exist
    ::umask(mask);
    for (const std::string& f : {DbCommonFile(folder.path), file, file + "-wal", file + "-shm"}) {
        struct stat st {};
        ASSERT_EQ(0, ::stat(f.c_str(), &st)) << f;
        EXPECT_EQ(0600u, st.st_mode & 0777u) << f;
    }
    const std::string keyFile = s.GetKeyFile();
    EXPECT_EQ(0u, keyFile.find(DbKeyFolder() + "/")) << keyFile;
    EXPECT_NE(0u, keyFile.find(folder.path)) << keyFile;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        EXPECT_EQ(std::string::npos, entry.path().string().find(".key")) << entry.path();
    s.Close();

    // The folder copied elsewhere, without the machine's key folder: the
    // enciphered value does not open.
    TempFolder copy, otherMachine;
    std::filesystem::copy(folder.path, copy.path,
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    std::string plain;
    bool isNull;
    {
        EnvScope keys("VANTA_KEY_DIR", otherMachine.path.c_str());
        CArnwSession1 thief;
        ASSERT_TRUE(thief.Open(DbDatabaseFile(copy.path, "bop1"), false)) << LastMessage();
        EXPECT_FALSE(thief.LoadText("CmENEA_X", sealed, plain, isNull));
        EXPECT_EQ("ESE010", LastCode());
        thief.Close();
    }

    // A database of the older layout: its key beside the file moves into the
    // key folder when it is opened, and the values still open.
    CArnwEncryptionKey legacy;
    const std::string old = DbDatabaseFile(folder.path, "old");
    ASSERT_TRUE(legacy.CreateFile(DbLegacyKeyFile(old)));
    {
        CArnwSession1 plainDb;
        ASSERT_TRUE(plainDb.Open(old, true, false));
    }
    std::string sealedOld;
    ASSERT_TRUE(legacy.Encipher("old secret", sealedOld));
    CArnwSession1 moved;
    ASSERT_TRUE(moved.Open(old, false)) << LastMessage();
    EXPECT_FALSE(std::filesystem::exists(DbLegacyKeyFile(old)));
    EXPECT_EQ(0u, moved.GetKeyFile().find(DbKeyFolder() + "/")) << moved.GetKeyFile();
    ASSERT_TRUE(moved.LoadText("CmENEA_X", CArnwValue::Bytes(sealedOld), plain, isNull)) << LastMessage();
    EXPECT_EQ("old secret", plain);
}

// Without VANTA_KEY_DIR and a shared folder, the keys lie in the folder of
// the settings that VANTA_SETTINGS_DIR names (the other placements:
// KeyPlaceTest.cpp).
TEST(Session, KeysLieInTheNamedSettingsFolder)
{
    TempFolder folder;
    EnvScope keys("VANTA_KEY_DIR", nullptr);
    EnvScope settings("VANTA_SETTINGS_DIR", folder.path.c_str());
    const std::string machine = SettingsFilePath(SettingsRoot::Machine);
    EXPECT_EQ(machine.substr(0, machine.rfind('/')) + "/keys", DbKeyFolder());
}

VANTA_ON_BOTH_ENGINES(SessionOnEngines);
