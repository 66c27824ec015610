#include <gtest/gtest.h>

#include <ctime>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/settings/Settings.h"
#include "platform/fs/tests/FsTestKit.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Each test gets a folder of its own, named by VANTA_SETTINGS_DIR.
class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vanta-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::setenv("VANTA_SETTINGS_DIR", dir.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("VANTA_SETTINGS_DIR");
        fs::remove_all(dir);
    }
    fs::path Machine() const { return dir / "machine.settings"; }
    fs::path User() const { return dir / "user.settings"; }

    fs::path dir;
};

const std::string kMachine =
    U8(u8R"(# installed by the set-up
[SYOTOKU\Rv52]
string "CurrentFolder" = "/opt/vanta"
string "ProgramFolder" = "bin"
string "Empty" = ""
string "UserName" = "machine"
dword  "Count" = 7

[SYOTOKU\Rv52\Environment]
dword "ImportTarget" = 0x10
string "Quoted" = "a\"b\\c\td"
string "東京" = "東京都"
)");

const std::string kUser =
    U8(u8R"([syotoku\rv52]
string "UserName" = "user"
dword "CurrentFolder" = 3
)");

TEST_F(Settings, ReadsWithUserRootFirstAndKeepsAbsentApartFromEmpty)
{
    WriteAll(Machine(), kMachine);
    WriteAll(User(), kUser);
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52")) << key.LastError().Describe();

    struct Case {
        const char* subkey;
        const char* name;
        std::optional<std::string> text;  // nullopt: GetString fails
        std::optional<DWORD> number;      // nullopt: GetDWORD fails
        bool exists;
    } cases[] = {
        {"", "ProgramFolder", "bin", {}, true},            // machine root only
        {"", "programfolder", "bin", {}, true},            // names ignore ASCII case
        {"", "UserName", "user", {}, true},                // user root hides machine root
        {"", "CurrentFolder", {}, 3u, true},               // ... also when the type differs
        {"", "Empty", "", {}, true},                       // present but empty
        {"", "Missing", {}, {}, false},                    // absent
        {nullptr, "Count", {}, 7u, true},                  // null subkey is the key itself
        {"Environment", "ImportTarget", {}, 16u, true},    // hex dword
        {"ENVIRONMENT\\", "ImportTarget", {}, 16u, true},  // trailing separator, other case
        {"Environment", "Quoted", "a\"b\\c\td", {}, true},
        {"Environment", "東京", "東京都", {}, true},      // UTF-8 file, CP932 to the program
        {"Environment", "CurrentFolder", {}, {}, false},  // values do not inherit from the parent key
        {"Nowhere", "ImportTarget", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subkey ? c.subkey : "(null)") + " / " + c.name);
        CString text("untouched");
        EXPECT_EQ(key.GetString(c.subkey, c.name, text), c.text.has_value());
        EXPECT_EQ(std::string(text), c.text.value_or("untouched"));
        DWORD number = 12345;
        EXPECT_EQ(key.GetDWORD(c.subkey, c.name, number), c.number.has_value());
        EXPECT_EQ(number, c.number.value_or(12345));
        EXPECT_EQ(key.Exists(c.subkey, c.name), c.exists);
    }
    // The CP932 bytes of the text, not its glyphs.
    CString tokyo;
    ASSERT_TRUE(key.GetString("Environment", "東京", tokyo));
    EXPECT_EQ(std::string(tokyo), "\x93\x8C\x8B\x9E\x93\x73");
}

