#include "core/render/atlas/atlaspacker.h"

#include <gtest/gtest.h>

#include <random>

namespace TF50 {
namespace {

std::vector<TImageInfo*> Pointers(std::vector<TImageInfo>& images)
{
    std::vector<TImageInfo*> pointers;
    for (TImageInfo& image : images) {
        pointers.push_back(&image);
    }
    return pointers;
}

TImageInfo Sized(int width, int height, bool noRotate = false)
{
    return {.rect = {0, 0, width, height}, .noRotate = noRotate};
}

TEST(AtlasPacker, TurnsImagesThatAllowItAndKeepsAGap)
{
    const struct {
        TRect page;
        std::vector<TImageInfo> images;
        int placed;
        TRect last;
        bool rotated;
    } cases[] = {
        {{0, 0, 40, 100}, {Sized(40, 100)}, 1, {0, 0, 40, 100}, false},
        {{0, 0, 40, 100}, {Sized(100, 40)}, 1, {0, 0, 40, 100}, true},
        {{0, 0, 40, 100}, {Sized(100, 40, true)}, 0, {0, 0, 100, 40}, false},
        {{0, 0, 101, 50}, {Sized(50, 50), Sized(50, 50)}, 2, {51, 0, 101, 50}, false},
        {{0, 0, 100, 50}, {Sized(50, 50), Sized(50, 50)}, 1, {0, 0, 50, 50}, false},
        {{0, 0, 64, 32}, {Sized(32, 32), Sized(8, 8)}, 2, {33, 0, 41, 8}, false},
        {{0, 0, 32, 32}, {Sized(0, 0)}, 1, {}, false},
    };
    for (auto [page, images, placed, last, rotated] : cases) {
        auto list = Pointers(images);
        EXPECT_EQ(TAtlasPacker::Pack(page, list), placed);
        EXPECT_EQ(list.back()->rect, last);
        EXPECT_EQ(list.back()->rotated, rotated);
    }
}

TEST(AtlasPacker, GrowsAPageOnlyAsFarAsNeeded)
{
    const struct {
        std::vector<TImageInfo> images;
        TPoint size;
        int placed;
    } cases[] = {
        {{Sized(100, 100), Sized(100, 100)}, {256, 105}, 2},
        {{Sized(40, 20)}, {64, 32}, 1},
        {{Sized(0, 0)}, {32, 32}, 1},
        {{Sized(2048, 1500), Sized(1500, 2048)}, {2048, 2048}, 1},
    };
    for (auto [images, size, placed] : cases) {
        auto list = Pointers(images);
        const auto page = TAtlasPacker::FitPage(2048, list);
        EXPECT_EQ(page.size, size);
        EXPECT_EQ(page.placed, placed);
    }
}

TEST(AtlasPacker, PlacesManyImagesApartAndAtTheirOwnSize)
{
    std::mt19937 random(7);
    std::uniform_int_distribution side(1, 90);
    std::vector<TImageInfo> images(200);
    for (TImageInfo& image : images) {
        image = {.rect = {0, 0, side(random), side(random)}, .noRotate = random() % 4 == 0};
    }
    const std::vector<TImageInfo> before = images;
    auto list = Pointers(images);
    const auto page = TAtlasPacker::FitPage(2048, list);
    ASSERT_EQ(page.placed, 200);

    for (size_t i = 0; i < images.size(); ++i) {
        const auto& [rect, rotated, noRotate] = images[i];
        EXPECT_FALSE(rotated && noRotate);
        EXPECT_EQ(rotated ? rect.Height() : rect.Width(), before[i].rect.Width());
        EXPECT_EQ(rotated ? rect.Width() : rect.Height(), before[i].rect.Height());
        EXPECT_EQ(rect.Intersect({0, 0, page.size.x, page.size.y}), rect);
        const TRect withGap = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(withGap.Overlaps(images[j].rect)) << i << " and " << j;
        }
    }
}

} // namespace
} // namespace TF50
