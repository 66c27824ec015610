#include "storage/PravDataManage.h"

#include "storage/ArnwPostgres.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"
#include "platform/text/Locale.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <cstdint>
#include <ifaddrs.h>
#include <map>
#include <netinet/in.h>
#include <vector>
#include <sys/stat.h>
#include <algorithm>
#include <mutex>
#include <unistd.h>

const char* const kPravDataKeyColumn = "VqDataKey";

namespace {

const char* const kModule = "Pravoc";

// The fixed columns of the data-management table.
const char* const kCreated = "VqCreated";
const char* const kUpdated = "VqUpdated";
const char* const kRevision = "VqRevision";
const char* const kPassword = "VqPassword";
const char* const kCompletion = "CompletionFlag";
const char* const kComment = "Comment";
const char* const kCarryingOut = "CarryingOutFlag";
const char* const kReadOnly = "ReadOnlyFlag";

std::string Q(const std::string& name) { return CArnwSession1::Quote(name); }

std::string KeyText(long key) { return std::to_string(key); }

// --- record locks of this process ---------------------------------------------------

std::mutex& LockRegistryMutex()
{
    static std::mutex m;
    return m;
}
// The record locks this program holds, by database, product and key. A
// child process forked from the program starts with none: the locks of its
// parent are not its own (it finds them held by another program).
std::map<std::string, std::vector<const CPravDataLock*>>& LockRegistry()
{
    static std::map<std::string, std::vector<const CPravDataLock*>> held;
    static pid_t keeper = ::getpid();
    if (keeper != ::getpid()) {
        held.clear();
        keeper = ::getpid();
    }
    return held;
}

bool HeldHere(const std::string& name)
{
    std::lock_guard<std::mutex> guard(LockRegistryMutex());
    return LockRegistry().count(name) > 0;
}

// The lock of a record as this program holds it, when it still holds it: a
// lock of the file holds while its object lives; a lock the server holds for
// a session ends with the session's connection (a restart of the server, an
// administrator), whatever this program noted.
bool HeldAliveHere(const std::string& name)
{
    std::lock_guard<std::mutex> guard(LockRegistryMutex());
    auto found = LockRegistry().find(name);
    if (found == LockRegistry().end())
        return false;
    for (const CPravDataLock* lock : found->second)
        if (lock->IsAlive())
            return true;
    return false;
}

void Register(const std::string& name, const CPravDataLock* lock)
{
    std::lock_guard<std::mutex> guard(LockRegistryMutex());
    LockRegistry()[name].push_back(lock);
}

// Record locks are byte-range locks (open-file-description locks) on the
// database file itself: removing or replacing another file can never free a
// held record. The byte of a record lies far beyond the engine's own lock
// bytes (at 1 GiB) and any size a database reaches: 2^40, plus a slot of
// 2^32 bytes for the product, plus the data key.
// So a data key lies below 2^32: a greater one would lock a byte of another
// product's slot (or past the end of the file's offsets).
constexpr long long kDataKeyLimit = 1LL << 32;

// The counter of data keys as stored (decimal text): false when it is not a
// whole number from 1 to kDataKeyLimit, which it is after the last key.
bool ReadKeyCounter(const std::string& text, long long& next)
{
    if (text.empty() || text.size() > 10)
        return false;
    next = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        next = next * 10 + (c - '0');
    }
    return next >= 1 && next <= kDataKeyLimit;
}

