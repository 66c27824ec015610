// The data-model base's knowledge of the record: its revision, the list of
// the tables its rows are in, and the rows a refused save found unread.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"

namespace {

const char* const kModule = "Ombrel";

std::string Q(std::string_view name) { return CArnwSession1::Quote(name); }

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

}  // namespace

const char* const kBrelRowTablesColumn = "VqRowTables";
const char* const kBrelRowTablesRevisionColumn = "VqRowTablesRevision";

void CBrelDataModel::Impl::KnowRecordState(long long revision, bool listed, std::unordered_set<std::string> listedTables)
{
    rowTables.Know(dataKey, revision, listed, std::move(listedTables));
}

CArnwStatement* CBrelDataModel::Impl::RecordStateQuestion(bool& withList)
{
    CArnwSession1& s = *db->GetSession();
    const std::string table = Q(PravDataManageTable(Product()));
    // A database a newer program wrote is read whole: its list may mean
    // what this program does not know.
    // One of an older schema may hold no list yet.
    const std::string dm = PravDataManageTable(Product());
    withList = !s.RefusesWrites() && (!schemaOwed || (HeldColumn(dm, kBrelRowTablesColumn) &&
                                                      HeldColumn(dm, kBrelRowTablesRevisionColumn)));
    // A record list without the revision's column (a build before it, until
    // the first save) holds every record at revision 0.
    const std::string sql = "SELECT " + std::string(db->HoldsRevision() ? "\"VqRevision\"" : "0") +
                            (withList ? ", " + Q(kBrelRowTablesRevisionColumn) + ", " + Q(kBrelRowTablesColumn) : "") +
                            " FROM " + table + " WHERE " + Q(kPravDataKeyColumn) + " = ?";
    return s.PrepareLater(sql);
}

void CBrelDataModel::Impl::AskRecordState()
{
    stateAsked = nullptr;
    CArnwSession1& s = *db->GetSession();
    if (!s.IsCluster() || (s.ReadDepth() == 0 && s.TransactionDepth() == 0))
        return;
    const CCommErrorInfo before = CommCreateErrorInfo();
    bool withList = false;
    CArnwStatement* stmt = RecordStateQuestion(withList);
    if (stmt) {
        stmt->Reset();
        stmt->Bind(1, CArnwValue::Int(dataKey));
        if (stmt->Prefetch()) {
            stateAsked = stmt;
            stateAskedKey = dataKey;
            stateAskedSerial = s.GetTransactionSerial();
            return;
        }
        stmt->Reset();
    }
    // The read of the state asks again, and tells what fails.
    if (before.IsError())
        DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
    else
        DbClearError();
}

void CBrelDataModel::Impl::DropRecordStateAsked()
{
    if (stateAsked)
        stateAsked->Reset();
    stateAsked = nullptr;
}

bool CBrelDataModel::Impl::ReadRecordState(long long& revision, bool& found, bool& listed,
                                           std::unordered_set<std::string>& listedTables)
{
    revision = -1;
    found = listed = false;
    listedTables.clear();
    CArnwSession1& s = *db->GetSession();
    bool withList = false;
    CArnwStatement* stmt = RecordStateQuestion(withList);
    if (!stmt) {
        DropRecordStateAsked();
        return false;
    }
    // Asked ahead in this snapshot for this record (AskRecordState): its
    // answer is on its way.
    const bool asked = stmt == stateAsked && stateAskedKey == dataKey && stateAskedSerial == s.GetTransactionSerial() &&
                       (s.ReadDepth() > 0 || s.TransactionDepth() > 0);
    if (!asked) {
        DropRecordStateAsked();
        stmt->Reset();
        stmt->Bind(1, CArnwValue::Int(dataKey));
    }
    stateAsked = nullptr;
    const CArnwStatement::StepResult step = stmt->Step();
    found = step == CArnwStatement::Row;
    if (found) {
        revision = stmt->ColumnIsNull(0) ? 0 : stmt->ColumnInt(0);
        listed = withList && CBrelRowTables::ListHolds(revision, !stmt->ColumnIsNull(1),
                                                       stmt->ColumnIsNull(1) ? 0 : stmt->ColumnInt(1),
                                                       !stmt->ColumnIsNull(2));
        if (listed)
            listedTables = CBrelRowTables::Parse(stmt->ColumnText(2));
    }
    stmt->Reset();
    return step != CArnwStatement::Error;
}

