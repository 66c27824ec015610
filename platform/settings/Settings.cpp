#include "platform/settings/Settings.h"

#include "platform/fs/FsFile.h"

#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <set>
#include <unordered_map>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kMachineHive[] = "HKEY_LOCAL_MACHINE";
const char kUserHive[] = "HKEY_CURRENT_USER";
const char kMachineFile[] = "machine.settings";
const char kUserFile[] = "user.settings";
const char kDirVariable[] = "VANTA_SETTINGS_DIR";

// ---------------------------------------------------------------- names

// Splits a CP932 backslash path into its elements, walking by characters so
// that a trail byte 0x5C is never taken for a separator. Empty elements (a
// leading, trailing or doubled backslash) are dropped.
std::vector<CString> SplitPath(std::string_view path)
{
    std::vector<CString> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size();) {
        std::size_t len = Cp932CharLength(path, i);
        if (i == path.size() || (len == 1 && path[i] == '\\')) {
            if (i > start)
                parts.emplace_back(path.data() + start, static_cast<int>(i - start));
            start = i + 1;
            if (i == path.size())
                break;
        }
        i += len;
    }
    return parts;
}

// The form in which names are compared: ASCII letters upper-cased.
CString Folded(const CString& name)
{
    CString f(name);
    f.MakeUpper();
    return f;
}

CString FoldedPath(const std::vector<CString>& parts)
{
    CString joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            joined += '\\';
        joined += parts[i];
    }
    return Folded(joined);
}

