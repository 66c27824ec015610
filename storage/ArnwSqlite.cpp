// The embedded engine: one SQLite file per database.
//
// The writes of a database go one at a time (SQLite's write lock), in the
// order the programs of the machine came to them. The rules, and the
// function that keeps each:
//
// 1. A write waits for its turn in the writers' queue of the database, a
//    file of the layer's own beside it ("<database>.db-queue"), and then for
//    SQLite's write lock (BEGIN IMMEDIATE); the two waits together last the
//    write wait at most (ArnwWriteWaitMilliseconds), then the write is
//    refused ("ESD090") (CSqliteEngine::BeginWrite). SQLite's own wait
//    sleeps and tries again, so that a writer that came later took the lock
//    between the tries of one that waited, and a save now and then waited
//    seconds behind saves of a few milliseconds.
// 2. The queue is a ticket counter: a writer that finds others waiting or
//    writing draws the next ticket and waits until the ticket served is its
//    own and the turn is let go. It holds a lock of a byte of its ticket
//    while it waits and of the turn's byte while it writes, so that a
//    writer that died or gave up (its lock gone) is passed over by whoever
//    looks next (CWriterQueue::WaitTurn). A turn that has not moved for a
//    tenth of the write wait (a program stopped in a debugger, a write of
//    minutes) is passed over too: the queue only orders the writers and
//    SQLite's lock keeps them apart, so a writer that goes past a live one
//    waits for SQLite's lock as before.
// 3. The turn is held across the write, its commit and the log's
//    checkpoint after it, and let go at the commit or the rollback, or when
//    the connection closes (CWriterQueue::LetGo).
// 4. A queue file that cannot be opened or made, or whose locks the file
//    system refuses, means no queue: the write waits for SQLite's lock
//    alone, as programs that do not use the queue (an older build, the
//    sqlite3 tool) always do beside the others (CWriterQueue::Open).
// 5. The last connection of the machine that used the queue removes the
//    file when it closes, as the engine removes the -wal (CWriterQueue::Close).
// 6. Nothing waits while it holds SQLite's write lock: the checkpoint after
//    a commit gives up at once when it cannot empty the log, and the
//    database's programs leave the log alone for a moment after a try that
//    failed, whoever made it (CSqliteEngine::BoundLog). A connection that
//    closes tries once more, so that a program's end leaves no log past its
//    bound that no read holds (~CSqliteEngine).
#include "storage/ArnwEngine.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

const char* const kModule = "Arnwick";

// How long a statement waits for another program's lock before it gives
// up; a write waits for the write lock as long as ArnwWriteWaitMilliseconds.
constexpr int kBusyTimeoutMs = 5000;

// The bound of a database's log (its -wal file), 64 MiB; tests lower it.
constexpr long long kLogBoundBytes = 64LL * 1024 * 1024;
long long g_logBoundBytes = kLogBoundBytes;

long long NowMilliseconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void SleepMicroseconds(long microseconds)
{
    const timespec pause{0, microseconds * 1000L};
    ::nanosleep(&pause, nullptr);
}

// After a checkpoint that could not empty the log (a read holds it), no
// program of the database tries again for this long, whoever tried, unless
// the log has grown by another bound meanwhile: a try
// holds the write lock while it copies what no read holds, and every
// program tried after each of its saves. The read's end is seen by the
// first commit this long after the last try at most, so that the log is
// emptied within a fifth of a second and a save of the read's end (a few
// saves of the machine's programs), while a read of minutes costs five
// tries a second.
constexpr long long kCheckpointRetryMs = 200;

// The writers' queue of a database: the file beside it ("-queue"), shared
// by the connections of the machine's programs that write it (rules 1 to 5
// at the top of this file). Its bytes, each with its lock:
//
// - the turn: locked by the writer whose turn it is, from its turn to the
//   end of its write;
// - waiting: a shared lock of every writer that waits for its turn;
// - the header: the next ticket, the ticket served (the writer that takes
//   the turn next) and the moment of the last checkpoint that could not
//   empty the log, read and written under its lock, held for microseconds;
// - one byte per ticket, locked by its writer from its ticket to its turn;
// - present: a shared lock of every connection that has the file open.
//
// A write that finds the turn free and nobody waiting takes it at once
// (two system calls, and one to let go). Otherwise it waits as a ticket:
// the ticket served looks at the turn every half millisecond and takes it
// when it is let go, then lets the ticket go so that the next one is served;
// the others look at the header every millisecond or two. A ticket whose
// lock is gone (its writer died or gave up) is passed over by whoever looks
// next. A ticket served that leaves the turn free for a tenth of the write
// wait (its program stopped, or hanging) is passed over too; a ticket served
// that finds the turn held that long (a long write) goes on to SQLite's lock
// without it, and the next ticket is served. The locks are of the open file
// description (F_OFD_SETLK): each connection opens the file itself, so that
// its locks meet those of every other connection, of this process too, and
// closing a descriptor takes no other one's lock away.
class CWriterQueue {
public:
    // The file of the database, as the file system names it.
    explicit CWriterQueue(std::string database) : m_database(std::move(database))
    {
        if (!m_database.empty())
            m_path = ArnwWriterQueueFile(m_database);
    }
    ~CWriterQueue() { Close(); }
    CWriterQueue(const CWriterQueue&) = delete;
    CWriterQueue& operator=(const CWriterQueue&) = delete;

