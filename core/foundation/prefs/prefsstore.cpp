#include "core/foundation/prefs/prefsstore.h"

#include "core/foundation/log.h"
#include "core/foundation/prefs/valuesalvage.h"
#include "core/platform/system.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace TF50 {

namespace {

constexpr const char* kInMemory = ":memory:";
/// Every commit waits until its values are on the disk.
constexpr const char* kDurable = "PRAGMA synchronous = FULL";

bool g_deferFirstChanges = false;
/// The stores whose first change has not reached the disk yet. Main thread only, as the stores are.
std::vector<TPrefsStore*> g_deferredStores;

bool IsMissingOrEmpty(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error == std::errc::no_such_file_or_directory || (!error && size == 0);
}

fs::path FreeNameBeside(const fs::path& path)
{
    std::error_code error;
    for (int number = 1;; ++number) {
        fs::path candidate = path.native() + ".damaged" + std::to_string(number);
        if (!fs::exists(candidate, error)) {
            return candidate;
        }
    }
}

/// The files that SQLite lays beside a database, by the ending of their names.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

std::vector<std::string> CompanionsBeside(const fs::path& path)
{
    std::vector<std::string> found;
    for (const char* suffix : kCompanions) {
        std::error_code error;
        if (fs::exists(path.native() + suffix, error)) {
            found.emplace_back(suffix);
        }
    }
    return found;
}

/// Renames the file to the first free name beside it, with the companion files that were found with it:
/// they belong to the old content and would spoil a new file. Those that only opening it laid there go.
std::optional<fs::path> MoveAside(const fs::path& path, const std::vector<std::string>& found)
{
    const fs::path target = FreeNameBeside(path);
    for (const char* suffix : kCompanions) {
        std::error_code error;
        if (std::ranges::find(found, suffix) != found.end()) {
            fs::rename(path.native() + suffix, target.native() + suffix, error);
        } else {
            fs::remove(path.native() + suffix, error);
        }
        if (error && error != std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
    }
    std::error_code error;
    fs::rename(path, target, error);
    return error ? std::nullopt : std::optional(target);
}

/// Copies the file, and the log of commits that lay beside it when it was found, byte for byte to the first
/// free name beside it.
std::optional<fs::path> CopyAside(const fs::path& path, bool withLog)
{
    const fs::path target = FreeNameBeside(path);
    for (const char* suffix : {"", "-wal"}) {
        if (*suffix != '\0' && !withLog) {
            continue;
        }
        std::error_code error;
        fs::copy_file(path.native() + suffix, target.native() + suffix, error);
        if (error) {
            Log("ERROR: The preferences file could not be copied to %s: %s", target.c_str(),
                error.message().c_str());
            fs::remove(target, error);
            return std::nullopt;
        }
    }
    return target;
}

std::string DescribeValues(const std::vector<TPrefsStore::ValueName>& values)
{
    std::string text;
    for (const auto& [user, key] : values) {
        text += text.empty() ? "" : ", ";
        text += user == TPrefsDB::kInstallWide ? "the installation's" : "user " + std::to_string(user) + "'s";
        text += " \"" + key + "\"";
    }
    return text;
}

} // namespace

TPrefsStore::TPrefsStore(const fs::path& path, std::string_view cipherKey) : m_cipher(cipherKey)
{
    if (cipherKey.empty()) {
        // Whatever was stored under no key would be lost to the next start with one.
        m_keyState = KeyState::Missing;
        WriteLog("ERROR: The preferences file is left closed, as there is no key to decipher it with.");
        Open(kInMemory);
        return;
    }
    const std::vector<std::string> companions =
        path.empty() ? std::vector<std::string>() : CompanionsBeside(path);
    m_foundWithLog = std::ranges::find(companions, "-wal") != companions.end();
    if (m_foundWithLog && IsForeignWithLog(path)) {
        LeaveForeignFile();
        return;
    }
    Health health = path.empty() ? Health::Unreachable : Open(path);
    if (health == Health::Damaged) {
        health = SetAside(path, companions);
    }
    if (health == Health::PartlyDeciphered) {
        Repair(path);
    } else if (health == Health::ForeignKey) {
        LeaveForeignFile();
    } else if (health != Health::Sound) {
        WriteLog("ERROR: The preferences file cannot be used; nothing will be saved.");
        Open(kInMemory);
        if (health == Health::Unreachable && !path.empty()) {
            CopyValuesFrom(path);
            health = CheckValues();
            if (health == Health::ForeignKey) {
                LeaveForeignFile();
            } else if (health == Health::PartlyDeciphered) {
                // The file stays as it was found, and so is its own copy.
                m_damage = Damage::Repaired;
                m_damagedCopy = path;
                DropLostValues();
            }
        }
    }
}

TPrefsStore::~TPrefsStore()
{
    if (m_firstChangeDeferred && !TakeToDisk()) {
        LogFailure("save");
    }
    std::erase(g_deferredStores, this);
}

void TPrefsStore::DeferFirstChanges()
{
    g_deferFirstChanges = true;
}

void TPrefsStore::StopDeferringFirstChanges()
{
    g_deferFirstChanges = false;
    for (TPrefsStore* const store : std::vector(g_deferredStores)) {
        if (!store->TakeToDisk()) {
            // The next change tries again.
            store->LogFailure("save");
        }
    }
}

std::optional<std::string> TPrefsStore::Read(int user, std::string_view key)
{
    std::optional<std::string> value;
    if (!m_connection.Run("SELECT value FROM prefs WHERE user = ? AND key = ?", {user, key},
                          [&](std::string_view sealed) { value = m_cipher.Decipher(sealed); })) {
        LogFailure("read");
    }
    return value;
}

bool TPrefsStore::Write(const Values& values)
{
    const auto writeOne = [this](const Values::value_type& entry) {
        const auto& [user, key] = entry.first;
        return m_connection.Run("INSERT OR REPLACE INTO prefs (user, key, value) VALUES (?, ?, ?)",
                                {user, key, m_cipher.Encipher(entry.second)});
    };
    if (!FinishChange(m_connection.Transact([&] { return std::ranges::all_of(values, writeOne); }))) {
        LogFailure("save");
        return false;
    }
    return true;
}

int TPrefsStore::CountUsers()
{
    // A user comes into being with a first value, and values are deleted only with their user.
    int count = 0;
    if (!m_connection.Run("SELECT COALESCE(MAX(user) + 1, 0) FROM prefs", {}, [&](std::string_view text) {
            std::from_chars(text.data(), text.data() + text.size(), count);
        })) {
        LogFailure("read");
    }
    return count;
}

void TPrefsStore::DeleteUser(int user)
{
    // The later users move down by way of numbers below -1, so that no two rows ever share a primary key.
    const bool deleted = FinishChange(m_connection.Transact([&] {
        return m_connection.Run("DELETE FROM prefs WHERE user = ?", {user}) &&
               m_connection.Run("UPDATE prefs SET user = -user - 1 WHERE user > ?", {user}) &&
               m_connection.Run("UPDATE prefs SET user = -user - 2 WHERE user < -1");
    }));
    if (!deleted) {
        LogFailure("delete a user from");
    }
}

TPrefsStore::Health TPrefsStore::Open(const fs::path& path)
{
    // A new file holds nothing that could be lost, so it is laid out without waiting for the disk at each
    // step. The first change that it stores takes all of it to the disk before it counts as stored.
    const bool isNew = path != kInMemory && IsMissingOrEmpty(path);
    const bool opened = m_connection.Open(path) &&
                        m_connection.Run(isNew ? "PRAGMA synchronous = OFF" : kDurable) &&
                        m_connection.Run("PRAGMA journal_mode = WAL") &&
                        m_connection.Run("CREATE TABLE IF NOT EXISTS prefs (user INTEGER NOT NULL, "
                                         "key BLOB NOT NULL, value BLOB NOT NULL, PRIMARY KEY (user, key))");
    m_layoutOnlyInMemory = opened && isNew;
    return opened ? CheckContent() : DiagnoseFailure();
}

bool TPrefsStore::FinishChange(bool changed)
{
    if (!changed || !m_layoutOnlyInMemory) {
        return changed;
    }
    if (g_deferFirstChanges && !m_firstChangeDeferred) {
        // Committed, so it survives the end of the program; only a crash of the whole system could lose it.
        m_firstChangeDeferred = true;
        g_deferredStores.push_back(this);
        return true;
    }
    return TakeToDisk();
}

bool TPrefsStore::TakeToDisk()
{
    // A checkpoint waits for the log of commits and then for the file itself, and from then on every commit
    // waits for the disk. One that another reader of the file holds up has not finished that.
    bool heldUp = false;
    const bool taken = m_connection.Run(kDurable) &&
                       m_connection.Run("PRAGMA wal_checkpoint(FULL)", {},
                                        [&](std::string_view busy) { heldUp = busy != "0"; }) &&
                       !heldUp;
    if (taken) {
        m_layoutOnlyInMemory = false;
        m_firstChangeDeferred = false;
        std::erase(g_deferredStores, this);
    }
    return taken;
}

bool TPrefsStore::IsForeignWithLog(const fs::path& path)
{
    const fs::path folder = MakeTemporaryFolder("prefs");
    if (folder.empty()) {
        // The file itself is looked at, and its log is then left as it is.
        return false;
    }
    std::error_code error;
    const fs::path copy = folder / path.filename();
    bool copied = true;
    for (const char* suffix : {"", "-wal"}) {
        copied = copied && fs::copy_file(path.native() + suffix, copy.native() + suffix, error);
    }
    const bool foreign = copied && Open(copy) == Health::ForeignKey;
    m_connection.Abandon();
    m_lostValues.clear();
    fs::remove_all(folder, error);
    return foreign;
}

TPrefsStore::Health TPrefsStore::SetAside(const fs::path& path, const std::vector<std::string>& companions)
{
    m_connection.Abandon();
    m_damage = Damage::BegunAfresh;
    const std::optional<fs::path> aside = MoveAside(path, companions);
    if (!aside) {
        return Health::Unreachable;
    }
    m_damagedCopy = *aside;
    const Health health = Open(path);
    if (health != Health::Sound || !Salvage(*aside)) {
        Log("ERROR: The preferences file cannot be read; it is kept as %s, and the game begins afresh.",
            aside->c_str());
    }
    return health;
}

bool TPrefsStore::Salvage(const fs::path& copy)
{
    std::vector<std::pair<ValueName, std::string>> kept;
    std::vector<ValueName> lost;
    for (const auto& [name, sealed] : ReadRemainingValues(copy, m_foundWithLog)) {
        if (sealed && m_cipher.Decipher(*sealed)) {
            kept.emplace_back(name, *sealed);
        } else {
            lost.push_back(name);
        }
    }
    // The installation's own values mean nothing without a player.
    if (std::ranges::none_of(kept, [](const auto& value) { return value.first.first >= 0; })) {
        return false;
    }
    const bool stored = m_connection.Transact([&] {
        return std::ranges::all_of(kept, [&](const auto& value) {
            const auto& [user, key] = value.first;
            return m_connection.Run("INSERT INTO prefs (user, key, value) VALUES (?, ?, ?)",
                                    {user, key, value.second});
        });
    });
    if (!stored) {
        LogFailure("repair");
        return false;
    }
    // These values are the players' own, so they wait for the disk even while first changes do not.
    if (!TakeToDisk()) {
        LogFailure("save");
    }
    m_damage = Damage::Repaired;
    m_lostValues = std::move(lost);
    if (m_lostValues.empty()) {
        Log("ERROR: The preferences file is damaged, though each of its values can still be read: the game "
            "goes on with them in a new file, and the file as it was found is kept as %s.",
            copy.c_str());
    } else {
        Log("ERROR: The preferences file is damaged: %s cannot be read, and the game goes on with the rest "
            "in a new file; the file as it was found is kept as %s.",
            DescribeValues(m_lostValues).c_str(), copy.c_str());
    }
    return true;
}

void TPrefsStore::Repair(const fs::path& path)
{
    m_damage = Damage::Repaired;
    const std::string lost = DescribeValues(m_lostValues);
    const bool one = m_lostValues.size() == 1;
    const std::optional<fs::path> copy = CopyAside(path, m_foundWithLog);
    if (!copy) {
        // The values stay in the file, and the game goes on without them.
        Log("ERROR: The preferences file is damaged: %s %s not decipher, and the game goes on without %s.",
            lost.c_str(), one ? "does" : "do", one ? "it" : "them");
        return;
    }
    m_damagedCopy = *copy;
    if (!DropLostValues()) {
        LogFailure("repair");
    }
    Log("ERROR: The preferences file is damaged: %s %s not decipher, and the game goes on without %s; the "
        "file as it was found is kept as %s.",
        lost.c_str(), one ? "does" : "do", one ? "it" : "them", copy->c_str());
}

bool TPrefsStore::DropLostValues()
{
    return FinishChange(m_connection.Transact([&] {
        return std::ranges::all_of(m_lostValues, [&](const ValueName& value) {
            return m_connection.Run("DELETE FROM prefs WHERE user = ? AND key = ?",
                                    {value.first, value.second});
        });
    }));
}

void TPrefsStore::LeaveForeignFile()
{
    m_keyState = KeyState::Foreign;
    WriteLog("ERROR: No value of the preferences file deciphers under this key: it was written under another "
             "one, and is left as it is.");
    if (m_foundWithLog) {
        // A normal close would fold the log into the file.
        m_connection.Abandon();
    }
    // Otherwise a normal close leaves the file as it was found, with no companion files beside it.
    Open(kInMemory);
}

void TPrefsStore::CopyValuesFrom(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return;
    }
    // A folder that cannot be written to holds no lock file either, so the file is read as one that nobody
    // changes.
    const std::string uri = TSqlConnection::FileUri(path, "immutable=1");
    const bool copied = m_connection.Run("ATTACH DATABASE ? AS saved", {uri}) &&
                        m_connection.Run("INSERT INTO prefs SELECT user, key, value FROM saved.prefs") &&
                        m_connection.Run("DETACH DATABASE saved");
    if (copied) {
        WriteLog("The preferences are read from the file as they stand; changes last until the game ends.");
    } else {
        LogFailure("read");
    }
}

