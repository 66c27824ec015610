// Files replaced whole: the mode of a replaced file stays, nobody who can
// write the folder can steer the write into another file, a failure leaves
// nothing behind, and CP932 paths reach the disk as UTF-8. Files read whole:
// only a regular file is read, and a named pipe is refused without a wait.
#include "platform/fs/FsFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vanta-fs-XXXXXX";
        m_dir = ::mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static mode_t Mode(const std::string& path)
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    }
    std::size_t Entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {})); }
    fs::path m_dir;
};

TEST_F(FsFolder, AReplacedFileKeepsItsModeANewOneGetsTheModeAskedFor)
{
    const std::string kept = Path("kept.XML");
    std::ofstream(kept) << "old";
    ::chmod(kept.c_str(), 0600);
    ASSERT_TRUE(FsReplaceFile(kept, "new", FsNewFileMode::Public));
    EXPECT_EQ("new", Read(kept));
    EXPECT_EQ(0600u, Mode(kept));

    const mode_t mask = ::umask(022);
    ASSERT_TRUE(FsReplaceFile(Path("public.XML"), "p", FsNewFileMode::Public));
    ASSERT_TRUE(FsReplaceFile(Path("private.dat"), "s", FsNewFileMode::Private));
    ::umask(mask);
    EXPECT_EQ(0644u, Mode(Path("public.XML")));
    EXPECT_EQ(0600u, Mode(Path("private.dat")));
    EXPECT_EQ(3u, Entries());  // no temporary file is left
}

