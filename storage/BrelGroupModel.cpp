// Group models of the data-model base: making their objects, reading and
// writing their tables, deleting and destroying them.
#include "storage/BrelDataModel.h"

#include "storage/BrelDataModelImpl.h"
#include "storage/DbError.h"

#include <algorithm>

namespace {

const char* const kModule = "Ombrel";

// The most rows the registry keeps of one item ID (fields/IDObject.h).
constexpr std::size_t kMaxRows = 0xFFFF;

// The object an item's maker left in the registry: its row template, else
// its object at row 0.
CIDObject* ObjectOf(int itemId)
{
    if (CIDObject* t = CIDObject::zGetGrowIDObject(itemId))
        return t;
    return CIDObject::zGetIDObject(itemId, 0);
}

bool SetMode(CIDObject* object, const CArnwValue& stored)
{
    if (stored.IsNull() || !object)
        return true;
    if (auto* ic = dynamic_cast<CIDInputCalc*>(object)) {
        const long long mode = stored.GetKind() == CArnwValue::Integer ? stored.GetInt() : -1;
        if (mode < IDC_IC_INPUT_FIXED || mode > IDC_IC_CALC_FIXED)
            return DB_FAIL(kModule, "a stored mode of item " + std::to_string(object->GetID()) + " is no mode",
                           DbCode::kEngine);
        if (ic->GetICMode() != static_cast<IDC_IC_MODE>(mode))
            ic->SetICMode(static_cast<IDC_IC_MODE>(mode));
    }
    return true;
}

CArnwValue ModeOf(CIDObject* object)
{
    if (auto* ic = dynamic_cast<CIDInputCalc*>(object))
        return CArnwValue::Int(ic->GetICMode());
    return CArnwValue();
}

// The stored rows of a record, as they come in row-number order: a row
// number is a whole number (another kind, read as 0, would take the row for
// the head row of the single items), and no row is there twice (as in a
// table that another program made without its primary key), so that no
// row's figures are taken for another's. A table without row numbers holds
// one row per record.
class CRowOrder {
public:
    CRowOrder(const std::string& table, int numberAt) : m_table(table), m_numberAt(numberAt) {}

    // 0 for the head row, 1 for a repeating row; -1 refused (error recorded).
    int Classify(const CArnwStatement& statement)
    {
        long long number = 0;
        if (m_numberAt >= 0) {
            if (statement.Column(m_numberAt).GetKind() != CArnwValue::Integer)
                return DB_FAIL(kModule, "a stored row number of the table " + m_table + " is no whole number",
                               DbCode::kEngine) -
                       1;
            number = statement.ColumnInt(m_numberAt);
            // Rows are numbered from 1 (0 is the head row): a row numbered
            // below 0 was not written by this layer, and taken in, the next
            // save would renumber the record's rows.
            if (number < 0)
                return DB_FAIL(kModule, "a stored row number of the table " + m_table + " is below 0",
                               DbCode::kEngine) -
                       1;
        }
        if (m_any && number == m_last)
            return DB_FAIL(kModule, "the table " + m_table + " holds a row of the record twice", DbCode::kEngine) - 1;
        m_any = true;
        m_last = number;
        return number == 0 ? 0 : 1;
    }

private:
    std::string m_table;
    int m_numberAt;
    bool m_any = false;
    long long m_last = 0;
};

// A value carried over for an item without an object, into a column that is
// enciphered while a database made before kept the text in its plain column:
// that text, sealed, so that it is kept and no longer stands in clear.
bool CarryPlain(CArnwSession1& s, const CBrelColumn& c, const std::vector<CArnwValue>& old, std::size_t at,
                CArnwValue& value)
{
    const CArnwValue& plain = old[at + BrelColumnWidth(c) - 1];
    if (c.plainName.empty() || !value.IsNull() || plain.IsNull())
        return true;
    const std::string text = plain.GetKind() == CArnwValue::Integer ? std::to_string(plain.GetInt()) : plain.GetBytes();
    return s.StoreText(c.name, text, value);
}

// The repeating items of a table whose objects exist, row groups included,
// are the table's rows for the registry (CIDObject::zTableRowsEntry).
void EnterTableRows(const CItemCatalogue& catalogue, const std::string& table)
{
    const CItemIdList* items = catalogue.ItemsOfModel(table);
    if (!items)
        return;
    std::vector<int> ids;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const int id = (*items)[i];
        const CItemCatalogueEntry* e = catalogue.FindId(id);
        if (e && e->repeating && CIDObject::zGetGrowIDObject(id))
            ids.push_back(id);
    }
    ids.push_back(-1);
    CIDObject::zTableRowsEntry(ids.data());
}

}  // namespace

