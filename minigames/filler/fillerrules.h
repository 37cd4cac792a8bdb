#pragma once

#include "core/foundation/rect.h"
#include "core/foundation/vec.h"

#include <cstdint>
#include <optional>
#include <span>

namespace TF50 {
class TRandom;
}

// The rules of the filler, which fills a field with discs while balls bounce about in it.

namespace ZKT::Filler {

/// Pixels of the main container (y down) for each unit of the physics world (y up).
inline constexpr float kPixelsPerUnit = 66.666664f;

/// Converts between the two, for a screen that many pixels high.
struct PhysicsScale {
    float screenHeight = 0;

    TF50::TVec2 ToPhysics(TF50::TVec2 pixels) const;
    TF50::TVec2 ToDisplay(TF50::TVec2 units) const;
    /// The radius of a disc that is that many pixels wide.
    static float Radius(int width);
};

/// The rectangle of pixels where discs may be started and must stay while they grow.
struct PlayableArea {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    int Width() const { return x2 - x1; }
    int Height() const { return y2 - y1; }
    bool Contains(TF50::TVec2 point) const;
    /// Whether the bounds reach beyond a side.
    bool IsLeftBy(const TF50::TRect& bounds) const;
};

/// The area of a disc that is `width` pixels wide, its radius in whole pixels.
float DiscArea(int width);

/// The discs that the player may still start, and the share of the field that the stopped ones fill.
class FillTally {
public:
    FillTally() = default;
    /// `goal` is a percentage of the field, which the filled share must exceed.
    FillTally(int allowance, float goal, const PlayableArea& field)
        : m_allowance(allowance), m_goal(goal), m_field(field)
    {
    }

    /// `onField` counts the discs that have been started and not destroyed.
    bool CanStart(int onField) const { return m_destroyed + onField < m_allowance; }
    int Remaining(int onField) const { return m_allowance - m_destroyed - onField; }
    void CountDestroyed() { ++m_destroyed; }
    /// True when the filled share is now beyond the goal.
    bool AddFilled(float area);

    int GetDestroyed() const { return m_destroyed; }
    float GetGoal() const { return m_goal; }
    /// In percent of the field.
    float GetFilled() const { return m_filled; }
    bool IsWon() const { return m_filled > m_goal; }

private:
    int m_allowance = 0;
    int m_destroyed = 0;
    float m_goal = 0;
    float m_filled = 0;
    PlayableArea m_field;
};

/// A disc as the rules see it: where its middle is, and how wide it is in whole pixels.
struct Disc {
    TF50::TVec2 centre;
    int width = 0;
};

/// Which of the others the growing disc overlaps most; the first of them when several overlap as much.
std::optional<size_t> FindMostOverlapping(const Disc& growing, std::span<const Disc> others);
/// Where the growing disc touches the other from where it stands now; in place when their middles meet.
TF50::TVec2 TouchingPosition(const Disc& growing, const Disc& other);

/// A number from 0 to 1 in steps of 1 / 32767, as the balls' launches and bounces draw them.
float DrawUnit(TF50::TRandom& random);

} // namespace ZKT::Filler