std::string_view View(const CString& s)
{
    return std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

// ---------------------------------------------------------------- model

struct Value {
    CString name;
    bool isDword = false;
    CString text;
    DWORD number = 0;
};

// Keys and values are found through an index by their folded names, so that
// reading a file is linear in its size however many values a key holds.
struct Key {
    std::vector<CString> path;  // as first written
    CString folded;             // FoldedPath(path)
    std::vector<Value> values;
    std::unordered_map<std::string, std::size_t> byName;  // folded name -> index in values

    Value* Find(const CString& name)
    {
        auto found = byName.find(std::string(View(Folded(name))));
        return found == byName.end() ? nullptr : &values[found->second];
    }
    void Add(const Value& v)
    {
        byName.emplace(std::string(View(Folded(v.name))), values.size());
        values.push_back(v);
    }
};

struct Document {
    std::vector<Key> keys;
    std::unordered_map<std::string, std::size_t> byFolded;  // folded path -> index in keys

    Key* Find(const CString& folded)
    {
        auto found = byFolded.find(std::string(View(folded)));
        return found == byFolded.end() ? nullptr : &keys[found->second];
    }

    const Key* Find(const CString& folded) const { return const_cast<Document*>(this)->Find(folded); }

    Key& AddKey(const std::vector<CString>& path, const CString& folded)
    {
        byFolded.emplace(std::string(View(folded)), keys.size());
        keys.push_back(Key{path, folded, {}, {}});
        return keys.back();
    }
    void Clear()
    {
        keys.clear();
        byFolded.clear();
    }

    // True when the key or any key below it is present.
    bool HasKeyOrBelow(const CString& folded) const
    {
        CString prefix = folded + "\\";
        for (const Key& k : keys)
            if (k.folded == folded || std::string_view(View(k.folded)).substr(0, prefix.GetLength()) == View(prefix))
                return true;
        return false;
    }
};

// ---------------------------------------------------------------- parsing

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

void SkipBlanks(std::string_view s, std::size_t& i)
{
    while (i < s.size() && IsBlank(s[i]))
        ++i;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads a quoted UTF-8 text at s[i] (which must be '"') and gives it as CP932.
// Escapes: \\ \" \n \r \t and \xHH for the control characters 0x01-0x1F, 0x7F.
// A NUL byte is refused, written or escaped.
bool ReadQuoted(std::string_view s, std::size_t& i, CString& out, std::string& why)
{
    if (i >= s.size() || s[i] != '"') {
        why = "a quoted text was expected";
        return false;
    }
    std::string raw;
    ++i;
    for (;;) {
        if (i >= s.size()) {
            why = "the closing quote is missing";
            return false;
        }
        char c = s[i++];
        if (c == '"')
            break;
        if (c == '\0') {
            // No escape gives the byte 0 either: a text that held it would be
            // written back as a file that can not be read.
            why = "a NUL byte can not stand in a text";
            return false;
        }
        if (c != '\\') {
            raw += c;
            continue;
        }
        if (i >= s.size()) {
            why = "the closing quote is missing";
            return false;
        }
        char e = s[i++];
        switch (e) {
        case '\\': raw += '\\'; break;
        case '"': raw += '"'; break;
        case 'n': raw += '\n'; break;
        case 'r': raw += '\r'; break;
        case 't': raw += '\t'; break;
        case 'x': {
            int hi = i < s.size() ? HexDigit(s[i]) : -1;
            int lo = i + 1 < s.size() ? HexDigit(s[i + 1]) : -1;
            int byte = hi * 16 + lo;
            if (hi < 0 || lo < 0 || byte == 0 || (byte > 0x1F && byte != 0x7F)) {
                why = "\\x takes two hex digits of a control character (01-1F or 7F)";
                return false;
            }
            raw += static_cast<char>(byte);
            i += 2;
            break;
        }
        default: why = std::string("unknown escape \\") + e; return false;
        }
    }
    std::string cp932;
    if (!Utf8ToCp932(raw, cp932)) {
        why = "the text is not UTF-8 or holds a character that CP932 lacks";
        return false;
    }
    out = CString(cp932.data(), static_cast<int>(cp932.size()));
    return true;
}

// A whole number 0-4294967295 in decimal or, after 0x, in hex.
bool ReadDword(std::string_view s, std::size_t& i, DWORD& out, std::string& why)
{
    std::uint64_t n = 0;
    std::size_t digits = 0;
    if (s.substr(i, 2) == "0x" || s.substr(i, 2) == "0X") {
        i += 2;
        while (i < s.size() && HexDigit(s[i]) >= 0) {
            n = n * 16 + static_cast<unsigned>(HexDigit(s[i++]));
            if (n > 0xFFFFFFFFull)
                break;
            ++digits;
        }
    } else {
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            n = n * 10 + static_cast<unsigned>(s[i++] - '0');
            if (n > 0xFFFFFFFFull)
                break;
            ++digits;
        }
    }
    if (n > 0xFFFFFFFFull) {
        why = "the dword value is larger than 4294967295";
        return false;
    }
    if (digits == 0) {
        why = "a dword value (decimal, or hex after 0x) was expected";
        return false;
    }
    out = static_cast<DWORD>(n);
    return true;
}

bool ParseDocument(std::string_view text, const std::string& file, Document& doc, SettingsError& err)
{
    doc.Clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF")  // a UTF-8 byte-order mark
        text.remove_prefix(3);
    Key* current = nullptr;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        err = SettingsError{file, lineNo, why};
        return false;
    };
    while (!text.empty()) {
        ++lineNo;
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        std::size_t i = 0;
        SkipBlanks(line, i);
        if (i == line.size() || line[i] == '#' || line[i] == ';')
            continue;

        if (line[i] == '[') {
            std::size_t close = line.rfind(']');
            if (close == std::string_view::npos || close < i) {
                return fail("a key line must end with ]");
            }
            std::size_t after = close + 1;
            SkipBlanks(line, after);
            if (after != line.size())
                return fail("nothing may follow the ] of a key line");
            std::string_view inner = line.substr(i + 1, close - i - 1);
            while (!inner.empty() && IsBlank(inner.front()))
                inner.remove_prefix(1);
            while (!inner.empty() && IsBlank(inner.back()))
                inner.remove_suffix(1);
            std::string cp932;
            if (!Utf8ToCp932(inner, cp932))
                return fail("the key name is not UTF-8 or holds a character that CP932 lacks");
            // UTF-8 never has the byte 0x5C inside a character, so every
            // backslash of the line is a separator; empty elements are errors.
            std::vector<CString> parts;
            std::size_t start = 0;
            for (std::size_t k = 0; k <= inner.size(); ++k) {
                if (k == inner.size() || inner[k] == '\\') {
                    if (k == start)
                        return fail("a key path has an empty element");
                    start = k + 1;
                }
            }
            parts = SplitPath(cp932);
            CString folded = FoldedPath(parts);
            current = doc.Find(folded);
            if (!current)
                current = &doc.AddKey(parts, folded);
            continue;
        }

        if (!current)
            return fail("a value comes before the first [key] line");
        std::size_t typeStart = i;
        while (i < line.size() && ((line[i] >= 'a' && line[i] <= 'z') || (line[i] >= 'A' && line[i] <= 'Z')))
            ++i;
        CString type(line.data() + typeStart, static_cast<int>(i - typeStart));
        Value v;
        if (type.CompareNoCase("string") == 0)
            v.isDword = false;
        else if (type.CompareNoCase("dword") == 0)
            v.isDword = true;
        else
            return fail("a value line starts with its type, string or dword");
        SkipBlanks(line, i);
        std::string why;
        if (!ReadQuoted(line, i, v.name, why))
            return fail("value name: " + why);
        SkipBlanks(line, i);
        if (i >= line.size() || line[i] != '=')
            return fail("= is missing after the value name");
        ++i;
        SkipBlanks(line, i);
        if (v.isDword ? !ReadDword(line, i, v.number, why) : !ReadQuoted(line, i, v.text, why))
            return fail("value data: " + why);
        SkipBlanks(line, i);
        if (i != line.size())
            return fail("nothing may follow the value data");
        if (current->Find(v.name))
            return fail("the value \"" + std::string(View(v.name)) + "\" appears twice in this key");
        current->Add(v);
    }
    return true;
}

