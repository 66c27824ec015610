// vanta-demo-server: makes the demo folder of the link program when it is
// missing (default build/demo-server, or the one argument) and prints where
// its settings are.
#include "demo/DemoServer.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: vanta-demo-server [FOLDER]   (default build/demo-server)\n");
        return argc > 2 ? 2 : 0;
    }
    const std::string folder = argc == 2 ? argv[1] : "build/demo-server";
    std::string error;
    if (!VantaMakeDemoServer(folder, error)) {
        std::fprintf(stderr, "vanta-demo-server: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", VantaDemoSettingsFolder(folder).c_str());
    return 0;
}