TPrefsStore::Health TPrefsStore::CheckContent()
{
    bool sound = true;
    const auto checkVerdict = [&](std::string_view verdict) { sound = sound && verdict == "ok"; };
    if (!m_connection.Run("PRAGMA integrity_check", {}, checkVerdict)) {
        return DiagnoseFailure();
    }
    return sound ? CheckValues() : Health::Damaged;
}

TPrefsStore::Health TPrefsStore::CheckValues()
{
    int values = 0;
    m_lostValues.clear();
    const auto checkValue = [&](const std::vector<std::string_view>& columns) {
        ++values;
        if (!m_cipher.Decipher(columns[0])) {
            int user = 0;
            std::from_chars(columns[1].data(), columns[1].data() + columns[1].size(), user);
            m_lostValues.emplace_back(user, std::string(columns[2]));
        }
    };
    if (!m_connection.RunForColumns("SELECT value, user, key FROM prefs ORDER BY user, key", {},
                                    checkValue)) {
        return DiagnoseFailure();
    }
    if (m_lostValues.empty()) {
        return Health::Sound;
    }
    return std::ssize(m_lostValues) == values ? Health::ForeignKey : Health::PartlyDeciphered;
}

TPrefsStore::Health TPrefsStore::DiagnoseFailure() const
{
    LogFailure("open");
    return m_connection.ErrorMeansDamage() ? Health::Damaged : Health::Unreachable;
}

void TPrefsStore::LogFailure(const char* action) const
{
    Log("ERROR: Could not %s the preferences: %s", action, m_connection.GetErrorText().c_str());
}

} // namespace TF50
