// Record locks between processes: a held lock keeps others away, a dead
// holder's lock is taken over, and the lock tells who holds it. The other
// process is a forked child that opens the database on its own.
#include "DbTestKit.h"
#include "storage/ArnwPostgres.h"
#include "storage/tests/kit/LockingChild.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace dbtest;

// A record of "bop1" and the database object of this program on it.
template <class Base>
class RecordLockFixture : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, manage.Out()));
        ASSERT_EQ(1, manage->OpenBusiness("SYOTOKU", "Rv52"));
        ASSERT_EQ(1, manage->Connect(this->server.c_str()));
        ASSERT_EQ(1, manage->OpenDatabase("bop1", db.Out())) << LastMessage();
        ASSERT_EQ(1, db->CreateData(&key));
    }
    // The lock of a holder that was killed: at once in a data folder, as soon
    // as the server has seen the connection go on a cluster.
    int LockOnceFree(CGrauderPtr<CPravDataLock>& lock)
    {
        for (int i = 0; i < 100; ++i) {
            if (db->Lock(key, lock.Out()))
                return 1;
            if (LastCode() != "ESD010")
                return 0;
            ::usleep(50 * 1000);
        }
        return 0;
    }
    CGrauderPtr<CPravDataManage> manage;
    CGrauderPtr<CPravDatabase> db;
    long key = 0;
};

// Record locks on both engines.
class RecordLock : public RecordLockFixture<EngineFixture> {};
// The locks of a data folder, bytes of its database file.
class FolderRecordLock : public RecordLockFixture<ServerFixture> {};

TEST_P(RecordLock, ALockOfThisProgramIsNotTakenTwice)
{
    CGrauderPtr<CPravDataLock> first, second;
    ASSERT_EQ(1, db->Lock(key, first.Out())) << LastMessage();
    EXPECT_EQ(0, db->Lock(key, second.Out()));
    EXPECT_EQ("ESD020", LastCode());
    EXPECT_FALSE(second);
    first.Reset();
    EXPECT_EQ(1, db->Lock(key, second.Out()));
}

TEST_P(RecordLock, AMissingRecordCannotBeLocked)
{
    CGrauderPtr<CPravDataLock> lock;
    EXPECT_EQ(0, db->Lock(key + 1, lock.Out()));
    EXPECT_EQ("ESD040", LastCode());
    EXPECT_EQ(0, db->Exists(key + 1));
    EXPECT_EQ("ESD040", LastCode());
}

TEST_P(RecordLock, AnotherProcessCannotLockOrWriteALockedRecord)
{
    LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());
    CGrauderPtr<CPravDataLock> lock;
    EXPECT_EQ(0, db->Lock(key, lock.Out()));
    EXPECT_EQ("ESD010", LastCode());

    // Nor write it: the writer's transaction needs the record.
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen());
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    EXPECT_EQ(0, m->StartTransaction());
    EXPECT_EQ("ESD010", LastCode());
    EXPECT_EQ(0, m->GroupModelWrite("MainData"));
    EXPECT_EQ("ESD010", LastCode());
    EXPECT_EQ(1, m->RollBack());

    // Records the child did not lock stay free.
    long other = 0;
    ASSERT_EQ(1, db->CreateData(&other));
    EXPECT_EQ(1, db->Lock(other, lock.Out()));

    child.Finish();
    EXPECT_EQ(1, LockOnceFree(lock)) << LastMessage();
}

TEST_P(RecordLock, TheLockOfAKilledHolderIsTakenOver)
{
    LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());
    CGrauderPtr<CPravDataLock> lock;
    ASSERT_EQ(0, db->Lock(key, lock.Out()));
    EXPECT_EQ("ESD010", LastCode());
    child.Kill();
    EXPECT_EQ(1, LockOnceFree(lock)) << LastMessage();
}

// A program keeps the descriptors of its unlocked records for the next
// lock; a child forked from it shares them, and a lock taken on one of them
// would be its parent's too. The child's lock keeps the parent away, as any
// other program's.
TEST_P(RecordLock, AChildOfAProgramThatLockedBeforeIsAnotherProgram)
{
    {
        CGrauderPtr<CPravDataLock> before;
        ASSERT_EQ(1, db->Lock(key, before.Out())) << LastMessage();
    }
    LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());
    CGrauderPtr<CPravDataLock> lock;
    EXPECT_EQ(0, db->Lock(key, lock.Out()));
    EXPECT_EQ("ESD010", LastCode());
}

