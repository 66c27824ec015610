#include "link/CCD0010.h"
#include "link/CRvToKqApp.h"
#include "link/CRvToKqExport.h"
#include "link/RvToKqParts.h"
#include "link/tests/LinkTestKit.h"
#include "link/tests/RecordFixtureKit.h"
#include "platform/process/LinkedWindow.h"
#include "platform/settings/Settings.h"
#include "platform/ui/UiHost.h"
#include "storage/BrelDataModelException.h"
#include "storage/DbError.h"
#include "storage/tests/kit/OpenFailures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Every part writes what it is asked into one log, so the order of the whole
// run can be compared.
struct ScriptedParts : CRvToKqParts, CRvToKqDataModel {
    std::vector<std::string> log;
    int dialogAnswer = 1;
    int createResult = 1;
    int exportResult = 1;
    int initResult = 1;
    bool createThrows = false;
    std::string createError;  // recorded when the model is not created
    CString chosenPath = "/chosen/a.XML";
    CString server = "srv", database = "db1";  // of the record the list gives
    long key = 42;
    std::set<std::string> unwritable;  // paths whose write fails as a folder that cannot take the file
    std::vector<std::string> again;    // the answers of the save dialog offered again; "" cancels
    // The record lists shown after the first: each one's answer and the path
    // its save dialog gives; a list beyond them is cancelled.
    std::vector<std::pair<int, std::string>> laterLists;
    int lists = 0;

    struct Lock {
        explicit Lock(std::vector<std::string>* l) : log(l) {}
        std::vector<std::string>* log;
        ~Lock() { log->push_back("unlock"); }
    };

    struct Dialog : CRvRecordListDialog {
        ScriptedParts* parts;
        std::shared_ptr<void> lock;
        ~Dialog() override { parts->log.push_back("dialog gone"); }
        int DoModal() override
        {
            parts->log.push_back("dialog");
            int answer = parts->dialogAnswer;
            if (parts->lists++ > 0) {
                answer = 2;
                if (!parts->laterLists.empty()) {
                    answer = parts->laterLists.front().first;
                    parts->chosenPath = parts->laterLists.front().second.c_str();
                    parts->laterLists.erase(parts->laterLists.begin());
                }
            }
            if (answer == 1)
                lock = std::make_shared<Lock>(&parts->log);
            return answer;
        }
        int GetConnect(CString& server, CString& database) override
        {
            server = parts->server;
            database = parts->database;
            return 1;
        }
        int GetSelectedDataKey(long& key) override
        {
            key = parts->key;
            return 1;
        }
        int GetLock(std::shared_ptr<void>& out) override
        {
            out = lock;
            return 1;
        }
        CString GetOutputPath() const override { return parts->chosenPath; }
    };

    CRvToKqDataModel& DataModel() override { return *this; }
    std::unique_ptr<CRvRecordListDialog> CreateRecordList(int mode, std::uint64_t owner) override
    {
        log.push_back("new dialog " + std::to_string(mode) + " " + std::to_string(owner));
        auto dialog = std::make_unique<Dialog>();
        dialog->parts = this;
        return dialog;
    }
    int Export(const char* path, int mode) override
    {
        log.push_back(std::string("export ") + path + " " + std::to_string(mode));
        if (unwritable.count(path))
            return DbFail("Tavrix", __FILE__, __LINE__, std::string(path) + "\nPermission denied", kRvToKqWriteFailed);
        return exportResult;
    }
    int ChooseOutputFileAgain(const char* failedPath, CString& chosen) override
    {
        log.push_back(std::string("again ") + failedPath);
        if (again.empty() || again.front().empty())
            return 2;
        chosen = again.front().c_str();
        again.erase(again.begin());
        return 1;
    }
    void StartProgress(std::uint64_t owner) override { log.push_back("progress " + std::to_string(owner)); }
    void EndProgress() override { log.push_back("progress end"); }
    CString GetDataFolder() override { return "/opt/bin/"; }