// The product's slot: 8 bits of the FNV-1a hash of its code.
off_t ProductSlot(const std::string& product)
{
    std::uint32_t slot = 2166136261u;
    for (char c : product)
        slot = (slot ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<off_t>(slot & 0xFF);
}

off_t LockOffset(const std::string& product, long key)
{
    return (static_cast<off_t>(1) << 40) + (ProductSlot(product) << 32) + static_cast<off_t>(key);
}

// An open file description lock tells nobody which process holds it
// (F_OFD_GETLK answers -1 for its pid), so the holder of a record's lock
// says who it is by a second byte it locks: in a range of 2^22 bytes (as
// many as there can be process IDs) for each product slot and data key,
// from 2^62 on, the byte at the place of its process ID. The last byte of
// the last range is the last byte a file's locks reach (2^63 - 1).
constexpr int kPidBits = 22;

off_t HolderRange(const std::string& product, long key)
{
    return (static_cast<off_t>(1) << 62) + (ProductSlot(product) << 54) + (static_cast<off_t>(key) << kPidBits);
}

// The advisory lock of a record on a cluster: the same place, under a tag of
// this program in the top bits, so that the locks of other programs using
// the same database never meet ours.
long long ServerLockId(const std::string& product, long key)
{
    return 0x5651000000000000LL + static_cast<long long>(LockOffset(product, key));
}

// The transaction lock of a record's writes on a cluster (ArnwPostgres.cpp):
// the record's lock moved by 2^40, so no lock of a record is another one's.
long long RecordWriteLockId(const std::string& product, long key)
{
    return ServerLockId(product, key) + (1LL << 40);
}

// Descriptors of database files for the record locks. One is never closed
// while the process lives: closing any descriptor of a file lets go of every
// lock the engine holds on it for this process (they are process-wide POSIX
// locks). A lock is let go with F_UNLCK instead, and its descriptor is kept
// for the next lock of that file.
std::mutex& PoolMutex()
{
    static std::mutex m;
    return m;
}
std::map<std::string, std::vector<int>>& Pool()
{
    static std::map<std::string, std::vector<int>> free;
    return free;
}

bool SameFile(int fd, const std::string& native)
{
    struct stat a, b;
    return ::fstat(fd, &a) == 0 && ::stat(native.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int TakeDescriptor(const std::string& native)
{
    {
        std::lock_guard<std::mutex> guard(PoolMutex());
        // A child process forked from the one that kept them shares their
        // open file descriptions, and with them the locks taken on them: it
        // never uses them (they stay open, as above), or its lock and its
        // parent's would be one.
        static pid_t keeper = ::getpid();
        if (keeper != ::getpid()) {
            Pool().clear();
            keeper = ::getpid();
        }
        std::vector<int>& free = Pool()[native];
        while (!free.empty()) {
            const int fd = free.back();
            free.pop_back();
            if (SameFile(fd, native))
                return fd;
            // A descriptor of a file that was replaced since: kept open (see
            // above), never used again.
        }
    }
    return ::open(native.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
}

void GiveBack(const std::string& native, int fd)
{
    std::lock_guard<std::mutex> guard(PoolMutex());
    Pool()[native].push_back(fd);
}

bool SetByteLock(int fd, off_t byte, short type)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = byte;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Locks the byte of range that tells this process's ID, beside a record's
// lock on fd; its place, or 0 when the ID has none.
off_t TellHolder(int fd, off_t range)
{
    const pid_t pid = ::getpid();
    if (pid <= 0 || pid >= (static_cast<pid_t>(1) << kPidBits))
        return 0;
    return SetByteLock(fd, range + pid, F_WRLCK) ? range + pid : 0;
}

// 1 when a lock of the process's descriptor file (the fdinfo of one) is of
// the byte alone.
bool LocksByte(const std::string& fdinfo, off_t byte)
{
    std::FILE* f = std::fopen(fdinfo.c_str(), "re");
    if (!f)
        return false;
    // "lock:\t1: OFDLCK ADVISORY  WRITE -1 fe:00:1234 START END"
    const std::string place = " " + std::to_string(byte) + " " + std::to_string(byte) + "\n";
    bool found = false;
    char line[512];
    while (!found && std::fgets(line, sizeof line, f)) {
        const std::string text = line;
        found = text.rfind("lock:", 0) == 0 && text.size() > place.size() &&
                text.compare(text.size() - place.size(), place.size(), place) == 0;
    }
    std::fclose(f);
    return found;
}

// 1 when the process (its folder of /proc) has the file open with a lock of
// the byte, 0 when it has not, -1 when this user may not look into it.
int ProcessLocksByte(const std::string& proc, const std::string& native, off_t byte)
{
    struct stat file;
    if (::stat(native.c_str(), &file) != 0)
        return -1;
    DIR* fds = ::opendir((proc + "/fd").c_str());
    if (!fds)
        return -1;
    int found = 0;
    while (const dirent* entry = ::readdir(fds)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat target;
        if (::stat((proc + "/fd/" + entry->d_name).c_str(), &target) == 0 && target.st_dev == file.st_dev &&
            target.st_ino == file.st_ino && LocksByte(proc + "/fdinfo/" + entry->d_name, byte)) {
            found = 1;
            break;
        }
    }
    ::closedir(fds);
    return found;
}

// The process pid that the byte of the file names as a record's holder:
// its user and name as the system shows them. Where this user may look into
// the process (its own, or as root), it must hold that byte itself: the ID
// of a process of another PID namespace names nobody here, and anyone who
// may write the file may lock the byte of any process's ID. A process this
// user may not look into is named only as the lock names it, unconfirmed
// (kClaimed); one that is gone, or hidden, leaves the holder unknown.
void DescribeProcess(long pid, const std::string& native, off_t byte, CPravLockHolder& holder)
{
    const std::string proc = "/proc/" + std::to_string(pid);
    struct stat owner;
    if (::stat(proc.c_str(), &owner) != 0)
        return;
    const int locks = ProcessLocksByte(proc, native, byte);
    if (locks == 0)
        return;
    if (locks < 0) {
        holder.kind = CPravLockHolder::kClaimed;
        holder.pid = pid;
        holder.user = TextCodesetToCp932(DbLoginName(owner.st_uid), "UTF-8").c_str();
        return;
    }
    std::string name;
    if (std::FILE* f = std::fopen((proc + "/comm").c_str(), "re")) {
        char text[64] = {};
        if (std::fgets(text, sizeof text, f))
            name = text;
        std::fclose(f);
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
        name.pop_back();
    holder.kind = CPravLockHolder::kProcess;
    holder.pid = pid;
    holder.sameUser = owner.st_uid == ::geteuid();
    holder.user = TextCodesetToCp932(DbLoginName(owner.st_uid), "UTF-8").c_str();
    holder.program = TextCodesetToCp932(name, "UTF-8").c_str();
}

// Who holds the lock of the byte offset of the database file, by the byte
// of range that tells its process ID. 1 answered, 0 failure (recorded).
int FolderLockHolder(const std::string& databaseFile, off_t offset, off_t range, CPravLockHolder& holder)
{
    const std::string native = DbNativePath(databaseFile);
    const int fd = TakeDescriptor(native);
    if (fd < 0)
        return DB_FAIL(
            kModule, "cannot open the database " + databaseFile + " to ask who holds a record: " + std::strerror(errno),
            errno == EACCES || errno == EPERM ? DbCode::kNoAccess : DbCode::kEngine);
    struct flock record {};
    record.l_type = F_WRLCK;
    record.l_whence = SEEK_SET;
    record.l_start = offset;
    record.l_len = 1;
    struct flock teller = record;
    teller.l_start = range;
    teller.l_len = static_cast<off_t>(1) << kPidBits;
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &record) == 0 && ::fcntl(fd, F_OFD_GETLK, &teller) == 0;
    const int err = errno;
    GiveBack(native, fd);
    if (!asked)
        return DB_FAIL(kModule, "cannot ask who holds a record in " + databaseFile + ": " + std::strerror(err),
                       DbCode::kEngine);
    if (record.l_type == F_UNLCK) {
        holder.kind = CPravLockHolder::kFree;
        return 1;
    }
    // A holder that tells its ID locks one byte as an open file
    // description lock (pid -1); any other lock there tells nothing.
    if (teller.l_type != F_UNLCK && teller.l_pid == -1 && teller.l_len == 1)
        DescribeProcess(static_cast<long>(teller.l_start - range), native, teller.l_start, holder);
    return 1;
}

// 1 locked (fd set), 0 held elsewhere, -1 failure (error recorded).
int TryLock(const std::string& databaseFile, off_t offset, int& fd)
{
    const std::string native = DbNativePath(databaseFile);
    fd = TakeDescriptor(native);
    if (fd < 0)
        return DB_FAIL(kModule,
                       "cannot open the database " + databaseFile + " to lock a record: " + std::strerror(errno),
                       errno == EACCES || errno == EPERM ? DbCode::kNoAccess : DbCode::kEngine) -
               1;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = 1;
    if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) {
        const int err = errno;
        GiveBack(native, fd);
        fd = -1;
        if (err == EAGAIN || err == EACCES)
            return 0;
        return DB_FAIL(kModule, "cannot lock in " + databaseFile + ": " + std::strerror(err), DbCode::kEngine) - 1;
    }
    // The lock holds on the file the path names now, not on one that was
    // replaced after it was opened.
    if (!SameFile(fd, native)) {
        fl.l_type = F_UNLCK;
        ::fcntl(fd, F_OFD_SETLK, &fl);
        GiveBack(native, fd);
        fd = -1;
        return DB_FAIL(kModule, "the database " + databaseFile + " was replaced while a record was being locked",
                       DbCode::kEngine) -
               1;
    }
    return 1;
}

// --- who holds a record on a cluster ---------------------------------------------------

// The most the server keeps of an application name (NAMEDATALEN - 1): a
// name of that length may have its program's name cut (ArnwPgApplicationName).
constexpr std::size_t kApplicationNameBytes = 63;

// The program's name as its process started it: the last part of the first
// word of its command line (what program_invocation_short_name is made of),
// with the bytes an application name cannot hold as '?'. Empty when the
// process may not be read.
std::string CommandName(const std::string& proc)
{
    std::string first;
    if (std::FILE* f = std::fopen((proc + "/cmdline").c_str(), "re")) {
        for (int c = std::fgetc(f); c != EOF && c != '\0'; c = std::fgetc(f))
            first += static_cast<char>(c);
        std::fclose(f);
    }
    const std::size_t slash = first.rfind('/');
    if (slash != std::string::npos)
        first.erase(0, slash + 1);
    for (char& c : first)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return first;
}

// The effective user of a process, as its status tells it (the owner of
// /proc/<pid> is root for a process that may not be dumped, whoever runs
// it); false when there is no such process.
bool ProcessUser(const std::string& proc, uid_t& user)
{
    std::FILE* f = std::fopen((proc + "/status").c_str(), "re");
    if (!f)
        return false;
    bool found = false;
    char line[256];
    while (!found && std::fgets(line, sizeof line, f)) {
        unsigned long real = 0, effective = 0;
        found = std::sscanf(line, "Uid: %lu %lu", &real, &effective) == 2;
        if (found)
            user = static_cast<uid_t>(effective);
    }
    std::fclose(f);
    return found;
}

// The process that the session's application name gives runs on this
// computer as this user, and is the program the name gives: its effective
// user is this program's and it was started as that program. A name with no
// process ID (an older build's, or any other) names none.
bool ProcessRunsHere(const CArnwLockSession& session)
{
    if (session.pid <= 0 || session.program.empty())
        return false;
    const std::string proc = "/proc/" + std::to_string(session.pid);
    uid_t user = 0;
    if (!ProcessUser(proc, user) || user != ::geteuid())
        return false;
    const std::string started = CommandName(proc);
    if (started.empty())
        return false;
    if (started == session.program)
        return true;
    // The program's name cut to make room for the login and the computer.
    return session.application.size() >= kApplicationNameBytes && started.size() > session.program.size() &&
           started.compare(0, session.program.size(), session.program) == 0;
}

// An address as the server or the system writes it, as its bytes: an IPv4
// address that an IPv6 socket shows mapped (::ffff:a.b.c.d) as IPv4.
struct HostAddress {
    bool ok = false;
    bool v6 = false;
    unsigned char bytes[16] = {};

    explicit HostAddress(const std::string& text)
    {
        if (::inet_pton(AF_INET, text.c_str(), bytes) == 1) {
            ok = true;
        } else if (::inet_pton(AF_INET6, text.c_str(), bytes) == 1) {
            ok = true;
            static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
            v6 = std::memcmp(bytes, mapped, sizeof mapped) != 0;
            if (!v6)
                std::memmove(bytes, bytes + 12, 4);
        }
    }
    bool Loopback() const
    {
        static const unsigned char one[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
        return ok && (v6 ? std::memcmp(bytes, one, 16) == 0 : bytes[0] == 127);
    }
    bool operator==(const HostAddress& other) const
    {
        return ok && other.ok && v6 == other.v6 && std::memcmp(bytes, other.bytes, v6 ? 16 : 4) == 0;
    }
};

// One of this computer's addresses, loopback ones aside.
bool IsHere(const HostAddress& address, const std::vector<std::string>& here)
{
    if (!address.ok || address.Loopback())
        return false;
    return std::any_of(here.begin(), here.end(), [&](const std::string& text) { return HostAddress(text) == address; });
}

}  // namespace

std::string PravDataManageTable(const std::string& product) { return product + "_DataManage"; }
std::string PravAccessLogTable(const std::string& product) { return product + "_AccessLog"; }

bool PravSessionFromHere(const CArnwLockSession& session, const std::vector<std::string>& here)
{
    if (session.path == CArnwLockSession::kSocket)
        return session.ownPath == CArnwLockSession::kSocket;
    if (session.path != CArnwLockSession::kTcp)
        return false;  // the server does not show this role where the session comes from
    const HostAddress holder(session.address);
    const HostAddress own(session.ownPath == CArnwLockSession::kTcp ? session.ownAddress : std::string());
    if (holder == own)
        return true;
    // This computer's addresses are the server's view of it only where
    // nothing between translates them: another computer of a network
    // behind a translating router may have the same private address.
    const bool seenUntranslated = session.ownPath == CArnwLockSession::kSocket || IsHere(own, here);
    return seenUntranslated && IsHere(holder, here);
}

std::vector<std::string> PravThisComputersAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        char text[INET6_ADDRSTRLEN] = {};
        if (!a->ifa_addr)
            continue;
        if (a->ifa_addr->sa_family == AF_INET &&
            ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a->ifa_addr)->sin_addr, text, sizeof text))
            addresses.push_back(text);
        else if (a->ifa_addr->sa_family == AF_INET6 &&
                 ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a->ifa_addr)->sin6_addr, text,
                             sizeof text))
            addresses.push_back(text);
    }
    ::freeifaddrs(list);
    return addresses;
}