bool CBrelDataModel::Impl::FilterValue(const CBrelTableReg& reg, long long& value)
{
    const CmxFormatStringTag& arg = reg.args.front();
    if (arg.nID == dataKeyId) {
        if (!dataKeySet)
            return DB_FAIL(kModule, "no data key set (SetDataKey) for the table " + reg.name, DbCode::kUsage);
        value = dataKey;
        return true;
    }
    const CCmxIsValueBCD v = CIDObject::zGetBCDValue(arg.nID, arg.nIdx);
    if (v.IsNull() || !v.GetLONGLONG(value, 0))
        return DB_FAIL(
            kModule,
            "the filter item " + std::to_string(arg.nID) + " of the table " + reg.name + " holds no whole number",
            DbCode::kUsage);
    return true;
}

bool CBrelDataModel::Impl::Statements(const CBrelTableLayout& l, CArnwStatement*& select, CArnwStatement** insert)
{
    CArnwSession1& s = *db->GetSession();
    auto& cached = const_cast<CBrelTableLayout&>(l);
    if (cached.serial != s.GetSerial() || !cached.select || cached.heldSelect != schemaOwed) {
        cached.heldSelect = schemaOwed;
        cached.select = s.PrepareLater(schemaOwed ? HeldSelect(l) : s.IsCluster() ? l.selectSql : l.embeddedSelectSql);
        // The insert of another session is no longer ours; it is prepared
        // again when a write asks for it.
        cached.insert = nullptr;
        cached.serial = cached.select ? s.GetSerial() : 0;
    }
    select = cached.select;
    if (!select)
        return false;
    if (!insert)
        return true;
    // Only a write prepares the insert: opening a record reads its tables
    // and never writes most of them.
    if (!cached.insert)
        cached.insert = s.PrepareLater(l.insertSql);
    *insert = cached.insert;
    return cached.insert != nullptr;
}

bool CBrelDataModel::Impl::PrefetchTable(const CBrelTableLayout& l)
{
    if (l.columns.empty() || !MayHoldRows(*l.reg) || (schemaOwed && !HeldTable(l.reg->name)))
        return false;
    CArnwStatement* stmt = nullptr;
    if (!Statements(l, stmt, nullptr))
        return false;
    stmt->Reset();
    const CBrelTableReg& r = *l.reg;
    if (!r.keyColumn.empty()) {
        long long key = 0;
        if (!FilterValue(r, key)) {
            DbClearError();  // the read of the table tells
            return false;
        }
        stmt->Bind(1, CArnwValue::Int(key));
    }
    return stmt->Prefetch();
}

void CBrelDataModel::Impl::SendAheadRecordTables()
{
    sentAhead.clear();
    CArnwSession1& s = *db->GetSession();
    if (!s.IsCluster() || s.ReadDepth() == 0 || s.TransactionDepth() > 0 ||
        !rowTables.ListedIn(dataKey, s.GetTransactionSerial()))
        return;
    sentAheadSnapshot = s.GetTransactionSerial();
    // In the order of the groups, the order in which an opening reads them:
    // each group's rows come while the groups before it are taken in.
    for (const CBrelGroupReg& g : groups)
        for (const std::string& member : g.members) {
            const auto t = tableIndex.find(member);
            if (t == tableIndex.end() || !KeyedByRecord(tables[t->second]) ||
                !rowTables.OnList(member) || sentAhead.count(member))
                continue;
            const CBrelTableLayout& l = Layout(member);
            if (!l.error.empty())
                continue;  // its group's read tells it
            if (!PrefetchTable(l)) {
                // The groups' own reads send what is left, and tell what fails.
                DbClearError();
                return;
            }
            sentAhead.insert(member);
        }
}

