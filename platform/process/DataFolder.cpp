#include "platform/process/DataFolder.h"

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#ifndef VANTA_DATA_FROM_BIN
#define VANTA_DATA_FROM_BIN "../share/vanta"
#endif

std::string ProcessExeFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return "./";
    const std::string path(buffer, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

bool ProcessInstalledDataFolder(std::string& folder)
{
    return ProcessInstalledDataFolderOf(ProcessExeFolder(), folder);
}

bool ProcessInstalledDataFolderOf(const std::string& programFolder, std::string& folder)
{
    if (programFolder.empty())
        return false;
    const std::string candidate = programFolder + (programFolder.back() == '/' ? "" : "/") + VANTA_DATA_FROM_BIN;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    // The folder's own name, without the ".." of the way there.
    char resolved[PATH_MAX];
    folder = ::realpath(candidate.c_str(), resolved) ? std::string(resolved) : candidate;
    folder += "/";
    return true;
}

std::string ProcessDataFolder()
{
    std::string folder;
    if (ProcessInstalledDataFolder(folder))
        return folder;
    return ProcessExeFolder();
}
