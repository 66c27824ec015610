#pragma once
// Shared fixtures of the link program's tests: a settings folder of its own,
// the program folder an export reads, an installed text catalogue.

#include "platform/l10n/L10n.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// The whole content of a file; empty when it cannot be read.
inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LinkSettingsFolder {
public:
    LinkSettingsFolder()
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("link_settings_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter()));
        std::filesystem::create_directories(m_dir);
        if (const char* before = std::getenv("VANTA_SETTINGS_DIR")) {
            m_hadBefore = true;
            m_before = before;
        }
        ::setenv("VANTA_SETTINGS_DIR", m_dir.c_str(), 1);
    }
    // The folder named before is named again.
    ~LinkSettingsFolder()
    {
        if (m_hadBefore)
            ::setenv("VANTA_SETTINGS_DIR", m_before.c_str(), 1);
        else
            ::unsetenv("VANTA_SETTINGS_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Writes the user root file (UTF-8 text of the settings format).
    void WriteUser(const std::string& text) { std::ofstream(m_dir / "user.settings", std::ios::binary) << text; }
    void WriteUser(const char8_t* text) { WriteUser(std::string(reinterpret_cast<const char*>(text))); }
    const std::filesystem::path& Dir() const { return m_dir; }

private:
    static int& Counter()
    {
        static int n = 0;
        return n;
    }
    std::filesystem::path m_dir;
    bool m_hadBefore = false;
    std::string m_before;
};

// Points the settings folder's current folder at itself and writes a program
// folder "prog" in it with the program and its version file, as an installed
// product has them: what the export reads for its SYSTEM part. The program
// folder is returned.
inline std::filesystem::path LinkInstallProgramFolder(LinkSettingsFolder& settings)
{
    const std::filesystem::path program = settings.Dir() / "prog";
    std::filesystem::create_directories(program);
    std::ofstream(program / "Rv52") << "";
    std::ofstream(program / "Rv52.version") << "ProductVersion=52.1.3.40\n";
    settings.WriteUser("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" + settings.Dir().string() +
                       "\"\nstring \"ProgramFolder\" = \"prog\"\n");
    return program;
}

// The item catalogue installed beside the running test program.
inline std::string LinkCatalogueBesideProgram()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    const std::string exe(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    return exe.substr(0, exe.rfind('/') + 1) + "Rv52Data.map";
}

// A text catalogue (UTF-8, the catalogue's own format) installed for the life
// of the object; Installed() is false when it was refused.
class LinkInstalledTexts {
public:
    explicit LinkInstalledTexts(const std::string& text)
        : m_file(std::filesystem::temp_directory_path() / ("link_texts_" + std::to_string(::getpid()) + ".txt"))
    {
        std::ofstream(m_file, std::ios::binary) << text;
        m_installed = L10nInstallCatalogue(m_file.string());
    }
    explicit LinkInstalledTexts(const char8_t* text)
        : LinkInstalledTexts(std::string(reinterpret_cast<const char*>(text)))
    {
    }
    ~LinkInstalledTexts()
    {
        L10nRemoveCatalogue();
        std::error_code ec;
        std::filesystem::remove(m_file, ec);
    }
    LinkInstalledTexts(const LinkInstalledTexts&) = delete;
    LinkInstalledTexts& operator=(const LinkInstalledTexts&) = delete;
    bool Installed() const { return m_installed; }

private:
    std::filesystem::path m_file;
    bool m_installed = false;
};