bool CBrelDataModel::Impl::TakeSentAhead(const CBrelTableLayout& l)
{
    if (sentAhead.empty())
        return false;
    CArnwSession1& s = *db->GetSession();
    if (sentAheadSnapshot != s.GetTransactionSerial() || s.ReadDepth() == 0) {
        sentAhead.clear();
        return false;
    }
    return sentAhead.erase(l.reg->name) != 0 && l.serial == s.GetSerial() && l.select;
}

void CBrelDataModel::Impl::DropSentAhead()
{
    CArnwSession1* s = db ? db->GetSession() : nullptr;
    for (const std::string& table : sentAhead) {
        const auto l = layouts.find(table);
        if (s && l != layouts.end() && l->second.serial == s->GetSerial() && l->second.select)
            l->second.select->Reset();  // its rows, still on their way, are dropped when they come
    }
    sentAhead.clear();
}

bool CBrelDataModel::Impl::ReadTable(const CBrelTableLayout& l, bool prefetched)
{
    if (l.columns.empty())
        return true;  // no item of the table is stored
    const CBrelTableReg& r = *l.reg;
    // A table that holds no row of the record (its list says so, or this
    // model saw it empty at the same revision) is not read: its objects keep
    // their initial values, as after a read that finds no row.
    if (!prefetched && !MayHoldRows(r))
        return true;
    // A table of this program that an older one did not make holds nothing.
    if (schemaOwed && !HeldTable(r.name))
        return true;
    CArnwSession1& s = *db->GetSession();
    CArnwStatement* stmt = nullptr;
    if (!Statements(l, stmt, nullptr))
        return false;
    if (!prefetched) {
        stmt->Reset();
        if (!r.keyColumn.empty()) {
            long long key = 0;
            if (!FilterValue(r, key))
                return false;
            stmt->Bind(1, CArnwValue::Int(key));
        }
    }
    const int first = (r.keyColumn.empty() ? 0 : 1) + (r.autoNumber.empty() ? 0 : 1);
    const int autoAt = r.autoNumber.empty() ? -1 : first - 1;
    std::vector<CArnwValue> head;
    std::vector<std::vector<CArnwValue>> rows;
    CRowOrder order(r.name, autoAt);
    for (;;) {
        const CArnwStatement::StepResult step = stmt->Step();
        if (step == CArnwStatement::Error) {
            stmt->Reset();
            return false;
        }
        if (step == CArnwStatement::Done)
            break;
        std::vector<CArnwValue> values;
        const int n = stmt->ColumnCount();
        values.reserve(static_cast<std::size_t>(n - first));
        for (int c = first; c < n; ++c)
            values.push_back(stmt->Column(c));
        const int kind = order.Classify(*stmt);
        if (kind < 0) {
            stmt->Reset();
            return false;
        }
        if (kind == 0)
            head = std::move(values);
        else
            rows.push_back(std::move(values));
        // A row group holds at most kMaxRows rows: a record with more is
        // refused whole, since a save of the rows read would delete the rest.
        if (rows.size() > kMaxRows) {
            stmt->Reset();
            return DB_FAIL(kModule,
                           "the table " + r.name + " holds more than " + std::to_string(kMaxRows) +
                               " rows of the record, more than a row group can hold",
                           DbCode::kEngine);
        }
    }
    stmt->Reset();
    // What a read of the record's snapshot saw is known at its revision.
    if (KeyedByRecord(r) && s.TransactionDepth() == 0)
        rowTables.Saw(dataKey, s.GetTransactionSerial(), r.name, !head.empty() || !rows.empty());
    if (head.empty() && rows.empty())
        return true;  // nothing stored yet: the objects keep their initial values
    // The row number follows the rows read, as every repeating column does
    // (a list without a row group has nothing else to give it its rows).
    if (l.rowNumberItem != -1 && CIDObject::zGetGrowIDObject(l.rowNumberItem))
        CIDObject::zSetArraySize(l.rowNumberItem, static_cast<int>(rows.size()));

    std::size_t at = 0;
    for (const CBrelColumn& c : l.columns) {
        const std::size_t valueAt = at;
        at += BrelColumnWidth(c);
        if (!c.repeating) {
            if (head.empty())
                continue;
            CIDObject* object = CIDObject::zGetIDObject(c.itemId, 0);
            if (!object)
                continue;
            if (!c.modeColumn.empty() && !SetMode(object, head[valueAt + 1]))
                return false;
            if (!BrelDecodeStored(s, c, head, valueAt, object))
                return false;
            continue;
        }
        if (CIDObject::zGetGrowIDObject(c.itemId))
            CIDObject::zSetArraySize(c.itemId, static_cast<int>(rows.size()));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            CIDObject* object = CIDObject::zGetIDObject(c.itemId, static_cast<int>(row));
            if (!object)
                break;
            if (!c.modeColumn.empty() && !SetMode(object, rows[row][valueAt + 1]))
                return false;
            if (!BrelDecodeStored(s, c, rows[row], valueAt, object))
                return false;
        }
    }
    return true;
}

