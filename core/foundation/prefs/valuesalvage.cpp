#include "core/foundation/prefs/valuesalvage.h"

#include "core/foundation/prefs/sqlconnection.h"
#include "core/platform/system.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <vector>

namespace fs = std::filesystem;

namespace TF50 {

namespace {

using ValueName = SalvagedValues::key_type;

/// The lowest user number of a file at rest: the installation's values.
constexpr int kInstallWide = -1;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A user and a key as a damaged page may give them: none when the user is no number that a file at rest
/// holds.
std::optional<ValueName> NameOf(std::string_view user, std::string_view key)
{
    const std::optional<int> number = ParseNumber<int>(user);
    if (!number || *number < kInstallWide) {
        return std::nullopt;
    }
    return ValueName(*number, std::string(key));
}

uintmax_t SizeOf(const fs::path& file)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

/// A copy of the file with its log in a temporary folder, since reading through the log lays an index of it
/// beside the file. Empty when none could be made.
fs::path CopyWithLog(const fs::path& file, const fs::path& folder)
{
    std::error_code error;
    fs::path copy = folder / file.filename();
    for (const char* suffix : {"", "-wal"}) {
        if (!fs::copy_file(file.native() + suffix, copy.native() + suffix, error)) {
            return {};
        }
    }
    return copy;
}

/// Walks a damaged table by every way into it, and reads each value that one of them reaches.
class Salvage {
public:
    Salvage(TSqlConnection& connection, uintmax_t budget) : m_connection(connection), m_budget(budget) {}

    SalvagedValues Read()
    {
        // Each walk ends at the first page that cannot be read, so the rows are walked from both ends, and
        // their names through the index too, which lies on pages of its own.
        for (const char* walk : {"SELECT rowid, user, key FROM prefs NOT INDEXED ORDER BY rowid",
                                 "SELECT rowid, user, key FROM prefs NOT INDEXED ORDER BY rowid DESC"}) {
            m_connection.RunForColumns(walk, {}, [this](const std::vector<std::string_view>& row) {
                const std::optional<int64_t> rowid = ParseNumber<int64_t>(row[0]);
                const std::optional<ValueName> name = NameOf(row[1], row[2]);
                if (rowid && name) {
                    m_rows.emplace(*rowid, *name);
                    m_values.try_emplace(*name);
                }
            });
        }
        for (const char* walk : {"SELECT user, key FROM prefs ORDER BY user, key",
                                 "SELECT user, key FROM prefs ORDER BY user DESC, key DESC"}) {
            m_connection.RunForColumns(walk, {}, [this](const std::vector<std::string_view>& row) {
                if (const std::optional<ValueName> name = NameOf(row[0], row[1])) {
                    m_values.try_emplace(*name);
                }
            });
        }
        for (const auto& [rowid, name] : m_rows) {
            ReadValue(name, "SELECT value FROM prefs NOT INDEXED WHERE rowid = ?", {rowid});
        }
        for (const auto& [name, value] : m_values) {
            if (!value) {
                ReadValue(name, "SELECT value FROM prefs WHERE user = ? AND key = ?",
                          {name.first, std::string_view(name.second)});
            }
        }
        return std::move(m_values);
    }

private:
    void ReadValue(const ValueName& name, const char* sql,
                   std::initializer_list<TSqlConnection::Parameter> row)
    {
        std::optional<std::string>& value = m_values[name];
        if (value) {
            return;
        }
        m_connection.Run(sql, row, [&](std::string_view sealed) {
            // All the values of a file fit in it together, where a damaged page may claim any size.
            if (sealed.size() <= m_budget) {
                m_budget -= sealed.size();
                value = std::string(sealed);
            }
        });
    }

    TSqlConnection& m_connection;
    uintmax_t m_budget;
    std::map<int64_t, ValueName> m_rows;
    SalvagedValues m_values;
};

} // namespace

SalvagedValues ReadRemainingValues(const fs::path& file, bool withLog)
{
    const fs::path folder = withLog ? MakeTemporaryFolder("prefs") : fs::path();
    const fs::path copy = folder.empty() ? fs::path() : CopyWithLog(file, folder);
    // Without its log the file is read as one that nobody changes, which lays nothing beside it.
    const fs::path source = copy.empty() ? file : copy;
    SalvagedValues values;
    {
        TSqlConnection connection;
        const uintmax_t budget = SizeOf(source) + (copy.empty() ? 0 : SizeOf(copy.native() + "-wal"));
        // A damaged file may hold a schema that does not parse, or be shorter than its header says, which
        // stops every statement unless the schema may be as it likes.
        const std::string uri = TSqlConnection::FileUri(source, copy.empty() ? "immutable=1" : "mode=ro");
        if (connection.Open(uri) && connection.Run("PRAGMA writable_schema = ON")) {
            connection.LimitValueSize(
                static_cast<int>(std::min<uintmax_t>(budget, std::numeric_limits<int>::max())));
            values = Salvage(connection, budget).Read();
        }
    }
    std::error_code error;
    if (!folder.empty()) {
        fs::remove_all(folder, error);
    }
    return values;
}

} // namespace TF50
