#pragma once

#include "core/foundation/vec.h"

namespace TF50 {

/// How a text sits in its box. Scripts add these up, so they are plain integers; with none of them a text
/// starts at the top left and wraps.
namespace TextFlag {
inline constexpr int kCenter = 1;
inline constexpr int kRight = 2;
inline constexpr int kVerticalCenter = 4;
inline constexpr int kBottom = 8;
inline constexpr int kNoWrap = 16;
} // namespace TextFlag

/// How text is combined with the pixels of a texture that it is drawn into.
enum class TextBlend {
    Over,       ///< Blends the colour and leaves the texture's alpha alone.
    Copy,       ///< Replaces colour and alpha.
    Accumulate, ///< Adds the alphas and weighs the colours by them.
};

/// The angle at which text runs. A sine of exactly 0 means upright.
struct TextRotation {
    float cosine = 1.0f;
    float sine = 0.0f;

    bool operator==(const TextRotation&) const = default;

    TVec2 Turn(TVec2 point) const
    {
        if (sine == 0.0f) {
            return point;
        }
        return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
    }
};

} // namespace TF50
