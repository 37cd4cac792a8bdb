#include "core/foundation/settings.h"

#include <map>
#include <mutex>

namespace TF50 {

namespace {

struct SettingStore {
    std::mutex mutex;
    std::map<TString, TString> values;
    TSettingHook hook;
};

SettingStore& TheStore()
{
    static SettingStore store;
    return store;
}

} // namespace

TString GetSetting(const TString& key, const TString& fallback)
{
    SettingStore& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.values.find(key);
    return found != store.values.end() ? found->second : fallback;
}

bool GetSettingBool(const TString& key)
{
    return GetSetting(key).ToInt() != 0;
}

void SetSetting(const TString& key, const TString& value)
{
    SettingStore& store = TheStore();
    std::unique_lock lock(store.mutex);
    store.values[key] = value;
    const TSettingHook hook = store.hook;
    // The hook may read and set settings itself.
    lock.unlock();
    if (hook) {
        hook(key, value);
    }
}

void SetSettingHook(TSettingHook hook)
{
    SettingStore& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.hook = std::move(hook);
}

void ClearSettings()
{
    SettingStore& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.values.clear();
}

} // namespace TF50
