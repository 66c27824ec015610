#include "platform/fs/FsFile.h"

#include "platform/text/Convert.h"
#include "platform/text/Locale.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string FsNativePath(std::string_view cp932Path)
{
    bool ascii = true;
    for (char c : cp932Path)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return std::string(cp932Path);
    std::string utf8;
    if (Cp932ToUtf8(cp932Path, utf8))
        return utf8;
    return std::string(cp932Path);
}

std::string FsSystemText(std::string_view nativeText)
{
    std::string cp932;
    if (Utf8ToCp932(nativeText, cp932))
        return cp932;
    return std::string(nativeText);
}

std::string FsTemporaryPattern(const std::string& nativePath)
{
    const std::size_t slash = nativePath.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : nativePath.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? nativePath : nativePath.substr(slash + 1);
    // The temporary name is 8 bytes longer than the target's: a name near the
    // longest the file system takes is cut so that its temporary name fits
    // too, at the start of a UTF-8 character.
    constexpr std::size_t kRoom = NAME_MAX - 8;
    if (name.size() > kRoom) {
        std::size_t cut = kRoom;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return folder + "." + name + ".XXXXXX";
}

namespace {

// The reason of a failed write for the user, in the system's text: the file
// (its path as the system has it) and what could not be done with it, the C
// library's reason in the user's language, and what to do:
// "ファイル「/x/a.XML」を書き込めません（…）。…".
bool Fail(std::string* error, const std::string& nativePath, const char* failed, int err, const char* todo)
{
    if (error)
        *error = "ファイル「" + FsSystemText(nativePath) + "」" + failed + "（" + TextSystemReason(err) + "）。" + todo;
    return false;
}

}  // namespace

bool FsReplaceFile(const std::string& nativePath, std::string_view bytes, FsNewFileMode newMode, std::string* error)
{
    if (nativePath.empty() || nativePath.back() == '/') {
        if (error)
            *error = "ファイル名がありません。ファイルの名前を付けてください。";
        return false;
    }
    // A file marked read-only (no write bit for anyone, or one this user
    // may not write) is not replaced: the rename into place would go by its
    // mode, and the user would find the file changed, still marked read-only.
    struct stat target {};
    if (::lstat(nativePath.c_str(), &target) == 0 && S_ISREG(target.st_mode) &&
        ((target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(nativePath.c_str(), W_OK) != 0)) {
        if (error)
            *error = "ファイル「" + FsSystemText(nativePath) +
                     "」は読み取り専用のため、上書きしませんでした。別の名前を付けるか、ファイルの読み取り専用を解いてから、"
                     "もう一度保存してください。";
        return false;
    }
    std::string pattern = FsTemporaryPattern(nativePath);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp: a name of its own, O_CREAT | O_EXCL (a symbolic link placed
    // there is never followed), mode 0600 until the mode is set below.
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return Fail(error, nativePath, "を作れません", errno, "書き込みのできるフォルダーか確かめてください。");
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);

    mode_t mode = 0600;
    struct stat st {};
    if (::lstat(nativePath.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
    } else if (newMode == FsNewFileMode::Public) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0644 & ~mask;
    }
    int err = 0;
    if (::fchmod(fd, mode) != 0)
        err = errno;
    for (std::size_t done = 0; !err && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            err = n < 0 ? errno : EIO;
        else
            done += static_cast<std::size_t>(n);
    }
    if (!err && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && !err)
        err = errno;
    if (err) {
        ::unlink(name.data());
        return Fail(error, nativePath, "を書き込めません", err, "ディスクの空きと書き込み先を確かめてください。");
    }
    if (::rename(name.data(), nativePath.c_str()) != 0) {
        err = errno;
        ::unlink(name.data());
        return Fail(error, nativePath, "を置き換えられません", err,
                    "別の名前を付けるか、その名前のフォルダーやファイルを確かめてください。");
    }
    return true;
}

bool FsReadWholeFile(const std::string& nativePath, std::string& bytes, FsReadError* error)
{
    bytes.clear();
    auto fail = [&](FsReadError::Step step, int err) {
        bytes.clear();
        if (error)
            *error = FsReadError{step, err};
        return false;
    };
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return fail(FsReadError::kOpen, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return fail(FsReadError::kNotRegular, err);
    }
    // The whole file in one block of its size (one byte more, for the read
    // that finds its end), not grown as it comes: the catalogue is megabytes.
    // A file that grows meanwhile is still read to its end.
    constexpr off_t kReserveLimit = off_t(1) << 30;
    if (st.st_size > 0 && st.st_size < kReserveLimit)
        bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int err = errno;
            ::close(fd);
            return fail(FsReadError::kRead, err);
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}
