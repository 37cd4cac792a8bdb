#include "core/foundation/prefs/stringcipher.h"

#include "core/foundation/log.h"

#include <sodium.h>

namespace TF50 {

namespace {

// A sealed string is a random nonce followed by the secret box.
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const uint8_t* Bytes(std::string_view text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* WritableBytes(std::string& text)
{
    return reinterpret_cast<uint8_t*>(text.data());
}

} // namespace

TStringCipher::TStringCipher(std::string_view key)
{
    static_assert(sizeof m_key == crypto_secretbox_KEYBYTES);
    if (sodium_init() < 0) {
        WriteLog("ERROR: The cipher library failed to start.");
    }
    crypto_generichash(m_key.data(), m_key.size(), Bytes(key), key.size(), nullptr, 0);
}

std::string TStringCipher::Encipher(std::string_view plain) const
{
    std::string sealed(kOverhead + plain.size(), '\0');
    uint8_t* nonce = WritableBytes(sealed);
    randombytes_buf(nonce, kNonceSize);
    crypto_secretbox_easy(nonce + kNonceSize, Bytes(plain), plain.size(), nonce, m_key.data());
    return sealed;
}

std::optional<std::string> TStringCipher::Decipher(std::string_view sealed) const
{
    if (sealed.size() < kOverhead) {
        return std::nullopt;
    }
    std::string plain(sealed.size() - kOverhead, '\0');
    const uint8_t* nonce = Bytes(sealed);
    if (crypto_secretbox_open_easy(WritableBytes(plain), nonce + kNonceSize, sealed.size() - kNonceSize,
                                   nonce, m_key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

} // namespace TF50