    int ComponentInitialize(int show, const char* map) override
    {
        log.push_back("init " + std::to_string(show) + " " + map);
        return initResult;
    }
    int ComponentUninitialize() override
    {
        log.push_back("uninit");
        return 1;
    }
    int CreateSearchModel() override
    {
        log.push_back("search");
        return 1;
    }
    int DestroySearchModel() override
    {
        log.push_back("search gone");
        return 1;
    }
    int CreateDataModel(const char* server, const char* database, long key) override
    {
        log.push_back(std::string("model ") + server + " " + database + " " + std::to_string(key));
        if (createThrows)
            throw new CBrelDataModelException(__FILE__, __LINE__, "ESD900",
                                              "a stored flag of the record is out of its range");
        if (!createResult && !createError.empty())
            DbFail("Ombrel", __FILE__, __LINE__, createError, "ESD900");
        return createResult;
    }
    int DestroyDataModel() override
    {
        log.push_back("model gone");
        return 1;
    }
};

class RunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_windows.AddWindow(123);
        LinkedWindowSetPort(&m_windows);
        UiSetHost(&m_host);
        m_settings.WriteUser(u8"[SYOTOKU\\Rv52]\nstring \"ProgramTitle\" = \"所得税\"\n");
    }
    void TearDown() override
    {
        LinkedWindowSetPort(nullptr);
        UiSetHost(nullptr);
    }
    LinkSettingsFolder m_settings;
    CLinkedWindowRecorder m_windows;
    CUiScriptedHost m_host;
    ScriptedParts m_parts;
};

using Log = std::vector<std::string>;

TEST_F(RunTest, LinkedOutcomesArePostedAfterTheParentComesBack)
{
    struct Case {
        const char* name;
        int dialogAnswer, createResult, exportResult;
        int code;
        Log middle;  // the log between the dialog's end and the teardown
    };
    const std::vector<Case> cases = {
        {"written",
         1,
         1,
         1,
         0,
         {"model srv db1 42", "dialog gone", "progress 123", "export /x/a.XML 4", "progress end"}},
        {"cancelled", 2, 1, 1, 1, {"dialog gone"}},
        {"model fails", 1, 0, 1, 2, {"model srv db1 42", "model gone", "dialog gone"}},
        {"export fails",
         1,
         1,
         0,
         2,
         {"model srv db1 42", "dialog gone", "progress 123", "export /x/a.XML 4", "progress end"}},
    };
    for (const Case& c : cases) {
        ScriptedParts parts;
        parts.dialogAnswer = c.dialogAnswer;
        parts.createResult = c.createResult;
        parts.exportResult = c.exportResult;
        CLinkedWindowRecorder windows;
        windows.AddWindow(123);
        LinkedWindowSetPort(&windows);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run("123,1024,5,/x/a.XML"), c.code) << c.name;
        EXPECT_EQ(app.Mode(), 4) << c.name;

        Log expected = {"init 0 /opt/bin/Rv52Data.map", "search", "new dialog 4 123", "dialog", "search gone"};
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        // The record stays locked until the data model is gone.
        if (c.dialogAnswer == 1 && c.createResult == 1)
            expected.push_back("model gone");
        if (c.dialogAnswer == 1)
            expected.push_back("unlock");
        expected.push_back("uninit");
        EXPECT_EQ(parts.log, expected) << c.name;

        const Log calls = {"enable 123 0", "activate 123", "enable 123 1", "post 123 1024 5 " + std::to_string(c.code)};
        EXPECT_EQ(windows.Calls(), calls) << c.name;
        // Linked mode shows nothing of its own: the caller reports the outcome.
        EXPECT_TRUE(m_host.Shown().empty()) << c.name;
    }
}

TEST_F(RunTest, StandAloneWritesToTheChosenFileAndSaysWhenItFails)
{
    struct Case {
        const char* name;
        int dialogAnswer, createResult, exportResult;
        int code;
        bool errorBox;
    };
    const std::vector<Case> cases = {
        {"written", 1, 1, 1, 0, false},
        {"cancelled", 2, 1, 1, 1, false},
        {"model fails", 1, 0, 1, 2, true},
        {"export fails", 1, 1, 0, 2, true},
    };
    for (const Case& c : cases) {
        ScriptedParts parts;
        parts.dialogAnswer = c.dialogAnswer;
        parts.createResult = c.createResult;
        parts.exportResult = c.exportResult;
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), c.code) << c.name;
        EXPECT_EQ(app.Mode(), 3) << c.name;
        EXPECT_EQ(parts.log.at(2), "new dialog 3 0") << c.name;
        if (c.createResult == 1 && c.dialogAnswer == 1) {
            EXPECT_NE(std::find(parts.log.begin(), parts.log.end(), "export /chosen/a.XML 3"), parts.log.end())
                << c.name;
        }
        EXPECT_TRUE(m_windows.Calls().empty()) << c.name;
        ASSERT_EQ(host.Shown().size(), c.errorBox ? 1u : 0u) << c.name;
        if (c.errorBox) {
            EXPECT_EQ(std::string(host.Shown()[0].text.GetString()), kRvToKqExportFailedText) << c.name;
            EXPECT_EQ(host.Shown()[0].style, 0x10u) << c.name;
            EXPECT_EQ(std::string(host.Shown()[0].caption.GetString()), "所得税") << c.name;
        }
    }
}

