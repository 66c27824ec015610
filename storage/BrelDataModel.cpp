// The data-model base: registrations, the database, the exception and the
// stored forms of values. Its schema, the record's tables and the write are
// in BrelSchema.cpp, BrelRecordTables.cpp and BrelWrite.cpp.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

#include <cstdlib>

namespace {

const char* const kModule = "Ombrel";

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

// "<column> = %d" with blanks around "=" as written by the controllers; the
// column must be an identifier.
bool ParseFilter(const std::string& filter, std::string& column)
{
    column.clear();
    if (filter.empty())
        return true;
    const std::size_t eq = filter.find('=');
    if (eq == std::string::npos)
        return false;
    std::string left = filter.substr(0, eq);
    std::string right = filter.substr(eq + 1);
    auto trim = [](std::string& s) {
        while (!s.empty() && s.front() == ' ')
            s.erase(s.begin());
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
    };
    trim(left);
    trim(right);
    if (right != "%d" || !DbIsIdentifier(left))
        return false;
    column = left;
    return true;
}

}  // namespace

// --- stored forms --------------------------------------------------------------------

std::string BrelItemText(const CBrelColumn& column)
{
    return "item " + std::to_string(column.itemId) + " (" + std::string(column.name) + ")";
}

bool BrelEncodeValue(CArnwSession1& session, const CBrelColumn& column, CIDObject* object, CArnwValue& out)
{
    out = CArnwValue();
    if (!object)
        return true;
    std::string text;
    bool isNull = false;
    long long number = 0;
    bool isNumber = false;
    switch (column.type) {
    case CatValueType::Amount: {
        const CCmxIsValueBCD v = object->GetBCDValue();
        isNull = v.IsNull() != 0;
        if (!isNull && column.integer) {
            if (!v.GetLONGLONG(number, 0) || CZoltane(number) != static_cast<const CZoltane&>(v))
                return DB_FAIL(kModule,
                               "the amount of " + BrelItemText(column) + " is no whole number for its integer column",
                               DbCode::kWriteFailed);
            isNumber = true;
        }
        if (!isNull)
            text = DbAmountText(v);
        break;
    }
    case CatValueType::Flag: {
        const CCmxIsValueBOOL v = object->GetBOOLValue();
        isNull = v.IsNull() != 0;
        number = static_cast<int>(v) ? 1 : 0;
        isNumber = true;
        text = number ? "1" : "0";
        break;
    }
    case CatValueType::Date: {
        const CCmxIsValueFmDate v = object->GetDateValue();
        isNull = v.IsNull() != 0;
        text = DbDateText(v);
        break;
    }
    case CatValueType::Text: {
        const CCmxIsValueString v = object->GetStringValue();
        isNull = v.IsNull() != 0;
        if (!isNull && !DbTextToUtf8(std::string_view(v.GetString(), static_cast<std::size_t>(v.GetLength())), text,
                                     std::string()))
            return DB_FAIL(kModule, "the text of " + BrelItemText(column) + " is not CP932 and cannot be stored",
                           DbCode::kEngine);
        if (!isNull && column.integer) {
            char* end = nullptr;
            number = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0')
                return DB_FAIL(kModule,
                               "the text of " + BrelItemText(column) + " is no whole number for its integer column",
                               DbCode::kWriteFailed);
            isNumber = true;
        }
        break;
    }
    default: return true;
    }
    if (isNull)
        return true;
    if (ArnwGetColumnKind(column.name) != 0)
        return session.StoreText(column.name, text, out);
    out = column.integer && isNumber ? CArnwValue::Int(number) : CArnwValue::Str(text);
    return true;
}

