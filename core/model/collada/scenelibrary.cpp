#include "core/model/collada/scenelibrary.h"

#include "core/model/collada/controllerlibrary.h"
#include "core/model/collada/document.h"
#include "core/model/collada/geometrylibrary.h"
#include "core/model/collada/materiallibrary.h"
#include "core/model/collada/nodetree.h"
#include "core/model/skinnedmodel.h"

namespace TF50::Collada {
namespace {

/// Material ids by the symbols that an instance element binds to them.
ById<std::string_view> ReadMaterialBindings(const Element* instance)
{
    ById<std::string_view> bindings;
    for (const Element* binding :
         ChildElements(Child(instance, "bind_material", "technique_common"), "instance_material")) {
        bindings.try_emplace(Attribute(binding, "symbol"), ReferencedId(Attribute(binding, "target")));
    }
    return bindings;
}

/// Adds to a scene the skins or primitive groups that an instance element puts on its node.
template <class Meshes>
void Place(Document& document, const Element* instance, const Meshes& meshes, TMeshInstance placement,
           std::vector<TMeshInstance>& scene)
{
    if (!document.Spend(instance, meshes.size() * sizeof(TMeshInstance))) {
        return;
    }
    const ById<std::string_view> bindings = ReadMaterialBindings(instance);
    for (const auto& placed : meshes) {
        const auto binding = bindings.find(placed.material);
        placement.mesh = placed.mesh;
        placement.material = binding != bindings.end() ? binding->second : placed.material;
        scene.push_back(placement);
    }
}

uint64_t MeasureBones(const TSkeleton& skeleton)
{
    uint64_t size = skeleton.GetBones().size_bytes();
    for (const TBone& bone : skeleton.GetBones()) {
        size += bone.GetJointName().ByteLength() + bone.GetNodeName().ByteLength();
    }
    return size;
}

} // namespace

SceneLibrary::SceneLibrary(Document& document, const GeometryLibrary& geometries,
                           ControllerLibrary& controllers, MaterialLibrary& materials)
    : m_document(document), m_geometries(geometries), m_controllers(controllers), m_materials(materials)
{
    for (const Element* visualScene :
         LibraryItems(document.GetRoot(), "library_visual_scenes", "visual_scene")) {
        ReadVisualScene(visualScene);
    }
}

std::vector<std::shared_ptr<TModel>> SceneLibrary::BuildModels()
{
    std::vector<std::shared_ptr<TModel>> models;
    for (const Element* scene : ChildElements(&m_document.GetRoot(), "scene")) {
        if (auto model = BuildModel(scene)) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

void SceneLibrary::ReadVisualScene(const Element* visualScene)
{
    const std::vector<const Element*> nodes = ListNodes(visualScene);
    if (nodes.empty()) {
        return;
    }
    m_skeletonTops.merge(IndexById(std::span(&visualScene, 1)));
    m_skeletonTops.merge(IndexById(nodes));

    const std::string_view skeletonId = FindSkeletonRoot(nodes);
    std::vector<TMeshInstance>& instances = m_instances[Attribute(visualScene, "id")];
    for (const Element* node : nodes) {
        const std::string_view nodeId = Attribute(node, "id");
        // A skin is of no use without a skeleton to move it.
        for (const Element* instance :
             ChildElements(skeletonId.empty() ? nullptr : node, "instance_controller")) {
            const auto skins = m_controllers.GetSkins(ReferencedId(Attribute(instance, "url")));
            Place(m_document, instance, skins, {.skeletonId = skeletonId, .nodeId = nodeId}, instances);
        }
        for (const Element* instance : ChildElements(node, "instance_geometry")) {
            const auto groups = m_geometries.GetGroups(ReferencedId(Attribute(instance, "url")));
            Place(m_document, instance, groups, {.nodeId = nodeId}, instances);
        }
    }
}

std::shared_ptr<TModel> SceneLibrary::BuildModel(const Element* scene)
{
    const Element* reference = Child(scene, "instance_visual_scene");
    const std::string_view id = ReferencedId(Attribute(reference, "url"));
    const std::vector<TMeshInstance>& instances = Lookup(m_instances, id);
    if (!reference || instances.empty()) {
        return nullptr;
    }

    std::string_view skeletonId;
    std::vector<TModel::TModelMeshData> entries;
    for (const TMeshInstance& instance : instances) {
        if (!m_document.Spend(scene, sizeof(TModel::TModelMeshData) + instance.nodeId.size())) {
            return nullptr;
        }
        if (skeletonId.empty()) {
            skeletonId = instance.skeletonId;
        }
        // A model has one skeleton: that of its first skin.
        if (instance.skeletonId.empty() || instance.skeletonId == skeletonId) {
            entries.push_back({instance.mesh, instance.nodeId, m_materials.GetEffect(instance.material)});
        }
    }

    const TSkeleton* skeleton = GetSkeleton(skeletonId);
    if (skeleton && !m_document.Spend(scene, MeasureBones(*skeleton))) {
        return nullptr;
    }
    return std::make_shared<TSkinnedModel>(id, skeleton, std::move(entries), TMat4{});
}

const TSkeleton* SceneLibrary::GetSkeleton(std::string_view rootId)
{
    const auto [entry, isNew] = m_skeletons.try_emplace(rootId);
    if (isNew) {
        entry->second = BuildSkeleton(m_document, Lookup(m_skeletonTops, rootId));
    }
    return entry->second.get();
}

} // namespace TF50::Collada
