#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "interchange/tests/CmTxImportTestKit.h"
#include "platform/settings/Settings.h"
#include "values/util/CmxFileUtil.h"

namespace {

using namespace pelluxtest;

// A converter that notes its arguments and working folder beside itself,
// copies payload.xml to the file named by its fourth field and ends with the
// status in exit.txt.
const char kConverter[] =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$here/args.txt\"\n"
    "case \"$1\" in *,fd:3) cat <&3 > \"$here/key.txt\" ;; esac\n"
    "tr '\\0' ' ' < /proc/$$/cmdline > \"$here/cmdline.txt\"\n"
    "pwd > \"$here/cwd.txt\"\n"
    "file=$(printf '%s' \"$1\" | cut -d, -f4)\n"
    "cp \"$here/payload.xml\" \"$file\" 2>/dev/null\n"
    "exit $(cat \"$here/exit.txt\")\n";

class Converter : public ImportEnv {
protected:
    void SetUp() override
    {
        ImportEnv::SetUp();
        std::filesystem::create_directories(folder.PathOf("bin"));
        folder.Write("bin/payload.xml", Head().Xml());
        folder.Write("bin/exit.txt", "0");
        program = folder.Write("bin/conv.sh", kConverter);
        ::chmod(program.c_str(), 0700);
        import = std::make_unique<TestImport>(nullptr, map.c_str());
        import->SetFunctionID(7);
        import->SetProgramPath(program.c_str());
    }
    std::string Args() { return TempFolder::Read(folder.PathOf("bin/args.txt")); }
    std::string program;
    std::unique_ptr<TestImport> import;
};

TEST_F(Converter, CommandLine)
{
    struct Case {
        const char* name;
        int keycode;
        const char* server;
        const char* database;
        long dataKey;
        const char* tail;  // after "77,1025,7,<file>"
    };
    const Case cases[] = {
        {"plain: four fields", 0, "srv", "db", 5, ""},
        {"record of the data model", 1, "srv", "db", 5, ",srv,db,5"},
        {"data key 0 leaves the database fields out", 1, "srv", "db", 0, ""},
        {"no server leaves them out", 1, "", "db", 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        import->SetKeycode(c.keycode);
        import->server = c.server;
        import->database = c.database;
        import->dataKey = c.dataKey;
        ASSERT_EQ(import->CreateXMLFile(), 1);
        const std::string file = Str(import->GetXMLFileName());
        EXPECT_EQ(file, Str(CmxGetSecurityTempPath("PFX")) + "PFXTEMP7.XML");
        EXPECT_EQ(Args(), "77,1025,7," + file + c.tail + "\n");
        EXPECT_EQ(TempFolder::Read(folder.PathOf("bin/cwd.txt")), folder.PathOf("bin") + "\n");
    }
}

TEST_F(Converter, EncryptedRunPassesAFreshKey)
{
    import->SetEncryption(1);
    ASSERT_EQ(import->CreateXMLFile(), 1);
    const std::string file = Str(import->GetXMLFileName());
    EXPECT_EQ(file.substr(file.size() - 16), "PFXTEMP7.XML.TZE");
    const std::string args = Args();
    const std::string key = Str(import->GetEncryptionKey().ToBase64String());
    EXPECT_EQ(key.size(), 44u);
    // The key is read from descriptor 3: the command line (the process list
    // of every local user) names only the descriptor.
    EXPECT_EQ(args, "77,1025,7," + file + ",fd:3\n");
    EXPECT_EQ(TempFolder::Read(folder.PathOf("bin/key.txt")), key + "\n");
    const std::string cmdline = TempFolder::Read(folder.PathOf("bin/cmdline.txt"));
    EXPECT_NE(cmdline.find(",fd:3"), std::string::npos) << cmdline;
    EXPECT_EQ(cmdline.find(key), std::string::npos) << cmdline;
    ASSERT_EQ(import->CreateXMLFile(), 1);
    EXPECT_NE(Str(import->GetEncryptionKey().ToBase64String()), key);
}

TEST_F(Converter, ExitStatusAndTemporaryFiles)
{
    // Success: the file is there until it has been read, then removed.
    ASSERT_EQ(import->CreateXMLFile(), 1);
    EXPECT_EQ(import->IsTempFile(), 1);
    const std::string file = Str(import->GetXMLFileName());
    EXPECT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(import->ReadXMLFile(), 1);
    EXPECT_EQ(import->IsTempFile(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(windows.windowLog.front(), "front 77");

    // A cancel or failure (status 2): 0, the file removed, the parent enabled.
    folder.Write("bin/exit.txt", "2");
    windows.windowLog.clear();
    EXPECT_EQ(import->CreateXMLFile(), 0);
    EXPECT_EQ(import->IsTempFile(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(windows.windowLog, (std::vector<std::string>{"front 77", "enable 77"}));
}

TEST_F(Converter, ProgramPathRefused)
{
    const std::string plain = folder.Write("bin/notexec.sh", kConverter);
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"relative", "bin/conv.sh"},
        {"not executable", plain},
        {"missing", folder.PathOf("bin/none")},
        {"a folder", folder.PathOf("bin")},
        {"empty", ""},
    };
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder.PathOf("bin/args.txt"));
        import->SetProgramPath(c.path.c_str());
        windows.windowLog.clear();
        EXPECT_EQ(import->CreateXMLFile(), 0);
        EXPECT_EQ(import->errMsgCalls, ++calls);
        EXPECT_EQ(windows.windowLog, std::vector<std::string>{"enable 77"});
        EXPECT_FALSE(std::filesystem::exists(folder.PathOf("bin/args.txt")));
    }
}

TEST_F(Converter, FileDialog)
{
    WriteSettings("[SYOTOKU\\PFX\\Data]\nstring \"DefImportExportFolder\" = \"/start/here/\"\n");
    // Cancel: 0 and the setting unchanged.
    EXPECT_EQ(import->SelectXMLFile(), 0);
    ASSERT_EQ(windows.fileRequests.size(), 1u);
    EXPECT_EQ(Str(windows.fileRequests[0].initialFolder), "/start/here/");
    EXPECT_EQ(windows.fileRequests[0].flags, 0x1004u);
    EXPECT_EQ(Str(windows.fileRequests[0].title), Str(CString("データインポート")));

    windows.fileAnswer = "/chosen/folder/in.XML";
    EXPECT_EQ(import->SelectXMLFile(), 1);
    EXPECT_EQ(Str(import->GetXMLFileName()), "/chosen/folder/in.XML");
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "PFX"));
    CString folderSetting;
    ASSERT_TRUE(key.GetString("Data", "DefImportExportFolder", folderSetting));
    EXPECT_EQ(Str(folderSetting), "/chosen/folder/");
}

}  // namespace
