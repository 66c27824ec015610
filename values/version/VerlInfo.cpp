// Product version information library. Quorra links against it.
#include "values/version/VerlInfo.h"

#include "platform/process/DataFolder.h"
#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

const char kModule[] = "Verlan";
const char kNoVersion[] = "指定されたファイルのファイルバージョン情報が取得できませんでした。";
const char kNoProgramPath[] = "レジストリからプログラムパスが取得できませんでした。";
const char kNoRunningPath[] = "実行中APのファイルパスが取得できませんでした。";

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "a.b.c.d", each part a whole number 0-65535.
bool ParseVersion(std::string_view text, CVerlProductVersion& out)
{
    int parts[4];
    for (int n = 0; n < 4; ++n) {
        if (n > 0) {
            if (text.empty() || text.front() != '.')
                return false;
            text.remove_prefix(1);
        }
        long value = 0;
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + (text[digits] - '0');
            if (value > 65535)
                return false;
            ++digits;
        }
        if (digits == 0)
            return false;
        parts[n] = static_cast<int>(value);
        text.remove_prefix(digits);
    }
    if (!text.empty())
        return false;
    out = CVerlProductVersion(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

bool IsRegularFile(const std::string& osPath)
{
    struct stat st;
    return ::stat(osPath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The version file of a program file (the file system's name): beside it, or
// in the data folder of the installed tree whose bin folder holds it.
std::string VersionFileOf(const std::string& program)
{
    const std::string beside = program + ".version";
    if (IsRegularFile(beside))
        return beside;
    const std::size_t slash = program.rfind('/');
    std::string data;
    if (slash != std::string::npos && ProcessInstalledDataFolderOf(program.substr(0, slash + 1), data))
        return data + program.substr(slash + 1) + ".version";
    return beside;
}

// The product version of a program file from its version file; false when
// either file is missing or the version file holds no valid version.
bool ReadVersionFile(std::string_view path, CVerlProductVersion& out)
{
    std::string os;
    if (path.empty() || !Cp932ToUtf8(path, os) || !IsRegularFile(os))
        return false;
    std::ifstream in(VersionFileOf(os), std::ios::binary);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::string_view l = Trimmed(line);
        if (l.empty() || l.front() == '#')
            continue;
        std::size_t eq = l.find('=');
        if (eq == std::string_view::npos || Trimmed(l.substr(0, eq)) != "ProductVersion")
            continue;
        return ParseVersion(Trimmed(l.substr(eq + 1)), out);
    }
    return false;
}

// The C library's atoi, held at the ends of the int range instead of being
// undefined beyond them.
int WholeNumber(const CString& piece)
{
    errno = 0;
    long long v = std::strtoll(piece, nullptr, 10);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

CString CVerlProductVersion::GetVersion() const
{
    CString text;
    text.Format("%d.%d.%d.%d", m_nMajor, m_nMinor, m_nRelease, m_nBuild);
    return text;
}

namespace {

int Compare(const CVerlProductVersion& a, const CVerlProductVersion& b)
{
    const int left[] = {a.m_nMajor, a.m_nMinor, a.m_nRelease, a.m_nBuild};
    const int right[] = {b.m_nMajor, b.m_nMinor, b.m_nRelease, b.m_nBuild};
    for (int i = 0; i < 4; ++i)
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    return 0;
}

}  // namespace

int operator==(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) == 0; }
int operator!=(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) != 0; }
int operator<(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) < 0; }
int operator<=(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) <= 0; }
int operator>(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) > 0; }
int operator>=(const CVerlProductVersion& a, const CVerlProductVersion& b) { return Compare(a, b) >= 0; }

int CVerlInfo1::GetApProductVersion(const char* filePath, CVerlProductVersion& version)
{
    ClearCommErrorInfo();
    // A version file that is missing or holds no valid version is a failure:
    // the version is never reported read while it stays unset.
    if (!ReadVersionFile(filePath ? filePath : "", version)) {
        SetCommErrorInfo(kModule, __FILE_NAME__, __LINE__, kNoVersion, "ESP010");
        return 0;
    }
    return 1;
}

int CVerlInfo1::GetApProductVersion(const char* group, const char* program, CVerlProductVersion& version)
{
    ClearCommErrorInfo();
    CSettingsKey key;
    if (!key.Open(group, program))
        return 0;
    CString currentFolder, programFolder;
    key.GetString("", "CurrentFolder", currentFolder);
    key.GetString("", "ProgramFolder", programFolder);
    if (currentFolder.IsEmpty() || programFolder.IsEmpty()) {
        SetCommErrorInfo(kModule, __FILE_NAME__, __LINE__, kNoProgramPath, "ESP020");
        return 0;
    }
    CString path = AdjustPathSeparator(currentFolder) + AdjustPathSeparator(programFolder) + CString(program);
    return GetApProductVersion(path, version);
}

int CVerlInfo1::GetApProductVersion(CVerlProductVersion& version)
{
    ClearCommErrorInfo();
    std::string path;
    if (!ProcessModuleFileName(path)) {
        SetCommErrorInfo(kModule, __FILE_NAME__, __LINE__, kNoRunningPath, "ESP030");
        return 0;
    }
    return GetApProductVersion(path.c_str(), version);
}

int CVerlInfo1::GetCenterProductVersion(const char* group, const char* program, CVerlProductVersion& version)
{
    ClearCommErrorInfo();
    CString text;
    CSettingsKey key;
    if (key.Open(group, program))
        key.GetString("Debug", "CenterProductVersion", text);
    // Without a set value the update service would be asked; this platform
    // has none, so there is no published version.
    if (text.IsEmpty())
        return 0;
    int* parts[] = {&version.m_nMajor, &version.m_nMinor, &version.m_nRelease, &version.m_nBuild};
    int start = 0;
    for (int n = 0; n < 4; ++n) {
        int dot = text.Find('.', start);
        CString piece = dot < 0 ? text.Mid(start) : text.Mid(start, dot - start);
        *parts[n] = WholeNumber(piece);
        if (dot < 0)
            break;
        start = dot + 1;
    }
    return 1;
}

CString CVerlInfo1::AdjustPathSeparator(const char* path)
{
    CString result(path);
    std::string_view s(result.GetString(), static_cast<std::size_t>(result.GetLength()));
    if (s.empty())
        return result;
    // The last character, found by the CP932 walk: a trail byte is never taken
    // for a separator of its own.
    std::size_t last = Cp932CharStart(s, s.size() - 1);
    if (!(Cp932CharLength(s, last) == 1 && s[last] == '/'))
        result += '/';
    return result;
}

CString VerlVersionFilePath(const char* programFile)
{
    std::string os, cp932;
    if (!programFile || !Cp932ToUtf8(programFile, os))
        return CString(programFile ? programFile : "") + ".version";
    const std::string file = VersionFileOf(os);
    return CString(Utf8ToCp932(file, cp932) ? cp932.c_str() : file.c_str());
}

int VerlCreateInstance(CIDVERLAN id, CGrauderClass** object)
{
    if (id != CIDVERLAN_INFO1 || !object)
        return 0;
    *object = new CVerlInfo1();
    return 1;
}
