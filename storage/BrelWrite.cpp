// The data-model base's write: a save's transaction, what goes with its
// commit, and the rewrites of tables owed.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

#include <optional>
#include <unistd.h>

namespace {

const char* const kModule = "Ombrel";

std::string Q(std::string_view name) { return CArnwSession1::Quote(name); }

}  // namespace

bool CBrelDataModel::Impl::BeginWrite(bool needRecord)
{
    if (!db)
        return DB_FAIL(kModule, "the database is not open (DBOpen)", DbCode::kNotOpen);
    CArnwSession1& s = *db->GetSession();
    // The record lock comes before the transaction: a second writer is told
    // at once that the record is in use, rather than waiting for the first
    // one's commit and then writing over it.
    const bool outermost = s.TransactionDepth() == 0;
    CGrauderPtr<CPravDataLock> lock;
    {
        // What fails before the record's write begins (the schema brought
        // up, the record's lock, the write's begin) is the save's failure
        // when the write is a record's: told as a save not made.
        std::optional<DbSaveScope> save;
        if (outermost && dataKeySet)
            save.emplace();
        // The first write brings an older schema up, before the record's lock
        // and transaction: in a write of the whole database of its own.
        if (outermost && !BringUpOwedSchema())
            return false;
        if (outermost && dataKeySet && !db->LockForWrite(dataKey, lock.Out()))
            return false;
        if (!(outermost && dataKeySet ? db->BeginRecordWrite(dataKey) : s.Begin()))
            return false;
    }
    // A failure after Begin leaves the transaction level it opened, doomed.
    auto fail = [&]() {
        s.Doom();
        s.Rollback();
        if (s.TransactionDepth() == 0)
            write.Reset();
        return false;
    };
    if (outermost) {
        write.Reset();
        write.lock = lock;
        if (dataKeySet) {
            // The record as the write finds it: its revision, and its list of
            // the tables that hold its rows.
            long long stored = -1;
            bool found = false, listed = false;
            std::unordered_set<std::string> listedTables;
            if (!ReadRecordState(stored, found, listed, listedTables))
                return fail();
            // The record must still be as this model read it: with the lock
            // held and the write transaction open, nobody can change it after
            // this.
            if (readRevision >= 0 && readRevisionKey == dataKey) {
                if (!found) {
                    DB_FAIL(kModule, "there is no record with the data key " + std::to_string(dataKey),
                            DbCode::kDeleted);
                    return fail();
                }
                if (stored != readRevision) {
                    DB_FAIL(kModule,
                            "the record " + std::to_string(dataKey) +
                                " was changed by another program since it was read; open it again to write it",
                            DbCode::kChanged);
                    return fail();
                }
            }
            if (found) {
                write.baseRevision = stored;
                KnowRecordState(stored, listed, std::move(listedTables));
                rowTables.ReadIn(s.GetTransactionSerial());
                // The record is there, under its lock: the writes of the
                // transaction need not ask again (CPravDatabase::Exists),
                // once the key of its enciphered columns is at hand.
                const CCommErrorInfo before = CommCreateErrorInfo();
                if (s.GetKey())
                    write.recordChecked = true;
                else if (before.IsError())
                    DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
                else
                    DbClearError();
            }
        }
    }
    if (needRecord && !write.recordChecked) {
        if (!dataKeySet) {
            DB_FAIL(kModule, "no data key set (SetDataKey)", DbCode::kUsage);
            return fail();
        }
        if (!db->Exists(dataKey))
            return fail();
        write.recordChecked = true;
    }
    return true;
}

