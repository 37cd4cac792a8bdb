#include "core/foundation/assets/assetmap.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/sound/sound.h"

namespace TF50 {

namespace {

TString WithForwardSlashes(TString name)
{
    return name.Replace("\\", "/", TStringFlags::ReplaceAll);
}

} // namespace

bool TAssetMap::AddAsset(const TString& name)
{
    const TString key = WithForwardSlashes(name);
    TAssetManager* manager = GetAssetManager();
    std::shared_ptr<TAsset> asset = manager ? manager->LoadAsset(key) : nullptr;
    if (!asset || !asset->IsLoaded()) {
        Log("TAssetMap::AddAsset: Error loading %s", key);
        return false;
    }
    m_assets[key] = std::move(asset);
    return true;
}

bool TAssetMap::Contains(const TString& name) const
{
    return m_assets.contains(WithForwardSlashes(name));
}

std::shared_ptr<TSound> TAssetMap::GetSound(const TString& name)
{
    const TString key = WithForwardSlashes(name);
    if (m_assets.contains(key) || (m_loadOnMiss && AddAsset(key))) {
        return AssetCast<TSound>(m_assets.at(key));
    }
    Log("Sound asset not found: %s", key);
    return nullptr;
}

} // namespace TF50