bool BrelDecodeValue(CArnwSession1& session, const CBrelColumn& column, const CArnwValue& stored, CIDObject* object)
{
    if (!object)
        return true;
    // Messages are made only on failure: this runs for every stored value.
    auto bad = [&](const char* kind) {
        return DB_FAIL(kModule,
                       std::string("a stored ") + kind + " of " + BrelItemText(column) + " is not in its stored form",
                       DbCode::kEngine);
    };
    std::string opened;
    const std::string* text = &opened;
    bool isNull = stored.IsNull();
    if (ArnwGetColumnKind(column.name) != 0) {
        if (!session.LoadText(column.name, stored, opened, isNull))
            return false;
    } else if (stored.GetKind() == CArnwValue::Integer) {
        opened = std::to_string(stored.GetInt());
    } else {
        text = &stored.GetBytes();
    }
    switch (column.type) {
    case CatValueType::Amount: {
        CCmxIsValueBCD v;
        if (!isNull && !DbAmountFromText(*text, v, std::string()))
            return bad("amount");
        object->SetBCDValue(v);
        return true;
    }
    case CatValueType::Flag: {
        CCmxIsValueBOOL v;
        if (!isNull) {
            if (*text != "0" && *text != "1")
                return bad("flag");
            v = *text == "1" ? 1 : 0;
        }
        object->SetBOOLValue(v);
        return true;
    }
    case CatValueType::Date: {
        CCmxIsValueFmDate v;
        if (!isNull) {
            // A date-time column holds a date item's day, perhaps with a time;
            // the time must be one, not any nine characters after the day.
            COleDateTime time;
            const bool withTime = text->size() == 19;
            if (withTime && !DbDateTimeFromText(*text, time, std::string()))
                return bad("date");
            const std::string day = withTime ? text->substr(0, 10) : *text;
            if (!DbDateFromText(day, v, std::string()))
                return bad("date");
        }
        object->SetDateValue(v);
        return true;
    }
    case CatValueType::Text: {
        CCmxIsValueString v;
        if (!isNull) {
            CString cp932;
            if (!DbTextFromUtf8(*text, cp932, std::string()))
                return DB_FAIL(kModule,
                               "the stored text of " + BrelItemText(column) + " has characters CP932 does not have",
                               DbCode::kEngine);
            v = cp932;
        }
        object->SetStringValue(v);
        return true;
    }
    default: return true;
    }
}

bool BrelDecodeStored(CArnwSession1& session, const CBrelColumn& column, const std::vector<CArnwValue>& row,
                      std::size_t at, CIDObject* object)
{
    if (column.plainName.empty() || !row[at].IsNull())
        return BrelDecodeValue(session, column, row[at], object);
    const std::size_t plainAt = at + BrelColumnWidth(column) - 1;
    CBrelColumn plain = column;
    plain.name = column.plainName;
    plain.plainName = std::string_view();
    return BrelDecodeValue(session, plain, row[plainAt], object);
}

// --- set-up --------------------------------------------------------------------------

CBrelDataModel::CBrelDataModel() : m_impl(std::make_unique<Impl>()) {}

namespace {

CBrelDataModel* g_currentModel = nullptr;

}  // namespace

CBrelDataModel* CmxGetDataModel() { return g_currentModel; }

void CmxSetDataModel(CBrelDataModel* model) { g_currentModel = model; }

CBrelDataModel::~CBrelDataModel()
{
    if (g_currentModel == this)
        g_currentModel = nullptr;
    GroupModelAllDestroy();
    Impl& d = *m_impl;
    d.write.Reset();
    d.access.Reset();
    d.db.Reset();
}

void CBrelDataModel::SetPrefix(const char* business, const char* product)
{
    m_impl->business = business;
    m_impl->product = product;
    m_impl->SchemaChanged();
}

const CString& CBrelDataModel::GetBusinessKey() const { return m_impl->business; }
const CString& CBrelDataModel::GetProductCode() const { return m_impl->product; }

void CBrelDataModel::SetDataKeyID(int itemId)
{
    m_impl->dataKeyId = itemId;
    m_impl->SchemaChanged();
}
int CBrelDataModel::GetDataKeyID() const { return m_impl->dataKeyId; }

int CBrelDataModel::LoadCatalogue(const char* mapPath)
{
    Impl& d = *m_impl;
    const std::string path = Str(mapPath);
    std::string error;
    auto catalogue = ItemCatalogueShared(DbNativePath(path), path, &error);
    if (!catalogue)
        return DB_FAIL(kModule, error, DbCode::kCatalogue);
    d.catalogue = catalogue;
    d.SchemaChanged();
    return 1;
}

const CItemCatalogue* CBrelDataModel::GetCatalogue() const { return m_impl->catalogue.get(); }

