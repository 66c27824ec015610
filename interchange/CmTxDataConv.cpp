#include "interchange/CmTxDataConv.h"

#include "storage/DbCipher.h"
#include "storage/DbPath.h"
#include "platform/text/Convert.h"
#include "values/version/GrauderClass.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace {

const char kE1[] = "[書式エラー]\n移行%sテーブル名が指定されていません。";
const char kE2[] = "[データエラー]\n移行%sテーブルが存在しません。\nテーブル名：%s";
const char kE3[] = "[書式エラー]\n移行%sカラム名が指定されていません。\nテーブル名：%s";
const char kE4[] = "[データエラー]\n移行%sカラムが存在しません。\nテーブル名\t： %s\nカラム名\t： %s";
const char kE5[] = "[書式エラー]\n移行元カラムが定義されていません。\n移行先テーブル名\t： %s\n移行先カラム名\t： %s";
const char kE6[] = "[書式エラー]\n移行先カラムが定義されていません。\n移行先テーブル名\t： %s";
const char kBadCondition[] = "[書式エラー]\n移行元データの抽出条件が正しくありません。\nテーブル名：%s";
const char kNotNumber[] =
    "[データエラー]\n数値のカラムに数値以外の値は書き込めません。\nテーブル名\t： %s\nカラム名\t： %s";
const char kBadText[] = "[データエラー]\n文字コードを変換できない値があります。\nテーブル名\t： %s\nカラム名\t： %s";
const char kTo[] = "先";
const char kFrom[] = "元";

std::string Std(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

CString Formatted(const char* format, const char* a, const char* b = "", const char* c = "")
{
    CString text;
    text.Format(format, a, b, c);
    return text;
}

// The name without an enciphered-column prefix.
std::string BaseName(const std::string& name)
{
    const int kind = ArnwGetColumnKind(name);
    if (kind == 0)
        return name;
    if (kind >= 1 && kind <= 3)
        return name.substr(7);
    return std::string();
}

// The columns (name, declared type) of a table that exists in the session's
// database; empty when the name is no identifier or there is no such table.
std::vector<std::pair<std::string, std::string>> SchemaColumns(CArnwSession1& session, const std::string& table)
{
    if (!DbIsIdentifier(table) || session.TableExists(table) != ArnwAnswer::Yes)
        return {};
    return session.TableColumnTypes(table);
}

bool ParseInteger(const std::string& text, long long& value)
{
    if (text.empty())
        return false;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size())
        return false;
    for (std::size_t j = i; j < text.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(text[j])))
            return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end == text.c_str() + text.size();
}

bool IsUpperType(const std::string& type, const char* want)
{
    std::string t;
    for (char ch : type)
        t += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t == want;
}

}  // namespace

CCmTxDataConv::CCmTxDataConv() { WexleyCreateDocument(m_document); }

CCmTxDataConv::~CCmTxDataConv() = default;

int CCmTxDataConv::Fail(const CString& text)
{
    m_error = text;
    return 0;
}

int CCmTxDataConv::FailFromErrorInfo()
{
    const CCommErrorInfo info = CommCreateErrorInfo();
    CString text = info.code;
    text += " : ";
    text += info.message;
    return Fail(text);
}

int CCmTxDataConv::Initialize(const char* file, CArnwSession1* oldSession, CArnwSession1* newSession)
{
    if (file == nullptr || oldSession == nullptr || newSession == nullptr)
        return Fail("パラメータが正しくありません。");
    m_oldSession = oldSession;
    m_newSession = newSession;
    m_error.Empty();
    m_condition.Empty();

    CLPComm<CWexleyTag1> top;
    if (m_document.IsNull() || !m_document->Initialize(WEXLEY_INIT_EMPTY, WEXLEY_KEEP_BYTES) ||
        !m_document->LoadFile(file) || !m_document->GetRootTag(top)) {
        m_initialized = 0;
        CString text = "Wexley : ";
        if (!m_document.IsNull())
            text += m_document->GetLastError().Describe().c_str();
        return Fail(text);
    }
    // The definition is the top element itself, or (as in the other
    // definition files of this library) an element of that name below it.
    CLPComm<CWexleyTag1> definition;
    if (top->GetName() == "CmxDataConvInfo")
        definition = top;
    else if (!top->GetTag("CmxDataConvInfo", definition)) {
        m_initialized = 0;
        return Fail(Formatted("[書式エラー]\n'%s'は情報定義ファイルではありません。", file));
    }
    m_root = definition;
    m_initialized = 1;
    return 1;
}

int CCmTxDataConv::Convert(const char* condition)
{
    if (!m_initialized)
        return Fail("初期化されていません。");
    m_condition = condition != nullptr ? condition : "";
    const int count = m_root->GetTagCount("Table");
    if (count <= 0)
        return Fail("[書式エラー]\n移行データが存在しません。");
    for (int i = 0; i < count; ++i) {
        CLPComm<CWexleyTag1> table;
        if (!m_root->GetTag("Table", i, table))
            return Fail("[書式エラー]\n移行データが存在しません。");
        if (!ConvertTable(table.Get()))
            return 0;
    }
    return 1;
}

