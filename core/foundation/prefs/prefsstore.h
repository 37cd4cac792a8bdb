#pragma once

#include "core/foundation/prefs/sqlconnection.h"
#include "core/foundation/prefs/stringcipher.h"
#include "core/foundation/prefsdb.h"

#include <map>
#include <optional>
#include <vector>

namespace TF50 {

/// The file behind TPrefsDB: one table of enciphered values by user number and key.
class TPrefsStore {
public:
    using Values = std::map<std::pair<int, std::string>, std::string>;

    using KeyState = TPrefsDB::KeyState;
    using Damage = TPrefsDB::Damage;
    using ValueName = TPrefsDB::ValueName;

    /// Always usable: a damaged file is repaired, or moved aside when its database is damaged and followed
    /// by a new one with what it still gives, and one that cannot be reached, or read under this key, is left
    /// alone while the values live in memory. Without a key the file is not even opened.
    TPrefsStore(const std::filesystem::path& path, std::string_view cipherKey);
    /// Takes a change that waits for the disk there first.
    ~TPrefsStore();
    TPrefsStore(const TPrefsStore&) = delete;
    TPrefsStore& operator=(const TPrefsStore&) = delete;

    /// From now on the first change of a new file counts as stored without waiting for the disk, until
    /// `StopDeferringFirstChanges`.
    static void DeferFirstChanges();
    /// Takes the first changes that were deferred to the disk, and defers no more.
    static void StopDeferringFirstChanges();

    Damage GetDamage() const { return m_damage; }
    const std::vector<ValueName>& GetLostValues() const { return m_lostValues; }
    const std::filesystem::path& GetDamagedCopy() const { return m_damagedCopy; }
    KeyState GetKeyState() const { return m_keyState; }

    std::optional<std::string> Read(int user, std::string_view key);
    /// All of the values or none.
    bool Write(const Values& values);

    int CountUsers();
    void DeleteUser(int user);

private:
    /// A file whose every value fails to decipher, while the database itself is sound, was written under
    /// another key: damage that spared the database's structure would not spoil every value. One of whose
    /// values some decipher is the right key's, damaged in the others.
    enum class Health { Sound, Damaged, Unreachable, ForeignKey, PartlyDeciphered };

    Health Open(const std::filesystem::path& path);
    /// Whether a file with its log of commits beside it, as a kill leaves them, was written under another
    /// key. Looked at in a copy: opening the file itself would fold the log into it and rewrite the index
    /// beside.
    bool IsForeignWithLog(const std::filesystem::path& path);
    /// Moves a file whose database cannot be read aside, with the companion files that were found with it,
    /// and begins a new one with every value of it that can still be read and deciphers.
    Health SetAside(const std::filesystem::path& path, const std::vector<std::string>& companions);
    /// Fills the new file with what the damaged one set aside still gives; false when that holds nothing
    /// of any player's, and the file stays empty.
    bool Salvage(const std::filesystem::path& copy);
    /// Keeps a copy of the file as found, and drops the values that do not decipher.
    void Repair(const std::filesystem::path& path);
    /// Drops the values that do not decipher; false when that failed.
    bool DropLostValues();
    /// Makes a change durable, which a new file's first change is not yet; false when it failed.
    bool FinishChange(bool changed);
    /// Takes a new file to the disk whole; from then on every commit waits for the disk.
    bool TakeToDisk();
    Health CheckContent();
    Health CheckValues();
    /// Goes on in memory, and leaves the file to a start with the key that it was written under.
    void LeaveForeignFile();
    /// Fills the database in memory with the values of a file that cannot be opened for writing.
    void CopyValuesFrom(const std::filesystem::path& path);
    Health DiagnoseFailure() const;
    void LogFailure(const char* action) const;

    TSqlConnection m_connection;
    TStringCipher m_cipher;
    Damage m_damage = Damage::None;
    /// The values that did not decipher in the last check.
    std::vector<ValueName> m_lostValues;
    std::filesystem::path m_damagedCopy;
    /// Whether a log of commits lay beside the file when it was opened.
    bool m_foundWithLog = false;
    KeyState m_keyState = KeyState::Fits;
    /// Whether a new file has been laid out without waiting for the disk, and not yet been taken there.
    bool m_layoutOnlyInMemory = false;
    /// Whether the first change of a new file counted as stored before it reached the disk.
    bool m_firstChangeDeferred = false;
};

} // namespace TF50