// --- locks ---------------------------------------------------------------------------

bool CPravDataLock::IsAlive() const
{
    if (m_process != ::getpid())
        return false;  // the parent's lock, in a child forked from it
    if (!m_session)
        return m_fd >= 0;
    return m_session->IsOpen() && m_session->GetSerial() == m_serial && m_session->HoldsServerLock(m_serverLock) == 1;
}

CPravDataLock::~CPravDataLock()
{
    // In a child forked from the holder the lock is its parent's: a lock of
    // the file is let go through the description the child shares with it,
    // and a lock of the server would be asked for down the parent's
    // connection. It stays as it is.
    if (m_process != ::getpid())
        return;
    {
        std::lock_guard<std::mutex> guard(LockRegistryMutex());
        auto found = LockRegistry().find(m_name);
        if (found != LockRegistry().end()) {
            auto& locks = found->second;
            locks.erase(std::remove(locks.begin(), locks.end(), this), locks.end());
            if (locks.empty())
                LockRegistry().erase(found);
        }
    }
    if (m_session) {
        // The server ended the lock already when the connection went.
        if (m_session->IsOpen() && m_session->GetSerial() == m_serial)
            m_session->ServerUnlock(m_serverLock);
        return;
    }
    if (m_fd >= 0) {
        // The byte that tells the holder goes first: it never names a
        // process that no longer holds the record.
        if (m_holderOffset > 0)
            SetByteLock(m_fd, m_holderOffset, F_UNLCK);
        SetByteLock(m_fd, m_offset, F_UNLCK);
        GiveBack(m_native, m_fd);
    }
}