// A child forked while this program holds a record shares its connection
// (on a cluster, the session that holds the lock) and its lock objects. The
// child is another program all the same: what it inherited refuses to run,
// its own opening finds the record held by another program, and letting go
// of what it inherited ends neither the parent's lock nor its connection
// (nothing went down it). The child's exit code names the first check that
// failed.
TEST_P(RecordLock, AChildForkedFromTheHolderIsAnotherProgram)
{
    CGrauderPtr<CPravDataLock> lock;
    ASSERT_EQ(1, db->Lock(key, lock.Out())) << LastMessage();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int failed = 0;
        const auto check = [&failed](int step, bool ok) {
            if (!failed && !ok)
                failed = step;
        };
        // What it inherited: the parent's lock is not its own, and no
        // statement runs on the parent's connection.
        check(1, !lock->IsAlive());
        CGrauderPtr<CPravDataLock> again;
        check(2, db->Lock(key, again.Out()) == 0 && LastCode() == "ESD080" && !again);
        long other = 0;
        check(3, db->CreateData(&other) == 0 && LastCode() == "ESD080");
        // Its own opening: the record is another program's.
        {
            CGrauderPtr<CPravDataManage> ownManage;
            CGrauderPtr<CPravDatabase> own;
            CGrauderPtr<CPravDataLock> ownLock;
            check(4, PravCreateInstance(PRAV_IF_DATAMANAGE, ownManage.Out()) &&
                         ownManage->OpenBusiness("SYOTOKU", "Rv52") && ownManage->Connect(server.c_str()) &&
                         ownManage->OpenDatabase("bop1", own.Out()));
            check(5, !own || (own->Lock(key, ownLock.Out()) == 0 && LastCode() == "ESD010"));
            check(6, !own || (own->LockForWrite(key, ownLock.Out()) == 0 && LastCode() == "ESD010"));
            check(7, !own || own->Exists(key) == 1);
        }
        // Letting go of what it inherited, as a child that returns would.
        lock.Reset();
        db.Reset();
        manage.Reset();
        ::_exit(failed);
    }
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status)) << "the child's first failed check";
    // The parent's connection answers, and the server still holds its lock.
    EXPECT_TRUE(lock->IsAlive());
    EXPECT_EQ(1, db->Exists(key)) << LastMessage();
    LockingChild another(server, key);
    EXPECT_FALSE(another.Locked());
    another.Finish();
    long other = 0;
    EXPECT_EQ(1, db->CreateData(&other)) << LastMessage();
    CGrauderPtr<CPravDataLock> again;
    EXPECT_EQ(0, db->Lock(key, again.Out()));
    EXPECT_EQ("ESD020", LastCode());
}

// The lock tells who holds it: in a data folder the holder's process, its
// user and its name; on a cluster the holding session's role and the
// program, login and computer its application name gives. Nobody once the
// holder has let go; a lock of this program as this program's.
TEST_P(RecordLock, TheLockTellsWhoHoldsIt)
{
    const std::string login = DbLoginName(::geteuid());
    char host[256] = {};
    ASSERT_EQ(0, ::gethostname(host, sizeof host - 1));
    CPravLockHolder holder;
    {
        LockingChild child(server, key);
        ASSERT_TRUE(child.Locked());
        ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
        EXPECT_TRUE(holder.sameUser);
        EXPECT_STREQ(program_invocation_short_name, holder.program.GetString());
        if (OnCluster()) {
            EXPECT_EQ(CPravLockHolder::kSession, holder.kind);
            EXPECT_STREQ(login.c_str(), holder.user.GetString());  // the test cluster's role is this login's name
            EXPECT_STREQ(login.c_str(), holder.login.GetString());
            EXPECT_STREQ(host, holder.computer.GetString());
            EXPECT_STREQ("", holder.address.GetString());  // a Unix socket has no address
            EXPECT_EQ(static_cast<long>(child.Pid()), holder.pid);  // which of the user's programs
        } else {
            EXPECT_EQ(CPravLockHolder::kProcess, holder.kind);
            EXPECT_EQ(static_cast<long>(child.Pid()), holder.pid);
            EXPECT_STREQ(login.c_str(), holder.user.GetString());
        }
        child.Finish();
        for (int i = 0; i < 100 && holder.kind != CPravLockHolder::kFree; ++i) {
            ::usleep(20 * 1000);
            ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
        }
        EXPECT_EQ(CPravLockHolder::kFree, holder.kind);
    }
    CGrauderPtr<CPravDataLock> mine;
    ASSERT_EQ(1, db->Lock(key, mine.Out()));
    ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
    EXPECT_EQ(CPravLockHolder::kThisProgram, holder.kind);
}

