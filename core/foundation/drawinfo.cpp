#include "core/foundation/drawinfo.h"

#include <initializer_list>

namespace TF50 {

TDrawInfo TDrawInfo::Concat(const TDrawInfo& child, const TDrawInfo& parent)
{
    TDrawInfo result = child;
    result.transform = child.transform * parent.transform;
    result.alpha *= parent.alpha;
    for (const DrawFlag flip : {DrawFlag::FlipHorizontal, DrawFlag::FlipVertical}) {
        result.Set(flip, child.Has(flip) != parent.Has(flip));
    }
    if (child.blendMode == BlendMode::Inherit) {
        result.blendMode = parent.blendMode;
    }
    return result;
}

TDrawInfo CombineDrawInfo(const TDrawInfo& own, const TDrawInfo& parent, bool withTint)
{
    TDrawInfo result = TDrawInfo::Concat(own, parent);
    if (withTint) {
        result.tint = result.tint * TColor{parent.tint.r, parent.tint.g, parent.tint.b, 1.0f};
    }
    return result;
}

} // namespace TF50
