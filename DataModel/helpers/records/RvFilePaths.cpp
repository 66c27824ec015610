#include "DataModel/helpers/records/RvFilePaths.h"

#include "DataModel/helpers/records/RvCustomMode.h"

#include "platform/process/DataFolder.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp932.h"
#include "platform/text/Convert.h"
#include "platform/ui/UiHost.h"

#include <algorithm>
#include <dirent.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kBusiness[] = "SYOTOKU";
constexpr char kProduct[] = "Rv52";
constexpr char kSeparator = '/';

std::string_view View(const CString& s)
{
    return std::string_view(static_cast<const char*>(s), static_cast<std::size_t>(s.GetLength()));
}

// True when the last character (by the CP932 walk) is the separator.
bool EndsWithSeparator(std::string_view s)
{
    if (s.empty())
        return false;
    std::size_t last = Cp932CharStart(s, s.size() - 1);
    return last == s.size() - 1 && s[last] == kSeparator;
}

// A folder value of the settings, ready to be followed by another part.
CString Folder(const CString& value, RvLeadingSeparator leading) { return RvxAdjustFolderPath(value, leading, true); }

// The string value, or "" when it is missing.
CString ReadString(const CSettingsKey& key, const char* subkey, const char* name)
{
    CString value;
    if (!key.GetString(subkey, name, value))
        value.Empty();
    return value;
}

// "CurrentFolder" with its "/" at the end (its leading "/" is the root of an
// absolute folder and stays).
CString CurrentFolder(const CSettingsKey& key)
{
    return Folder(ReadString(key, nullptr, "CurrentFolder"), RvLeadingSeparator::Keep);
}

// CurrentFolder + the resource folder; empty when the key does not open.
CString ResourceFolder(const char* name)
{
    CSettingsKey key;
    if (!key.Open(kBusiness, kProduct))
        return CString();
    return CurrentFolder(key) + Folder(ReadString(key, "Resource", name), RvLeadingSeparator::Remove);
}

int StoreResourceFolder(const char* name, CString* path)
{
    CString folder = ResourceFolder(name);
    if (path)
        *path = folder;
    return 1;
}

// CurrentFolder + a file value of "Resource" as stored.
int ResourceFile(const char* name, CString* path)
{
    if (!path)
        return 0;
    CSettingsKey key;
    if (!key.Open(kBusiness, kProduct))
        return 0;
    CString result = CurrentFolder(key);
    CString file;
    if (key.GetString("Resource", name, file))
        result += file;
    *path = result;
    return 1;
}

// program folder + name; the bare name without a program folder.
int ProgramFile(const CString& name, CString* path)
{
    CString folder;
    if (!RvxGetProgramFilePath(&folder))
        folder.Empty();
    if (path)
        *path = folder + name;
    return 1;
}

// "*" any run of characters, "?" one character; CP932 characters are whole.
bool Matches(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        if (p < pattern.size()) {
            std::size_t pl = Cp932CharLength(pattern, p);
            std::size_t nl = Cp932CharLength(name, n);
            if ((pl == 1 && pattern[p] == '?') || pattern.substr(p, pl) == name.substr(n, nl)) {
                p += pl;
                n += nl;
                continue;
            }
        }
        if (starP == std::string_view::npos)
            return false;
        starN += Cp932CharLength(name, starN);
        n = starN;
        p = starP;
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

CRvFolderPicker* g_picker = nullptr;

}  // namespace

CString RvxAdjustFolderPath(const char* path, RvLeadingSeparator leading, bool trailing)
{
    CString result(path ? path : "");
    if (result.IsEmpty())
        return result;
    if (leading == RvLeadingSeparator::Add && result[0] != kSeparator)
        result = CString(kSeparator) + result;
    else if (leading == RvLeadingSeparator::Remove && result[0] == kSeparator)
        result = result.Mid(1);
    std::string_view s = View(result);
    if (trailing) {
        if (!s.empty() && !EndsWithSeparator(s))
            result += kSeparator;
    } else if (s.size() > 1 && EndsWithSeparator(s)) {
        result = result.Left(result.GetLength() - 1);
    }
    return result;
}

