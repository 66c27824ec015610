#pragma once
// For tests of steps that could wait forever, such as opening a named pipe
// that no writer ever opens: the step runs in a child process, so that a wait
// fails the test instead of hanging the run.

#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

// The answer of step, run in a child process; none when the child had not
// ended within ten seconds (it is then killed) or did not end normally.
inline std::optional<bool> FsAnswerInAChild(const std::function<bool()>& step)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(step() ? 0 : 1);
    int status = -1;
    for (int i = 0; i < 100 && ::waitpid(child, &status, WNOHANG) == 0; ++i)
        ::usleep(100000);
    if (::waitpid(child, &status, WNOHANG) == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