// --- header ---------------------------------------------------------------------------

int CPravDataHeader::GetStringProperty(const char* name, CString& value, int& isNull) const
{
    return m_row->GetString(name, value, &isNull);
}

int CPravDataHeader::GetDateProperty(const char* name, COleDateTime& value, int& isNull) const
{
    return m_row->GetDateTime(name, value, &isNull);
}

int CPravDataHeader::GetIntProperty(const char* name, long& value, int& isNull) const
{
    return m_row->GetInt(name, value, &isNull);
}

// --- queries ---------------------------------------------------------------------------

CPravQuery& CPravQuery::WhereEqual(const char* column, long long value)
{
    Condition c{column ? column : "", Condition::Integer, value, CString()};
    m_where.push_back(c);
    return *this;
}

CPravQuery& CPravQuery::WhereEqual(const char* column, const char* value)
{
    Condition c{column ? column : "", Condition::Text, 0, CString(value)};
    m_where.push_back(c);
    return *this;
}

CPravQuery& CPravQuery::WhereNull(const char* column)
{
    Condition c{column ? column : "", Condition::Null, 0, CString()};
    m_where.push_back(c);
    return *this;
}

int CPravDTAccess1::OpenRecordset(const CPravQuery& query, CArnwRowset1** out)
{
    if (!out)
        return DB_FAIL(kModule, "no place for the rowset", DbCode::kUsage);
    *out = nullptr;
    CArnwSession1* session = m_session.Get();
    // Whether the table is there and its columns, in one question.
    std::vector<CArnwSession1::TableColumnList> found;
    if (DbIsIdentifier(query.m_table) && !session->TablesColumnTypes({query.m_table}, found))
        return 0;
    if (found.empty() || found.front().empty())
        return DB_FAIL(kModule, "the table \"" + query.m_table + "\" is not in the database", DbCode::kBadName);
    const std::vector<std::pair<std::string, std::string>> columns = std::move(found.front());
    auto typeOf = [&](const std::string& name) -> const std::string* {
        for (const auto& c : columns)
            if (c.first == name)
                return &c.second;
        return nullptr;
    };
    auto known = [&](const std::string& name) { return typeOf(name) != nullptr; };
    std::string sql = "SELECT ";
    if (query.m_columns.empty()) {
        sql += "*";
    } else {
        for (std::size_t i = 0; i < query.m_columns.size(); ++i) {
            const std::string& c = query.m_columns[i];
            if (!DbIsIdentifier(c) || !known(c))
                return DB_FAIL(kModule, "the column \"" + c + "\" is not in the table " + query.m_table,
                               DbCode::kBadName);
            sql += (i ? ", " : "") + Q(c);
        }
    }
    sql += " FROM " + Q(query.m_table);
    std::vector<CArnwValue> values;
    for (std::size_t i = 0; i < query.m_where.size(); ++i) {
        const CPravQuery::Condition& w = query.m_where[i];
        if (!DbIsIdentifier(w.column) || !known(w.column))
            return DB_FAIL(kModule, "the column \"" + w.column + "\" is not in the table " + query.m_table,
                           DbCode::kBadName);
        if (ArnwGetColumnKind(w.column) != 0 && w.kind != CPravQuery::Condition::Null)
            return DB_FAIL(kModule, "the enciphered column " + w.column + " cannot be compared in a query",
                           DbCode::kBadName);
        sql += (i ? " AND " : " WHERE ") + Q(w.column);
        if (w.kind == CPravQuery::Condition::Null) {
            sql += " IS NULL";
            continue;
        }
        sql += " = ?";
        if (w.kind == CPravQuery::Condition::Integer) {
            // Amounts are stored as decimal text: a whole number is compared
            // in that form, as both engines compare text with text.
            if (*typeOf(w.column) == ArnwSqlText())
                values.push_back(CArnwValue::Str(std::to_string(w.number)));
            else
                values.push_back(CArnwValue::Int(w.number));
        } else {
            std::string utf8;
            if (!DbTextToUtf8(std::string_view(w.text.GetString(), static_cast<std::size_t>(w.text.GetLength())), utf8,
                              "the condition on " + w.column))
                return 0;
            values.push_back(CArnwValue::Str(std::move(utf8)));
        }
    }
    for (std::size_t i = 0; i < query.m_order.size(); ++i) {
        const std::string& c = query.m_order[i].first;
        if (!DbIsIdentifier(c) || !known(c))
            return DB_FAIL(kModule, "the column \"" + c + "\" is not in the table " + query.m_table, DbCode::kBadName);
        sql += (i ? ", " : " ORDER BY ") + Q(c) + (query.m_order[i].second ? " ASC" : " DESC");
    }
    CArnwStatement* stmt = session->Prepare(sql);
    if (!stmt)
        return 0;
    stmt->Reset();
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!stmt->Bind(static_cast<int>(i) + 1, values[i]))
            return 0;
    auto* rowset = new CArnwRowset1();
    if (!rowset->Fill(*session, *stmt)) {
        rowset->Release();
        return 0;
    }
    *out = rowset;
    return 1;
}

