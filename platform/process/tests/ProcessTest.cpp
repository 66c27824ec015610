#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/process/Process.h"

namespace fs = std::filesystem;

namespace {

using Args = std::vector<std::string>;

TEST(Process, ProgramMustBeAnAbsoluteExecutableFile)
{
    fs::path plain = fs::temp_directory_path() / ("vanta-process-" + std::to_string(::getpid()));
    std::ofstream(plain) << "#!/bin/sh\n";
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    struct Case {
        std::string path;
        bool ok;
        const char* reason;
    } cases[] = {
        {"/bin/sh", true, ""},
        {"", false, "no program"},
        {"sh", false, "not absolute"},
        {"bin/sh", false, "not absolute"},
        {"/no/such/program", false, "can not be found"},
        {"/tmp", false, "does not name a file"},
        {plain.string(), false, "not executable"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ProcessCheckProgram(c.path, &error), c.ok) << c.path;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << ": " << error;
        // Start refuses the same paths before anything runs.
        std::unique_ptr<CChildProcess> child = CChildProcess::Start({c.path});
        EXPECT_EQ(child != nullptr, c.ok) << c.path;
        if (child)
            child->Wait();
        else
            EXPECT_NE(ProcessLastError().find(c.reason), std::string::npos) << ProcessLastError();
    }
    fs::remove(plain);
    EXPECT_EQ(CChildProcess::Start({}), nullptr);
}

TEST(Process, CommandLineSplitting)
{
    struct Case {
        std::string line;
        Args args;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"a b", {"a", "b"}},
        {"  a\t\tb  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\" x", {"", "x"}},
        {"a\\b c\\\\d", {"a\\b", "c\\\\d"}},  // backslashes not before a quote are literal
        {"a\\\"b", {"a\"b"}},                 // 1 backslash + quote: a literal quote
        {"\"a\\\\\" b", {"a\\", "b"}},        // 2 backslashes + quote: one backslash, quote ends
        {"\"a\\\\\\\" b\"", {"a\\\" b"}},     // 3 backslashes + quote
        {"/prog 1,2,3,/tmp/x.XML", {"/prog", "1,2,3,/tmp/x.XML"}},
        {"\"表\" ソ", {"表", "ソ"}},  // trail byte 0x5C before a quote is no backslash
        {"\"unterminated arg", {"unterminated arg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProcessSplitCommandLine(c.line), c.args) << c.line;
}

TEST(Process, ArgumentsReachTheChildUnchangedAsUtf8)
{
    struct Case {
        Args args;
        int exitCode;
    } cases[] = {
        {{"/bin/sh", "-c", "exit 3"}, 3},
        // No shell in between: blanks, quotes and $ arrive as they are.
        {{"/bin/sh", "-c", "[ \"$1\" = 'a \"b\" $HOME' ]", "sh", "a \"b\" $HOME"}, 0},
        // CP932 "表" (2 bytes) arrives as UTF-8 (3 bytes).
        {{"/bin/sh", "-c", "[ \"$(printf %s \"$1\" | wc -c)\" -eq 3 ]", "sh", "表"}, 0},
        {{"/bin/sh", "-c", "kill -9 $$"}, 128 + SIGKILL},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CChildProcess> child = CChildProcess::Start(c.args);
        ASSERT_NE(child, nullptr) << ProcessLastError();
        EXPECT_EQ(child->Wait(), c.exitCode) << c.args[2];
        EXPECT_TRUE(child->HasEnded());
        EXPECT_EQ(child->ExitCode(), c.exitCode);
    }
    // A text that is not CP932 is refused.
    EXPECT_EQ(CChildProcess::Start({"/bin/sh", "-c", "exit 0", "\x81"}), nullptr);
    EXPECT_NE(ProcessLastError().find("not CP932"), std::string::npos);
}

TEST(Process, RunningChildIsReapedWhenItsHandleGoes)
{
    std::unique_ptr<CChildProcess> child = CChildProcess::Start({"/bin/sh", "-c", "sleep 0.2"});
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->HasEnded());
    EXPECT_EQ(child->ExitCode(), -1);
    pid_t pid = child->Id();
    child.reset();
    // A zombie still answers kill(pid, 0); a reaped child does not. Up to
    // 10 s: the child ends 0.2 s after a start that a loaded machine delays.
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
        ::usleep(20000);
        gone = ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    EXPECT_TRUE(gone);
}

TEST(Process, ModuleFileName)
{
    std::string path;
    ASSERT_TRUE(ProcessModuleFileName(path));
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(fs::path(path).filename(), "process_tests");
}

}  // namespace

namespace {

// A secret for the child travels on an inherited descriptor, not in its
// arguments.
TEST(Process, InputOnADescriptorReachesOnlyTheChild)
{
    const fs::path out = fs::temp_directory_path() / ("vanta-process-input-" + std::to_string(::getpid()));
    // cat ends only at the pipe's end: no process, the child included, kept
    // its write end.
    const std::string script = "cat <&3 > '" + out.string() + "'";
    std::unique_ptr<CChildProcess> child = CChildProcess::StartWithInput({"/bin/sh", "-c", script}, 3, "the secret\n");
    ASSERT_NE(child, nullptr) << ProcessLastError();
    EXPECT_EQ(child->Wait(), 0);
    std::ifstream in(out);
    std::string secret;
    std::getline(in, secret);
    EXPECT_EQ(secret, "the secret");
    fs::remove(out);
    EXPECT_EQ(CChildProcess::StartWithInput({"/bin/sh", "-c", "true"}, 1, "x"), nullptr);
}

}  // namespace
