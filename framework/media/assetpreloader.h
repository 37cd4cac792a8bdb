#pragma once

#include "core/script/binding.h"
#include "framework/media/assetmapstack.h"

#include <map>
#include <span>
#include <vector>

namespace ZKT::Core {

/// Loads a screen's assets one at a time, so that a loading screen can show its progress. Asset scripts name
/// them through "LoadAssetsFromScript", which reaches the newest preloader:
///
///     LoadAssetsFromScript{ images = { "a.png", { "b.png" } }, sounds = { { "c.ogg?group=1000" } } }
class AssetPreloader {
public:
    /// The map keeps the assets; the stack learns the groups of the sounds. Both must outlive the loading.
    AssetPreloader(TAssetMap& assetMap, AssetMapStack& stack);

    /// Collects the names of an asset script, in place of the earlier ones unless `append` is set. A missing
    /// script changes nothing.
    void RunScript(const TString& scriptName, bool append = false);
    /// Collects the names of these scripts alone.
    void RunScripts(std::span<const TString> scriptNames);

    /// Loads one asset; false when none is left. One that fails is logged and counts as done.
    bool LoadNext();
    int Count() const { return static_cast<int>(m_names.size()); }
    int CountLoaded() const { return static_cast<int>(m_next); }
    /// The type that a "sounds" entry gave the sound of that name, "sfx_type" when it gave none; empty for a
    /// name that no entry gave. Loading does not depend on it.
    TString GetSoundType(const TString& soundName) const;

private:
    void LoadAssetsFromScript(const TLuaTable& assets);
    void CollectNames(const TLuaTable& names, int depth);
    void CollectSounds(const TLuaTable& sounds);
    void AddName(const TString& name);

    TAssetMap& m_assetMap;
    AssetMapStack& m_stack;
    std::vector<TString> m_names;
    std::map<TString, TString> m_soundTypes;
    size_t m_next = 0;
    TScriptBindings m_bindings;
};

} // namespace ZKT::Core
