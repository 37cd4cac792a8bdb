#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <vector>

namespace ZKT::Core {

/// Every object under the container that is a `T`, depth first.
template <class T>
std::vector<T*> GetDescendantsOfKind(const DisplayObjectContainer& container)
{
    std::vector<T*> found;
    for (const auto& child : container.GetChildren()) {
        if (T* const match = ObjectCast<T>(child.get())) {
            found.push_back(match);
        }
        if (const auto* const inner = ObjectCast<DisplayObjectContainer>(child.get())) {
            const std::vector<T*> below = GetDescendantsOfKind<T>(*inner);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

} // namespace ZKT::Core