    // Waits for this connection's turn until deadline (of NowMilliseconds),
    // patience the time after which a turn that does not move is passed
    // over: true once it has come, or at once when there is no queue; false
    // when the deadline came first, the place given up.
    bool WaitTurn(long long deadline, long long patience)
    {
        LetGo();
        if (m_fd < 0 && !Open())
            return true;
        if (LockByte(kTurnAt, F_WRLCK)) {
            const int waiting = ByteLocked(kWaitingAt);
            if (waiting == 0) {
                m_turn = true;
                return true;
            }
            LockByte(kTurnAt, F_UNLCK);
            if (waiting < 0)
                return Refused();
        } else if (errno != EAGAIN && errno != EACCES) {
            return Refused();
        }
        return WaitAsTicket(deadline, patience);
    }

    // Lets go of the turn, or of the place in the queue, this connection holds.
    void LetGo()
    {
        if (m_turn)
            LockByte(kTurnAt, F_UNLCK);
        m_turn = false;
        if (m_ticket >= 0) {
            LockByte(TicketByte(static_cast<std::uint64_t>(m_ticket)), F_UNLCK);
            LockByte(kWaitingAt, F_UNLCK);
        }
        m_ticket = -1;
    }

    // Whether a checkpoint that would empty the log may be tried now, the
    // log being of size bytes: not within kCheckpointRetryMs after one that
    // could not, by any program of the queue (by this connection alone
    // without a queue file), unless the log has grown by another bound since
    // (the saves of a busy moment). The mark is read without the header's
    // lock: a torn read would only try once more or once less.
    bool CheckpointDue(long long now, long long size, long long bound)
    {
        std::uint64_t mark[2] = {m_failedCheckpoint, m_failedCheckpointSize};
        if (m_fd >= 0 && !ReadAt(mark, sizeof mark, kCheckpointAt))
            mark[0] = mark[1] = 0;
        m_failedCheckpoint = mark[0];
        m_failedCheckpointSize = mark[1];
        const long long at = static_cast<long long>(mark[0]);
        // A moment ahead of now was noted before the machine started again.
        return mark[0] == 0 || now - at >= kCheckpointRetryMs || now < at ||
               size >= static_cast<long long>(mark[1]) + bound;
    }

    // Notes the outcome of a checkpoint tried at now with the log of size
    // bytes, for every program.
    void NoteCheckpoint(bool emptied, long long now, long long size)
    {
        const std::uint64_t mark[2] = {emptied ? 0 : static_cast<std::uint64_t>(now),
                                       emptied ? 0 : static_cast<std::uint64_t>(size)};
        if (mark[0] == m_failedCheckpoint && mark[1] == m_failedCheckpointSize)
            return;
        m_failedCheckpoint = mark[0];
        m_failedCheckpointSize = mark[1];
        if (m_fd >= 0)
            WriteAt(mark, sizeof mark, kCheckpointAt);
    }

    // Lets go of everything of the queue; the last connection of the
    // machine that has the file open removes it.
    void Close()
    {
        LetGo();
        if (m_fd < 0)
            return;
        if (LockByte(kPresentAt, F_WRLCK))
            ::unlink(m_path.c_str());
        ::close(m_fd);
        m_fd = -1;
    }

