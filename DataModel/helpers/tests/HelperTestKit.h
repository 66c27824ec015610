// Fixtures of the helper tests: a registry emptied for each test (from the
// field-object test kit), repeating text rows, a settings folder of the test's
// own and an installed text catalogue.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "fields/IDObject.h"
#include "fields/tests/FieldTestKit.h"
#include "DataModel/helpers/RvChoiceList.h"
#include "platform/l10n/L10n.h"

namespace helpertest {

// The bytes of a text, embedded NULs included.
inline std::string S(const CString& s) { return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength())); }

// One row of a table of lists and their expected row counts.
struct ListSize {
    const char* name;
    const TRvxSentakuTbl* list;
    int rows;
};

inline std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// The bytes of a text as hex pairs, so that a failure shows what differs.
inline std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A repeating text item, as the dialogs' list items are.
class TextRows : public CIDInputString {
public:
    explicit TextRows(int id) : CIDInputString(-1) { IDEntry(id, nullptr); }

protected:
    int SetIsGrowType() override { return 1; }

private:
    CIDObject* CreateIDObject() override { return new TextRows(GetID()); }
};

// A folder of settings files named by VANTA_SETTINGS_DIR for one test.
class SettingsFolder {
public:
    SettingsFolder()
        : m_dir(std::filesystem::temp_directory_path() /
                ("vanta-rv52-helpers-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        ::setenv("VANTA_SETTINGS_DIR", m_dir.c_str(), 1);
    }
    ~SettingsFolder()
    {
        ::unsetenv("VANTA_SETTINGS_DIR");
        std::filesystem::remove_all(m_dir);
    }
    SettingsFolder(const SettingsFolder&) = delete;
    SettingsFolder& operator=(const SettingsFolder&) = delete;

    // Writes the machine root's file (UTF-8, the store's own format).
    void Machine(const std::string& text) const
    {
        std::ofstream(m_dir / "machine.settings", std::ios::binary) << text;
    }

private:
    std::filesystem::path m_dir;
};

// Installs a catalogue for the life of the object.
class InstalledCatalogue {
public:
    explicit InstalledCatalogue(const std::string& text)
        : m_file(std::filesystem::temp_directory_path() /
                 ("vanta-rv52-catalogue-" + std::to_string(::getpid()) + ".txt"))
    {
        std::ofstream(m_file, std::ios::binary) << text;
        L10nError error;
        installed = L10nInstallCatalogue(m_file.string(), &error);
        EXPECT_TRUE(installed) << error.Describe();
    }
    ~InstalledCatalogue()
    {
        L10nRemoveCatalogue();
        std::filesystem::remove(m_file);
    }
    InstalledCatalogue(const InstalledCatalogue&) = delete;
    InstalledCatalogue& operator=(const InstalledCatalogue&) = delete;

    bool installed = false;

private:
    std::filesystem::path m_file;
};

// The registry fixture, with rows of text and amounts at hand.
class Items : public fieldtest::Registry {
protected:
    TextRows* Texts(int id) { return Make(std::make_unique<TextRows>(id)); }
    // A single amount item holding value (null when value is empty).
    fieldtest::InputItem* Number(int id, const char* value)
    {
        fieldtest::InputItem* item = Input(id);
        if (value)
            CIDObject::zSetBCDValue(id, 0, CCmxIsValueBCD(value));
        return item;
    }
    static std::string TextAt(int id, int row)
    {
        return fieldtest::Str(CIDObject::zGetStringValue(id, row));
    }
};

} // namespace helpertest