TEST_F(Settings, OpenNeedsTheKeyInOneRoot)
{
    WriteAll(Machine(), U8(u8"[SYOTOKU\\Rv52\\Data]\nstring \"OwnerName\" = \"x\"\n[EFILLING\\Other]\n"));
    struct Case {
        const char* business;
        const char* product;
        bool opens;
    } cases[] = {
        {"SYOTOKU", "Rv52", true},                               // only a subkey of it is written
        {"syotoku", "RV52", true}, {"EFILLING", "Other", true},  // a key without values
        {"SYOTOKU", "Rv5", false},                               // a prefix of a name is not the key
        {"VESK", "Vesk", false},   {"", "", false},
    };
    for (const Case& c : cases) {
        CSettingsKey key;
        EXPECT_EQ(key.Open(c.business, c.product), c.opens) << c.business << "\\" << c.product;
        EXPECT_EQ(key.IsOpen(), c.opens);
    }
    // No files at all: nothing opens, and nothing is created.
    fs::remove(Machine());
    CSettingsKey key;
    EXPECT_FALSE(key.Open("SYOTOKU", "Rv52"));
    EXPECT_FALSE(fs::exists(User()));
    CString out;
    EXPECT_FALSE(key.GetString("", "x", out));
    EXPECT_FALSE(key.SetString("", "x", "y"));
}

// Create opens a key that neither root holds yet: nothing is written until a
// value is, which then makes the key in the user root; a key there already
// opens as Open opens it.
TEST_F(Settings, CreateOpensAKeyThatNeitherRootHoldsYet)
{
    WriteAll(Machine(), U8(u8"[Common\\Vorrine]\nstring \"Server\" = \"/srv/vanta/data\"\n"));
    CSettingsKey key;
    ASSERT_TRUE(key.Create("SYOTOKU", "Rv52")) << key.LastError().Describe();
    EXPECT_FALSE(fs::exists(User()));
    CString out("untouched");
    EXPECT_FALSE(key.GetString("Environment", "ExportFolder", out));
    EXPECT_EQ(std::string(out), "untouched");
    ASSERT_TRUE(key.SetString("Environment", "ExportFolder", "/home/kaori/export"));
    EXPECT_NE(ReadAll(User()).find("\n[SYOTOKU\\Rv52\\Environment]\nstring \"ExportFolder\" = \"/home/kaori/export\"\n"),
              std::string::npos)
        << ReadAll(User());

    CSettingsKey again;
    ASSERT_TRUE(again.Open("SYOTOKU", "Rv52"));
    ASSERT_TRUE(again.GetString("Environment", "ExportFolder", out));
    EXPECT_EQ(std::string(out), "/home/kaori/export");
    ASSERT_TRUE(again.Create("Common", "Vorrine"));
    ASSERT_TRUE(again.GetString("", "Server", out));
    EXPECT_EQ(std::string(out), "/srv/vanta/data");
    // A file that cannot be read opens nothing, as for Open.
    WriteAll(Machine(), "not a settings line\n");
    EXPECT_FALSE(again.Create("SYOTOKU", "Rv52"));
}