    // The writers that hold or wait for their turn in the queue of the file
    // at path; -1 when it cannot be read.
    static int Count(const std::string& path)
    {
        // A descriptor of the file that is not present (it never removes
        // it); closed, it takes its own locks alone away.
        CWriterQueue probe{std::string()};
        probe.m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (probe.m_fd < 0)
            return -1;
        int count = -1;
        Header h;
        if (probe.LockHeader(NowMilliseconds() + 1000, 1000)) {
            if (probe.ReadHeader(h) && h.serving <= h.next && h.next - h.serving <= kMostWaiting) {
                count = probe.ByteLocked(kTurnAt) > 0;
                for (std::uint64_t t = h.serving; t < h.next; ++t)
                    count += probe.ByteLocked(TicketByte(t)) > 0;
            }
            probe.UnlockHeader();
        }
        ::close(probe.m_fd);
        probe.m_fd = -1;
        return count;
    }

private:
    struct Header {
        std::uint64_t next = 0;     // the ticket the next writer draws
        std::uint64_t serving = 0;  // the ticket that takes the turn next
    };
    // Where the bytes are. The header's lock covers the checkpoint's mark.
    static constexpr off_t kCheckpointAt = 2 * sizeof(std::uint64_t);
    static constexpr off_t kHeaderBytes = kCheckpointAt + 2 * sizeof(std::uint64_t);
    static constexpr off_t kPresentAt = 64;
    static constexpr off_t kTurnAt = 128;
    static constexpr off_t kWaitingAt = 129;
    static constexpr off_t kTicketsAt = 4096;
    // More than could ever wait at once, and a ticket far below the last
    // byte a lock reaches (2^63 - 1).
    static constexpr std::uint64_t kMostWaiting = 1 << 16;
    static constexpr std::uint64_t kLastTicket = 1ULL << 48;
    static off_t TicketByte(std::uint64_t ticket) { return kTicketsAt + static_cast<off_t>(ticket); }

    // The wait of a ticket: drawn under the header's lock, with the lock of
    // its byte and the shared lock of waiting (so that no write that comes
    // later takes the turn at once); then its turn to be served, and the
    // turn once the writer before lets it go.
    bool WaitAsTicket(long long deadline, long long patience)
    {
        Header h;
        if (!LockByte(kWaitingAt, F_RDLCK))
            return Refused();
        if (!LockHeader(deadline, patience)) {
            LockByte(kWaitingAt, F_UNLCK);
            return NowMilliseconds() < deadline;
        }
        if (!ReadHeader(h)) {
            UnlockHeader();
            LockByte(kWaitingAt, F_UNLCK);
            return true;
        }
        // A header that no writer of the queue could have left (the file
        // written over) starts the tickets again.
        if (h.serving > h.next || h.next - h.serving > kMostWaiting || h.next > kLastTicket)
            h.next = h.serving = 0;
        const std::uint64_t ticket = h.next++;
        if (!LockByte(TicketByte(ticket), F_WRLCK)) {
            UnlockHeader();
            LockByte(kWaitingAt, F_UNLCK);
            return true;
        }
        m_ticket = static_cast<long long>(ticket);
        PassOver(h, ticket);
        const bool written = WriteAt(&h, sizeof h, 0);
        UnlockHeader();
        if (!written) {
            LetGo();
            return true;
        }
        // A ticket served that does not move, and the turn once this one is
        // served, are timed from the moment this writer first saw them so.
        std::uint64_t seen = h.serving;
        long long seenSince = NowMilliseconds();
        bool served = h.serving >= ticket;
        for (;;) {
            if (served) {
                if (LockByte(kTurnAt, F_WRLCK)) {
                    LetGo();
                    m_turn = true;
                    return true;
                }
                // A turn held too long: the write goes on to SQLite's lock
                // without it, and the next ticket is served.
                if (NowMilliseconds() - seenSince >= patience) {
                    LetGo();
                    return true;
                }
            }
            SleepMicroseconds(served ? 500 : ticket - h.serving <= 1 ? 1000 : 2000);
            const long long now = NowMilliseconds();
            if (now >= deadline)
                break;
            if (served)
                continue;
            // Without the header (as above) or its bytes, the write waits
            // for SQLite's lock alone; this writer's place is let go at its
            // end as always.
            if (!LockHeader(deadline, patience)) {
                if (NowMilliseconds() >= deadline)
                    break;
                return true;
            }
            if (!ReadHeader(h)) {
                UnlockHeader();
                return true;
            }
            const std::uint64_t before = h.serving;
            if (h.serving == seen && h.serving < ticket && now - seenSince >= patience && ByteLocked(kTurnAt) == 0)
                ++h.serving;
            PassOver(h, ticket);
            if (h.serving != before)
                WriteAt(&h.serving, sizeof h.serving, sizeof h.next);
            UnlockHeader();
            if (h.serving != seen) {
                seen = h.serving;
                seenSince = now;
            }
            served = h.serving >= ticket;
        }
        LetGo();
        return false;
    }

