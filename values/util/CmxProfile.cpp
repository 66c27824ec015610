#include "values/util/CmxProfile.h"

#include "values/util/CmxFileWrite.h"

#include "platform/mfc/CString.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <fstream>
#include <sys/stat.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Line {
    CString text;     // without its line end
    std::string end;  // "\n", "\r\n" or "" for a last line without one
};

struct File {
    bool exists = false;
    std::vector<Line> lines;
    std::string newline = "\n";
};

bool OsPath(const char* fileName, std::string& os) { return fileName && fileName[0] && Cp932ToUtf8(fileName, os); }

bool Load(const std::string& path, File& file)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    std::string text = all.str();
    file.exists = true;
    bool crlf = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        Line line;
        std::size_t end = nl == std::string::npos ? text.size() : nl;
        std::size_t body = end;
        if (nl != std::string::npos) {
            if (body > pos && text[body - 1] == '\r') {
                --body;
                line.end = "\r\n";
                crlf = true;
            } else {
                line.end = "\n";
            }
        }
        line.text = CString(text.data() + pos, static_cast<int>(body - pos));
        file.lines.push_back(line);
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    if (crlf)
        file.newline = "\r\n";
    return true;
}

CString Trimmed(const CString& s)
{
    CString t(s);
    t.Trim(" \t");
    return t;
}

// The section name of a "[name]" line; false for other lines.
bool SectionOf(const CString& line, CString& name)
{
    CString t = Trimmed(line);
    if (t.IsEmpty() || t.GetAt(0) != '[')
        return false;
    int close = t.Find(']');
    name = Trimmed(close < 0 ? t.Mid(1) : t.Mid(1, close - 1));
    return true;
}

// The key and the value of a "key=value" line; false for other lines.
bool KeyOf(const CString& line, CString& key, CString& value)
{
    CString t = Trimmed(line);
    if (t.IsEmpty() || t.GetAt(0) == ';' || t.GetAt(0) == '[')
        return false;
    int eq = t.Find('=');
    if (eq < 0)
        return false;
    key = Trimmed(t.Left(eq));
    value = Trimmed(t.Mid(eq + 1));
    return true;
}

