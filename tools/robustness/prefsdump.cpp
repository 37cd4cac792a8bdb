// Prints what a preferences file holds, one value to a line and a progress record as its conditions, so that
// two moments of a game can be compared as text. It reads the file as the game finds it, and leaves the
// write-ahead log in place, so it can look while the game runs and after it has been killed.
//   nuvra-prefsdump <preferences file> <cipher key>
// Exits with 1 when the file is damaged or a value does not decipher, and with 2 on wrong arguments.

#include "core/foundation/prefs/sqlconnection.h"
#include "core/foundation/prefs/stringcipher.h"
#include "game/shell/progressdata.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kRecordKey = "userData";

std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (size_t at = 0; at < hex.size(); at += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string Printable(std::string_view bytes)
{
    std::string text;
    for (const char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != '\\') {
            text.push_back(byte);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(byte));
            text += escape;
        }
    }
    return text;
}

/// The conditions one to a line, then the other fields as one digest, since they change seldom.
void PrintRecord(const std::string& prefix, std::string_view bytes)
{
    using ZKT::Nuvra::ProgressData;
    if (bytes.size() != sizeof(ProgressData)) {
        std::printf("%s size %zu\n", prefix.c_str(), bytes.size());
        return;
    }
    ProgressData record;
    std::memcpy(&record, bytes.data(), sizeof record);
    std::printf("%s conditions %d\n", prefix.c_str(), record.conditionCount);
    for (int slot = 0; slot < record.conditionCount && slot < ProgressData::kMaxConditions; ++slot) {
        const auto& text = record.conditions[static_cast<size_t>(slot)];
        std::printf("%s condition %s\n", prefix.c_str(),
                    Printable({text.data(), strnlen(text.data(), text.size())}).c_str());
    }
    // FNV-1a over everything but the conditions.
    uint64_t digest = 14695981039346656037ull;
    const auto mix = [&](size_t from, size_t to) {
        for (size_t at = from; at < to; ++at) {
            digest = (digest ^ static_cast<unsigned char>(bytes[at])) * 1099511628211ull;
        }
    };
    mix(0, offsetof(ProgressData, conditions));
    mix(offsetof(ProgressData, conditionCount), sizeof(ProgressData));
    std::printf("%s fields %016llx\n", prefix.c_str(), static_cast<unsigned long long>(digest));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <preferences file> <cipher key>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path path = argv[1];
    if (!std::filesystem::exists(path)) {
        std::printf("absent\n");
        return 0;
    }
    TF50::TSqlConnection connection;
    const TF50::TStringCipher cipher(argv[2]);
    bool sound = connection.Open(path);
    const auto checkVerdict = [&](std::string_view verdict) {
        if (verdict != "ok") {
            std::printf("damaged: %s\n", std::string(verdict).c_str());
            sound = false;
        }
    };
    sound = sound && connection.Run("PRAGMA integrity_check", {}, checkVerdict);
    const auto printRow = [&](std::string_view row) {
        // user, then the key and the value in hexadecimal.
        const size_t first = row.find(' ');
        const size_t second = row.find(' ', first + 1);
        const std::string user(row.substr(0, first));
        const auto key = FromHex(row.substr(first + 1, second - first - 1));
        const auto sealed = FromHex(row.substr(second + 1));
        const auto value = sealed ? cipher.Decipher(*sealed) : std::nullopt;
        if (!key || !value) {
            std::printf("damaged: a value of user %s does not decipher\n", user.c_str());
            sound = false;
            return;
        }
        const std::string prefix = "user " + user + " " + Printable(*key);
        if (*key == kRecordKey) {
            PrintRecord(prefix, *value);
        } else {
            std::printf("%s = %s\n", prefix.c_str(), Printable(*value).c_str());
        }
    };
    sound = sound && connection.Run("SELECT user || ' ' || hex(key) || ' ' || hex(value) FROM prefs "
                                    "ORDER BY user, key",
                                    {}, printRow);
    if (!sound) {
        std::printf("damaged: %s\n", connection.GetErrorText().c_str());
    }
    connection.Abandon();
    return sound ? 0 : 1;
}
