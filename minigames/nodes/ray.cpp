#include "minigames/nodes/ray.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"

#include <cmath>

namespace ZKT::NodesMG {

Ray::Ray(DraggableNode& from, DraggableNode& to)
    : m_from(from), m_to(to),
      m_beam(EmplaceChild<Core::Bitmap>(TTexture::Get("level/minigames/nodes/textures/ray")))
{
    if (const auto texture = m_beam.GetImage()) {
        const int height = texture->GetHeight();
        m_textureWidth = texture->GetWidth();
        m_beam.SetOrigin(ToVec2({0, height / 2}));
        m_beam.GetDrawInfo().Set(DrawFlag::SourceRect);
        m_beam.GetDrawInfo().sourceRect = {0, 0, m_textureWidth, height};
    }
    Refresh();
    SetEnabled(false);
}

void Ray::Refresh()
{
    if (!m_from || !m_to) {
        return;
    }
    const TVec2 span = m_to->GetPosition() - m_from->GetPosition();
    SetPosition(m_from->GetPosition());
    SetRotation(ToDegrees(std::atan2(span.y, span.x)));

    const int length = Truncate(span.Length());
    TRect& shown = m_beam.GetDrawInfo().sourceRect;
    shown.left = (m_textureWidth - length) / 2;
    shown.right = shown.left + length;
}

bool Ray::Meets(const Disc& disc) const
{
    return m_from && m_to && SegmentMeetsDisc(m_from->GetPosition(), m_to->GetPosition(), disc);
}

} // namespace ZKT::NodesMG