// A file that cannot be written where the user chose is said with its path
// and the writer's reason, and the save dialog comes again with its name;
// Esc there goes back to the record list, the record let go, as Esc in the
// first save dialog does. Only a folder the file was written to is
// remembered. Linked mode posts the failure and asks nothing.
TEST_F(RunTest, AFileThatCannotBeWrittenIsSaidAndTheSaveDialogComesAgain)
{
    const std::string box = std::string(kRvToKqExportFailedText) + "\n/ro/a.XML\nPermission denied";
    const std::string box2 = std::string(kRvToKqExportFailedText) + "\n/ro2/c.XML\nPermission denied";
    const std::vector<std::string> unlockedThenListed = {"model gone", "unlock", "search", "new dialog 3 0", "dialog"};
    const struct {
        int line;
        std::vector<std::string> again;
        std::vector<std::pair<int, std::string>> laterLists;
        int code;
        Log exports;  // the exports and the dialogs offered again, in order
        std::vector<std::string> boxes;
        const char* folder;  // remembered afterwards
        int lists;           // record lists shown
    } cases[] = {
        {__LINE__, {"/ok/b.XML"}, {}, 0, {"export /ro/a.XML 3", "again /ro/a.XML", "export /ok/b.XML 3"}, {box}, "/ok", 1},
        // Esc in the dialog offered again, then in the record list: cancelled,
        // as Esc in the first save dialog and then in the list.
        {__LINE__, {""}, {}, 1, {"export /ro/a.XML 3", "again /ro/a.XML"}, {box}, "/home/u/last", 2},
        {__LINE__,
         {"/ro2/c.XML", ""},
         {},
         1,
         {"export /ro/a.XML 3", "again /ro/a.XML", "export /ro2/c.XML 3", "again /ro2/c.XML"},
         {box, box2},
         "/home/u/last",
         2},
        // Back in the list, the record is taken again and written elsewhere.
        {__LINE__,
         {""},
         {{1, "/ok/d.XML"}},
         0,
         {"export /ro/a.XML 3", "again /ro/a.XML", "export /ok/d.XML 3"},
         {box},
         "/ok",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        m_settings.WriteUser(u8"[SYOTOKU\\Rv52]\nstring \"ProgramTitle\" = \"所得税\"\n"
                             u8"[SYOTOKU\\Rv52\\Environment]\nstring \"ExportFolder\" = \"/home/u/last\"\n");
        ScriptedParts parts;
        parts.chosenPath = "/ro/a.XML";
        parts.unwritable = {"/ro/a.XML", "/ro2/c.XML"};
        parts.again = c.again;
        parts.laterLists = c.laterLists;
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), c.code);
        Log exports;
        for (const std::string& entry : parts.log)
            if (entry.rfind("export ", 0) == 0 || entry.rfind("again ", 0) == 0)
                exports.push_back(entry);
        EXPECT_EQ(exports, c.exports);
        std::vector<std::string> shown;
        for (const UiMessageBoxRequest& r : host.Shown()) {
            shown.push_back(r.text.GetString());
            EXPECT_EQ(r.style, 0x10u);
            EXPECT_EQ(std::string(r.caption.GetString()), "所得税");
        }
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(std::string(GetExportFolder().GetString()), c.folder);
        EXPECT_EQ(parts.lists, c.lists);
        // The record stays locked and loaded while the user chooses again;
        // going back to the list lets it go first.
        if (c.lists > 1) {
            const auto last = std::find_if(parts.log.rbegin(), parts.log.rend(),
                                           [](const std::string& e) { return e.rfind("again ", 0) == 0; });
            ASSERT_NE(last, parts.log.rend());
            const auto again = std::prev(last.base());
            const Log after(again + 1, again + 1 + static_cast<long>(std::min<std::size_t>(
                                                        unlockedThenListed.size(), parts.log.end() - again - 1)));
            EXPECT_EQ(after, unlockedThenListed);
        }
        EXPECT_EQ(parts.log.back(), "uninit");
        UiSetHost(&m_host);
    }
    // A written file's folder is remembered.
    {
        ScriptedParts parts;
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), 0);
        EXPECT_EQ(std::string(GetExportFolder().GetString()), "/chosen");
    }
    // Linked: the failure is posted, nothing is asked or shown.
    {
        ScriptedParts parts;
        parts.unwritable = {"/x/a.XML"};
        CLinkedWindowRecorder windows;
        windows.AddWindow(123);
        LinkedWindowSetPort(&windows);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run("123,1024,5,/x/a.XML"), 2);
        EXPECT_EQ(windows.Calls().back(), "post 123 1024 5 2");
        EXPECT_EQ(std::count(parts.log.begin(), parts.log.end(), "export /x/a.XML 4"), 1);
        EXPECT_EQ(std::count_if(parts.log.begin(), parts.log.end(),
                                [](const std::string& e) { return e.rfind("again", 0) == 0; }),
                  0);
        EXPECT_TRUE(m_host.Shown().empty());
        LinkedWindowSetPort(&m_windows);
    }
}

