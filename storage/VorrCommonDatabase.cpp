#include "storage/VorrCommonDatabase.h"

#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"
#include "storage/VorrMasterDataSource.h"
#include "platform/settings/Settings.h"

namespace {

const char* const kModule = "Vorrine";
const char* const kTable = "\"VqBopDatabase\"";

// The last-saved time a database keeps of itself; null when never saved or
// when it cannot be read.
COleDateTime LastSaved(const std::string& server, const std::string& id)
{
    COleDateTime result;
    result.SetStatus(COleDateTime::null);
    CArnwSession1 db;
    const CCommErrorInfo before = CommCreateErrorInfo();
    if (db.OpenDatabase(server, id, false) && db.TableExists("VqMeta") == ArnwAnswer::Yes) {
        if (CArnwStatement* read = db.Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = 'LastSaved'")) {
            read->Reset();
            if (read->Step() == CArnwStatement::Row) {
                COleDateTime saved;
                if (DbDateTimeFromText(read->ColumnText(0), saved, "the last-saved time"))
                    result = saved;
            }
            read->Reset();
        }
    }
    // A database that cannot be read is listed all the same, without a date.
    if (before.IsError())
        DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
    else
        DbClearError();
    return result;
}

}  // namespace

CVorrCommonDatabase::CVorrCommonDatabase() = default;
CVorrCommonDatabase::~CVorrCommonDatabase() = default;

int CVorrCommonDatabase::Open(const char* server, int create)
{
    m_session.reset();
    m_server.Empty();
    const std::string folder = server ? server : "";
    auto session = std::make_unique<CArnwSession1>();
    if (!session->OpenCommon(folder, create != 0))
        return 0;
    // The list of databases and the master data, made when missing.
    if (!VorrCreateMasterDataTables(*session, {CArnwTableDef("VqBopDatabase")
                                                   .Column("DatabaseID", ArnwType::Text)
                                                   .Column("DisplayName", ArnwType::Text)
                                                   .Column("IsDefault", ArnwType::Integer)
                                                   .Column("Created", ArnwType::Text)
                                                   .PrimaryKey({"DatabaseID"})}))
        return 0;
    m_session = std::move(session);
    m_server = folder.c_str();
    return 1;
}

CString CVorrCommonDatabase::GetDefaultServer()
{
    CSettingsKey key;
    CString server;
    if (key.Open("Common", "Vorrine"))
        key.GetString("", "Server", server);
    return server;
}

int CVorrCommonDatabase::OpenDefault()
{
    const CString server = GetDefaultServer();
    if (server.IsEmpty())
        return DB_FAIL(kModule, "no server of the common database is set (Common\\Vorrine, value Server)",
                       DbCode::kNoServer);
    return Open(server, 0);
}

int CVorrCommonDatabase::GetBopDBInfoArray(CArray<CVorrBopDBInfo>& out)
{
    out.RemoveAll();
    if (!m_session)
        return DB_FAIL(kModule, "the common database is not open", DbCode::kNotOpen);
    CArnwStatement* stmt = m_session->Prepare(std::string("SELECT \"DatabaseID\", \"DisplayName\", \"IsDefault\", "
                                                          "\"Created\" FROM ") +
                                              kTable + " ORDER BY \"Created\", \"DatabaseID\"");
    if (!stmt)
        return 0;
    stmt->Reset();
    std::vector<CVorrBopDBInfo> rows;
    CArnwStatement::StepResult step;
    while ((step = stmt->Step()) == CArnwStatement::Row) {
        CVorrBopDBInfo info;
        info.m_strDBName = stmt->ColumnText(0).c_str();
        if (!DbTextFromUtf8(stmt->ColumnText(1), info.m_strDispName, "the display name of a database")) {
            stmt->Reset();
            return 0;
        }
        info.m_nDefault = stmt->ColumnInt(2) ? 1 : 0;
        COleDateTime created;
        if (DbDateTimeFromText(stmt->ColumnText(3), created, "the date a database was made"))
            info.m_dtCreate = created;
        rows.push_back(info);
    }
    stmt->Reset();
    if (step == CArnwStatement::Error)
        return 0;
    for (CVorrBopDBInfo& info : rows) {
        info.m_dtUpdate = LastSaved(m_server.GetString(), info.m_strDBName.GetString());
        out.Add(info);
    }
    return 1;
}

