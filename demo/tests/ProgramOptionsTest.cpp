// The command lines of the programs as a person types them: "--help" and
// "--version" answered on standard output with status 0, the demos refusing
// what they do not know with the usage on standard error and status 2, and
// the link program's own form left as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs a program of the build in the folder `cwd`, without a display.
Outcome RunProgram(const fs::path& cwd, const std::string& program, const std::vector<std::string>& args)
{
    std::string command = "cd '" + cwd.string() + "' && env -u DISPLAY '" + VANTA_DEMO_BIN_DIR "/" + program + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    command += " >out.txt 2>err.txt";
    Outcome o;
    const int raw = std::system(command.c_str());
    if (WIFEXITED(raw))
        o.status = WEXITSTATUS(raw);
    o.out = ReadAll(cwd / "out.txt");
    o.err = ReadAll(cwd / "err.txt");
    fs::remove(cwd / "out.txt");
    fs::remove(cwd / "err.txt");
    return o;
}

class ProgramOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("vanta-options-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

enum Stream { kOut, kErr };

TEST_F(ProgramOptions, HelpVersionAndRefusals)
{
    const std::string version = std::string(" ") + VANTA_PRODUCT_VERSION + "\n";
    const struct {
        int line;
        const char* program;
        std::vector<std::string> args;
        int status;
        Stream stream;
        std::string words;
    } cases[] = {
        {__LINE__, "Tavrix", {"--help"}, 0, kOut, "usage: Tavrix [window,message,wParam,path]"},
        {__LINE__, "Tavrix", {"--version"}, 0, kOut, "Tavrix" + version},
        // The link program's own form: one argument word joined with the
        // next; "--help" with more words is a command line of the caller's
        // form and refused as one.
        {__LINE__, "Tavrix", {"--help", "x"}, 2, kErr, "usage: Tavrix"},
        {__LINE__, "Tavrix", {"--bogus"}, 2, kErr, "usage: Tavrix"},
        {__LINE__, "vanta-demo", {"--help"}, 0, kOut, "usage: vanta-demo"},
        {__LINE__, "vanta-demo", {"--version"}, 0, kOut, "vanta-demo" + version},
        {__LINE__, "vanta-demo", {"--bogus"}, 2, kErr, "usage: vanta-demo"},
        {__LINE__, "vanta-demo", {"extra"}, 2, kErr, "usage: vanta-demo"},
        {__LINE__, "vanta-demo-server", {"--help"}, 0, kOut, "usage: vanta-demo-server [FOLDER]"},
        {__LINE__, "vanta-demo-server", {"--version"}, 0, kOut, "vanta-demo-server" + version},
        {__LINE__, "vanta-demo-server", {"--bogus"}, 2, kErr, "unknown option --bogus"},
        {__LINE__, "vanta-demo-server", {"-h"}, 2, kErr, "usage: vanta-demo-server"},
        {__LINE__, "vanta-demo-server", {"a", "b"}, 2, kErr, "usage: vanta-demo-server"},
        {__LINE__, "vanta-demo-server", {"--version", "a"}, 2, kErr, "usage: vanta-demo-server"},
        {__LINE__, "vanta-demo-server", {"--server"}, 2, kErr, "--server takes one server"},
        {__LINE__, "vanta-demo-server", {"--server", "a", "b"}, 2, kErr, "--server takes one server"},
        {__LINE__, "vanta-demo-server", {"--server", ""}, 2, kErr, "--server takes one server"},
        {__LINE__, "vanta-screen-demo", {"--help"}, 0, kOut, "usage: vanta-screen-demo [--values-out FILE]"},
        {__LINE__, "vanta-screen-demo", {"--version"}, 0, kOut, "vanta-screen-demo" + version},
        {__LINE__, "vanta-screen-demo", {"--bogus"}, 2, kErr, "usage: vanta-screen-demo"},
        // --values-out without its file is refused before any window.
        {__LINE__, "vanta-screen-demo", {"--values-out"}, 2, kErr, "unknown argument --values-out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Outcome o = RunProgram(m_folder, c.program, c.args);
        EXPECT_EQ(o.status, c.status) << o.out << o.err;
        const std::string& shown = c.stream == kOut ? o.out : o.err;
        const std::string& other = c.stream == kOut ? o.err : o.out;
        EXPECT_NE(shown.find(c.words), std::string::npos) << shown;
        EXPECT_EQ(other, "") << "the other stream";
        // No option is taken for a folder to make.
        EXPECT_TRUE(fs::is_empty(m_folder)) << "something was made in the working folder";
    }
}

// The link program's check reads the item map of the build, without a
// display.
TEST_F(ProgramOptions, TheLinkProgramChecksItsItemMap)
{
    const Outcome o = RunProgram(m_folder, "Tavrix", {"--check"});
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find(std::string(VANTA_DEMO_BIN_DIR) + "/Rv52Data.map is read"), std::string::npos) << o.out;
}

}  // namespace
