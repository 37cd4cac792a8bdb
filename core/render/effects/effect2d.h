#pragma once

#include "core/render/effects/basiceffect.h"

namespace TF50 {

/// The effect of 2D drawing: textured, with no culling and no depth.
class T2dEffect final : public TBasicEffect {
    TF50_CLASS(T2dEffect, TBasicEffect);

public:
    std::shared_ptr<TEffect> Clone() const override;
    void SaveToProto(TfProtoBuf::Effect& message) const override;

    /// Goes back to the states of a new effect; the texture and the chain stay.
    void Reset();
};

std::shared_ptr<T2dEffect> CreateDefault2dEffect();

} // namespace TF50
