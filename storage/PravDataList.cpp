#include "storage/PravDataList.h"

#include "storage/ArnwRowset.h"
#include "storage/DbCipher.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

const char* const kModule = "Pravoc";
const char* const kPassword = "VqPassword";
const char* const kHasPassword = "VqHasPassword";
const char* const kCodeColumn = "KomonsakiCode";

std::string Q(const std::string& name) { return CArnwSession1::Quote(name); }

std::string Str(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

// The record list's own names of the layer's fixed columns.
std::string TableName(const std::string& listName)
{
    if (listName == "DataUpdateDate")
        return "VqUpdated";
    return listName;
}

// A date kept with a precision compares as its first day, as it reads: the
// year "2024" (or "2019@R") as "2024-01-01", the month "2024-03" (or
// "2019-05@R") as "2024-03-01"; a whole date or a date-time as it is.
std::string FirstDayOf(const std::string& column)
{
    const std::string c = Q(column);
    return "(CASE WHEN length(" + c + ") = 4 OR substr(" + c + ", 5, 1) = '@' THEN substr(" + c +
           ", 1, 4) || '-01-01' WHEN length(" + c + ") = 7 OR substr(" + c + ", 8, 1) = '@' THEN substr(" + c +
           ", 1, 7) || '-01' ELSE " + c + " END)";
}

// Characters of a UTF-8 text (the engines count characters in substr).
long long Utf8Length(const std::string& utf8)
{
    long long n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80)
            ++n;
    return n;
}

const char* OrderOp(PravFilterOp op)
{
    switch (op) {
    case PravFilterOp::Equal: return " = ?";
    case PravFilterOp::GreaterEqual: return " >= ?";
    case PravFilterOp::Less: return " < ?";
    default: return nullptr;
    }
}

int Refuse(const std::string& column, const std::string& why)
{
    return DB_FAIL(kModule, "the condition on the column " + column + " " + why, DbCode::kBadName);
}

// A condition applied to the read rows (enciphered columns).
struct CReadCondition {
    std::string column;
    PravFilterOp op;
    std::string value;  // UTF-8
};

bool Holds(const CReadCondition& c, const std::string& value, bool isNull)
{
    switch (c.op) {
    case PravFilterOp::IsNull: return isNull;
    case PravFilterOp::NotContainsOrNull:
        return isNull || (!c.value.empty() && value.find(c.value) == std::string::npos);
    default: break;
    }
    if (isNull)
        return false;
    switch (c.op) {
    case PravFilterOp::Equal: return value == c.value;
    case PravFilterOp::GreaterEqual: return value >= c.value;
    case PravFilterOp::Less: return value < c.value;
    case PravFilterOp::BeginsWith: return value.compare(0, c.value.size(), c.value) == 0;
    case PravFilterOp::Contains: return value.find(c.value) != std::string::npos;
    default: return false;
    }
}

class CListQuery {
public:
    CListQuery(CArnwSession1& session, const std::string& table)
        : m_session(session), m_table(table)
    {
        // The opening of the database asked for the record list's columns
        // already (CPravDatabase::EnsureTables): its answer serves, and the
        // list asks only where that opening did not.
        std::vector<CArnwSession1::TableColumnList> columns;
        if (session.TablesColumnTypes({table}, columns) && columns.size() == 1)
            m_schema = std::move(columns.front());
    }

    // The table's declared type of a list name; null (error recorded) when
    // the name is not a column the list may read.
    const std::string* Resolve(const CString& listName, std::string& column)
    {
        column = TableName(Str(listName));
        // The password hash never leaves the layer.
        if (DbIsIdentifier(column) && column != kPassword)
            for (const auto& [name, type] : m_schema)
                if (name == column)
                    return &type;
        DB_FAIL(kModule, "the column \"" + Str(listName) + "\" is not in the table " + m_table, DbCode::kBadName);
        return nullptr;
    }

    // The place of a column in the select list (added when new).
    void Select(const std::string& column)
    {
        if (std::find(m_select.begin(), m_select.end(), column) == m_select.end())
            m_select.push_back(column);
    }

