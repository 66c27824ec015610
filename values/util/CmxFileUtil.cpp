#include "values/util/CmxFileUtil.h"

#include "platform/process/Process.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string_view View(const CString& s)
{
    return std::string_view(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

CString Text(std::string_view s) { return CString(s.data(), static_cast<int>(s.size())); }

bool IsSeparatorAt(std::string_view s, std::size_t pos)
{
    return pos < s.size() && Cp932CharLength(s, pos) == 1 && s[pos] == '/';
}

// The start of the last character, or npos for the empty text.
std::size_t LastCharStart(std::string_view s)
{
    return s.empty() ? std::string_view::npos : Cp932CharStart(s, s.size() - 1);
}

bool EndsWithSeparator(std::string_view s)
{
    std::size_t last = LastCharStart(s);
    return last != std::string_view::npos && IsSeparatorAt(s, last);
}

// Start of the last separator character, or npos.
std::size_t LastSeparator(std::string_view s)
{
    std::size_t found = std::string_view::npos;
    for (std::size_t i = 0; i < s.size(); i += Cp932CharLength(s, i))
        if (IsSeparatorAt(s, i))
            found = i;
    return found;
}

std::vector<std::string_view> Elements(std::string_view s)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0;; i += Cp932CharLength(s, i)) {
        if (i >= s.size() || IsSeparatorAt(s, i)) {
            if (i > start)
                parts.push_back(s.substr(start, i - start));
            start = i + 1;
            if (i >= s.size())
                break;
        }
    }
    return parts;
}

CString Canonical(std::string_view path)
{
    if (path.empty())
        return CString();
    bool absolute = IsSeparatorAt(path, 0);
    bool trailing = EndsWithSeparator(path);
    std::vector<std::string_view> kept;
    for (std::string_view e : Elements(path)) {
        if (e == ".")
            continue;
        if (e == "..") {
            if (!kept.empty() && kept.back() != "..")
                kept.pop_back();
            else if (!absolute)
                kept.push_back(e);  // a relative path may climb above its start
            continue;
        }
        kept.push_back(e);
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i)
            out += '/';
        out += kept[i];
    }
    if (trailing && !kept.empty())
        out += '/';
    if (out.empty())
        out = ".";
    return Text(out);
}

CString WithoutChars(const char* text, std::string_view drop)
{
    std::string_view s(text ? text : "");
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = Cp932CharLength(s, i);
        if (!(len == 1 && drop.find(s[i]) != std::string_view::npos))
            out.append(s.substr(i, len));
        i += len;
    }
    return Text(out);
}

// ---------------------------------------------------------------- temporary folder

struct TempFolder {
    std::mutex mutex;
    std::string path;  // UTF-8, without a trailing "/"; empty until made
};

TempFolder& TheTempFolder()
{
    static TempFolder folder;
    return folder;
}

void RemoveTempFolderAtExit()
{
    TempFolder& t = TheTempFolder();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.path.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(t.path, ec);
    }
}

std::string MakeTempFolder()
{
    TempFolder& t = TheTempFolder();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (!t.path.empty())
        return t.path;
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] == '/' ? base : "/tmp") + "/vanta-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))  // made with mode 0700
        return {};
    t.path = name.data();
    static bool registered = false;
    if (!registered) {
        registered = true;
        std::atexit(RemoveTempFolderAtExit);
    }
    return t.path;
}

bool IsTextByte(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0x7F); }

}  // namespace

CString CmxAdjustPathSeparator(const char* path, bool add)
{
    CString p(path);
    std::string_view s = View(p);
    if (s.empty() || s == "/")
        return p;
    if (add)
        return EndsWithSeparator(s) ? p : p + "/";
    return EndsWithSeparator(s) ? Text(s.substr(0, s.size() - 1)) : p;
}

CString CmxCombinePath(const char* folder, const char* file)
{
    std::string_view dir(folder ? folder : "");
    std::string_view name(file ? file : "");
    if (IsSeparatorAt(name, 0) || dir.empty())
        return Canonical(name);
    if (name.empty())
        return Canonical(dir);
    std::string joined(dir);
    if (!EndsWithSeparator(dir))
        joined += '/';
    joined += name;
    return Canonical(joined);
}

