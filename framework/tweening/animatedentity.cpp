#include "framework/tweening/animatedentity.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"

#include <utility>

namespace ZKT::Core::Tweening {

using namespace TF50;

AnimatedEntity::AnimatedEntity(DisplayObject& object) : m_object(object) {}

DisplayObject* AnimatedEntity::GetDisplayObject() const
{
    return m_object.Get();
}

void AnimatedEntity::SetDisplayObject(DisplayObject* object)
{
    m_object = object;
}

const TDrawInfo& AnimatedEntity::DrawInfo() const
{
    static constexpr TDrawInfo kNeutral;
    DisplayObject* object = m_object.Get();
    return object ? object->GetDrawInfo() : kNeutral;
}

TMat3 AnimatedEntity::GetMatrix() const
{
    return DrawInfo().transform;
}

void AnimatedEntity::SetMatrix(const TMat3& matrix)
{
    if (DisplayObject* object = m_object.Get()) {
        object->GetDrawInfo().transform = matrix;
    }
}

bool AnimatedEntity::IsVisible() const
{
    const DisplayObject* object = m_object.Get();
    return object && object->IsVisible();
}

void AnimatedEntity::SetVisible(bool visible)
{
    if (DisplayObject* object = m_object.Get()) {
        object->SetVisible(visible);
    }
}

float AnimatedEntity::GetAlpha() const
{
    return DrawInfo().alpha;
}

void AnimatedEntity::SetAlpha(float alpha)
{
    if (DisplayObject* object = m_object.Get()) {
        object->GetDrawInfo().alpha = alpha;
    }
}

TColor AnimatedEntity::GetColor() const
{
    return DrawInfo().tint;
}

bool AnimatedEntity::SetColor(const TColor& color)
{
    DisplayObject* object = m_object.Get();
    if (object) {
        object->GetDrawInfo().tint = color;
    }
    return object != nullptr;
}

BlendMode AnimatedEntity::GetBlendMode() const
{
    return DrawInfo().blendMode;
}

bool AnimatedEntity::SetBlendMode(BlendMode mode)
{
    DisplayObject* object = m_object.Get();
    if (object) {
        object->GetDrawInfo().blendMode = mode;
    }
    return object != nullptr;
}

bool AnimatedEntity::SetSourceRect(const SourceRect& rect)
{
    auto* bitmap = KindCast<Bitmap>(m_object.Get());
    const auto image = bitmap ? bitmap->GetImage() : nullptr;
    if (!image) {
        return false;
    }
    const auto width = static_cast<float>(image->GetWidth());
    const auto height = static_cast<float>(image->GetHeight());

    TDrawInfo& info = bitmap->GetDrawInfo();
    info.Set(DrawFlag::SourceRect | DrawFlag::FromOrigin);
    info.sourceRect = {Truncate(width * rect.x1), Truncate(height * rect.y1), Truncate(width * rect.x2),
                       Truncate(height * rect.y2)};
    // The piece stays where it lies in the whole image.
    info.origin = -ToVec2(info.sourceRect.TopLeft());
    return true;
}

TRect AnimatedEntity::GetLocalBounds() const
{
    DisplayObject* object = m_object.Get();
    if (!object) {
        return {};
    }
    const TMat3 placed = std::exchange(object->GetDrawInfo().transform, TMat3());
    const TRect bounds = object->GetBounds(TDrawInfo());
    object->GetDrawInfo().transform = placed;
    return bounds;
}

} // namespace ZKT::Core::Tweening