// A desktop set up with the machine settings alone (no key of the product in
// any settings file) remembers the folder of a written file all the same,
// in the user's own settings.
TEST_F(RunTest, TheFolderIsRememberedWithoutTheProductsKeyInTheSettings)
{
    std::filesystem::remove(m_settings.Dir() / "user.settings");
    std::ofstream(m_settings.Dir() / "machine.settings") << "[Common\\Vorrine]\nstring \"Server\" = \"/srv/vanta/data\"\n";
    ASSERT_TRUE(GetExportFolder().IsEmpty());
    CRvToKqApp app(m_parts);
    EXPECT_EQ(app.Run(""), 0);
    EXPECT_EQ(std::string(GetExportFolder().GetString()), "/chosen");
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
    CString folder;
    EXPECT_FALSE(key.GetMachineString("Environment", "ExportFolder", folder)) << "the user's own";
}

// A data model that cannot start (its item catalogue is not whole) fails the
// run before anything is shown or written: linked mode posts 2, stand-alone
// mode says so.
TEST_F(RunTest, AComponentThatCannotStartFailsTheRun)
{
    {
        ScriptedParts parts;
        parts.initResult = 0;
        CLinkedWindowRecorder windows;
        windows.AddWindow(123);
        LinkedWindowSetPort(&windows);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run("123,1024,5,/x/a.XML"), 2);
        EXPECT_EQ(parts.log, (Log{"init 0 /opt/bin/Rv52Data.map", "uninit"}));
        const Log calls = {"enable 123 0", "activate 123", "enable 123 1", "post 123 1024 5 2"};
        EXPECT_EQ(windows.Calls(), calls);
        EXPECT_TRUE(m_host.Shown().empty());
    }
    {
        ScriptedParts parts;
        parts.initResult = 0;
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), 2);
        EXPECT_EQ(parts.log, (Log{"init 0 /opt/bin/Rv52Data.map", "uninit"}));
        ASSERT_EQ(host.Shown().size(), 1u);
        EXPECT_EQ(std::string(host.Shown()[0].text.GetString()).rfind(kRvToKqExportFailedText, 0), 0u);
        UiSetHost(&m_host);
    }
}

