#include "minigames/marblefire/marblepath.h"

#include "core/foundation/numeric.h"
#include "core/script/luatable.h"

#include <cmath>

namespace ZKT::MarbleFire {

using TF50::TLuaTable;
using TF50::Truncate;
using TF50::TVec2;

namespace {

constexpr float kHundredths = 100;

} // namespace

int MarblePath::IndexOf(float travel) const
{
    return Truncate(travel / distance);
}

bool MarblePath::IsPastEnd(float travel) const
{
    return travel / distance >= static_cast<float>(PointCount());
}

PathPlace PlaceOnPath(const MarblePath& path, float travel)
{
    if (path.points.empty()) {
        return {};
    }
    if (travel < 0) {
        return {path.points.front(), std::nullopt};
    }
    const int index = path.IndexOf(travel);
    if (index >= path.PointCount() - 1) {
        return {path.points.back(), std::nullopt};
    }
    const TVec2 from = path.points[index];
    const TVec2 span = path.points[index + 1] - from;
    const float fraction = travel / path.distance - static_cast<float>(index);
    return {from + span * fraction, std::atan2(span.y, span.x)};
}

MarblePath ReadMarblePath(const TLuaTable& description)
{
    MarblePath path;
    const float distance = description.GetFloat("distance", 1);
    path.distance = distance > 0 ? distance : 1;

    const TLuaTable numbers = description.GetTableOrEmpty("points");
    const int pairs = numbers.Length() / 2;
    for (int pair = 0; pair < pairs; ++pair) {
        const double x = numbers.GetNumberAt(2 * pair + 1);
        const double y = numbers.GetNumberAt(2 * pair + 2);
        if (pair == 0) {
            path.points.push_back({static_cast<float>(x), static_cast<float>(y)});
            continue;
        }
        const TVec2 step{static_cast<float>(Truncate(x)) / kHundredths,
                         static_cast<float>(Truncate(y)) / kHundredths};
        path.points.push_back(path.points.back() + step);
    }
    return path;
}

} // namespace ZKT::MarbleFire