// Another user's program is named by its process and user where this user
// may look into that process and see it hold the lock (as root); where it
// may not (as that other user, of root's), the process is only the one the
// lock names, which anyone who may write the database file could have made
// it name: it is told as unconfirmed (kClaimed), with the user the lock names.
TEST_F(FolderRecordLock, AnotherUsersProgramIsNamedOnlyWhereItCanBeConfirmed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    constexpr uid_t kNobody = 65534;
    const auto becomeNobody = [] { return ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; };
    // Both may open the database.
    ::chmod(folder.path.c_str(), 0777);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path))
        ::chmod(entry.path().c_str(), 0666);
    {
        LockingChild nobody(server, key, becomeNobody);
        ASSERT_TRUE(nobody.Locked());
        CPravLockHolder holder;
        ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
        EXPECT_EQ(CPravLockHolder::kProcess, holder.kind);
        EXPECT_EQ(static_cast<long>(nobody.Pid()), holder.pid);
        EXPECT_STREQ(DbLoginName(kNobody).c_str(), holder.user.GetString());
        EXPECT_FALSE(holder.sameUser);
    }
    LockingChild rootsProgram(server, key);
    ASSERT_TRUE(rootsProgram.Locked());
    const pid_t asker = ::fork();
    if (asker == 0) {
        CGrauderPtr<CPravDataManage> manage2;
        CGrauderPtr<CPravDatabase> db2;
        CPravLockHolder holder;
        if (!becomeNobody() || !PravCreateInstance(PRAV_IF_DATAMANAGE, manage2.Out()) ||
            !manage2->OpenBusiness("SYOTOKU", "Rv52") || !manage2->Connect(folder.path.c_str()) ||
            !manage2->OpenDatabase("bop1", db2.Out()) || db2->GetLockHolder(key, holder) != 1)
            ::_exit(2);
        const bool named = holder.kind == CPravLockHolder::kClaimed && holder.pid == rootsProgram.Pid() &&
                           holder.user == DbLoginName(0).c_str() && holder.program.IsEmpty() && !holder.sameUser;
        ::_exit(named ? 0 : 3);
    }
    int status = 0;
    ::waitpid(asker, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

TEST_P(RecordLock, AWriterUsesTheLockItsProgramHolds)
{
    CGrauderPtr<CPravDataLock> lock;
    ASSERT_EQ(1, db->Lock(key, lock.Out()));
    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen());
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1));
    CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(7));
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    EXPECT_EQ(1, m->GroupModelWrite("MainData"));
    EXPECT_EQ(1, m->Commit());
    // The program's own lock is still held after the write.
    CGrauderPtr<CPravDataLock> second;
    EXPECT_EQ(0, db->Lock(key, second.Out()));
    EXPECT_EQ("ESD020", LastCode());
}

// A user who may not read the server's files gets "no access" (ESD310) from
// the step that meets the refusal, as the record list shows it.
TEST_F(FolderRecordLock, AnotherUserWithoutAccessGetsNoAccess)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ::chmod(folder.path.c_str(), 0755);  // the folder can be listed; the key file cannot be read
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        CGrauderPtr<CPravDataManage> manage2;
        CGrauderPtr<CPravDatabase> db2;
        int ok = PravCreateInstance(PRAV_IF_DATAMANAGE, manage2.Out()) && manage2->OpenBusiness("SYOTOKU", "Rv52") &&
                 manage2->Connect(folder.path.c_str()) && manage2->OpenDatabase("bop1", db2.Out()) && db2->Exists(key);
        ::_exit(ok ? 1 : (LastCode() == "ESD310" ? 0 : 3));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
}

