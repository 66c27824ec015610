#pragma once
// The demo data of the link program: a server folder with one
// business-operator database of income-tax return records, and the settings
// that point the suite and the program at it.
//
// Layout of the demo folder:
//   <folder>/server/    the server folder (common database, the database)
//   <folder>/settings/  the settings (VANTA_SETTINGS_DIR): the suite's server,
//                       the product's folders
//   <folder>/program/   the product's program folder with its version file

#include <string>

// The identifier and display name of the demo's business-operator database.
extern const char* const kVantaDemoDatabaseId;
extern const char* const kVantaDemoDatabaseName;  // CP932
// The password of the one record that has one.
extern const char* const kVantaDemoPassword;

// The server and settings folders of a demo folder, as absolute paths.
std::string VantaDemoServerFolder(const std::string& folder);
std::string VantaDemoSettingsFolder(const std::string& folder);

// Makes the demo folder when it is missing; nothing when it is there already
// (its settings file exists). The folder is made beside its place under a
// temporary name and renamed into place, so that a failure leaves nothing
// half made. mapPath is the item map of the data model; empty means
// "Rv52Data.map" beside the running program. False with a message (English)
// when it could not be made, or when the folder exists without being a demo
// folder (it is left alone).
bool VantaMakeDemoServer(const std::string& folder, std::string& error, const std::string& mapPath = "");
