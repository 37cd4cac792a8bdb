#pragma once

#include "framework/object.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ZKT::FreeNavigationLibrary {

/// One open level or scene in the record of where the player is.
struct NavigationTreeNode {
    int16_t depth = 0; ///< 0 on the game's stack, and one more for each stack of scenes below that.
    TString path;      ///< The script that builds it; empty in an unused node.
    std::vector<NavigationTreeNode> children;

    const TString& GetPath() const { return path; }
    void SetDepthAndPath(int16_t newDepth, const TString& newPath);

    bool operator==(const NavigationTreeNode&) const = default;
};

inline constexpr size_t kMaxRecordedNodes = 15;

/// The flat form, which is saved: depth first, without children, and the unused nodes last.
using NavigationRecord = std::array<NavigationTreeNode, kMaxRecordedNodes>;
/// The scenes that are open in one level, bottom first, each with its own.
using NavigationTree = std::vector<NavigationTreeNode>;

/// Nests the nodes of a flat record by their depths, and gives what lies below the first of them.
NavigationTree BuildNavigationTree(std::span<const NavigationTreeNode> record);

} // namespace ZKT::FreeNavigationLibrary