bool CBrelDataModel::Impl::EndWrite(bool ok)
{
    CArnwSession1& s = *db->GetSession();
    // What the write sent ahead goes on without a wait to the outermost
    // level's commit, where it is waited for in one round trip with the rest
    // of the save (on a cluster): a failure of it fails the whole write
    // there, with the reason of the first statement that failed. Its
    // questions are answered first, each waiting for what was sent before
    // it (a failure of that is the one they tell).
    const bool outermostLevel = s.TransactionDepth() == 1;
    if (ok && outermostLevel)
        ok = AnswerPlainTextAsks() && AnswerUnreadAsks();
    if (!ok || outermostLevel) {
        for (const auto& asked : write.plainTextAsks)
            asked.second->Reset();
        write.plainTextAsks.clear();
        for (const auto& asked : write.unreadAsks)
            asked.second->Reset();
        write.unreadAsks.clear();
    }
    if (!ok)
        s.Doom();
    std::string rowTablesList;
    bool listWritten = false;
    CArnwStatement* revisionAsked = nullptr;
    if (s.TransactionDepth() == 1 && ok && !s.IsDoomed() && write.recordWritten && dataKeySet) {
        // The record's saved time, its revision, the list of the tables its
        // rows are in (of that revision) and the database's saved time go
        // with the same commit.
        listWritten = RowTablesAfterWrite(write.baseRevision, rowTablesList);
        const std::string now = DbNowText();
        const std::string revision = "COALESCE(\"VqRevision\", 0) + 1";
        if (!s.Queue("UPDATE " + Q(PravDataManageTable(Product())) + " SET \"VqUpdated\" = ?, \"VqRevision\" = " +
                         revision + ", " + Q(kBrelRowTablesColumn) + " = ?, " + Q(kBrelRowTablesRevisionColumn) +
                         " = " + (listWritten ? revision : std::string("NULL")) + " WHERE " +
                         Q(kPravDataKeyColumn) + " = ?",
                     {CArnwValue::Str(now), listWritten ? CArnwValue::Str(rowTablesList) : CArnwValue(),
                      CArnwValue::Int(dataKey)}) ||
            !(s.IsCluster() ? AskRevision(revisionAsked) : db->GetRevision(dataKey, write.pendingRevision)) ||
            !s.LockSharedRows() || !s.SetMeta("LastSaved", now))
            s.Doom();
    }
    // The tables whose old rows hold the plain texts this write sealed owe a
    // rewrite, noted with the same commit: whoever writes or opens the
    // database next does it when this program cannot (cut, or the table held).
    if (s.TransactionDepth() == 1 && ok && !s.IsDoomed() && !write.sealedTables.empty()) {
        bool noted = s.LockSharedRows();
        for (const std::string& table : write.sealedTables)
            noted = noted && s.SetMeta(kOwedRewrite + table, OwedRewriteToken());
        if (!noted)
            s.Doom();
    }
    const bool outermost = s.TransactionDepth() == 1;
    // The tables owed a rewrite are asked with the commit's round trip.
    if (outermost && ok && !s.IsDoomed())
        AskOwedRewrites();
    const bool committed = s.Commit(outermost);
    // The revision the write committed came with the commit's round trip.
    if (revisionAsked) {
        if (committed && ok && revisionAsked->Step() == CArnwStatement::Row)
            write.pendingRevision = revisionAsked->ColumnIsNull(0) ? 0 : revisionAsked->ColumnInt(0);
        revisionAsked->Reset();
    }
    if (outermost && committed && ok && write.pendingRevision >= 0) {
        // What this model holds is now the stored record, and the list
        // written is of its revision.
        readRevisionKey = dataKey;
        readRevision = write.pendingRevision;
        // What this model read of the tables the write did not touch, and
        // what the write left in those it did, holds at the new revision.
        rowTables.AfterCommit(dataKey, write.baseRevision, write.pendingRevision, listWritten, rowTablesList,
                              write.rowTablesWritten);
    }
    if (s.TransactionDepth() == 0) {
        ListUnreadAfterRefusal();
        write.Reset();
        // The tables owed are rewritten without their old rows, this
        // write's and any other's still owed.
        if (committed && ok) {
            RewriteOwed();
        } else if (owedAsked) {
            if (CArnwStatement* read = s.PrepareLater(kOwedQuestion))
                read->Reset();
            owedAsked = false;
        }
    }
    return committed && ok;
}

bool CBrelDataModel::Impl::AskRevision(CArnwStatement*& asked)
{
    // After the write's stamp, in its transaction: answered when the write
    // is waited for at its commit.
    CArnwSession1& s = *db->GetSession();
    asked = s.PrepareLater("SELECT \"VqRevision\" FROM " + Q(PravDataManageTable(Product())) + " WHERE " +
                           Q(kPravDataKeyColumn) + " = ?");
    if (!asked)
        return false;
    asked->Reset();
    asked->Bind(1, CArnwValue::Int(dataKey));
    if (asked->Prefetch())
        return true;
    asked->Reset();
    asked = nullptr;
    return false;
}

void CBrelWrite::Reset()
{
    for (const auto& asked : plainTextAsks)
        asked.second->Reset();
    for (const auto& asked : unreadAsks)
        asked.second->Reset();
    *this = CBrelWrite();
}

std::string CBrelDataModel::Impl::OwedRewriteToken()
{
    // Another write that seals the table again notes it anew: a rewrite
    // clears only the note it read, never one written after it began.
    static unsigned long count = 0;
    return DbNowText() + " " + std::to_string(::getpid()) + " " + std::to_string(++count);
}

const char* const CBrelDataModel::Impl::kOwedQuestion =
    "SELECT \"Name\", \"Value\" FROM \"VqMeta\" WHERE substr(\"Name\", 1, ?) = ? ORDER BY \"Name\"";

