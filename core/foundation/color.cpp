#include "core/foundation/color.h"

#include <algorithm>
#include <cmath>

namespace TF50 {

TColor HslToRgb(float hue, float saturation, float lightness, float alpha)
{
    const float amplitude = saturation * std::min(lightness, 1.0f - lightness);
    // Each channel follows the same trapezoid around the hue circle, a third of a turn after the last.
    const auto channel = [&](float turnOffset) {
        const float turns = hue + turnOffset;
        const float twelfths = 12.0f * (turns - std::floor(turns));
        return lightness - amplitude * std::clamp(std::min(twelfths - 3.0f, 9.0f - twelfths), -1.0f, 1.0f);
    };
    return {channel(0.0f), channel(2.0f / 3.0f), channel(1.0f / 3.0f), alpha};
}

} // namespace TF50