int CCmTxDataConv::GetErrorInfo(CString& text)
{
    if (m_error.IsEmpty())
        return 0;
    text = m_error;
    return 1;
}

int CCmTxDataConv::Func(const char*, const char*, CArnwRowset1*, CString&) { return 0; }

int CCmTxDataConv::BuildWhere(const CString& oldTable,
                              const std::vector<std::pair<std::string, std::string>>& oldColumns, std::string& where,
                              std::vector<CArnwValue>& values)
{
    where.clear();
    values.clear();
    const std::string text = Std(m_condition);
    const CString bad = Formatted(kBadCondition, oldTable.GetString());
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
            ++i;
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
            ++i;
        return text.substr(start, i - start);
    };
    skipBlanks();
    if (i == text.size())
        return 1;  // no condition: every row
    for (bool first = true;; first = false) {
        skipBlanks();
        if (!first) {
            std::string joint = word();
            for (char& ch : joint)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (joint != "AND")
                return Fail(bad);
            skipBlanks();
        }
        const std::string column = word();
        if (column.empty())
            return Fail(bad);
        std::string type;
        for (const auto& [name, declared] : oldColumns)
            if (name == column)
                type = declared.empty() ? "TEXT" : declared;
        if (type.empty())
            return Fail(Formatted(kE4, kFrom, oldTable.GetString(), column.c_str()));
        // An enciphered column cannot be compared inside a query.
        if (ArnwGetColumnKind(column) != 0)
            return Fail(bad);
        skipBlanks();
        if (i == text.size() || text[i] != '=')
            return Fail(bad);
        ++i;
        skipBlanks();
        CArnwValue value;
        if (i < text.size() && text[i] == '\'') {
            std::string literal;
            bool closed = false;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '\'') {
                    if (i + 1 < text.size() && text[i + 1] == '\'') {
                        literal += '\'';
                        ++i;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                literal += text[i];
            }
            std::string utf8;
            if (!closed || !Cp932ToUtf8(literal, utf8))
                return Fail(bad);
            value = CArnwValue::Str(std::move(utf8));
        } else {
            const std::size_t start = i;
            if (i < text.size() && (text[i] == '-' || text[i] == '+'))
                ++i;
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                ++i;
            long long number = 0;
            const std::string digits = text.substr(start, i - start);
            if (!ParseInteger(digits, number))
                return Fail(bad);
            // A whole number against a TEXT column (an amount) is its decimal text.
            value = IsUpperType(type, "INTEGER") ? CArnwValue::Int(number) : CArnwValue::Str(std::to_string(number));
        }
        if (!where.empty())
            where += " AND ";
        where += CArnwSession1::Quote(column) + " = ?";
        values.push_back(std::move(value));
        skipBlanks();
        if (i == text.size())
            return 1;
    }
}

