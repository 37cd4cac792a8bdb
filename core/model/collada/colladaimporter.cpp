#include "core/model/collada/colladaimporter.h"

#include "core/model/collada/animationlibrary.h"
#include "core/model/collada/controllerlibrary.h"
#include "core/model/collada/document.h"
#include "core/model/collada/geometrylibrary.h"
#include "core/model/collada/materiallibrary.h"
#include "core/model/collada/scenelibrary.h"
#include "core/model/collada/sourcestore.h"

namespace TF50 {
namespace {

TString ChooseTexturesFolder(std::string_view baseName, std::string_view wanted)
{
    if (wanted.empty()) {
        const size_t slash = baseName.rfind('/');
        return TString(baseName.substr(0, slash == std::string_view::npos ? 0 : slash + 1)) + "textures";
    }
    if (wanted.ends_with('/')) {
        wanted.remove_suffix(1);
    }
    return wanted;
}

} // namespace

TColladaImporter::TColladaImporter(const TString& baseName, const TiXmlElement& root,
                                   const TString& texturesFolder)
{
    Collada::Document document(baseName, root);
    Collada::TColladaSourceStore sources(document);
    const Collada::GeometryLibrary geometries(document, sources);
    Collada::ControllerLibrary controllers(document, sources, geometries);
    Collada::MaterialLibrary materials(document, ChooseTexturesFolder(baseName, texturesFolder));
    Collada::SceneLibrary scenes(document, geometries, controllers, materials);

    m_contents.models = scenes.BuildModels();
    m_contents.animations = Collada::ImportAnimations(document, sources);
    m_contents.meshes = document.GetMeshes();
    m_succeeded = document.IsIntact();
}

} // namespace TF50
