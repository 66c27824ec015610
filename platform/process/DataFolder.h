#pragma once
// Where the running program finds its data files (the item map, the screen
// demo's resources). An installed program keeps them under the data folder of
// its installation (share/vanta beside the program's bin folder, by the same
// relative path the install rules use); a program run from the build tree
// has no such folder and finds them beside itself, as before.

#include <string>

// The folder of the running program's file, with a "/" at the end; "./"
// when it cannot be read.
std::string ProcessExeFolder();

// The installed data folder with a "/" at the end, when the running program
// is an installed one (the folder exists); false otherwise.
bool ProcessInstalledDataFolder(std::string& folder);
// The same for a program in programFolder (the file system's name, with or
// without a "/" at the end).
bool ProcessInstalledDataFolderOf(const std::string& programFolder, std::string& folder);

// The installed data folder, or else the program's own folder.
std::string ProcessDataFolder();