bool CBrelDataModel::Impl::RememberRevision(bool onlyFirst)
{
    if (!db || !dataKeySet)
        return false;
    CArnwSession1& s = *db->GetSession();
    const bool inSnapshot = s.ReadDepth() > 0 || s.TransactionDepth() > 0;
    const bool knownHere = inSnapshot && rowTables.KnownIn(dataKey, s.GetTransactionSerial());
    const bool revisionKept = onlyFirst && readRevision >= 0 && readRevisionKey == dataKey;
    if (revisionKept && knownHere)
        return true;
    // Inside a read of one snapshot the record's state read once holds for
    // the whole read (the opening's DataOpen, then its groups).
    if (knownHere && s.TransactionDepth() == 0) {
        readRevisionKey = dataKey;
        readRevision = rowTables.Revision();
        return true;
    }
    long long revision = -1;
    bool found = false, listed = false;
    std::unordered_set<std::string> listedTables;
    if (!ReadRecordState(revision, found, listed, listedTables))
        return false;
    if (!found)
        return DB_FAIL(kModule, "there is no record with the data key " + std::to_string(dataKey), DbCode::kDeleted);
    if (!revisionKept) {
        readRevisionKey = dataKey;
        readRevision = revision;
    }
    KnowRecordState(revision, listed, std::move(listedTables));
    rowTables.ReadIn(inSnapshot ? s.GetTransactionSerial() : 0);
    return true;
}

bool CBrelDataModel::Impl::KeyedByRecord(const CBrelTableReg& reg) const
{
    return !reg.keyColumn.empty() && reg.args.size() == 1 && reg.args.front().nID == dataKeyId && dataKeyId >= 0;
}

bool CBrelDataModel::Impl::MayHoldRows(const CBrelTableReg& reg)
{
    if (!db || !dataKeySet || !KeyedByRecord(reg))
        return true;
    CArnwSession1& s = *db->GetSession();
    // Never for a database that a newer program wrote, nor outside a read
    // or a write.
    const bool inSnapshot = !s.RefusesWrites() && (s.ReadDepth() > 0 || s.TransactionDepth() > 0);
    return rowTables.MayHold(dataKey, inSnapshot ? s.GetTransactionSerial() : 0, reg.name,
                             s.TransactionDepth() > 0 ? &write.rowTablesWritten : nullptr);
}

std::vector<std::string> CBrelDataModel::Impl::RecordTables() const
{
    std::vector<std::string> mine;
    for (const CBrelTableReg& reg : tables)
        if (KeyedByRecord(reg))
            mine.push_back(reg.name);
    return mine;
}

bool CBrelDataModel::Impl::RowTablesAfterWrite(long long storedRevision, std::string& list) const
{
    return rowTables.AfterWrite(dataKey, storedRevision, RecordTables(), write.rowTablesWritten, list);
}

bool CBrelDataModel::Impl::HoldsNoRowsInWrite(const std::string& table) const
{
    return rowTables.HoldsNoRowsInWrite(dataKey, write.baseRevision, write.rowTablesWritten, table);
}

bool CBrelDataModel::Impl::UnreadBehindList(const std::string& table) const
{
    return rowTables.UnreadBehindList(dataKey, write.baseRevision, write.rowTablesWritten, table);
}

void CBrelDataModel::Impl::ListUnreadAfterRefusal()
{
    if (write.unreadFound.empty() || !db)
        return;
    const std::vector<std::string> found = std::move(write.unreadFound);
    write.unreadFound.clear();
    CArnwSession1& s = *db->GetSession();
    const CCommErrorInfo refusal = CommCreateErrorInfo();
    // Under the record's lock still, and only onto the list of the revision
    // the refused write found; the revision stays, so that no program that
    // has the record open is refused for it.
    if (rowTables.Lists(dataKey)) {
        for (const std::string& table : found) {
            if (rowTables.OnList(table))
                continue;
            if (s.Execute("UPDATE " + Q(PravDataManageTable(Product())) + " SET " + Q(kBrelRowTablesColumn) + " = " +
                              Q(kBrelRowTablesColumn) + " || ? WHERE " + Q(kPravDataKeyColumn) + " = ? AND " +
                              Q(kBrelRowTablesRevisionColumn) + " = ?",
                          {CArnwValue::Str(" " + table), CArnwValue::Int(dataKey),
                           CArnwValue::Int(rowTables.Revision())}))
                rowTables.Add(table);
        }
    }
    DbFail(refusal.module, refusal.file, refusal.line, refusal.message.GetString(), refusal.code);
}

void CBrelDataModel::SetDataKey(long dataKey)
{
    Impl& d = *m_impl;
    if (d.readRevisionKey != dataKey)
        d.readRevision = -1;
    d.dataKey = dataKey;
    d.dataKeySet = true;
    if (d.dataKeyId >= 0) {
        CIDModeScope quiet(CIDModeScope::IDException, 0);
        if (CIDObject* item = CIDObject::zGetIDObject(d.dataKeyId, 0))
            item->SetBCDValue(CCmxIsValueBCD(dataKey));
    }
}

long CBrelDataModel::GetDataKey() const { return m_impl->dataKey; }