    // Opens the file, made with its database's mode (and, made by root, its
    // owner) where there is none: false, once and for all for this
    // connection, when it cannot be had.
    bool Open()
    {
        if (m_tried || m_path.empty())
            return false;
        m_tried = true;
        struct stat db;
        if (::stat(m_database.c_str(), &db) != 0)
            return false;
        const mode_t mode = db.st_mode & 0777;
        // A file removed by the last connection to leave, between this open
        // and its lock, is made anew.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
            if (m_fd < 0)
                return false;
            struct stat st;
            if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
                break;
            if (!LockByte(kPresentAt, F_RDLCK)) {
                if (errno != EAGAIN && errno != EACCES)
                    break;
                ::close(m_fd);
                m_fd = -1;
                SleepMicroseconds(1000);
                continue;
            }
            if (::fstat(m_fd, &st) != 0)
                break;
            if (st.st_nlink == 0) {
                ::close(m_fd);
                m_fd = -1;
                continue;
            }
            // Made now (the umask took bits away), or by root for the
            // database's owner, as the engine makes its -wal and -shm. A
            // file left with other bits or another owner still orders this
            // program's writes.
            if (st.st_size == 0) {
                if ((st.st_mode & 0777) != mode && ::fchmod(m_fd, mode) != 0) {
                }
                if (::geteuid() == 0 && (st.st_uid != db.st_uid || st.st_gid != db.st_gid) &&
                    ::fchown(m_fd, db.st_uid, db.st_gid) != 0) {
                }
            }
            return true;
        }
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return false;
    }

    // The file system refuses the queue's locks: no queue for this
    // connection from now on; the write waits for SQLite's lock alone.
    bool Refused()
    {
        LetGo();
        ::close(m_fd);
        m_fd = -1;
        return true;
    }

    bool LockRange(off_t start, off_t length, short type)
    {
        struct flock fl {};
        fl.l_type = type;
        fl.l_whence = SEEK_SET;
        fl.l_start = start;
        fl.l_len = length;
        int rc;
        while ((rc = ::fcntl(m_fd, F_OFD_SETLK, &fl)) != 0 && errno == EINTR) {
        }
        return rc == 0;
    }
    bool LockByte(off_t byte, short type) { return LockRange(byte, 1, type); }

    // 1 when another connection holds a lock of the byte, 0 when none does,
    // -1 when it cannot be asked.
    int ByteLocked(off_t byte)
    {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = byte;
        fl.l_len = 1;
        if (::fcntl(m_fd, F_OFD_GETLK, &fl) != 0)
            return -1;
        return fl.l_type != F_UNLCK;
    }

    // The header's lock, tried again every few microseconds while another
    // writer holds it; false when it is not had by the deadline, or within
    // patience, or the file system refuses it.
    bool LockHeader(long long deadline, long long patience)
    {
        const long long until = std::min(deadline, NowMilliseconds() + patience);
        for (;;) {
            if (LockRange(0, kHeaderBytes, F_WRLCK))
                return true;
            if ((errno != EAGAIN && errno != EACCES) || NowMilliseconds() >= until)
                return false;
            SleepMicroseconds(20);
        }
    }
    void UnlockHeader() { LockRange(0, kHeaderBytes, F_UNLCK); }

    // The header; a file shorter than it holds zeros for what it lacks.
    bool ReadHeader(Header& h) { return ReadAt(&h, sizeof h, 0); }
    bool ReadAt(void* bytes, std::size_t size, off_t at)
    {
        std::memset(bytes, 0, size);
        return ::pread(m_fd, bytes, size, at) >= 0;
    }
    bool WriteAt(const void* bytes, std::size_t size, off_t at)
    {
        return ::pwrite(m_fd, bytes, size, at) == static_cast<ssize_t>(size);
    }

    // Moves the ticket served past the tickets before ticket whose writers
    // have gone.
    void PassOver(Header& h, std::uint64_t ticket)
    {
        while (h.serving < ticket && ByteLocked(TicketByte(h.serving)) == 0)
            ++h.serving;
    }

    std::string m_database;
    std::string m_path;
    int m_fd = -1;
    bool m_tried = false;
    bool m_turn = false;                   // this connection holds the turn
    long long m_ticket = -1;               // the ticket it waits with, -1 none
    std::uint64_t m_failedCheckpoint = 0;      // as last read or written
    std::uint64_t m_failedCheckpointSize = 0;  // the log's size then
};

const char* CodeOf(int rc)
{
    switch (rc & 0xFF) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_READONLY: return DbCode::kNoAccess;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DbCode::kNotDatabase;
    case SQLITE_CANTOPEN: return DbCode::kNoDatabase;
    case SQLITE_IOERR: return DbCode::kIoError;
    case SQLITE_FULL: return DbCode::kDiskFull;
    case SQLITE_BUSY: return DbCode::kBusy;
    default: return DbCode::kEngine;
    }
}

