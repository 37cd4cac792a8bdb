#include "core/model/collada/nodetree.h"

#include "core/model/collada/document.h"

#include <algorithm>

namespace TF50::Collada {
namespace {

/// The joint name of nodes that only carry others.
constexpr std::string_view kUnnamedJoint = "NOT_A_BONE";

void AppendNodes(const Element* parent, std::vector<const Element*>& nodes)
{
    for (const Element* node : ChildElements(parent, "node")) {
        nodes.push_back(node);
        AppendNodes(node, nodes);
    }
}

/// The node and the nodes that hold it, from the inside out.
std::vector<const Element*> ListAncestry(const Element* node)
{
    std::vector<const Element*> ancestry;
    for (; node && std::string_view(node->Name()) == "node"; node = node->Parent()->ToElement()) {
        ancestry.push_back(node);
    }
    return ancestry;
}

const Element* FindCommonAncestor(const Element* first, const Element* second)
{
    const std::vector<const Element*> candidates = ListAncestry(first);
    const auto common = std::ranges::find_first_of(candidates, ListAncestry(second));
    return common != candidates.end() ? *common : nullptr;
}

void AppendBones(Document& document, const Element* node, int parentIndex, std::vector<TBone>& bones)
{
    const std::string_view id = Attribute(node, "id");
    const std::string_view sid = Attribute(node, "sid");
    const Element* matrix = Child(node, "matrix");
    if (id.empty() || !document.Spend(node, sizeof(TBone) + id.size() + sid.size() + Text(matrix).size())) {
        return;
    }
    const std::optional<TMat4> rest = ParseMatrix(matrix, document.GetUnitScale());
    if (!rest) {
        document.Skip(node, "its matrix is too short");
        return;
    }

    const int index = static_cast<int>(bones.size());
    bones.emplace_back(sid.empty() ? kUnnamedJoint : sid, id, parentIndex, *rest);
    for (const Element* child : ChildElements(node, "node")) {
        AppendBones(document, child, index, bones);
    }
}

} // namespace

std::vector<const Element*> ListNodes(const Element* parent)
{
    std::vector<const Element*> nodes;
    AppendNodes(parent, nodes);
    return nodes;
}

std::string_view FindSkeletonRoot(std::span<const Element* const> nodes)
{
    const ById<const Element*> nodesById = IndexById(nodes);
    std::string_view root;
    for (const Element* node : nodes) {
        for (const Element* skeleton : LibraryItems(*node, "instance_controller", "skeleton")) {
            const std::string_view id = ReferencedId(Text(skeleton));
            const std::string_view common =
                root.empty()
                    ? id
                    : Attribute(FindCommonAncestor(Lookup(nodesById, root), Lookup(nodesById, id)), "id");
            if (!common.empty()) {
                root = common;
            }
        }
    }
    return root;
}

std::shared_ptr<TSkeleton> BuildSkeleton(Document& document, const Element* top)
{
    std::vector<TBone> bones;
    AppendBones(document, top, TBone::kNoParent, bones);
    if (bones.empty()) {
        return nullptr;
    }
    TString name = bones.front().GetJointName();
    return std::make_shared<TSkeleton>(std::move(name), std::move(bones));
}

} // namespace TF50::Collada
