#pragma once
// Enciphered columns and record passwords (libsodium).
//
// A column whose name begins with "CmEN64_", "CmEN16_" or "CmENEA_" holds
// names, addresses, personal and taxpayer numbers; the layer stores it
// enciphered with crypto_secretbox (XSalsa20-Poly1305) under a key of its
// business-operator database. A stored value is the 24-byte nonce followed by
// the box; its plain text is the value's UTF-8 text form. A value that does
// not open with the key is an error, never garbage.
//
// The key is 32 random bytes in a key file of the key folder ("<key ID>.key", DbKeyPlace.h), made with the
// database: 0600 and the user's in a folder of the user's own, 0640 with the folder's group in the machine's
// shared folder; never in the server folder, so a copy of the folder does not carry it. A key file that is
// missing, of another size, not a regular file, readable or writable beyond those modes or another user's
// (in the shared folder: where the folder is not sticky or the key not of its group) is refused with a clear
// error; no key is ever made for a database that exists already, so a lost key never starts a second one.
//
// A key in memory lies in memory of libsodium's secure allocator
// (sodium_malloc): pages of their own that a core file leaves out
// (MADV_DONTDUMP), locked out of the swap where the system lets them be,
// and zeroed when the key goes. The key file is read straight into them, and
// no other copy of the key is made: a program that crashes with a database
// open leaves no key in its core.
//
// Passwords are kept as crypto_pwhash_str texts (Argon2id, salted, with the
// limits in the text); checking compares through crypto_pwhash_str_verify.

#include <cstddef>
#include <string>
#include <string_view>

// 0 for a plain column; 1, 2 and 3 for the prefixes "CmEN64_", "CmEN16_",
// "CmENEA_" (case-sensitive, seven characters each).
int ArnwGetColumnKind(std::string_view column);

// The key of one business-operator database.
class CArnwEncryptionKey {
public:
    static constexpr std::size_t kSize = 32;

    CArnwEncryptionKey() = default;
    ~CArnwEncryptionKey();
    CArnwEncryptionKey(const CArnwEncryptionKey& other);
    CArnwEncryptionKey& operator=(const CArnwEncryptionKey& other);

    bool IsSet() const { return m_key != nullptr; }
    // Forgets the key, zeroing its memory.
    void Clear();

    // Makes a new key and its file at path (CP932), the key's folder for its
    // owner only when missing; fails when the file exists.
    bool CreateFile(const std::string& path);
    // Writes this key into a new file at path, as CreateFile does.
    bool SaveNewFile(const std::string& path) const;
    // Reads the key file at path (CP932); the checks are those above.
    bool LoadFile(const std::string& path);

    // Enciphers plain bytes into nonce + box.
    bool Encipher(std::string_view plain, std::string& sealed) const;
    // Opens nonce + box; false (with the error recorded) when it does not open.
    bool Decipher(std::string_view sealed, std::string& plain) const;

private:
    // Memory for a key (kept when there is some already); false with the
    // error recorded when none can be had.
    bool Allocate();

    unsigned char* m_key = nullptr;  // kSize bytes of sodium_malloc, or none
};

// libsodium started once; false (error recorded) when it cannot start.
bool DbSodiumReady();

// A salted hash text of password (CP932 bytes as given); false on failure.
bool DbHashPassword(std::string_view password, std::string& hash);
// True when password matches the hash text.
bool DbCheckPassword(std::string_view password, const std::string& hash);
