#include "values/util/CmxExecute.h"

std::unique_ptr<CChildProcess> CmxExecute(const char* commandLine, int show)
{
    (void)show;
    return CChildProcess::Start(ProcessSplitCommandLine(commandLine ? commandLine : ""));
}

int CmxExecute(const char* commandLine, int show, int wait, DWORD* exitCode)
{
    std::unique_ptr<CChildProcess> child = CmxExecute(commandLine, show);
    if (!child)
        return 0;
    if (wait)
        child->Wait();
    if (exitCode)
        *exitCode = child->HasEnded() ? static_cast<DWORD>(child->ExitCode()) : CMX_STILL_ACTIVE;
    return 1;
}

int CmxExecProcess(const char* commandLine, int wait, DWORD* exitCode, int hidden)
{
    return CmxExecute(commandLine, hidden ? 0 : 5, wait, exitCode);
}
