#pragma once
// The engines behind CArnwSession1 and CArnwStatement (ArnwSqlite.cpp,
// ArnwPostgres.cpp). Not part of the layer's interface: the rest of the layer
// sees only the session and its statements.
//
// An engine records its failures itself (DbFail with the layer's codes) and
// answers false, null or Error.

#include "storage/ArnwSchema.h"
#include "storage/ArnwSession.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CArnwEngineStatement {
public:
    virtual ~CArnwEngineStatement() = default;
    virtual bool Bind(int index, const CArnwValue& value) = 0;
    virtual CArnwStatement::StepResult Step() = 0;
    virtual void Reset() = 0;
    virtual int ColumnCount() = 0;
    virtual std::string ColumnName(int column) = 0;
    virtual CArnwValue Column(int column) const = 0;
    virtual bool ColumnIsNull(int column) const = 0;
    virtual long long ColumnInt(int column) const = 0;
    virtual std::string ColumnText(int column) const = 0;
    // Sends the statement with its bound values without waiting for its
    // outcome: 1 sent (with rows, its rows are read by the next Step; without,
    // its failure is told by the next statement that waits, or by Flush), 0
    // failed (error kept for Fail), -1 when the engine sends nothing ahead
    // (the statement runs at its Step, as always).
    virtual int Send(bool) { return -1; }
};

class CArnwEngine {
public:
    virtual ~CArnwEngine() = default;

    virtual bool IsCluster() const = 0;
    // A statement of sql with "?" parameters; null with the error recorded.
    virtual std::unique_ptr<CArnwEngineStatement> Prepare(const std::string& sql) = 0;
    // The same, made ready on the server together with its first run where
    // the engine can (a statement that does not prepare fails at its run).
    virtual std::unique_ptr<CArnwEngineStatement> PrepareLater(const std::string& sql) { return Prepare(sql); }
    // Waits for every statement sent ahead (CArnwEngineStatement::Send);
    // false at the first that failed, its error kept for Fail.
    virtual bool Flush() { return true; }
    // The outermost write transaction. With recordLock 0 a write of the
    // whole database, with the database's write lock; otherwise a write of
    // one record, with that record's write lock, so that writes of
    // different records go on together (CArnwSession1::BeginRecord).
    virtual bool BeginWrite(long long recordLock) = 0;
    // Inside a write of one record, before a write of rows that several
    // records share: their lock, held to the end of the transaction.
    virtual bool LockSharedRows() { return true; }
    // A read-only transaction whose snapshot is fixed when this returns.
    virtual bool BeginRead() = 0;
    // Commits; false (recorded) when the commit failed, the work rolled back.
    virtual bool CommitWork() = 0;
    virtual void RollbackWork() = 0;
    // True when the engine refuses every further statement of the open
    // transaction (PostgreSQL after a failed statement).
    virtual bool TransactionBroken() const { return false; }

