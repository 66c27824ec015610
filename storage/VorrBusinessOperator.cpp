#include "storage/VorrBusinessOperator.h"

#include "storage/ArnwSession.h"
#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbValueCodec.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const kModule = "Vorrine";
const char* const kTable = "VqBusinessOperator";
const char* const kCode = "Code";
const char* const kName = "CmEN64_Name";  // enciphered, as every name is
const char* const kStart = "EngagementStart";
const char* const kEnd = "EngagementEnd";
const char* const kReserve[3] = {"Reserve1", "Reserve2", "Reserve3"};
const char* const kRemarks = "Remarks";
// The names of the reserve fields in the database's own table VqMeta.
const char* const kReserveMeta[3] = {"BusinessOperator.Reserve1Name", "BusinessOperator.Reserve2Name",
                                     "BusinessOperator.Reserve3Name"};

std::string Q(const char* name) { return CArnwSession1::Quote(name); }

// Opens the business-operator database of a server; the file must exist.
bool OpenDatabase(const char* server, const char* database, CArnwSession1& session)
{
    return session.OpenDatabase(server ? server : "", database ? database : "", false);
}

// Makes the table of business operators and VqMeta when they are missing.
bool EnsureTables(CArnwSession1& s)
{
    return s.CreateTable(CArnwSession1::MetaTable()) && s.CreateTable(CArnwTableDef(kTable)
                                                                          .Column(kCode, ArnwType::Text)
                                                                          .Column(kName, ArnwType::Blob)
                                                                          .Column(kStart, ArnwType::Text)
                                                                          .Column(kEnd, ArnwType::Text)
                                                                          .Column(kReserve[0], ArnwType::Text)
                                                                          .Column(kReserve[1], ArnwType::Text)
                                                                          .Column(kReserve[2], ArnwType::Text)
                                                                          .Column(kRemarks, ArnwType::Text)
                                                                          .PrimaryKey({kCode}));
}

// "YYYY-MM-DD" of the day of a valid date; false when it is not valid.
bool DayText(const COleDateTime& date, std::string& out)
{
    int y, m, d, h, mi, s;
    if (date.GetStatus() != COleDateTime::valid || !date.GetParts(y, m, d, h, mi, s))
        return false;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    out = text;
    return true;
}

// The stored form of an engagement date: null, or the day's text.
bool DateValue(const COleDateTime& date, const char* what, CArnwValue& out)
{
    if (date.GetStatus() == COleDateTime::null) {
        out = CArnwValue();
        return true;
    }
    std::string text;
    if (!DayText(date, text))
        return DB_FAIL(kModule, std::string("the ") + what + " of a business operator is no valid date",
                       DbCode::kBadName);
    out = CArnwValue::Str(text);
    return true;
}

bool TextValue(const CString& text, const char* column, CArnwSession1& s, CArnwValue& out)
{
    std::string utf8;
    return DbTextToUtf8(text.GetString(), utf8, std::string("the column ") + column + " of " + kTable) &&
           s.StoreText(column, utf8, out);
}

// The characters of a UTF-8 text (what SQL's substr counts).
long long CharacterCount(const std::string& utf8)
{
    long long n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// Appends the part of the WHERE clause for one date condition.
bool AddDateCondition(const char* column, int op, const COleDateTime& date, const char* what, std::string& sql,
                      std::vector<CArnwValue>& values)
{
    static const char* const kCompare[] = {nullptr, nullptr, " = ?", " >= ?", " <= ?"};
    if (op < 0 || op > 4)
        return DB_FAIL(
            kModule,
            std::string("the search condition has no date operator ") + std::to_string(op) + " for the " + what,
            DbCode::kBadName);
    if (op == 0)
        return true;
    if (op == 1) {
        sql += " AND " + Q(column) + " IS NULL";
        return true;
    }
    std::string day;
    if (!DayText(date, day))
        return DB_FAIL(kModule, std::string("the search condition's ") + what + " is no valid date", DbCode::kBadName);
    sql += " AND " + Q(column) + kCompare[op];
    values.push_back(CArnwValue::Str(day));
    return true;
}

// Appends the part for one text condition. The text is bound and compared by
// substr, = and replace, which take every character as itself on both
// engines (no LIKE: its wildcards and its case rules differ).
bool AddTextCondition(const char* column, const CVorrBopSearchCondition::Text& condition, std::string& sql,
                      std::vector<CArnwValue>& values)
{
    const int code = condition.m_nCode;
    if (code < 0 || code > 4)
        return DB_FAIL(
            kModule,
            std::string("the search condition has no text code ") + std::to_string(code) + " for the column " + column,
            DbCode::kBadName);
    const std::string field = "COALESCE(" + Q(column) + ", '')";
    if (code == 1) {
        sql += " AND " + field + " = ''";
        return true;
    }
    if (code == 0 || condition.m_strText.IsEmpty())
        return true;
    std::string text;
    if (!DbTextToUtf8(condition.m_strText.GetString(), text, std::string("the search text of ") + column))
        return false;
    switch (code) {
    case 2:
        sql += " AND substr(" + field + ", 1, ?) = ?";
        values.push_back(CArnwValue::Int(CharacterCount(text)));
        values.push_back(CArnwValue::Str(text));
        break;
    case 3:
        sql += " AND replace(" + field + ", ?, '') <> " + field;
        values.push_back(CArnwValue::Str(text));
        break;
    default:
        sql += " AND replace(" + field + ", ?, '') = " + field;
        values.push_back(CArnwValue::Str(text));
        break;
    }
    return true;
}

bool ReadText(CArnwSession1& s, CArnwStatement& row, int column, const char* name, CString& out)
{
    std::string utf8;
    bool isNull = false;
    out.Empty();
    return s.LoadText(name, row.Column(column), utf8, isNull) &&
           DbTextFromUtf8(utf8, out, std::string("the column ") + name + " of " + kTable);
}

bool ReadDate(CArnwStatement& row, int column, const char* name, COleDateTime& out)
{
    out.SetStatus(COleDateTime::null);
    if (row.ColumnIsNull(column))
        return true;
    return DbDateTimeFromText(row.ColumnText(column), out, std::string("the column ") + name + " of " + kTable);
}

}  // namespace

