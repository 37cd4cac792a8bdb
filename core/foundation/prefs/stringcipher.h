#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace TF50 {

/// Authenticated encryption of byte strings under a text key.
class TStringCipher {
public:
    explicit TStringCipher(std::string_view key);

    std::string Encipher(std::string_view plain) const;

    /// Nothing when the bytes were altered or enciphered under another key.
    std::optional<std::string> Decipher(std::string_view sealed) const;

private:
    std::array<uint8_t, 32> m_key{};
};

} // namespace TF50
