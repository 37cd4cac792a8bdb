#pragma once

#include "core/foundation/color.h"
#include "core/foundation/drawinfo.h"
#include "core/foundation/mat3.h"
#include "core/foundation/rect.h"
#include "framework/tweening/sourcerect.h"

namespace ZKT::Core {
class DisplayObject;
}

namespace ZKT::Core::Tweening {

/// Whatever an animator moves: the properties that it reads when it is bound and writes on every frame.
class AnimatedObject {
public:
    virtual ~AnimatedObject() = default;

    virtual TF50::TMat3 GetMatrix() const = 0;
    virtual void SetMatrix(const TF50::TMat3& matrix) = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    virtual TF50::TColor GetColor() const = 0;
    virtual TF50::BlendMode GetBlendMode() const = 0;

    /// These three answer false, and change nothing, when the object has no such property.
    virtual bool SetColor(const TF50::TColor& color) = 0;
    virtual bool SetSourceRect(const SourceRect& rect) = 0;
    virtual bool SetBlendMode(TF50::BlendMode mode) = 0;

    /// The bounds of the content, without the object's own position, scale and rotation.
    virtual TF50::TRect GetLocalBounds() const = 0;

    /// The display object behind this one, if there is any.
    virtual DisplayObject* GetDisplayObject() const { return nullptr; }
};

} // namespace ZKT::Core::Tweening