// ---------------------------------------------------------------- writing

bool AppendQuoted(std::string& out, const CString& cp932)
{
    std::string utf8;
    if (!Cp932ToUtf8(View(cp932), utf8))
        return false;
    out += '"';
    for (char c : utf8) {
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02X", u);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return true;
}

bool Serialise(const Document& doc, std::string& out, std::string& why)
{
    out = "# Vanta settings (UTF-8). The program rewrites this file; comments are not kept.\n";
    for (const Key& k : doc.keys) {
        CString joined;
        for (std::size_t i = 0; i < k.path.size(); ++i) {
            if (i)
                joined += '\\';
            joined += k.path[i];
        }
        std::string utf8;
        if (!Cp932ToUtf8(View(joined), utf8)) {
            why = "a key name is not CP932 text";
            return false;
        }
        out += "\n[" + utf8 + "]\n";
        for (const Value& v : k.values) {
            out += v.isDword ? "dword " : "string ";
            if (!AppendQuoted(out, v.name)) {
                why = "a value name is not CP932 text";
                return false;
            }
            out += " = ";
            if (v.isDword) {
                out += std::to_string(v.number);
            } else if (!AppendQuoted(out, v.text)) {
                why = "the text of \"" + std::string(View(v.name)) + "\" is not CP932 text";
                return false;
            }
            out += '\n';
        }
    }
    return true;
}

// ---------------------------------------------------------------- files

std::string ErrnoText(int e) { return std::strerror(e); }

std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : (slash == 0 ? std::string("/") : path.substr(0, slash));
}

bool MakeFolders(const std::string& folder, mode_t mode, SettingsError& err)
{
    std::string partial;
    std::size_t i = 0;
    while (i <= folder.size()) {
        std::size_t next = folder.find('/', i);
        if (next == std::string::npos)
            next = folder.size();
        partial = folder.substr(0, next);
        i = next + 1;
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), mode) != 0 && errno != EEXIST) {
            err = SettingsError{partial, 0, "can not create the folder: " + ErrnoText(errno)};
            return false;
        }
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        err = SettingsError{folder, 0, "is not a folder"};
        return false;
    }
    return true;
}

