#include "core/foundation/assets/assetloader.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/log.h"
#include "core/script/script.h"

namespace Embedded {
std::string_view AssetLoaderSupportScript();
}

namespace TF50 {

TAssetLoader::TAssetLoader(TScript& script) : m_bindings(script)
{
    m_bindings.Bind("_AddAsset", this, &TAssetLoader::AddAsset);
    m_bindings.Bind("_StartAtlas", this, &TAssetLoader::StartAtlas);
    m_bindings.Bind("_EndAtlas", this, &TAssetLoader::EndAtlas);
    m_bindings.Bind("ReleaseAssets", this, &TAssetLoader::Clear);
    script.RunChunk(Embedded::AssetLoaderSupportScript(), "assetloadersupport.lua");
}

void TAssetLoader::AddAsset(const TString& name)
{
    if (m_atlasDepth > 0) {
        m_atlasFiles.insert(name);
    } else if (std::shared_ptr<TAsset> asset = GetAssetManager()->LoadAsset(name, false)) {
        m_assets[name] = std::move(asset);
    } else {
        Log("ERROR: The asset %s was not found.", name);
    }
}

void TAssetLoader::StartAtlas(const TString& name)
{
    if (m_atlasDepth++ == 0) {
        m_atlasName = name;
    }
}

void TAssetLoader::EndAtlas()
{
    if (m_atlasDepth == 0) {
        WriteLog("ERROR: An atlas group was ended that had not been started.");
    } else if (--m_atlasDepth == 0) {
        BuildAtlas();
    }
}

void TAssetLoader::Clear()
{
    m_assets.clear();
    m_atlases.clear();
}

void TAssetLoader::BuildAtlas()
{
    const std::vector<TString> files(m_atlasFiles.begin(), m_atlasFiles.end());
    m_atlasFiles.clear();
    if (!m_atlasName.IsEmpty() && m_atlases.contains(m_atlasName)) {
        return;
    }
    if (std::shared_ptr<TAsset> atlas = GetAssetManager()->CreateAtlas(m_atlasName, files)) {
        m_atlases.emplace(m_atlasName, std::move(atlas));
    }
}

} // namespace TF50
