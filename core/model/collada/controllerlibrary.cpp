#include "core/model/collada/controllerlibrary.h"

#include "core/model/collada/document.h"
#include "core/model/collada/geometrylibrary.h"
#include "core/model/collada/sourcestore.h"
#include "core/model/matrixcolumns.h"
#include "core/model/skinmesh.h"

#include <algorithm>
#include <cmath>

namespace TF50::Collada {
namespace {

struct Influence {
    float weight;
    uint16_t joint;

    auto operator<=>(const Influence&) const = default;
};

/// How the list in "v" spells one influence. The inputs count by their order, not by their offsets.
struct InfluenceFormat {
    const FloatAccessor& weights;
    size_t size;
    size_t jointPlace;
    size_t weightPlace;
};

/// Keeps the strongest influences and makes their weights add up to 1; nothing when they add up to 0.
std::optional<TSkinRecord> MakeRecord(std::span<Influence> influences)
{
    std::ranges::sort(influences, std::greater());
    const auto kept = influences.first(std::min(influences.size(), TSkinRecord::kMaxInfluences));
    float sum = 0;
    for (const Influence& influence : kept) {
        sum += influence.weight;
    }
    if (sum == 0 && !kept.empty()) {
        return std::nullopt;
    }

    TSkinRecord record;
    for (size_t slot = 0; slot < kept.size(); ++slot) {
        record.joints[slot] = kept[slot].joint;
        record.weights[slot] = kept[slot].weight / sum;
    }
    return record;
}

std::optional<TSkinRecord> ReadRecord(std::span<const int> values, const InfluenceFormat& format)
{
    std::vector<Influence> influences;
    for (size_t start = 0; start < values.size(); start += format.size) {
        const std::optional<float> weight = format.weights.GetValue(values[start + format.weightPlace]);
        if (!weight || !std::isfinite(*weight)) {
            return std::nullopt;
        }
        influences.push_back({*weight, static_cast<uint16_t>(values[start + format.jointPlace])});
    }
    return MakeRecord(influences);
}

/// One record for each row of the geometry's positions, as far as the list goes.
std::optional<std::vector<TSkinRecord>> ReadRecords(Document& document, const Element* list,
                                                    const FloatAccessor& weights)
{
    const std::vector<const Element*> inputs = ChildElements(list, "input");
    const auto placeOf = [&](std::string_view semantic) -> size_t {
        return std::ranges::find(inputs, FindInput(list, semantic)) - inputs.begin();
    };
    const InfluenceFormat format{weights, inputs.size(), placeOf("JOINT"), placeOf("WEIGHT")};
    if (format.jointPlace == inputs.size()) {
        return document.Skip(list, "it lacks its joints");
    }
    // A list without a count covers no vertices. The vertices beyond the end of "vcount" get no influences:
    // `SpreadOverVertices` gives them a fresh record.
    const int count = IntAttribute(list, "count").value_or(0);
    if (count < 0) {
        return document.Skip(list, "its count is negative");
    }
    std::vector<int> influenceCounts = ParseInts(Text(Child(list, "vcount")));
    influenceCounts.resize(std::min<size_t>(influenceCounts.size(), count));

    const std::vector<int> values = ParseInts(Text(Child(list, "v")));
    std::span<const int> rest = values;
    std::vector<TSkinRecord> records;
    for (const int influenceCount : influenceCounts) {
        if (influenceCount < 0 || influenceCount * format.size > rest.size()) {
            return document.Skip(list, "it has fewer influences than it counts");
        }
        const size_t length = influenceCount * format.size;
        const std::optional<TSkinRecord> record = ReadRecord(rest.first(length), format);
        if (!record) {
            return document.Skip(list, "a vertex's weights are missing or add up to 0");
        }
        records.push_back(*record);
        rest = rest.subspan(length);
    }
    return records;
}

TMat4 ScaleInverseBind(const TMat4& inverseBind, float unitScale)
{
    if (unitScale == 1) {
        return inverseBind;
    }
    TMat4 bind = inverseBind.Inverse();
    ScaleColumn(bind, kTranslationColumn, unitScale);
    return bind.Inverse();
}

/// The bind shape matrix is folded into each joint's own.
std::optional<std::vector<TSkinJoint>> ReadJoints(Document& document, const Element* skin,
                                                  const NameAccessor* names, const FloatAccessor& matrices)
{
    const auto bindShape = ParseMatrix(Child(skin, "bind_shape_matrix"), document.GetUnitScale());
    if (!bindShape) {
        return document.Skip(skin, "its bind shape matrix is too short");
    }
    if (!names || names->GetCount() != matrices.GetCount()) {
        return document.Skip(skin, "it does not have one joint name for each matrix");
    }

    std::vector<TSkinJoint> joints;
    for (size_t row = 0; row < names->GetCount(); ++row) {
        const auto name = names->GetValue(static_cast<int>(row));
        const auto matrix = GetMatrix(matrices, row, 1);
        if (!name || !matrix) {
            return document.Skip(skin, "a joint's name or matrix is missing");
        }
        if (!document.Spend(skin, sizeof(TSkinJoint) + name->size())) {
            return std::nullopt;
        }
        joints.push_back({*name, ScaleInverseBind(*matrix, document.GetUnitScale()) * *bindShape});
    }
    return joints;
}

std::vector<TSkinRecord> SpreadOverVertices(std::span<const TSkinRecord> byPosition,
                                            const PrimitiveGroup& group)
{
    std::vector<TSkinRecord> records;
    records.reserve(group.positionRows.size());
    for (const int row : group.positionRows) {
        records.push_back(row >= 0 && row < std::ssize(byPosition) ? byPosition[row] : TSkinRecord{});
    }
    return records;
}

uint64_t MeasureJoints(std::span<const TSkinJoint> joints)
{
    uint64_t size = joints.size_bytes();
    for (const TSkinJoint& joint : joints) {
        size += joint.name.ByteLength();
    }
    return size;
}

} // namespace

ControllerLibrary::ControllerLibrary(Document& document, TColladaSourceStore& sources,
                                     const GeometryLibrary& geometries)
    : m_document(document), m_sources(sources), m_geometries(geometries),
      m_controllers(IndexById(LibraryItems(document.GetRoot(), "library_controllers", "controller")))
{
}

std::span<const TMeshInstance> ControllerLibrary::GetSkins(std::string_view controllerId)
{
    const auto [entry, isNew] = m_skins.try_emplace(controllerId);
    if (isNew) {
        entry->second = ReadSkin(Child(Lookup(m_controllers, controllerId), "skin"), controllerId);
    }
    return entry->second;
}

std::vector<TMeshInstance> ControllerLibrary::ReadSkin(const Element* skin, std::string_view controllerId)
{
    const auto groups = m_geometries.GetGroups(ReferencedId(Attribute(skin, "source")));
    if (!skin || groups.empty()) {
        return {};
    }
    m_sources.ReadSources(skin);
    const Element* jointList = Child(skin, "joints");
    const Element* weightList = Child(skin, "vertex_weights");
    if (!jointList || !weightList) {
        m_document.Skip(skin, "it lacks its joints or its weights");
        return {};
    }
    const FloatAccessor* matrices = m_sources.FindFloats(FindInput(jointList, "INV_BIND_MATRIX"));
    const FloatAccessor* weights = m_sources.FindFloats(FindInput(weightList, "WEIGHT"));
    // These are optional in a document, and without them there is nothing to deform by.
    if (!matrices || !weights || !Child(weightList, "vcount") || !Child(weightList, "v")) {
        return {};
    }
    const auto joints =
        ReadJoints(m_document, skin, m_sources.FindNames(FindInput(jointList, "JOINT")), *matrices);
    const auto records = ReadRecords(m_document, weightList, *weights);
    if (!joints || !records) {
        return {};
    }

    const uint64_t fixedSize = sizeof(TSkinMesh) + controllerId.size() + MeasureJoints(*joints);
    std::vector<TMeshInstance> skins;
    for (const PrimitiveGroup& group : groups) {
        if (!m_document.Spend(skin, fixedSize + group.positionRows.size() * sizeof(TSkinRecord))) {
            break;
        }
        const auto mesh = std::make_shared<TSkinMesh>(controllerId, group.mesh,
                                                      SpreadOverVertices(*records, group), *joints);
        m_document.AddMesh(skin, mesh);
        skins.push_back({.mesh = mesh, .material = group.material});
    }
    return skins;
}

} // namespace TF50::Collada
