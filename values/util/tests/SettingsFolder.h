// Test fixture of the holiday, e-filing and cloud-service tests: a scratch
// folder of the test's own that also holds the settings files
// (VANTA_SETTINGS_DIR), and programs that record how they were started.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("vanta-values-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ::setenv("VANTA_SETTINGS_DIR", dir.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VANTA_SETTINGS_DIR");
        std::filesystem::remove_all(dir);
    }

    static void Write(const std::filesystem::path& p, const std::string& bytes)
    {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    static std::string Read(const std::filesystem::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The user settings file; its text is UTF-8.
    void WriteSettings(const std::string& text) const { Write(dir / "user.settings", text); }

    // An executable script that writes its argument count and its arguments,
    // one a line, to "<program>.args" when it is started.
    static void WriteRecorder(const std::filesystem::path& program)
    {
        Write(program, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.tmp\" && /bin/mv \"$0.tmp\" \"$0.args\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // What the recorder was started with (waiting up to 5 seconds for it);
    // empty when it was not started. The record is removed.
    static std::string StartedWith(const std::filesystem::path& program, int waitMs = 5000)
    {
        const std::filesystem::path args = program.string() + ".args";
        for (int waited = 0; waited < waitMs && !std::filesystem::exists(args); waited += 10)
            ::usleep(10000);
        std::string text = Read(args);
        std::filesystem::remove(args);
        return text;
    }

    std::filesystem::path dir;
};