// A record that cannot be opened, by a result or by an exception (a corrupt
// record), ends the run with its reason: linked mode posts the failure and
// shows nothing, stand-alone mode says why under the failure text. Neither
// ends by a signal.
TEST_F(RunTest, ARecordThatCannotBeOpenedFailsTheRunWithItsReason)
{
    const struct {
        int line;
        bool throws;
        const char* error;
        const char* reason;  // the box's second line; null: none known, no second line
    } cases[] = {
        {__LINE__, true, "", "a stored flag of the record is out of its range"},
        {__LINE__, false, "a stored amount of item 1 (CustomizeFlag) is not in its stored form",
         "a stored amount of item 1 (CustomizeFlag) is not in its stored form"},
        {__LINE__, false, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        {
            ScriptedParts parts;
            parts.createResult = 0;
            parts.createThrows = c.throws;
            parts.createError = c.error;
            CLinkedWindowRecorder windows;
            windows.AddWindow(123);
            LinkedWindowSetPort(&windows);
            CRvToKqApp app(parts);
            EXPECT_EQ(app.Run("123,1024,5,/x/a.XML"), 2);
            const Log calls = {"enable 123 0", "activate 123", "enable 123 1", "post 123 1024 5 2"};
            EXPECT_EQ(windows.Calls(), calls);
            EXPECT_TRUE(m_host.Shown().empty());
            EXPECT_EQ(std::find(parts.log.begin(), parts.log.end(), "export /x/a.XML 4"), parts.log.end());
            LinkedWindowSetPort(&m_windows);
        }
        ScriptedParts parts;
        parts.createResult = 0;
        parts.createThrows = c.throws;
        parts.createError = c.error;
        CUiScriptedHost host;
        UiSetHost(&host);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), 2);
        ASSERT_EQ(host.Shown().size(), 1u);
        EXPECT_EQ(std::string(host.Shown()[0].text.GetString()),
                  std::string(kRvToKqExportFailedText) + (c.reason ? std::string("\n") + c.reason : ""));
        UiSetHost(&m_host);
    }
}

// The program's own data model behind the scripted record list: a record
// whose data-folder database does not open (the cases of
// dbtest::OpenFailures that its own user meets) ends a stand-alone run with
// the box that names the database or folder and says what to do, in the
// database layer's words; the box said that the database was not open.
TEST_F(RunTest, ARecordWhoseDatabaseDoesNotOpenIsToldInTheLayersWords)
{
    struct OwnModelParts : ScriptedParts {
        CRvToKqEntryPoints model;
        CRvToKqDataModel& DataModel() override { return model; }
        CString GetDataFolder() override
        {
            const std::string map = LinkCatalogueBesideProgram();
            return map.substr(0, map.rfind('/') + 1).c_str();
        }
    };
    dbtest::TempFolder folder;
    CRvFixtureServer fixture(folder.path);
    ASSERT_TRUE(fixture.IsReady() && fixture.AddDatabase("bop1", "Bop One", 1)) << fixture.LastError();
    CRvFixtureRecord record;
    record.code = "K001";
    const long key = fixture.AddRecord("bop1", record);
    ASSERT_GT(key, 0) << fixture.LastError();
    const std::string file = DbDatabaseFile(folder.path, "bop1");
    dbtest::SoundDatabase sound(folder.path, file);
    ASSERT_TRUE(sound.Taken());
    for (const dbtest::OpenFailure& f : dbtest::OpenFailures()) {
        if (f.otherUser)
            continue;  // the controller's tests open those as that user
        SCOPED_TRACE(f.what);
        OwnModelParts parts;
        parts.server = folder.path.c_str();
        parts.database = "bop1";
        parts.key = key;
        CUiScriptedHost host;
        UiSetHost(&host);
        sound.Make(f);
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(""), 2);
        sound.Restore();
        UiSetHost(&m_host);
        ASSERT_EQ(host.Shown().size(), 1u);
        const std::string text = host.Shown()[0].text.GetString();
        const std::string head = std::string(kRvToKqExportFailedText) + "\n";
        ASSERT_EQ(text.substr(0, head.size()), head);
        const std::string named = "「" + (f.namesFolder ? folder.path : file) + f.words;
        EXPECT_NE(text.find(named, head.size()), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("ください。")) << text;
    }
}

TEST_F(RunTest, InvalidCommandLineOrMissingWindowEndsSilently)
{
    for (const char* line :
         {"0,1024,5,/x/a.XML", "1,2,3,,/a.XML", "123,1024,5,/x/a,b.XML", "1,2", "999,1024,5,/x/a.XML"}) {
        ScriptedParts parts;
        CRvToKqApp app(parts);
        EXPECT_EQ(app.Run(line), -1) << line;
        EXPECT_FALSE(app.Refusal().empty()) << line;  // the program says why on its way out
        // Only the uninitialisation runs, without an initialisation before it.
        EXPECT_EQ(parts.log, Log{"uninit"}) << line;
        EXPECT_TRUE(m_windows.Calls().empty()) << line;
        EXPECT_TRUE(m_host.Shown().empty()) << line;
    }
}

}  // namespace
