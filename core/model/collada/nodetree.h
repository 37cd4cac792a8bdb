#pragma once

#include "core/model/collada/elements.h"
#include "core/model/skeleton.h"

/// The trees of "node" elements in a visual scene, and the skeletons that they make.
namespace TF50::Collada {

class Document;

/// All the nodes below an element, each before its children.
std::vector<const Element*> ListNodes(const Element* parent);

/// The id of the lowest node that holds all the skeletons which the controllers on these nodes name. Empty
/// when they name none.
std::string_view FindSkeletonRoot(std::span<const Element* const> nodes);

/// Makes a bone of the element and of each node below it. A node without an id is left out with all its
/// children. Null when that leaves no bone.
std::shared_ptr<TSkeleton> BuildSkeleton(Document& document, const Element* top);

} // namespace TF50::Collada
