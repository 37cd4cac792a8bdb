#pragma once

#include "core/model/collada/accessor.h"
#include "core/model/meshimpl.h"

namespace TF50::Collada {

class Document;
class TColladaSourceStore;

/// One of the elements that list primitives, such as "triangles".
struct PrimitiveKind {
    const char* elementName;
    PrimitiveType type;
    /// A count of n stands for n × `cornersEach` + `extraCorners` corners.
    int cornersEach;
    int extraCorners;
};

/// The mesh that one such element makes.
struct PrimitiveGroup {
    std::shared_ptr<TMeshImpl> mesh;
    std::string_view material;
    /// For each vertex, the row of the geometry's positions that it came from. Skins give weights by that
    /// row.
    std::vector<int> positionRows;
};

/// Collada indexes each attribute on its own, so this makes one vertex for each distinct combination.
/// Nothing, with the element reported as skipped, when it is malformed.
std::optional<PrimitiveGroup> ReadPrimitiveGroup(Document& document, const TColladaSourceStore& sources,
                                                 const Element* group, const PrimitiveKind& kind,
                                                 const FloatAccessor* positions, std::string_view meshName);

} // namespace TF50::Collada
