// Where the keys of the enciphered columns lie, and the probes of a key file
// in the machine's key folder that a group of users shares.
#include "storage/DbCipher.h"
#include "storage/DbPath.h"
#include "storage/DbKeyPlace.h"
#include "storage/tests/DbTestKit.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

using namespace dbtest;

// The environment of one placement: every variable that decides it.
struct Placement {
    const char* keyDir;       // VANTA_KEY_DIR
    const char* settingsDir;  // VANTA_SETTINGS_DIR
    const char* configDirs;   // XDG_CONFIG_DIRS
    const char* dataHome;     // XDG_DATA_HOME
};

void WriteMachine(const std::string& folder, const std::string& keyFolder, const char* file = "machine.settings")
{
    ::mkdir(folder.c_str(), 0755);
    WriteFile(folder + "/" + file, "[Common\\Arnwick]\nstring \"KeyFolder\" = \"" + keyFolder + "\"\n");
}

TEST(KeyPlace, TheKeyFolderComesFromTheVariablesTheMachineSettingsAndTheUsersDataFolder)
{
    TempFolder root;
    const std::string r = root.path;
    // Machine settings: one in a settings folder, one in the second folder
    // of XDG_CONFIG_DIRS (under Orvelle/Vanta), the first holding none.
    WriteMachine(r + "/named", "/srv/vanta/keys/");
    ::mkdir((r + "/etc2").c_str(), 0755);
    ::mkdir((r + "/etc2/Orvelle").c_str(), 0755);
    WriteMachine(r + "/etc2/Orvelle/Vanta", "/srv/office/keys");
    ::mkdir((r + "/plain").c_str(), 0755);
    // A user file cannot move the keys.
    WriteFile(r + "/plain/user.settings", "[Common\\Arnwick]\nstring \"KeyFolder\" = \"/tmp/mine\"\n");
    const std::string configDirs = "relative/ignored:" + r + "/etc1:" + r + "/etc2";
    const std::string named = r + "/named", plain = r + "/plain", etc1 = r + "/etc1";
    const struct {
        int line;
        Placement env;
        std::string folder;
        bool shared;
    } cases[] = {
        {__LINE__, {"/k", named.c_str(), nullptr, "/data"}, "/k", false},
        {__LINE__, {nullptr, named.c_str(), nullptr, "/data"}, "/srv/vanta/keys", true},
        {__LINE__, {nullptr, plain.c_str(), nullptr, "/data"}, plain + "/keys", false},
        {__LINE__, {nullptr, nullptr, configDirs.c_str(), "/data"}, "/srv/office/keys", true},
        {__LINE__, {nullptr, nullptr, etc1.c_str(), "/data"}, "/data/Orvelle/Vanta/keys", false},
        // A relative data home is ignored for the home folder's.
        {__LINE__, {nullptr, nullptr, etc1.c_str(), "data"}, "/home/u/.local/share/Orvelle/Vanta/keys", false},
    };
    EnvScope home("HOME", "/home/u");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EnvScope a("VANTA_KEY_DIR", c.env.keyDir), b("VANTA_SETTINGS_DIR", c.env.settingsDir),
            d("XDG_CONFIG_DIRS", c.env.configDirs), e("XDG_DATA_HOME", c.env.dataHome);
        const DbKeyPlace place = DbKeyPlacement();
        EXPECT_EQ(c.folder, place.folder);
        EXPECT_EQ(c.shared, place.shared);
        EXPECT_EQ(c.folder + "/0123456789abcdef0123456789abcdef.key", DbKeyFileOfId("0123456789abcdef0123456789abcdef"));
        EXPECT_EQ(c.shared, DbIsSharedKeyFile(DbKeyFileOfId("0123456789abcdef0123456789abcdef")));
    }
}

