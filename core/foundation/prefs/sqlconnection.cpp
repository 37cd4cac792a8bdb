#include "core/foundation/prefs/sqlconnection.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace TF50 {

namespace {

constexpr int kBusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

int Bind(sqlite3_stmt* statement, int index, const TSqlConnection::Parameter& parameter)
{
    if (const int* number = std::get_if<int>(&parameter)) {
        return sqlite3_bind_int(statement, index, *number);
    }
    if (const int64_t* number = std::get_if<int64_t>(&parameter)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    // A null pointer would bind NULL in place of an empty blob.
    const std::string_view bytes = std::get<std::string_view>(parameter);
    return sqlite3_bind_blob64(statement, index, bytes.empty() ? "" : bytes.data(), bytes.size(),
                               SQLITE_STATIC);
}

std::string_view Column(sqlite3_stmt* statement, int index)
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, index));
    return {data, static_cast<size_t>(sqlite3_column_bytes(statement, index))};
}

} // namespace

void TSqlConnection::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

bool TSqlConnection::Open(const std::filesystem::path& path)
{
    sqlite3* database = nullptr;
    // URIs let a database be attached with options, such as one that cannot be changed.
    const int code = sqlite3_open_v2(path.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    m_database.reset(database);
    if (code != SQLITE_OK) {
        return Fail(code);
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    return true;
}

std::string TSqlConnection::FileUri(const std::filesystem::path& path, std::string_view options)
{
    std::string uri = "file:";
    for (const char character : path.string()) {
        if (std::isalnum(static_cast<unsigned char>(character)) || std::strchr("/._-", character)) {
            uri += character;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(character));
            uri += escaped;
        }
    }
    return uri + "?" + std::string(options);
}

void TSqlConnection::LimitValueSize(int bytes)
{
    sqlite3_limit(m_database.get(), SQLITE_LIMIT_LENGTH, bytes);
}

void TSqlConnection::Abandon()
{
    if (m_database) {
        sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    m_database.reset();
}

bool TSqlConnection::Run(const char* sql, std::initializer_list<Parameter> parameters,
                         const RowHandler& onRow)
{
    return RunForColumns(sql, parameters, [&](const std::vector<std::string_view>& columns) {
        if (onRow) {
            onRow(columns.front());
        }
    });
}

bool TSqlConnection::RunForColumns(const char* sql, std::initializer_list<Parameter> parameters,
                                   const ColumnsHandler& onRow)
{
    sqlite3_stmt* prepared = nullptr;
    if (const int code = sqlite3_prepare_v2(m_database.get(), sql, -1, &prepared, nullptr);
        code != SQLITE_OK) {
        return Fail(code);
    }
    const Statement statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters) {
        if (const int code = Bind(prepared, ++index, parameter); code != SQLITE_OK) {
            return Fail(code);
        }
    }
    std::vector<std::string_view> columns(static_cast<size_t>(sqlite3_column_count(prepared)));
    int code = sqlite3_step(prepared);
    for (; code == SQLITE_ROW; code = sqlite3_step(prepared)) {
        for (size_t index = 0; index < columns.size(); ++index) {
            columns[index] = Column(prepared, static_cast<int>(index));
        }
        onRow(columns);
    }
    return code == SQLITE_DONE || Fail(code);
}

bool TSqlConnection::Transact(const std::function<bool()>& body)
{
    if (Run("BEGIN IMMEDIATE") && body() && Run("COMMIT")) {
        return true;
    }
    // Not through Run: some failures have rolled back already, and the complaint would hide their cause.
    sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool TSqlConnection::ErrorMeansDamage() const
{
    // Our statements are fixed, so the general error means that the tables are not ours.
    return m_errorCode == SQLITE_NOTADB || m_errorCode == SQLITE_CORRUPT || m_errorCode == SQLITE_ERROR;
}

bool TSqlConnection::Fail(int code)
{
    m_errorCode = code;
    m_errorText = sqlite3_errmsg(m_database.get());
    return false;
}

} // namespace TF50
