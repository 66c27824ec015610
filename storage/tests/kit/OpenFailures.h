#pragma once
// Databases of a data folder that do not open, each as a user meets it, and
// what the user is told: the layer's code and a phrase of its Japanese
// words, which name the file or the folder. A test makes each in turn from
// a sound database, opens it its own way (the data-model base, the
// controller, the link program) and finds the same. The cases of another
// user (a folder or file of another owner or group) are opened by a child
// process of the user nobody (65534), so they need root; every case is
// opened in a child, so that each opening starts from nothing kept.
//
// The storage tests and the controller's share it.

#include "storage/tests/DbTestKit.h"

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace dbtest {

// What is done to the sound database.
enum class Damage {
    NoFile,
    NotADatabase,
    CutInItsHeader,
    CutAtHalf,
    NoFolder,
    FolderOfAnotherGroup,
    ReadOnlyFolder,
    UnreadableFile,
    ReadOnlyFile
};

struct OpenFailure {
    int line;
    const char* what;
    Damage damage;
    bool otherUser;      // opened by another user than the files' owner
    const char* code;    // the layer's code
    const char* words;   // a phrase of the message
    bool namesFolder;    // the message names the folder (else the file)
};

inline std::vector<OpenFailure> OpenFailures()
{
    return {
        {__LINE__, "no database file", Damage::NoFile, false, "ESD050", "」がありません。", false},
        {__LINE__, "a file that is no database", Damage::NotADatabase, false, "ESD320", "」はデータベースではありません",
         false},
        {__LINE__, "a file cut within its header", Damage::CutInItsHeader, false, "ESD320", "」は壊れています",
         false},
        {__LINE__, "a file cut at half its length", Damage::CutAtHalf, false, "ESD320", "」は壊れています", false},
        {__LINE__, "no data folder", Damage::NoFolder, false, "ESD060", "」がありません。", true},
        {__LINE__, "a data folder of another group", Damage::FolderOfAnotherGroup, true, "ESD310",
         "」に入る権限がありません。", true},
        {__LINE__, "a data folder the user may only read", Damage::ReadOnlyFolder, true, "ESD310",
         "」に書き込む権限がありません。", true},
        {__LINE__, "a restored file the user may not read", Damage::UnreadableFile, true, "ESD310",
         "」を読み書きする権限がありません。", false},
        {__LINE__, "a file the user may only read", Damage::ReadOnlyFile, true, "ESD310",
         "」を読み書きする権限がありません。", false},
    };
}

// The sound database of a case, taken before any case is made, and put
// back after each.
class SoundDatabase {
public:
    SoundDatabase(std::string folder, std::string file) : m_folder(std::move(folder)), m_file(std::move(file))
    {
        CArnwSession1::CloseKeptConnections();
        std::ifstream in(m_file, std::ios::binary);
        m_whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ~SoundDatabase() { Restore(); }
    SoundDatabase(const SoundDatabase&) = delete;
    SoundDatabase& operator=(const SoundDatabase&) = delete;

    bool Taken() const { return m_whole.size() > 100; }

    // Damages the database (or its folder) as the case says.
    void Make(const OpenFailure& f)
    {
        CArnwSession1::CloseKeptConnections();
        switch (f.damage) {
        case Damage::NoFile: ::unlink(m_file.c_str()); break;
        case Damage::NotADatabase: WriteFile(m_file, "Kunden 2024; not a database at all\n"); break;
        case Damage::CutInItsHeader: WriteFile(m_file, m_whole.substr(0, 50)); break;
        case Damage::CutAtHalf: WriteFile(m_file, m_whole.substr(0, m_whole.size() / 2)); break;
        case Damage::NoFolder: ::rename(m_folder.c_str(), Moved().c_str()); break;
        case Damage::FolderOfAnotherGroup: ::chmod(m_folder.c_str(), 0770); break;
        case Damage::ReadOnlyFolder: Modes(0555, 0666); break;
        case Damage::UnreadableFile: Modes(0777, 0600); break;
        case Damage::ReadOnlyFile: Modes(0777, 0644); break;
        }
    }

    void Restore()
    {
        CArnwSession1::CloseKeptConnections();
        ::rename(Moved().c_str(), m_folder.c_str());
        ::chmod(m_folder.c_str(), 0700);
        ::unlink((m_file + "-wal").c_str());
        ::unlink((m_file + "-shm").c_str());
        WriteFile(m_file, m_whole);
        ::chmod(m_file.c_str(), 0600);
    }

private:
    std::string Moved() const { return m_folder + "-moved"; }
    void Modes(mode_t folder, mode_t file)
    {
        ::chmod(m_folder.c_str(), folder);
        ::chmod(m_file.c_str(), file);
    }

    std::string m_folder, m_file, m_whole;
};

// What an opening in a child process left: what open answered (a text of
// the test's), and the layer's code and message.
struct OpenOutcome {
    std::string answer, code, message;
};

// Runs open in a child process, as the user nobody when otherUser.
inline OpenOutcome OpenInChild(bool otherUser, const std::function<std::string()>& open)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {"no pipe", "", ""};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (otherUser && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        DbClearError();
        const std::string answer = open();
        const std::string text = answer + '\n' + LastCode() + '\n' + LastMessage();
        const ssize_t written = ::write(fds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 3);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {"the child ended with status " + std::to_string(status), "", ""};
    OpenOutcome o;
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    o.answer = text.substr(0, first);
    if (second != std::string::npos) {
        o.code = text.substr(first + 1, second - first - 1);
        o.message = text.substr(second + 1);
    }
    return o;
}

// Checks what a case's opening told: its code, and words that name the file
// or folder, say what and end with what to do.
inline void ExpectOpenFailure(const OpenFailure& f, const OpenOutcome& o, const std::string& folder,
                              const std::string& file)
{
    SCOPED_TRACE(std::string(f.what) + ", line " + std::to_string(f.line));
    EXPECT_EQ(f.code, o.code) << o.message;
    const std::string named = "「" + (f.namesFolder ? folder : file) + f.words;
    EXPECT_NE(std::string::npos, o.message.find(named)) << o.message;
    EXPECT_TRUE(o.message.ends_with("ください。")) << o.message;
}

}  // namespace dbtest