bool CBrelDataModel::Impl::WriteTable(const CBrelTableLayout& l)
{
    CArnwSession1& s = *db->GetSession();
    const CBrelTableReg& r = *l.reg;
    if (l.columns.empty())
        return true;
    long long key = 0;
    if (!r.keyColumn.empty() && !FilterValue(r, key))
        return false;
    // A master table's rows are every record's.
    if (r.keyColumn.empty() && !s.LockSharedRows())
        return false;

    // Items whose objects do not exist keep what is stored: nothing that was
    // not loaded is overwritten with null. The table's rows are those its
    // repeating items share (the registry keeps them one); should one of
    // them hold more, the longest, so that no row of it is lost.
    bool missing = false;
    bool anyObject = false;
    int rowCount = -1;
    for (const CBrelColumn& c : l.columns) {
        if (!ObjectOf(c.itemId)) {
            missing = true;
            continue;
        }
        anyObject = true;
        if (c.repeating)
            rowCount = std::max(rowCount, std::max(0, CIDObject::zGetArraySize(c.itemId)));
    }
    std::vector<CArnwValue> oldHead;
    std::vector<std::vector<CArnwValue>> oldRows;
    const int first = (r.keyColumn.empty() ? 0 : 1) + (r.autoNumber.empty() ? 0 : 1);
    CArnwStatement* read = nullptr;
    CArnwStatement* insert = nullptr;
    if (!Statements(l, read, &insert))
        return false;
    if (missing) {
        read->Reset();
        if (!r.keyColumn.empty())
            read->Bind(1, CArnwValue::Int(key));
        CArnwStatement::StepResult step;
        CRowOrder order(r.name, r.autoNumber.empty() ? -1 : first - 1);
        while ((step = read->Step()) == CArnwStatement::Row) {
            std::vector<CArnwValue> values;
            for (int c = first; c < read->ColumnCount(); ++c)
                values.push_back(read->Column(c));
            const int kind = order.Classify(*read);
            if (kind < 0) {
                read->Reset();
                return false;
            }
            if (kind == 0)
                oldHead = std::move(values);
            else
                oldRows.push_back(std::move(values));
        }
        read->Reset();
        if (step == CArnwStatement::Error)
            return false;
        if (rowCount < 0)
            rowCount = static_cast<int>(oldRows.size());
    }
    if (rowCount < 0)
        rowCount = 0;

    if (KeyedByRecord(r)) {
        const bool writesRows = l.hasSingle || rowCount > 0;
        // A table that holds no row of the record and gets none is left
        // alone: nothing to delete, and rows that came behind the record's
        // list stay where they are.
        if (!writesRows && HoldsNoRowsInWrite(r.name))
            return true;
        // Rows this model never read are never deleted by the write: where
        // the list says there are none, the write asks before its delete
        // (the rows the write read itself for items without objects tell
        // at once), and a table that holds some refuses the write.
        if (writesRows && anyObject && UnreadBehindList(r.name)) {
            if (missing) {
                if (!oldHead.empty() || !oldRows.empty())
                    return RefuseUnreadRows(r.name);
            } else if (!AskUnreadRows(l, key)) {
                return false;
            }
        }
    }

    std::vector<CArnwValue> keyValues;
    if (!r.keyColumn.empty())
        keyValues.push_back(CArnwValue::Int(key));
    // On a cluster the rows deleted stay in the table's files until the
    // table is rewritten: plain texts that this write seals are noted (asked
    // before the delete, answered when the write is waited for).
    if (s.IsCluster() && !AskPlainTexts(l, key))
        return false;
    // The delete and the inserts go without waiting, many to a round trip
    // on a cluster; a failure among them fails the write when it is waited
    // for (GroupModelWrite, Commit).
    if (!s.Queue(l.deleteSql, keyValues))
        return false;

    auto writeRow = [&](int row) -> bool {
        // row -1 is the row of the single items.
        insert->Reset();
        int p = 1;
        if (!r.keyColumn.empty())
            insert->Bind(p++, CArnwValue::Int(key));
        if (!r.autoNumber.empty())
            insert->Bind(p++, CArnwValue::Int(row + 1));
        std::size_t at = 0;
        for (const CBrelColumn& c : l.columns) {
            const std::size_t valueAt = at;
            at += BrelColumnWidth(c);
            CArnwValue value, mode;
            const bool mine = (row < 0) != c.repeating;
            if (mine) {
                if (ObjectOf(c.itemId)) {
                    CIDObject* object = CIDObject::zGetIDObject(c.itemId, row < 0 ? 0 : row);
                    if (!BrelEncodeValue(s, c, object, value))
                        return false;
                    mode = ModeOf(object);
                } else {
                    const std::vector<CArnwValue>* old = row < 0 ? (oldHead.empty() ? nullptr : &oldHead)
                                                                 : (static_cast<std::size_t>(row) < oldRows.size()
                                                                        ? &oldRows[static_cast<std::size_t>(row)]
                                                                        : nullptr);
                    if (old) {
                        value = (*old)[valueAt];
                        if (!c.modeColumn.empty())
                            mode = (*old)[valueAt + 1];
                        if (!CarryPlain(s, c, *old, valueAt, value))
                            return false;
                    }
                }
            }
            if (!insert->Bind(p++, value))
                return false;
            if (!c.modeColumn.empty() && !insert->Bind(p++, mode))
                return false;
            // The plain column of an enciphered item is emptied.
            if (!c.plainName.empty() && !insert->Bind(p++, CArnwValue()))
                return false;
        }
        return insert->Send();
    };
    if (l.hasSingle && !writeRow(-1))
        return false;
    for (int row = 0; row < rowCount; ++row)
        if (!writeRow(row))
            return false;
    if (KeyedByRecord(r))
        write.rowTablesWritten[r.name] = l.hasSingle || rowCount > 0;
    return true;
}

