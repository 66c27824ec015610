#include "storage/ArnwRowset.h"

#include "storage/DbError.h"
#include "storage/DbValueCodec.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

bool CArnwRowset1::Fill(CArnwSession1& session, CArnwStatement& statement)
{
    m_columns.clear();
    m_rows.clear();
    m_pos = 0;
    const int n = statement.ColumnCount();
    for (int c = 0; c < n; ++c)
        m_columns.push_back(statement.ColumnName(c));
    for (;;) {
        const CArnwStatement::StepResult step = statement.Step();
        if (step == CArnwStatement::Error) {
            statement.Reset();
            return false;
        }
        if (step == CArnwStatement::Done)
            break;
        std::vector<Cell> row(static_cast<std::size_t>(n));
        for (int c = 0; c < n; ++c) {
            Cell& cell = row[static_cast<std::size_t>(c)];
            const CArnwValue stored = statement.Column(c);
            if (stored.GetKind() == CArnwValue::Integer &&
                ArnwGetColumnKind(m_columns[static_cast<std::size_t>(c)]) == 0) {
                cell.isNull = false;
                cell.isInt = true;
                cell.number = stored.GetInt();
                cell.text = std::to_string(stored.GetInt());
                continue;
            }
            if (!session.LoadText(m_columns[static_cast<std::size_t>(c)], stored, cell.text, cell.isNull)) {
                statement.Reset();
                return false;
            }
        }
        m_rows.push_back(std::move(row));
    }
    statement.Reset();
    return true;
}

int CArnwRowset1::IndexOf(const char* column) const
{
    if (!column)
        return -1;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return static_cast<int>(i);
    return -1;
}

const CArnwRowset1::Cell* CArnwRowset1::CellOf(const char* column) const
{
    const int index = IndexOf(column);
    if (index < 0 || m_pos >= m_rows.size())
        return nullptr;
    return &m_rows[m_pos][static_cast<std::size_t>(index)];
}

int CArnwRowset1::GetUtf8(const char* column, std::string& value, bool& isNull) const
{
    const Cell* cell = CellOf(column);
    if (!cell)
        return 0;
    isNull = cell->isNull;
    value = cell->text;
    return 1;
}

int CArnwRowset1::GetString(const char* column, CString& value, int* isNull) const
{
    const Cell* cell = CellOf(column);
    if (!cell)
        return 0;
    if (isNull)
        *isNull = cell->isNull ? 1 : 0;
    if (cell->isNull) {
        value.Empty();
        return 1;
    }
    return DbTextFromUtf8(cell->text, value, std::string("the column ") + column) ? 1 : 0;
}

int CArnwRowset1::GetInt(const char* column, long& value, int* isNull) const
{
    const Cell* cell = CellOf(column);
    if (!cell)
        return 0;
    if (isNull)
        *isNull = cell->isNull ? 1 : 0;
    if (cell->isNull) {
        value = 0;
        return 1;
    }
    if (cell->isInt) {
        value = static_cast<long>(cell->number);
        return 1;
    }
    // A whole number stored as text (an amount column) reads as well.
    // Beyond the range of a long it is no whole number the caller can hold
    // (strtoll would give the nearest end of the range).
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(cell->text.c_str(), &end, 10);
    if (cell->text.empty() || !end || *end != '\0' || errno == ERANGE)
        return 0;
    value = static_cast<long>(v);
    return 1;
}

int CArnwRowset1::GetColumnInt(const char* column, int& value, int& status) const
{
    long v = 0;
    int isNull = 0;
    status = GetInt(column, v, &isNull);
    // An int cannot hold it: refused as a value not of the form asked for,
    // rather than given cut to another figure.
    if (status && (v < INT_MIN || v > INT_MAX))
        status = 0;
    value = status ? static_cast<int>(v) : 0;
    return status;
}

int CArnwRowset1::GetDateTime(const char* column, COleDateTime& value, int* isNull) const
{
    const Cell* cell = CellOf(column);
    if (!cell)
        return 0;
    if (isNull)
        *isNull = cell->isNull ? 1 : 0;
    if (cell->isNull) {
        value = COleDateTime();
        value.SetStatus(COleDateTime::null);
        return 1;
    }
    // A date item stored with a precision ("2024-03", "2024") reads as its first day.
    std::string text = cell->text;
    const std::size_t at = text.find('@');
    if (at != std::string::npos)
        text.resize(at);
    if (text.size() == 4)
        text += "-01-01";
    else if (text.size() == 7)
        text += "-01";
    return DbDateTimeFromText(text, value, std::string("the column ") + column) ? 1 : 0;
}
