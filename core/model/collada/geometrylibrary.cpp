#include "core/model/collada/geometrylibrary.h"

#include "core/foundation/log.h"
#include "core/model/collada/document.h"
#include "core/model/collada/sourcestore.h"

#include <string>

namespace TF50::Collada {
namespace {

/// In the order in which their meshes are made.
constexpr PrimitiveKind kPrimitiveKinds[] = {
    {"triangles", PrimitiveType::TriangleList, 3, 0},  {"trifans", PrimitiveType::TriangleFan, 1, 2},
    {"tristrips", PrimitiveType::TriangleStrip, 1, 2}, {"lines", PrimitiveType::LineList, 2, 0},
    {"linestrips", PrimitiveType::LineStrip, 1, 1},
};

const Element* FindPositionInput(const Element* mesh)
{
    const Element* last = nullptr;
    for (const Element* vertices : ChildElements(mesh, "vertices")) {
        if (const Element* input = FindInput(vertices, "POSITION")) {
            last = input;
        }
    }
    return last;
}

/// A kind of primitive that is not read, as its polygons would first have to be cut into triangles, and how
/// many of them a document has.
struct UnreadPrimitives {
    const char* elementName;
    size_t count = 0;
};

/// They are no fault of the document, but what they hold will be missing from the model.
void ReportUnread(const Document& document, std::span<const UnreadPrimitives> unread)
{
    std::string counts;
    for (const auto& [elementName, count] : unread) {
        if (count == 0) {
            continue;
        }
        if (!counts.empty()) {
            counts += " and ";
        }
        counts += std::to_string(count) + " '" + elementName + "'";
    }
    if (!counts.empty()) {
        Log("Warning: Collada File %s: left out %s, which are not read.", document.GetName(), counts);
    }
}

} // namespace

GeometryLibrary::GeometryLibrary(Document& document, TColladaSourceStore& sources)
{
    UnreadPrimitives unread[] = {{"polylist"}, {"polygons"}};
    for (const Element* geometry :
         ChildElements(Child(&document.GetRoot(), "library_geometries"), "geometry")) {
        const std::string_view id = Attribute(geometry, "id");
        for (const Element* mesh : ChildElements(geometry, "mesh")) {
            ReadMesh(document, sources, mesh, id);
            for (auto& [elementName, count] : unread) {
                count += ChildElements(mesh, elementName).size();
            }
        }
    }
    ReportUnread(document, unread);
}

void GeometryLibrary::ReadMesh(Document& document, TColladaSourceStore& sources, const Element* mesh,
                               std::string_view geometryId)
{
    sources.ReadSources(mesh);
    const FloatAccessor* positions = sources.FindFloats(FindPositionInput(mesh));
    for (const PrimitiveKind& kind : kPrimitiveKinds) {
        for (const Element* element : ChildElements(mesh, kind.elementName)) {
            if (auto group = ReadPrimitiveGroup(document, sources, element, kind, positions, geometryId)) {
                document.AddMesh(element, group->mesh);
                m_groups[geometryId].push_back(std::move(*group));
            }
        }
    }
}

} // namespace TF50::Collada
