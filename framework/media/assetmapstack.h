#pragma once

#include "core/foundation/assets/assetmap.h"
#include "framework/object.h"

#include <list>
#include <map>

namespace ZKT::Core {

/// The options that put a sound under the player's volume for effects, or for music.
inline constexpr const char* kEffectsGroupSuffix = "?group=1000";
inline constexpr const char* kMusicGroupSuffix = "?group=1001";

/// The preloaded assets of the screens, newest on top, and the groups that their sounds were loaded in.
class AssetMapStack {
public:
    /// Makes a new, empty map the current one.
    TAssetMap& Push() { return m_maps.emplace_back(); }
    /// Null when there is no map.
    TAssetMap* Current() { return m_maps.empty() ? nullptr : &m_maps.back(); }
    void KeepCurrentOnly();
    void Clear() { m_maps.clear(); }

    /// Remembers the group in an asset's name, if it has one. The first group of a sound holds.
    void RecordSoundName(const TString& assetName);
    /// The name under which a sound was preloaded.
    TString MapSoundName(const TString& name) const;

private:
    std::list<TAssetMap> m_maps; // a list, because preloaders keep references to them
    std::map<TString, TString> m_soundSuffixes;
};

} // namespace ZKT::Core