// The message of a file that starts as a database but is damaged (cut short,
// overwritten): the engine's reason, and what to do.
std::string DamagedText(const std::string& file, const char* reason)
{
    return "データベース「" + file + "」は壊れています（" + reason +
           "）。このデータフォルダーを使うプログラムをすべて終えてから、データベースをバックアップから戻してください。";
}

const char* SqliteTypeName(ArnwType type) { return ArnwTypeWord(type); }
std::string SqliteNumberedKey(const std::string& quotedName) { return quotedName + " INTEGER PRIMARY KEY"; }

class CSqliteEngine;

class CSqliteStatement : public CArnwEngineStatement {
public:
    CSqliteStatement(CSqliteEngine& engine, sqlite3_stmt* stmt) : m_engine(engine), m_stmt(stmt) {}
    ~CSqliteStatement() override { sqlite3_finalize(m_stmt); }

    bool Bind(int index, const CArnwValue& value) override;
    CArnwStatement::StepResult Step() override;
    void Reset() override
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int ColumnCount() override { return sqlite3_column_count(m_stmt); }
    std::string ColumnName(int column) override
    {
        const char* name = sqlite3_column_name(m_stmt, column);
        return name ? name : "";
    }
    CArnwValue Column(int column) const override;
    bool ColumnIsNull(int column) const override { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }
    long long ColumnInt(int column) const override { return sqlite3_column_int64(m_stmt, column); }
    std::string ColumnText(int column) const override
    {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
    }

private:
    CSqliteEngine& m_engine;
    sqlite3_stmt* m_stmt;
};

class CSqliteEngine : public CArnwEngine {
public:
    CSqliteEngine(sqlite3* db, std::string file)
        : m_db(db), m_file(std::move(file)), m_queue(NameOf(db))
    {
        const char* name = sqlite3_db_filename(m_db, "main");
        if (name && *name)
            m_log = sqlite3_filename_wal(name);
    }
    ~CSqliteEngine() override
    {
        if (m_inTransaction)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_queue.LetGo();
        // A program that ends (its connections closed) leaves no log past its
        // bound behind when no read holds it: the saves of its last moment may
        // all have come just after another program's try that could not
        // empty it, and the next save may be hours away. It does not wait.
        BoundLog(true);
        // Statements are finalised by their owners first (the session's cache).
        sqlite3_finalize(m_schemaVersion);
        sqlite3_close(m_db);
        // The queue file goes after the connection (m_queue's own end).
    }

    bool IsCluster() const override { return false; }
    bool Keepable() const override { return true; }

    int DatabaseHeader() override
    {
        // The engine's own descriptor of the file: a descriptor of ours,
        // opened and closed beside the connection, would drop the locks the
        // engine holds on the file for this process (POSIX locks belong to
        // the process and go with any close of the file), and another program
        // would take itself for the last one on the database.
        sqlite3_file* f = nullptr;
        if (sqlite3_file_control(m_db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || !f->pMethods)
            return -1;
        static const char header[16] = "SQLite format 3";  // with its closing zero byte
        char head[sizeof header];
        const int rc = f->pMethods->xRead(f, head, sizeof head, 0);
        if (rc == SQLITE_IOERR_SHORT_READ)
            return 0;
        if (rc != SQLITE_OK)
            return -1;
        return std::memcmp(head, header, sizeof head) == 0 ? 1 : 0;
    }

    long long SchemaVersion() override
    {
        if (!m_schemaVersion &&
            sqlite3_prepare_v3(m_db, "PRAGMA schema_version", -1, SQLITE_PREPARE_PERSISTENT, &m_schemaVersion,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_schemaVersion);
            m_schemaVersion = nullptr;
            return -1;
        }
        const long long version =
            sqlite3_step(m_schemaVersion) == SQLITE_ROW ? sqlite3_column_int64(m_schemaVersion, 0) : -1;
        sqlite3_reset(m_schemaVersion);
        return version;
    }

    std::unique_ptr<CArnwEngineStatement> Prepare(const std::string& sql) override
    {
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(m_db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                          &stmt, &tail);
        if (rc != SQLITE_OK || !stmt) {
            sqlite3_finalize(stmt);
            Fail("prepare", sql);
            return nullptr;
        }
        return std::make_unique<CSqliteStatement>(*this, stmt);
    }

    // One writer at a time on the file, whatever it writes. The programs of
    // a machine queue for it in the order they came (rule 1 at the top of
    // this file): a full record's save holds it a good part of a second, so
    // a write waits as long as one on a cluster, its turn and SQLite's lock
    // together.
    bool BeginWrite(long long recordLock) override
    {
        // A write of one record is a save; one of the whole database (an
        // opening that makes its tables, a new record) is not, and is not
        // worded as one.
        m_recordWrite = recordLock != 0;
        const int wait = ArnwWriteWaitMilliseconds();
        const long long deadline = NowMilliseconds() + wait;
        int rc = SQLITE_BUSY;
        if (m_queue.WaitTurn(deadline, wait / 10)) {
            // What is left of the wait; none left, the lock is tried once.
            const long long left = deadline - NowMilliseconds();
            sqlite3_busy_timeout(m_db, left > 0 ? static_cast<int>(left) : 0);
            rc = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
            if (rc != SQLITE_OK)
                m_queue.LetGo();
        }
        if ((rc & 0xFF) == SQLITE_BUSY)
            return DB_FAILURE(kModule, DbBusyFailure(m_file, false, wait / 1000, m_recordWrite));
        if (rc != SQLITE_OK)
            return Fail("begin", "a transaction");
        m_inTransaction = true;
        return true;
    }

    bool BeginRead() override
    {
        m_recordWrite = false;
        // A deferred transaction takes its snapshot at its first read: read
        // at once, so that the snapshot is the state of now.
        if (sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
            return Fail("begin", "a read transaction");
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const int failed = Fail("read", "the schema");
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return failed;
        }
        m_inTransaction = true;
        return true;
    }

    bool CommitWork() override
    {
        m_inTransaction = false;
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            Fail("commit", "a transaction");
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            m_queue.LetGo();
            return false;
        }
        BoundLog();
        m_queue.LetGo();
        return true;
    }

