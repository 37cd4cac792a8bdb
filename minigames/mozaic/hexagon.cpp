#include "minigames/mozaic/hexagon.h"

#include "core/render/textures/texture.h"
#include "framework/display/bitmap.h"

#include <numbers>

namespace ZKT::Mozaic {

namespace {

constexpr const char* kWedgeImage = "level/minigames/mozaic/textures/simplepiece";
/// The point of the wedge's picture that lies on the hexagon's middle.
constexpr TVec2 kWedgeTip{2, 2};
constexpr float kSixthOfATurn = std::numbers::pi_v<float> / 3;

/// Null for a side that is not shown.
std::optional<TColor> TintOf(int32_t value)
{
    switch (value) {
    case kNoSide:
        return std::nullopt;
    case kWhite:
        return TColor{1, 1, 1, 1};
    case kYellow:
        return TColor{1, 1, 0, 1};
    case kBlue:
        return TColor{0, 0, 1, 1};
    case kRed:
        return TColor{1, 0, 0, 1};
    case kGreen:
        return TColor{0, 1, 0, 1};
    default:
        return TColor{0, 0, 0, 0};
    }
}

} // namespace

TVec2 Hexagon::GetStagePosition() const
{
    const DisplayObjectContainer* const parent = GetParent();
    return parent ? parent->GetConcatenatedDrawInfo().transform.Transform(GetPosition()) : GetPosition();
}

void Hexagon::CreateSides()
{
    for (int side = 0; side < HexSides::kCount; ++side) {
        auto& wedge = EmplaceChild<Core::Bitmap>(TTexture::Get(kWedgeImage));
        wedge.SetOrigin(kWedgeTip);
        wedge.GetDrawInfo().transform.SetRotation(static_cast<float>(side) * kSixthOfATurn);
        m_wedges.emplace_back(wedge);
    }
}

void Hexagon::SetSideColour(int side, int32_t value)
{
    if (side >= static_cast<int>(m_wedges.size()) || !m_wedges[side]) {
        return;
    }
    Core::Bitmap& wedge = *m_wedges[side];
    const std::optional<TColor> tint = TintOf(value);
    if (!tint) {
        wedge.SetVisible(false);
        return;
    }
    wedge.GetDrawInfo().tint = *tint;
}

void Hexagon::ShowSides()
{
    for (int side = 0; side < HexSides::kCount; ++side) {
        SetSideColour(side, m_sides[side]);
    }
}

void Hexagon::HighlightOverlap(const HexSides& over)
{
    m_overlay = over;
    for (int side = 0; side < HexSides::kCount; ++side) {
        if (m_sides.Overlaps(over, side)) {
            SetSideColour(side, kWhite);
        }
    }
}

void Hexagon::Consume()
{
    m_sides = m_sides.ConsumedBy(m_overlay);
}

void Hexagon::RotateSides()
{
    m_sides = m_sides.Rotated();
    m_overlay = HexSides();
}

} // namespace ZKT::Mozaic
