#pragma once
// A server (a data folder, or a PostgreSQL cluster) for the database-list tests: three business-operator
// databases, two of them with one display name ("first", then "second"), and
// a default one ("main"); only "second" has been saved (2024-11-30 18:00:05).

#include "storage/ArnwSession.h"
#include "storage/DbPath.h"
#include "storage/VorrCommonDatabase.h"

#include <filesystem>
#include <string>

// True when the folder and its databases were made.
inline bool LinkMakeDatabaseListServer(const std::string& server)
{
    if (!DbIsClusterServer(server))
        std::filesystem::create_directories(server);
    CVorrCommonDatabase common;
    if (common.Open(server.c_str(), 1) != 1 || common.CreateDatabase("first", "同じ名前", 0) != 1 ||
        common.CreateDatabase("second", "同じ名前", 0) != 1 || common.CreateDatabase("main", "本社", 1) != 1)
        return false;
    CArnwSession1 db;
    return db.OpenDatabase(server, "second", false) &&
           db.Execute("CREATE TABLE IF NOT EXISTS \"VqMeta\" (\"Name\" TEXT PRIMARY KEY, \"Value\" TEXT)") &&
           db.SetMeta("LastSaved", "2024-11-30 18:00:05");
}
