#include "framework/media/assetmapstack.h"

namespace ZKT::Core {

void AssetMapStack::KeepCurrentOnly()
{
    while (m_maps.size() > 1) {
        m_maps.pop_front();
    }
}

void AssetMapStack::RecordSoundName(const TString& assetName)
{
    TString name = assetName;
    for (const char* const suffix : {kEffectsGroupSuffix, kMusicGroupSuffix}) {
        if (name.Contains(suffix)) {
            m_soundSuffixes.emplace(name.Replace(suffix, ""), suffix);
        }
    }
}

TString AssetMapStack::MapSoundName(const TString& name) const
{
    const auto found = m_soundSuffixes.find(name);
    return found != m_soundSuffixes.end() ? name + found->second : name;
}

} // namespace ZKT::Core
