#pragma once

#include "core/foundation/vec.h"

#include <optional>
#include <vector>

namespace TF50 {
class TLuaTable;
}

namespace ZKT::MarbleFire {

/// The track that a chain of marbles follows. A travel value s lies on segment s / distance, and every
/// segment counts the same travel whatever its length on the screen.
struct MarblePath {
    std::vector<TF50::TVec2> points;
    float distance = 1;

    int PointCount() const { return static_cast<int>(points.size()); }
    /// The segment that a travel lies on; it may be past the last point.
    int IndexOf(float travel) const;
    /// Whether a marble so far along has left the track at its end.
    bool IsPastEnd(float travel) const;
};

/// Where a travel value puts a marble, and the angle in radians of the segment it lies on, if it lies on one.
struct PathPlace {
    TF50::TVec2 position;
    std::optional<float> angle;
};

/// A travel before the start rests on the first point, and one beyond the last segment on the last point.
PathPlace PlaceOnPath(const MarblePath& path, float travel);

/// A level's "points" are read in pairs: the first is where the track starts, in pixels, and each further
/// pair is a step from the point before in hundredths of a pixel. A "distance" of 0 or less counts as 1.
MarblePath ReadMarblePath(const TF50::TLuaTable& description);

} // namespace ZKT::MarbleFire
