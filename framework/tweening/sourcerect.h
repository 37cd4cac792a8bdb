#pragma once

namespace ZKT::Core::Tweening {

/// A piece of an image, in fractions of its width and height. The default is the whole image.
struct SourceRect {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 1.0f;
    float y2 = 1.0f;

    bool operator==(const SourceRect&) const = default;
};

} // namespace ZKT::Core::Tweening