// Reads a whole file. A missing file is an empty document.
bool LoadFile(const std::string& path, Document& doc, SettingsError& err)
{
    doc.Clear();
    // A named pipe or a folder there is refused (without waiting for a
    // writer), never read as an empty document.
    std::string text;
    FsReadError failure;
    if (!FsReadWholeFile(path, text, &failure)) {
        if (failure.step == FsReadError::kOpen && (failure.err == ENOENT || failure.err == ENOTDIR))
            return true;
        const char* what = failure.step == FsReadError::kOpen ? "can not open: " : "can not read: ";
        err = SettingsError{path, 0,
                            failure.step == FsReadError::kNotRegular ? std::string("is not a regular file")
                                                                     : what + ErrnoText(failure.err)};
        return false;
    }
    return ParseDocument(text, path, doc, err);
}

// The temporary files that writes of path leave beside it when they are
// killed before their rename: the file-system layer's ".<name>.XXXXXX", and
// ".<name>.tmp-XXXXXX" of the store's writes of earlier versions.
std::vector<std::string> TemporaryPrefixes(const std::string& path)
{
    std::string current = FsTemporaryPattern(path);
    current.resize(current.size() - 6);  // without mkstemp's six characters
    const std::size_t slash = path.rfind('/');
    std::string earlier = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + "." +
                          path.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp-";
    return {current, earlier};
}

// Removes the temporary files that writes of path killed before their rename
// left beside it. Only a writer that holds the file's lock calls it, so no
// temporary file of a write under way is taken.
void RemoveOrphanTemporaries(const std::string& path)
{
    for (const std::string& prefix : TemporaryPrefixes(path)) {
        const std::size_t slash = prefix.rfind('/');
        const std::string folder = slash == std::string::npos ? std::string(".") : prefix.substr(0, slash);
        const std::string start = prefix.substr(slash == std::string::npos ? 0 : slash + 1);
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            continue;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string other = entry->d_name;
            if (other.size() != start.size() + 6 || other.compare(0, start.size(), start) != 0)
                continue;
            struct stat st;
            const std::string full = folder + "/" + other;
            if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
                ::unlink(full.c_str());
        }
        ::closedir(dir);
    }
}

// Writes the text whole through the file-system layer's one writer (a
// temporary file beside path, synced and renamed into place); a new file is
// its owner's alone, a file that is there keeps its mode.
bool SaveFile(const std::string& path, const std::string& text, SettingsError& err)
{
    RemoveOrphanTemporaries(path);
    std::string why;
    if (!FsReplaceFile(path, text, FsNewFileMode::Private, &why)) {
        // The writer's reason is the system's text; a settings error is the
        // file system's (UTF-8), as its path.
        std::string native;
        err = SettingsError{path, 0, Cp932ToUtf8(why, native) ? native : why};
        return false;
    }
    return true;
}

// A parse error is written to the error stream once per process, so that a
// broken file is seen even where the caller only learns "not found".
void ReportOnce(const SettingsError& err)
{
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::string text = err.Describe();
    std::lock_guard<std::mutex> lock(mutex);
    if (reported.insert(text).second)
        std::fprintf(stderr, "settings: %s\n", text.c_str());
}

// ---------------------------------------------------------------- roots

struct Roots {
    std::mutex mutex;
    std::string machine = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvelle\\Vanta";
    std::string user = "HKEY_CURRENT_USER\\SOFTWARE\\Orvelle\\Vanta";
};

Roots& TheRoots()
{
    static Roots roots;
    return roots;
}

