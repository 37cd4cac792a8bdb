#include "tests/support/damagedprefs.h"

#include "core/foundation/prefs/sqlconnection.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <string>

namespace TF50::Test {

namespace {

std::optional<std::string> SealedValue(const std::filesystem::path& file, int user, std::string_view key)
{
    std::optional<std::string> sealed;
    TSqlConnection connection;
    const bool read = connection.Open("file:" + file.string() + "?immutable=1") &&
                      connection.Run("SELECT value FROM prefs WHERE user = ? AND key = ?", {user, key},
                                     [&](std::string_view value) { sealed = std::string(value); });
    return read ? sealed : std::nullopt;
}

std::string Content(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The size of the file's pages, from its header.
size_t PageSize(const std::string& bytes)
{
    constexpr size_t kPageSizeAt = 16;
    return bytes.size() < kPageSizeAt + 2 ? 0
                                          : static_cast<unsigned char>(bytes[kPageSizeAt]) << 8 |
                                                static_cast<unsigned char>(bytes[kPageSizeAt + 1]);
}

/// Lays bytes that mean nothing over whole pages from the one that holds `at`, as a disk that wrote another
/// file's sectors there would.
void OverwritePagesAt(std::string& bytes, size_t pageSize, size_t at, int count)
{
    std::minstd_rand random(static_cast<unsigned>(at));
    const size_t from = at / pageSize * pageSize;
    const size_t to = std::min(bytes.size(), from + pageSize * static_cast<size_t>(count));
    std::generate(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                  bytes.begin() + static_cast<std::ptrdiff_t>(to),
                  [&] { return static_cast<char>(random()); });
}

} // namespace

bool GarbleValue(const std::filesystem::path& file, int user, std::string_view key)
{
    const std::optional<std::string> sealed = SealedValue(file, user, key);
    if (!sealed) {
        return false;
    }
    std::string bytes = Content(file);
    // A large value runs over several pages, so a stretch of it that the file holds in one piece is sought.
    const size_t length = std::min<size_t>(64, sealed->size() / 2);
    for (size_t from = sealed->size() / 4; from + length <= sealed->size(); from += length) {
        const size_t at = bytes.find(sealed->substr(from, length));
        if (at == std::string::npos) {
            continue;
        }
        std::transform(bytes.begin() + at, bytes.begin() + at + length, bytes.begin() + at,
                       [](char byte) { return static_cast<char>(byte ^ 0x5a); });
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return true;
    }
    return false;
}

bool OverwritePages(const std::filesystem::path& file, int user, std::string_view key, int count)
{
    const std::optional<std::string> sealed = SealedValue(file, user, key);
    std::string bytes = Content(file);
    const size_t pageSize = PageSize(bytes);
    if (!sealed || pageSize == 0) {
        return false;
    }
    // A large value runs over several pages, so a stretch of it that the file holds in one piece is sought.
    const size_t length = std::min<size_t>(64, sealed->size() / 2);
    for (size_t from = sealed->size() / 2; from + length <= sealed->size(); from += length) {
        const size_t at = bytes.find(sealed->substr(from, length));
        if (at != std::string::npos) {
            OverwritePagesAt(bytes, pageSize, at, count);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            return true;
        }
    }
    return false;
}

void OverwriteHeader(const std::filesystem::path& file)
{
    std::string bytes = Content(file);
    OverwritePagesAt(bytes, std::max<size_t>(PageSize(bytes), 512), 0, 1);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace TF50::Test