    // After a commit, the turn still held: a log past its bound is written
    // into the database and emptied. The engine's own checkpoints (a
    // thousand pages) copy what they may without waiting, but start the log
    // again from its beginning only at a moment when no program reads from
    // it, and with the programs of a machine working on one database some
    // program always does: the log grew by gigabytes. This checkpoint
    // copies the log and cuts it to nothing when no read holds it, and
    // gives up at once when one does: it holds the database's write lock,
    // and waiting for a read there (a backup of a large database reads for
    // minutes) held every program's save up behind it, each program's
    // checkpoint in turn. What no read holds is copied all the same (what a
    // passive checkpoint does), and reads that begin after it read the
    // database itself, so the next write starts the log again once the
    // reads of before have ended, and the log is cut back to its bound. A
    // try that fails is noted for every program of the database (in the
    // queue's file): none tries again for kCheckpointRetryMs, so that the
    // log is emptied at the first commit that long after the read ends.
    void BoundLog(bool closing = false)
    {
        struct stat st;
        if (m_log.empty() || ::stat(m_log.c_str(), &st) != 0 || st.st_size <= g_logBoundBytes)
            return;
        const long long now = NowMilliseconds();
        if (!closing && !m_queue.CheckpointDue(now, static_cast<long long>(st.st_size), g_logBoundBytes))
            return;
        sqlite3_busy_handler(m_db, nullptr, nullptr);
        const int rc = sqlite3_wal_checkpoint_v2(m_db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        m_queue.NoteCheckpoint(rc == SQLITE_OK, now, static_cast<long long>(st.st_size));
    }

    void RollbackWork() override
    {
        m_inTransaction = false;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        m_queue.LetGo();
    }

    // The engine rolls the whole transaction back by itself on some failures
    // (a full disk, an I/O error, no memory, some busy cases) and goes on
    // without one: every statement after it would be committed on its own.
    bool TransactionBroken() const override { return m_inTransaction && sqlite3_get_autocommit(m_db) != 0; }

    // A table of the main schema under this exact name (as the schema's own
    // rows compare it: case counts), not a view. The table list looks the
    // name up in the schema SQLite holds in memory; a select on the schema's
    // rows would read all of them, some 500,000 instructions for the 500
    // tables of a full database at every question. The schema's own table is
    // in the list but not among the schema's rows; an SQLite without the
    // list asks the rows.
    ArnwAnswer TableExists(const std::string& table) override
    {
        std::vector<std::pair<std::string, std::string>> listed;
        const int asked = QueryOrFail("SELECT name, type FROM pragma_table_list(?) WHERE schema = 'main'", table, listed);
        if (asked < 0) {
            if (QueryOrFail("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", table, listed) <= 0) {
                Fail("ask for", "the table " + table);
                return ArnwAnswer::Failed;
            }
            return listed.empty() ? ArnwAnswer::No : ArnwAnswer::Yes;
        }
        if (asked == 0) {
            Fail("ask for", "the table " + table);
            return ArnwAnswer::Failed;
        }
        for (const auto& [name, type] : listed)
            if (name == table && type != "view" && name != "sqlite_schema" && name != "sqlite_master")
                return ArnwAnswer::Yes;
        return ArnwAnswer::No;
    }

    std::vector<std::pair<std::string, std::string>> TableColumnTypes(const std::string& table) override
    {
        return Query("SELECT name, type FROM pragma_table_info(?)", table);
    }

    std::string CreateTableSql(const CArnwTableDef& table, bool ifNotExists) const override
    {
        return table.Render(ifNotExists, SqliteTypeName, SqliteNumberedKey);
    }

    std::string AddColumnSql(const std::string& table, const std::string& column, ArnwType type) const override
    {
        return "ALTER TABLE " + CArnwSession1::Quote(table) + " ADD COLUMN " + CArnwSession1::Quote(column) + " " +
               SqliteTypeName(type);
    }

    int HasDatabase(const std::string& name) override
    {
        // The databases of a folder are the files beside this one.
        const std::size_t slash = m_file.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string() : m_file.substr(0, slash);
        const int state = DbFileState(DbDatabaseFile(folder, name));
        if (state < 0)
            DB_FAIL(kModule, DbNoAccessToDatabaseText(DbDatabaseFile(folder, name)), DbCode::kNoAccess);
        return state;
    }

    int Fail(const char* what, const std::string& detail) override
    {
        const int rc = sqlite3_extended_errcode(m_db);
        if ((rc & 0xFF) == SQLITE_BUSY)
            return DB_FAILURE(kModule, DbBusyFailure(m_file, false, kBusyTimeoutMs / 1000, false));
        if (CodeOf(rc) == DbCode::kNotDatabase)
            return DB_FAIL(kModule, DamagedText(m_file, sqlite3_errmsg(m_db)), DbCode::kNotDatabase);
        // A save's statement or its commit.
        const bool saving = m_recordWrite && (m_inTransaction || std::strcmp(what, "commit") == 0);
        // The disk of the data folder is full, or it fails to read or write
        // (at any step: a statement, the commit, the opening's settings):
        // told in the user's words, with what to do, the engine's reason
        // after it and no statement.
        if ((rc & 0xFF) == SQLITE_FULL || (rc & 0xFF) == SQLITE_IOERR) {
            DbFailure f = (rc & 0xFF) == SQLITE_FULL ? DbDiskFullFailure(m_file, false, saving)
                                                     : DbIoFailure(m_file, false, saving);
            f.reason = sqlite3_errmsg(m_db);
            return DB_FAILURE(kModule, f);
        }
        // The statement text names tables and columns only; values are bound.
        return DB_FAIL(kModule, std::string("cannot ") + what + " \"" + detail + "\": " + sqlite3_errmsg(m_db),
                       CodeOf(rc));
    }

    // The rows of a schema question: one or two text columns.
    std::vector<std::pair<std::string, std::string>> Query(const char* sql, const std::string& argument)
    {
        std::vector<std::pair<std::string, std::string>> rows;
        QueryOrFail(sql, argument, rows);
        return rows;
    }

    // The rows of a query of one text argument, each with its first two
    // columns: 1 read, -1 (no rows) when the query does not compile (an
    // engine without what it asks), 0 (no rows) when it failed while it ran
    // (a failing disk, a lock held past the wait): the engine's error is then
    // the last.
    int QueryOrFail(const char* sql, const std::string& argument, std::vector<std::pair<std::string, std::string>>& rows)
    {
        rows.clear();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            // A schema that cannot be read fails here too: not for want of
            // the question.
            const int rc = sqlite3_errcode(m_db);
            sqlite3_finalize(stmt);
            return rc == SQLITE_ERROR ? -1 : 0;
        }
        sqlite3_bind_text(stmt, 1, argument.data(), static_cast<int>(argument.size()), SQLITE_TRANSIENT);
        const int n = sqlite3_column_count(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            auto text = [&](int c) {
                const unsigned char* t = sqlite3_column_text(stmt, c);
                return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
            };
            rows.emplace_back(text(0), n > 1 ? text(1) : std::string());
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE) {
            rows.clear();
            return 0;
        }
        return 1;
    }

private:
    static std::string NameOf(sqlite3* db)
    {
        const char* name = sqlite3_db_filename(db, "main");
        return name ? name : "";
    }

