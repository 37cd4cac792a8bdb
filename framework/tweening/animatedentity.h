#pragma once

#include "framework/objectref.h"
#include "framework/tweening/animatedobject.h"

namespace ZKT::Core::Tweening {

/// Lets an animator move a display object. It does not own the object; once that is gone, it reads as an
/// invisible object at the origin and ignores what is written.
class AnimatedEntity : public AnimatedObject {
public:
    explicit AnimatedEntity(DisplayObject& object);

    DisplayObject* GetDisplayObject() const override;
    void SetDisplayObject(DisplayObject* object);

    TF50::TMat3 GetMatrix() const override;
    void SetMatrix(const TF50::TMat3& matrix) override;
    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    float GetAlpha() const override;
    void SetAlpha(float alpha) override;
    TF50::TColor GetColor() const override;
    TF50::BlendMode GetBlendMode() const override;
    bool SetColor(const TF50::TColor& color) override;
    /// Only a bitmap with an image has a source rectangle.
    bool SetSourceRect(const SourceRect& rect) override;
    bool SetBlendMode(TF50::BlendMode mode) override;
    TF50::TRect GetLocalBounds() const override;

private:
    const TF50::TDrawInfo& DrawInfo() const;

    ObjectRef<DisplayObject> m_object;
};

} // namespace ZKT::Core::Tweening
