#include "core/model/collada/primitivegroup.h"

#include "core/model/collada/document.h"
#include "core/model/collada/sourcestore.h"

#include <algorithm>

namespace TF50::Collada {
namespace {

constexpr size_t kMaxVertices = 65536;

/// An attribute of the vertices, and the place of its index among those of one corner.
struct Input {
    const FloatAccessor* accessor = nullptr;
    int offset = 0;

    int GetRow(std::span<const int> corner) const { return accessor ? corner[offset] : 0; }

    /// Zeros when the group lacks this attribute.
    std::optional<std::array<float, 3>> Read(int row) const
    {
        return accessor ? accessor->GetRow<3>(row) : std::array<float, 3>{};
    }
};

struct Inputs {
    Input position;
    Input shading; ///< Normals or colours.
    Input coordinates;
    bool coloured = false;
    size_t indicesPerCorner = 0;
};

/// The rows that make up one vertex.
struct VertexKey {
    int position;
    int shading;
    int coordinates;

    auto operator<=>(const VertexKey&) const = default;
};

struct IndexedVertices {
    std::vector<VertexKey> vertices;
    std::vector<uint16_t> indices;
};

std::optional<Inputs> ReadInputs(Document& document, const TColladaSourceStore& sources, const Element* group,
                                 const FloatAccessor* positions)
{
    const std::vector<const Element*> elements = ChildElements(group, "input");
    Inputs inputs{.indicesPerCorner = elements.size()};
    Input colour;
    std::map<int, Input> coordinateSets;

    for (const Element* element : elements) {
        const std::string_view semantic = Attribute(element, "semantic");
        const int offset = IntAttribute(element, "offset").value_or(-1);
        const int set = IntAttribute(element, "set").value_or(0);
        if (offset < 0 || offset >= std::ssize(elements) || set < 0) {
            return document.Skip(group, "an input has no valid offset or set");
        }
        const Input input{sources.FindFloats(element), offset};
        if (semantic == "VERTEX") {
            inputs.position = {positions, offset};
        } else if (semantic == "TEXCOORD") {
            coordinateSets[set] = input;
        } else if (semantic == "NORMAL" && set == 0) {
            inputs.shading = input;
        } else if (semantic == "COLOR" && set == 0) {
            colour = input;
        }
    }

    if (!inputs.position.accessor) {
        return document.Skip(group, "it has no positions");
    }
    const auto usable =
        std::ranges::find_if(coordinateSets, [](const auto& set) { return set.second.accessor; });
    if (usable != coordinateSets.end()) {
        inputs.coordinates = usable->second;
    } else if (!coordinateSets.empty()) {
        return document.Skip(group, "its texture coordinates are missing");
    }
    if (colour.accessor && !inputs.shading.accessor) {
        inputs.shading = colour;
        inputs.coloured = true;
    }
    return inputs;
}

std::optional<IndexedVertices> ReadCorners(Document& document, const Element* group,
                                           const PrimitiveKind& kind, const Inputs& inputs)
{
    const int64_t count = IntAttribute(group, "count").value_or(0);
    std::vector<int> rows = ParseInts(Text(Child(group, "p")));
    if (count <= 0 || rows.empty()) {
        return document.Skip(group, "it has no indices");
    }
    const uint64_t rowCount = (count * kind.cornersEach + kind.extraCorners) * inputs.indicesPerCorner;
    if (!document.Spend(group, rowCount * sizeof(int))) {
        return std::nullopt;
    }
    rows.resize(rowCount);

    IndexedVertices result;
    std::map<VertexKey, size_t> indexOfKey;
    for (size_t start = 0; start < rows.size(); start += inputs.indicesPerCorner) {
        const auto corner = std::span(rows).subspan(start, inputs.indicesPerCorner);
        const VertexKey key{inputs.position.GetRow(corner), inputs.shading.GetRow(corner),
                            inputs.coordinates.GetRow(corner)};
        const auto [entry, isNew] = indexOfKey.try_emplace(key, result.vertices.size());
        if (entry->second >= kMaxVertices) {
            return document.Skip(group, "it has more than 65536 vertices");
        }
        if (isNew) {
            result.vertices.push_back(key);
        }
        result.indices.push_back(static_cast<uint16_t>(entry->second));
    }
    return result;
}

/// Null when an index lies outside its array.
template <class Vertex>
std::shared_ptr<TMeshImpl> BuildMesh(std::string_view name, PrimitiveType type,
                                     const IndexedVertices& corners, const Inputs& inputs, float unitScale)
{
    const bool hasV = inputs.coordinates.accessor && inputs.coordinates.accessor->GetComponentCount() > 1;
    std::vector<Vertex> vertices;
    vertices.reserve(corners.vertices.size());
    for (const VertexKey& key : corners.vertices) {
        const auto position = inputs.position.Read(key.position);
        const auto shading = inputs.shading.Read(key.shading);
        const auto coordinates = inputs.coordinates.Read(key.coordinates);
        if (!position || !shading || !coordinates) {
            return nullptr;
        }

        const TVec3 point = TVec3{(*position)[0], (*position)[1], (*position)[2]} * unitScale;
        const auto [x, y, z] = *shading;
        const float u = (*coordinates)[0];
        const float v = (*coordinates)[1];
        if constexpr (std::is_same_v<Vertex, TLitVertex>) {
            // Collada's v runs upwards. Coloured meshes keep it that way.
            vertices.push_back({point, {x, y, z}, {u, hasV ? 1 - v : 0}});
        } else {
            vertices.push_back({point, TColor32(TColor{x, y, z, 1}), {u, v}});
        }
    }
    return std::make_shared<TMeshImpl>(name, std::move(vertices), corners.indices, type);
}

} // namespace

std::optional<PrimitiveGroup> ReadPrimitiveGroup(Document& document, const TColladaSourceStore& sources,
                                                 const Element* group, const PrimitiveKind& kind,
                                                 const FloatAccessor* positions, std::string_view meshName)
{
    const auto inputs = ReadInputs(document, sources, group, positions);
    const auto corners = inputs ? ReadCorners(document, group, kind, *inputs) : std::nullopt;
    if (!inputs || !corners || !document.Spend(group, meshName.size())) {
        return std::nullopt;
    }

    const auto build = inputs->coloured ? BuildMesh<TColoredVertex> : BuildMesh<TLitVertex>;
    auto mesh = build(meshName, kind.type, *corners, *inputs, document.GetUnitScale());
    if (!mesh) {
        return document.Skip(group, "an index lies outside its array");
    }
    std::vector<int> positionRows(corners->vertices.size());
    std::ranges::transform(corners->vertices, positionRows.begin(), &VertexKey::position);
    return PrimitiveGroup{std::move(mesh), Attribute(group, "material"), std::move(positionRows)};
}

} // namespace TF50::Collada