// The record lock is taken before the write transaction: while one program
// is inside its write, a second writer of the record is told at once that it
// is in use, rather than waiting for the first commit and writing over it.
TEST_P(RecordLock, ASecondWriterIsToldAtOnceWhileTheFirstWrites)
{
    int up[2], down[2];
    ASSERT_EQ(0, ::pipe(up));
    ASSERT_EQ(0, ::pipe(down));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(up[0]);
        ::close(down[1]);
        auto m = NewModel();
        char state = 'x';
        if (m->DBOpen()) {
            m->SetDataKey(key);
            m->GroupModelCreate("MainData", 0);
            CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(1));
            if (m->StartTransaction() && m->GroupModelWrite("MainData"))
                state = 'W';
        }
        (void)!::write(up[1], &state, 1);
        char go;
        (void)!::read(down[0], &go, 1);
        ::_exit(state == 'W' && m->Commit() ? 0 : 1);
    }
    ::close(up[1]);
    ::close(down[0]);
    char state = 0;
    ASSERT_EQ(1, ::read(up[0], &state, 1));
    ASSERT_EQ('W', state);

    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen());
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 0));
    CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(2));
    const time_t before = ::time(nullptr);
    EXPECT_EQ(0, m->StartTransaction());
    EXPECT_EQ("ESD010", LastCode());
    EXPECT_LE(::time(nullptr) - before, 1) << "told at once, not after the engine's busy wait";
    EXPECT_EQ(0, m->GetSession()->TransactionDepth());

    ::close(down[1]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(up[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Now free, the record is written.
    ASSERT_EQ(1, m->StartTransaction()) << LastMessage();
    EXPECT_EQ(1, m->GroupModelWrite("MainData"));
    EXPECT_EQ(1, m->Commit()) << LastMessage();
}

// A record lock is a byte of the database file itself: removing the other
// files of the server folder (as a lock file once could be) frees no held
// record.
TEST_F(FolderRecordLock, RemovingFilesBesideTheDatabaseFreesNoRecord)
{
    LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());
    const std::string file = DbDatabaseFile(folder.path, "bop1");
    for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
        const std::string name = entry.path().string();
        if (name != file && name != file + "-wal" && name != file + "-shm" && name != DbCommonFile(folder.path))
            std::filesystem::remove(entry.path());
    }
    CGrauderPtr<CPravDataLock> lock;
    EXPECT_EQ(0, db->Lock(key, lock.Out()));
    EXPECT_EQ("ESD010", LastCode());
    child.Kill();
    ASSERT_EQ(1, LockOnceFree(lock)) << LastMessage();
}

VANTA_ON_BOTH_ENGINES(RecordLock);

// What only a server does: it ends a lock with its connection.
class ClusterRecordLock : public RecordLockFixture<EngineFixture> {};

// The server ends the connections of the database (what a restart does) and
// with them the record lock this program held. This program does not go on
// trusting the lock it noted: reconnected, its write is refused while
// another program has taken the record since, and takes the lock anew once
// the record is free again.
TEST_P(ClusterRecordLock, ALockLostWithItsConnectionIsTakenAgainOrTheWriteRefused)
{
    CGrauderPtr<CPravDataLock> lock;
    ASSERT_EQ(1, db->Lock(key, lock.Out())) << LastMessage();
    std::string why;
    ASSERT_TRUE(PgTestCluster::Get().Admin(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = 'bop1' AND pid <> pg_backend_pid()",
        &why))
        << why;
    LockingChild child(server, key);
    ASSERT_TRUE(child.Locked());

    auto m = NewModel();
    ASSERT_EQ(1, m->DBOpen()) << LastMessage();
    m->SetDataKey(key);
    ASSERT_EQ(1, m->GroupModelCreate("MainData", 1)) << LastMessage();
    CIDObject::zSetBCDValue(300, 0, CCmxIsValueBCD(7));
    EXPECT_EQ(0, m->StartTransaction());
    EXPECT_EQ("ESD010", LastCode()) << LastMessage();
    EXPECT_EQ(1, m->RollBack());

    child.Finish();
    int started = 0;
    for (int i = 0; i < 100 && !started; ++i) {
        started = m->StartTransaction();
        if (!started)
            ::usleep(50 * 1000);
    }
    ASSERT_EQ(1, started) << LastMessage();
    EXPECT_EQ(1, m->GroupModelWrite("MainData")) << LastMessage();
    EXPECT_EQ(1, m->Commit()) << LastMessage();
    m->GroupModelAllDestroy();
}

// The name a connection's settings give is the program's (libpq's
// PGAPPNAME or the service's application_name): told as it stands, with no
// login or computer read into it.
TEST_P(ClusterRecordLock, ASessionNamedByItsSettingsIsToldByThatName)
{
    LockingChild child(server, key, [] { return ::setenv("PGAPPNAME", "office tool", 1) == 0; });
    ASSERT_TRUE(child.Locked());
    CPravLockHolder holder;
    ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
    EXPECT_EQ(CPravLockHolder::kSession, holder.kind);
    EXPECT_STREQ("office tool", holder.program.GetString());
    EXPECT_STREQ("", holder.login.GetString());
    EXPECT_STREQ("", holder.computer.GetString());
    EXPECT_FALSE(holder.sameUser);
}