bool CBrelDataModel::Impl::AskPlainTexts(const CBrelTableLayout& l, long long key)
{
    const CBrelTableReg& r = *l.reg;
    std::string any;
    for (const CBrelColumn& c : l.columns)
        if (!c.plainName.empty())
            any += (any.empty() ? "" : " OR ") + CArnwSession1::Quote(c.plainName) + " IS NOT NULL";
    if (any.empty())
        return true;
    CArnwSession1& s = *db->GetSession();
    const std::string sql = "SELECT 1 FROM " + CArnwSession1::Quote(r.name) + " WHERE " +
                            (r.keyColumn.empty() ? std::string() : CArnwSession1::Quote(r.keyColumn) + " = ? AND ") + "(" + any +
                            ") LIMIT 1";
    CArnwStatement* ask = s.PrepareLater(sql);
    if (!ask)
        return false;
    for (const auto& asked : write.plainTextAsks)
        if (asked.second == ask && !AnswerPlainTextAsks())  // the table written twice: the first answer first
            return false;
    ask->Reset();
    if (!r.keyColumn.empty())
        ask->Bind(1, CArnwValue::Int(key));
    if (!ask->Prefetch())
        return false;
    write.plainTextAsks.emplace_back(r.name, ask);
    return true;
}

bool CBrelDataModel::Impl::AskUnreadRows(const CBrelTableLayout& l, long long key)
{
    const CBrelTableReg& r = *l.reg;
    CArnwSession1& s = *db->GetSession();
    CArnwStatement* ask = s.PrepareLater("SELECT 1 FROM " + CArnwSession1::Quote(r.name) + " WHERE " +
                                         CArnwSession1::Quote(r.keyColumn) + " = ? LIMIT 1");
    if (!ask)
        return false;
    ask->Reset();
    ask->Bind(1, CArnwValue::Int(key));
    if (s.IsCluster()) {
        // Sent with the delete after it, answered when the write is waited for.
        if (!ask->Prefetch())
            return false;
        write.unreadAsks.emplace_back(r.name, ask);
        return true;
    }
    const CArnwStatement::StepResult step = ask->Step();
    ask->Reset();
    if (step == CArnwStatement::Error)
        return false;
    return step == CArnwStatement::Row ? RefuseUnreadRows(r.name) : true;
}

