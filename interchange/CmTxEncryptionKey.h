#pragma once
// The key and the cipher of an encrypted intermediate file (".XML.TZE").
//
// The importing program makes a new key for each converter run from the
// system's cryptographic random source (libsodium randombytes) and hands it
// to the converter on its command line as Base64 text; the converter writes
// the file enciphered with it, and the import opens the file with the same
// key. The cipher is libsodium's crypto_secretbox (XSalsa20 with Poly1305):
// the file is the five bytes "VTZE" 0x01, the 24-byte nonce, then the box of
// the plain Shift_JIS XML text. A file that does not open with the key (cut,
// altered, another key) is refused whole, never read as garbage.
//
// A key is cleared from memory when it is dropped or replaced.

#include "platform/mfc/CString.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class CCmTxEncryptionKey {
public:
    static constexpr std::size_t kSize = 32;

    CCmTxEncryptionKey() = default;
    ~CCmTxEncryptionKey() { Clear(); }
    CCmTxEncryptionKey(const CCmTxEncryptionKey& other) = default;
    CCmTxEncryptionKey& operator=(const CCmTxEncryptionKey& other) = default;

    bool IsSet() const { return m_set; }
    void Clear();
    // A new random key; false when the random source can not be started.
    bool Generate();
    // The key as Base64 text (standard alphabet, with padding); empty when
    // no key is set.
    CString ToBase64String() const;
    // Takes the key from its Base64 text; false (key unchanged) for a text
    // that is not a key.
    bool FromBase64String(const char* text);

    // Enciphers the plain bytes into the file at path (CP932), through a
    // temporary file renamed into place. The converter's half; the tests use it.
    bool SealFile(const char* path, std::string_view plain) const;
    // Reads and opens the file at path into plain; false when it can not be
    // read or does not open with the key (plain is then empty).
    bool OpenFile(const char* path, std::string& plain) const;

private:
    std::array<unsigned char, kSize> m_key{};
    bool m_set = false;
};

// Overwrites the bytes of the text and empties it (for decrypted contents).
// The descriptor on which a converter finds the key of its encrypted
// intermediate file.
inline constexpr int kConverterKeyDescriptor = 3;

void CmTxWipe(std::string& text);
void CmTxWipe(CString& text);