// A session of another role that names itself as this program, its user
// and computer (any client may choose its application name) is not taken
// for this user's own: the server vouches for the role alone, and the user
// is not told to close the record "yourself".
TEST_P(ClusterRecordLock, AnotherRolesSessionIsNotThisUsersWhateverItCallsItself)
{
    TempFolder place;
    const std::string passFile = place.File("pgpass");
    WriteFile(passFile, "*:*:*:vanta_pw:vanta-right\n");
    ::chmod(passFile.c_str(), 0600);
    EnvScope password("PGPASSFILE", passFile.c_str());
    const std::string ownName = ArnwPgApplicationName();
    EnvScope posing("PGAPPNAME", ownName.c_str());
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO vanta_pw"))
            << LastMessage();
    }
    CGrauderPtr<CPravDataManage> otherManage;
    CGrauderPtr<CPravDatabase> otherDb;
    ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, otherManage.Out()));
    ASSERT_EQ(1, otherManage->OpenBusiness("SYOTOKU", "Rv52"));
    ASSERT_EQ(1, otherManage->Connect("pg:vanta_pw"));
    ASSERT_EQ(1, otherManage->OpenDatabase("bop1", otherDb.Out())) << LastMessage();
    CGrauderPtr<CPravDataLock> held;
    ASSERT_EQ(1, otherDb->Lock(key, held.Out())) << LastMessage();
    CPravLockHolder holder;
    ASSERT_EQ(1, db->GetLockHolder(key, holder)) << LastMessage();
    EXPECT_EQ(CPravLockHolder::kSession, holder.kind);
    EXPECT_STREQ("vanta_pw", holder.user.GetString());
    std::string program, login, host;
    ASSERT_TRUE(ArnwPgSplitApplicationName(ownName, program, login, host));
    EXPECT_STREQ(login.c_str(), holder.login.GetString());  // as it calls itself
    EXPECT_FALSE(holder.sameUser);
}

VANTA_ON_CLUSTER(ClusterRecordLock);

// --- who holds a record on a cluster: the user's own only where this computer confirms it ---

namespace {

// Runs a command (an argument vector, its output dropped); its exit status,
// 127 when it cannot be run.
int RunQuietly(const std::vector<std::string>& args)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

// A process that stays until the test lets it go: a copy of this program
// (as the user's other window is), or another program once it runs.
class IdleProcess {
public:
    // As another user (root may be one): uid.
    explicit IdleProcess(const char* program = nullptr, uid_t uid = ::geteuid())
    {
        int started[2];
        if (::pipe2(started, O_CLOEXEC) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            if (program) {
                ::execlp(program, program, "600", static_cast<char*>(nullptr));
            } else if (uid == ::geteuid() || (::setgid(uid) == 0 && ::setuid(uid) == 0)) {
                ::close(started[1]);
                ::pause();
            }
            ::_exit(127);
        }
        ::close(started[1]);
        char c;
        (void)!::read(started[0], &c, 1);  // nothing comes: the end once it runs (or it failed to)
        ::close(started[0]);
    }
    ~IdleProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    IdleProcess(const IdleProcess&) = delete;
    IdleProcess& operator=(const IdleProcess&) = delete;

    pid_t Pid() const { return m_pid; }
    bool Running() const { return m_pid > 0 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    pid_t m_pid = -1;
};

// The ID of a process of this user that has ended.
pid_t GonePid()
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Another computer, as far as addresses go: a network namespace joined to
// this machine's by a pair of virtual Ethernet devices, 10.x.y.2 there and
// 10.x.y.1 here (a network of this program's own). A process that enters it
// reaches this machine from an address that is none of this machine's.
// Needs root and the ip command; Why says what was missing.
class OtherComputer {
public:
    OtherComputer()
    {
        if (::geteuid() != 0) {
            m_why = "needs root to make a network namespace";
            return;
        }
        const unsigned n = static_cast<unsigned>(::getpid());
        const std::string net = "10." + std::to_string(200 + (n >> 16) % 50) + "." + std::to_string((n >> 8) & 255) + ".";
        const unsigned base = (n & 63) * 4;
        m_here = net + std::to_string(base + 1);
        m_there = net + std::to_string(base + 2);
        m_network = net + std::to_string(base) + "/30";
        const std::string name = "vanta-desk-" + std::to_string(n);
        const std::string device = "vd" + std::to_string(n);
        if (RunQuietly({"ip", "netns", "add", name}) != 0) {
            m_why = "cannot make a network namespace (ip netns add)";
            return;
        }
        m_name = name;
        const std::vector<std::vector<std::string>> steps = {
            {"ip", "link", "add", device + "h", "type", "veth", "peer", "name", device + "c", "netns", name},
            {"ip", "addr", "add", m_here + "/30", "dev", device + "h"},
            {"ip", "link", "set", device + "h", "up"},
            {"ip", "-n", name, "addr", "add", m_there + "/30", "dev", device + "c"},
            {"ip", "-n", name, "link", "set", device + "c", "up"},
            {"ip", "-n", name, "link", "set", "lo", "up"},
        };
        for (const auto& step : steps)
            if (RunQuietly(step) != 0) {
                m_why = "cannot join a network namespace to this machine's (ip " + step[1] + " " + step[2] + ")";
                return;
            }
        m_ok = true;
    }
    // The namespace goes, and its device with the one here.
    ~OtherComputer()
    {
        if (!m_name.empty())
            RunQuietly({"ip", "netns", "del", m_name});
    }
    OtherComputer(const OtherComputer&) = delete;
    OtherComputer& operator=(const OtherComputer&) = delete;