bool CBrelDataModel::Impl::AnswerUnreadAsks()
{
    bool ok = true;
    std::string found;
    for (const auto& [table, ask] : write.unreadAsks) {
        const CArnwStatement::StepResult step = ok ? ask->Step() : CArnwStatement::Error;
        ask->Reset();
        ok = ok && step != CArnwStatement::Error;
        if (ok && step == CArnwStatement::Row && found.empty())
            found = table;
    }
    write.unreadAsks.clear();
    if (!ok)
        return false;
    return found.empty() ? true : RefuseUnreadRows(found);
}

bool CBrelDataModel::Impl::RefuseUnreadRows(const std::string& table)
{
    write.unreadFound.push_back(table);
    return DB_FAIL(kModule,
                   "データベース「" + db->GetSession()->GetFile() + "」の表「" + table +
                       "」に、この記録を開いたときに読まれなかった行があります（データベースの道具で戻された行か、"
                       "別の版のプログラムが保存した行です）。保存するとその行が失われるため、保存しませんでした。"
                       "記録を閉じて開き直し、入力し直してから保存してください。",
                   DbCode::kUnreadRows);
}

bool CBrelDataModel::Impl::AnswerPlainTextAsks()
{
    bool ok = true;
    for (const auto& [table, ask] : write.plainTextAsks) {
        const CArnwStatement::StepResult step = ok ? ask->Step() : CArnwStatement::Error;
        ask->Reset();
        ok = step != CArnwStatement::Error;
        if (step == CArnwStatement::Row)
            write.sealedTables.insert(table);
    }
    write.plainTextAsks.clear();
    return ok;
}

bool CBrelDataModel::Impl::DeleteTable(const CBrelTableLayout& l)
{
    const CBrelTableReg& r = *l.reg;
    if (r.keyColumn.empty() || l.sqlColumns.empty())
        return true;  // a master table is shared by every record; an empty one has no SQL table
    long long key = 0;
    if (!FilterValue(r, key))
        return false;
    if (!db->GetSession()->Queue(l.deleteSql, {CArnwValue::Int(key)}))
        return false;
    if (KeyedByRecord(r))
        write.rowTablesWritten[r.name] = false;
    return true;
}

// --- group models --------------------------------------------------------------------

