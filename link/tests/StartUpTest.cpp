// The whole linked run on the real data model: a record is chosen, loaded and
// exported, and the outcome posted. An item catalogue that cannot be read
// whole stops the run before anything is written.
#include "link/CRvToKqApp.h"
#include "link/RvToKqParts.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "platform/process/LinkedWindow.h"
#include "platform/ui/UiHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The installed program's parts, with a record list that accepts one record
// and a program folder of the test's own.
class ChosenRecordParts : public CRvToKqProgramParts {
public:
    ChosenRecordParts(std::string server, long key, std::string folder)
        : m_server(std::move(server)), m_key(key), m_folder(std::move(folder))
    {
    }
    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int, std::uint64_t) override
    {
        return std::make_unique<Accepting>(this);
    }
    CString GetDataFolder() override { return CString((m_folder + "/").c_str()); }

private:
    struct Accepting : CRvRecordListDialog {
        explicit Accepting(ChosenRecordParts* p) : parts(p) {}
        int DoModal() override { return 1; }
        int GetConnect(CString& server, CString& database) override
        {
            server = parts->m_server.c_str();
            database = "bop1";
            return 1;
        }
        int GetSelectedDataKey(long& key) override
        {
            key = parts->m_key;
            return 1;
        }
        int GetLock(std::shared_ptr<void>& lock) override
        {
            lock.reset();
            return 1;
        }
        CString GetOutputPath() const override { return CString(); }
        ChosenRecordParts* parts;
    };
    std::string m_server;
    long m_key;
    std::string m_folder;
};

class LinkedStartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = m_settings.Dir() / "prog";
        fs::create_directories(m_program);
        std::ofstream(m_program / "Rv52") << "";
        std::ofstream(m_program / "Rv52.version") << "ProductVersion=52.1.3.40\n";
        m_fixture = std::make_unique<CRvFixtureServer>((m_settings.Dir() / "server").string());
        ASSERT_TRUE(m_fixture->IsReady()) << m_fixture->LastError();
        ASSERT_TRUE(m_fixture->AddDatabase("bop1", "Bop One", 1)) << m_fixture->LastError();
        CRvFixtureRecord record;
        record.code = "1001";
        record.name = "山田 太郎";
        m_key = m_fixture->AddRecord("bop1", record);
        ASSERT_NE(0, m_key) << m_fixture->LastError();
        m_settings.WriteUser(m_fixture->SettingsText() + "[SYOTOKU\\Rv52]\nstring \"CurrentFolder\" = \"" +
                             m_settings.Dir().string() + "\"\nstring \"ProgramFolder\" = \"prog\"\n");
        UiSetHost(&m_host);
    }
    void TearDown() override
    {
        LinkedWindowSetPort(nullptr);
        UiSetHost(nullptr);
    }

    // Runs the program linked, with the catalogue text beside it (none when
    // null), and gives the posted code.
    int Run(const std::string* catalogue)
    {
        const fs::path map = m_program / "Rv52Data.map";
        fs::remove(map);
        if (catalogue)
            std::ofstream(map, std::ios::binary) << *catalogue;
        CLinkedWindowRecorder windows;
        windows.AddWindow(123);
        LinkedWindowSetPort(&windows);
        ChosenRecordParts parts(m_fixture->Folder(), m_key, m_program.string());
        CRvToKqApp app(parts);
        const int code = app.Run(("123,1024,5," + (m_output.empty() ? Output().string() : m_output)).c_str());
        LinkedWindowSetPort(nullptr);
        m_calls = windows.Calls();
        return code;
    }
    fs::path Output() const { return m_settings.Dir() / "out.XML"; }

    LinkSettingsFolder m_settings;
    fs::path m_program;
    std::unique_ptr<CRvFixtureServer> m_fixture;
    long m_key = 0;
    std::string m_output;              // the output path (CP932) when not Output()
    std::vector<std::string> m_calls;  // the calling window's calls of the last run
    CUiScriptedHost m_host;
};

