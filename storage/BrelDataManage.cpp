// The data-management row, the access log and the record operations of the
// data-model base.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"
#include "storage/DbValueCodec.h"

#include <pwd.h>
#include <unistd.h>

namespace {

const char* const kModule = "Ombrel";

std::string Q(std::string_view name) { return CArnwSession1::Quote(name); }

// The login name of the user running the program, for the access log.
std::string UserName()
{
    struct passwd pw;
    struct passwd* found = nullptr;
    char buffer[1024];
    if (getpwuid_r(::geteuid(), &pw, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::to_string(::geteuid());
}

}  // namespace

int CBrelDataModel::GetDataManage()
{
    Impl& d = impl();
    if (!d.db)
        return DB_FAIL(kModule, "the database is not open (DBOpen)", DbCode::kNotOpen);
    if (!d.dataKeySet)
        return DB_FAIL(kModule, "no data key set (SetDataKey)", DbCode::kUsage);
    d.ResolveDataManage();
    CArnwSession1& s = *d.db->GetSession();
    std::string sql = "SELECT " + Q(kPravDataKeyColumn);
    // A column that an older schema lacks reads as empty.
    const std::string table = PravDataManageTable(d.Product());
    auto column = [&](std::string_view name) {
        return !d.schemaOwed || d.HeldColumn(table, name) ? Q(name) : std::string("NULL");
    };
    for (const CBrelDataManageCol& c : d.dataManage) {
        sql += ", " + column(c.name);
        if (!c.column.modeColumn.empty())
            sql += ", " + column(c.column.modeColumn);
    }
    sql += " FROM " + Q(PravDataManageTable(d.Product())) + " WHERE " + Q(kPravDataKeyColumn) + " = ?";
    CArnwStatement* stmt = s.Prepare(sql);
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(d.dataKey));
    const CArnwStatement::StepResult step = stmt->Step();
    if (step != CArnwStatement::Row) {
        stmt->Reset();
        if (step == CArnwStatement::Error)
            return 0;
        return DB_FAIL(kModule, "there is no record with the data key " + std::to_string(d.dataKey), DbCode::kDeleted);
    }
    std::vector<CArnwValue> values;
    for (int c = 1; c < stmt->ColumnCount(); ++c)
        values.push_back(stmt->Column(c));
    stmt->Reset();

    CIDModeScope quiet(CIDModeScope::IDException, 0);
    std::size_t at = 0;
    for (const CBrelDataManageCol& c : d.dataManage) {
        const std::size_t valueAt = at;
        at += c.column.modeColumn.empty() ? 1 : 2;
        CIDObject* object = CIDObject::zGetIDObject(c.itemId, 0);
        if (!object)
            continue;
        if (!c.column.modeColumn.empty() && !values[valueAt + 1].IsNull())
            if (auto* ic = dynamic_cast<CIDInputCalc*>(object)) {
                // A stored mode that is no mode is refused, as in the record's
                // tables: passed over, the item would stay as made (perhaps
                // calculated) and its calculation replace what the user typed.
                const CArnwValue& stored = values[valueAt + 1];
                const long long mode = stored.GetKind() == CArnwValue::Integer ? stored.GetInt() : -1;
                if (mode < IDC_IC_INPUT_FIXED || mode > IDC_IC_CALC_FIXED)
                    return DB_FAIL(kModule, "a stored mode of item " + std::to_string(c.itemId) + " is no mode",
                                   DbCode::kEngine);
                if (ic->GetICMode() != mode)
                    ic->SetICMode(static_cast<IDC_IC_MODE>(mode));
            }
        if (!BrelDecodeValue(s, c.column, values[valueAt], object))
            return 0;
    }
    return 1;
}

int CBrelDataModel::SetDataManage(CPravDataProperty property, int)
{
    Impl& d = impl();
    if (!d.BeginWrite(true))
        return 0;
    d.ResolveDataManage();
    CArnwSession1& s = *d.db->GetSession();
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    bool ok = d.db->SetDataProperty(d.dataKey, property, d.write.recordChecked) != 0;
    std::string sql;
    std::vector<CArnwValue> values;
    for (const CBrelDataManageCol& c : d.dataManage) {
        if (!ok)
            break;
        CIDObject* object = CIDObject::zGetIDObject(c.itemId, 0);
        if (!object)
            continue;  // not loaded: the stored value stays
        CArnwValue value;
        if (!BrelEncodeValue(s, c.column, object, value)) {
            ok = false;
            break;
        }
        sql += (sql.empty() ? "" : ", ") + Q(c.name) + " = ?";
        values.push_back(std::move(value));
        if (!c.column.modeColumn.empty()) {
            auto* ic = dynamic_cast<CIDInputCalc*>(object);
            sql += ", " + Q(c.column.modeColumn) + " = ?";
            values.push_back(ic ? CArnwValue::Int(ic->GetICMode()) : CArnwValue());
        }
    }
    if (ok && !values.empty()) {
        values.push_back(CArnwValue::Int(d.dataKey));
        ok = s.Queue("UPDATE " + Q(PravDataManageTable(d.Product())) + " SET " + sql + " WHERE " +
                           Q(kPravDataKeyColumn) + " = ?",
                       values);
    }
    if (ok)
        d.write.recordWritten = true;
    return d.EndWrite(ok) ? 1 : 0;
}

// --- access log ------------------------------------------------------------------------

void CBrelDataModel::SetLogKeyDataInfo(const stLogKeyDataInfo* info)
{
    Impl& d = impl();
    if (info) {
        d.logKeyCopy = *info;
        d.logKey = &d.logKeyCopy;
    } else {
        d.logKey = nullptr;
    }
}

void CBrelDataModel::SetLogDataKey(long dataKey)
{
    impl().logDataKey = dataKey;
    impl().logDataKeySet = true;
}

void CBrelDataModel::ClearLogDataKey()
{
    impl().logDataKey = 0;
    impl().logDataKeySet = false;
}

long CBrelDataModel::GetLogDataKey() const { return impl().logDataKeySet ? impl().logDataKey : 0; }

void CBrelDataModel::SetLogEnabled(int on) { impl().logEnabled = on != 0; }

int CBrelDataModel::WriteLog(const char* operation, const char* detail, PravLogType kind, CArnwSession1* session)
{
    if (!impl().logEnabled)
        return 1;
    return ForcedWriteLog(operation, detail, kind, session);
}

int CBrelDataModel::ForcedWriteLog(const char* operation, const char* detail, PravLogType kind, CArnwSession1* session)
{
    Impl& d = impl();
    CArnwSession1* s = session ? session : (d.db ? d.db->GetSession() : nullptr);
    if (!s || !s->IsOpen())
        return DB_FAIL(kModule, "no open database for the access log", DbCode::kNotOpen);
    const long key = d.logDataKeySet ? d.logDataKey : (d.dataKeySet ? d.dataKey : 0);
    // Inside a write, a failure of what the write sent before the log (told
    // by the first statement that waits, the key text's read) is the
    // write's, not the log's: told by the write's commit (the transaction
    // is doomed, and nothing of it is stored).
    const bool inWrite = s->TransactionDepth() > 0;
    if (inWrite && s->IsDoomed())
        return 1;

    // The record's key text comes from the callback, on the record's row.
    CString keyText;
    const bool readKey = d.logKey && d.logKey->pfnCreateLogKeyData && key != 0;
    if (readKey) {
        CPravQuery query(PravDataManageTable(d.Product()).c_str());
        query.WhereEqual(kPravDataKeyColumn, static_cast<long long>(key));
        CGrauderPtr<CPravDTAccess1> access;
        CGrauderPtr<CArnwRowset1> row;
        if (d.db && d.db->GetSession() == s && d.db->GetDataAccess(access.Out()) &&
            access->OpenRecordset(query, row.Out()) && row->GetRecordCount() > 0) {
            if (!d.logKey->pfnCreateLogKeyData(row.Get(), keyText))
                keyText.Empty();
        }
    }
    // Without that read, what the write sent is waited for here.
    if (inWrite && (readKey ? s->IsDoomed() : !s->Flush() || s->IsDoomed()))
        return 1;
    std::string op, det, keyUtf8;
    if (!DbTextToUtf8(operation ? operation : "", op, "the log operation") ||
        !DbTextToUtf8(detail ? detail : "", det, "the log detail") ||
        !DbTextToUtf8(std::string_view(keyText.GetString(), static_cast<std::size_t>(keyText.GetLength())), keyUtf8,
                      "the log key"))
        return 0;
    const std::string table = PravAccessLogTable(d.Product());
    // The model's own opening made sure of its log (CPravDatabase::
    // EnsureTables); another session's is asked. A question that failed (the
    // connection lost in a save) is that failure, not a database without
    // its log.
    const ArnwAnswer there = d.db && d.db->GetSession() == s ? ArnwAnswer::Yes : s->TableExists(table);
    if (there == ArnwAnswer::Failed)
        return 0;
    if (there == ArnwAnswer::No)
        return DB_FAIL(kModule, "the database has no access log " + table, DbCode::kNotDatabase);
    // A row that cannot be written is told at once, as the log's failure.
    return s->Execute(
               "INSERT INTO " + Q(table) +
                   " (\"LogTime\", \"LogKind\", \"VqDataKey\", \"Operation\", \"Detail\", \"KeyText\", "
                   "\"UserName\") VALUES (?, ?, ?, ?, ?, ?, ?)",
               {CArnwValue::Str(DbNowText()), CArnwValue::Int(kind), key ? CArnwValue::Int(key) : CArnwValue(),
                CArnwValue::Str(op), CArnwValue::Str(det), CArnwValue::Str(keyUtf8), CArnwValue::Str(UserName())})
               ? 1
               : 0;
}

// --- the base model ---------------------------------------------------------------------

CBrelBaseModel::CBrelBaseModel(const char* mapPath) { m_catalogueLoaded = LoadCatalogue(mapPath); }

CBrelBaseModel::~CBrelBaseModel() = default;

namespace {

CPravDatabase* OpenDb(const CBrelDataModel& model)
{
    CPravDatabase* db = model.GetDatabase();
    if (!db)
        DB_FAIL(kModule, "the database is not open (DBOpen)", DbCode::kNotOpen);
    return db;
}

}  // namespace

int CBrelBaseModel::GetPassword(long dataKey, CString& password, CPravDTAccess1*)
{
    CPravDatabase* db = OpenDb(*this);
    return db ? db->GetPasswordHash(dataKey, password) : 0;
}

int CBrelBaseModel::SetPassword(long dataKey, const char* password, CPravDTAccess1*)
{
    CPravDatabase* db = OpenDb(*this);
    return db ? db->SetPassword(dataKey, password) : 0;
}

int CBrelBaseModel::CheckPassword(long dataKey, const char* password)
{
    CPravDatabase* db = OpenDb(*this);
    return db ? db->CheckPassword(dataKey, password) : 0;
}

int CBrelBaseModel::GetDataProperty(long dataKey, CPravDataProperty& property, CPravDTAccess1*)
{
    CPravDatabase* db = OpenDb(*this);
    return db ? db->GetDataProperty(dataKey, property) : 0;
}

int CBrelBaseModel::SetDataProperty(long dataKey, CPravDataProperty property, CPravDTAccess1*)
{
    CPravDatabase* db = OpenDb(*this);
    if (!db)
        return 0;
    // The record-list properties (comment and flags) are a part of the
    // record: they are written under the record's lock and move its
    // revision, so that a program that has the record open and saves it
    // later is refused as "changed by another program" rather than writing
    // its older properties over these. Inside a write of this model, the
    // write's own lock and commit serve.
    CArnwSession1& s = *db->GetSession();
    // A write: an owed schema (the record list's revision among it) is
    // brought up first, as a save does.
    if (s.TransactionDepth() == 0 && !impl().BringUpOwedSchema())
        return 0;
    CGrauderPtr<CPravDataLock> lock;
    if (s.TransactionDepth() == 0 && !db->LockForWrite(dataKey, lock.Out()))
        return 0;
    if (!(s.TransactionDepth() == 0 ? db->BeginRecordWrite(dataKey) : s.Begin()))
        return 0;
    long long before = -1;
    long long after = -1;
    // The properties are no rows of the record's tables: its list of the
    // tables that hold rows goes on to the new revision when it was of the
    // one before.
    const bool ok = db->GetRevision(dataKey, before) && db->SetDataProperty(dataKey, property) &&
                    db->CountRevision(dataKey) && db->GetRevision(dataKey, after) &&
                    s.Queue("UPDATE " + Q(PravDataManageTable(GetProductCode().GetString())) + " SET " +
                                Q(kBrelRowTablesRevisionColumn) + " = ? WHERE " + Q(kPravDataKeyColumn) + " = ? AND " +
                                Q(kBrelRowTablesRevisionColumn) + " = ?",
                            {CArnwValue::Int(after), CArnwValue::Int(dataKey), CArnwValue::Int(before)});
    if (!ok) {
        s.Doom();
        s.Rollback();
        return 0;
    }
    if (!s.Commit())
        return 0;
    // This model's own record, unchanged by others since it read it: what it
    // holds is still the stored record.
    Impl& d = impl();
    if (s.TransactionDepth() == 0 && d.readRevisionKey == dataKey && d.readRevision == before)
        d.readRevision = after;
    d.rowTables.RevisionMoved(dataKey, before, after);
    if (d.write.baseRevision == before)
        d.write.baseRevision = after;
    return 1;
}

int CBrelBaseModel::DataOpen()
{
    CPravDatabase* db = OpenDb(*this);
    if (!db)
        return 0;
    if (GetDataKey() < 0)
        return DB_FAIL(kModule, "a data key is never negative", DbCode::kBadName);
    // Within a snapshot the record's state is asked with its existence.
    impl().AskRecordState();
    if (!db->Exists(GetDataKey())) {
        impl().DropRecordStateAsked();
        return 0;
    }
    // Opening the data: a later write of this model is checked against the
    // revision read now. Inside a read of one snapshot (an opening of the
    // record) the tables that hold its rows are asked for at once.
    if (!impl().RememberRevision(false))
        return 0;
    impl().SendAheadRecordTables();
    return 1;
}

int CBrelBaseModel::DataClose() { return 1; }

int CBrelBaseModel::DataCreate(long* dataKey)
{
    CPravDatabase* db = OpenDb(*this);
    if (!db)
        return 0;
    CArnwSession1& s = *db->GetSession();
    if (s.RefusesWrites())
        return db->CreateData(dataKey);
    // A new record holds no row in any table, which every program can vouch
    // for: its list of tables with rows is made empty with it, of its first
    // revision, so that its saves keep a list from the start (a save that
    // finds none writes none).
    long key = 0;
    if (s.TransactionDepth() == 0 && !impl().BringUpOwedSchema())
        return 0;
    if (!s.Begin())
        return 0;
    const std::string dm = Q(PravDataManageTable(GetProductCode().GetString()));
    if (!db->CreateData(&key) ||
        !s.Execute("UPDATE " + dm + " SET " + Q(kBrelRowTablesColumn) + " = '', " + Q(kBrelRowTablesRevisionColumn) +
                       " = COALESCE(\"VqRevision\", 0) WHERE " + Q(kPravDataKeyColumn) + " = ?",
                   {CArnwValue::Int(key)})) {
        s.Doom();
        s.Rollback();
        return 0;
    }
    if (!s.Commit())
        return 0;
    if (dataKey)
        *dataKey = key;
    return 1;
}

int CBrelBaseModel::DataDelete(long dataKey)
{
    CPravDatabase* db = OpenDb(*this);
    return db ? db->DeleteData(dataKey) : 0;
}
