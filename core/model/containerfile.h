#pragma once

#include "core/foundation/assets/asset.h"

#include <vector>

namespace TF50 {

class TAnimation;
class TAssetManager;
class TCamera;
class TMesh;
class TModel;

/// A ".p3d" or ".dae" file: one asset that holds named cameras, meshes, models and animations. Once it has
/// loaded, the asset manager also knows each of them, as "models/hero<Body>". Asking for the contents loads
/// the file first; after a failure they are whatever could be read.
class TContainerFile : public TAsset {
    TF50_CLASS(TContainerFile, TAsset);

    template <class Asset>
    using List = std::vector<std::shared_ptr<Asset>>;

    /// The container of that name, which loads at once or in the background; the extension may be left out.
    /// Empty when the name stands for another kind of asset.
    static std::shared_ptr<TContainerFile> Create(const TString& name, bool loadNow);

    virtual const TString& GetFileName() const = 0;

    virtual const List<TCamera>& GetCameras() = 0;
    /// Static and skinned ones.
    virtual const List<TMesh>& GetMeshes() = 0;
    virtual const List<TModel>& GetModels() = 0;
    virtual const List<TAnimation>& GetAnimations() = 0;

    /// Each gives the first of that name, or an empty handle.
    std::shared_ptr<TCamera> FindCamera(const TString& name);
    std::shared_ptr<TMesh> FindMesh(const TString& name);
    std::shared_ptr<TModel> FindModel(const TString& name);
    std::shared_ptr<TAnimation> FindAnimation(const TString& name);
    std::shared_ptr<TAsset> FindContainedAsset(const TString& name) override;
};

/// Teaches the asset manager the two kinds of container file.
void RegisterContainerAssets(TAssetManager& assets);

} // namespace TF50
