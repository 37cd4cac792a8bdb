#include "framework/media/assetpreloader.h"

#include "core/foundation/files/filesystem.h"
#include "core/script/script.h"

namespace ZKT::Core {
namespace {

/// Stops the walk of a list that contains itself.
constexpr int kMaxNesting = 64;
constexpr const char* kDefaultSoundType = "sfx_type";

} // namespace

AssetPreloader::AssetPreloader(TAssetMap& assetMap, AssetMapStack& stack)
    : m_assetMap(assetMap), m_stack(stack)
{
    m_bindings.Bind("LoadAssetsFromScript", this, &AssetPreloader::LoadAssetsFromScript);
}

void AssetPreloader::RunScript(const TString& scriptName, bool append)
{
    TScript* const script = GetWindowScript();
    if (!script || !FileExists(scriptName)) {
        return;
    }
    if (!append) {
        m_names.clear();
    }
    script->RunScript(scriptName);
}

void AssetPreloader::RunScripts(std::span<const TString> scriptNames)
{
    m_names.clear();
    for (const TString& scriptName : scriptNames) {
        RunScript(scriptName, true);
    }
}

TString AssetPreloader::GetSoundType(const TString& soundName) const
{
    const auto type = m_soundTypes.find(soundName);
    return type != m_soundTypes.end() ? type->second : TString();
}

bool AssetPreloader::LoadNext()
{
    if (m_next >= m_names.size()) {
        return false;
    }
    const TString& name = m_names[m_next++];
    m_assetMap.AddAsset(name);
    m_stack.RecordSoundName(name);
    return true;
}

void AssetPreloader::LoadAssetsFromScript(const TLuaTable& assets)
{
    m_next = 0;
    for (const auto& [key, value] : assets.Pairs()) {
        if (key.ToString() == "sounds") {
            CollectSounds(TLuaTable(value));
        } else {
            CollectNames(TLuaTable(value), 0);
        }
    }
}

void AssetPreloader::CollectNames(const TLuaTable& names, int depth)
{
    for (const TLuaObjectWrapper& value : names.Values()) {
        if (!value.IsTable()) {
            AddName(value.ToString());
        } else if (depth < kMaxNesting) {
            CollectNames(TLuaTable(value), depth + 1);
        }
    }
}

void AssetPreloader::CollectSounds(const TLuaTable& sounds)
{
    // An entry is {name, type}. The group in the name decides how a sound is loaded, not its type.
    for (const TLuaTable& sound : sounds.Tables()) {
        const TString name = sound.GetStringAt(1);
        if (name.IsEmpty()) {
            continue;
        }
        AddName(name);
        const TString type = sound.GetStringAt(2);
        m_soundTypes[name] = type.IsEmpty() ? TString(kDefaultSoundType) : type;
    }
}

void AssetPreloader::AddName(const TString& name)
{
    if (!name.IsEmpty()) {
        m_names.push_back(name);
    }
}

} // namespace ZKT::Core
