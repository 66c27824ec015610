#pragma once
// A rowset: the rows a query gave, read by column name.
//
// The rows are read whole when the rowset is made, and enciphered columns are
// opened then, so a rowset lives on without its session. Reads convert the
// stored forms (docs/database.md): texts come back as CP932, date-times from
// ISO text. Every read answers 1 when the column exists on the current row
// (isNull tells whether it holds a value) and 0 when it does not, or when the
// stored text is not of the form asked for.

#include "platform/calendar/OleDateTime.h"
#include "storage/ArnwSession.h"
#include "platform/mfc/CString.h"

#include <string>
#include <vector>

class CArnwRowset1 : public CGrauderClass {
public:
    CArnwRowset1() = default;

    // Runs a prepared statement (bound already) and keeps its rows; false
    // with the error recorded when a row cannot be read or opened.
    bool Fill(CArnwSession1& session, CArnwStatement& statement);

    int GetRecordCount() const { return static_cast<int>(m_rows.size()); }
    int IsEOF() const { return m_pos >= m_rows.size() ? 1 : 0; }
    void MoveFirst() { m_pos = 0; }
    void MoveNext()
    {
        if (m_pos < m_rows.size())
            ++m_pos;
    }
    const std::vector<std::string>& GetColumnNames() const { return m_columns; }
    int HasColumn(const char* column) const { return IndexOf(column) >= 0 ? 1 : 0; }

    int GetString(const char* column, CString& value, int* isNull = nullptr) const;
    int GetInt(const char* column, long& value, int* isNull = nullptr) const;
    int GetDateTime(const char* column, COleDateTime& value, int* isNull = nullptr) const;
    // The UTF-8 text of a cell (digits for an integer); for the layer's own use.
    int GetUtf8(const char* column, std::string& value, bool& isNull) const;

    // The names the log-key callback and the older interface use.
    int GetColumnString(const char* column, CString& value, int& status) const
    {
        int isNull = 0;
        status = GetString(column, value, &isNull);
        return status;
    }
    int GetColumnInt(const char* column, int& value, int& status) const;
    int GetColumnDateTime(const char* column, COleDateTime& value, int& status) const
    {
        int isNull = 0;
        status = GetDateTime(column, value, &isNull);
        return status;
    }

private:
    struct Cell {
        bool isNull = true;
        bool isInt = false;
        long long number = 0;
        std::string text;  // UTF-8
    };
    int IndexOf(const char* column) const;
    const Cell* CellOf(const char* column) const;

    std::vector<std::string> m_columns;
    std::vector<std::vector<Cell>> m_rows;
    std::size_t m_pos = 0;
};