    bool Ok() const { return m_ok; }
    const std::string& Why() const { return m_why; }
    const std::string& Here() const { return m_here; }        // this machine's end
    const std::string& There() const { return m_there; }      // the other computer's
    const std::string& Network() const { return m_network; }  // the two
    // Moves the calling process (a child's) onto the other computer.
    bool Enter() const
    {
        const int fd = ::open(("/run/netns/" + m_name).c_str(), O_RDONLY | O_CLOEXEC);
        const bool entered = fd >= 0 && ::setns(fd, CLONE_NEWNET) == 0;
        if (fd >= 0)
            ::close(fd);
        return entered;
    }

private:
    bool m_ok = false;
    std::string m_why;
    std::string m_name;
    std::string m_here, m_there, m_network;
};

// What a holder's session says it is: its own name (this program names its
// connections so), or one that claims this program, this user and this
// computer.
enum class Claim {
    kItsOwn,
    kOtherWindow,   // the process of the user's other window of this program, running
    kOtherUsers,    // a process of this program that another user runs (root only)
    kOtherProgram,  // a running process of this user's that is another program
    kGone,          // a process of this user's that has ended
    kNoProcess,     // no process (the form of an older build)
    kElsewhere,     // the other window's process, on another computer by name
};

struct HolderCase {
    int line;
    std::string holder;  // the server of the holding session
    Claim claim;
    bool elsewhere;      // the holder connects from another computer (OtherComputer)
    std::string asker;   // the server of the session that asks
    bool own;            // the holder is taken for the user's own
};

}  // namespace

// The record-lock fixture, the role vanta_pw let into bop1 with its
// password, and the cases of who holds a record run through the cluster.
class ClusterLockHolder : public RecordLockFixture<EngineFixture> {
protected:
    void SetUp() override
    {
        RecordLockFixture<EngineFixture>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        WriteFile(passFile, "*:*:*:vanta_pw:vanta-right\n");
        ::chmod(passFile.c_str(), 0600);
        // After the cluster started: it points the variable elsewhere.
        password = std::make_unique<EnvScope>("PGPASSFILE", passFile.c_str());
    }
    // The role vanta_pw may use bop1's tables (after a restart of the
    // server: its own session).
    void LetThePasswordRoleIn()
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(server, "bop1", false)) << LastMessage();
        ASSERT_TRUE(s.Execute("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO vanta_pw"))
            << LastMessage();
    }
    void ExpectHolders(const std::vector<HolderCase>& cases, const OtherComputer* other = nullptr)
    {
        IdleProcess window;
        IdleProcess sleeper("sleep");
        IdleProcess othersWindow(nullptr, ::geteuid() == 0 ? 65534 : ::geteuid());
        ASSERT_TRUE(window.Running());
        ASSERT_TRUE(sleeper.Running()) << "no sleep program to run";
        const pid_t gone = GonePid();
        std::string program, login, host;
        ASSERT_TRUE(ArnwPgSplitApplicationName(ArnwPgApplicationName(), program, login, host));
        const auto named = [&](long pid, const std::string& computer) {
            return program + (pid ? "[" + std::to_string(pid) + "]" : std::string()) + " " + login + "@" + computer;
        };
        for (const HolderCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "line " << c.line);
            std::string claim;
            switch (c.claim) {
            case Claim::kItsOwn: break;
            case Claim::kOtherWindow: claim = named(window.Pid(), host); break;
            case Claim::kOtherUsers: claim = named(othersWindow.Pid(), host); break;
            case Claim::kOtherProgram: claim = named(sleeper.Pid(), host); break;
            case Claim::kGone: claim = named(gone, host); break;
            case Claim::kNoProcess: claim = named(0, host); break;
            case Claim::kElsewhere: claim = named(window.Pid(), "desk-elsewhere"); break;
            }
            LockingChild child(c.holder, key, [&] {
                return (!c.elsewhere || (other && other->Enter())) &&
                       (claim.empty() || ::setenv("PGAPPNAME", claim.c_str(), 1) == 0);
            });
            ASSERT_TRUE(child.Locked());
            CGrauderPtr<CPravDataManage> askerManage;
            CGrauderPtr<CPravDatabase> asker;
            ASSERT_EQ(1, PravCreateInstance(PRAV_IF_DATAMANAGE, askerManage.Out()));
            ASSERT_EQ(1, askerManage->OpenBusiness("SYOTOKU", "Rv52"));
            ASSERT_EQ(1, askerManage->Connect(c.asker.c_str()));
            ASSERT_EQ(1, askerManage->OpenDatabase("bop1", asker.Out())) << LastMessage();
            CPravLockHolder holder;
            ASSERT_EQ(1, asker->GetLockHolder(key, holder)) << LastMessage();
            EXPECT_EQ(CPravLockHolder::kSession, holder.kind);
            EXPECT_EQ(c.own, holder.sameUser);
            // What it says of itself stands, confirmed or not.
            EXPECT_STREQ(login.c_str(), holder.login.GetString());
            EXPECT_STREQ(program.c_str(), holder.program.GetString());
        }
    }

    TempFolder place;
    const std::string passFile = place.File("pgpass");
    std::unique_ptr<EnvScope> password;
};