// A key in the user's own folder, made where the folder is missing: 0600 in
// a folder 0700.
TEST(KeyPlace, AUsersOwnKeyIsItsOwnersAlone)
{
    TempFolder root;
    EnvScope a("VANTA_KEY_DIR", nullptr), b("VANTA_SETTINGS_DIR", nullptr), c("XDG_CONFIG_DIRS", root.path.c_str()),
        d("XDG_DATA_HOME", root.path.c_str());
    const std::string file = DbKeyFileOfId("0123456789abcdef0123456789abcdef");
    CArnwEncryptionKey key;
    ASSERT_TRUE(key.CreateFile(file)) << LastMessage();
    struct stat st;
    ASSERT_EQ(0, ::stat(file.c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 07777);
    ASSERT_EQ(0, ::stat((root.path + "/Orvelle/Vanta/keys").c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777);
    CArnwEncryptionKey back;
    EXPECT_TRUE(back.LoadFile(file)) << LastMessage();
}

// The machine's key folder shared by a group: a key is made 0640 with the
// folder's group, and read by a member; the probes refuse a key that others
// may read, that its group may write, that is another user's where the
// folder is not sticky or of another group, and a folder others may write
// in. Changing owners and groups needs root.
TEST(KeyPlace, AKeyOfTheSharedFolderIsTheGroupsToReadAndNobodyElses)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to other users and groups";
    const group* office = ::getgrnam("users");
    const passwd* other = ::getpwnam("nobody");
    if (!office || !other || office->gr_gid == 0)
        GTEST_SKIP() << "needs the group \"users\" and the user \"nobody\"";
    const gid_t officeGid = office->gr_gid;
    const uid_t otherUid = other->pw_uid;

    struct Case {
        int line;
        mode_t folderMode;
        std::function<void(const std::string& key)> change;
        const char* code;  // "" when the key loads
    };
    const Case cases[] = {
        {__LINE__, 03770, [](const std::string&) {}, ""},
        {__LINE__, 02750, [](const std::string&) {}, ""},
        {__LINE__, 03770, [](const std::string& k) { ::chmod(k.c_str(), 0644); }, "ESE020"},
        {__LINE__, 03770, [](const std::string& k) { ::chmod(k.c_str(), 0660); }, "ESE020"},
        {__LINE__, 03770, [](const std::string& k) { ::chmod(k.c_str(), 0600); }, ""},
        // Another member's key in the sticky folder: theirs, the group's to read.
        {__LINE__, 03770, [&](const std::string& k) { ::chown(k.c_str(), otherUid, static_cast<gid_t>(-1)); }, ""},
        // Another user's key of another group.
        {__LINE__, 03770, [&](const std::string& k) { ::chown(k.c_str(), otherUid, 0); }, "ESE020"},
        // Readable by a group that is not the folder's.
        {__LINE__, 03770, [](const std::string& k) { ::chown(k.c_str(), 0, 0); }, "ESE020"},
        // The group may write in the folder, and it is not sticky: a member
        // could swap another's key.
        {__LINE__, 02770, [&](const std::string& k) { ::chown(k.c_str(), otherUid, static_cast<gid_t>(-1)); },
         "ESE020"},
        {__LINE__, 02770, [](const std::string&) {}, "ESE020"},
        // Others may write in the folder.
        {__LINE__, 03777, [](const std::string&) {}, "ESE020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder root;
        const std::string keys = root.path + "/keys";
        ASSERT_EQ(0, ::mkdir(keys.c_str(), 0700));
        ASSERT_EQ(0, ::chown(keys.c_str(), 0, officeGid));
        ASSERT_EQ(0, ::chmod(keys.c_str(), 03770));
        WriteMachine(root.path + "/settings", keys);
        EnvScope a("VANTA_KEY_DIR", nullptr), b("VANTA_SETTINGS_DIR", (root.path + "/settings").c_str());
        const std::string file = DbKeyFileOfId("0123456789abcdef0123456789abcdef");
        ASSERT_EQ(keys + "/0123456789abcdef0123456789abcdef.key", file);
        CArnwEncryptionKey key;
        ASSERT_TRUE(key.CreateFile(file)) << LastMessage();
        struct stat st;
        ASSERT_EQ(0, ::stat(file.c_str(), &st));
        EXPECT_EQ(0640u, st.st_mode & 07777);
        EXPECT_EQ(officeGid, st.st_gid);
        c.change(file);
        ASSERT_EQ(0, ::chmod(keys.c_str(), c.folderMode));
        CArnwEncryptionKey back;
        EXPECT_EQ(c.code[0] == 0, back.LoadFile(file));
        if (c.code[0]) {
            EXPECT_EQ(c.code, LastCode());
            EXPECT_NE(std::string::npos, LastMessage().find(file)) << LastMessage();
        }
    }
}

// The shared folder is the administrator's to make: a key is not made where
// it is missing.
TEST(KeyPlace, AMissingSharedFolderIsNotMade)
{
    TempFolder root;
    WriteMachine(root.path + "/settings", root.path + "/keys");
    EnvScope a("VANTA_KEY_DIR", nullptr), b("VANTA_SETTINGS_DIR", (root.path + "/settings").c_str());
    CArnwEncryptionKey key;
    EXPECT_FALSE(key.CreateFile(DbKeyFileOfId("0123456789abcdef0123456789abcdef")));
    EXPECT_EQ("ESE010", LastCode());
    struct stat st;
    EXPECT_NE(0, ::stat((root.path + "/keys").c_str(), &st));
}

// A key of the user's own folder that is another user's is refused.
TEST(KeyPlace, AnotherUsersKeyInTheUsersOwnFolderIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    const passwd* other = ::getpwnam("nobody");
    if (!other)
        GTEST_SKIP() << "needs the user \"nobody\"";
    TempFolder root;
    EnvScope a("VANTA_KEY_DIR", (root.path + "/keys").c_str());
    const std::string file = DbKeyFileOfId("0123456789abcdef0123456789abcdef");
    CArnwEncryptionKey key;
    ASSERT_TRUE(key.CreateFile(file)) << LastMessage();
    ASSERT_EQ(0, ::chown(file.c_str(), other->pw_uid, static_cast<gid_t>(-1)));
    CArnwEncryptionKey back;
    EXPECT_FALSE(back.LoadFile(file));
    EXPECT_EQ("ESE020", LastCode());
}

}  // namespace
