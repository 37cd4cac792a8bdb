#include "core/render/atlas/atlaspacker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <ranges>
#include <utility>

namespace TF50 {
namespace {

constexpr int kGap = 1;
constexpr int kMinPageSide = 32;

/// The twelfth root of 2: twelve tries double a side.
constexpr double kPageGrowth = 1.0594630943592953;

/// A region of the page: free, occupied, or cut into two smaller ones.
struct TAtlasPackNode {
    explicit TAtlasPackNode(const TRect& area) : region(area) {}

    TRect region;
    std::unique_ptr<TAtlasPackNode> first;
    std::unique_ptr<TAtlasPackNode> second;
    TImageInfo* occupant = nullptr;
};

/// Takes a left or a top part of the given size off a region.
struct Cut {
    enum class Part { Left, Top } part;
    int size;
};

std::pair<int, int> SortKey(const TImageInfo* image)
{
    const int width = image->rect.Width();
    const int height = image->rect.Height();
    if (image->noRotate) {
        return {height, width};
    }
    return {std::max(width, height), std::min(width, height)};
}

bool CannotFit(const TRect& region, const TImageInfo& image)
{
    if (image.noRotate) {
        return image.rect.Width() > region.Width() || image.rect.Height() > region.Height();
    }
    const int longSide = std::max(image.rect.Width(), image.rect.Height());
    return longSide > region.Width() && longSide > region.Height();
}

/// Cuts so that the larger leftover stays in one piece.
Cut ChooseUprightCut(const TRect& region, const TRect& image)
{
    if (region.Width() - image.Width() > region.Height() - image.Height()) {
        return {Cut::Part::Left, image.Width()};
    }
    return {Cut::Part::Top, image.Height()};
}

/// Lays the image's long side along the side of the region that it fills exactly, or by more than 60 %.
Cut ChooseTurnableCut(const TRect& region, const TRect& image)
{
    const int longSide = std::max(image.Width(), image.Height());
    const int shortSide = std::min(image.Width(), image.Height());
    const auto mostlyFills = [longSide](int side) { return side > longSide && side * 6 / 10 < longSide; };

    if (region.Width() == longSide) {
        return {Cut::Part::Top, shortSide};
    }
    if (region.Height() == longSide) {
        return {Cut::Part::Left, shortSide};
    }
    if (mostlyFills(region.Width())) {
        return {Cut::Part::Left, longSide};
    }
    if (mostlyFills(region.Height()) || region.Width() < region.Height()) {
        return {Cut::Part::Top, longSide};
    }
    return {Cut::Part::Left, longSide};
}

bool Split(TAtlasPackNode& node, const Cut& cut)
{
    TRect first = node.region;
    TRect second = node.region;
    if (cut.part == Cut::Part::Left) {
        first.right = first.left + cut.size;
        second.left = first.right + kGap;
    } else {
        first.bottom = first.top + cut.size;
        second.top = first.bottom + kGap;
    }
    if (first.right > node.region.right || first.bottom > node.region.bottom) {
        return false;
    }
    node.first = std::make_unique<TAtlasPackNode>(first);
    node.second = std::make_unique<TAtlasPackNode>(second);
    return true;
}

bool OccupyIfExact(TAtlasPackNode& node, TImageInfo& image)
{
    const TRect& region = node.region;
    const bool upright = image.rect.Width() == region.Width() && image.rect.Height() == region.Height();
    const bool turned = image.rect.Width() == region.Height() && image.rect.Height() == region.Width();
    if (!upright && (!turned || image.noRotate)) {
        return false;
    }
    node.occupant = &image;
    image.rect = region;
    image.rotated = !upright;
    return true;
}

bool Insert(TAtlasPackNode& node, TImageInfo& image)
{
    if (node.occupant || CannotFit(node.region, image)) {
        return false;
    }
    if (node.first) {
        return Insert(*node.first, image) || Insert(*node.second, image);
    }
    if (OccupyIfExact(node, image)) {
        return true;
    }
    const Cut cut = image.noRotate ? ChooseUprightCut(node.region, image.rect)
                                   : ChooseTurnableCut(node.region, image.rect);
    return Split(node, cut) && Insert(*node.first, image);
}

void CollectOccupants(const TAtlasPackNode& node, std::vector<TImageInfo*>& images)
{
    if (node.occupant) {
        images.push_back(node.occupant);
    }
    if (node.first) {
        CollectOccupants(*node.first, images);
        CollectOccupants(*node.second, images);
    }
}

/// A page of the images' total area whose width is a power of two.
TPoint EstimatePageSize(int maxSide, const std::vector<TImageInfo*>& images)
{
    int64_t area = 0;
    int64_t longestSide = 1;
    for (const TImageInfo* image : images) {
        area += int64_t{image->rect.Width()} * image->rect.Height();
        longestSide = std::max<int64_t>({longestSide, image->rect.Width(), image->rect.Height()});
    }
    const int64_t side = std::max<int64_t>(longestSide, std::llround(std::sqrt(area)));
    if (side > maxSide) {
        return {maxSide, maxSide};
    }
    const auto width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
    const auto height = static_cast<int>(area / width);
    return {std::clamp(width, kMinPageSide, maxSide), std::clamp(height, kMinPageSide, maxSide)};
}

void GrowShorterSide(TPoint& size, int maxSide)
{
    int32_t& side = size.x > size.y ? size.y : size.x;
    side = std::min(static_cast<int>(std::lround(side * kPageGrowth)), maxSide);
}

void TurnUpright(TImageInfo* image)
{
    if (std::exchange(image->rotated, false)) {
        image->rect = {0, 0, image->rect.Height(), image->rect.Width()};
    }
}

} // namespace

int TAtlasPacker::Pack(const TRect& page, std::vector<TImageInfo*>& images)
{
    std::ranges::stable_sort(images, {}, SortKey);

    TAtlasPackNode root(page);
    std::vector<TImageInfo*> rejected;
    for (TImageInfo* image : images | std::views::reverse) {
        if (!Insert(root, *image)) {
            rejected.push_back(image);
        }
    }

    images.clear();
    CollectOccupants(root, images);
    const int placed = static_cast<int>(images.size());
    images.insert(images.end(), rejected.begin(), rejected.end());
    return placed;
}

TAtlasPacker::Page TAtlasPacker::FitPage(int maxSide, std::vector<TImageInfo*>& images)
{
    TPoint size = EstimatePageSize(maxSide, images);
    while (true) {
        const int placed = Pack({0, 0, size.x, size.y}, images);
        if (placed == std::ssize(images) || size.y >= maxSide) {
            return {size, placed};
        }
        GrowShorterSide(size, maxSide);
        std::ranges::for_each(images, TurnUpright);
    }
}

} // namespace TF50