TEST_F(Settings, WritesGoToTheUserRootAtomically)
{
    WriteAll(Machine(), kMachine);
    std::string machineBefore = ReadAll(Machine());
    {
        CSettingsKey key;
        ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
        EXPECT_TRUE(key.SetDWORD("Environment", "ImportFormat", 4294967295u)) << key.LastError().Describe();
        EXPECT_TRUE(key.SetString("Environment", "DefPdfFolder", ""));
        EXPECT_TRUE(key.SetString("Data", "DefImportExportFolder", "/home/表/in\"x\"\n"));
        EXPECT_TRUE(key.SetString("", "UserName", "first"));
        EXPECT_TRUE(key.SetString("", "USERNAME", "second"));  // the same value, other spelling
        // The object sees its own writes.
        CString text;
        ASSERT_TRUE(key.GetString("", "UserName", text));
        EXPECT_EQ(std::string(text), "second");
    }
    EXPECT_EQ(ReadAll(Machine()), machineBefore);
    // Only the user file and its lock file: no temporary file is left behind.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 3);
    struct stat st;
    ASSERT_EQ(::stat(User().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // A fresh key reads the written values back from the files.
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
    DWORD number = 0;
    EXPECT_TRUE(key.GetDWORD("Environment", "ImportFormat", number));
    EXPECT_EQ(number, 4294967295u);
    CString text("x");
    EXPECT_TRUE(key.GetString("Environment", "DefPdfFolder", text));
    EXPECT_EQ(std::string(text), "");
    EXPECT_TRUE(key.GetString("Data", "DefImportExportFolder", text));
    EXPECT_EQ(std::string(text), "/home/表/in\"x\"\n");
    EXPECT_TRUE(key.GetString("", "UserName", text));
    EXPECT_EQ(std::string(text), "second");
    EXPECT_TRUE(key.GetString("Environment", "ImportTarget", text) == false);  // machine value kept its type

    // The file is UTF-8 and holds the value once, in its first spelling.
    std::string user = ReadAll(User());
    EXPECT_NE(user.find(U8(u8"\"/home/表/in\\\"x\\\"\\n\"")), std::string::npos) << user;
    EXPECT_NE(user.find("string \"UserName\" = \"second\""), std::string::npos) << user;
    EXPECT_EQ(user.find("USERNAME"), std::string::npos) << user;
}

TEST_F(Settings, SubkeyNamesKeepDoubleByteCharactersWhole)
{
    // "表" is 0x95 0x5C: its trail byte must not split the subkey.
    WriteAll(Machine(), U8(u8"[SYOTOKU\\Rv52]\n"));
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52"));
    ASSERT_TRUE(key.SetString("表\\ソ", "v", "1"));
    std::string user = ReadAll(User());
    EXPECT_NE(user.find(U8(u8"[SYOTOKU\\Rv52\\表\\ソ]")), std::string::npos) << user;
    CSettingsKey again;
    ASSERT_TRUE(again.Open("SYOTOKU", "Rv52"));
    EXPECT_TRUE(again.Exists("表\\ソ", "v"));
    EXPECT_FALSE(again.Exists("表", "v"));
}

// A key line holds its path as it is, and reading drops the blanks at its two
// ends: a path with a line break, or with a blank or tab at its start or end,
// can not be written. Such a write is refused and the file stays readable
// with what it held; every other subkey reads back where it was written.
TEST_F(Settings, KeyPathsThatAKeyLineCanNotHoldAreRefused)
{
    struct Case {
        int line;
        const char* product;
        const char* subkey;
        bool written;
    } cases[] = {
        {__LINE__, "B", "x\ny", false},      // a line break would end the key line
        {__LINE__, "B", "x\n", false},       //
        {__LINE__, "B", "last ", false},     // the blank would be dropped on reading
        {__LINE__, "B", "last\t", false},    //
        {__LINE__, "B", "x\\ ", false},      // ... leaving an empty element
        {__LINE__, "B", " ", false},         //
        {__LINE__, "B ", "", false},         // the product's own trailing blank
        {__LINE__, "B", " first", true},     // a blank inside the path is kept
        {__LINE__, "B", "mid \\dle", true},  //
        {__LINE__, "B", "a\tb", true},       //
        {__LINE__, "B", "x]y", true},        // a key line ends at its last ]
        {__LINE__, "B", "x\ry", true},       // only a \r at the end of a line is dropped
        {__LINE__, "B", "\x81\x5C", true},   // a trail byte 0x5C is no separator
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        WriteAll(Machine(), "[A\\B]\n[A\\B \\C]\n");
        WriteAll(User(), "[A\\B]\nstring \"kept\" = \"x\"\n");
        {
            CSettingsKey key;
            ASSERT_TRUE(key.Open("A", c.product)) << key.LastError().Describe();
            EXPECT_EQ(key.SetString(c.subkey, "v", "1"), c.written);
        }
        CSettingsKey again;
        if (!again.Open("A", "B")) {
            ADD_FAILURE() << "the file can not be read after the write: " << again.LastError().Describe();
            continue;
        }
        CString text;
        EXPECT_TRUE(again.GetString("", "kept", text));
        EXPECT_EQ(std::string(text), "x");
        if (c.written) {
            EXPECT_TRUE(again.Open("A", c.product));
            EXPECT_TRUE(again.GetString(c.subkey, "v", text));
            EXPECT_EQ(std::string(text), "1");
        }
    }
}

TEST_F(Settings, BrokenFilesAreReportedAndNeverReplaced)
{
    struct Case {
        int srcLine;
        std::string text;
        int line;
        const char* message;  // a part of the message
    } cases[] = {
        {__LINE__, "string \"a\" = \"b\"\n", 1, "before the first [key]"},
        {__LINE__, "[A\\B]\n# fine\nstring \"a\" = \"b\n", 3, "closing quote"},
        {__LINE__, "[A\\B]\r\nnumber \"a\" = 1\r\n", 2, "string or dword"},
        {__LINE__, "[A\\B]\ndword \"a\" = 4294967296\n", 2, "larger than"},
        {__LINE__, "[A\\B]\ndword \"a\" = -1\n", 2, "dword value"},
        {__LINE__, "[A\\B]\nstring \"a\" \"b\"\n", 2, "= is missing"},
        {__LINE__, "[A\\B]\nstring \"a\" = \"b\" x\n", 2, "nothing may follow"},
        {__LINE__, "[A\\B]\nstring \"a\" = \"\\q\"\n", 2, "unknown escape"},
        {__LINE__, "[A\\\\B]\n", 1, "empty element"},
        {__LINE__, "[A\\B\n", 1, "end with ]"},
        {__LINE__, "[A\\B]\nstring \"a\" = \"1\"\n[a\\b]\ndword \"A\" = 2\n", 4, "appears twice"},
        {__LINE__, "[A\\B]\nstring \"a\" = \"\xFF\"\n", 2, "not UTF-8"},
        // A NUL byte has no escape and is no part of a text: a rewrite of
        // the file would make it unreadable.
        {__LINE__, "[A\\B]\nstring \"a\" = \"x\0y\"\n"s, 2, "NUL"},
        {__LINE__, "[A\\B]\nstring \"\0\" = \"y\"\n"s, 2, "NUL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.srcLine << ": " << c.text);
        WriteAll(User(), c.text);
        CSettingsKey key;
        EXPECT_FALSE(key.Open("A", "B"));
        const SettingsError& e = key.LastError();
        EXPECT_EQ(e.file, User().string());
        EXPECT_EQ(e.line, c.line);
        EXPECT_NE(e.message.find(c.message), std::string::npos) << e.message;
        EXPECT_EQ(e.Describe().rfind(User().string() + ":" + std::to_string(c.line) + ": ", 0), 0u) << e.Describe();
    }

    // A user file that breaks after the key was opened is not overwritten.
    WriteAll(Machine(), "[A\\B]\n");
    WriteAll(User(), "");
    CSettingsKey key;
    ASSERT_TRUE(key.Open("A", "B"));
    const std::string broken = "[A\\B]\nstring \"kept\" = \"x\"\ngarbage\n";
    WriteAll(User(), broken);
    EXPECT_FALSE(key.SetDWORD("", "n", 1));
    EXPECT_EQ(key.LastError().line, 3);
    EXPECT_EQ(ReadAll(User()), broken);
}

// A named pipe in place of a settings file is refused at once: opening it to
// read would wait for a writer that never comes. The open runs in a child
// process, so that a wait fails the test instead of hanging it.
TEST_F(Settings, APipeInPlaceOfAFileIsRefusedAtOnce)
{
    WriteAll(Machine(), "[A\\B]\n");
    ASSERT_EQ(::mkfifo(User().c_str(), 0600), 0);
    const std::optional<bool> refused = FsAnswerInAChild([] {
        CSettingsKey key;
        return !key.Open("A", "B") && key.LastError().message.find("not a regular file") != std::string::npos;
    });
    ASSERT_TRUE(refused.has_value()) << "the open waited on the pipe";
    EXPECT_TRUE(*refused);
}

TEST_F(Settings, RootsChooseTheFolders)
{
    ::unsetenv("VANTA_SETTINGS_DIR");
    ::unsetenv("XDG_CONFIG_DIRS");
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    EXPECT_EQ(SettingsFilePath(SettingsRoot::Machine), "/etc/xdg/Orvelle/Vanta/machine.settings");
    EXPECT_EQ(SettingsFilePath(SettingsRoot::User), (dir / "Orvelle/Vanta/user.settings").string());

    struct Case {
        const char* machine;
        const char* user;
        bool taken;
    } cases[] = {
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\Other\\App", "HKEY_CURRENT_USER\\SOFTWARE\\Other\\App", true},
        {"HKEY_CURRENT_USER\\SOFTWARE\\Other", "HKEY_CURRENT_USER\\SOFTWARE\\Other", false},  // hives swapped
        {"HKEY_LOCAL_MACHINE\\SOFTWARE", "HKEY_CURRENT_USER\\SOFTWARE\\X", false},            // no key below
        {"HKEY_LOCAL_MACHINE\\SOFTWARE\\..", "HKEY_CURRENT_USER\\SOFTWARE\\X", false},
        {nullptr, "HKEY_CURRENT_USER\\SOFTWARE\\X", false},
    };
    for (const Case& c : cases) {
        SettingsError error;
        EXPECT_EQ(SettingsSetRoots(c.machine, c.user, &error), c.taken) << (c.machine ? c.machine : "(null)");
        EXPECT_EQ(error.message.empty(), c.taken);
    }
    // The refused roots left the first ones in force.
    EXPECT_EQ(SettingsFilePath(SettingsRoot::Machine), "/etc/xdg/Other/App/machine.settings");
    EXPECT_EQ(SettingsFilePath(SettingsRoot::User), (dir / "Other/App/user.settings").string());

    ASSERT_TRUE(SettingsSetRoots("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvelle\\Vanta",
                                 "HKEY_CURRENT_USER\\SOFTWARE\\Orvelle\\Vanta"));
    if (savedXdg)
        ::setenv("XDG_CONFIG_HOME", savedXdg->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// The machine file is the first that the folders of XDG_CONFIG_DIRS hold, in
// their order; relative entries are no folders; with none holding it, the
// first folder's path, and /etc/xdg when the list names none. A machine value
// read alone is the machine file's, whatever the user file holds.
TEST_F(Settings, TheMachineFileIsSearchedInTheConfigFolders)
{
    ::unsetenv("VANTA_SETTINGS_DIR");
    const char* oldHome = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", (dir / "home").c_str(), 1);
    for (const char* sub : {"a", "b/Orvelle/Vanta", "c/Orvelle/Vanta", "home/Orvelle/Vanta"})
        fs::create_directories(dir / sub);
    WriteAll(dir / "b/Orvelle/Vanta/machine.settings", "[Common\\Arnwick]\nstring \"KeyFolder\" = \"/from-b\"\n");
    WriteAll(dir / "c/Orvelle/Vanta/machine.settings", "[Common\\Arnwick]\nstring \"KeyFolder\" = \"/from-c\"\n");
    WriteAll(dir / "home/Orvelle/Vanta/user.settings", "[Common\\Arnwick]\nstring \"KeyFolder\" = \"/mine\"\n");
    const std::string a = (dir / "a").string(), b = (dir / "b").string(), c = (dir / "c").string();
    const struct {
        int line;
        std::optional<std::string> dirs;  // none: unset
        std::string file;
    } cases[] = {
        {__LINE__, std::nullopt, "/etc/xdg/Orvelle/Vanta/machine.settings"},
        {__LINE__, "", "/etc/xdg/Orvelle/Vanta/machine.settings"},
        {__LINE__, "relative:also/relative", "/etc/xdg/Orvelle/Vanta/machine.settings"},
        {__LINE__, a + ":" + b + "/:" + c, b + "/Orvelle/Vanta/machine.settings"},
        {__LINE__, "x:" + c + ":" + b, c + "/Orvelle/Vanta/machine.settings"},
        {__LINE__, a, a + "/Orvelle/Vanta/machine.settings"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        if (k.dirs)
            ::setenv("XDG_CONFIG_DIRS", k.dirs->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_DIRS");
        EXPECT_EQ(k.file, SettingsFilePath(SettingsRoot::Machine));
    }
    ::setenv("XDG_CONFIG_DIRS", (a + ":" + b + ":" + c).c_str(), 1);
    CSettingsKey key;
    ASSERT_TRUE(key.Open("Common", "Arnwick")) << key.LastError().Describe();
    CString value;
    ASSERT_TRUE(key.GetString("", "KeyFolder", value));
    EXPECT_EQ(std::string(value), "/mine");  // the user's hides the machine's
    ASSERT_TRUE(key.GetMachineString("", "KeyFolder", value));
    EXPECT_EQ(std::string(value), "/from-b");
    EXPECT_FALSE(key.GetMachineString("", "Other", value));
    ::unsetenv("XDG_CONFIG_DIRS");
    if (savedHome)
        ::setenv("XDG_CONFIG_HOME", savedHome->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

// Reading is linear in the file: a key of 40,000 values (and 2,000 keys)
// opens at once, and each value is found by its name, in any case.
TEST_F(Settings, ManyValuesInOneKeyReadInLinearTime)
{
    std::string text = "[SYOTOKU\\Rv52\\Many]\n";
    for (int i = 0; i < 40000; ++i)
        text += "dword \"Value" + std::to_string(i) + "\" = " + std::to_string(i) + "\n";
    for (int i = 0; i < 2000; ++i)
        text += "[SYOTOKU\\Rv52\\Key" + std::to_string(i) + "]\nstring \"Name\" = \"k" + std::to_string(i) + "\"\n";
    text += "[SYOTOKU\\Rv52\\Many]\ndword \"value17\" = 1\n";  // a value twice, in another case, is still found
    WriteAll(Machine(), text);
    CSettingsKey key;
    EXPECT_FALSE(key.Open("SYOTOKU", "Rv52"));
    EXPECT_NE(key.LastError().message.find("appears twice"), std::string::npos) << key.LastError().Describe();
    text.resize(text.rfind("[SYOTOKU\\Rv52\\Many]"));
    WriteAll(Machine(), text);

    auto now = [] {
        timespec t{};
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52")) << key.LastError().Describe();
    DWORD v = 0;
    ASSERT_TRUE(key.GetDWORD("Many", "VALUE39999", v));
    EXPECT_EQ(v, 39999u);
    CString name;
    ASSERT_TRUE(key.GetString("Key1999", "name", name));
    EXPECT_STREQ(name.GetString(), "k1999");
    ASSERT_TRUE(key.SetDWORD("Many", "Value40000", 40000));
    const double seconds = now() - start;
    // Quadratic reading took half a minute for this file; linear takes a
    // small fraction of a second.
    EXPECT_LT(seconds, 3.0);
}

// A write killed before its rename leaves its temporary file; the next write
// removes it, and nothing else of the folder. The killed writers are real
// processes.
TEST_F(Settings, TemporaryFilesOfKilledWritesGoWithTheNextWrite)
{
    WriteAll(User(), "[SYOTOKU\\Rv52]\n");
    WriteAll(dir / "user.settings.backup", "mine");
    WriteAll(dir / ".user.settings.tmp-abc123", "left by a kill");  // a write of an earlier version
    WriteAll(dir / ".user.settings.Zq81xA", "left by a kill");      // the file-system layer's form
    WriteAll(dir / ".user.settings.keep", "not a temporary name");
    for (int round = 0; round < 3; ++round) {
        const pid_t child = ::fork();
        if (child == 0) {
            CSettingsKey key;
            key.Open("SYOTOKU", "Rv52");
            for (DWORD i = 0;; ++i)
                key.SetDWORD("Loop", "Counter", i);
        }
        ::usleep(20000 + 7000 * round);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
    }
    CSettingsKey key;
    ASSERT_TRUE(key.Open("SYOTOKU", "Rv52")) << key.LastError().Describe();  // the file is whole
    ASSERT_TRUE(key.SetString("", "After", "x"));
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << entry.path();
        const bool temporary = name.rfind(".user.settings.", 0) == 0 && name.size() == 21 && name != ".user.settings.lock";
        EXPECT_FALSE(temporary) << entry.path();
    }
    EXPECT_EQ(ReadAll(dir / "user.settings.backup"), "mine");
    EXPECT_EQ(ReadAll(dir / ".user.settings.keep"), "not a temporary name");
}

}  // namespace