void CBrelDataModel::Impl::AskOwedRewrites()
{
    owedAsked = false;
    CArnwSession1& s = *db->GetSession();
    if (!s.IsCluster())
        return;
    const CCommErrorInfo before = CommCreateErrorInfo();
    CArnwStatement* read = s.PrepareLater(kOwedQuestion);
    if (read) {
        read->Reset();
        read->Bind(1, CArnwValue::Int(static_cast<long long>(std::string(kOwedRewrite).size())));
        read->Bind(2, CArnwValue::Str(kOwedRewrite));
        owedAsked = read->Prefetch();
    }
    // What fails is told by the rewrite's own read, or by the opening's.
    if (!owedAsked) {
        if (read)
            read->Reset();
        if (before.IsError())
            DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
        else
            DbClearError();
    }
}

void CBrelDataModel::Impl::RewriteOwed()
{
    CArnwSession1& s = *db->GetSession();
    if (!s.IsCluster() || s.RefusesWrites() || s.TransactionDepth() > 0 || s.ReadDepth() > 0)
        return;
    // Nothing of it fails the write or the opening it follows: their own
    // result and error stand.
    const CCommErrorInfo before = CommCreateErrorInfo();
    std::vector<std::pair<std::string, std::string>> owed;
    if (!owedAsked)
        AskOwedRewrites();
    owedAsked = false;
    if (CArnwStatement* read = s.PrepareLater(kOwedQuestion)) {
        while (read->Step() == CArnwStatement::Row)
            owed.emplace_back(read->ColumnText(0), read->ColumnText(1));
        read->Reset();
    }
    // The first table this role could not rewrite (it does not own it), in
    // the user's words, and how many more.
    std::string notOwned;
    int moreNotOwned = 0;
    for (const auto& [name, token] : owed) {
        const std::string table = name.substr(std::string(kOwedRewrite).size());
        const ArnwAnswer there = DbIsIdentifier(table) ? s.TableExists(table) : ArnwAnswer::No;
        // A table that cannot be asked for stays owed, and so does the rest.
        if (there == ArnwAnswer::Failed)
            break;
        if (there == ArnwAnswer::Yes && !s.RewriteTable(table)) {
            // A table this role does not own stays owed until its owner
            // (or an administrator) rewrites it; the others are tried.
            const CCommErrorInfo why = CommCreateErrorInfo();
            if (std::string(why.code.GetString()) == DbCode::kRewriteNotOwner) {
                if (notOwned.empty())
                    notOwned = why.message.GetString();
                else
                    ++moreNotOwned;
                continue;
            }
            // A table in use stays owed, and so does the rest: this program
            // does not wait for other sessions' locks, one glance each time.
            break;
        }
        s.Execute("DELETE FROM \"VqMeta\" WHERE \"Name\" = ? AND \"Value\" = ?",
                  {CArnwValue::Str(name), CArnwValue::Str(token)});
    }
    // The write or the opening went through; what it leaves undone is told
    // in the error information the program reads after it.
    if (!notOwned.empty())
        DB_FAIL(kModule,
                notOwned + (moreNotOwned > 0 ? "ほかに " + std::to_string(moreNotOwned) + " 表も同じです。" : ""),
                DbCode::kRewriteNotOwner);
    else if (before.IsError())
        DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
    else
        DbClearError();
}

int CBrelDataModel::StartTransaction() { return m_impl->BeginWrite(false) ? 1 : 0; }

int CBrelDataModel::Commit()
{
    Impl& d = *m_impl;
    CArnwSession1* s = d.db ? d.db->GetSession() : nullptr;
    if (!s || s->TransactionDepth() == 0)
        return DB_FAIL(kModule, "commit without a transaction", DbCode::kUsage);
    return d.EndWrite(true) ? 1 : 0;
}

int CBrelDataModel::RollBack()
{
    Impl& d = *m_impl;
    CArnwSession1* s = d.db ? d.db->GetSession() : nullptr;
    if (!s || s->TransactionDepth() == 0)
        return 1;  // nothing to undo; the error of the failure before stays
    s->Rollback();
    if (s->TransactionDepth() == 0) {
        d.ListUnreadAfterRefusal();
        d.write.Reset();
    }
    return 1;
}

void CBrelDataModel::ClearWriteState()
{
    // A write open keeps its state to its end; the next one begins afresh.
    CArnwSession1* s = m_impl->db ? m_impl->db->GetSession() : nullptr;
    if (!s || s->TransactionDepth() == 0)
        m_impl->write.Reset();
}
