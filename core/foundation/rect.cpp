#include "core/foundation/rect.h"

#include <algorithm>

namespace TF50 {

TRect TRect::Intersect(const TRect& other) const
{
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

TRect TRect::Union(const TRect& other) const
{
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

} // namespace TF50
