#include "adventure/navigationtreenode.h"

namespace ZKT::FreeNavigationLibrary {
namespace {

/// Takes the nodes that lie deeper than `parentDepth` off the front of the list.
NavigationTree TakeChildren(std::span<const NavigationTreeNode>& rest, int parentDepth)
{
    NavigationTree children;
    while (!rest.empty() && !rest.front().path.IsEmpty() && rest.front().depth > parentDepth) {
        NavigationTreeNode child = rest.front();
        rest = rest.subspan(1);
        child.children = TakeChildren(rest, child.depth);
        children.push_back(std::move(child));
    }
    return children;
}

} // namespace

void NavigationTreeNode::SetDepthAndPath(int16_t newDepth, const TString& newPath)
{
    depth = newDepth;
    path = newPath;
}

NavigationTree BuildNavigationTree(std::span<const NavigationTreeNode> record)
{
    if (record.empty() || record.front().path.IsEmpty()) {
        return {};
    }
    auto rest = record.subspan(1);
    return TakeChildren(rest, record.front().depth);
}

} // namespace ZKT::FreeNavigationLibrary