// Over the server's Unix socket, the holder is the user's own only when the
// process its application name gives runs on this computer as this user
// and is the program it names, and the server shows it to this session's
// role: a name that any client may give itself is not enough.
TEST_P(ClusterLockHolder, OnTheServersSocketTheProcessItNamesMustRunHereAsThatProgram)
{
    LetThePasswordRoleIn();
    std::vector<HolderCase> cases = {
        {__LINE__, "pg:vanta_test", Claim::kItsOwn, false, "pg:vanta_test", true},
        {__LINE__, "pg:vanta_test", Claim::kOtherProgram, false, "pg:vanta_test", false},
        {__LINE__, "pg:vanta_test", Claim::kGone, false, "pg:vanta_test", false},
        {__LINE__, "pg:vanta_test", Claim::kNoProcess, false, "pg:vanta_test", false},
        {__LINE__, "pg:vanta_test", Claim::kElsewhere, false, "pg:vanta_test", false},
        // Another role's session: the server shows that role nothing of
        // where it comes from.
        {__LINE__, "pg:vanta_test", Claim::kItsOwn, false, "pg:vanta_pw", false},
    };
    // This program as another user: only root can run it so.
    if (::geteuid() == 0)
        cases.push_back({__LINE__, "pg:vanta_test", Claim::kOtherUsers, false, "pg:vanta_test", false});
    ExpectHolders(cases);
}

// Over TCP the holder is the user's own from this session's own address as
// the server sees it; a session on the server's socket is not, to one over
// TCP (the server's computer may be another), nor one from a loopback
// address to a session on the socket (a tunnel or a pooler on the server's
// computer comes from there too).
TEST_P(ClusterLockHolder, OverTcpTheHolderMustComeFromThisSessionsAddress)
{
    std::string address, why;
    if (!PgTestCluster::Get().EnableTls(&address, &why))
        GTEST_SKIP() << "no TCP on the test cluster: " << why;
    LetThePasswordRoleIn();
    ExpectHolders({
        {__LINE__, "pg:vanta_tls", Claim::kItsOwn, false, "pg:vanta_tls", true},
        {__LINE__, "pg:vanta_pw", Claim::kItsOwn, false, "pg:vanta_pw", true},
        {__LINE__, "pg:vanta_pw", Claim::kOtherWindow, false, "pg:vanta_tls", false},
        {__LINE__, "pg:vanta_pw", Claim::kItsOwn, false, "pg:vanta_tls", false},
        {__LINE__, "pg:vanta_tls", Claim::kItsOwn, false, "pg:vanta_pw", false},
    });
}

