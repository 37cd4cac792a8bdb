#pragma once

#include "core/foundation/assets/asset.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace TF50 {

class TLoader;

/// Finds assets by name and makes them on demand. It holds them weakly: an asset lives while somebody uses
/// it. It owns the background loader. One exists at a time, and any thread may call it.
class TAssetManager {
public:
    /// Finds or makes the asset of an existing file. The name has its extension and any "?" options.
    using Creator = std::function<std::shared_ptr<TAsset>(const TString& name, bool loadNow)>;
    /// Makes a texture atlas of the files and starts its background load.
    using AtlasCreator =
        std::function<std::shared_ptr<TAsset>(const TString& name, const std::vector<TString>& files)>;

    TAssetManager();
    ~TAssetManager();

    /// The living asset registered under exactly this name, or empty. Loads nothing.
    std::shared_ptr<TAsset> FindAsset(const TString& name) const;

    /// Registers the asset, in place of any earlier one. With `shortForms` it also answers to the name
    /// without options and, unless that ends in "]", to the name without extension.
    void AddAsset(const TString& name, const std::shared_ptr<TAsset>& asset, bool shortForms = false);
    void RemoveAsset(const TString& name);

    /// The asset of "file[?options][<contained>]", made by the creator of its extension when it is not there
    /// yet. The extension may be left out. Empty when no file matches.
    std::shared_ptr<TAsset> LoadAsset(const TString& name, bool loadNow = true);

    /// How many assets live now, each counted once whatever its names.
    size_t CountLive() const;

    /// Withdraws the asset from the background loader's queue.
    void CancelLoad(const TAsset& asset);
    TLoader& GetLoader() { return *m_loader; }

    /// How the higher layers teach the manager their kinds of asset. The extension has its dot: ".png".
    void RegisterCreator(const TString& extension, Creator creator);
    void RegisterAtlasCreator(AtlasCreator creator);

    /// Empty when no atlas creator is registered.
    std::shared_ptr<TAsset> CreateAtlas(const TString& name, const std::vector<TString>& files);

private:
    std::shared_ptr<TAsset> CreateFromName(const TString& name, bool loadNow);
    std::shared_ptr<TAsset> CreateFromFile(const TString& fileName, const TString& options, bool loadNow);
    void ForgetDeadAssets();

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, std::weak_ptr<TAsset>> m_assets;
    size_t m_sweepAtSize = 0;
    std::map<std::string, Creator> m_creators;
    AtlasCreator m_atlasCreator;
    std::unique_ptr<TLoader> m_loader;
};

/// The asset manager; null before start-up and after shutdown.
TAssetManager* GetAssetManager();

} // namespace TF50