namespace {

int ProgramFilePath(const char* installedFolder, CString* path)
{
    CSettingsKey key;
    const bool opened = key.Open(kBusiness, kProduct);
    CString program;
    if (opened && key.GetString(nullptr, "ProgramFolder", program)) {
        *path = CurrentFolder(key) + Folder(program, RvLeadingSeparator::Remove);
        return 1;
    }
    // No program folder in the settings: an installed program's files are in
    // its data folder (a name the system's texts cannot hold is not used).
    std::string installed;
    if (installedFolder && *installedFolder && Utf8ToCp932(installedFolder, installed)) {
        *path = Folder(CString(installed.c_str()), RvLeadingSeparator::Keep);
        return 1;
    }
    if (!opened)
        return 0;
    *path = CurrentFolder(key);
    return 1;
}

// The program folder found during a recalculation, for the run's further
// questions (the tax-office lists ask for it at every calculation of their
// items): the settings are read once for the run.
struct ProgramFolderOfRun {
    unsigned run = 0;
    std::string installed;
    int found = 0;
    CString path;
};

}  // namespace

int RvxGetProgramFilePathFrom(const char* installedFolder, CString* path)
{
    if (!path)
        return 0;
    static ProgramFolderOfRun held;
    const unsigned run = RvxCalcRunSerial();
    const std::string installed = installedFolder ? installedFolder : "";
    if (run == 0 || run != held.run || installed != held.installed) {
        held.found = ProgramFilePath(installedFolder, &held.path);
        held.run = run;
        held.installed = installed;
    }
    if (held.found)
        *path = held.path;
    return held.found;
}

int RvxGetProgramFilePath(CString* path)
{
    std::string installed;
    if (!ProcessInstalledDataFolder(installed))
        installed.clear();
    return RvxGetProgramFilePathFrom(installed.c_str(), path);
}

CString RvxGetProgramFilePath()
{
    CString path;
    if (!RvxGetProgramFilePath(&path))
        path.Empty();
    return path;
}

int RvxGetResFilePath(RvxResType kind, CString* path)
{
    return StoreResourceFolder(kind == RVX_RES_VIEW ? "ViewFolder" : "PrintFolder", path);
}

int RvxGetMappingResFolderPath(CString* path) { return StoreResourceFolder("MappingFolder", path); }

CString RvxGetMappingResFolderPath() { return ResourceFolder("MappingFolder"); }

int RvxGetDownloadFolderPath(CString* path) { return StoreResourceFolder("DownloadFolder", path); }

int RvxGetExcelResFolderPath(CString* path) { return StoreResourceFolder("ExcelFolder", path); }

int RvxGetLangFilePath(CString* path) { return ResourceFile("LanguageConversionFilePath", path); }

int RvxGetCoverLetterModelFilePath(RvxCoverLetterType kind, CString* path)
{
    static const char* const names[] = {"CoverLetter01FilePath", "CoverLetter02FilePath", "FilingInstructionENFilePath",
                                        "FilingInstructionJPFilePath", "AcknowledgedCopyFilePath"};
    if (kind < 0 || kind >= static_cast<int>(std::size(names))) {
        // No value of that name: the folder alone, as for a missing value.
        if (!path)
            return 0;
        CSettingsKey key;
        if (!key.Open(kBusiness, kProduct))
            return 0;
        *path = CurrentFolder(key);
        return 1;
    }
    return ResourceFile(names[kind], path);
}

int RvxGetCoverLetterUtilityFilePath(CString* path) { return ProgramFile("Tornavex.exe", path); }

int RvxGetCoverLetterAddressListFilePath(CString* path) { return ProgramFile("TaxOfficeAddressList.toa", path); }

int RvxGetHelpFileName(CString* path) { return ProgramFile(CString("Rv52") + ".chm", path); }

