#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace TF50 {

/// A SQLite connection that runs one statement per call and remembers its last failure.
class TSqlConnection {
public:
    /// Byte strings are bound as blobs.
    using Parameter = std::variant<int, int64_t, std::string_view>;
    /// Receives the first column of a result row; numbers come as decimal text.
    using RowHandler = std::function<void(std::string_view)>;
    /// Receives every column of a result row, in the order of the statement.
    using ColumnsHandler = std::function<void(const std::vector<std::string_view>&)>;

    /// Opens or creates a database, and closes the previous one. A name that begins with "file:" is a URI.
    bool Open(const std::filesystem::path& path);

    /// The URI that names a file, with options such as "immutable=1", for `Open` or ATTACH.
    static std::string FileUri(const std::filesystem::path& path, std::string_view options);

    /// Refuses texts and blobs larger than this from now on, in what is read as in what is written.
    void LimitValueSize(int bytes);

    /// Closes without folding the write-ahead log into the file, so that both stay as they were found.
    void Abandon();

    bool Run(const char* sql, std::initializer_list<Parameter> parameters = {}, const RowHandler& onRow = {});
    bool RunForColumns(const char* sql, std::initializer_list<Parameter> parameters,
                       const ColumnsHandler& onRow);

    /// Commits what `body` does when it answers true; otherwise none of it stays.
    bool Transact(const std::function<bool()>& body);

    const std::string& GetErrorText() const { return m_errorText; }

    /// Whether the last failure lay in the file's content rather than in reaching it (locks, rights, space).
    bool ErrorMeansDamage() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    bool Fail(int code);

    std::unique_ptr<sqlite3, Closer> m_database;
    int m_errorCode = 0;
    std::string m_errorText;
};

} // namespace TF50
