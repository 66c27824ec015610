#include "platform/csv/MavrelFile.h"

#include "platform/fs/FsFile.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string_view View(const CString& s)
{
    return std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

// Splits one line (without its line end) into cells. False with the reason
// when the line is malformed.
bool ParseLine(std::string_view line, std::vector<CString>& cells, std::string& error)
{
    cells.clear();
    if (line.empty())
        return true;  // a blank line is a row without cells
    std::size_t pos = 0;
    for (;;) {
        std::string cell;
        if (pos < line.size() && line[pos] == '"') {
            std::size_t start = pos;
            ++pos;
            for (;;) {
                std::size_t quote = line.find('"', pos);
                if (quote == std::string_view::npos) {
                    error = "the quoted cell " + std::to_string(cells.size() + 1) + " starting at column " +
                            std::to_string(start + 1) + " is not closed on its line";
                    return false;
                }
                cell.append(line.substr(pos, quote - pos));
                pos = quote + 1;
                if (pos < line.size() && line[pos] == '"') {
                    cell.push_back('"');
                    ++pos;
                    continue;
                }
                break;
            }
            if (pos < line.size() && line[pos] != ',') {
                error = "text after the closing quote of cell " + std::to_string(cells.size() + 1) + " (column " +
                        std::to_string(pos + 1) + ")";
                return false;
            }
        } else {
            std::size_t comma = line.find(',', pos);
            std::size_t end = comma == std::string_view::npos ? line.size() : comma;
            cell.assign(line.substr(pos, end - pos));
            pos = end;
        }
        cells.emplace_back(cell.data(), static_cast<int>(cell.size()));
        if (pos >= line.size())
            return true;
        ++pos;  // past the comma; a comma at the end leaves one more, empty cell
        if (pos == line.size()) {
            cells.emplace_back();
            return true;
        }
    }
}

bool NeedsQuotes(const CString& cell) { return cell.Find(',') >= 0 || cell.Find('"') >= 0; }

void AppendQuoted(std::string& out, const CString& cell)
{
    out.push_back('"');
    for (std::size_t i = 0; i < static_cast<std::size_t>(cell.GetLength()); ++i) {
        char c = cell.GetString()[i];
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace

std::string CMavrelError::Describe() const
{
    if (message.empty())
        return std::string();
    std::string text;
    if (!file.empty()) {
        text = file;
        if (line > 0)
            text += ":" + std::to_string(line);
        text += ": ";
    } else if (line > 0) {
        text = "line " + std::to_string(line) + ": ";
    }
    return text + message;
}

int CMavrelFile1::GetColumnCount() const
{
    std::size_t widest = 0;
    for (const auto& row : m_rows)
        widest = std::max(widest, row.size());
    return static_cast<int>(widest);
}

int CMavrelFile1::GetColumnCount(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    return static_cast<int>(m_rows[static_cast<std::size_t>(row)].size());
}

int CMavrelFile1::GetCell(int row, int column, CString& value) const
{
    if (row < 0 || row >= GetRowCount() || column < 0)
        return 0;
    const auto& cells = m_rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size()))
        return 0;
    value = cells[static_cast<std::size_t>(column)];
    return 1;
}

int CMavrelFile1::SetCell(int row, int column, const char* value)
{
    if (row < 0 || column < 0 || !value || std::strpbrk(value, "\r\n"))
        return 0;
    if (row >= GetRowCount())
        m_rows.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = m_rows[static_cast<std::size_t>(row)];
    if (column >= static_cast<int>(cells.size()))
        cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = value;
    return 1;
}

int CMavrelFile1::Load(const char* path, int encoding)
{
    m_error = CMavrelError();
    m_error.file = path ? path : "";
    if (encoding != MAVREL_ENCODING_CP932) {
        m_error.message = "unknown encoding " + std::to_string(encoding) + " (1 is CP932)";
        return 0;
    }
    std::string osPath;
    if (!path || !*path || !Cp932ToUtf8(path, osPath)) {
        m_error.message = "no valid file path";
        return 0;
    }
    // Only a regular file is read, and a named pipe is refused without a wait
    // for a writer.
    std::string bytes;
    FsReadError failure;
    if (!FsReadWholeFile(osPath, bytes, &failure)) {
        if (failure.step == FsReadError::kNotRegular)
            m_error.message = "is not a regular file";
        else
            m_error.message = std::string(failure.step == FsReadError::kOpen ? "can not be opened: " : "can not be read: ") +
                              std::strerror(failure.err);
        return 0;
    }
    // A file that begins with the UTF-8 byte-order mark is UTF-8 (as other
    // programs write CSV files): its text becomes CP932, and a character
    // CP932 has not is refused with its line, never read as other text.
    const bool utf8 = bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (utf8)
        bytes.erase(0, 3);

    std::vector<std::vector<CString>> rows;
    std::string_view rest(bytes);
    int lineNumber = 0;
    while (!rest.empty()) {
        ++lineNumber;
        std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        rest = lf == std::string_view::npos ? std::string_view() : rest.substr(lf + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        std::size_t bad = 0;
        if (line.find('\0') != std::string_view::npos) {
            m_error.line = lineNumber;
            m_error.message = "NUL byte in the line";
            return 0;
        }
        std::string converted;
        if (utf8) {
            if (!Utf8ToCp932(line, converted, &bad)) {
                m_error.line = lineNumber;
                m_error.message = "the file is in UTF-8 (it begins with a byte-order mark); column " +
                                  std::to_string(bad + 1) +
                                  " holds a character that CP932 does not have, or bytes that are not UTF-8";
                return 0;
            }
            line = converted;
        } else if (!Cp932IsValid(line, &bad)) {
            m_error.line = lineNumber;
            m_error.message =
                "broken double-byte character at column " + std::to_string(bad + 1) + " (the file is not CP932)";
            return 0;
        } else if (std::string check; !Cp932ToUtf8(line, check, &bad)) {
            // Well formed, but a code that CP932 does not assign: not a
            // Shift_JIS file (UTF-8 without its mark, or another encoding).
            m_error.line = lineNumber;
            m_error.message = "column " + std::to_string(bad + 1) +
                              " holds bytes that are no CP932 character (the file is not CP932; a UTF-8 file "
                              "needs its byte-order mark)";
            return 0;
        }
        std::vector<CString> cells;
        if (!ParseLine(line, cells, m_error.message)) {
            m_error.line = lineNumber;
            return 0;
        }
        rows.push_back(std::move(cells));
    }
    m_rows = std::move(rows);
    m_error = CMavrelError();
    return 1;
}

int CMavrelFile1::Save(const char* path, int encoding, int quoting)
{
    m_error = CMavrelError();
    m_error.file = path ? path : "";
    if (encoding != MAVREL_ENCODING_CP932) {
        m_error.message = "unknown encoding " + std::to_string(encoding) + " (1 is CP932)";
        return 0;
    }
    if (quoting != MAVREL_QUOTE_AS_NEEDED && quoting != MAVREL_QUOTE_ALL) {
        m_error.message = "unknown quoting " + std::to_string(quoting);
        return 0;
    }
    std::string osPath;
    if (!path || !*path || !Cp932ToUtf8(path, osPath)) {
        m_error.message = "no valid file path";
        return 0;
    }
    std::string out;
    for (const auto& cells : m_rows) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            const CString& cell = cells[i];
            bool lone = cells.size() == 1 && cell.IsEmpty();
            if (quoting == MAVREL_QUOTE_ALL || lone || NeedsQuotes(cell))
                AppendQuoted(out, cell);
            else
                out.append(View(cell));
        }
        out.append("\r\n");
    }
    // Whole or not at all, through a temporary file beside the target; an
    // existing file keeps its permissions, a new one gets 0644 less the umask.
    std::string why;
    if (!FsReplaceFile(osPath, out, FsNewFileMode::Public, &why)) {
        m_error.message = "can not be written (" + why + ")";
        return 0;
    }
    m_error = CMavrelError();
    return 1;
}
