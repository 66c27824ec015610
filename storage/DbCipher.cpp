#include "storage/DbCipher.h"

#include "storage/DbError.h"
#include "storage/DbPath.h"
#include "storage/DbKeyPlace.h"
#include "platform/text/Locale.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kModule = "Arnwick";

}  // namespace

int ArnwGetColumnKind(std::string_view column)
{
    if (column.size() < 7 || column.substr(0, 4) != "CmEN")
        return 0;
    const std::string_view prefix = column.substr(0, 7);
    if (prefix == "CmEN64_")
        return 1;
    if (prefix == "CmEN16_")
        return 2;
    if (prefix == "CmENEA_")
        return 3;
    return 0;
}

bool DbSodiumReady()
{
    static const int state = sodium_init();
    if (state < 0) {
        DB_FAIL(kModule, "libsodium could not be started", DbCode::kCrypto);
        return false;
    }
    return true;
}

CArnwEncryptionKey::~CArnwEncryptionKey() { Clear(); }

CArnwEncryptionKey::CArnwEncryptionKey(const CArnwEncryptionKey& other) { *this = other; }

CArnwEncryptionKey& CArnwEncryptionKey::operator=(const CArnwEncryptionKey& other)
{
    if (this == &other)
        return *this;
    if (!other.IsSet()) {
        Clear();
    } else if (Allocate()) {
        std::memcpy(m_key, other.m_key, kSize);
    }
    return *this;
}

bool CArnwEncryptionKey::Allocate()
{
    if (m_key)
        return true;
    if (!DbSodiumReady())
        return false;
    m_key = static_cast<unsigned char*>(sodium_malloc(kSize));
    if (!m_key)
        return DB_FAIL(kModule, "no memory for the key of a database (sodium_malloc)", DbCode::kCrypto);
    return true;
}

void CArnwEncryptionKey::Clear()
{
    sodium_free(m_key);  // zeroes it first
    m_key = nullptr;
}

namespace {

std::string FolderOf(const std::string& file)
{
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash == 0 ? 1 : slash);
}

// The machine's shared key folder as its administrator must have made it: a
// folder, nobody's but the group's to write in, and where the group may
// write, sticky, so that no member replaces a key another one made. Its
// state in st.
bool CheckSharedFolder(const std::string& nativeFolder, const std::string& keyFile, struct stat& st)
{
    if (::stat(nativeFolder.c_str(), &st) != 0) {
        const int err = errno;
        return DB_FAIL(kModule,
                       "共有の鍵フォルダー「" + FolderOf(keyFile) + "」に入れません（" + TextSystemReason(err) +
                           "）。管理者がこのフォルダーを作り、このユーザーを鍵フォルダーのグループに加えてください"
                           "（鍵ファイル「" + keyFile + "」）。",
                       err == EACCES || err == EPERM ? DbCode::kNoAccess : DbCode::kKeyMissing);
    }
    const bool groupWrites = (st.st_mode & S_IWGRP) != 0;
    if (!S_ISDIR(st.st_mode) || (st.st_mode & S_IWOTH) != 0 || (groupWrites && (st.st_mode & S_ISVTX) == 0) ||
        (st.st_uid != 0 && st.st_uid != ::geteuid()))
        return DB_FAIL(kModule,
                       "共有の鍵フォルダー「" + FolderOf(keyFile) +
                           "」は安全ではありません。管理者が root の持ち物のフォルダーにし、モード 3770"
                           "（グループだけが書き込め、スティッキー）に直してください（鍵ファイル「" + keyFile + "」）。",
                       DbCode::kKeyUnsafe);
    return true;
}