int CPravDTAccess1::GetDataRow(long dataKey, CArnwRowset1** out)
{
    CGrauderPtr<CArnwRowset1> rows;
    CPravQuery query(PravDataManageTable(m_product).c_str());
    query.WhereEqual(kPravDataKeyColumn, static_cast<long long>(dataKey));
    if (!OpenRecordset(query, rows.Out()))
        return 0;
    if (rows->GetRecordCount() == 0)
        return DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey), DbCode::kDeleted);
    *out = rows.Get();
    (*out)->AddRef();
    return 1;
}

// --- databases -----------------------------------------------------------------------

int CPravDatabase::Open(const std::string& server, const std::string& name, const std::string& product, bool create,
                        CPravDatabase** out)
{
    *out = nullptr;
    if (!DbIsDatabaseName(name))
        return DB_FAIL(kModule, "\"" + name + "\" is no database name", DbCode::kBadName);
    if (!DbIsIdentifier(product))
        return DB_FAIL(kModule, "\"" + product + "\" is no product code", DbCode::kBadName);
    CGrauderPtr<CArnwSession1> session(new CArnwSession1());
    if (!session->OpenDatabase(server, name, create))
        return 0;
    CGrauderPtr<CPravDatabase> db(new CPravDatabase());
    db->m_session = session;
    db->m_server = server;
    db->m_name = name;
    db->m_product = product;
    if (session->IsCluster()) {
        db->m_lockName = server + "/" + name;
    } else {
        db->m_lockFile = DbDatabaseFile(server, name);  // record locks are bytes of the database file itself
        db->m_lockName = db->m_lockFile;
    }
    if (!db->EnsureTables())
        return 0;
    *out = db.Get();
    (*out)->AddRef();
    return 1;
}

int CPravDatabase::EnsureTables()
{
    CArnwSession1& s = *m_session.Get();
    const std::string dm = PravDataManageTable(m_product);
    const std::string log = PravAccessLogTable(m_product);
    // Once per connection (a kept one included), and again after any change
    // of the database's schema; noted only once the record list holds the
    // revision.
    const std::string note = "tables " + m_product;
    if (s.IsChecked(note)) {
        m_revisionHeld = true;
        return 1;
    }
    // A question that fails (the connection lost under it) fails the
    // opening; a table that is missing is made. The three tables and the
    // columns of the record list in one question.
    std::vector<CArnwSession1::TableColumnList> columns;
    if (!s.TablesColumnTypes({std::string("VqMeta"), dm, log}, columns))
        return 0;
    bool all = true;
    for (const CArnwSession1::TableColumnList& c : columns)
        all = all && !c.empty();
    // The record list of a build before the revision lacks it: an opening
    // changes no schema that a program made, and the data model's first
    // save adds the column with the rest of what this build adds.
    bool revisionKept = columns[1].empty();  // a record list made now has it
    for (const auto& c : columns[1])
        revisionKept = revisionKept || c.first == kRevision;
    m_revisionHeld = revisionKept;
    if (all) {
        if (revisionKept)
            s.NoteChecked(note);
        return 1;
    }
    if (!s.Begin())
        return 0;
    bool ok = s.CreateTable(CArnwSession1::MetaTable());
    ok = ok && s.CreateTable(CArnwTableDef(dm)
                                 .Column(kPravDataKeyColumn, ArnwType::Integer)
                                 .Column(kCreated, ArnwType::Text)
                                 .Column(kUpdated, ArnwType::Text)
                                 .Column(kCompletion, ArnwType::Integer)
                                 .Column(kComment, ArnwType::Text)
                                 .Column(kCarryingOut, ArnwType::Integer)
                                 .Column(kReadOnly, ArnwType::Integer)
                                 .Column(kPassword, ArnwType::Text)
                                 .Column(kRevision, ArnwType::Integer)
                                 .PrimaryKey({kPravDataKeyColumn}));
    ok = ok && s.CreateTable(CArnwTableDef(log)
                                 .Column("VqLogID", ArnwType::Integer)
                                 .Numbered()
                                 .Column("LogTime", ArnwType::Text)
                                 .Column("LogKind", ArnwType::Integer)
                                 .Column(kPravDataKeyColumn, ArnwType::Integer)
                                 .Column("Operation", ArnwType::Text)
                                 .Column("Detail", ArnwType::Text)
                                 .Column("KeyText", ArnwType::Text)
                                 .Column("UserName", ArnwType::Text));
    if (!ok) {
        s.Rollback();
        return 0;
    }
    if (!s.Commit())
        return 0;
    if (revisionKept)
        s.NoteChecked(note);
    return 1;
}

