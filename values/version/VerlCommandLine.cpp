#include "values/version/VerlCommandLine.h"

#include "values/version/VerlInfo.h"
#include "platform/text/Locale.h"

#include <cstdio>
#include <cstring>

int VerlAnswerStandardOption(int argc, char** argv, const char* program, const char* usage)
{
    if (argc != 2)
        return -1;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") != 0)
        return -1;
    CGrauderClass* object = nullptr;
    if (!VerlCreateInstance(CIDVERLAN_INFO1, &object) || object == nullptr) {
        std::fprintf(stderr, "%s: the version information cannot be read\n", program);
        return 1;
    }
    CVerlInfo1* info = static_cast<CVerlInfo1*>(object);
    CVerlProductVersion version;
    const int found = info->GetApProductVersion(version);
    const CString why = info->GetCommErrorInfo().message;
    info->Release();
    if (!found) {
        std::fprintf(stderr, "%s: the version of the program cannot be read: %s\n", program,
                     TextForUser(why.GetString()).c_str());
        return 1;
    }
    std::printf("%s %s\n", program, version.GetVersion().GetString());
    return 0;
}

int VerlRefuseCommandLine(const char* program, const char* why, const char* usage)
{
    std::fprintf(stderr, "%s: %s\n%s", program, TextForUser(why ? why : "").c_str(), usage);
    return 2;
}
