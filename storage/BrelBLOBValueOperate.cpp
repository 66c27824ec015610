#include "storage/BrelBLOBValueOperate.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

namespace {

const char* const kModule = "Ombrel";
const char* const kValueColumn = "CmENEA_Value";

std::string Q(const std::string& name) { return CArnwSession1::Quote(name); }

// The store's table: one value per record and key.
CArnwTableDef StoreTable(const std::string& table)
{
    return CArnwTableDef(table)
        .Column("VqDataKey", ArnwType::Integer, true)
        .Column("InfoKey", ArnwType::Text, true)
        .Column(kValueColumn, ArnwType::Blob)
        .PrimaryKey({"VqDataKey", "InfoKey"});
}

std::string Utf8Key(const char* key)
{
    std::string utf8;
    DbTextToUtf8(key, utf8, "the key of a stored value");
    return utf8;
}

}  // namespace

CBrelBLOBValueOperate::CBrelBLOBValueOperate(const char* groupCode, const char* programCode)
    : m_group(groupCode), m_program(programCode)
{
}

CBrelBLOBValueOperate::CBrelBLOBValueOperate(const char* groupCode, const char* programCode, const char* tableName)
    : m_group(groupCode), m_program(programCode), m_table(tableName)
{
}

CBrelBLOBValueOperate::~CBrelBLOBValueOperate() { Uninitialize(); }

int CBrelBLOBValueOperate::Initialize(long dataKey, CArnwSession1* session)
{
    Uninitialize();
    if (dataKey == 0 || !session)
        return 0;
    session->AddRef();
    m_session.Reset(session);
    m_dataKey = dataKey;
    m_ownsSession = 0;
    return 1;
}

int CBrelBLOBValueOperate::Initialize(long dataKey, const char* server, const char* database)
{
    return Initialize(dataKey, server, database, CArnwEncryptionKey());
}

int CBrelBLOBValueOperate::Initialize(long dataKey, const char* server, const char* database,
                                      const CArnwEncryptionKey& key)
{
    Uninitialize();
    if (dataKey == 0)
        return 0;
    CGrauderPtr<CArnwSession1> session(new CArnwSession1());
    if (!session->OpenDatabase(server ? server : "", database ? database : "", false))
        return 0;
    if (key.IsSet())
        session->SetKey(key);
    m_session = session;
    m_dataKey = dataKey;
    m_ownsSession = 1;
    return 1;
}

void CBrelBLOBValueOperate::Uninitialize()
{
    m_session.Reset();
    m_ownsSession = 0;
    m_dataKey = 0;
    m_tableChecked = false;
}

int CBrelBLOBValueOperate::PrepareTable()
{
    if (m_tableChecked)
        return 1;
    const std::string table = m_table.GetString();
    if (!DbIsIdentifier(table))
        return DB_FAIL(kModule, "the table name \"" + table + "\" of the value store is no identifier",
                       DbCode::kBadName);
    CArnwSession1& s = *m_session.Get();
    const std::vector<std::string> columns = s.TableColumns(table);
    if (columns.empty()) {
        // Made inside a caller's transaction, the table goes with a rollback:
        // look again next time.
        if (s.TransactionDepth() > 0) {
            return s.CreateTable(StoreTable(table)) ? 1 : 0;
        }
        if (!s.CreateTable(StoreTable(table)))
            return 0;
    } else if (columns != std::vector<std::string>{"VqDataKey", "InfoKey", kValueColumn}) {
        return DB_FAIL(kModule, "the table " + table + " is not a value store (VqDataKey, InfoKey, CmENEA_Value)",
                       DbCode::kBadName);
    }
    m_tableChecked = true;
    return 1;
}

int CBrelBLOBValueOperate::InitializeCheck()
{
    if (m_dataKey == 0 || !m_session || m_table.IsEmpty())
        return 0;
    return PrepareTable();
}

int CBrelBLOBValueOperate::GetKeyList(CStringArray& keys)
{
    keys.RemoveAll();
    if (!InitializeCheck())
        return 0;
    const std::string table = m_table.GetString();
    CArnwStatement* stmt =
        m_session->Prepare("SELECT \"InfoKey\" FROM " + Q(table) + " WHERE \"VqDataKey\" = ? ORDER BY \"InfoKey\"");
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(m_dataKey));
    CArnwStatement::StepResult step;
    while ((step = stmt->Step()) == CArnwStatement::Row) {
        CString key;
        if (!DbTextFromUtf8(stmt->ColumnText(0), key, "a key of " + table)) {
            stmt->Reset();
            return 0;
        }
        keys.Add(key);
    }
    stmt->Reset();
    return step == CArnwStatement::Done ? 1 : 0;
}

