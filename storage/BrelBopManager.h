#pragma once
// Choice of the business-operator database: the list of the common database
// in a fixed order, the choice the user made last per product (settings value
// "DefSelectBopDatabase" under "Data" of the product's key; "#default" for the
// default database) and the pick of a database for a product. Static
// operations only; nothing is shown or thrown.
//
// The list comes from the common database of the server in the settings
// (VorrCommonDatabase.h). In this layer every database of a server is a
// business-operator database itself and a record belongs to the database
// that holds it, so the database a record belongs to is the one named by the
// server and database given, when the list holds it (no record kinds or
// operator links to ask; docs/decisions.md, "Database layer").

#include "storage/VorrCommonDatabase.h"

class CBrelBopManager {
public:
    CBrelBopManager() = delete;

    // Empties out, fills it from the common database and sorts it: default
    // databases first, then by display name. 0 when the list cannot be read.
    static int GetBopDBInfoArray(CArray<CVorrBopDBInfo>& out);
    // The pick for a product: a listed identifier equal to name; else,
    // without server or database, the remembered database; else the database
    // named by server and database when listed, the remembered one when not.
    // 0 with the empty record when the list cannot be read or that database
    // cannot be opened for the product.
    static int GetDefSelectBopDatabase(const char* groupCode, const char* programCode, const char* server,
                                       const char* database, const char* name, CVorrBopDBInfo& out);
    // Remembers the choice ("#default" for a default database).
    static void SetDefSelectBopDatabase(const char* groupCode, const char* programCode, const CVorrBopDBInfo& info);

    // A strict order (default first, then the display names compared byte by
    // byte); two default databases are ordered by their names as well.
    static bool BopDBInfoLess(const CVorrBopDBInfo& a, const CVorrBopDBInfo& b);

protected:
    static CVorrBopDBInfo GetDefSelectBopDatabase(const char* groupCode, const char* programCode,
                                                  const CArray<CVorrBopDBInfo>& list);
    static CVorrBopDBInfo GetDefaultDBInfo(const CArray<CVorrBopDBInfo>& list);
    static CVorrBopDBInfo InitializeBopDBInfo() { return CVorrBopDBInfo(); }
};