// The folder part of a root: the elements after the hive, without a leading
// SOFTWARE, joined by "/" and in UTF-8. Empty when the root is not usable.
std::string RootFolder(const std::string& root, const char* hive, std::string& why)
{
    if (!Cp932IsValid(root)) {
        why = "the root is not CP932 text";
        return {};
    }
    std::vector<CString> parts = SplitPath(root);
    if (parts.empty() || Folded(parts[0]) != hive) {
        why = std::string("the root must begin with ") + hive + "\\";
        return {};
    }
    std::size_t first = 1;
    if (parts.size() > 1 && Folded(parts[1]) == "SOFTWARE")
        first = 2;
    if (first >= parts.size()) {
        why = "the root names no key below the hive";
        return {};
    }
    std::string folder;
    for (std::size_t i = first; i < parts.size(); ++i) {
        std::string utf8;
        if (!Cp932ToUtf8(View(parts[i]), utf8) || utf8 == "." || utf8 == ".." || utf8.find('/') != std::string::npos) {
            why = "the root element \"" + std::string(View(parts[i])) + "\" can not be a folder name";
            return {};
        }
        folder += (folder.empty() ? "" : "/") + utf8;
    }
    return folder;
}

std::string UserConfigHome()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::string(pw->pw_dir) + "/.config";
    return {};
}

std::string UserDataHome()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/share";
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return std::string(pw->pw_dir) + "/.local/share";
    return {};
}

// The folders of the machine's settings in their order of importance, as the
// XDG base-directory rules give them: the absolute entries of XDG_CONFIG_DIRS
// (relative ones are ignored), or /etc/xdg when it names none.
std::vector<std::string> MachineConfigDirs()
{
    std::vector<std::string> dirs;
    const char* list = std::getenv("XDG_CONFIG_DIRS");
    const std::string text = list ? list : "";
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t colon = std::min(text.find(':', from), text.size());
        std::string entry = text.substr(from, colon - from);
        from = colon + 1;
        while (entry.size() > 1 && entry.back() == '/')
            entry.pop_back();
        if (!entry.empty() && entry[0] == '/')
            dirs.push_back(entry);
    }
    if (dirs.empty())
        dirs.push_back("/etc/xdg");
    return dirs;
}

std::string FilePathFor(SettingsRoot which, const std::string& root)
{
    const char* fileName = which == SettingsRoot::Machine ? kMachineFile : kUserFile;
    const char* dir = std::getenv(kDirVariable);
    if (dir && dir[0])
        return std::string(dir) + "/" + fileName;
    std::string why;
    std::string folder = RootFolder(root, which == SettingsRoot::Machine ? kMachineHive : kUserHive, why);
    if (folder.empty())
        return {};
    if (which == SettingsRoot::Machine) {
        // The first folder that holds the file; none holding it, the most
        // important one.
        const std::vector<std::string> dirs = MachineConfigDirs();
        for (const std::string& base : dirs) {
            const std::string path = base + "/" + folder + "/" + fileName;
            struct stat st;
            if (::stat(path.c_str(), &st) == 0)
                return path;
        }
        return dirs.front() + "/" + folder + "/" + fileName;
    }
    const std::string base = UserConfigHome();
    if (base.empty())
        return {};
    return base + "/" + folder + "/" + fileName;
}

std::string Shown(const char* name) { return name ? name : ""; }

// True when a key line "[path]" gives the path back as it is: reading ends a
// line at its line break and drops the blanks and tabs at the two ends of the
// path between the brackets.
bool KeyLineHolds(const std::vector<CString>& parts)
{
    if (parts.empty())
        return false;
    for (const CString& p : parts)
        if (View(p).find('\n') != std::string_view::npos)
            return false;
    const std::string_view first = View(parts.front()), last = View(parts.back());
    return !first.empty() && !IsBlank(first.front()) && !last.empty() && !IsBlank(last.back());
}

bool CheckName(const char* text, const char* what, SettingsError& err)
{
    if (!Cp932IsValid(text ? text : "")) {
        err = SettingsError{"", 0, std::string("the ") + what + " is not CP932 text"};
        return false;
    }
    return true;
}

}  // namespace

std::string SettingsError::Describe() const
{
    std::string out;
    if (!file.empty()) {
        out = file;
        if (line > 0)
            out += ":" + std::to_string(line);
        out += ": ";
    }
    return out + message;
}

