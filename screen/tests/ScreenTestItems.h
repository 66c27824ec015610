// Small pieces that the screen frame's tests share, with or without a
// display: a settings folder of the test's own and a row item of amounts.
#pragma once

#include "fields/IDObject.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace screentest {

// A settings folder under the temporary folder whose user settings hold the
// given text; VANTA_SETTINGS_DIR points to it while the object lives.
class CSettingsFolder {
public:
    CSettingsFolder(const char* name, const char* user)
        : m_dir(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        std::ofstream(m_dir / "user.settings", std::ios::binary) << user;
        ::setenv("VANTA_SETTINGS_DIR", m_dir.c_str(), 1);
    }
    ~CSettingsFolder()
    {
        ::unsetenv("VANTA_SETTINGS_DIR");
        std::filesystem::remove_all(m_dir);
    }
    CSettingsFolder(const CSettingsFolder&) = delete;
    CSettingsFolder& operator=(const CSettingsFolder&) = delete;

    // The user settings as they are now.
    std::string UserFile() const
    {
        std::ifstream in(m_dir / "user.settings", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path m_dir;
};

// A plain input amount that repeats: each new row is an object of its own.
class CRowAmount : public CIDInputNumber {
public:
    explicit CRowAmount(int id) : CIDInputNumber(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new CRowAmount(GetID()); }
};

}  // namespace screentest
