#pragma once

#include "core/foundation/assets/assetmanager.h"

namespace TF50 {

/// What the asset manager calls an asset inside a container file: "models/hero<Body>".
inline TString ContainedAssetName(const TString& baseName, const TString& name)
{
    return baseName + "<" + name + ">";
}

/// Registers the asset under its container's name and its own, and hands it back.
template <class Asset>
std::shared_ptr<Asset> RegisterContainedAsset(const TString& baseName, std::shared_ptr<Asset> asset)
{
    GetAssetManager()->AddAsset(ContainedAssetName(baseName, asset->GetName()), asset);
    return asset;
}

} // namespace TF50
