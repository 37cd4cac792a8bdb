#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TF50 {

class TPrefsStore;

/// The preferences database, "user:prefsdb.dat": values by key for the installation and for each user,
/// enciphered under the setting "encryptionkey". A committed value survives a crash or a power cut, but for
/// a first change that is deferred below.
///
/// Users are numbered from 0 without gaps, and writing for user number GetNumUsers() adds one. Several
/// objects may be open at once; each sees what the others have committed. Main thread only.
class TPrefsDB {
public:
    static constexpr int kInstallWide = -1;
    /// The user that the install-wide "curuser" names; the install-wide values while there is none.
    static constexpr int kCurrentUser = -2;

    /// Whether the values of the file open under the setting "encryptionkey". Without a key, or with a key
    /// other than the one they were written under, the file is left as it is, and this database holds its
    /// values in memory only: a new file in its place would hide them from the next start with the right key.
    enum class KeyState { Fits, Missing, Foreign };

    /// What became of a file that was found damaged. A file whose database is sound keeps every value that
    /// deciphers and drops the others; one whose database is damaged is replaced by a new file with every
    /// value that it still gives and that deciphers, or by an empty one when it gives no player's value.
    /// Either way a copy of the file as it was found is kept beside it.
    enum class Damage { None, Repaired, BegunAfresh };

    /// A value that was dropped: its user, or kInstallWide, and its key.
    using ValueName = std::pair<int, std::string>;

    /// Opens or creates the file, and repairs or replaces a damaged one.
    TPrefsDB();
    /// Commits what is still pending.
    ~TPrefsDB();

    TString GetString(const TString& key, const TString& defaultValue = {}, int user = kCurrentUser) const;
    int GetInt(const TString& key, int defaultValue = 0, int user = kCurrentUser) const;
    /// Fills the buffer. False, with the buffer untouched, when the value is absent or of another size.
    bool GetBytes(const TString& key, void* buffer, size_t size, int user = kCurrentUser) const;

    /// The setters answer false when there is no such user or the commit failed.
    bool SetString(const TString& key, const TString& value, int user = kCurrentUser, bool commit = true);
    bool SetInt(const TString& key, int value, int user = kCurrentUser, bool commit = true);
    bool SetBytes(const TString& key, const void* data, size_t size, int user = kCurrentUser,
                  bool commit = true);

    /// Writes all pending values or none. A failure is logged, and the earlier values hold again.
    bool Commit();

    int GetNumUsers() const;
    /// Removes a user for good; the users after it move down by one.
    void DeleteUser(int index);

    /// Whether the file was found damaged, and so this database lost values or began empty.
    bool WasDamaged() const;
    Damage GetDamage() const;
    /// The values of a repaired file that could not be read or did not decipher, in the order of their users
    /// and keys.
    const std::vector<ValueName>& GetLostValues() const;
    /// Where the file as it was found is kept, when it was damaged.
    const std::filesystem::path& GetDamagedCopy() const;
    KeyState GetKeyState() const;

    /// From now on the first change of a new file counts as committed once it survives the end of the
    /// program, before it has reached the disk, which takes some milliseconds. Any later change takes it
    /// there. The engine defers it while the game starts, when that change holds nothing of the player's.
    static void DeferFirstChanges();
    /// Takes the deferred first changes to the disk, and defers no more.
    static void StopDeferringFirstChanges();

private:
    int ResolveUser(int user) const;
    std::optional<std::string> Read(const TString& key, int user) const;

    std::unique_ptr<TPrefsStore> m_store;
    std::map<std::pair<int, std::string>, std::string> m_pending;
};

} // namespace TF50