int CBrelDataModel::TableInfoEntry(const char* table, int kind, const char* filter, const CmxFormatStringTag* args,
                                   const char* autoNumber)
{
    Impl& d = *m_impl;
    CBrelTableReg reg;
    reg.name = Str(table);
    reg.kind = kind;
    reg.filter = Str(filter);
    reg.autoNumber = Str(autoNumber);
    if (!DbIsIdentifier(reg.name))
        return DB_FAIL(kModule, "the table name \"" + reg.name + "\" is no identifier", DbCode::kSchema);
    if (!reg.autoNumber.empty() && !DbIsIdentifier(reg.autoNumber))
        return DB_FAIL(kModule, "the auto-number column of " + reg.name + " is no identifier", DbCode::kSchema);
    if (!ParseFilter(reg.filter, reg.keyColumn))
        return DB_FAIL(kModule, "the filter of " + reg.name + " is neither empty nor \"<column> = %d\"",
                       DbCode::kSchema);
    for (const CmxFormatStringTag* a = args; a && a->nID != -1; ++a)
        reg.args.push_back(*a);
    if (!reg.keyColumn.empty() && reg.args.size() != 1)
        return DB_FAIL(kModule, "the filter of " + reg.name + " needs one argument", DbCode::kSchema);
    if (d.tableIndex.count(reg.name))
        return DB_FAIL(kModule, "the table " + reg.name + " is registered already", DbCode::kSchema);
    d.tableIndex[reg.name] = d.tables.size();
    d.tables.push_back(std::move(reg));
    d.SchemaChanged();
    return 1;
}

int CBrelDataModel::GroupModelEntry(const char* group, const CStringArray& members)
{
    Impl& d = *m_impl;
    CBrelGroupReg reg;
    reg.name = Str(group);
    if (reg.name.empty())
        return DB_FAIL(kModule, "a group model needs a name", DbCode::kSchema);
    if (d.groupIndex.count(reg.name))
        return DB_FAIL(kModule, "the group model " + reg.name + " is registered already", DbCode::kSchema);
    for (INT_PTR i = 0; i < members.GetSize(); ++i)
        reg.members.push_back(members[i].GetString());
    d.groupIndex[reg.name] = d.groups.size();
    d.groups.push_back(std::move(reg));
    return 1;
}

int CBrelDataModel::DataManageInfoEntry(const DataManageInfo* table)
{
    Impl& d = *m_impl;
    std::vector<CBrelDataManageCol> cols;
    for (const DataManageInfo* r = table; r && r->lpszColumnName; ++r) {
        CBrelDataManageCol c;
        c.name = r->lpszColumnName;
        c.adoType = r->nColumnType;
        c.itemId = r->nItemID;
        c.key = r->bKeyFlag != 0;
        if (!DbIsIdentifier(c.name))
            return DB_FAIL(kModule, "the data-management column \"" + c.name + "\" is no identifier", DbCode::kSchema);
        if (c.adoType != BREL_ADO_INTEGER && c.adoType != BREL_ADO_CURRENCY && c.adoType != BREL_ADO_FLAG &&
            c.adoType != BREL_ADO_TEXT && c.adoType != BREL_ADO_DATETIME)
            return DB_FAIL(kModule, "the data-management column " + c.name + " has an unknown type", DbCode::kSchema);
        cols.push_back(std::move(c));
    }
    d.dataManage = std::move(cols);
    d.SchemaChanged();
    return 1;
}

int CBrelDataModel::GetTableCount() const { return static_cast<int>(m_impl->tables.size()); }

int CBrelDataModel::GetTableInfo(int index, CString& name, int& kind, CString& filter, CString& autoNumber) const
{
    if (index < 0 || index >= GetTableCount())
        return 0;
    const CBrelTableReg& r = m_impl->tables[static_cast<std::size_t>(index)];
    name = r.name.c_str();
    kind = r.kind;
    filter = r.filter.c_str();
    autoNumber = r.autoNumber.c_str();
    return 1;
}

int CBrelDataModel::GetGroupModelCount() const { return static_cast<int>(m_impl->groups.size()); }

