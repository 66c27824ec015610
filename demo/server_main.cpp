// vanta-demo-server: makes the demo folder of the link program when it is
// missing (default build/demo-server, or the one argument) and prints where
// its settings are; or, with --server, makes the demo's databases on a server
// of the user's own settings and prints the key file of the demo database.
#include "demo/DemoServer.h"
#include "platform/text/Locale.h"
#include "storage/DbError.h"
#include "values/version/VerlCommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kProgram[] = "vanta-demo-server";

const char kUsage[] =
    "usage: vanta-demo-server [FOLDER]   (default build/demo-server)\n"
    "       vanta-demo-server --server SERVER\n"
    "       vanta-demo-server --help | --version\n"
    "Makes the demo data of the link program in FOLDER when it is missing (a\n"
    "business-operator database of return records and the settings pointing\n"
    "at it) and prints the folder of its settings.\n"
    "With --server, makes the demo's databases on SERVER, named as the settings\n"
    "name it (a data folder, pg:SERVICE or pg://HOST[:PORT]): the server's\n"
    "common database when it has none, and the demo's business-operator\n"
    "database with its records, its key in the user's key folder; prints the\n"
    "key file. A server that holds the demo database already is left as it is.\n";

int Fail(const std::string& error)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, TextForUser(TextCodesetToCp932(error, "UTF-8")).c_str());
    return 1;
}

// Tells on the error stream what was made, the key file on standard output.
int MakeOnServer(const char* server)
{
    VantaDemoDatabases made;
    std::string error;
    if (!VantaMakeDemoDatabases(server, made, error))
        return Fail(error);
    const std::string database = kVantaDemoDatabaseId;
    const std::string shown = DbServerForMessage(made.server);
    if (made.madeCommon)
        std::fprintf(stderr, "%s: made the common database of %s\n", kProgram, shown.c_str());
    if (made.madeDatabase)
        std::fprintf(stderr, "%s: made the demo database %s of %s with its records; its key is the file below\n",
                     kProgram, database.c_str(), shown.c_str());
    else
        std::fprintf(stderr, "%s: %s holds the demo database %s already; it is left as it is\n", kProgram,
                     shown.c_str(), database.c_str());
    std::printf("%s\n", made.keyFile.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    TextUseUserLocale();
    const int answered = VerlAnswerStandardOption(argc, argv, kProgram, kUsage);
    if (answered >= 0)
        return answered;
    if (argc >= 2 && std::strcmp(argv[1], "--server") == 0) {
        if (argc != 3 || argv[2][0] == '\0')
            return VerlRefuseCommandLine(kProgram, "--server takes one server", kUsage);
        return MakeOnServer(argv[2]);
    }
    if (argc > 2)
        return VerlRefuseCommandLine(kProgram, "more than one folder given", kUsage);
    // A folder is never named like an option: "--version" among other
    // arguments, or any other option, is refused rather than made a folder.
    if (argc == 2 && argv[1][0] == '-')
        return VerlRefuseCommandLine(kProgram, (std::string("unknown option ") + argv[1]).c_str(), kUsage);
    const std::string folder = argc == 2 ? argv[1] : "build/demo-server";
    std::string error;
    if (!VantaMakeDemoServer(folder, error))
        return Fail(error);
    std::printf("%s\n", VantaDemoSettingsFolder(folder).c_str());
    return 0;
}