// Makes the folder of a key file for its owner only when it is missing; the
// folders above it, when missing too, are made as settings folders (0755).
bool MakeKeyFolder(const std::string& keyFile)
{
    const std::size_t slash = keyFile.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return true;
    const std::string folder = keyFile.substr(0, slash);
    for (std::size_t at = 1; at != std::string::npos;) {
        at = folder.find('/', at + 1);
        const std::string part = folder.substr(0, at);
        const bool last = at == std::string::npos;
        if (::mkdir(part.c_str(), last ? 0700 : 0755) != 0 && errno != EEXIST) {
            const int err = errno;
            return DB_FAIL(kModule,
                           "鍵フォルダー「" + TextCodesetToCp932(part, "UTF-8") + "」を作れません（" +
                               TextSystemReason(err) + "）。その場所に書き込めるか確かめてください。",
                           err == EACCES || err == EPERM ? DbCode::kNoAccess : DbCode::kEngine);
        }
    }
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return DB_FAIL(kModule,
                       "鍵フォルダー「" + TextCodesetToCp932(folder, "UTF-8") +
                           "」はフォルダーではありません。その名前のファイルをほかへ移してください。",
                       DbCode::kKeyUnsafe);
    return true;
}

}  // namespace

bool CArnwEncryptionKey::CreateFile(const std::string& path)
{
    if (!Allocate())
        return false;
    randombytes_buf(m_key, kSize);
    if (!SaveNewFile(path)) {
        Clear();
        return false;
    }
    return true;
}

bool CArnwEncryptionKey::SaveNewFile(const std::string& path) const
{
    if (!IsSet())
        return DB_FAIL(kModule, "no key to save in " + path, DbCode::kKeyMissing);
    const std::string native = DbNativePath(path);
    // A key of the machine's shared folder is readable by the folder's group;
    // any other is its owner's alone.
    const bool shared = DbIsSharedKeyFile(path);
    struct stat folder;
    if (shared ? !CheckSharedFolder(FolderOf(native), path, folder) : !MakeKeyFolder(native))
        return false;
    const mode_t mode = shared ? 0640 : 0600;
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        const int err = errno;
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path + "」を作れません（" + TextSystemReason(err) +
                           "）。鍵フォルダーに書き込めるか確かめてください。",
                       err == EACCES || err == EPERM ? DbCode::kNoAccess : DbCode::kEngine);
    }
    // The mode asked for is narrowed by the umask only; make it exact. The
    // shared folder's group reads it, whatever group its maker has.
    if (shared && ::fchown(fd, static_cast<uid_t>(-1), folder.st_gid) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(native.c_str());
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path + "」に鍵フォルダーのグループを付けられません（" + TextSystemReason(err) +
                           "）。このユーザーを鍵フォルダーのグループに加えてください。",
                       DbCode::kNoAccess);
    }
    ::fchmod(fd, mode);
    const ssize_t written = ::write(fd, m_key, kSize);
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (written != static_cast<ssize_t>(kSize) || !synced) {
        ::unlink(native.c_str());
        return DB_FAIL(kModule, "鍵ファイル「" + path + "」を書き込めません。ディスクの空きを確かめてください。",
                       DbCode::kEngine);
    }
    return true;
}