    bool AddCondition(const CPravFilterCondition& c)
    {
        std::string column;
        const std::string* type = Resolve(c.column, column);
        if (!type)
            return false;
        if (ArnwGetColumnKind(column) != 0)
            return AddReadCondition(c, column);
        const std::string q = Q(column);
        if (c.op == PravFilterOp::IsNull) {
            m_where.push_back(q + " IS NULL");
            return true;
        }
        switch (c.kind) {
        case CPravFilterCondition::Integer: {
            const char* op = OrderOp(c.op);
            if (!op)
                return Refuse(column, "compares a number as a text");
            if (*type == ArnwSqlInteger()) {
                m_values.push_back(CArnwValue::Int(c.number));
            } else if (*type == ArnwSqlText() && c.op == PravFilterOp::Equal) {
                // Amounts are stored as decimal text: a whole number is that text.
                m_values.push_back(CArnwValue::Str(std::to_string(c.number)));
            } else {
                return Refuse(column, "does not fit the column's type");
            }
            m_where.push_back(q + op);
            return true;
        }
        case CPravFilterCondition::Text: {
            if (*type != ArnwSqlText())
                return Refuse(column, "gives a text for a column that holds no text");
            std::string value;
            if (!DbTextToUtf8(std::string_view(c.text.GetString(), static_cast<std::size_t>(c.text.GetLength())), value,
                              "the condition on " + column))
                return false;
            return AddTextCondition(q, c.op, value);
        }
        case CPravFilterCondition::DateTime: {
            const char* op = OrderOp(c.op);
            if (!op || *type != ArnwSqlText())
                return Refuse(column, "does not fit the column's type");
            const std::string stored = DbDateTimeText(c.date);
            if (stored.empty())
                return Refuse(column, "has no valid date-time");
            m_where.push_back(FirstDayOf(column) + op);
            m_values.push_back(CArnwValue::Str(stored));
            return true;
        }
        }
        return Refuse(column, "has an unknown kind");
    }

    bool AddTextCondition(const std::string& q, PravFilterOp op, const std::string& value)
    {
        switch (op) {
        case PravFilterOp::Equal:
        case PravFilterOp::GreaterEqual:
        case PravFilterOp::Less:
            m_where.push_back(q + OrderOp(op));
            m_values.push_back(CArnwValue::Str(value));
            return true;
        case PravFilterOp::BeginsWith:
            m_where.push_back("substr(" + q + ", 1, ?) = ?");
            m_values.push_back(CArnwValue::Int(Utf8Length(value)));
            m_values.push_back(CArnwValue::Str(value));
            return true;
        case PravFilterOp::Contains:
            // Every text contains the empty text.
            if (value.empty()) {
                m_where.push_back(q + " IS NOT NULL");
                return true;
            }
            m_where.push_back("replace(" + q + ", ?, '') <> " + q);
            m_values.push_back(CArnwValue::Str(value));
            return true;
        case PravFilterOp::NotContainsOrNull:
            if (value.empty()) {
                m_where.push_back(q + " IS NULL");
                return true;
            }
            m_where.push_back("(" + q + " IS NULL OR replace(" + q + ", ?, '') = " + q + ")");
            m_values.push_back(CArnwValue::Str(value));
            return true;
        default: return false;
        }
    }

    bool AddReadCondition(const CPravFilterCondition& c, const std::string& column)
    {
        CReadCondition r{column, c.op, std::string()};
        if (c.op != PravFilterOp::IsNull) {
            if (c.kind != CPravFilterCondition::Text)
                return Refuse(column, "gives no text for an enciphered column");
            if (!DbTextToUtf8(std::string_view(c.text.GetString(), static_cast<std::size_t>(c.text.GetLength())),
                              r.value, "the condition on " + column))
                return false;
        }
        Select(column);
        m_read.push_back(std::move(r));
        return true;
    }

    bool Run(CArnwRowset1& rows)
    {
        std::string sql = "SELECT " + Q(kPravDataKeyColumn) + ", CASE WHEN " + Q(kPassword) + " IS NULL OR " +
                          Q(kPassword) + " = '' THEN 0 ELSE 1 END AS " + Q(kHasPassword);
        for (const std::string& c : m_select)
            sql += ", " + Q(c);
        sql += " FROM " + Q(m_table);
        for (std::size_t i = 0; i < m_where.size(); ++i)
            sql += (i ? " AND " : " WHERE ") + m_where[i];
        sql += " ORDER BY " + Q(kPravDataKeyColumn);
        CArnwStatement* stmt = m_session.Prepare(sql);
        if (!stmt)
            return false;
        stmt->Reset();
        for (std::size_t i = 0; i < m_values.size(); ++i)
            if (!stmt->Bind(static_cast<int>(i) + 1, m_values[i]))
                return false;
        return rows.Fill(m_session, *stmt);
    }

    bool Passes(const CArnwRowset1& rows) const
    {
        for (const CReadCondition& c : m_read) {
            std::string value;
            bool isNull = true;
            if (!rows.GetUtf8(c.column.c_str(), value, isNull) || !Holds(c, value, isNull))
                return false;
        }
        return true;
    }

