#pragma once

#include "core/foundation/rect.h"

#include <vector>

namespace TF50 {

/// An image as the packer sees it.
struct TImageInfo {
    TRect rect; ///< Only its size counts until the image is placed; then it is the place in the page.
    bool rotated = false;
    bool noRotate = false;
};

/// Places rectangles in a page by cutting free regions in two, largest rectangle first. Neighbours keep a
/// gap of one pixel, and an image may be turned by a quarter turn unless it forbids that.
class TAtlasPacker {
public:
    struct Page {
        TPoint size;
        int placed = 0;
    };

    /// Places as many images as fit and returns their number. They move to the front of the list; the others
    /// follow, unchanged.
    static int Pack(const TRect& page, std::vector<TImageInfo*>& images);

    /// Packs into a page that is only as large as the images need, and at most `maxSide` on a side.
    static Page FitPage(int maxSide, std::vector<TImageInfo*>& images);
};

} // namespace TF50
