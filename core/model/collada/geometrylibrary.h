#pragma once

#include "core/model/collada/primitivegroup.h"

namespace TF50::Collada {

/// The static meshes of a document: one for each group of primitives, all named after their geometry.
class GeometryLibrary {
public:
    /// Reads the first "library_geometries".
    GeometryLibrary(Document& document, TColladaSourceStore& sources);

    /// None for an unknown id.
    std::span<const PrimitiveGroup> GetGroups(std::string_view geometryId) const
    {
        return Lookup(m_groups, geometryId);
    }

private:
    void ReadMesh(Document& document, TColladaSourceStore& sources, const Element* mesh,
                  std::string_view geometryId);

    ById<std::vector<PrimitiveGroup>> m_groups;
};

} // namespace TF50::Collada