bool SettingsSetRoots(const char* machineRoot, const char* userRoot, SettingsError* error)
{
    std::string why;
    std::string machine = machineRoot ? machineRoot : "";
    std::string user = userRoot ? userRoot : "";
    if (RootFolder(machine, kMachineHive, why).empty() || RootFolder(user, kUserHive, why).empty()) {
        if (error)
            *error = SettingsError{"", 0, why};
        return false;
    }
    Roots& roots = TheRoots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    roots.machine = machine;
    roots.user = user;
    return true;
}

std::string SettingsFilePath(SettingsRoot root)
{
    Roots& roots = TheRoots();
    std::lock_guard<std::mutex> lock(roots.mutex);
    return FilePathFor(root, root == SettingsRoot::Machine ? roots.machine : roots.user);
}

std::string SettingsUserDataFolder()
{
    std::string root;
    {
        Roots& roots = TheRoots();
        std::lock_guard<std::mutex> lock(roots.mutex);
        root = roots.user;
    }
    std::string why;
    const std::string folder = RootFolder(root, kUserHive, why);
    const std::string base = UserDataHome();
    if (folder.empty() || base.empty())
        return {};
    return base + "/" + folder;
}

// ---------------------------------------------------------------- the key

struct CSettingsKey::State {
    bool open = false;
    std::vector<CString> base;  // business, product
    std::string machinePath, userPath;
    Document machine, user;
    mutable SettingsError error;

    bool Fail(SettingsError e) const
    {
        error = std::move(e);
        return false;
    }

    bool KeyPath(const char* subkey, CString& folded, std::vector<CString>& parts) const
    {
        if (!open)
            return Fail(SettingsError{"", 0, "the key is not open"});
        if (!CheckName(subkey, "subkey name", error))
            return false;
        parts = base;
        for (CString& p : SplitPath(subkey ? subkey : ""))
            parts.push_back(p);
        folded = FoldedPath(parts);
        return true;
    }

    // The value as the user root, else the machine root, holds it; with
    // machineOnly as the machine root holds it.
    const Value* Lookup(const char* subkey, const char* name, bool machineOnly = false) const
    {
        CString folded;
        std::vector<CString> parts;
        if (!KeyPath(subkey, folded, parts) || !CheckName(name, "value name", error))
            return nullptr;
        for (const Document* doc : {&user, &machine}) {
            if (machineOnly && doc == &user)
                continue;
            if (const Key* k = doc->Find(folded)) {
                if (const Value* v = const_cast<Key*>(k)->Find(CString(name)))
                    return v;
            }
        }
        Fail(SettingsError{"", 0, "the value \"" + Shown(name) + "\" is absent"});
        return nullptr;
    }

    bool Store(const char* subkey, const char* name, const Value& value)
    {
        CString folded;
        std::vector<CString> parts;
        if (!KeyPath(subkey, folded, parts) || !CheckName(name, "value name", error))
            return false;
        if (!KeyLineHolds(parts))
            return Fail(SettingsError{"", 0,
                                      "the key name can not be written: a key line holds no line break, and no "
                                      "blank or tab at the start or end of its path"});
        if (userPath.empty())
            return Fail(SettingsError{"", 0, "the user settings file has no place (no home folder)"});
        SettingsError err;
        if (!MakeFolders(FolderOf(userPath), 0700, err))
            return Fail(err);
        std::string lockPath = userPath + ".lock";
        int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lockFd < 0)
            return Fail(SettingsError{lockPath, 0, "can not open the lock file: " + ErrnoText(errno)});
        while (::flock(lockFd, LOCK_EX) != 0 && errno == EINTR) {
        }
        Document doc;
        bool ok = LoadFile(userPath, doc, err);
        if (!ok) {
            ReportOnce(err);
        } else {
            Key* k = doc.Find(folded);
            if (!k)
                k = &doc.AddKey(parts, folded);
            if (Value* v = k->Find(CString(name))) {
                CString spelling = v->name;  // a value keeps the spelling it was created with
                *v = value;
                v->name = spelling;
            } else {
                Value named = value;
                named.name = name;
                k->Add(named);
            }
            std::string text, why;
            ok = Serialise(doc, text, why);
            if (!ok)
                err = SettingsError{userPath, 0, why};
            else
                ok = SaveFile(userPath, text, err);
        }
        ::close(lockFd);  // releases the lock
        if (!ok)
            return Fail(err);
        user = std::move(doc);
        return true;
    }
};

