// The data-model base's schema: the layouts of the registered tables, the
// schema image of the library, and bringing a database's tables up to them.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

const char* const kModule = "Ombrel";

std::string Q(std::string_view name) { return CArnwSession1::Quote(name); }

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
