#include "core/render/textures/textureassets.h"

#include "core/foundation/assets/assetmanager.h"
#include "core/render/atlas/textureatlas.h"
#include "core/render/textures/animatedtexture.h"
#include "core/render/textures/surfacetexture.h"

namespace TF50 {
namespace {

std::shared_ptr<TAsset> StartAtlas(const TString& name, const std::vector<TString>& files)
{
    const auto atlas = TTextureAtlas::Create(name);
    for (const TString& file : files) {
        atlas->AddImage(file);
    }
    atlas->StartLoad(false);
    return atlas;
}

} // namespace

void RegisterTextureAssets(TAssetManager& assets)
{
    for (const char* extension : {".jpg", ".jp2", ".png", ".pvr"}) {
        assets.RegisterCreator(extension, TSurfaceTexture::CreateFromFile);
    }
    assets.RegisterCreator(".xml", TAnimatedTexture::Get);
    assets.RegisterCreator(".anm", TAnimatedTexture::Create);
    assets.RegisterAtlasCreator(StartAtlas);
}

} // namespace TF50
