#include "tests/support/damagedprefs.h"

#include "core/foundation/prefs/sqlconnection.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

namespace TF50::Test {

bool GarbleValue(const std::filesystem::path& file, int user, std::string_view key)
{
    std::optional<std::string> sealed;
    {
        TSqlConnection connection;
        const bool read = connection.Open("file:" + file.string() + "?immutable=1") &&
                          connection.Run("SELECT value FROM prefs WHERE user = ? AND key = ?", {user, key},
                                         [&](std::string_view value) { sealed = std::string(value); });
        if (!read || !sealed) {
            return false;
        }
    }
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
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

} // namespace TF50::Test