    sqlite3* m_db;
    std::string m_file;
    std::string m_log;  // the log beside the file (its -wal), as the file system names it
    CWriterQueue m_queue;
    bool m_inTransaction = false;
    bool m_recordWrite = false;  // the write open or last begun is of one record
    sqlite3_stmt* m_schemaVersion = nullptr;
};

bool CSqliteStatement::Bind(int index, const CArnwValue& value)
{
    int rc = SQLITE_OK;
    switch (value.GetKind()) {
    case CArnwValue::Null: rc = sqlite3_bind_null(m_stmt, index); break;
    case CArnwValue::Integer: rc = sqlite3_bind_int64(m_stmt, index, value.GetInt()); break;
    case CArnwValue::Text:
        rc = sqlite3_bind_text(m_stmt, index, value.GetBytes().data(), static_cast<int>(value.GetBytes().size()),
                               SQLITE_TRANSIENT);
        break;
    case CArnwValue::Blob:
        rc = sqlite3_bind_blob(m_stmt, index, value.GetBytes().data(), static_cast<int>(value.GetBytes().size()),
                               SQLITE_TRANSIENT);
        break;
    }
    return rc == SQLITE_OK;
}

CArnwStatement::StepResult CSqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return CArnwStatement::Row;
    if (rc == SQLITE_DONE)
        return CArnwStatement::Done;
    return CArnwStatement::Error;
}

