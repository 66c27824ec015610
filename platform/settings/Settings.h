#pragma once
// The settings store in place of the registry.
//
// Two roots hold the settings: the machine root
// "HKEY_LOCAL_MACHINE\SOFTWARE\Orvelle\Vanta" and the user root
// "HKEY_CURRENT_USER\SOFTWARE\Orvelle\Vanta". Each root is one text file of
// our own format (docs/decisions.md, "Settings, texts and processes"):
//
//   # comment
//   [SYOTOKU\Rv52\Environment]
//   string "DefExportDataFolder" = "/home/kaori/export"
//   dword  "ImportTarget" = 1
//
// A key is a backslash path below the root; a value has a type (string or
// dword), a name and its data. Files are UTF-8; names and texts are handed to
// the program as CP932, like every text inside the system.
//
// Where the files lie: with the environment variable VANTA_SETTINGS_DIR set,
// both lie in that folder as "machine.settings" and "user.settings".
// Otherwise the machine file is Orvelle/Vanta/machine.settings in the first
// folder of XDG_CONFIG_DIRS that holds it (the XDG base-directory rules: the
// list in its order of importance, relative entries ignored, /etc/xdg when
// the list is unset or names none; with no folder holding it, the first one's
// path), and the user file $XDG_CONFIG_HOME/Orvelle/Vanta/user.settings
// (XDG_CONFIG_HOME defaulting to ~/.config); the "Orvelle/Vanta" part comes
// from the root texts, so other roots give other folders.
//
// Reading looks in the user root first and then in the machine root: a value
// present in the user root hides the machine one. Writing goes to the user
// root. Absent and present-but-empty are different: an empty string value
// exists and reads as "".
//
// Every CSettingsKey reads the files when it is opened, so a value written by
// another program is seen by the next Open. A write takes the user file's lock,
// reads the file afresh, changes the one value, writes a temporary file beside
// it and renames it into place: a failure never leaves a half-written file and
// a file that can not be parsed is never replaced. Comments of a file that the
// program rewrites are not kept.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

#include <memory>
#include <string>

// Why a settings operation failed.
struct SettingsError {
    std::string file;     // the file concerned (as the file system names it); may be empty
    int line = 0;         // 1-based line of a syntax error; 0 when no line applies
    std::string message;  // English text for logs and diagnostics

    // "file:line: message", "file: message" or "message".
    std::string Describe() const;
};

enum class SettingsRoot { Machine, User };

// Sets the two roots, machine root first ("HKEY_LOCAL_MACHINE\..." and
// "HKEY_CURRENT_USER\..."). Other texts are refused with an error and the
// roots stay as they were. Until this is called the two roots of the system
// are in force.
bool SettingsSetRoots(const char* machineRoot, const char* userRoot, SettingsError* error = nullptr);

// The file that holds a root now (the environment variable is read at each
// call).
std::string SettingsFilePath(SettingsRoot root);

// The user's own data folder of the user root: $XDG_DATA_HOME/Orvelle/Vanta
// (XDG_DATA_HOME defaulting to ~/.local/share); empty when there is no home
// folder.
std::string SettingsUserDataFolder();

// One opened key of a product, e.g. ("SYOTOKU", "Rv52"). Subkeys are
// backslash paths below it ("Environment", "ExtendedFunction\Lumenboard");
// "" or nullptr names the key itself. Key and value names compare without
// regard to the case of ASCII letters. Every operation answers false on
// failure and leaves the reason in LastError(); a value that is absent, or
// that has the other type, is a failure that leaves the out argument alone.
class CSettingsKey {
public:
    CSettingsKey();
    ~CSettingsKey();
    CSettingsKey(const CSettingsKey&) = delete;
    CSettingsKey& operator=(const CSettingsKey&) = delete;

    // Reads both root files and opens business\product. Fails when a file can
    // not be read or parsed (the error names the file and the line), or when
    // neither root holds the key.
    bool Open(const char* business, const char* product);
    // As Open, and a key that neither root holds yet is opened all the same:
    // it reads as empty, and the first value written makes it in the user
    // root (the product's key on a desktop whose settings hold nothing of
    // the product yet).
    bool Create(const char* business, const char* product);
    void Close();
    bool IsOpen() const;

    bool GetString(const char* subkey, const char* name, CString& value) const;
    bool GetDWORD(const char* subkey, const char* name, DWORD& value) const;
    // A string value as the machine root alone holds it: what the
    // administrator set, which no user setting hides.
    bool GetMachineString(const char* subkey, const char* name, CString& value) const;
    // True when the value exists in either root, whatever its type.
    bool Exists(const char* subkey, const char* name) const;

    // Write into the user root, creating the subkey when it is new.
    bool SetString(const char* subkey, const char* name, const char* value);
    bool SetDWORD(const char* subkey, const char* name, DWORD value);

    const SettingsError& LastError() const;

    struct State;

private:
    bool OpenKey(const char* business, const char* product, bool create);

    std::unique_ptr<State> m_state;
};
