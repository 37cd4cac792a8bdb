#pragma once

#include "core/foundation/files/xmldocument.h"
#include "core/model/containercontents.h"

namespace TF50 {

/// Turns a Collada 1.4 document into meshes, skins, models and skeletal animations.
///
/// It reads triangles, strips, fans and lines, but no "polylist" or "polygons"; nodes placed by "matrix", and
/// animations of those whole matrices; and the common profile of effects. Cameras, lights and the up axis are
/// ignored. An item that is malformed is logged and skipped, and the rest is still imported.
class TColladaImporter {
public:
    /// Does the whole import. Images are looked for in `texturesFolder`, which by default is "textures"
    /// beside the document.
    TColladaImporter(const TString& baseName, const TiXmlElement& root, const TString& texturesFolder = {});

    const TContainerContents& GetContents() const { return m_contents; }

    /// False when something was skipped.
    bool Succeeded() const { return m_succeeded; }

private:
    TContainerContents m_contents;
    bool m_succeeded = false;
};

} // namespace TF50
