#pragma once
// The demo data of the link program: a server folder with one
// business-operator database of income-tax return records, and the settings
// that point the suite and the program at it.
//
// Layout of the demo folder:
//   <folder>/server/    the server folder (common database, the database)
//   <folder>/settings/  the settings (VANTA_SETTINGS_DIR): the suite's server,
//                       the product's folders, the cloud client installed and
//                       logged in
//   <folder>/program/   the product's program folder with its version file

#include <string>
#include <vector>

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
// "Rv52Data.map" in the running program's data folder (the installed data
// folder, or beside the program in the build tree). False with a message (English)
// when it could not be made, or when the folder exists without being a demo
// folder (it is left alone).
bool VantaMakeDemoServer(const std::string& folder, std::string& error, const std::string& mapPath = "");

// What VantaMakeDemoDatabases made.
struct VantaDemoDatabases {
    std::string server;         // as the settings name it (a data folder absolute)
    bool madeCommon = false;    // the server had no common database before
    bool madeDatabase = false;  // false: the demo database was there already, left as it is
    std::string keyFile;        // the demo database's key file
};

// Makes the demo's databases on a server of the user's settings' form (a
// data folder, or "pg:<service>" / "pg://host[:port]" of a PostgreSQL
// cluster): the server's common database when it has none, and the demo's
// business-operator database with its records and business operators,
// listed there (the default database when the server lists no other),
// its key in the user's key folder (storage/DbKeyPlace.h). A server that
// lists the demo database already is left as it is. False with a message
// (English) when it could not be made.
bool VantaMakeDemoDatabases(const std::string& server, VantaDemoDatabases& result, std::string& error,
                            const std::string& mapPath = "");

// An input of a record's statements: the item, its row, the figure or text
// as typed (null: none, the mode alone), and for an input-or-calculated item
// the mode it is switched to (2 input, 3 calculated; 0 leaves it).
struct VantaDemoInput {
    int id;
    int row;
    const char* value;  // CP932; a number for an amount
    int mode = 0;
};

// The statement inputs of the demo's blue record (business and real-estate
// statements with their rental rows) and of its white record (white
// business and real-estate statements).
const std::vector<VantaDemoInput>& VantaDemoBlueInputs();
const std::vector<VantaDemoInput>& VantaDemoWhiteInputs();

// Sets one input of an open record as typed: the rows of a repeating item
// come from its row group; an input-or-calculated item is switched to its
// mode first. False with a message when the record has no such item or row,
// or the item takes no figure or text; false with the registry's message
// (Japanese, UTF-8) when the item refuses the value as one it cannot hold
// (it keeps its value and mode).
bool VantaSetDemoInput(const VantaDemoInput& input, std::string& error);

// A record of the demo data: its record-list row, the statement kinds
// selected, and the inputs of its statements.
struct VantaDemoRecord {
    const char* code;
    const char* name;
    int year, month, day;  // the return date
    int returnKind;        // 0 final, 1 amended
    int returnInfo;        // 1 general, 2 separate, 3 loss
    int blueWhite;         // 0 blue, 1 white
    int completion;
    const char* comment;
    const char* password;  // null for none
    std::vector<int> kinds;
    std::vector<VantaDemoInput> inputs;
};

// The demo's records, 1001 to 2002.
const std::vector<VantaDemoRecord>& VantaDemoRecords();

// Stores one record in the database of the server through the data model
// (mapPath its item map): the groups of the record and of its selected
// statements are made empty, the inputs set, and all written in one
// transaction with the record's row of the record list. The data key in key;
// false with a message when it could not be stored.
bool VantaStoreDemoRecord(const std::string& server, const char* database, const std::string& mapPath,
                          const VantaDemoRecord& record, long& key, std::string& error);
