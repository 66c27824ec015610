#pragma once
// Child processes: started with posix_spawn from an argument vector, never
// through a shell, with this process's environment and working folder.
//
// Texts are CP932, like every text inside the system; the program path and the
// arguments are handed to the operating system as UTF-8. The program must be
// an absolute path naming an executable regular file: a relative path, a
// folder or a file without execute permission is refused before anything
// starts, with a clear error.

#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// True when path (CP932) is absolute and names an executable regular file;
// otherwise false and, when given, the reason in error (English).
bool ProcessCheckProgram(std::string_view path, std::string* error = nullptr);

// Splits a command line into its arguments by the rules of the system's
// command lines: blanks (space, tab) separate arguments; double quotes group
// blanks into one argument and are removed; 2n backslashes followed by a
// quote give n backslashes and the quote acts as a quote; 2n+1 backslashes
// followed by a quote give n backslashes and a literal quote; any other
// backslash is literal. The text is walked by CP932 characters, so a trail
// byte 0x5C is never a backslash.
std::vector<std::string> ProcessSplitCommandLine(std::string_view commandLine);

// The reason the last start on this thread failed (English); empty after a
// start that succeeded.
const std::string& ProcessLastError();

// The executable file of the running program (CP932); false when it can not
// be read or has no CP932 form.
bool ProcessModuleFileName(std::string& path);

class CChildProcess {
public:
    // Starts argv[0] with the arguments argv (argv[0] included). Null, with
    // the reason in ProcessLastError() and error, when it can not be started.
    static std::unique_ptr<CChildProcess> Start(const std::vector<std::string>& argv, std::string* error = nullptr);
    // The same, and the child finds the bytes (at most 4096) on its
    // descriptor fd (3 or more), the read end of a pipe that only it
    // inherits: a secret handed over so is in no process list, unlike an
    // argument. The child reads the descriptor to its end.
    static std::unique_ptr<CChildProcess> StartWithInput(const std::vector<std::string>& argv, int fd,
                                                         std::string_view bytes, std::string* error = nullptr);

    // A child that was not waited for keeps running; it is reaped when it ends.
    ~CChildProcess();
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;

    pid_t Id() const { return m_pid; }
    // True once the child has ended (does not wait).
    bool HasEnded();
    // Waits without a time limit and gives the exit code.
    int Wait();
    // The exit code of an ended child: the status it passed to exit, or 128 +
    // the signal number when a signal ended it. -1 while it runs.
    int ExitCode() const { return m_ended ? m_exitCode : -1; }

private:
    explicit CChildProcess(pid_t pid) : m_pid(pid) {}
    void Reaped(int status);

    pid_t m_pid;
    bool m_ended = false;
    int m_exitCode = -1;
};