TEST_F(LinkedStartUp, AWholeCatalogueExportsTheClient)
{
    const std::string whole = ReadAll(LinkCatalogueBesideProgram());
    ASSERT_EQ(0, Run(&whole));
    EXPECT_NE(std::string::npos, ReadAll(Output()).find("<KOMONSAKINAME>山田 太郎</KOMONSAKINAME>"));
    EXPECT_EQ(m_calls.back(), "post 123 1024 5 0");
}

// The output path comes in CP932 like every text; the file system gets its
// UTF-8 form, the name every other program reads.
TEST_F(LinkedStartUp, TheFileNameReachesTheDiskAsUtf8)
{
    const std::string whole = ReadAll(LinkCatalogueBesideProgram());
    m_output = m_settings.Dir().string() + "/1001山田 太郎_令和6年分.XML";  // CP932 bytes
    ASSERT_EQ(0, Run(&whole));
    EXPECT_TRUE(fs::exists(m_settings.Dir() / fs::path(u8"1001山田 太郎_令和6年分.XML")));
}

// Missing, empty, cut at a line end or inside a line: code 2 and no file,
// never "written" with an empty client name.
TEST_F(LinkedStartUp, ACatalogueThatIsNotWholeFailsAndWritesNothing)
{
    const std::string whole = ReadAll(LinkCatalogueBesideProgram());
    const std::size_t cutAt = whole.find("\n4 ");  // before the line of the client's name
    ASSERT_NE(std::string::npos, cutAt);
    const std::string empty, atLineEnd = whole.substr(0, cutAt + 1), inLine = whole.substr(0, cutAt + 5),
                             noEnd = whole.substr(0, whole.rfind("end "));
    const struct {
        int line;
        const std::string* text;
    } cases[] = {
        {__LINE__, nullptr}, {__LINE__, &empty}, {__LINE__, &atLineEnd}, {__LINE__, &inLine}, {__LINE__, &noEnd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        fs::remove(Output());
        EXPECT_EQ(2, Run(c.text));
        EXPECT_FALSE(fs::exists(Output()));
        ASSERT_FALSE(m_calls.empty());
        EXPECT_EQ(m_calls.back(), "post 123 1024 5 2");
    }
}

// A record the export refuses posts the failure code and leaves no file:
// a return kind that is neither final nor amended, and sheets of a kind
// the data model holds in no group (in the form master and selected or
// stored, so the open passed them over: no one sees its box in linked mode).
TEST_F(LinkedStartUp, ARecordTheExportRefusesPostsTheFailure)
{
    const std::string whole = ReadAll(LinkCatalogueBesideProgram());
    ASSERT_TRUE(m_fixture->SetFormMaster("bop1", {10, 70, 9990})) << m_fixture->LastError();
    const struct {
        int line;
        int returnKind;
        std::vector<std::pair<int, bool>> sheets;
        int code;
    } cases[] = {
        {__LINE__, 0, {{70, true}}, 0},
        {__LINE__, 1, {{70, true}, {9990, false}}, 0},
        {__LINE__, 2, {{70, true}}, 2},
        {__LINE__, 0, {{70, true}, {9990, true}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        CRvFixtureRecord record;
        record.code = "1002";
        record.name = "山田 花子";
        record.returnKind = c.returnKind;
        record.sheets = c.sheets;
        m_key = m_fixture->AddRecord("bop1", record);
        ASSERT_NE(0, m_key) << m_fixture->LastError();
        fs::remove(Output());
        EXPECT_EQ(c.code, Run(&whole));
        EXPECT_EQ(c.code == 0, fs::exists(Output()));
        ASSERT_FALSE(m_calls.empty());
        EXPECT_EQ(m_calls.back(), "post 123 1024 5 " + std::to_string(c.code));
    }
}

}  // namespace