int CVorrCommonDatabase::CreateDatabase(const char* id, const char* displayName, int isDefault)
{
    if (!m_session)
        return DB_FAIL(kModule, "the common database is not open", DbCode::kNotOpen);
    const std::string name = id ? id : "";
    if (!DbIsDatabaseName(name))
        return DB_FAIL(kModule, "\"" + name + "\" is no database name (ASCII letters, digits, _ and -)",
                       DbCode::kBadName);
    std::string display;
    if (!DbTextToUtf8(displayName ? displayName : "", display, "the display name of " + name))
        return 0;
    const int exists = m_session->HasDatabase(name);
    if (exists < 0)
        return 0;
    if (exists > 0)
        return DB_FAIL(kModule, "the database " + name + " of the server " + m_server.GetString() + " exists already",
                       DbCode::kExists);
    if (!m_session->Begin())
        return 0;
    CArnwStatement* seen = m_session->Prepare(std::string("SELECT 1 FROM ") + kTable + " WHERE \"DatabaseID\" = ?");
    bool listed = false;
    if (seen) {
        seen->Reset();
        seen->Bind(1, CArnwValue::Str(name));
        listed = seen->Step() == CArnwStatement::Row;
        seen->Reset();
    }
    if (!seen || listed) {
        m_session->Rollback();
        return seen ? DB_FAIL(kModule, "the database " + name + " is listed already", DbCode::kExists) : 0;
    }
    bool ok = true;
    if (isDefault)
        ok = m_session->Execute(std::string("UPDATE ") + kTable + " SET \"IsDefault\" = 0");
    ok = ok &&
         m_session->Execute(std::string("INSERT INTO ") + kTable +
                                " (\"DatabaseID\", \"DisplayName\", \"IsDefault\", \"Created\") VALUES (?, ?, ?, ?)",
                            {CArnwValue::Str(name), CArnwValue::Str(display), CArnwValue::Int(isDefault ? 1 : 0),
                             CArnwValue::Str(DbNowText())});
    // The database and its key are made inside the transaction of the list,
    // so a database is listed exactly when it exists.
    CArnwSession1 db;
    ok = ok && db.OpenDatabase(m_server.GetString(), name, true);
    db.Close();
    if (!ok) {
        m_session->Rollback();
        return 0;
    }
    return m_session->Commit() ? 1 : 0;
}

int CVorrCommonDatabase::SetDefaultDatabase(const char* id)
{
    if (!m_session)
        return DB_FAIL(kModule, "the common database is not open", DbCode::kNotOpen);
    const std::string name = id ? id : "";
    CArnwStatement* seen = m_session->Prepare(std::string("SELECT 1 FROM ") + kTable + " WHERE \"DatabaseID\" = ?");
    if (!seen)
        return 0;
    seen->Reset();
    seen->Bind(1, CArnwValue::Str(name));
    const bool listed = seen->Step() == CArnwStatement::Row;
    seen->Reset();
    if (!listed)
        return DB_FAIL(kModule, "the database " + name + " is not listed", DbCode::kNoDatabase);
    if (!m_session->Begin())
        return 0;
    bool ok = m_session->Execute(std::string("UPDATE ") + kTable + " SET \"IsDefault\" = 0") &&
              m_session->Execute(std::string("UPDATE ") + kTable + " SET \"IsDefault\" = 1 WHERE \"DatabaseID\" = ?",
                                 {CArnwValue::Str(name)});
    if (!ok) {
        m_session->Rollback();
        return 0;
    }
    return m_session->Commit() ? 1 : 0;
}

int VorrCreateInstance(int interfaceId, CVorrCommonDatabase** out)
{
    if (!out)
        return 0;
    *out = nullptr;
    if (interfaceId != VORR_IF_COMMONDATABASE)
        return DB_FAIL(kModule, "no component of interface " + std::to_string(interfaceId), DbCode::kUsage);
    *out = new CVorrCommonDatabase();
    return 1;
}