int VorrSearchBusinessOperators(const char* server, const char* database, const CVorrBopSearchCondition& condition,
                                CStringArray& codes)
{
    codes.RemoveAll();
    std::string where;
    std::vector<CArnwValue> values;
    if (!AddDateCondition(kStart, condition.m_nStartOperator, condition.m_dtStart, "engagement start", where, values) ||
        !AddDateCondition(kEnd, condition.m_nEndOperator, condition.m_dtEnd, "engagement end", where, values))
        return 0;
    const char* const textColumns[4] = {kReserve[0], kReserve[1], kReserve[2], kRemarks};
    for (int i = 0; i < 4; ++i)
        if (!AddTextCondition(textColumns[i], condition.m_texts[i], where, values))
            return 0;
    CArnwSession1 s;
    if (!OpenDatabase(server, database, s))
        return 0;
    // A database nobody registered a business operator in has none.
    const ArnwAnswer registered = s.TableExists(kTable);
    if (registered != ArnwAnswer::Yes)
        return registered == ArnwAnswer::No ? 1 : 0;
    CArnwStatement* stmt =
        s.Prepare("SELECT " + Q(kCode) + " FROM " + Q(kTable) + " WHERE 1 = 1" + where + " ORDER BY " + Q(kCode));
    if (!stmt)
        return 0;
    stmt->Reset();
    for (std::size_t i = 0; i < values.size(); ++i)
        stmt->Bind(static_cast<int>(i) + 1, values[i]);
    CStringArray found;
    CArnwStatement::StepResult step;
    while ((step = stmt->Step()) == CArnwStatement::Row) {
        CString code;
        if (!DbTextFromUtf8(stmt->ColumnText(0), code, "a code of a business operator")) {
            stmt->Reset();
            return 0;
        }
        found.Add(code);
    }
    stmt->Reset();
    if (step == CArnwStatement::Error)
        return 0;
    codes.Append(found);
    return 1;
}

int VorrGetReserveFieldNames(const char* server, const char* database, CString names[3])
{
    for (int i = 0; i < 3; ++i)
        names[i].Empty();
    CArnwSession1 s;
    if (!OpenDatabase(server, database, s))
        return 0;
    CString read[3];
    bool any = false;
    const ArnwAnswer meta = s.TableExists("VqMeta");
    if (meta == ArnwAnswer::Failed)
        return 0;
    if (meta == ArnwAnswer::Yes) {
        CArnwStatement* stmt = s.Prepare("SELECT \"Value\" FROM \"VqMeta\" WHERE \"Name\" = ?");
        if (!stmt)
            return 0;
        for (int i = 0; i < 3; ++i) {
            stmt->Reset();
            stmt->Bind(1, CArnwValue::Str(kReserveMeta[i]));
            const CArnwStatement::StepResult step = stmt->Step();
            const std::string utf8 = step == CArnwStatement::Row ? stmt->ColumnText(0) : std::string();
            stmt->Reset();
            if (step == CArnwStatement::Error)
                return 0;
            if (!DbTextFromUtf8(utf8, read[i], "the name of a reserve field"))
                return 0;
            any = any || !read[i].IsEmpty();
        }
    }
    if (!any)
        return DB_FAIL(kModule, "the database " + s.GetFile() + " holds no names of the reserve fields",
                       DbCode::kDeleted);
    for (int i = 0; i < 3; ++i)
        names[i] = read[i];
    return 1;
}

