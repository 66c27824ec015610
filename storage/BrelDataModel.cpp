// The data-model base: registrations, the database and its schema,
// transactions, the exception and the stored forms of values.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <unistd.h>
#include <unordered_map>

namespace {

const char* const kModule = "Ombrel";

std::string Q(std::string_view name) { return CArnwSession1::Quote(name); }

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

// FNV-1a, stable across builds: the signature of a schema kept in the database.
std::string Fingerprint(const std::string& text)
{
    unsigned long long h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%016llx", h);
    return buffer;
}

const char* SqlTypeOf(const CBrelColumn& c)
{
    if (ArnwGetColumnKind(c.name) != 0)
        return ArnwSqlBlob();
    return c.integer ? ArnwSqlInteger() : ArnwSqlText();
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

// --- schema --------------------------------------------------------------------------

// A layout as the image gives it (Layout made it so when the image was
// made): views of the library's read-only data, nothing copied.
static void LayoutFromImage(CBrelTableLayout& l, const CBrelTableImage& t)
{
    l.columns = t.columns;
    l.rowNumberItem = t.rowNumberItem;
    l.hasSingle = t.hasSingle;
    l.hasRepeating = t.hasRepeating;
    l.selectSql = t.selectSql;
    l.embeddedSelectSql = t.embeddedSelectSql;
    l.deleteSql = t.deleteSql;
    l.insertSql = t.insertSql;
    l.sqlColumns = t.sqlColumns;
}

const CBrelTableLayout& CBrelDataModel::Impl::Layout(const std::string& table)
{
    auto found = layouts.find(table);
    if (found != layouts.end())
        return found->second;
    CBrelTableLayout& l = layouts[table];
    auto reg = tableIndex.find(table);
    if (reg == tableIndex.end()) {
        l.error = "the table " + table + " is not registered";
        return l;
    }
    l.reg = &tables[reg->second];
    if (const CBrelSchemaImage* im = Image()) {
        LayoutFromImage(l, im->tables[reg->second]);
        return l;
    }
    const CBrelTableReg& r = *l.reg;
    std::vector<std::string> names;  // every column name, for clashes
    if (!r.keyColumn.empty())
        names.push_back(r.keyColumn);
    if (!r.autoNumber.empty())
        names.push_back(r.autoNumber);
    const CItemIdList* items = catalogue ? catalogue->ItemsOfModel(table) : nullptr;
    if (items) {
        names.reserve(names.size() + 2 * items->size());
        l.ownColumns.reserve(items->size());
    }
    for (std::size_t i = 0; items && i < items->size(); ++i) {
        const CItemCatalogueEntry* e = catalogue->FindId((*items)[i]);
        if (!e || e->type == CatValueType::None)
            continue;
        // The data-key item is the table's filter column itself, and an item
        // named as the auto-number column is that column: the row number.
        if (e->id == dataKeyId || e->name == r.keyColumn || e->name == r.autoNumber) {
            if (e->name == r.autoNumber && e->repeating)
                l.rowNumberItem = e->id;
            continue;
        }
        CBrelColumn c;
        c.itemId = e->id;
        c.name = l.Keep(e->enciphered ? CItemCatalogue::EncipheredColumn(e->name) : std::string(e->name));
        c.type = e->type;
        c.repeating = e->repeating;
        c.inputCalc = e->inputCalc;
        c.integer = e->type == CatValueType::Flag;
        if (c.inputCalc)
            c.modeColumn = l.Keep("VqIC_" + std::string(e->name));
        if (e->enciphered)
            c.plainName = l.Keep(std::string(e->name));
        if (c.repeating && r.autoNumber.empty()) {
            l.error = "the item " + std::to_string(c.itemId) + " (" + std::string(c.name) + ") repeats, but the table " + table +
                      " has no auto-number column for its rows";
            return l;
        }
        names.emplace_back(c.name);
        if (!c.modeColumn.empty()) {
            if (!DbIsIdentifier(c.modeColumn)) {
                l.error = "the mode column of item " + std::to_string(c.itemId) + " would be longer than 63 characters";
                return l;
            }
            names.emplace_back(c.modeColumn);
        }
        if (!c.plainName.empty())
            names.emplace_back(c.plainName);
        (c.repeating ? l.hasRepeating : l.hasSingle) = true;
        l.ownColumns.push_back(c);
    }
    l.columns = l.ownColumns;
    // Column names compare without regard to case in the engines. The clash
    // named is that of the first name that comes again, counted once over the
    // lower-cased names so that a wide table costs no more than its width.
    {
        std::unordered_map<std::string, int> seen;
        seen.reserve(names.size());
        std::vector<std::string> lower(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            lower[i] = names[i];
            for (char& ch : lower[i])
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            ++seen[lower[i]];
        }
        for (std::size_t i = 0; i < names.size(); ++i)
            if (seen[lower[i]] > 1) {
                l.error = "the table " + table + " would have the column " + names[i] + " twice";
                return l;
            }
    }

    // Statements.
    std::string cols;
    std::string values;
    std::string marks;
    l.ownSqlColumns.reserve(names.size());
    auto addColumn = [&](std::string_view name, const char* type) {
        l.ownSqlColumns.push_back({l.Keep(std::string(name)), type});
        if (!cols.empty()) {
            cols += ", ";
            values += ", ";
        }
        cols += Q(name);
        values += "+" + Q(name);
        marks += marks.empty() ? "?" : ", ?";
    };
    if (!r.keyColumn.empty())
        addColumn(r.keyColumn, ArnwSqlInteger());
    if (!r.autoNumber.empty())
        addColumn(r.autoNumber, ArnwSqlInteger());
    for (const CBrelColumn& c : l.columns) {
        addColumn(c.name, SqlTypeOf(c));
        if (!c.modeColumn.empty())
            addColumn(c.modeColumn, ArnwSqlInteger());
        if (!c.plainName.empty())
            addColumn(c.plainName, ArnwSqlText());
    }
    l.sqlColumns = l.ownSqlColumns;
    l.createSql = TableDef(l, PravDataManageTable(Product())).Describe();
    std::string rows = " FROM " + Q(table);
    std::string deleteSql = "DELETE FROM " + Q(table);
    if (!r.keyColumn.empty()) {
        rows += " WHERE " + Q(r.keyColumn) + " = ?";
        deleteSql += " WHERE " + Q(r.keyColumn) + " = ?";
    }
    if (!r.autoNumber.empty())
        rows += " ORDER BY " + Q(r.autoNumber);
    l.deleteSql = l.Keep(std::move(deleteSql));
    l.selectSql = l.Keep("SELECT " + cols + rows);
    l.embeddedSelectSql = l.Keep("SELECT " + values + rows);
    l.insertSql = l.Keep("INSERT INTO " + Q(table) + " (" + cols + ") VALUES (" + marks + ")");
    return l;
}

CArnwTableDef CBrelDataModel::Impl::TableDef(const CBrelTableLayout& l, const std::string& dataManageTable)
{
    const CBrelTableReg& r = *l.reg;
    CArnwTableDef def(r.name);
    std::vector<std::string> pk;
    for (const auto& [name, type] : l.sqlColumns) {
        ArnwType kind = ArnwType::Text;
        ArnwTypeOfWord(std::string(type), kind);
        const bool key = name == r.keyColumn || name == r.autoNumber;
        def.Column(std::string(name), kind, key);
        if (name == r.keyColumn && r.keyColumn == kPravDataKeyColumn)
            def.References(dataManageTable);
        if (key)
            pk.emplace_back(name);
    }
    if (!pk.empty())
        def.PrimaryKey(pk);
    return def;
}

void CBrelDataModel::Impl::SchemaChanged()
{
    layouts.clear();
    schemaChecked.clear();
    imageChosen = false;
    image = nullptr;
}

std::string CBrelDataModel::Impl::RegistrationsText() const
{
    std::string text = Product() + " " + std::to_string(dataKeyId) + "\n";
    for (const CBrelTableReg& r : tables) {
        text += r.name + " " + std::to_string(r.kind) + " " + r.filter + " " + r.autoNumber;
        for (const CmxFormatStringTag& a : r.args)
            text += " " + std::to_string(a.nID) + ":" + std::to_string(a.nIdx);
        text += "\n";
    }
    for (const CBrelDataManageCol& c : dataManage)
        text += c.name + " " + std::to_string(c.adoType) + " " + std::to_string(c.itemId) + (c.key ? " key" : "") + "\n";
    return text;
}

namespace {

std::vector<const CBrelSchemaImage*>& SchemaImages()
{
    static std::vector<const CBrelSchemaImage*> images;
    return images;
}

std::mutex& SchemaImagesLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

void BrelAddSchemaImage(const CBrelSchemaImage* image)
{
    std::lock_guard<std::mutex> guard(SchemaImagesLock());
    SchemaImages().push_back(image);
}

const CBrelSchemaImage* CBrelDataModel::Impl::Image()
{
    if (imageChosen)
        return image;
    imageChosen = true;
    image = nullptr;
    const CItemCatalogueTables* compiled = catalogue ? catalogue->Compiled() : nullptr;
    if (!compiled)
        return nullptr;
    std::string registered;
    std::lock_guard<std::mutex> guard(SchemaImagesLock());
    for (const CBrelSchemaImage* im : SchemaImages()) {
        if (im->catalogue != compiled || im->tables.size() != tables.size())
            continue;
        if (registered.empty())
            registered = RegistrationsText();
        if (im->registrations == registered) {
            image = im;
            break;
        }
    }
    return image;
}


void CBrelDataModel::Impl::ResolveDataManage()
{
    for (CBrelDataManageCol& c : dataManage) {
        CBrelColumn& col = c.column;
        col.itemId = c.itemId;
        col.name = c.name;
        const CItemCatalogueEntry* e = catalogue ? catalogue->FindId(c.itemId) : nullptr;
        if (e && e->type != CatValueType::None) {
            col.type = e->type;
            col.inputCalc = e->inputCalc;
        } else {
            col.type = c.adoType == BREL_ADO_TEXT       ? CatValueType::Text
                       : c.adoType == BREL_ADO_FLAG     ? CatValueType::Flag
                       : c.adoType == BREL_ADO_DATETIME ? CatValueType::Date
                                                        : CatValueType::Amount;
        }
        col.integer = c.adoType == BREL_ADO_INTEGER || c.adoType == BREL_ADO_FLAG;
        c.modeName = col.inputCalc ? "VqIC_" + c.name : std::string();
        col.modeColumn = c.modeName;
    }
}

std::vector<std::pair<std::string, std::string>> CBrelDataModel::Impl::RowTablesColumns()
{
    return {{kBrelRowTablesColumn, ArnwSqlText()}, {kBrelRowTablesRevisionColumn, ArnwSqlInteger()}};
}

bool CBrelDataModel::Impl::BuildSchema(std::string& signature)
{
    signature.clear();
    ResolveDataManage();
    if (const CBrelSchemaImage* im = Image()) {
        signature = im->signature;
        return true;
    }
    for (const CBrelTableReg& reg : tables) {
        const CBrelTableLayout& l = Layout(reg.name);
        if (!l.error.empty())
            return DB_FAIL(kModule, l.error, DbCode::kSchema);
        signature += l.createSql + ";";
    }
    for (const CBrelDataManageCol& c : dataManage)
        signature += c.name + " " + SqlTypeOf(c.column) + (c.column.modeColumn.empty() ? "" : " ic") + ";";
    for (const auto& [name, type] : RowTablesColumns())
        signature += name + " " + type + ";";
    signature = Fingerprint(signature);
    return true;
}

// 2: the record list keeps, with each record, the tables that hold its rows
// (VqRowTables, of the revision VqRowTablesRevision).
int BrelSchemaVersion() { return 2; }

namespace {

// The product version of this program, named in the database beside the
// schema version it brought the database up to.
const char* ProgramVersion()
{
#ifdef VANTA_PRODUCT_VERSION
    return VANTA_PRODUCT_VERSION;
#else
    return "";
#endif
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool CBrelDataModel::Impl::AskTablesColumns(std::vector<std::string>& names,
                                            std::vector<CArnwSession1::TableColumnList>& columns)
{
    names.clear();
    for (const CBrelTableReg& reg : tables)
        names.push_back(reg.name);
    return db->GetSession()->TablesColumnTypes(names, columns) && columns.size() == names.size();
}

bool CBrelDataModel::Impl::UnknownColumn(std::string& table, std::string& column)
{
    // The columns of every registered table in one question (one round trip
    // on a cluster, some three hundred when each table was asked on its
    // own). A question that failed finds none, as a table's did.
    std::vector<std::string> names;
    std::vector<CArnwSession1::TableColumnList> held;
    if (!AskTablesColumns(names, held))
        return false;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const CBrelTableReg& reg = tables[i];
        const CBrelTableLayout& l = Layout(reg.name);
        if (l.sqlColumns.empty())
            continue;
        for (const auto& [have, type] : held[i]) {
            bool known = false;
            for (const auto& wanted : l.sqlColumns)
                known = known || SameName(have, wanted.name);
            if (!known) {
                table = reg.name;
                column = have;
                return true;
            }
        }
    }
    return false;
}

bool CBrelDataModel::Impl::EnsureSchema(bool bringUp)
{
    schemaOwed = false;
    heldColumns.clear();
    std::string signature;
    if (!BuildSchema(signature))
        return false;
    CArnwSession1& s = *db->GetSession();
    const std::string metaName = Product() + ".Schema";
    const std::string versionName = Product() + ".SchemaVersion";
    const std::string programName = Product() + ".SchemaProgram";
    // What the database says of its schema, read at every opening (a newer
    // program may have raised the version without changing a table): the
    // signature, the schema version of the program that brought it up to
    // that schema (none: before versions were kept, older than any) and that
    // program's version.
    struct Stored {
        std::string signature, version, program;
        bool hasSignature = false, hasVersion = false, hasProgram = false;
        bool operator==(const Stored&) const = default;
    };
    // The three in one question.
    auto read = [&](Stored& m) {
        m = Stored();
        CArnwStatement* stmt =
            s.PrepareLater("SELECT \"Name\", \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ? OR \"Name\" = ? OR \"Name\" = ?");
        if (!stmt)
            return false;
        stmt->Reset();
        stmt->Bind(1, CArnwValue::Str(metaName));
        stmt->Bind(2, CArnwValue::Str(versionName));
        stmt->Bind(3, CArnwValue::Str(programName));
        CArnwStatement::StepResult step;
        while ((step = stmt->Step()) == CArnwStatement::Row) {
            const std::string name = stmt->ColumnText(0);
            const std::string value = stmt->ColumnText(1);
            if (name == metaName)
                m.signature = value, m.hasSignature = true;
            else if (name == versionName)
                m.version = value, m.hasVersion = true;
            else if (name == programName)
                m.program = value, m.hasProgram = true;
        }
        stmt->Reset();
        return step != CArnwStatement::Error;
    };
    const std::string lost =
        "このプログラムでは読むことはできますが、保存すると新しい版の値が失われるため、保存はできません。";
    for (int attempt = 0;; ++attempt) {
        Stored m;
        if (!read(m))
            return false;
        char* end = nullptr;
        const long version = m.hasVersion ? std::strtol(m.version.c_str(), &end, 10) : 0;
        const bool versionRead = !m.hasVersion || (!m.version.empty() && *end == '\0');
        const std::string by = m.program.empty() ? std::string() : "（" + m.program + "）";
        // A database of a newer version, or whose tables hold columns this
        // program does not register (a newer program that kept the version),
        // is read, never written: a save rewrites a record's rows with the
        // columns it knows and would drop the others' values.
        if (!versionRead || version > BrelSchemaVersion()) {
            s.RefuseWrites("データベース「" + s.GetFile() + "」は、新しい版のプログラム" + by +
                               "で保存されています（データの版 " + m.version + "、このプログラムは版 " +
                               std::to_string(BrelSchemaVersion()) + "）。" + lost + "プログラムを" +
                               (m.program.empty() ? std::string("新しい版") : m.program + " 以降") +
                               "に更新してください。",
                           DbCode::kNewerSchema);
            return true;
        }
        // A record list of a build before the revision's column is owed it
        // (CPravDatabase::EnsureTables leaves it to the first save).
        if (m.hasSignature && m.signature == signature && version == BrelSchemaVersion() && db->HoldsRevision()) {
            schemaChecked = signature;
            return true;
        }
        std::string table, column;
        if (m.hasSignature && version == BrelSchemaVersion() && UnknownColumn(table, column)) {
            s.RefuseWrites("データベース「" + s.GetFile() + "」の表「" + table +
                               "」には、このプログラムの知らない列「" + column + "」があります。新しい版のプログラム" +
                               by + "で保存されたデータです。" + lost + "プログラムを新しい版に更新してください。",
                           DbCode::kNewerSchema);
            return true;
        }
        // An opening leaves a schema that a program made as it is, for the
        // first write to bring up; only a database that holds none of the
        // product yet (just made) gets its tables now.
        if (!bringUp && (m.hasSignature || m.hasVersion)) {
            schemaOwed = true;
            return true;
        }
        if (!s.Begin())
            return false;
        // Another program may have brought the schema up meanwhile: what it
        // wrote is looked at again.
        Stored now;
        if (!read(now)) {
            s.Rollback();
            return false;
        }
        if (!(now == m) && attempt < 2) {
            s.Rollback();
            continue;
        }
        const bool ok = BringSchemaUp() && s.SetMeta(metaName, signature) &&
                        s.SetMeta(versionName, std::to_string(BrelSchemaVersion())) &&
                        s.SetMeta(programName, ProgramVersion());
        if (!ok) {
            s.Rollback();
            return false;
        }
        if (!s.Commit())
            return false;
        db->RevisionHeld();  // BringSchemaUp made it
        schemaChecked = signature;
        return true;
    }
}

bool CBrelDataModel::Impl::BringUpOwedSchema()
{
    CArnwSession1& s = *db->GetSession();
    if (!schemaOwed || s.RefusesWrites())
        return true;  // a refused write is told by its Begin
    if (!EnsureSchema(true)) {
        schemaOwed = true;  // the next write tries again
        return false;
    }
    // The selects of the schema as it was are made again over every column.
    for (auto& [name, layout] : layouts) {
        layout.select = layout.insert = nullptr;
        layout.serial = 0;
    }
    return true;
}

bool CBrelDataModel::Impl::HeldTable(const std::string& table)
{
    auto found = heldColumns.find(table);
    if (found == heldColumns.end() && heldColumns.empty()) {
        // The first table asked of: what every registered table holds, in
        // one question; a table the database lacks holds nothing. A question
        // that failed is asked again table by table below.
        std::vector<std::string> names;
        std::vector<CArnwSession1::TableColumnList> held;
        if (AskTablesColumns(names, held)) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                std::optional<std::unordered_set<std::string>> columns;
                if (!held[i].empty()) {
                    columns.emplace();
                    for (auto [c, type] : held[i]) {
                        for (char& ch : c)
                            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                        columns->insert(std::move(c));
                    }
                }
                heldColumns.emplace(names[i], std::move(columns));
            }
            found = heldColumns.find(table);
        }
    }
    if (found == heldColumns.end()) {
        CArnwSession1& s = *db->GetSession();
        std::optional<std::unordered_set<std::string>> columns;
        const ArnwAnswer there = s.TableExists(table);
        // A question that failed is not kept: the table is taken as held,
        // and the statement on it tells the failure (the connection lost).
        if (there == ArnwAnswer::Failed)
            return true;
        if (there == ArnwAnswer::Yes) {
            columns.emplace();
            for (std::string c : s.TableColumns(table)) {
                for (char& ch : c)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                columns->insert(std::move(c));
            }
        }
        found = heldColumns.emplace(table, std::move(columns)).first;
    }
    return found->second.has_value();
}

bool CBrelDataModel::Impl::HeldColumn(const std::string& table, std::string_view column)
{
    if (!HeldTable(table))
        return false;
    std::string lower(column);
    for (char& ch : lower)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return heldColumns[table]->count(lower) != 0;
}

std::string CBrelDataModel::Impl::HeldSelect(const CBrelTableLayout& l)
{
    const CBrelTableReg& r = *l.reg;
    std::string cols;
    for (const auto& column : l.sqlColumns)
        cols += (cols.empty() ? "" : ", ") + (HeldColumn(r.name, column.name) ? Q(column.name) : "NULL");
    std::string sql = "SELECT " + cols + " FROM " + Q(r.name);
    if (!r.keyColumn.empty())
        sql += " WHERE " + Q(r.keyColumn) + " = ?";
    if (!r.autoNumber.empty())
        sql += " ORDER BY " + Q(r.autoNumber);
    return sql;
}

bool CBrelDataModel::Impl::BringSchemaUp()
{
    CArnwSession1& s = *db->GetSession();
    // wanted: pairs of a column's name and type word (texts or views).
    auto ensureColumns = [&](const std::string& table, const auto& wanted) {
        std::vector<std::string> have = s.TableColumns(table);
        for (const auto& [name, type] : wanted) {
            bool found = false;
            for (const std::string& h : have)
                found = found || SameName(h, name);
            if (!found && !s.AddColumn(table, std::string(name), std::string(type)))
                return false;
        }
        return true;
    };
    for (const CBrelTableReg& reg : tables) {
        const CBrelTableLayout& l = Layout(reg.name);
        // A registered table without a filter column, an auto-number column or
        // any catalogue item has nothing to store: no SQL table is made for it
        // (the engines refuse a table without columns).
        if (l.sqlColumns.empty())
            continue;
        const ArnwAnswer there = s.TableExists(reg.name);
        if (there == ArnwAnswer::Failed ||
            !(there == ArnwAnswer::Yes ? ensureColumns(reg.name, l.sqlColumns)
                                       : s.CreateTable(TableDef(l, PravDataManageTable(Product())), false)))
            return false;
    }
    // The revision of a record list made before it (the columns the layer's
    // own tables gain are brought up here too, never at an opening).
    std::vector<std::pair<std::string, std::string>> wanted = {{"VqRevision", ArnwSqlInteger()}};
    for (const CBrelDataManageCol& c : dataManage) {
        wanted.emplace_back(c.name, SqlTypeOf(c.column));
        if (!c.column.modeColumn.empty())
            wanted.emplace_back(c.column.modeColumn, ArnwSqlInteger());
    }
    for (const auto& column : RowTablesColumns())
        wanted.push_back(column);
    return ensureColumns(PravDataManageTable(Product()), wanted);
}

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

// --- transactions --------------------------------------------------------------------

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

void CBrelDataModel::ExpThrow(CBrelDataModelException* e)
{
    if (e->GetErrorCode().IsEmpty()) {
        const CCommErrorInfo info = CommCreateErrorInfo();
        e->SetError(info.code.IsEmpty() ? DbCode::kUsage : info.code.GetString(),
                    info.message.IsEmpty() ? "the data-model base failed" : info.message.GetString());
    }
    throw e;
}
