#include "platform/process/Process.h"

#include "platform/text/Convert.h"
#include "platform/text/Cp932.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

thread_local std::string t_lastError;

bool Fail(std::string why, std::string* error)
{
    t_lastError = why;
    if (error)
        *error = std::move(why);
    return false;
}

bool ToOs(std::string_view text, std::string& os, const char* what, std::string* error)
{
    if (!Cp932ToUtf8(text, os))
        return Fail(std::string(what) + " is not CP932 text", error);
    if (os.find('\0') != std::string::npos)
        return Fail(std::string(what) + " holds a NUL byte", error);
    return true;
}

}  // namespace

bool ProcessCheckProgram(std::string_view path, std::string* error)
{
    std::string os;
    if (!ToOs(path, os, "the program path", error))
        return false;
    std::string shown(path);
    if (os.empty())
        return Fail("no program was named", error);
    if (os[0] != '/')
        return Fail("the program path \"" + shown + "\" is not absolute", error);
    struct stat st;
    if (::stat(os.c_str(), &st) != 0)
        return Fail("the program \"" + shown + "\" can not be found: " + std::strerror(errno), error);
    if (!S_ISREG(st.st_mode))
        return Fail("the program path \"" + shown + "\" does not name a file", error);
    if (::access(os.c_str(), X_OK) != 0)
        return Fail("the program \"" + shown + "\" is not executable", error);
    return true;
}

std::vector<std::string> ProcessSplitCommandLine(std::string_view line)
{
    std::vector<std::string> args;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t len = Cp932CharLength(line, i);
        char c = line[i];
        if (len == 2) {
            current.append(line.substr(i, 2));
            inArgument = true;
            i += 2;
            continue;
        }
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument)
                args.push_back(current);
            current.clear();
            inArgument = false;
            ++i;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t run = 0;
            while (i < line.size() && line[i] == '\\') {  // single bytes: never a trail byte here
                ++run;
                ++i;
            }
            if (i < line.size() && line[i] == '"') {
                current.append(run / 2, '\\');
                if (run % 2 == 1) {
                    current += '"';
                    ++i;
                }
                // with an even run the quote is handled by the next turn
            } else {
                current.append(run, '\\');
            }
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    if (inArgument)
        args.push_back(current);
    return args;
}

const std::string& ProcessLastError() { return t_lastError; }

bool ProcessModuleFileName(std::string& path)
{
    char buf[PATH_MAX + 1];
    ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return false;
    std::string cp932;
    if (!Utf8ToCp932(std::string_view(buf, static_cast<std::size_t>(n)), cp932))
        return false;
    path = cp932;
    return true;
}

std::unique_ptr<CChildProcess> CChildProcess::Start(const std::vector<std::string>& argv, std::string* error)
{
    return StartWithInput(argv, -1, {}, error);
}

std::unique_ptr<CChildProcess> CChildProcess::StartWithInput(const std::vector<std::string>& argv, int fd,
                                                             std::string_view bytes, std::string* error)
{
    t_lastError.clear();
    if (fd >= 0 && (fd < 3 || bytes.size() > 4096)) {
        Fail("a child's input goes on a descriptor from 3 on, at most 4096 bytes", error);
        return nullptr;
    }
    if (argv.empty()) {
        Fail("no program was named", error);
        return nullptr;
    }
    if (!ProcessCheckProgram(argv[0], error))
        return nullptr;
    std::vector<std::string> os(argv.size());
    for (std::size_t i = 0; i < argv.size(); ++i)
        if (!ToOs(argv[i], os[i], i == 0 ? "the program path" : "an argument", error))
            return nullptr;
    std::vector<char*> raw;
    for (std::string& a : os)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    // The child starts with no blocked signals and default handlers, whatever
    // this process has set up for itself.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The input: a pipe filled and closed for writing before the start (it
    // fits the pipe's buffer), whose read end only the child gets, as fd.
    int input[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (fd >= 0) {
        if (::pipe2(input, O_CLOEXEC) != 0) {
            const int err = errno;
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attr);
            Fail(std::string("no pipe for the child's input: ") + std::strerror(err), error);
            return nullptr;
        }
        bool written = true;
        for (std::size_t done = 0; written && done < bytes.size();) {
            const ssize_t n = ::write(input[1], bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            written = n > 0;
            done += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
        ::close(input[1]);
        if (input[0] == fd) {
            // dup2 of a descriptor onto itself would keep close-on-exec.
            const int moved = ::fcntl(input[0], F_DUPFD_CLOEXEC, fd + 1);
            ::close(input[0]);
            input[0] = moved;
            written = written && moved >= 0;
        }
        // dup2 onto fd clears its close-on-exec flag; the pipe's own
        // descriptors close in the child.
        if (!written || posix_spawn_file_actions_adddup2(&actions, input[0], fd) != 0) {
            ::close(input[0]);
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attr);
            Fail("the child's input can not be prepared", error);
            return nullptr;
        }
    }
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, raw[0], &actions, &attr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (input[0] >= 0)
        ::close(input[0]);
    if (rc != 0) {
        Fail("the program \"" + argv[0] + "\" can not be started: " + std::strerror(rc), error);
        return nullptr;
    }
    return std::unique_ptr<CChildProcess>(new CChildProcess(pid));
}

void CChildProcess::Reaped(int status)
{
    m_ended = true;
    if (WIFEXITED(status))
        m_exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        m_exitCode = 128 + WTERMSIG(status);
    else
        m_exitCode = 255;
}

bool CChildProcess::HasEnded()
{
    if (m_ended)
        return true;
    int status = 0;
    pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid)
        Reaped(status);
    else if (r < 0 && errno == ECHILD)
        Reaped(255 << 8);  // reaped elsewhere: its code is lost
    return m_ended;
}

int CChildProcess::Wait()
{
    while (!m_ended) {
        int status = 0;
        pid_t r = ::waitpid(m_pid, &status, 0);
        if (r == m_pid)
            Reaped(status);
        else if (r < 0 && errno != EINTR)
            Reaped(255 << 8);
    }
    return m_exitCode;
}

CChildProcess::~CChildProcess()
{
    if (HasEnded())
        return;
    // Still running: a detached waiter reaps it when it ends, so it does not
    // stay behind as a zombie.
    pid_t pid = m_pid;
    std::thread([pid] {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}