int CBrelDataModel::GroupModelCreate(const char* group, int open)
{
    Impl& d = impl();
    const std::string name = group ? group : "";
    auto reg = d.groupIndex.find(name);
    if (reg == d.groupIndex.end())
        return DB_FAIL(kModule, "the group model " + name + " is not registered", DbCode::kUsage);
    const CBrelGroupReg& g = d.groups[reg->second];
    auto created = std::find_if(d.created.begin(), d.created.end(), [&](const auto& c) { return c.first == name; });
    if (created == d.created.end()) {
        d.created.emplace_back(name, std::vector<CIDObject*>());
        created = std::prev(d.created.end());
    }
    const std::size_t slot = static_cast<std::size_t>(created - d.created.begin());

    // The registry's tables by ID are made once at the catalogue's size, not
    // grown a step at a time as the objects come (only before its first
    // object; an ID beyond the catalogue still grows them).
    if (d.catalogue)
        CIDObject::InitializeEnvironment(static_cast<int>(d.catalogue->Tables().indexOfId.size()), 0);
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (const std::string& member : g.members) {
        const CItemIdList* items = d.catalogue ? d.catalogue->ItemsOfModel(member) : nullptr;
        for (std::size_t i = 0; items && i < items->size(); ++i) {
            const int id = (*items)[i];
            if (ObjectOf(id))
                continue;  // made by another group: that group keeps it
            if (!SetUpObject(id))
                continue;
            // SetUpObject may have made further groups' objects; find our slot again.
            if (CIDObject* object = ObjectOf(id))
                d.created[slot].second.push_back(object);
        }
    }
    // The rows of each table of the group are one: whichever of its
    // repeating items gains, loses or moves a row, every one of them does.
    for (const std::string& member : g.members)
        if (d.catalogue && d.tableIndex.count(member))
            EnterTableRows(*d.catalogue, member);
    if (d.dataKeySet && d.dataKeyId >= 0)
        if (CIDObject* item = CIDObject::zGetIDObject(d.dataKeyId, 0))
            item->SetBCDValue(CCmxIsValueBCD(d.dataKey));
    if (!open)
        return 1;

    // The group's tables are read in one read transaction: one snapshot of
    // the record, and the engine's read locks taken once rather than once
    // per table. Inside a read or a write already open, this is a part of it.
    struct ReadScope {
        CArnwSession1* session = nullptr;
        ~ReadScope()
        {
            if (session && session->ReadDepth() > 0)
                session->EndRead();
        }
    } readScope;
    if (d.db) {
        CArnwSession1* s = d.db->GetSession();
        const CCommErrorInfo before = CommCreateErrorInfo();
        if (s->BeginRead())
            readScope.session = s;
        else if (before.IsError())  // the reads below report what is wrong
            DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
        else
            DbClearError();
    }

    // The first read of the record's data fixes the revision that a later
    // write is checked against (DataOpen refreshes it); a group read while
    // other groups read before are still created keeps that revision, since
    // their objects are of that read. Once every group read is destroyed, a
    // new read takes the revision it reads.
    // A record without its row (not made yet) has no revision: nothing to
    // check a write against, and no error of its own.
    if (d.db && d.dataKeySet) {
        const CCommErrorInfo before = CommCreateErrorInfo();
        bool othersRead = false;
        for (const std::string& read : d.readGroups)
            othersRead = othersRead || read != name;
        if (!d.RememberRevision(othersRead)) {
            if (before.IsError())
                DbFail(before.module, before.file, before.line, before.message.GetString(), before.code);
            else
                DbClearError();
        }
    }

    // The selects of the group's tables go together, in one round trip on
    // a cluster; each table's rows are then taken in member order.
    std::vector<char> prefetched(g.members.size(), 0);
    for (std::size_t m = 0; d.db && m < g.members.size(); ++m)
        if (d.tableIndex.count(g.members[m])) {
            const CBrelTableLayout& l = d.Layout(g.members[m]);
            prefetched[m] = l.error.empty() && (d.TakeSentAhead(l) || d.PrefetchTable(l));
        }
    for (std::size_t m = 0; m < g.members.size(); ++m) {
        const std::string& member = g.members[m];
        if (!d.tableIndex.count(member))
            continue;
        bool ok = false;
        if (!d.db) {
            DB_FAIL(kModule, "the database is not open (DBOpen) to read the group model " + name, DbCode::kNotOpen);
        } else {
            const CBrelTableLayout& l = d.Layout(member);
            ok = l.error.empty() ? d.ReadTable(l, prefetched[m] != 0) : DB_FAIL(kModule, l.error, DbCode::kSchema) != 0;
        }
        if (!ok) {
            const CCommErrorInfo cause = CommCreateErrorInfo();
            auto* e = new CBrelDataModelException(__FILE__, __LINE__);
            const std::string message = "the stored data of the group model " + name +
                                        " could not be read: " + std::string(cause.message.GetString());
            e->SetError(DbCode::kOpenFailed, message.c_str(), cause.code.GetString());
            ExpThrow(e);
        }
    }
    d.readGroups.insert(name);
    return 1;
}