int CBrelDataModel::GetGroupModelInfo(int index, CString& name, CStringArray& members) const
{
    if (index < 0 || index >= GetGroupModelCount())
        return 0;
    const CBrelGroupReg& g = m_impl->groups[static_cast<std::size_t>(index)];
    name = g.name.c_str();
    members.RemoveAll();
    for (const std::string& m : g.members)
        members.Add(CString(m.c_str()));
    return 1;
}

int CBrelDataModel::SetUpObject(int) { return 0; }

// --- database ------------------------------------------------------------------------

int CBrelDataModel::DBInitialize(const char* server, const char* database)
{
    Impl& d = *m_impl;
    if (d.openCount > 0)
        return DB_FAIL(kModule, "the database is open; close it before choosing another", DbCode::kUsage);
    d.server = Str(server);
    d.database = Str(database);
    d.schemaChecked.clear();
    d.readRevision = -1;
    d.rowTables = CBrelRowTables();
    return 1;
}

CString CBrelDataModel::GetServerName() const { return CString(m_impl->server.c_str()); }

CString CBrelDataModel::GetDatabaseName() const { return CString(m_impl->database.c_str()); }

int CBrelDataModel::DBOpen()
{
    Impl& d = *m_impl;
    if (d.openCount > 0) {
        ++d.openCount;
        return 1;
    }
    if (d.server.empty() || d.database.empty())
        return DB_FAIL(kModule, "no server and database given (DBInitialize)", DbCode::kNotOpen);
    CGrauderPtr<CPravDatabase> db;
    if (!CPravDatabase::Open(d.server, d.database, d.Product(), false, db.Out()))
        return 0;
    d.db = db;
    // The question of the tables owed a rewrite goes with the schema's.
    d.AskOwedRewrites();
    if (!d.EnsureSchema(false)) {
        d.db.Reset();
        return 0;
    }
    d.db->GetDataAccess(d.access.Out());
    d.openCount = 1;
    d.RewriteOwed();
    return 1;
}

int CBrelDataModel::DBClose()
{
    Impl& d = *m_impl;
    if (d.openCount == 0)
        return 1;
    if (--d.openCount > 0)
        return 1;
    CArnwSession1* s = d.db ? d.db->GetSession() : nullptr;
    while (s && s->TransactionDepth() > 0)
        s->Rollback();
    if (s && s->ReadDepth() > 0)
        d.DropSentAhead();
    while (s && s->ReadDepth() > 0)
        s->EndRead();
    d.sentAhead.clear();
    d.stateAsked = nullptr;
    d.owedAsked = false;
    d.write.Reset();
    d.access.Reset();
    d.db.Reset();
    return 1;
}

int CBrelDataModel::IsDBOpen() const { return m_impl->openCount > 0 ? 1 : 0; }

CArnwSession1* CBrelDataModel::GetSession() const { return m_impl->db ? m_impl->db->GetSession() : nullptr; }
CPravDatabase* CBrelDataModel::GetDatabase() const { return m_impl->db.Get(); }
CPravDTAccess1* CBrelDataModel::GetDataAccess() const { return m_impl->access.Get(); }
CPravDataUsage1* CBrelDataModel::GetDataUsage() const { return m_impl->db ? &m_impl->usage : nullptr; }

int CBrelDataModel::ReadBegin()
{
    Impl& d = *m_impl;
    if (!d.db)
        return DB_FAIL(kModule, "the database is not open (DBOpen)", DbCode::kNotOpen);
    return d.db->GetSession()->BeginRead() ? 1 : 0;
}

int CBrelDataModel::ReadEnd()
{
    Impl& d = *m_impl;
    CArnwSession1* s = d.db ? d.db->GetSession() : nullptr;
    if (!s || s->ReadDepth() == 0) {
        d.sentAhead.clear();
        return 1;  // DBClose ended it already
    }
    if (s->ReadDepth() == 1)
        d.DropSentAhead();
    return s->EndRead() ? 1 : 0;
}

void CBrelDataModel::ExpThrow(CBrelDataModelException* e)
{
    if (e->GetErrorCode().IsEmpty()) {
        const CCommErrorInfo info = CommCreateErrorInfo();
        e->SetError(info.code.IsEmpty() ? DbCode::kUsage : info.code.GetString(),
                    info.message.IsEmpty() ? "the data-model base failed" : info.message.GetString());
    }
    throw e;
}