// Index of the first "[section]" line, or -1.
int FindSection(const File& f, const char* section)
{
    for (std::size_t i = 0; i < f.lines.size(); ++i) {
        CString name;
        if (SectionOf(f.lines[i].text, name) && name.CompareNoCase(section) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

// One past the last line of the section that starts at header.
int SectionEnd(const File& f, int header)
{
    std::size_t i = static_cast<std::size_t>(header) + 1;
    CString name;
    while (i < f.lines.size() && !SectionOf(f.lines[i].text, name))
        ++i;
    return static_cast<int>(i);
}

int FindKey(const File& f, int header, const char* key, CString* value = nullptr)
{
    int end = SectionEnd(f, header);
    for (int i = header + 1; i < end; ++i) {
        CString k, v;
        if (KeyOf(f.lines[static_cast<std::size_t>(i)].text, k, v) && k.CompareNoCase(key) == 0) {
            if (value)
                *value = v;
            return i;
        }
    }
    return -1;
}

CString Unquoted(const CString& value)
{
    int n = value.GetLength();
    if (n >= 2 && (value.GetAt(0) == '"' || value.GetAt(0) == '\'') && value.GetAt(n - 1) == value.GetAt(0) &&
        Cp932IsCharBoundary(std::string_view(value.GetString(), static_cast<std::size_t>(n)),
                            static_cast<std::size_t>(n - 1)))
        return value.Mid(1, n - 2);
    return value;
}

// The value as read, or false when the file, section or key is missing.
bool ReadValue(const char* section, const char* key, const char* fileName, CString& value)
{
    std::string os;
    File f;
    if (!section || !key || !OsPath(fileName, os) || !Load(os, f))
        return false;
    int header = FindSection(f, section);
    CString raw;
    if (header < 0 || FindKey(f, header, key, &raw) < 0)
        return false;
    value = Unquoted(raw);
    return true;
}

bool HasLineBreak(const char* s) { return s && std::string_view(s).find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

DWORD CmxProfileGetString(const char* section, const char* key, const char* defaultText, char* buffer, DWORD size,
                          const char* fileName)
{
    CString value;
    if (!ReadValue(section, key, fileName, value)) {
        value = defaultText;
        value.TrimRight(" \t");
    }
    if (!buffer || size == 0)
        return 0;
    std::string_view s(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    std::size_t n = s.size();
    if (n > size - 1)
        n = Cp932CharStart(s, size - 1);  // never half a character
    s.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

UINT CmxProfileGetInt(const char* section, const char* key, int defaultValue, const char* fileName)
{
    CString value;
    if (!ReadValue(section, key, fileName, value) || value.IsEmpty())
        return static_cast<UINT>(defaultValue);
    std::string_view s(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        negative = s[i++] == '-';
    unsigned int n = 0;
    if (s.substr(i, 2) == "0x" || s.substr(i, 2) == "0X") {
        for (i += 2; i < s.size(); ++i) {
            char c = s[i];
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0)
                break;
            n = n * 16u + static_cast<unsigned>(d);
        }
    } else {
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            n = n * 10u + static_cast<unsigned>(s[i] - '0');
    }
    return negative ? 0u - n : n;
}

BOOL CmxProfileWriteString(const char* section, const char* key, const char* value, const char* fileName)
{
    if (!section && !key && !value)
        return TRUE;  // a flush: nothing is ever held back
    std::string os;
    if (!section || !OsPath(fileName, os))
        return FALSE;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return FALSE;
    if (CString(section).Find(']') >= 0)
        return FALSE;
    if (key) {
        CString k = Trimmed(key);
        if (k.IsEmpty() || k.Find('=') >= 0 || k.GetAt(0) == '[' || k.GetAt(0) == ';')
            return FALSE;
    }

    File f;
    struct stat st;
    if (::stat(os.c_str(), &st) == 0 && !Load(os, f))
        return FALSE;  // there but unreadable: never replaced by a new file
    int header = FindSection(f, section);
    if (!key) {
        if (header < 0)
            return TRUE;  // nothing to remove
        int end = SectionEnd(f, header);
        f.lines.erase(f.lines.begin() + header, f.lines.begin() + end);
    } else if (!value) {
        int at = header < 0 ? -1 : FindKey(f, header, key);
        if (at < 0)
            return TRUE;
        f.lines.erase(f.lines.begin() + at);
    } else {
        CString written;
        int at = header < 0 ? -1 : FindKey(f, header, key);
        if (at >= 0) {
            CString oldKey, oldValue;
            KeyOf(f.lines[static_cast<std::size_t>(at)].text, oldKey, oldValue);
            f.lines[static_cast<std::size_t>(at)].text = oldKey + "=" + value;
        } else {
            if (!f.lines.empty() && f.lines.back().end.empty())
                f.lines.back().end = f.newline;
            if (header < 0) {
                f.lines.push_back(Line{CString("[") + Trimmed(section) + "]", f.newline});
                header = static_cast<int>(f.lines.size()) - 1;
            }
            // After the section's last line that is not blank.
            int insert = SectionEnd(f, header);
            while (insert > header + 1 && Trimmed(f.lines[static_cast<std::size_t>(insert - 1)].text).IsEmpty())
                --insert;
            f.lines.insert(f.lines.begin() + insert, Line{Trimmed(key) + "=" + value, f.newline});
        }
    }
    std::string text;
    for (const Line& l : f.lines) {
        text.append(l.text.GetString(), static_cast<std::size_t>(l.text.GetLength()));
        text += l.end;
    }
    return CmxWriteFileReplacing(os, text) ? TRUE : FALSE;
}
