// A build without libpq: the embedded engine alone. A server named as a
// PostgreSQL cluster is refused with a message that says why, never taken
// for a data folder.
#include "storage/ArnwEngine.h"
#include "storage/ArnwPostgres.h"
#include "storage/DbError.h"

namespace {

const char* const kModule = "Arnwick";

int Refuse(const std::string& server)
{
    return DB_FAIL(kModule,
                   "the server " + DbServerForMessage(server) + " is a PostgreSQL cluster, and this build has no PostgreSQL engine",
                   DbCode::kBadName);
}

}  // namespace

bool ArnwHasPostgres() { return false; }

long long ArnwPgRoundTrips() { return 0; }

int ArnwPgAnswerWaitMilliseconds() { return ArnwWriteWaitMilliseconds(); }
void ArnwPgSetAnswerMarginMilliseconds(int) {}

std::unique_ptr<CArnwEngine> ArnwOpenPostgres(const std::string& server, const std::string&, bool, bool* made)
{
    if (made)
        *made = false;
    Refuse(server);
    return nullptr;
}

void ArnwDropPostgres(const std::string&, const std::string&) {}

int ArnwCheckCluster(const std::string& server) { return Refuse(server); }