bool CArnwEncryptionKey::LoadFile(const std::string& path)
{
    Clear();
    if (!DbSodiumReady())
        return false;
    const std::string native = DbNativePath(path);
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return DB_FAIL(kModule,
                           "データベースの鍵ファイル「" + path +
                               "」がありません。このデータベースを作ったパソコンの鍵フォルダーから、同じ名前の鍵ファイル"
                               "をここへコピーしてください。",
                           DbCode::kKeyMissing);
        if (err == EACCES || err == EPERM)
            return DB_FAIL(kModule,
                           "鍵ファイル「" + path +
                               "」を読む権限がありません。管理者に鍵ファイルの持ち主とモードを確かめてもらってください。",
                           DbCode::kNoAccess);
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path + "」を開けません（" + TextSystemReason(err) + "）。鍵ファイルを確かめてください。",
                       DbCode::kKeyUnsafe);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path +
                           "」は普通のファイルではありません。このデータベースの鍵ファイルをコピーし直してください。",
                       DbCode::kKeyUnsafe);
    }
    if (DbIsSharedKeyFile(path)) {
        // The machine's shared folder: readable by the folder's group and
        // nobody else, written by nobody but its owner, and the owner this
        // user, the administrator, or another member where the sticky
        // folder keeps the key its maker's.
        struct stat folder;
        if (!CheckSharedFolder(FolderOf(native), path, folder)) {
            ::close(fd);
            return false;
        }
        const bool ownerTrusted = st.st_uid == ::geteuid() || st.st_uid == 0 ||
                                  ((folder.st_mode & S_ISVTX) != 0 && st.st_gid == folder.st_gid);
        if ((st.st_mode & 027) != 0 || ((st.st_mode & S_IRGRP) != 0 && st.st_gid != folder.st_gid) ||
            !ownerTrusted) {
            ::close(fd);
            return DB_FAIL(kModule,
                           "鍵ファイル「" + path +
                               "」は安全ではありません。持ち主だけが書き込め、鍵フォルダーのグループだけが読めるように"
                               "（モード 0640）直してください。",
                           DbCode::kKeyUnsafe);
        }
    } else if ((st.st_mode & 077) != 0 || st.st_uid != ::geteuid()) {
        ::close(fd);
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path +
                           "」は安全ではありません。このユーザーの持ち物にし、持ち主だけが読めるように（モード 0600）"
                           "直してください。",
                       DbCode::kKeyUnsafe);
    }
    if (st.st_size != static_cast<off_t>(kSize)) {
        ::close(fd);
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path +
                           "」は鍵ではありません（32 バイトではありません）。このデータベースの鍵ファイルをコピーし直して"
                           "ください。",
                       DbCode::kKeyUnsafe);
    }
    // Read straight into the key's own memory: no buffer holds a copy.
    if (!Allocate()) {
        ::close(fd);
        return false;
    }
    const ssize_t got = ::read(fd, m_key, kSize);
    ::close(fd);
    if (got != static_cast<ssize_t>(kSize)) {
        Clear();
        return DB_FAIL(kModule,
                       "鍵ファイル「" + path + "」を読めません。このデータベースの鍵ファイルをコピーし直してください。",
                       DbCode::kKeyUnsafe);
    }
    return true;
}

bool CArnwEncryptionKey::Encipher(std::string_view plain, std::string& sealed) const
{
    if (!IsSet())
        return DB_FAIL(kModule, "no key for an enciphered column", DbCode::kKeyMissing);
    sealed.assign(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    unsigned char* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), out, m_key);
    return true;
}

bool CArnwEncryptionKey::Decipher(std::string_view sealed, std::string& plain) const
{
    plain.clear();
    if (!IsSet())
        return DB_FAIL(kModule, "no key for an enciphered column", DbCode::kKeyMissing);
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return DB_FAIL(kModule, "暗号化された値が壊れています（短すぎます）。データベースのファイルを確かめてください。",
                       DbCode::kDecipher);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(sealed.data());
    const std::size_t boxSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string result(boxSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(result.data()), in + crypto_secretbox_NONCEBYTES,
                                   boxSize, in, m_key) != 0)
        return DB_FAIL(kModule,
                       "暗号化された値がデータベースの鍵で開けません。鍵ファイルがこのデータベースのものか確かめてください。",
                       DbCode::kDecipher);
    plain = std::move(result);
    return true;
}

bool DbHashPassword(std::string_view password, std::string& hash)
{
    hash.clear();
    if (!DbSodiumReady())
        return false;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return DB_FAIL(kModule, "the password could not be hashed (memory)", DbCode::kCrypto);
    hash = out;
    return true;
}

bool DbCheckPassword(std::string_view password, const std::string& hash)
{
    if (!DbSodiumReady() || hash.empty())
        return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}