    bool HasSchema() const { return !m_schema.empty(); }

private:
    CArnwSession1& m_session;
    std::string m_table;
    std::vector<std::pair<std::string, std::string>> m_schema;
    std::vector<std::string> m_select;
    std::vector<std::string> m_where;
    std::vector<CArnwValue> m_values;
    std::vector<CReadCondition> m_read;
};

bool NotStored(const std::string& column, const char* kind)
{
    return DB_FAIL(kModule, "a stored value of the column " + column + " is not " + kind, DbCode::kEngine);
}

bool ReadValue(const CArnwRowset1& rows, const std::string& column, unsigned short type, CPravDataListValue& out)
{
    const char* name = column.c_str();
    int isNull = 1;
    switch (type) {
    case PRAV_LIST_INT:
    case PRAV_LIST_FLAG: {
        long v = 0;
        // The list's number is an int: a whole number beyond it is refused,
        // never shown cut to another figure.
        if (!rows.GetInt(name, v, &isNull) || v < INT_MIN || v > INT_MAX)
            return NotStored(column, "a whole number");
        out.number = static_cast<int>(v);
        break;
    }
    case PRAV_LIST_MONEY: {
        std::string text;
        bool null = true;
        rows.GetUtf8(name, text, null);
        isNull = null ? 1 : 0;
        if (!null) {
            // Only an amount in its stored form (plain decimal text), which
            // strtod then reads alike; not the hexadecimal, exponent, blank,
            // infinite or NaN texts that strtod would take as well.
            CCmxIsValueBCD amount;
            if (!DbAmountFromText(text, amount, "the column " + column))
                return NotStored(column, "an amount");
            out.money = std::strtod(text.c_str(), nullptr);
        }
        break;
    }
    case PRAV_LIST_TEXT:
        if (!rows.GetString(name, out.text, &isNull))
            return false;
        break;
    case PRAV_LIST_DATETIME:
        if (!rows.GetDateTime(name, out.date, &isNull))
            return false;
        break;
    default: return false;
    }
    out.isNull = isNull != 0;
    return true;
}

bool KnownType(unsigned short type)
{
    return type == PRAV_LIST_INT || type == PRAV_LIST_MONEY || type == PRAV_LIST_FLAG || type == PRAV_LIST_TEXT ||
           type == PRAV_LIST_DATETIME;
}

}  // namespace

int PravReadDataList(CPravDatabase& database, const std::vector<CPravDataListColumn>& columns,
                     const CPravDataListFilter& filter, std::vector<CPravDataListRow>& rows)
{
    rows.clear();
    CArnwSession1* session = database.GetSession();
    if (!session || !session->IsOpen())
        return DB_FAIL(kModule, "the database is not open", DbCode::kNotOpen);
    const std::string table = PravDataManageTable(database.GetProduct());
    CListQuery query(*session, table);
    if (!query.HasSchema())
        return DB_FAIL(kModule, "the table " + table + " is not in the database", DbCode::kBadName);

    // Every name is checked before anything is read.
    std::vector<std::string> names;
    for (const CPravDataListColumn& c : columns) {
        std::string column;
        if (!query.Resolve(c.name, column))
            return 0;
        if (!KnownType(c.dataType))
            return DB_FAIL(kModule,
                           "the column " + column + " is asked for with a type the list does not know (" +
                               std::to_string(c.dataType) + ")",
                           DbCode::kBadName);
        query.Select(column);
        names.push_back(column);
    }
    for (const CPravFilterCondition& c : filter.GetConditions())
        if (!query.AddCondition(c))
            return 0;
    std::set<std::string> codes;
    if (filter.HasCodeFilter()) {
        std::string column;
        if (!query.Resolve(kCodeColumn, column))
            return 0;
        query.Select(column);
        const CStringArray& list = filter.GetCodeFilterList();
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            codes.insert(Str(list[i]));
        if (codes.empty())
            return 1;
    }

    CArnwRowset1 read;
    if (!query.Run(read))
        return 0;
    std::vector<CPravDataListRow> result;
    for (read.MoveFirst(); !read.IsEOF(); read.MoveNext()) {
        if (!query.Passes(read))
            continue;
        if (filter.HasCodeFilter()) {
            CString code;
            int isNull = 1;
            if (!read.GetString(kCodeColumn, code, &isNull))
                return 0;
            if (isNull || !codes.count(Str(code)))
                continue;
        }
        CPravDataListRow row;
        long value = 0;
        read.GetInt(kPravDataKeyColumn, value);
        row.dataKey = value;
        read.GetInt(kHasPassword, value);
        row.hasPassword = value != 0;
        row.values.resize(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (!ReadValue(read, names[i], columns[i].dataType, row.values[i]))
                return 0;
        result.push_back(std::move(row));
    }
    rows = std::move(result);
    return 1;
}
