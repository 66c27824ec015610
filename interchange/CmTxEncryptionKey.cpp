#include "interchange/CmTxEncryptionKey.h"

#include "platform/fs/FsFile.h"

#include "platform/text/Convert.h"

#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

constexpr unsigned char kMagic[5] = {'V', 'T', 'Z', 'E', 0x01};

bool SodiumReady() { return sodium_init() >= 0; }

}  // namespace

void CmTxWipe(std::string& text)
{
    if (!text.empty())
        sodium_memzero(text.data(), text.size());
    text.clear();
    text.shrink_to_fit();
}

void CmTxWipe(CString& text)
{
    const int n = text.GetLength();
    if (n > 0) {
        char* p = text.GetBuffer(n);
        sodium_memzero(p, static_cast<std::size_t>(n));
        text.ReleaseBuffer(n);
    }
    text.Empty();
}

void CCmTxEncryptionKey::Clear()
{
    sodium_memzero(m_key.data(), m_key.size());
    m_set = false;
}

bool CCmTxEncryptionKey::Generate()
{
    if (!SodiumReady())
        return false;
    randombytes_buf(m_key.data(), m_key.size());
    m_set = true;
    return true;
}

CString CCmTxEncryptionKey::ToBase64String() const
{
    if (!m_set || !SodiumReady())
        return CString();
    char text[sodium_base64_ENCODED_LEN(kSize, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(text, sizeof text, m_key.data(), m_key.size(), sodium_base64_VARIANT_ORIGINAL);
    CString out(text);
    sodium_memzero(text, sizeof text);
    return out;
}

bool CCmTxEncryptionKey::FromBase64String(const char* text)
{
    if (!text || !SodiumReady())
        return false;
    std::array<unsigned char, kSize> key{};
    std::size_t length = 0;
    const char* end = nullptr;
    const std::size_t textLength = std::char_traits<char>::length(text);
    if (sodium_base642bin(key.data(), key.size(), text, textLength, nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != kSize || end != text + textLength) {
        sodium_memzero(key.data(), key.size());
        return false;
    }
    m_key = key;
    sodium_memzero(key.data(), key.size());
    m_set = true;
    return true;
}

bool CCmTxEncryptionKey::SealFile(const char* path, std::string_view plain) const
{
    if (!m_set || !path || !SodiumReady())
        return false;
    std::string sealed(sizeof kMagic + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    std::copy(std::begin(kMagic), std::end(kMagic), out);
    unsigned char* nonce = out + sizeof kMagic;
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), nonce, m_key.data());
    std::string osPath;
    if (!Cp932ToUtf8(path, osPath))
        return false;
    // A private temporary file of its own beside the target (mkstemp: never
    // a guessable name, never through a link), renamed into place; a new
    // intermediate file is for its owner only.
    return FsReplaceFile(osPath, sealed, FsNewFileMode::Private);
}

bool CCmTxEncryptionKey::OpenFile(const char* path, std::string& plain) const
{
    CmTxWipe(plain);
    if (!m_set || !path || !SodiumReady())
        return false;
    std::string osPath;
    if (!Cp932ToUtf8(path, osPath))
        return false;
    std::ifstream file(osPath, std::ios::binary);
    if (!file)
        return false;
    std::string sealed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t head = sizeof kMagic + crypto_secretbox_NONCEBYTES;
    if (sealed.size() < head + crypto_secretbox_MACBYTES ||
        !std::equal(std::begin(kMagic), std::end(kMagic), reinterpret_cast<const unsigned char*>(sealed.data())))
        return false;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
    std::string opened(sealed.size() - head - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(opened.data()), in + head, sealed.size() - head,
                                   in + sizeof kMagic, m_key.data()) != 0) {
        CmTxWipe(opened);
        return false;
    }
    plain = std::move(opened);
    return true;
}
