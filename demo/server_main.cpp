// vanta-demo-server: makes the demo folder of the link program when it is
// missing (default build/demo-server, or the one argument) and prints where
// its settings are.
#include "demo/DemoServer.h"
#include "platform/text/Locale.h"
#include "values/version/VerlCommandLine.h"

#include <cstdio>
#include <string>

namespace {

const char kUsage[] =
    "usage: vanta-demo-server [FOLDER]   (default build/demo-server)\n"
    "       vanta-demo-server --help | --version\n"
    "Makes the demo data of the link program in FOLDER when it is missing (a\n"
    "business-operator database of return records and the settings pointing\n"
    "at it) and prints the folder of its settings.\n";

}  // namespace

int main(int argc, char** argv)
{
    TextUseUserLocale();
    const int answered = VerlAnswerStandardOption(argc, argv, "vanta-demo-server", kUsage);
    if (answered >= 0)
        return answered;
    if (argc > 2)
        return VerlRefuseCommandLine("vanta-demo-server", "more than one folder given", kUsage);
    // A folder is never named like an option: "--version" among other
    // arguments, or any other option, is refused rather than made a folder.
    if (argc == 2 && argv[1][0] == '-')
        return VerlRefuseCommandLine("vanta-demo-server", (std::string("unknown option ") + argv[1]).c_str(), kUsage);
    const std::string folder = argc == 2 ? argv[1] : "build/demo-server";
    std::string error;
    if (!VantaMakeDemoServer(folder, error)) {
        std::fprintf(stderr, "vanta-demo-server: %s\n", TextForUser(TextCodesetToCp932(error, "UTF-8")).c_str());
        return 1;
    }
    std::printf("%s\n", VantaDemoSettingsFolder(folder).c_str());
    return 0;
}
