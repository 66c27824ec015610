// The SQLite connection of a business-operator database kept between the
// openings of one process: taken again only for the same unchanged file,
// only between transactions, by one session at a time, never across fork;
// the checks of the schema noted per connection until the schema changes.
#include "DbTestKit.h"

#include "storage/ArnwSession.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

using namespace dbtest;

namespace {

// A business-operator database "bop" with a table T of n rows.
void MakeDatabase(const std::string& folder, int rows)
{
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(folder, "bop", true)) << LastMessage();
    ASSERT_TRUE(s.Execute("CREATE TABLE \"T\" (\"V\" INTEGER)"));
    for (int i = 0; i < rows; ++i)
        ASSERT_TRUE(s.Execute("INSERT INTO \"T\" (\"V\") VALUES (?)", {CArnwValue::Int(i)}));
}

class KeptConnection : public ::testing::Test {
protected:
    void SetUp() override { CArnwSession1::CloseKeptConnections(); }
    void TearDown() override { CArnwSession1::CloseKeptConnections(); }
    TempFolder folder;
};

}  // namespace

// Copies the file byte for byte to a new file (a new inode) with the same
// size, mode and times, and moves it over the old one.
void ReplaceByCopy(const std::string& file)
{
    struct stat st;
    ASSERT_EQ(0, ::stat(file.c_str(), &st));
    const std::string copy = file + ".copy";
    const int in = ::open(file.c_str(), O_RDONLY);
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, st.st_mode & 07777);
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(in, buffer, sizeof buffer)) > 0)
        ASSERT_EQ(n, ::write(out, buffer, static_cast<std::size_t>(n)));
    ::close(in);
    ::fchmod(out, st.st_mode & 07777);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(0, ::futimens(out, times));
    ::close(out);
    ASSERT_EQ(0, ::rename(copy.c_str(), file.c_str()));
}

// What happens to the file between a close and the next opening, and
// whether that opening takes the kept connection; it reads the same rows
// either way.
TEST_F(KeptConnection, TakenAgainOnlyForTheSameUnchangedFile)
{
    struct Case {
        int line;
        const char* what;
        std::function<void(const std::string& file)> change;
        bool kept;
    };
    const Case cases[] = {
        {__LINE__, "nothing", [](const std::string&) {}, true},
        {__LINE__, "the mode changes", [](const std::string& file) { ASSERT_EQ(0, ::chmod(file.c_str(), 0640)); },
         false},
        {__LINE__, "the modification time changes",
         [](const std::string& file) {
             const struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ASSERT_EQ(0, ::utimensat(AT_FDCWD, file.c_str(), times, 0));
         },
         false},
        {__LINE__, "a copy with the same size, mode and times is moved over it", ReplaceByCopy, false},
        {__LINE__, "it grows by a page of zeros",
         [](const std::string& file) {
             const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND);
             ASSERT_GE(fd, 0);
             const std::string page(4096, '\0');
             ASSERT_EQ(4096, ::write(fd, page.data(), page.size()));
             ::close(fd);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << ": " << c.what);
        TempFolder f;
        MakeDatabase(f.path, 3);
        // Every row in the file itself, so that a copy of the file holds them.
        CArnwSession1::CloseKeptConnections();
        const std::string file = DbNativePath(DbDatabaseFile(f.path, "bop"));
        {
            CArnwSession1 s;
            ASSERT_TRUE(s.OpenDatabase(f.path, "bop", false)) << LastMessage();
            EXPECT_FALSE(s.IsKeptConnection());
            EXPECT_EQ(3, TableRowCount(s, "T"));
        }
        c.change(file);
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(f.path, "bop", false)) << LastMessage();
        EXPECT_EQ(c.kept, s.IsKeptConnection());
        EXPECT_EQ(3, TableRowCount(s, "T"));
        s.Close();
        CArnwSession1::CloseKeptConnections();
    }
}

// A file that is no longer readable and writable, or no longer starts with
// a database header, is not opened through the kept connection. The header
// is changed in place with the file's size, mode and time put back.
TEST_F(KeptConnection, NotTakenWhenTheFileIsNoLongerUsable)
{
    MakeDatabase(folder.path, 3);
    CArnwSession1::CloseKeptConnections();  // every page in the file itself
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    }
    const std::string file = DbNativePath(DbDatabaseFile(folder.path, "bop"));
    struct stat before;
    ASSERT_EQ(0, ::stat(file.c_str(), &before));
    {
        const int fd = ::open(file.c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(1, ::pwrite(fd, "X", 1, 0));
        ::close(fd);
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, file.c_str(), times, 0));
    }
    CArnwSession1 s;
    EXPECT_FALSE(s.OpenDatabase(folder.path, "bop", false));
    EXPECT_EQ("ESD320", LastCode()) << LastMessage();
    EXPECT_FALSE(s.IsKeptConnection());
}