CArnwValue CSqliteStatement::Column(int column) const
{
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL: return CArnwValue();
    case SQLITE_INTEGER: return CArnwValue::Int(sqlite3_column_int64(m_stmt, column));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(m_stmt, column);
        const int size = sqlite3_column_bytes(m_stmt, column);
        return CArnwValue::Bytes(std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)));
    }
    default: return CArnwValue::Str(ColumnText(column));
    }
}

}  // namespace

std::unique_ptr<CArnwEngine> ArnwOpenSqlite(const std::string& file, const std::string& native, bool existing)
{
    // The engine counts the memory it holds under a lock of the whole
    // process at each allocation unless told not to before its first use;
    // nothing here asks for the count. Once a use has begun (another part of
    // the process) the engine refuses the setting and keeps counting.
    static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)uncounted;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(native.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        if ((rc & 0xFF) == SQLITE_IOERR || (rc & 0xFF) == SQLITE_FULL) {
            DbFailure f = (rc & 0xFF) == SQLITE_FULL ? DbDiskFullFailure(file, false, false) : DbIoFailure(file, false, false);
            f.reason = reason;
            DB_FAILURE(kModule, f);
            return nullptr;
        }
        DB_FAIL(kModule, "cannot open the database " + file + ": " + reason, CodeOf(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // A double-quoted name is a name only: left to its default, the engine
    // reads the quoted name of a missing column (one another program dropped)
    // as a text, so that a query gives the column's name as its value.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, static_cast<int*>(nullptr));
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, static_cast<int*>(nullptr));
    auto engine = std::make_unique<CSqliteEngine>(db, file);
    // Opening reads nothing yet: the header is looked at before the first
    // statement could write one.
    if (existing) {
        const int header = engine->DatabaseHeader();
        if (header == 0) {
            DB_FAIL(kModule,
                    "ファイル「" + file +
                        "」はデータベースではありません（データベースの見出しで始まっていません）。壊れているか、"
                        "ほかのファイルです。サーバーのフォルダーのファイルを確かめてください。",
                    DbCode::kNotDatabase);
            return nullptr;
        }
        if (header < 0) {
            DB_FAIL(kModule, "the database " + file + " cannot be read", DbCode::kEngine);
            return nullptr;
        }
    }
    // The first statement reads the file: a file that is no database fails here.
    // Deleted rows are overwritten with zeros, whatever the library was built
    // with: a save that seals a plain text leaves none in the file.
    // A log started again from its beginning is cut back to its bound (the
    // engine keeps the file's size otherwise).
    const std::string limit = "PRAGMA journal_size_limit=" + std::to_string(g_logBoundBytes);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON", "PRAGMA synchronous=NORMAL",
                               "PRAGMA secure_delete=ON", limit.c_str()})
        if (sqlite3_exec(db, pragma, nullptr, nullptr, nullptr) != SQLITE_OK) {
            engine->Fail("run", pragma);
            return nullptr;
        }
    return engine;
}

std::string ArnwWriterQueueFile(const std::string& native) { return native + "-queue"; }

int ArnwQueuedWriters(const std::string& native) { return CWriterQueue::Count(ArnwWriterQueueFile(native)); }

long long ArnwLogBoundBytes() { return g_logBoundBytes; }
void ArnwSetLogBoundBytes(long long bytes) { g_logBoundBytes = bytes > 0 ? bytes : kLogBoundBytes; }
