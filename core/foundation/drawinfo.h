#pragma once

#include "core/foundation/color.h"
#include "core/foundation/mat3.h"
#include "core/foundation/rect.h"

#include <cstdint>

namespace TF50 {

/// Scripts and stored effects use these numbers.
enum class BlendMode : int32_t {
    Inherit = -1,
    Normal = 0,
    Opaque = 1,
    AdditiveAlpha = 2,
    Subtractive = 3,
    Multiplicative = 4,
    Copy = 5,
    AlphaAccumulate = 6,
};

enum class DrawFlag : uint32_t {
    None = 0,
    FlipHorizontal = 0x01,
    FlipVertical = 0x02,
    SourceRect = 0x04,    ///< Draw only `sourceRect` of the image.
    FromOrigin = 0x08,    ///< Place `origin` at the position; without it the image is centred there.
    MirrorInQuad = 0x10,  ///< A flip mirrors the picture and leaves the quad where it is.
    SourceRotated = 0x20, ///< The source rectangle is stored turned by a quarter.
};

constexpr DrawFlag operator|(DrawFlag left, DrawFlag right)
{
    return static_cast<DrawFlag>(static_cast<uint32_t>(left) | static_cast<uint32_t>(right));
}

/// How to draw something in 2D. Each node of a drawn tree combines its own with its parent's.
struct TDrawInfo {
    TMat3 transform;
    TVec2 origin;
    TColor tint;
    float alpha = 1.0f;
    TRect sourceRect;
    DrawFlag flags = DrawFlag::None;
    BlendMode blendMode = BlendMode::Inherit;

    constexpr TDrawInfo() = default;
    constexpr explicit TDrawInfo(TVec2 position, float opacity = 1.0f, float scale = 1.0f,
                                 DrawFlag drawFlags = DrawFlag::None)
        : transform(TMat3::Scaling(scale, scale)), alpha(opacity), flags(drawFlags)
    {
        transform.SetTranslation(position);
    }

    constexpr bool operator==(const TDrawInfo&) const = default;

    constexpr bool Has(DrawFlag flag) const
    {
        return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
    }
    constexpr void Set(DrawFlag flag, bool on = true)
    {
        const uint32_t others = static_cast<uint32_t>(flags) & ~static_cast<uint32_t>(flag);
        flags = static_cast<DrawFlag>(others) | (on ? flag : DrawFlag::None);
    }

    /// The child's parameters as seen from outside its parent. Origin, tint and source stay the child's.
    static TDrawInfo Concat(const TDrawInfo& child, const TDrawInfo& parent);
};

/// `TDrawInfo::Concat`, and with `withTint` the parent's red, green and blue colour the child too.
TDrawInfo CombineDrawInfo(const TDrawInfo& own, const TDrawInfo& parent, bool withTint);

} // namespace TF50