// The common database (no key) is not kept; a business-operator database is.
TEST_F(KeptConnection, OnlyBusinessOperatorDatabasesAreKept)
{
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenCommon(folder.path, true)) << LastMessage();
    }
    CArnwSession1 common;
    ASSERT_TRUE(common.OpenCommon(folder.path, false)) << LastMessage();
    EXPECT_FALSE(common.IsKeptConnection());
    MakeDatabase(folder.path, 1);
    CArnwSession1 bop;
    ASSERT_TRUE(bop.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_TRUE(bop.IsKeptConnection());
}

// A connection closed inside a transaction or a read is kept only after they
// end: the work not committed is gone, the next user starts outside both,
// and a statement left on a row sees later commits.
TEST_F(KeptConnection, KeptOnlyOutsideTransactionsWithEveryStatementReset)
{
    MakeDatabase(folder.path, 3);
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        ASSERT_TRUE(s.Begin());
        ASSERT_TRUE(s.Execute("INSERT INTO \"T\" (\"V\") VALUES (7)"));
        EXPECT_EQ(4, TableRowCount(s, "T"));
    }
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        EXPECT_TRUE(s.IsKeptConnection());
        EXPECT_EQ(0, s.TransactionDepth());
        EXPECT_EQ(0, s.ReadDepth());
        EXPECT_EQ(3, TableRowCount(s, "T"));
        ASSERT_TRUE(s.BeginRead());
        // A statement left on its first row.
        CArnwStatement* rows = s.Prepare("SELECT \"V\" FROM \"T\" ORDER BY \"V\"");
        ASSERT_NE(rows, nullptr);
        rows->Reset();
        ASSERT_EQ(CArnwStatement::Row, rows->Step());
    }
    // The next user takes it with the statement reset and no read open:
    // it can write at once.
    {
        CArnwSession1 writer;
        ASSERT_TRUE(writer.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        EXPECT_TRUE(writer.IsKeptConnection());
        EXPECT_EQ(0, writer.ReadDepth());
        ASSERT_TRUE(writer.Begin()) << LastMessage();
        ASSERT_TRUE(writer.Execute("INSERT INTO \"T\" (\"V\") VALUES (8)"));
        ASSERT_TRUE(writer.Commit()) << LastMessage();
    }
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_TRUE(s.IsKeptConnection());
    EXPECT_EQ(4, TableRowCount(s, "T"));
}

// Two sessions at once on one file: each has a connection of its own. A
// kept connection sees what another connection commits while it waits.
TEST_F(KeptConnection, OneSessionAtATime)
{
    MakeDatabase(folder.path, 3);
    auto first = std::make_unique<CArnwSession1>();
    CArnwSession1 second;
    ASSERT_TRUE(first->OpenDatabase(folder.path, "bop", false)) << LastMessage();
    ASSERT_TRUE(second.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_TRUE(first->IsKeptConnection());
    EXPECT_FALSE(second.IsKeptConnection());
    ASSERT_TRUE(first->Execute("INSERT INTO \"T\" (\"V\") VALUES (4)"));
    EXPECT_EQ(4, TableRowCount(second, "T"));
    first.reset();  // kept
    ASSERT_TRUE(second.Execute("INSERT INTO \"T\" (\"V\") VALUES (5)"));
    CArnwSession1 third;
    ASSERT_TRUE(third.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_TRUE(third.IsKeptConnection());
    EXPECT_EQ(5, TableRowCount(third, "T"));
}

// A kept connection is closed before the process forks: neither the child
// nor the parent afterwards takes it.
TEST_F(KeptConnection, ClosedBeforeFork)
{
    MakeDatabase(folder.path, 3);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CArnwSession1 s;
        const bool opened = s.OpenDatabase(folder.path, "bop", false);
        const int code = !opened ? 2 : s.IsKeptConnection() ? 3 : TableRowCount(s, "T") != 3 ? 4 : 0;
        s.Close();
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_FALSE(s.IsKeptConnection());
    EXPECT_EQ(3, TableRowCount(s, "T"));
}

// A check noted on a connection holds while it is kept, until the schema
// changes by any connection.
TEST_F(KeptConnection, ChecksHoldUntilTheSchemaChanges)
{
    MakeDatabase(folder.path, 0);
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        EXPECT_FALSE(s.IsChecked("tables"));
        s.NoteChecked("tables");
        EXPECT_TRUE(s.IsChecked("tables"));
        EXPECT_FALSE(s.IsChecked("other"));
    }
    {
        CArnwSession1 s;
        ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        ASSERT_TRUE(s.IsKeptConnection());
        EXPECT_TRUE(s.IsChecked("tables"));
        CArnwSession1 other;
        ASSERT_TRUE(other.OpenDatabase(folder.path, "bop", false)) << LastMessage();
        ASSERT_TRUE(other.Execute("CREATE TABLE \"U\" (\"V\" INTEGER)"));
        EXPECT_FALSE(s.IsChecked("tables"));
        s.NoteChecked("tables");
        EXPECT_TRUE(s.IsChecked("tables"));
    }
    // A fresh connection has no notes.
    CArnwSession1::CloseKeptConnections();
    CArnwSession1 s;
    ASSERT_TRUE(s.OpenDatabase(folder.path, "bop", false)) << LastMessage();
    EXPECT_FALSE(s.IsChecked("tables"));
}