int VorrPutBusinessOperator(const char* server, const char* database, const CVorrBusinessOperator& bop)
{
    if (bop.m_strCode.IsEmpty())
        return DB_FAIL(kModule, "a business operator needs a code", DbCode::kBadName);
    CArnwSession1 s;
    if (!OpenDatabase(server, database, s) || !EnsureTables(s))
        return 0;
    std::vector<CArnwValue> row(8);
    if (!TextValue(bop.m_strCode, kCode, s, row[0]) || !TextValue(bop.m_strName, kName, s, row[1]) ||
        !DateValue(bop.m_dtEngagementStart, "engagement start", row[2]) ||
        !DateValue(bop.m_dtEngagementEnd, "engagement end", row[3]) ||
        !TextValue(bop.m_strReserve[0], kReserve[0], s, row[4]) ||
        !TextValue(bop.m_strReserve[1], kReserve[1], s, row[5]) ||
        !TextValue(bop.m_strReserve[2], kReserve[2], s, row[6]) || !TextValue(bop.m_strRemarks, kRemarks, s, row[7]))
        return 0;
    if (!s.Begin())
        return 0;
    // Delete, then insert: the words both engines speak for "replace".
    const bool ok = s.Execute("DELETE FROM " + Q(kTable) + " WHERE " + Q(kCode) + " = ?", {row[0]}) &&
                    s.Execute("INSERT INTO " + Q(kTable) + " (" + Q(kCode) + ", " + Q(kName) + ", " + Q(kStart) + ", " +
                                  Q(kEnd) + ", " + Q(kReserve[0]) + ", " + Q(kReserve[1]) + ", " + Q(kReserve[2]) +
                                  ", " + Q(kRemarks) + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              row);
    if (!ok) {
        s.Rollback();
        return 0;
    }
    return s.Commit() ? 1 : 0;
}

int VorrGetBusinessOperator(const char* server, const char* database, const char* code, CVorrBusinessOperator& out)
{
    out = CVorrBusinessOperator();
    CArnwSession1 s;
    if (!OpenDatabase(server, database, s))
        return 0;
    std::string key;
    if (!DbTextToUtf8(code ? code : "", key, "the code of a business operator"))
        return 0;
    const ArnwAnswer registered = s.TableExists(kTable);
    if (registered == ArnwAnswer::Failed)
        return 0;
    if (registered == ArnwAnswer::No)
        return DB_FAIL(kModule, "the database " + s.GetFile() + " has no business operators", DbCode::kDeleted);
    CArnwStatement* stmt = s.Prepare("SELECT " + Q(kCode) + ", " + Q(kName) + ", " + Q(kStart) + ", " + Q(kEnd) + ", " +
                                     Q(kReserve[0]) + ", " + Q(kReserve[1]) + ", " + Q(kReserve[2]) + ", " +
                                     Q(kRemarks) + " FROM " + Q(kTable) + " WHERE " + Q(kCode) + " = ?");
    if (!stmt)
        return 0;
    stmt->Reset();
    stmt->Bind(1, CArnwValue::Str(key));
    const CArnwStatement::StepResult step = stmt->Step();
    if (step != CArnwStatement::Row) {
        stmt->Reset();
        return step == CArnwStatement::Error
                   ? 0
                   : DB_FAIL(kModule, "the database " + s.GetFile() + " has no business operator of that code",
                             DbCode::kDeleted);
    }
    CVorrBusinessOperator bop;
    const bool ok =
        ReadText(s, *stmt, 0, kCode, bop.m_strCode) && ReadText(s, *stmt, 1, kName, bop.m_strName) &&
        ReadDate(*stmt, 2, kStart, bop.m_dtEngagementStart) && ReadDate(*stmt, 3, kEnd, bop.m_dtEngagementEnd) &&
        ReadText(s, *stmt, 4, kReserve[0], bop.m_strReserve[0]) &&
        ReadText(s, *stmt, 5, kReserve[1], bop.m_strReserve[1]) &&
        ReadText(s, *stmt, 6, kReserve[2], bop.m_strReserve[2]) && ReadText(s, *stmt, 7, kRemarks, bop.m_strRemarks);
    stmt->Reset();
    if (!ok)
        return 0;
    out = bop;
    return 1;
}

int VorrSetReserveFieldNames(const char* server, const char* database, const CString names[3])
{
    std::string utf8[3];
    for (int i = 0; i < 3; ++i)
        if (!DbTextToUtf8(names[i].GetString(), utf8[i], "the name of a reserve field"))
            return 0;
    CArnwSession1 s;
    if (!OpenDatabase(server, database, s) || !EnsureTables(s))
        return 0;
    if (!s.Begin())
        return 0;
    bool ok = true;
    for (int i = 0; i < 3 && ok; ++i)
        ok = s.SetMeta(kReserveMeta[i], utf8[i]);
    if (!ok) {
        s.Rollback();
        return 0;
    }
    return s.Commit() ? 1 : 0;
}