int CBrelDataModel::GroupModelWrite(const char* group)
{
    Impl& d = impl();
    const std::string name = group ? group : "";
    auto reg = d.groupIndex.find(name);
    if (reg == d.groupIndex.end())
        return DB_FAIL(kModule, "the group model " + name + " is not registered", DbCode::kUsage);
    if (!IsGroupModelCreated(group))
        return DB_FAIL(kModule, "the group model " + name + " is not created; there is nothing to write",
                       DbCode::kUsage);
    if (!d.BeginWrite(true))
        return 0;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    bool ok = true;
    for (const std::string& member : d.groups[reg->second].members) {
        if (!d.tableIndex.count(member))
            continue;
        const CBrelTableLayout& l = d.Layout(member);
        if (!l.error.empty()) {
            ok = DB_FAIL(kModule, l.error, DbCode::kSchema) != 0;
            break;
        }
        if (!d.WriteTable(l)) {
            ok = false;
            break;
        }
    }
    if (ok)
        d.write.recordWritten = true;
    return d.EndWrite(ok) ? 1 : 0;
}

int CBrelDataModel::GroupModelDelete(const char* group)
{
    Impl& d = impl();
    const std::string name = group ? group : "";
    auto reg = d.groupIndex.find(name);
    if (reg == d.groupIndex.end())
        return DB_FAIL(kModule, "the group model " + name + " is not registered", DbCode::kUsage);
    if (!d.BeginWrite(true))
        return 0;
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    bool ok = true;
    for (const std::string& member : d.groups[reg->second].members) {
        if (!d.tableIndex.count(member))
            continue;
        const CBrelTableLayout& l = d.Layout(member);
        if (!l.error.empty() || !d.DeleteTable(l)) {
            ok = l.error.empty() ? false : DB_FAIL(kModule, l.error, DbCode::kSchema) != 0;
            break;
        }
    }
    if (ok)
        d.write.recordWritten = true;
    return d.EndWrite(ok) ? 1 : 0;
}

int CBrelDataModel::GroupModelDestroy(const char* group)
{
    Impl& d = impl();
    const std::string name = group ? group : "";
    auto created = std::find_if(d.created.begin(), d.created.end(), [&](const auto& c) { return c.first == name; });
    if (created == d.created.end())
        return 0;
    std::vector<CIDObject*> objects = std::move(created->second);
    d.created.erase(created);
    d.readGroups.erase(name);
    CIDModeScope quiet(CIDModeScope::IDException, 0);
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        delete *it;
    return 1;
}

int CBrelDataModel::GroupModelAllDestroy()
{
    Impl& d = impl();
    while (!d.created.empty()) {
        const std::string name = d.created.back().first;
        GroupModelDestroy(name.c_str());
    }
    return 1;
}

int CBrelDataModel::IsGroupModelCreated(const char* group) const
{
    const std::string name = group ? group : "";
    for (const auto& c : impl().created)
        if (c.first == name)
            return 1;
    return 0;
}