CSettingsKey::CSettingsKey() : m_state(std::make_unique<State>()) {}

CSettingsKey::~CSettingsKey() = default;

bool CSettingsKey::Open(const char* business, const char* product) { return OpenKey(business, product, false); }

bool CSettingsKey::Create(const char* business, const char* product) { return OpenKey(business, product, true); }

bool CSettingsKey::OpenKey(const char* business, const char* product, bool create)
{
    Close();
    State& st = *m_state;
    if (!CheckName(business, "business key", st.error) || !CheckName(product, "product key", st.error))
        return false;
    std::vector<CString> base = SplitPath(business ? business : "");
    for (CString& p : SplitPath(product ? product : ""))
        base.push_back(p);
    if (base.empty())
        return st.Fail(SettingsError{"", 0, "no key was named"});
    st.machinePath = SettingsFilePath(SettingsRoot::Machine);
    st.userPath = SettingsFilePath(SettingsRoot::User);
    SettingsError err;
    if (!LoadFile(st.machinePath, st.machine, err) || !LoadFile(st.userPath, st.user, err)) {
        ReportOnce(err);
        st.machine.Clear();
        st.user.Clear();
        return st.Fail(err);
    }
    CString folded = FoldedPath(base);
    if (!create && !st.user.HasKeyOrBelow(folded) && !st.machine.HasKeyOrBelow(folded)) {
        st.machine.Clear();
        st.user.Clear();
        return st.Fail(
            SettingsError{"", 0, "the key " + Shown(business) + "\\" + Shown(product) + " is in neither root"});
    }
    st.base = base;
    st.open = true;
    return true;
}

void CSettingsKey::Close()
{
    State& st = *m_state;
    st.open = false;
    st.base.clear();
    st.machine.Clear();
    st.user.Clear();
}

bool CSettingsKey::IsOpen() const { return m_state->open; }

bool CSettingsKey::GetString(const char* subkey, const char* name, CString& value) const
{
    const Value* v = m_state->Lookup(subkey, name);
    if (!v)
        return false;
    if (v->isDword)
        return m_state->Fail(SettingsError{"", 0, "the value \"" + Shown(name) + "\" is a dword, not a string"});
    value = v->text;
    return true;
}

bool CSettingsKey::GetMachineString(const char* subkey, const char* name, CString& value) const
{
    const Value* v = m_state->Lookup(subkey, name, true);
    if (!v)
        return false;
    if (v->isDword)
        return m_state->Fail(SettingsError{"", 0, "the value \"" + Shown(name) + "\" is a dword, not a string"});
    value = v->text;
    return true;
}

bool CSettingsKey::GetDWORD(const char* subkey, const char* name, DWORD& value) const
{
    const Value* v = m_state->Lookup(subkey, name);
    if (!v)
        return false;
    if (!v->isDword)
        return m_state->Fail(SettingsError{"", 0, "the value \"" + Shown(name) + "\" is a string, not a dword"});
    value = v->number;
    return true;
}

bool CSettingsKey::Exists(const char* subkey, const char* name) const
{
    return m_state->Lookup(subkey, name) != nullptr;
}

bool CSettingsKey::SetString(const char* subkey, const char* name, const char* value)
{
    if (!CheckName(value, "text", m_state->error))
        return false;
    Value v;
    v.text = value;
    return m_state->Store(subkey, name, v);
}

bool CSettingsKey::SetDWORD(const char* subkey, const char* name, DWORD value)
{
    Value v;
    v.isDword = true;
    v.number = value;
    return m_state->Store(subkey, name, v);
}

const SettingsError& CSettingsKey::LastError() const { return m_state->error; }
