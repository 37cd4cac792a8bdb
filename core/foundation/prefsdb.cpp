#include "core/foundation/prefsdb.h"

#include "core/foundation/files/filesystem.h"
#include "core/foundation/log.h"
#include "core/foundation/prefs/prefsstore.h"
#include "core/foundation/settings.h"

#include <algorithm>

namespace TF50 {

TPrefsDB::TPrefsDB()
    : m_store(std::make_unique<TPrefsStore>(ResolveWritePath("user:prefsdb.dat").View(),
                                            GetSetting("encryptionkey").View()))
{
}

TPrefsDB::~TPrefsDB()
{
    Commit();
}

TString TPrefsDB::GetString(const TString& key, const TString& defaultValue, int user) const
{
    const auto value = Read(key, ResolveUser(user));
    return value ? TString(*value) : defaultValue;
}

int TPrefsDB::GetInt(const TString& key, int defaultValue, int user) const
{
    const auto value = Read(key, ResolveUser(user));
    return value ? TString(*value).ToInt() : defaultValue;
}

bool TPrefsDB::GetBytes(const TString& key, void* buffer, size_t size, int user) const
{
    const auto value = Read(key, ResolveUser(user));
    if (!value || value->size() != size) {
        return false;
    }
    std::ranges::copy(*value, static_cast<char*>(buffer));
    return true;
}

bool TPrefsDB::SetString(const TString& key, const TString& value, int user, bool commit)
{
    return SetBytes(key, value.CStr(), value.ByteLength(), user, commit);
}

bool TPrefsDB::SetInt(const TString& key, int value, int user, bool commit)
{
    return SetString(key, std::to_string(value), user, commit);
}

bool TPrefsDB::SetBytes(const TString& key, const void* data, size_t size, int user, bool commit)
{
    const int owner = ResolveUser(user);
    if (owner < kInstallWide || owner > GetNumUsers()) {
        Log("ERROR: The preference \"%s\" was set for user %d, who does not exist.", key, owner);
        return false;
    }
    const std::string_view value(static_cast<const char*>(data), size);
    if (Read(key, owner) != value) {
        m_pending[{owner, key.Str()}] = value;
    }
    return !commit || Commit();
}

bool TPrefsDB::Commit()
{
    return m_pending.empty() || m_store->Write(std::exchange(m_pending, {}));
}

int TPrefsDB::GetNumUsers() const
{
    const int lastPendingUser = m_pending.empty() ? kInstallWide : m_pending.rbegin()->first.first;
    return std::max(m_store->CountUsers(), lastPendingUser + 1);
}

void TPrefsDB::DeleteUser(int index)
{
    // Pending values carry the users' present numbers.
    Commit();
    if (index >= 0 && index < GetNumUsers()) {
        m_store->DeleteUser(index);
    }
}

bool TPrefsDB::WasDamaged() const
{
    return m_store->GetDamage() != Damage::None;
}

TPrefsDB::Damage TPrefsDB::GetDamage() const
{
    return m_store->GetDamage();
}

const std::vector<TPrefsDB::ValueName>& TPrefsDB::GetLostValues() const
{
    return m_store->GetLostValues();
}

const std::filesystem::path& TPrefsDB::GetDamagedCopy() const
{
    return m_store->GetDamagedCopy();
}

TPrefsDB::KeyState TPrefsDB::GetKeyState() const
{
    return m_store->GetKeyState();
}

void TPrefsDB::DeferFirstChanges()
{
    TPrefsStore::DeferFirstChanges();
}

void TPrefsDB::StopDeferringFirstChanges()
{
    TPrefsStore::StopDeferringFirstChanges();
}

int TPrefsDB::ResolveUser(int user) const
{
    if (user != kCurrentUser) {
        return user;
    }
    const int current = GetInt("curuser", kInstallWide, kInstallWide);
    return current >= 0 && current < GetNumUsers() ? current : kInstallWide;
}

std::optional<std::string> TPrefsDB::Read(const TString& key, int user) const
{
    const auto pending = m_pending.find({user, key.Str()});
    return pending != m_pending.end() ? pending->second : m_store->Read(user, key.View());
}

} // namespace TF50
