#pragma once

#include "core/foundation/tstring.h"
#include "core/script/binding.h"

#include <map>
#include <memory>
#include <set>

namespace TF50 {

class TAsset;

/// Lets scripts load lists of assets in the background and pack groups of images into texture atlases, and
/// keeps what they loaded alive. "assetloadersupport.lua" holds the functions that scripts call.
class TAssetLoader {
public:
    explicit TAssetLoader(TScript& script);

    /// Queues the asset's load or, inside an atlas group, collects its name.
    void AddAsset(const TString& name);

    /// Groups may nest; the outermost one names the atlas, and builds it when it ends. An atlas that is kept
    /// already is not built again.
    void StartAtlas(const TString& name);
    void EndAtlas();

    /// Lets go of every asset and atlas.
    void Clear();

private:
    void BuildAtlas();

    std::set<TString> m_atlasFiles;
    TString m_atlasName;
    int m_atlasDepth = 0;

    std::map<TString, std::shared_ptr<TAsset>> m_assets;
    std::multimap<TString, std::shared_ptr<TAsset>> m_atlases;
    TScriptBindings m_bindings;
};

} // namespace TF50