int CPravDatabase::RecordExists(long dataKey)
{
    // Made ready on the server with its first run, in its round trip.
    CArnwStatement* stmt = m_session->PrepareLater("SELECT 1 FROM " + Q(PravDataManageTable(m_product)) + " WHERE " +
                                                   Q(kPravDataKeyColumn) + " = ?");
    if (!stmt)
        return -1;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(dataKey));
    const CArnwStatement::StepResult r = stmt->Step();
    stmt->Reset();
    if (r == CArnwStatement::Error)
        return -1;
    return r == CArnwStatement::Row ? 1 : 0;
}

int CPravDatabase::Exists(long dataKey, int)
{
    const int exists = RecordExists(dataKey);
    if (exists < 0)
        return 0;
    if (exists == 0)
        return DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey) + " in " + m_name,
                       DbCode::kDeleted);
    // The record's data includes enciphered columns: without its key there is
    // no access to it.
    if (!m_session->GetKey())
        return 0;
    return 1;
}

int CPravDatabase::Lock(long dataKey, CPravDataLock** out, int)
{
    if (!out)
        return DB_FAIL(kModule, "no place for the lock", DbCode::kUsage);
    *out = nullptr;
    if (dataKey < 0 || dataKey >= kDataKeyLimit)
        return DB_FAIL(kModule, "a data key is never negative nor beyond " + std::to_string(kDataKeyLimit - 1),
                       DbCode::kBadName);
    const int exists = RecordExists(dataKey);
    if (exists < 0)
        return 0;
    if (exists == 0)
        return DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey) + " in " + m_name,
                       DbCode::kDeleted);
    const std::string name = m_lockName + "#" + m_product + "#" + KeyText(dataKey);
    if (m_session->IsCluster())
        return LockOnServer(name, dataKey, out);
    const off_t offset = LockOffset(m_product, dataKey);
    int fd = -1;
    const int r = TryLock(m_lockFile, offset, fd);
    if (r < 0)
        return 0;
    if (r == 0) {
        if (HeldHere(name))
            return DB_FAIL(kModule, "the record " + KeyText(dataKey) + " is locked by this program already",
                           DbCode::kInUseSelf);
        return DB_FAIL(kModule, "the record " + KeyText(dataKey) + " is in use by another program",
                       DbCode::kInUseOther);
    }
    const off_t holder = TellHolder(fd, HolderRange(m_product, dataKey));
    *out = new CPravDataLock(name, dataKey, fd, DbNativePath(m_lockFile), offset, holder);
    Register(name, *out);
    return 1;
}

int CPravDatabase::GetLockHolder(long dataKey, CPravLockHolder& holder)
{
    holder = CPravLockHolder();
    if (dataKey < 0 || dataKey >= kDataKeyLimit)
        return DB_FAIL(kModule, "a data key is never negative nor beyond " + std::to_string(kDataKeyLimit - 1),
                       DbCode::kBadName);
    const std::string name = m_lockName + "#" + m_product + "#" + KeyText(dataKey);
    if (m_session->IsCluster() ? HeldAliveHere(name) : HeldHere(name)) {
        holder.kind = CPravLockHolder::kThisProgram;
        return 1;
    }
    if (!m_session->IsCluster())
        return FolderLockHolder(m_lockFile, LockOffset(m_product, dataKey), HolderRange(m_product, dataKey), holder);
    CArnwLockSession session;
    if (m_session->ServerLockHolder(ServerLockId(m_product, dataKey), session) < 0)
        return 0;
    if (!session.held) {
        holder.kind = CPravLockHolder::kFree;
        return 1;
    }
    // The holder is this program's user on this computer only when the
    // server shows it signed in as this program's role and this computer
    // confirms what its application name says (any client may choose it,
    // and every role may read the names of the others to copy): the process
    // it names runs here as this user and is that program, and the server
    // shows the session from here. The role alone vouches for nothing where
    // the desktops of an office all sign in with one.
    std::string program, login, host;
    ArnwPgSplitApplicationName(ArnwPgApplicationName(), program, login, host);
    const auto text = [](const std::string& utf8) { return CString(TextCodesetToCp932(utf8, "UTF-8").c_str()); };
    holder.kind = CPravLockHolder::kSession;
    holder.sameUser = session.sameRole && !session.login.empty() && session.login == login && session.host == host &&
                      ProcessRunsHere(session) && PravSessionFromHere(session, PravThisComputersAddresses());
    holder.user = text(session.role);
    holder.program = text(session.program);
    holder.login = text(session.login);
    holder.computer = text(session.host);
    holder.address = text(session.address);
    holder.pid = session.pid;
    return 1;
}

int CPravDatabase::LockOnServer(const std::string& name, long dataKey, CPravDataLock** out)
{
    // A session advisory lock is taken again by the session that holds it:
    // the locks of this program are known first. A lock whose connection
    // ended is no longer held: it is taken anew, here, unless another
    // program has taken it since.
    if (HeldAliveHere(name))
        return DB_FAIL(kModule, "the record " + KeyText(dataKey) + " is locked by this program already",
                       DbCode::kInUseSelf);
    const long long id = ServerLockId(m_product, dataKey);
    const int r = m_session->TryServerLock(id);
    if (r < 0)
        return 0;
    if (r == 0)
        return DB_FAIL(kModule, "the record " + KeyText(dataKey) + " is in use by another program",
                       DbCode::kInUseOther);
    *out = new CPravDataLock(name, dataKey, m_session, id);
    Register(name, *out);
    return 1;
}

int CPravDatabase::LockForWrite(long dataKey, CPravDataLock** out)
{
    *out = nullptr;
    const std::string name = m_lockName + "#" + m_product + "#" + KeyText(dataKey);
    if (HeldAliveHere(name))
        return 1;
    // On a cluster the write finds the record, or finds it gone, under its
    // lock (the record's state it reads first): the lock is taken without
    // asking for the record before.
    if (m_session->IsCluster() && dataKey >= 0 && dataKey < kDataKeyLimit)
        return LockOnServer(name, dataKey, out);
    return Lock(dataKey, out);
}