// A desktop of the office whose session signs in with the same role and
// names itself as the user's other window on this computer (every role may
// read that name in pg_stat_activity to copy it, process ID and all) is not
// the user's own: the server shows it from an address that is none of this
// computer's. The user's own program from one of this computer's addresses
// is.
TEST_P(ClusterLockHolder, ASessionFromAnotherComputerIsNotTheUsersOwnWhateverItCallsItself)
{
    OtherComputer other;
    if (!other.Ok())
        GTEST_SKIP() << "no other computer: " << other.Why();
    std::string address, why;
    if (!PgTestCluster::Get().EnableTls(&address, &why))
        GTEST_SKIP() << "no TCP on the test cluster: " << why;
    std::string service;
    ASSERT_TRUE(PgTestCluster::Get().ListenOn(other.Here(), other.Network(), &service, &why, "vanta_pw")) << why;
    struct Back {
        std::string address;
        ~Back() { PgTestCluster::Get().StopListeningOn(address); }
    } back{other.Here()};
    const std::string also = "pg:" + service;
    LetThePasswordRoleIn();
    ExpectHolders(
        {
            {__LINE__, also, Claim::kOtherWindow, true, "pg:vanta_pw", false},
            {__LINE__, also, Claim::kOtherWindow, true, also, false},
            {__LINE__, also, Claim::kOtherWindow, true, "pg:vanta_tls", false},
            {__LINE__, also, Claim::kItsOwn, false, "pg:vanta_pw", true},
            {__LINE__, also, Claim::kItsOwn, false, also, true},
        },
        &other);
}

VANTA_ON_CLUSTER(ClusterLockHolder);

// Where the server shows a holding session from, against this session's own
// connection and this computer's addresses: this computer's only where the
// server cannot show another computer so.
TEST(LockHolderAddress, ASessionIsFromHereOnlyWhereTheServerShowsIt)
{
    const std::vector<std::string> here = {"127.0.0.1", "::1", "192.0.2.2", "fd00::2"};
    constexpr int kNone = CArnwLockSession::kNotShown, kSocket = CArnwLockSession::kSocket,
                  kTcp = CArnwLockSession::kTcp;
    const struct {
        int line;
        int path;
        const char* address;
        int ownPath;
        const char* ownAddress;
        bool fromHere;
    } cases[] = {
        {__LINE__, kNone, "", kSocket, "", false},
        {__LINE__, kNone, "", kTcp, "192.0.2.2", false},
        {__LINE__, kSocket, "", kSocket, "", true},
        {__LINE__, kSocket, "", kTcp, "192.0.2.2", false},
        {__LINE__, kSocket, "", kTcp, "127.0.0.1", false},
        // This session's own address, whatever it is (a router that
        // translates both alike).
        {__LINE__, kTcp, "198.51.100.7", kTcp, "198.51.100.7", true},
        {__LINE__, kTcp, "2001:db8::5", kTcp, "2001:db8:0:0::5", true},
        {__LINE__, kTcp, "::ffff:192.0.2.2", kTcp, "192.0.2.2", true},
        {__LINE__, kTcp, "127.0.0.1", kTcp, "127.0.0.1", true},
        // Another of this computer's addresses, where the server sees this
        // session untranslated.
        {__LINE__, kTcp, "fd00::2", kTcp, "192.0.2.2", true},
        {__LINE__, kTcp, "192.0.2.2", kSocket, "", true},
        {__LINE__, kTcp, "192.0.2.2", kTcp, "198.51.100.7", false},
        {__LINE__, kTcp, "192.0.2.2", kTcp, "127.0.0.1", false},
        // A loopback address is the server's computer, or what relays to it.
        {__LINE__, kTcp, "127.0.0.1", kSocket, "", false},
        {__LINE__, kTcp, "127.0.0.1", kTcp, "192.0.2.2", false},
        {__LINE__, kTcp, "::1", kTcp, "127.0.0.1", false},
        // Other computers.
        {__LINE__, kTcp, "192.0.2.20", kTcp, "192.0.2.2", false},
        {__LINE__, kTcp, "203.0.113.9", kSocket, "", false},
        {__LINE__, kTcp, "", kSocket, "", false},
        {__LINE__, kTcp, "", kTcp, "", false},
    };
    for (const auto& c : cases) {
        CArnwLockSession session;
        session.held = true;
        session.path = c.path;
        session.address = c.address;
        session.ownPath = c.ownPath;
        session.ownAddress = c.ownAddress;
        EXPECT_EQ(c.fromHere, PravSessionFromHere(session, here)) << "line " << c.line;
    }
}

