#include "minigames/filler/fillerrules.h"

#include "core/foundation/random.h"

#include <numbers>

namespace ZKT::Filler {

using TF50::TVec2;

namespace {

int HalfWidth(int width)
{
    return width / 2;
}

} // namespace

TVec2 PhysicsScale::ToPhysics(TVec2 pixels) const
{
    return {pixels.x / kPixelsPerUnit, (screenHeight - pixels.y) / kPixelsPerUnit};
}

TVec2 PhysicsScale::ToDisplay(TVec2 units) const
{
    return {units.x * kPixelsPerUnit, screenHeight - units.y * kPixelsPerUnit};
}

float PhysicsScale::Radius(int width)
{
    return static_cast<float>(HalfWidth(width)) / kPixelsPerUnit;
}

bool PlayableArea::Contains(TVec2 point) const
{
    return point.x >= static_cast<float>(x1) && point.x < static_cast<float>(x2) &&
           point.y >= static_cast<float>(y1) && point.y < static_cast<float>(y2);
}

bool PlayableArea::IsLeftBy(const TF50::TRect& bounds) const
{
    return bounds.left < x1 || bounds.right > x2 || bounds.top < y1 || bounds.bottom > y2;
}

float DiscArea(int width)
{
    const auto radius = static_cast<float>(HalfWidth(width));
    return radius * radius * std::numbers::pi_v<float>;
}

bool FillTally::AddFilled(float area)
{
    const int fieldSize = m_field.Width() * m_field.Height();
    if (fieldSize > 0) {
        m_filled += area * 100 / static_cast<float>(fieldSize);
    }
    return IsWon();
}

std::optional<size_t> FindMostOverlapping(const Disc& growing, std::span<const Disc> others)
{
    std::optional<size_t> chosen;
    float greatest = 0;
    for (size_t index = 0; index < others.size(); ++index) {
        const Disc& other = others[index];
        const auto reach = static_cast<float>(HalfWidth(other.width) + HalfWidth(growing.width));
        const float overlap = reach - Distance(other.centre, growing.centre);
        if (overlap > greatest) {
            greatest = overlap;
            chosen = index;
        }
    }
    return chosen;
}

TVec2 TouchingPosition(const Disc& growing, const Disc& other)
{
    const TVec2 away = growing.centre - other.centre;
    const TVec2 direction = away == TVec2{} ? TVec2{} : away.Normalized();
    const auto reach = static_cast<float>(HalfWidth(growing.width) + HalfWidth(other.width));
    return other.centre + direction * reach;
}

float DrawUnit(TF50::TRandom& random)
{
    constexpr uint32_t kFifteenBits = 0x7fff;
    return static_cast<float>(random.Next() & kFifteenBits) / static_cast<float>(kFifteenBits);
}

} // namespace ZKT::Filler