int CCmTxDataConv::ConvertTable(CWexleyTag1* tableTag)
{
    CLPComm<CWexleyTag1> table(tableTag);  // our own reference while we work
    if (table.IsNull())
        return Fail("パラメータが正しくありません。");

    // The new table, opened for writing: it must be a table of the new database.
    const CString newTable = table->GetTagValue("To", 0);
    if (newTable.IsEmpty())
        return Fail(Formatted(kE1, kTo));
    const auto newColumns = SchemaColumns(*m_newSession, Std(newTable));
    if (newColumns.empty())
        return Fail(Formatted(kE2, kTo, newTable.GetString()));

    const CString oldTable = table->GetTagValue("From", 0);
    if (oldTable.IsEmpty())
        return Fail(Formatted(kE1, kFrom));
    const auto oldColumns = SchemaColumns(*m_oldSession, Std(oldTable));
    if (oldColumns.empty())
        return Fail(Formatted(kE2, kFrom, oldTable.GetString()));

    // The old rows, selected with bound values.
    std::string where;
    std::vector<CArnwValue> whereValues;
    if (!BuildWhere(oldTable, oldColumns, where, whereValues))
        return 0;
    std::string sql = "SELECT * FROM " + CArnwSession1::Quote(Std(oldTable));
    if (!where.empty())
        sql += " WHERE " + where;
    CArnwStatement* select = m_oldSession->Prepare(sql);
    if (select == nullptr)
        return FailFromErrorInfo();
    select->Reset();
    for (std::size_t n = 0; n < whereValues.size(); ++n)
        if (!select->Bind(static_cast<int>(n) + 1, whereValues[n])) {
            select->Reset();
            return FailFromErrorInfo();
        }
    CArnwRowset1 old;
    const bool filled = old.Fill(*m_oldSession, *select);
    select->Reset();
    if (!filled)
        return FailFromErrorInfo();

    // Pairing: new column -> old column ("" for a constant or Func).
    std::unordered_map<std::string, std::string> source;
    std::unordered_map<std::string, std::string> constant;
    const std::vector<std::string>& oldNames = old.GetColumnNames();
    for (const auto& column : newColumns) {
        const std::string base = BaseName(column.first);
        if (base.empty())
            continue;
        // The old column of the same full name first, else the first whose
        // base name matches (plain or with another prefix).
        std::string match;
        for (const std::string& name : oldNames)
            if (name == column.first)
                match = name;
        if (match.empty())
            for (const std::string& name : oldNames)
                if (BaseName(name) == base) {
                    match = name;
                    break;
                }
        if (!match.empty())
            source[column.first] = match;
    }
    auto isNewColumn = [&](const std::string& name) {
        for (const auto& column : newColumns)
            if (column.first == name)
                return true;
        return false;
    };
    const int columnTags = table->GetTagCount("Column");
    for (int n = 0; n < columnTags; ++n) {
        CLPComm<CWexleyTag1> tag;
        if (!table->GetTag("Column", n, tag))
            break;
        const CString to = tag->GetTagValue("To", 0);
        if (to.IsEmpty())
            return Fail(Formatted(kE3, kTo, newTable.GetString()));
        if (!isNewColumn(Std(to)))
            return Fail(Formatted(kE4, kTo, newTable.GetString(), to.GetString()));
        if (tag->IsTagExist("Func", 0)) {
            source[Std(to)] = std::string();
            constant.erase(Std(to));
        } else if (tag->IsTagExist("Value", 0)) {
            constant[Std(to)] = Std(tag->GetTagValue("Value", 0));
            source[Std(to)] = std::string();
        } else if (tag->IsTagExist("From", 0)) {
            const CString from = tag->GetTagValue("From", 0);
            if (!old.HasColumn(from.GetString()))
                return Fail(Formatted(kE4, kFrom, oldTable.GetString(), from.GetString()));
            source[Std(to)] = Std(from);
            constant.erase(Std(to));
        } else {
            return Fail(Formatted(kE5, newTable.GetString(), to.GetString()));
        }
    }
    if (source.empty())
        return Fail(Formatted(kE6, newTable.GetString()));

    // One insert for the written columns, in the new table's column order;
    // the others keep the database's default.
    std::vector<std::pair<std::string, std::string>> written;
    std::string names, marks;
    for (const auto& column : newColumns) {
        if (!source.count(column.first))
            continue;
        written.push_back(column);
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += CArnwSession1::Quote(column.first);
        marks += "?";
    }
    const std::string insert =
        "INSERT INTO " + CArnwSession1::Quote(Std(newTable)) + " (" + names + ") VALUES (" + marks + ")";

    // The stored form of one text for a column of the new table.
    auto store = [&](const std::pair<std::string, std::string>& column, const std::string& utf8, bool isNull,
                     CArnwValue& out) -> int {
        if (isNull) {
            out = CArnwValue();
            return 1;
        }
        if (ArnwGetColumnKind(column.first) != 0) {
            if (!m_newSession->StoreText(column.first, utf8, out))
                return FailFromErrorInfo();
            return 1;
        }
        if (IsUpperType(column.second, "INTEGER")) {
            long long number = 0;
            if (!ParseInteger(utf8, number))
                return Fail(Formatted(kNotNumber, newTable.GetString(), column.first.c_str()));
            out = CArnwValue::Int(number);
            return 1;
        }
        out = CArnwValue::Str(utf8);
        return 1;
    };
    auto fromCp932 = [&](const std::string& column, const std::string& cp932, std::string& utf8) -> int {
        if (!Cp932ToUtf8(cp932, utf8))
            return Fail(Formatted(kBadText, newTable.GetString(), column.c_str()));
        return 1;
    };

    for (old.MoveFirst(); !old.IsEOF(); old.MoveNext()) {
        std::vector<CArnwValue> values;
        values.reserve(written.size());
        for (const auto& column : written) {
            const std::string& from = source[column.first];
            std::string utf8;
            bool isNull = false;
            if (!from.empty()) {
                if (!old.GetUtf8(from.c_str(), utf8, isNull))
                    return FailFromErrorInfo();
            } else if (auto c = constant.find(column.first); c != constant.end()) {
                isNull = c->second.empty();
                if (!isNull && !fromCp932(column.first, c->second, utf8))
                    return 0;
            } else {
                CString value;
                isNull = Func(newTable.GetString(), column.first.c_str(), &old, value) == 0;
                if (!isNull && !fromCp932(column.first, Std(value), utf8))
                    return 0;
            }
            CArnwValue stored;
            if (!store(column, utf8, isNull, stored))
                return 0;
            values.push_back(std::move(stored));
        }
        if (!m_newSession->Execute(insert, values))
            return FailFromErrorInfo();
    }
    return 1;
}
