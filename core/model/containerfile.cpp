#include "core/model/containerfile.h"

#include "core/anim/animation.h"
#include "core/foundation/assets/assetmanager.h"
#include "core/model/camera.h"
#include "core/model/daefile.h"
#include "core/model/mesh.h"
#include "core/model/model.h"
#include "core/model/p3dfile.h"

#include <algorithm>

namespace TF50 {
namespace {

/// Ignores the extension's case as the asset manager does; else the two would pass a name to and fro for
/// ever.
std::shared_ptr<TContainerFile> CreateByExtension(const TString& name)
{
    const TString path = TContainerFileImpl::PathOf(name).ToLower();
    if (path.EndsWith(TContainerFileImpl::kP3dExtension)) {
        return std::make_shared<TP3dFile>(name);
    }
    if (path.EndsWith(TContainerFileImpl::kDaeExtension)) {
        return std::make_shared<TDaeFile>(name);
    }
    return nullptr;
}

template <class Asset>
std::shared_ptr<Asset> FindByName(const TContainerFile::List<Asset>& assets, const TString& name)
{
    const auto found = std::ranges::find(assets, name, &Asset::GetName);
    return found != assets.end() ? *found : nullptr;
}

} // namespace

std::shared_ptr<TContainerFile> TContainerFile::Create(const TString& name, bool loadNow)
{
    TAssetManager& assets = *GetAssetManager();
    auto container = assets.FindAsset(name) ? nullptr : CreateByExtension(name);
    if (!container) {
        return AssetCast<TContainerFile>(assets.LoadAsset(name, loadNow));
    }
    assets.AddAsset(name, container);
    container->RequestLoad(loadNow);
    return container;
}

std::shared_ptr<TCamera> TContainerFile::FindCamera(const TString& name)
{
    return FindByName(GetCameras(), name);
}

std::shared_ptr<TMesh> TContainerFile::FindMesh(const TString& name)
{
    return FindByName(GetMeshes(), name);
}

std::shared_ptr<TModel> TContainerFile::FindModel(const TString& name)
{
    return FindByName(GetModels(), name);
}

std::shared_ptr<TAnimation> TContainerFile::FindAnimation(const TString& name)
{
    return FindByName(GetAnimations(), name);
}

std::shared_ptr<TAsset> TContainerFile::FindContainedAsset(const TString& name)
{
    if (auto camera = FindCamera(name)) {
        return camera;
    }
    if (auto mesh = FindMesh(name)) {
        return mesh;
    }
    if (auto model = FindModel(name)) {
        return model;
    }
    return FindAnimation(name);
}

void RegisterContainerAssets(TAssetManager& assets)
{
    assets.RegisterCreator(TContainerFileImpl::kP3dExtension, TContainerFile::Create);
    assets.RegisterCreator(TContainerFileImpl::kDaeExtension, TContainerFile::Create);
}

} // namespace TF50
