#pragma once

#include "core/model/collada/elements.h"
#include "core/model/collada/meshinstance.h"

namespace TF50::Collada {

class Document;
class GeometryLibrary;
class TColladaSourceStore;

/// The skinned meshes of a document. A controller is read when it is first asked for, and makes one for each
/// mesh of its geometry.
class ControllerLibrary {
public:
    ControllerLibrary(Document& document, TColladaSourceStore& sources, const GeometryLibrary& geometries);

    /// None for an id that names no usable skin.
    std::span<const TMeshInstance> GetSkins(std::string_view controllerId);

private:
    std::vector<TMeshInstance> ReadSkin(const Element* skin, std::string_view controllerId);

    Document& m_document;
    TColladaSourceStore& m_sources;
    const GeometryLibrary& m_geometries;
    const ById<const Element*> m_controllers;
    ById<std::vector<TMeshInstance>> m_skins;
};

} // namespace TF50::Collada
