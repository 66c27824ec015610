// Starting programs. A command line is split into an argument vector by the
// rules of the system's command lines (ProcessSplitCommandLine in
// platform/process/Process.h) and its first argument started as the program,
// without a shell: the program must be an absolute path naming an executable
// file. The child gets this process's environment and working folder and
// inherits its standard input, output and error. Why a start failed is told
// by ProcessLastError().
#pragma once

#include "platform/mfc/Types.h"
#include "platform/process/Process.h"

#include <memory>

// The exit code reported for a child that is still running.
constexpr DWORD CMX_STILL_ACTIVE = 259;

// Starts the command line; the child, or null when it can not be started.
// The caller owns the child (dropping it does not end the program). `show`
// (the show-window state: 0 hidden, 5 shown) has no meaning for a Linux
// child and is accepted as it is.
std::unique_ptr<CChildProcess> CmxExecute(const char* commandLine, int show);

// 0 when the command line can not be started. Otherwise waits without a time
// limit when `wait` is nonzero, stores the exit code in *exitCode when given
// (CMX_STILL_ACTIVE for a child that has not ended yet) and returns 1.
int CmxExecute(const char* commandLine, int show, int wait, DWORD* exitCode);

// CmxExecute with the show state hidden (0) when `hidden` is nonzero, else
// shown (5).
int CmxExecProcess(const char* commandLine, int wait, DWORD* exitCode, int hidden);