int RvxGetMapFileName(RvxMapType kind, CString* path)
{
    static const char* const names[] = {"Screen.map", "Print.map", "Data.map"};
    CString name("Rv52");
    if (kind >= 0 && kind < static_cast<int>(std::size(names)))
        name += names[kind];
    return ProgramFile(name, path);
}

int RvxGetCSVFileName(RvxCsvType kind, CString* path)
{
    CString name("Rv52");
    if (kind == RVX_CSV_CO)
        name += "CO.csv";
    return ProgramFile(name, path);
}

int RvxGetXMLFileName(RvxXMLType kind, CString* path)
{
    static const char* const names[] = {"CommonDataConvInf.xml",  "ImportExportInfo.xml", "ProcCreateNewDataInfo.xml",
                                        "ImportExportKjInfo.xml", "ProcReplace.xml",      "ProcKmnExlExp.xml",
                                        "ProcKmnExlExpFTax02.xml"};
    CString name("Rv52");
    if (kind >= 0 && kind < static_cast<int>(std::size(names)))
        name += names[kind];
    return ProgramFile(name, path);
}

CString RvxGetOEMDataConvExe(const CString& name)
{
    CSettingsKey key;
    if (!key.Open(kBusiness, kProduct))
        return CString();
    return ReadString(key, "Debug", name);
}

int RvxGetFileList(const char* folder, CStringArray& names, const char* pattern)
{
    names.RemoveAll();
    CString dirPath = RvxAdjustFolderPath(folder, RvLeadingSeparator::Keep, true);
    if (dirPath.IsEmpty())
        dirPath = "./";
    std::string dirUtf8;
    if (!Cp932ToUtf8(View(dirPath), dirUtf8))
        return 0;
    DIR* dir = ::opendir(dirUtf8.c_str());
    if (!dir)
        return 0;
    std::string_view pat = pattern ? std::string_view(pattern) : std::string_view("*");
    std::vector<std::pair<std::string, bool>> found;  // CP932 name, is a directory
    while (dirent* entry = ::readdir(dir)) {
        std::string utf8Name = entry->d_name;
        if (utf8Name == "." || utf8Name == "..")
            continue;
        std::string name;
        if (!Utf8ToCp932(utf8Name, name))
            continue;  // a name the system's texts can not hold
        if (!Matches(name, pat))
            continue;
        struct stat st {};
        bool isDir = ::stat((dirUtf8 + utf8Name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
        found.emplace_back(std::move(name), isDir);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    for (const auto& [name, isDir] : found)
        if (!isDir)
            names.Add(CString(name.c_str()));
    return found.empty() ? 0 : 1;
}

void RvxSetFolderPicker(CRvFolderPicker* picker) { g_picker = picker; }

UINT RvxOpenFolderSelectDlg(std::uint64_t parent, const char* title, const char* initialFolder, CString& folder,
                            DWORD flags)
{
    if (!g_picker)
        return IDCANCEL;
    RvFolderPickRequest request;
    request.parent = parent;
    request.hasTitle = title != nullptr;
    request.title = title ? title : "";
    request.initialFolder = initialFolder ? initialFolder : "";
    request.flags = flags;
    CString chosen;
    UINT result = g_picker->Pick(request, chosen);
    if (result == IDOK)
        folder = RvxAdjustFolderPath(chosen, RvLeadingSeparator::Keep, true);
    return result;
}

UINT RvxOpenFolderSelectDlg(std::uint64_t parent, const char* initialFolder, CString& folder, DWORD flags)
{
    if (!g_picker)
        return IDCANCEL;
    RvFolderPickRequest request;
    request.parent = parent;
    request.initialFolder = initialFolder ? initialFolder : "";
    request.flags = flags;
    CString chosen;
    UINT result = g_picker->Pick(request, chosen);
    if (result == IDOK)
        folder = RvxAdjustFolderPath(chosen, RvLeadingSeparator::Keep, true);
    return result;
}

CString RvxGetComputerName()
{
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return CString();
    std::string name(buffer);
    // Like the 16-byte buffer of the system call: at most 15 bytes.
    if (name.size() > 15)
        name.resize(15);
    return CString(name.c_str());
}
