#include "core/render/images/image.h"

namespace TF50 {

bool Image::IsValidSize(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPixels / height;
}

std::optional<Image> Image::Create(std::int64_t width, std::int64_t height, bool hasAlpha)
{
    if (!IsValidSize(width, height)) {
        return std::nullopt;
    }
    return Image{static_cast<int>(width), static_cast<int>(height), hasAlpha,
                 std::vector<TColor32>(static_cast<std::size_t>(width * height))};
}

} // namespace TF50