int CBrelBLOBValueOperate::GetData(const char* key, CString& value)
{
    if (!key || !*key || !InitializeCheck())
        return 0;
    const std::string table = m_table.GetString();
    CArnwStatement* stmt = m_session->Prepare("SELECT " + Q(kValueColumn) + " FROM " + Q(table) +
                                              " WHERE \"VqDataKey\" = ? AND \"InfoKey\" = ?");
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Int(m_dataKey));
    stmt->Bind(2, CArnwValue::Str(Utf8Key(key)));
    const CArnwStatement::StepResult step = stmt->Step();
    CArnwValue stored;
    if (step == CArnwStatement::Row)
        stored = stmt->Column(0);
    stmt->Reset();
    if (step == CArnwStatement::Error)
        return 0;
    if (step == CArnwStatement::Done || stored.IsNull())
        return 1;
    std::string bytes;
    bool isNull = false;
    if (!m_session->LoadText(kValueColumn, stored, bytes, isNull))
        return 0;
    value = CString(bytes.data(), static_cast<int>(bytes.size()));
    return 1;
}

int CBrelBLOBValueOperate::Store(const char* key, const std::string& bytes)
{
    if (!key || !*key || !InitializeCheck())
        return 0;
    CArnwSession1& s = *m_session.Get();
    CArnwValue sealed;
    if (!s.StoreText(kValueColumn, bytes, sealed))
        return 0;
    if (m_ownsSession && !s.Begin())
        return 0;
    const std::string table = m_table.GetString();
    const CArnwValue k = CArnwValue::Int(m_dataKey), name = CArnwValue::Str(Utf8Key(key));
    bool ok =
        s.Execute("DELETE FROM " + Q(table) + " WHERE \"VqDataKey\" = ? AND \"InfoKey\" = ?", {k, name}) &&
        s.Execute("INSERT INTO " + Q(table) + " (\"VqDataKey\", \"InfoKey\", " + Q(kValueColumn) + ") VALUES (?, ?, ?)",
                  {k, name, sealed});
    if (m_ownsSession) {
        if (!ok) {
            s.Rollback();
            return 0;
        }
        return s.Commit() ? 1 : 0;
    }
    return ok ? 1 : 0;
}

int CBrelBLOBValueOperate::SetData(const char* key, const char* value)
{
    return Store(key, value ? std::string(value) : std::string());
}

int CBrelBLOBValueOperate::SetData(const char* key, const CString& value)
{
    return Store(key, std::string(value.GetString(), static_cast<std::size_t>(value.GetLength())));
}

int CBrelBLOBValueOperate::GetData(const char* key, CWexleyDocument1** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    CString text;
    if (!GetData(key, text))
        return 0;
    CWexleyDocument1* document = nullptr;
    if (!WexleyCreateInstance(1, &document) || !document)
        return 0;
    if (!document->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES) || !document->LoadText(text)) {
        document->Release();
        return 0;
    }
    *out = document;
    return 1;
}

int CBrelBLOBValueOperate::SetData(const char* key, CWexleyDocument1* document)
{
    if (!document)
        return 0;
    return SetData(key, document->GetText());
}

int CBrelBLOBValueOperate::DeleteKey(const char* key)
{
    if (!key || !*key || !InitializeCheck())
        return 0;
    CArnwSession1& s = *m_session.Get();
    if (m_ownsSession && !s.Begin())
        return 0;
    const std::string table = m_table.GetString();
    const bool ok = s.Execute("DELETE FROM " + Q(table) + " WHERE \"VqDataKey\" = ? AND \"InfoKey\" = ?",
                              {CArnwValue::Int(m_dataKey), CArnwValue::Str(Utf8Key(key))});
    if (m_ownsSession) {
        if (!ok) {
            s.Rollback();
            return 0;
        }
        return s.Commit() ? 1 : 0;
    }
    return ok ? 1 : 0;
}

CBrelExtensionInfo::CBrelExtensionInfo(const char* groupCode, const char* programCode)
    : CBrelBLOBValueOperate(groupCode, programCode)
{
    const CString program(programCode);
    SetTableName((program.Left(2) + "ExtensionInfo").GetString());
}