    // Failed, with the failure recorded, when the question fails.
    virtual ArnwAnswer TableExists(const std::string& table) = 0;
    // Columns in order with their kinds in the layer's words ("INTEGER",
    // "TEXT", "BLOB"); empty when the table is missing.
    virtual std::vector<std::pair<std::string, std::string>> TableColumnTypes(const std::string& table) = 0;
    // The same of several tables (none for one that is missing), in one
    // question where the engine can; false (recorded) when a question failed.
    virtual bool TablesColumnTypes(const std::vector<std::string>& tables,
                                   std::vector<std::vector<std::pair<std::string, std::string>>>& columns)
    {
        columns.assign(tables.size(), {});
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const ArnwAnswer there = TableExists(tables[i]);
            if (there == ArnwAnswer::Failed)
                return false;
            if (there == ArnwAnswer::Yes)
                columns[i] = TableColumnTypes(tables[i]);
        }
        return true;
    }
    // Rewrites a table without the row versions deleted before (outside a
    // transaction), without waiting for a table another session holds or a
    // transaction that may still see them (false then); true where the
    // engine leaves none in its files.
    virtual bool RewriteTable(const std::string&) { return true; }
    // The engine's CREATE TABLE of a description, and its ADD COLUMN.
    virtual std::string CreateTableSql(const CArnwTableDef& table, bool ifNotExists) const = 0;
    virtual std::string AddColumnSql(const std::string& table, const std::string& column, ArnwType type) const = 0;
    // 1, 0 or -1 as CArnwSession1::HasDatabase.
    virtual int HasDatabase(const std::string& name) = 0;

    // True when the connection may be kept between openings of its database
    // within this process: nothing of a transaction, a lock of the session or
    // a statement sent ahead is left on it.
    virtual bool Keepable() const { return false; }
    // For a kept connection about to be taken again: false when it can no
    // longer serve (the server ended it, or something came from the server
    // while it lay unused), so that a new one is made instead.
    virtual bool StillUsable() { return true; }
    // 1 when the database file starts with the header of a database, 0 when
    // it does not (shorter, or other bytes), -1 when it cannot be read; read
    // through the engine's own descriptor of the file. 1 on a cluster.
    virtual int DatabaseHeader() { return 1; }
    // A number that changes with every change of the database's schema, by
    // any connection; -1 when the engine has none.
    virtual long long SchemaVersion() { return -1; }

    virtual int TryServerLock(long long) { return -1; }
    virtual void ServerUnlock(long long) {}
    // 1 when the server still holds the lock for this session, 0 when it
    // does not (or the connection is gone), -1 when it cannot be asked.
    virtual int HoldsServerLock(long long) { return -1; }
    // The other session that holds the lock (CArnwSession1::ServerLockHolder).
    virtual int ServerLockHolder(long long, CArnwLockSession&) { return -1; }

    // Records the engine's last error with a message naming what was done.
    virtual int Fail(const char* what, const std::string& detail) = 0;

    // In a process forked from the one that opened the engine: makes ready
    // to be destroyed here without a word to the server or a change to the
    // file's locks (true), or answers false when nothing of it may be
    // destroyed here, and it is left as it is (its memory stays).
    virtual bool Abandon() { return false; }
};

// This process's ID, kept up to date across fork.
long ArnwThisProcess();

// How long a write waits for the writes of other programs before it is
// refused ("ESD090"), on both engines: 60 seconds, long enough for the
// saves of a machine's or an office's programs queued behind a large
// record's. On a data folder it counts the wait for the write's turn in the
// database's writers' queue and for SQLite's write lock together. Tests
// shorten it; 0 gives the 60 seconds back.
int ArnwWriteWaitMilliseconds();
void ArnwSetWriteWaitMilliseconds(int milliseconds);

// The writers' queue of a data folder's database (the SQLite file native):
// the file beside it that orders the machine's writes ("<native>-queue",
// there while a connection that wrote the database is open), and the
// writers that hold or wait for their turn in it now; -1 when there is no
// such file or it cannot be read (for tests and a look at a busy folder).
std::string ArnwWriterQueueFile(const std::string& native);
int ArnwQueuedWriters(const std::string& native);

// The bound of a data folder's database log (its -wal file): 64 MiB. After a
// commit that leaves the log beyond it, the log is written into the database
// and emptied when no read of another program holds it; a checkpoint that a
// read holds off gives up at once (it holds the database's write lock) and
// no program of the database tries again for a fifth of a second. A log
// started again from its beginning is cut back to the bound
// (journal_size_limit). Tests lower it before they open a database; 0 gives
// the 64 MiB back.
long long ArnwLogBoundBytes();
void ArnwSetLogBoundBytes(long long bytes);

// The embedded engine on an SQLite file (native path); null with the error
// recorded when the file does not open. file is the name messages use. An
// existing file must start with a database header ("ESD320" otherwise): the
// engine would take a file without one (empty, or cut short within it) for
// a new database and make one in it.
std::unique_ptr<CArnwEngine> ArnwOpenSqlite(const std::string& file, const std::string& native, bool existing);

// A PostgreSQL engine connected to database of the cluster server; with
// create, a missing database is made first (*made tells). Null with the
// error recorded (DbCode) when it cannot connect.
std::unique_ptr<CArnwEngine> ArnwOpenPostgres(const std::string& server, const std::string& database, bool create,
                                              bool* made);
// Drops a database of a cluster that this program has just made (its
// making failed halfway); failures are not reported.
void ArnwDropPostgres(const std::string& server, const std::string& database);
// 1 when the cluster answers, else 0 with the error recorded ("ESD060" when
// it cannot be reached, "ESD070" for a server name that names no cluster).
int ArnwCheckCluster(const std::string& server);
