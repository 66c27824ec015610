// Folders and file names of the product, read from the settings store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DataModel/helpers/records/RvFilePaths.h"
#include "DataModel/tests/fixtures/HelperTestKit.h"
#include "platform/ui/UiHost.h"

using namespace helpertest;

namespace {

std::string Str(const CString& s) { return std::string(static_cast<const char*>(s), s.GetLength()); }

// "表" is 0x95 0x5C in CP932: its trail byte is the ASCII backslash.
TEST(FilePaths, AdjustFolderPathFollowsTheCharacters)
{
    struct Case {
        const char* path;
        RvLeadingSeparator leading;
        bool trailing;
        const char* expected;
    };
    const Case cases[] = {
        {"", RvLeadingSeparator::Remove, true, ""},
        {"/", RvLeadingSeparator::Keep, true, "/"},
        {"/", RvLeadingSeparator::Keep, false, "/"},
        {"Prog", RvLeadingSeparator::Remove, true, "Prog/"},
        {"/Prog", RvLeadingSeparator::Remove, true, "Prog/"},
        {"Prog/", RvLeadingSeparator::Remove, true, "Prog/"},
        {"/opt/apps", RvLeadingSeparator::Keep, true, "/opt/apps/"},
        {"opt/apps/", RvLeadingSeparator::Add, false, "/opt/apps"},
        {"/opt/apps/", RvLeadingSeparator::Add, false, "/opt/apps"},
        {"/データ表", RvLeadingSeparator::Keep, true, "/データ表/"},
        {"/データ表", RvLeadingSeparator::Keep, false, "/データ表"},
        {"/データ表/", RvLeadingSeparator::Keep, false, "/データ表"},
        {"C:\\Apps\\", RvLeadingSeparator::Keep, true, "C:\\Apps\\/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex(Str(RvxAdjustFolderPath(c.path, c.leading, c.trailing))), Hex(c.expected)) << c.path;
}

const char kMachine[] =
    "[SYOTOKU\\Rv52]\n"
    "string \"CurrentFolder\" = \"/opt/apps\"\n"
    "string \"ProgramFolder\" = \"/Prog\"\n"
    "[SYOTOKU\\Rv52\\Resource]\n"
    "string \"ViewFolder\" = \"View\"\n"
    "string \"PrintFolder\" = \"/Print/\"\n"
    "string \"MappingFolder\" = \"Map\"\n"
    "string \"DownloadFolder\" = \"Down\"\n"
    "string \"ExcelFolder\" = \"Excel\"\n"
    "string \"LanguageConversionFilePath\" = \"lang/en.txt\"\n"
    "string \"CoverLetter02FilePath\" = \"models/c2.docx\"\n"
    "string \"AcknowledgedCopyFilePath\" = \"ack.docx\"\n"
    "[SYOTOKU\\Rv52\\Debug]\n"
    "string \"Conv\" = \"/opt/conv/run\"\n";

TEST(FilePaths, FoldersAndFilesOfTheProduct)
{
    SettingsFolder folder;
    folder.Machine(kMachine);
    CString path = "untouched";
    struct Case {
        const char* what;
        int (*get)(CString*);
        const char* expected;
    };
    const Case cases[] = {
        {"program", [](CString* p) { return RvxGetProgramFilePath(p); }, "/opt/apps/Prog/"},
        {"view", [](CString* p) { return RvxGetResFilePath(RVX_RES_VIEW, p); }, "/opt/apps/View/"},
        {"print", [](CString* p) { return RvxGetResFilePath(RVX_RES_PRINT, p); }, "/opt/apps/Print/"},
        {"other resource kind", [](CString* p) { return RvxGetResFilePath(static_cast<RvxResType>(7), p); },
         "/opt/apps/Print/"},
        {"mapping", RvxGetMappingResFolderPath, "/opt/apps/Map/"},
        {"download", RvxGetDownloadFolderPath, "/opt/apps/Down/"},
        {"excel", RvxGetExcelResFolderPath, "/opt/apps/Excel/"},
        {"language file", RvxGetLangFilePath, "/opt/apps/lang/en.txt"},
        {"cover letter 2", [](CString* p) { return RvxGetCoverLetterModelFilePath(RVX_COVER_LETTER_02, p); },
         "/opt/apps/models/c2.docx"},
        {"acknowledged copy", [](CString* p) { return RvxGetCoverLetterModelFilePath(RVX_ACKNOWLEDGED_COPY, p); },
         "/opt/apps/ack.docx"},
        {"cover letter 1 missing", [](CString* p) { return RvxGetCoverLetterModelFilePath(RVX_COVER_LETTER_01, p); },
         "/opt/apps/"},
        {"utility", RvxGetCoverLetterUtilityFilePath, "/opt/apps/Prog/Tornavex.exe"},
        {"address list", RvxGetCoverLetterAddressListFilePath, "/opt/apps/Prog/TaxOfficeAddressList.toa"},
        {"help", RvxGetHelpFileName, "/opt/apps/Prog/Rv52.chm"},
        {"screen map", [](CString* p) { return RvxGetMapFileName(RVX_MAP_SCREEN, p); },
         "/opt/apps/Prog/Rv52Screen.map"},
        {"print map", [](CString* p) { return RvxGetMapFileName(RVX_MAP_PRINT, p); }, "/opt/apps/Prog/Rv52Print.map"},
        {"data map", [](CString* p) { return RvxGetMapFileName(RVX_MAP_DATA, p); }, "/opt/apps/Prog/Rv52Data.map"},
        {"other map", [](CString* p) { return RvxGetMapFileName(static_cast<RvxMapType>(3), p); },
         "/opt/apps/Prog/Rv52"},
        {"csv", [](CString* p) { return RvxGetCSVFileName(RVX_CSV_CO, p); }, "/opt/apps/Prog/Rv52CO.csv"},
        {"first xml", [](CString* p) { return RvxGetXMLFileName(RVX_XML_COMMON_DATA_CONV, p); },
         "/opt/apps/Prog/Rv52CommonDataConvInf.xml"},
        {"last xml", [](CString* p) { return RvxGetXMLFileName(RVX_XML_PROC_KMN_EXL_EXP_FTAX02, p); },
         "/opt/apps/Prog/Rv52ProcKmnExlExpFTax02.xml"},
    };
    for (const Case& c : cases) {
        path = "untouched";
        EXPECT_EQ(c.get(&path), 1) << c.what;
        EXPECT_EQ(Str(path), c.expected) << c.what;
    }
    EXPECT_EQ(Str(RvxGetProgramFilePath()), "/opt/apps/Prog/");
    EXPECT_EQ(Str(RvxGetMappingResFolderPath()), "/opt/apps/Map/");
    EXPECT_EQ(Str(RvxGetOEMDataConvExe("Conv")), "/opt/conv/run");
    EXPECT_EQ(Str(RvxGetOEMDataConvExe("Other")), "");
}

TEST(FilePaths, ProgramFolderWrittenEitherWay)
{
    const char* programs[] = {"Prog", "/Prog", "Prog/", "/Prog/"};
    for (const char* program : programs) {
        SettingsFolder folder;
        folder.Machine(std::string("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/apps\"\n"
                                   "string \"ProgramFolder\" = \"") +
                       program + "\"\n");
        EXPECT_EQ(Str(RvxGetProgramFilePath()), "/opt/apps/Prog/") << program;
    }
}

// A folder ending in 表 (trail byte 0x5C) still gets its separator.
TEST(FilePaths, DoubleByteFolderEndGetsItsSeparator)
{
    SettingsFolder folder;
    folder.Machine(
        U8(u8"[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/申告表\"\n"
           u8"string \"ProgramFolder\" = \"実行表\"\n"));
    EXPECT_EQ(Hex(Str(RvxGetProgramFilePath())), Hex("/opt/申告表/実行表/"));
    CString help;
    RvxGetHelpFileName(&help);
    EXPECT_EQ(Hex(Str(help)), Hex("/opt/申告表/実行表/Rv52.chm"));
}

TEST(FilePaths, WithoutTheProductKey)
{
    SettingsFolder folder;  // no settings at all
    CString path = "untouched";
    EXPECT_EQ(RvxGetProgramFilePath(&path), 0);
    EXPECT_EQ(Str(path), "untouched");
    EXPECT_EQ(RvxGetProgramFilePath(nullptr), 0);
    EXPECT_EQ(Str(RvxGetProgramFilePath()), "");
    EXPECT_EQ(RvxGetLangFilePath(&path), 0);
    EXPECT_EQ(RvxGetCoverLetterModelFilePath(RVX_COVER_LETTER_01, &path), 0);
    EXPECT_EQ(Str(path), "untouched");
    EXPECT_EQ(RvxGetResFilePath(RVX_RES_VIEW, &path), 1);
    EXPECT_EQ(Str(path), "");
    EXPECT_EQ(RvxGetResFilePath(RVX_RES_VIEW, nullptr), 1);
    EXPECT_EQ(RvxGetMapFileName(RVX_MAP_DATA, &path), 1);
    EXPECT_EQ(Str(path), "Rv52Data.map");
    EXPECT_EQ(RvxGetHelpFileName(nullptr), 1);
    EXPECT_EQ(Str(RvxGetOEMDataConvExe("Conv")), "");

    folder.Machine("[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/apps\"\n");
    EXPECT_EQ(RvxGetLangFilePath(nullptr), 0);
    EXPECT_EQ(RvxGetLangFilePath(&path), 1);
    EXPECT_EQ(Str(path), "/opt/apps/");
    EXPECT_EQ(Str(RvxGetProgramFilePath()), "/opt/apps/");
}

class FileListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("rv52-filelist-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "sub.csv");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    void File(const std::string& utf8Name) { std::ofstream(m_dir / utf8Name) << "x"; }
    std::filesystem::path m_dir;
};

TEST_F(FileListTest, NamesOfFilesThatMatch)
{
    File("b.csv");
    File("a.csv");
    File("a.txt");
    File(U8(u8"表.csv"));
    CStringArray names;
    names.Add("stale");
    struct Case {
        const char* pattern;
        int result;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"*.csv", 1, {"a.csv", "b.csv", "表.csv"}},
        {"?.txt", 1, {"a.txt"}},
        {"?.csv", 1, {"a.csv", "b.csv", "表.csv"}},
        {"sub*", 1, {}},  // only a folder matches
        {"*.xml", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RvxGetFileList(m_dir.c_str(), names, c.pattern), c.result) << c.pattern;
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            got.push_back(Str(names[i]));
        EXPECT_EQ(got, c.names) << c.pattern;
    }
    EXPECT_EQ(RvxGetFileList((m_dir / "missing").c_str(), names, "*"), 0);
}

class ScriptedPicker : public CRvFolderPicker {
public:
    UINT Pick(const RvFolderPickRequest& request, CString& folder) override
    {
        last = request;
        folder = answer;
        return result;
    }
    RvFolderPickRequest last;
    CString answer;
    UINT result = IDOK;
};

TEST(FolderPicker, ChosenFolderGetsItsSeparator)
{
    CString folder = "before";
    EXPECT_EQ(RvxOpenFolderSelectDlg(0, "t", "/x", folder, 0), IDCANCEL);  // no picker installed
    EXPECT_EQ(Str(folder), "before");

    ScriptedPicker picker;
    RvxSetFolderPicker(&picker);
    picker.answer = "/home/u/申告表";
    EXPECT_EQ(RvxOpenFolderSelectDlg(42, "Pick", "/home/u", folder, 0x40), IDOK);
    EXPECT_EQ(Hex(Str(folder)), Hex("/home/u/申告表/"));
    EXPECT_EQ(picker.last.parent, 42u);
    EXPECT_TRUE(picker.last.hasTitle);
    EXPECT_EQ(Str(picker.last.title), "Pick");
    EXPECT_EQ(Str(picker.last.initialFolder), "/home/u");
    EXPECT_EQ(picker.last.flags, 0x40u);

    EXPECT_EQ(RvxOpenFolderSelectDlg(0, "/home", folder, 0), IDOK);
    EXPECT_FALSE(picker.last.hasTitle);

    picker.result = IDCANCEL;
    folder = "kept";
    EXPECT_EQ(RvxOpenFolderSelectDlg(0, "/home", folder, 0), IDCANCEL);
    EXPECT_EQ(Str(folder), "kept");
    RvxSetFolderPicker(nullptr);
}

TEST(ComputerName, ShortHostName)
{
    CString name = RvxGetComputerName();
    EXPECT_LE(name.GetLength(), 15);
    char buffer[256] = {};
    ASSERT_EQ(::gethostname(buffer, sizeof buffer - 1), 0);
    EXPECT_EQ(Str(name), std::string(buffer).substr(0, 15));
}

// The program folder of an installed program and of one in the build tree:
// what the settings say holds; without "ProgramFolder" an installed program
// has its data folder, a program of the build tree what it had before.
TEST(FilePaths, ProgramFolderOfAnInstalledProgram)
{
    const std::string none;
    const std::string currentOnly = "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"/opt/apps\"\n";
    const std::string program = currentOnly + "string \"ProgramFolder\" = \"Prog\"\n";
    const std::string emptyProgram = currentOnly + "string \"ProgramFolder\" = \"\"\n";
    const std::string numberProgram = currentOnly + "dword \"ProgramFolder\" = 3\n";
    const char* const installed = "/usr/share/vanta/";
    struct Case {
        int line;
        const std::string& settings;
        const char* installedFolder;  // null: the build tree
        int result;
        std::string path;
    };
    const Case cases[] = {
        {__LINE__, none, nullptr, 0, "untouched"},
        {__LINE__, none, "", 0, "untouched"},
        {__LINE__, none, installed, 1, "/usr/share/vanta/"},
        {__LINE__, none, "/usr/share/vanta", 1, "/usr/share/vanta/"},
        // The folder's UTF-8 name becomes the system's CP932 text.
        {__LINE__, none, reinterpret_cast<const char*>(u8"/opt/申告表/share/vanta"), 1, "/opt/申告表/share/vanta/"},
        {__LINE__, currentOnly, nullptr, 1, "/opt/apps/"},
        {__LINE__, currentOnly, installed, 1, "/usr/share/vanta/"},
        {__LINE__, numberProgram, nullptr, 1, "/opt/apps/"},
        {__LINE__, numberProgram, installed, 1, "/usr/share/vanta/"},
        {__LINE__, program, nullptr, 1, "/opt/apps/Prog/"},
        {__LINE__, program, installed, 1, "/opt/apps/Prog/"},
        {__LINE__, emptyProgram, nullptr, 1, "/opt/apps/"},
        {__LINE__, emptyProgram, installed, 1, "/opt/apps/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SettingsFolder folder;
        if (!c.settings.empty())
            folder.Machine(c.settings);
        CString path = "untouched";
        EXPECT_EQ(RvxGetProgramFilePathFrom(c.installedFolder, &path), c.result);
        EXPECT_EQ(Hex(Str(path)), Hex(c.path));
        EXPECT_EQ(RvxGetProgramFilePathFrom(c.installedFolder, nullptr), 0);
    }
}

}  // namespace
