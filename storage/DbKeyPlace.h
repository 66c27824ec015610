#pragma once
// Where the keys of the enciphered columns lie (DbPath.h, DbCipher.h).
//
// The key folder is, in this order:
//   - the folder VANTA_KEY_DIR names (tests, a machine that keeps its keys
//     apart), the user's own;
//   - the machine's key folder that the administrator sets as the string
//     "KeyFolder" of the key "Common\Arnwick" in the machine settings (an
//     absolute path; the user settings cannot set it), shared by a group of
//     the office's users: made by the administrator, mode 3770 (the group
//     gives the files their group, the sticky bit keeps each key its
//     maker's), and the keys in it 0640, readable by that group;
//   - with VANTA_SETTINGS_DIR set, its "keys" folder, the user's own;
//   - otherwise the user's own data folder, $XDG_DATA_HOME/Orvelle/Vanta/keys.
// A folder of the user's own is made 0700 when missing and its keys 0600.

#include <string>

// The key folder and whether it is the machine's, shared by a group.
struct DbKeyPlace {
    std::string folder;
    bool shared = false;
};
DbKeyPlace DbKeyPlacement();

// True when the key file lies in the shared key folder of the machine.
bool DbIsSharedKeyFile(const std::string& keyFile);