bool CPravDatabase::BeginRecordWrite(long dataKey)
{
    return m_session->BeginRecord(RecordWriteLockId(m_product, dataKey));
}

int CPravDatabase::GetDataHeader(long dataKey, CPravDataHeader** out, int)
{
    if (!out)
        return DB_FAIL(kModule, "no place for the header", DbCode::kUsage);
    *out = nullptr;
    CGrauderPtr<CPravDTAccess1> access;
    if (!GetDataAccess(access.Out()))
        return 0;
    CGrauderPtr<CArnwRowset1> row;
    if (!access->GetDataRow(dataKey, row.Out()))
        return 0;
    *out = new CPravDataHeader(std::move(row));
    return 1;
}

int CPravDatabase::GetDataAccess(CPravDTAccess1** out)
{
    if (!out)
        return DB_FAIL(kModule, "no place for the data access", DbCode::kUsage);
    *out = new CPravDTAccess1(m_session, m_product);
    return 1;
}

int CPravDatabase::CreateData(long* dataKey)
{
    CArnwSession1& s = *m_session.Get();
    if (!s.Begin())
        return 0;
    // Keys come from a counter, so the key of a deleted record is never given again.
    const std::string counter = m_product + ".NextDataKey";
    long long next = 1;
    CArnwStatement* read = s.Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ?");
    if (!read) {
        s.Rollback();
        return 0;
    }
    read->Reset();
    read->Bind(1, CArnwValue::Str(counter));
    // A counter that another program or a damaged file left out of its form
    // is refused: a guess could give a key again, or the key 0 of no record.
    const bool counted = read->Step() == CArnwStatement::Row;
    const bool readable = !counted || ReadKeyCounter(read->ColumnText(0), next);
    read->Reset();
    if (!readable) {
        s.Rollback();
        return DB_FAIL(kModule,
                       "the counter of data keys " + counter + " in " + m_name + " is not a whole number from 1 to " +
                           std::to_string(kDataKeyLimit - 1),
                       DbCode::kEngine);
    }
    CArnwStatement* max =
        s.Prepare("SELECT MAX(" + Q(kPravDataKeyColumn) + ") FROM " + Q(PravDataManageTable(m_product)));
    if (max) {
        max->Reset();
        if (max->Step() == CArnwStatement::Row && !max->ColumnIsNull(0) && max->ColumnInt(0) >= next)
            next = max->ColumnInt(0) < kDataKeyLimit ? max->ColumnInt(0) + 1 : kDataKeyLimit;
        max->Reset();
    }
    if (next >= kDataKeyLimit) {
        s.Rollback();
        return DB_FAIL(kModule, "no data key is left in " + m_name + " (the counter " + counter + " is at its end)",
                       DbCode::kEngine);
    }
    const std::string now = DbNowText();
    bool ok = s.Execute("INSERT INTO " + Q(PravDataManageTable(m_product)) + " (" + Q(kPravDataKeyColumn) + ", " +
                            Q(kCreated) + ", " + Q(kUpdated) + ", " + Q(kCompletion) + ", " + Q(kCarryingOut) + ", " +
                            Q(kReadOnly) + ") VALUES (?, ?, ?, 0, 0, 0)",
                        {CArnwValue::Int(next), CArnwValue::Str(now), CArnwValue::Str(now)});
    ok = ok && s.SetMeta(counter, std::to_string(next + 1));
    if (!ok) {
        s.Rollback();
        return 0;
    }
    if (!s.Commit())
        return 0;
    *dataKey = static_cast<long>(next);
    return 1;
}

int CPravDatabase::DeleteData(long dataKey)
{
    CGrauderPtr<CPravDataLock> lock;
    if (!LockForWrite(dataKey, lock.Out()))
        return 0;
    CArnwSession1& s = *m_session.Get();
    if (!BeginRecordWrite(dataKey))
        return 0;
    // The tables of the record's data refer to this row and go with it.
    if (!s.Execute("DELETE FROM " + Q(PravDataManageTable(m_product)) + " WHERE " + Q(kPravDataKeyColumn) + " = ?",
                   {CArnwValue::Int(dataKey)})) {
        s.Rollback();
        return 0;
    }
    return s.Commit() ? 1 : 0;
}

int CPravDatabase::GetDataProperty(long dataKey, CPravDataProperty& property)
{
    CGrauderPtr<CPravDTAccess1> access;
    CGrauderPtr<CArnwRowset1> row;
    if (!GetDataAccess(access.Out()) || !access->GetDataRow(dataKey, row.Out()))
        return 0;
    // A flag is an int: a stored value that is no whole number, or one
    // beyond an int, is refused rather than read cut to another figure.
    auto flag = [&](const char* column, int& out) {
        int status = 0;
        if (row->GetColumnInt(column, out, status))
            return true;
        return DB_FAIL(kModule,
                       std::string("a stored value of the column ") + column + " of " + m_name +
                           " is no whole number of a flag",
                       DbCode::kEngine) != 0;
    };
    int isNull = 0;
    CPravDataProperty p;
    if (!flag(kCompletion, p.m_nCompletionFlag) || !row->GetString(kComment, p.m_strComment, &isNull) ||
        !flag(kCarryingOut, p.m_nCarryingOutFlag) || !flag(kReadOnly, p.m_nReadOnlyFlag))
        return 0;
    property = p;
    return 1;
}