// A file marked read-only (0444, 0400 in the user's own folder) is not
// replaced behind its mark: it keeps what it held, the reason names it and
// says read-only, and nothing is left beside it. A file whose owner may
// write it is replaced as before.
TEST_F(FsFolder, AFileMarkedReadOnlyIsNotReplaced)
{
    const struct {
        int line;
        mode_t mode;
        bool replaced;
    } cases[] = {{__LINE__, 0444, false}, {__LINE__, 0400, false}, {__LINE__, 0644, true}, {__LINE__, 0200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        const std::string file = Path("marked.XML");
        ::chmod(file.c_str(), 0600);
        std::ofstream(file, std::ios::trunc) << "old";
        ASSERT_EQ(0, ::chmod(file.c_str(), c.mode));
        std::string error;
        EXPECT_EQ(c.replaced, FsReplaceFile(file, "new", FsNewFileMode::Public, &error));
        ::chmod(file.c_str(), 0600);
        EXPECT_EQ(c.replaced ? "new" : "old", Read(file));
        if (!c.replaced) {
            EXPECT_NE(std::string::npos, error.find(file)) << error;
            EXPECT_NE(std::string::npos, error.find("読み取り専用")) << error;
        }
        EXPECT_EQ(1u, Entries());
    }
}

// Links planted at the names a writer could guess (the old "<path>.tmp<pid>"
// among them) and at the target itself never carry the write elsewhere.
TEST_F(FsFolder, PlantedLinksDoNotCarryTheWriteIntoAnotherFile)
{
    const std::string victim = Path("victim");
    std::ofstream(victim) << "precious";
    const std::string target = Path("out.XML");
    for (const std::string& guess : {target + ".tmp" + std::to_string(::getpid()), target + ".tmp", target + ".XXXXXX"})
        ASSERT_EQ(0, ::symlink(victim.c_str(), guess.c_str()));
    ASSERT_TRUE(FsReplaceFile(target, "export", FsNewFileMode::Public));
    EXPECT_EQ("export", Read(target));
    EXPECT_EQ("precious", Read(victim));

    const std::string linked = Path("linked.XML");
    ASSERT_EQ(0, ::symlink(victim.c_str(), linked.c_str()));
    ASSERT_TRUE(FsReplaceFile(linked, "export", FsNewFileMode::Public));
    EXPECT_EQ("precious", Read(victim));  // the link is replaced, not written through
    EXPECT_FALSE(fs::is_symlink(linked));
}

TEST_F(FsFolder, AFailedReplaceLeavesNothingBehind)
{
    const std::string folder = Path("folder");
    fs::create_directories(folder + "/inside");
    std::string error;
    EXPECT_FALSE(FsReplaceFile(folder, "x", FsNewFileMode::Public, &error));  // a folder is not replaced
    EXPECT_NE(std::string::npos, error.find(folder)) << error;
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    EXPECT_FALSE(FsReplaceFile(Path("absent/a.XML"), "x", FsNewFileMode::Public, &error));
    EXPECT_EQ(1u, Entries());
}

// Every name the file system takes can be written: the temporary file beside
// it gets a name that fits too, whatever the length of the target's name.
TEST_F(FsFolder, NamesUpToTheLongestTheFileSystemTakesAreWritten)
{
    // "申" is three bytes in UTF-8: 84 of them are 252 bytes.
    std::string kanji;
    for (int i = 0; i < 84; ++i)
        kanji += reinterpret_cast<const char*>(u8"申");
    struct Case {
        int line;
        std::string name;
        bool written;
    } cases[] = {
        {__LINE__, std::string(247, 'a'), true},  {__LINE__, std::string(248, 'b'), true},
        {__LINE__, std::string(255, 'c'), true},  // the longest name of the file system
        {__LINE__, kanji + ".XM", true},          // 255 bytes, a cut inside a character
        {__LINE__, std::string(256, 'd'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        const std::string target = Path(c.name);
        std::string error;
        EXPECT_EQ(FsReplaceFile(target, "whole", FsNewFileMode::Public, &error), c.written) << error;
        if (c.written) {
            EXPECT_EQ("whole", Read(target));
            ASSERT_TRUE(FsReplaceFile(target, "again", FsNewFileMode::Public, &error)) << error;
            EXPECT_EQ("again", Read(target));
            fs::remove(target);
        }
        EXPECT_EQ(0u, Entries());  // no temporary file is left
    }
}

TEST_F(FsFolder, OnlyRegularFilesAreReadWhole)
{
    // Larger than one read of the reader, with every byte value in it.
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big.push_back(static_cast<char>(i * 7 % 256));
    std::ofstream(Path("big.map"), std::ios::binary) << big;
    std::ofstream(Path("empty.map"), std::ios::binary);
    fs::create_directory(Path("folder.map"));
    ASSERT_EQ(::mkfifo(Path("pipe.map").c_str(), 0600), 0);

    struct Case {
        int line;
        const char* name;
        bool read;
        FsReadError::Step step;
        int err;
    } cases[] = {
        {__LINE__, "big.map", true, FsReadError::kOpen, 0},
        {__LINE__, "empty.map", true, FsReadError::kOpen, 0},
        {__LINE__, "absent.map", false, FsReadError::kOpen, ENOENT},
        {__LINE__, "folder.map", false, FsReadError::kNotRegular, EISDIR},
        {__LINE__, "pipe.map", false, FsReadError::kNotRegular, EINVAL},  // at once: no writer ever comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        std::string bytes = "left over";
        FsReadError error;
        ASSERT_EQ(FsReadWholeFile(Path(c.name), bytes, &error), c.read);
        if (c.read) {
            EXPECT_EQ(bytes, Read(Path(c.name)));
        } else {
            EXPECT_EQ(bytes, "");
            EXPECT_EQ(error.step, c.step);
            EXPECT_EQ(error.err, c.err);
        }
    }
    std::string bytes;
    ASSERT_TRUE(FsReadWholeFile(Path("big.map"), bytes));
    EXPECT_EQ(bytes.size(), 200000u);
}

TEST_F(FsFolder, CP932PathsReachTheDiskAsUtf8)
{
    // "山田_令和6年分.XML" in CP932 bytes (this file's literals are CP932).
    const std::string cp932 = m_dir.string() + "/" + "山田_令和6年分.XML";
    const std::string native = FsNativePath(cp932);
    ASSERT_TRUE(FsReplaceFile(native, "x", FsNewFileMode::Public));
    EXPECT_TRUE(fs::exists(m_dir / fs::path(u8"山田_令和6年分.XML")));
    EXPECT_EQ("/plain/ascii.XML", FsNativePath("/plain/ascii.XML"));
}

// A reason the writer gives names the path as the system has it (CP932), for
// a message it shows; FsSystemText gives that form of a native (UTF-8) text.
// A text that is no UTF-8 (already CP932) or has a character CP932 lacks is
// kept as it is.
TEST_F(FsFolder, TheWritersReasonTakesTheSystemsFormForAMessage)
{
    const std::string cp932 = m_dir.string() + "/absent/" + "山田_令和6年分.XML";
    std::string error;
    ASSERT_FALSE(FsReplaceFile(FsNativePath(cp932), "x", FsNewFileMode::Public, &error));
    EXPECT_NE(std::string::npos, FsSystemText(error).find(cp932)) << error;

    const struct {
        int line;
        std::string in, out;
    } cases[] = {
        {__LINE__, "cannot write /a.XML: No space left on device", "cannot write /a.XML: No space left on device"},
        {__LINE__, reinterpret_cast<const char*>(u8"/山田.XML"), "/山田.XML"},
        {__LINE__, "/山田.XML", "/山田.XML"},  // CP932 bytes, no UTF-8
        {__LINE__, reinterpret_cast<const char*>(u8"/\U0001F600.XML"), reinterpret_cast<const char*>(u8"/\U0001F600.XML")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, FsSystemText(c.in)) << c.line;
}

// A failed write tells the user which file, what could not be done, the C
// library's reason (in the user's language; these tests run in the C
// locale) and what to do, all in the system's text.
TEST_F(FsFolder, AFailedWriteSaysWhatWhyAndWhatToDoInTheSystemsText)
{
    fs::create_directory(m_dir / fs::path(u8"山田_令和6年分.XML"));
    const std::string folder = m_dir.string() + "/";
    const struct {
        int line;
        std::string cp932Path;
        std::string expected;
    } cases[] = {
        {__LINE__, folder + "absent/a.XML",
         "ファイル「" + folder + "absent/a.XML」を作れません（" + std::strerror(ENOENT) +
             "）。書き込みのできるフォルダーか確かめてください。"},
        // The name is taken by a folder: the temporary file is made, the
        // rename fails, and the folder is named as the system has it.
        {__LINE__, folder + "山田_令和6年分.XML",
         "ファイル「" + folder + "山田_令和6年分.XML」を置き換えられません（" + std::strerror(EISDIR) +
             "）。別の名前を付けるか、その名前のフォルダーやファイルを確かめてください。"},
        {__LINE__, folder, "ファイル名がありません。ファイルの名前を付けてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        std::string error;
        EXPECT_FALSE(FsReplaceFile(FsNativePath(c.cp932Path), "x", FsNewFileMode::Public, &error));
        EXPECT_EQ(error, c.expected);
    }
    EXPECT_EQ(Entries(), 1u) << "a temporary file was left";
}

}  // namespace
