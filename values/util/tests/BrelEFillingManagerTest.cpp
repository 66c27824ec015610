#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/process/Process.h"
#include "values/util/BrelEFillingManager.h"
#include "values/util/tests/SettingsFolder.h"

namespace fs = std::filesystem;

namespace {

class EFilling : public CBrelEFillingManager {
public:
    using CBrelEFillingManager::GetProgramFolder;
};

// The e-filing product's settings and program folder; the list program is a
// recorder.
class EFillingProduct : public SettingsFolder {
protected:
    void Install(const std::string& dataValues = "")
    {
        WriteSettings("[EFILLING\\Tk74]\nstring \"CurrentFolder\" = \"" + (dir / "ef").string() +
                      "\"\nstring \"ProgramFolder\" = \"bin\"\n" + dataValues);
        Write(dir / "ef" / "bin" / "Tk74", "#!/bin/sh\n");
        Write(dir / "ef" / "bin" / "Tk74.version", "ProductVersion=3.1.0.42\n");
        WriteRecorder(dir / "ef" / "bin" / "Quelda");
    }
    std::string Arguments() const { return StartedWith(dir / "ef" / "bin" / "Quelda"); }
};

TEST_F(EFillingProduct, NotInstalled)
{
    EFilling manager;
    EXPECT_EQ(std::string(manager.GetProgramFolder()), "");
    EXPECT_EQ(manager.GetIsInstall(), 0);
    EXPECT_EQ(std::string(manager.GetDefaultServer()), "");
    EXPECT_EQ(std::string(manager.GetDefaultDatabase()), "");
    EXPECT_EQ(std::string(manager.GetProductVersion().GetVersion()), "-1.-1.-1.-1");
    EXPECT_EQ(manager.GetDatabaseVersion(), -1);
    EXPECT_EQ(CBrelEFillingManager::ExecuteDLIST(0x1234, 2, "ABC"), 0);

    // A key without the program file, or without ProgramFolder, is no installation.
    WriteSettings("[EFILLING\\Tk74]\nstring \"CurrentFolder\" = \"" + (dir / "ef").string() +
                  "\"\nstring \"ProgramFolder\" = \"bin\"\n");
    EXPECT_EQ(manager.GetIsInstall(), 0);
    fs::create_directories(dir / "ef" / "bin" / "Tk74");  // a folder is no program file
    EXPECT_EQ(manager.GetIsInstall(), 0);
    WriteSettings("[EFILLING\\Tk74]\nstring \"CurrentFolder\" = \"" + (dir / "ef").string() + "\"\n");
    EXPECT_EQ(std::string(manager.GetProgramFolder()), "");
}

TEST_F(EFillingProduct, InstalledProductFacts)
{
    // The settings file is UTF-8; the program reads its texts as CP932.
    Install(
        reinterpret_cast<const char*>(u8"[EFILLING\\Tk74\\Data]\nstring \"DefSelectServer\" = \"local\"\nstring "
                                      u8"\"DefSelectDatabase\" = \"事務所\"\n"));
    EFilling manager;
    EXPECT_EQ(std::string(manager.GetProgramFolder()), (dir / "ef" / "bin").string());
    EXPECT_EQ(manager.GetIsInstall(), 1);
    EXPECT_EQ(std::string(manager.GetDefaultServer()), "local");
    EXPECT_EQ(std::string(manager.GetDefaultDatabase()), "事務所");
    EXPECT_EQ(std::string(manager.GetProductVersion().GetVersion()), "3.1.0.42");
    EXPECT_EQ(manager.GetDatabaseVersion(), 42);

    fs::remove(dir / "ef" / "bin" / "Tk74.version");
    EXPECT_EQ(manager.GetDatabaseVersion(), -1);
}

TEST_F(EFillingProduct, ListProgramGetsTheRequestAsOneArgument)
{
    Install();
    struct Case {
        UiWindowId owner;
        unsigned kind;
        const char* text;
        std::string arguments;
    } cases[] = {
        {0x1234, 2, "ABC", "1\n4660,2,ABC\n"},
        {0, 0, "", "1\n0,0,\n"},
        {0, 1, nullptr, "1\n0,1,\n"},
        // Blanks, quotes and shell syntax stay inside the one argument.
        {7, 3, "a b \"c\" $(touch x); `id` > y", "1\n7,3,a b \"c\" $(touch x); `id` > y\n"},
        {0x500000001ULL, 4294967295u, "x", "1\n21474836481,4294967295,x\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        ASSERT_EQ(CBrelEFillingManager::ExecuteDLIST(c.owner, c.kind, c.text), 1) << ProcessLastError();
        EXPECT_EQ(Arguments(), c.arguments);
    }
    EXPECT_FALSE(fs::exists(dir / "ef" / "bin" / "x"));

    fs::remove(dir / "ef" / "bin" / "Quelda");
    EXPECT_EQ(CBrelEFillingManager::ExecuteDLIST(1, 1, "ABC"), 0);
}

}  // namespace