CString CmxGetDirectoryName(const char* path, bool addSeparator)
{
    std::string_view s(path ? path : "");
    std::size_t sep = LastSeparator(s);
    CString dir;
    if (sep == 0)
        dir = "/";
    else if (sep != std::string_view::npos)
        dir = Text(s.substr(0, sep));
    return addSeparator ? CmxAdjustPathSeparator(dir, true) : dir;
}

CString CmxGetFileName(const char* path)
{
    std::string_view s(path ? path : "");
    std::string_view body = s;
    if (EndsWithSeparator(body) && body.size() > 1)
        body.remove_suffix(1);
    std::size_t sep = LastSeparator(body);
    if (sep == std::string_view::npos || body == "/")
        return Text(s);
    return Text(s.substr(sep + 1));
}

CString CmxRemoveDuplicateExtension(const char* path, const char* extension)
{
    CString result(path);
    CString ext(extension);
    if (result.IsEmpty() || ext.IsEmpty())
        return result;
    if (ext.GetAt(0) != '.')
        ext = "." + ext;
    CString twice = ext + ext;
    for (;;) {
        std::string_view s = View(result);
        std::size_t n = static_cast<std::size_t>(twice.GetLength());
        if (s.size() < n || !Cp932IsCharBoundary(s, s.size() - n) ||
            Text(s.substr(s.size() - n)).CompareNoCase(twice) != 0)
            break;
        result = Text(s.substr(0, s.size() - static_cast<std::size_t>(ext.GetLength())));
    }
    return result;
}

int CmxGetModulePath(CString& path, short mode)
{
    std::string file;
    if (!ProcessModuleFileName(file)) {
        path.Empty();
        return 0;
    }
    std::size_t sep = LastSeparator(file);
    if (sep == std::string::npos)
        return 1;
    if (mode == 1)
        path = sep == 0 ? CString("/") : Text(std::string_view(file).substr(0, sep));
    else if (mode == 0)
        path = Text(std::string_view(file).substr(0, sep + 1));
    return 1;
}

CString CmxGetTempPath()
{
    std::string os = MakeTempFolder();
    std::string text;
    if (os.empty() || !Utf8ToCp932(os, text))
        return CString();
    return Text(text + "/");
}

CString CmxGetSecurityTempPath(const char* name)
{
    CString temp = CmxGetTempPath();
    if (temp.IsEmpty())
        return temp;
    CString path;
    path.Format("%s%s.{2559a1f2-21d7-11d4-bdaf-00c04f60b9f0}/", temp.GetString(), name ? name : "");
    std::string os;
    if (Cp932ToUtf8(View(path), os))
        ::mkdir(os.c_str(), 0700);  // an existing folder is fine
    return path;
}

void CmxRemoveAllTempFiles()
{
    TempFolder& t = TheTempFolder();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (t.path.empty())
        return;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(t.path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(it->path(), removeError);
    }
}

CString zCustomFileName(const char* text) { return WithoutChars(text, "\"*/:<>?\\|"); }

CString zCustomFileNameForExcel(const char* text) { return WithoutChars(text, "\"*/:<>?\\|[]"); }

int IsTextFile(const char* fileName)
{
    std::string os;
    if (!fileName || !Cp932ToUtf8(fileName, os))
        return 2;
    int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 2;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return 2;
    }
    unsigned char buf[65536];
    bool any = false;
    int lead = -1;  // a lead byte waiting for its pair from the next read
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            ::close(fd);
            return 2;
        }
        if (n == 0)
            break;
        any = true;
        for (ssize_t i = 0; i < n; ++i) {
            unsigned char c = buf[i];
            if (lead >= 0) {
                const char pair[2] = {static_cast<char>(lead), static_cast<char>(c)};
                lead = -1;
                if (Cp932IsValid(std::string_view(pair, 2)))
                    continue;  // a whole double-byte character
                // Not a trail byte: the lead byte stands alone (it is a text
                // byte) and this byte is judged on its own.
            }
            if (Cp932IsLeadByte(c)) {
                lead = c;
                continue;
            }
            if (!IsTextByte(c)) {
                ::close(fd);
                return 1;
            }
        }
    }
    ::close(fd);
    return any ? 0 : 1;
}
