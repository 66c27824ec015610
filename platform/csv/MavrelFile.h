#pragma once
// CSV files (library Mavrel): a table of text cells that is loaded from and
// saved to a comma-separated file.
//
// One row per physical line. Row i is line i + 1 of the file, blank lines
// included: a blank line is a row without cells, so readers that count lines
// (the CSV import's blank-line set) and readers that count rows agree. Because
// of this a cell can not span lines: a quoted cell must close on its own line,
// and a text holding a line break (CR or LF) can not be put into a cell.
//
// The dialect (docs/decisions.md, "Holidays, e-filing, cloud state and CSV"):
// - cells are separated by ","; a line ends at LF, and a CR right before the
//   LF belongs to the line end; a last line without LF is a row too, but the
//   LF that ends the last line opens no further row;
// - a cell that starts with a double quote is quoted: it runs to the next
//   lone quote, a doubled quote inside it stands for one quote, and the
//   closing quote must be followed by "," or the end of the line; a quote
//   anywhere else is an ordinary character;
// - blanks are kept: " a " is the three-character cell " a ";
// - the file is CP932, the system's own encoding: every lead byte needs a
//   valid trail byte, and NUL bytes are refused. The comma, the quote and the
//   line feed are below 0x40, so a trail byte is never taken for them.
// A file that breaks these rules is refused whole, with an error naming the
// file and the 1-based line; the table then stays as it was.
//
// Saving writes CR LF line ends (the usual form of CSV files, RFC 4180), each
// row's cells joined by ",", a row without cells as an empty line. The file
// is written to a temporary file beside it and renamed into place, so a
// failure never leaves a half-written file.

#include "platform/mfc/CString.h"

#include <string>
#include <vector>

// Encodings of Load and Save. CP932 is the only one: the files of the system
// are Shift_JIS; another value is refused with an error.
constexpr int MAVREL_ENCODING_CP932 = 1;

// Quoting of Save.
constexpr int MAVREL_QUOTE_AS_NEEDED = 0;  // only cells that need it
constexpr int MAVREL_QUOTE_ALL = 1;        // every cell

// Why the last Load or Save failed.
struct CMavrelError {
    std::string file;     // the path as given (CP932); may be empty
    int line = 0;         // 1-based line of a malformed file; 0 when no line applies
    std::string message;  // English text for logs and diagnostics

    // "file:line: message", "file: message" or "message"; empty without error.
    std::string Describe() const;
    bool IsError() const { return !message.empty(); }
};

class CMavrelFile1 {
public:
    CMavrelFile1() = default;

    // Reads the file (path in CP932) into the table, replacing what it held.
    // 1 on success. 0 when the file can not be read, the encoding is not
    // MAVREL_ENCODING_CP932 or the file is malformed: the table is then
    // unchanged and GetLastError() tells why.
    int Load(const char* path, int encoding);

    // Writes the table to the file (path in CP932). quoting: MAVREL_QUOTE_ALL
    // puts every cell in quotes; MAVREL_QUOTE_AS_NEEDED only a cell holding a
    // comma or a quote, a cell that begins with a quote, and the single empty
    // cell of a row (which would otherwise read back as a blank line). 1 on
    // success; 0, with the file as it was and GetLastError() set, when the
    // encoding or quoting is unknown or the file can not be written.
    int Save(const char* path, int encoding, int quoting);

    // Number of rows (lines).
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Number of cells of the widest row; 0 for an empty table.
    int GetColumnCount() const;
    // Number of cells of the row; -1 when there is no such row.
    int GetColumnCount(int row) const;

    // The cell's text and 1; 0 with value unchanged when the row has no such
    // cell (a blank line has none).
    int GetCell(int row, int column, CString& value) const;
    // Sets the cell, adding the rows and the cells before it (empty) that are
    // missing. 0 and no change for a negative row or column, a null text or
    // a text holding CR or LF, which one line can not hold.
    int SetCell(int row, int column, const char* value);

    // Empties the table.
    void RemoveAll() { m_rows.clear(); }

    const CMavrelError& GetLastError() const { return m_error; }

private:
    std::vector<std::vector<CString>> m_rows;
    CMavrelError m_error;
};
