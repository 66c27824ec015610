#include "values/util/BrelEFillingManager.h"

#include "platform/process/Process.h"
#include "platform/settings/Settings.h"
#include "platform/text/Convert.h"
#include "values/util/CmxFileUtil.h"

#include <string>
#include <sys/stat.h>
#include <vector>

const char* const CBrelEFillingManager::Initial = "EFILLING";
const char* const CBrelEFillingManager::Prefix = "Tk74";
const char* const CBrelEFillingManager::ListProgram = "Quelda";

namespace {

CString ReadString(const char* subkey, const char* name)
{
    CSettingsKey key;
    CString value;
    if (key.Open(CBrelEFillingManager::Initial, CBrelEFillingManager::Prefix))
        key.GetString(subkey, name, value);
    return value;
}

bool IsRegularFile(const CString& path)
{
    std::string os;
    struct stat st {};
    return Cp932ToUtf8(path.GetString(), os) && ::stat(os.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

CString CBrelEFillingManager::GetProgramFolder()
{
    CSettingsKey key;
    if (!key.Open(Initial, Prefix))
        return CString();
    CString current, program;
    if (!key.GetString(nullptr, "CurrentFolder", current) || !key.GetString(nullptr, "ProgramFolder", program))
        return CString();
    return CmxCombinePath(current, program);
}

int CBrelEFillingManager::GetIsInstall() const
{
    CString folder = GetProgramFolder();
    return !folder.IsEmpty() && IsRegularFile(CmxCombinePath(folder, Prefix)) ? 1 : 0;
}

CString CBrelEFillingManager::GetDefaultServer() const { return ReadString("Data", "DefSelectServer"); }

CString CBrelEFillingManager::GetDefaultDatabase() const { return ReadString("Data", "DefSelectDatabase"); }

CVerlProductVersion CBrelEFillingManager::GetProductVersion() const
{
    CVerlProductVersion version;
    CGrauderClass* object = nullptr;
    if (!VerlCreateInstance(CIDVERLAN_INFO1, &object) || !object)
        return version;
    CVerlProductVersion read;
    if (static_cast<CVerlInfo1*>(object)->GetApProductVersion(Initial, Prefix, read))
        version = read;
    object->Release();
    return version;
}

int CBrelEFillingManager::GetDatabaseVersion() const
{
    CVerlProductVersion version = GetProductVersion();
    return version == CVerlProductVersion() ? -1 : version.m_nBuild;
}

int CBrelEFillingManager::ExecuteDLIST(UiWindowId owner, unsigned kind, const char* text)
{
    CString folder = GetProgramFolder();
    if (folder.IsEmpty())
        return 0;
    CString program = CmxCombinePath(folder, ListProgram);
    CString request;
    request.Format("%llu,%u,%s", static_cast<unsigned long long>(owner), kind, text ? text : "");
    // The request is one argument of the vector: no shell ever splits it.
    std::vector<std::string> argv = {std::string(program.GetString()), std::string(request.GetString())};
    return CChildProcess::Start(argv) ? 1 : 0;
}
