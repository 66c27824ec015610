// Tavrix: the link program. Its arguments are joined with spaces back into the
// one command line that the calling program passed.
#include "link/CRvToKqApp.h"
#include "link/RvToKqParts.h"

#include <string>

int main(int argc, char** argv)
{
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    CRvToKqProgramParts parts;
    CRvToKqApp app(parts);
    app.Run(commandLine.c_str());
    return 0;
}