int CPravDatabase::SetDataProperty(long dataKey, const CPravDataProperty& property, bool known)
{
    const int exists = known ? 1 : RecordExists(dataKey);
    if (exists <= 0)
        return exists < 0
                   ? 0
                   : DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey), DbCode::kDeleted);
    std::string comment;
    if (!DbTextToUtf8(std::string_view(property.m_strComment.GetString(),
                                       static_cast<std::size_t>(property.m_strComment.GetLength())),
                      comment, "the comment of the record"))
        return 0;
    // Inside a write, sent with its other statements (its failure fails the
    // write at its commit); alone, run at once.
    return m_session->Queue("UPDATE " + Q(PravDataManageTable(m_product)) + " SET " + Q(kCompletion) + " = ?, " +
                                  Q(kComment) + " = ?, " + Q(kCarryingOut) + " = ?, " + Q(kReadOnly) + " = ? WHERE " +
                                  Q(kPravDataKeyColumn) + " = ?",
                              {CArnwValue::Int(property.m_nCompletionFlag), CArnwValue::Str(comment),
                               CArnwValue::Int(property.m_nCarryingOutFlag), CArnwValue::Int(property.m_nReadOnlyFlag),
                               CArnwValue::Int(dataKey)})
               ? 1
               : 0;
}

int CPravDatabase::ReadPasswordHash(long dataKey, std::string& hash)
{
    hash.clear();
    CArnwStatement* stmt = m_session->Prepare("SELECT " + Q(kPassword) + " FROM " + Q(PravDataManageTable(m_product)) +
                                              " WHERE " + Q(kPravDataKeyColumn) + " = ?");
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(dataKey));
    const CArnwStatement::StepResult r = stmt->Step();
    if (r == CArnwStatement::Row && !stmt->ColumnIsNull(0))
        hash = stmt->ColumnText(0);
    stmt->Reset();
    if (r == CArnwStatement::Error)
        return 0;
    if (r == CArnwStatement::Done)
        return DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey), DbCode::kDeleted);
    return 1;
}

int CPravDatabase::SetPassword(long dataKey, const char* password)
{
    const int exists = RecordExists(dataKey);
    if (exists <= 0)
        return exists < 0
                   ? 0
                   : DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey), DbCode::kDeleted);
    CArnwValue stored;
    if (password && *password) {
        std::string hash;
        if (!DbHashPassword(password, hash))
            return 0;
        stored = CArnwValue::Str(hash);
    }
    return m_session->Execute("UPDATE " + Q(PravDataManageTable(m_product)) + " SET " + Q(kPassword) + " = ? WHERE " +
                                  Q(kPravDataKeyColumn) + " = ?",
                              {stored, CArnwValue::Int(dataKey)})
               ? 1
               : 0;
}

int CPravDatabase::HasPassword(long dataKey, int* has)
{
    std::string hash;
    if (!ReadPasswordHash(dataKey, hash))
        return 0;
    if (has)
        *has = hash.empty() ? 0 : 1;
    return 1;
}

int CPravDatabase::CheckPassword(long dataKey, const char* password)
{
    std::string hash;
    if (!ReadPasswordHash(dataKey, hash))
        return 0;
    const std::string given = password ? password : "";
    if (hash.empty())
        return given.empty() ? 1 : 0;
    return DbCheckPassword(given, hash) ? 1 : 0;
}

int CPravDatabase::GetPasswordHash(long dataKey, CString& hash)
{
    std::string stored;
    if (!ReadPasswordHash(dataKey, stored))
        return 0;
    hash = stored.c_str();
    return 1;
}

int CPravDatabase::CountRevision(long dataKey)
{
    // The writer brings the schema up first (the data model's first save).
    if (!m_revisionHeld)
        return DB_FAIL(kModule, "the record list has no revision column yet; a save brings the schema up",
                       DbCode::kSchema);
    return m_session->Execute("UPDATE " + Q(PravDataManageTable(m_product)) + " SET " + Q(kRevision) + " = COALESCE(" +
                                  Q(kRevision) + ", 0) + 1 WHERE " + Q(kPravDataKeyColumn) + " = ?",
                              {CArnwValue::Int(dataKey)})
               ? 1
               : 0;
}

int CPravDatabase::GetRevision(long dataKey, long long& revision)
{
    revision = -1;
    // A record of a database without the revision's column is of revision 0.
    CArnwStatement* stmt =
        m_session->Prepare("SELECT " + (m_revisionHeld ? Q(kRevision) : std::string("0")) + " FROM " +
                           Q(PravDataManageTable(m_product)) + " WHERE " + Q(kPravDataKeyColumn) + " = ?");
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(dataKey));
    const CArnwStatement::StepResult r = stmt->Step();
    if (r == CArnwStatement::Row)
        revision = stmt->ColumnIsNull(0) ? 0 : stmt->ColumnInt(0);
    stmt->Reset();
    if (r == CArnwStatement::Error)
        return 0;
    if (r == CArnwStatement::Done)
        return DB_FAIL(kModule, "there is no record with the data key " + KeyText(dataKey), DbCode::kDeleted);
    return 1;
}

// --- data management -------------------------------------------------------------------

int CPravDataManage::OpenBusiness(const char* business, const char* product)
{
    if (!business || !*business || !product || !DbIsIdentifier(product))
        return DB_FAIL(kModule, "a business key and a product code are needed", DbCode::kBadName);
    m_business = business;
    m_product = product;
    return 1;
}

int CPravDataManage::Connect(const char* server, int)
{
    m_server.clear();
    if (!server || !*server)
        return DB_FAIL(kModule, "no server folder given", DbCode::kNoServer);
    if (!DbCheckServer(server, kModule))
        return 0;
    m_server = server;
    return 1;
}

int CPravDataManage::OpenDatabase(const char* database, CPravDatabase** out, int)
{
    if (!out)
        return DB_FAIL(kModule, "no place for the database", DbCode::kUsage);
    *out = nullptr;
    if (m_product.empty() || m_server.empty())
        return DB_FAIL(kModule, "open for a product and connect to a server first", DbCode::kNotOpen);
    return CPravDatabase::Open(m_server, database ? database : "", m_product, false, out);
}

int PravCreateInstance(int interfaceId, CPravDataManage** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (interfaceId != PRAV_IF_DATAMANAGE)
        return DB_FAIL(kModule, "no component of interface " + std::to_string(interfaceId), DbCode::kUsage);
    *out = new CPravDataManage();
    return 1;
}
