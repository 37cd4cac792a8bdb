#include "core/foundation/drawinfo.h"
#include "core/foundation/mat4.h"
#include "core/foundation/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace TF50 {
namespace {

constexpr float kTolerance = 1e-4f;

TEST(Mat3, ScalesAndTurnsAboutItsOwnPosition)
{
    TMat3 matrix = TMat3::Translation({10, 20});
    matrix.Scale(2, 3).Rotate(kPi / 2);
    EXPECT_LT(Distance(matrix.Transform({1, 1}), {7, 22}), kTolerance);
    EXPECT_LT(Distance(InvertAffineMatrix(matrix).Transform({7, 22}), {1, 1}), kTolerance);

    matrix.SetRotation(0);
    EXPECT_LT(Distance(matrix.Transform({1, 1}), {12, 23}), kTolerance);
}

TEST(Mat4, InverseUndoesAProductAndIsTheIdentityWhenThereIsNone)
{
    const TMat4 shear{{{1, 2, 0, 0}, {0, 1, 3, 0}, {1, 0, 1, 0}, {4, 5, 6, 1}}};
    const TMat4 matrix = TMat4::Ortho(0, 8, 4, 0, 0, 2) * shear;
    const TVec3 corner = matrix.Transform(TVec3{8, 0, 2});
    EXPECT_EQ(corner, (TVec3{6, 8, 10}));
    EXPECT_LT((matrix.Inverse().Transform(corner) - TVec3{8, 0, 2}).Length(), kTolerance);
    EXPECT_EQ(matrix.Transpose().TransformColumn({8, 0, 2}), corner);
    EXPECT_EQ((TMat4{{{1, 2}, {2, 4}}}).Inverse(), TMat4());
}

TEST(Color, ConvertsFromHslAndPacksWithoutOverflow)
{
    const struct {
        float hue;
        float lightness;
        uint32_t packed;
    } cases[] = {
        {0.0f, 0.5f, 0xFFFF0000},
        {0.65f, 0.5f, 0xFF0019FF},
        {0.3f, 1.0f, 0xFFFFFFFF},
        {0.25f, 0.25f, 0xFF3F7F00},
    };
    for (const auto& [hue, lightness, packed] : cases) {
        EXPECT_EQ(TColor32(HslToRgb(hue, 1, lightness, 1)).value, packed) << hue;
    }
    EXPECT_EQ(TColor32(TColor{2.0f, -1.0f, NAN, 0.5f}).value, 0x7FFF0000u);
}

TEST(DrawInfo, InheritsPlacementOpacityFlipsAndBlending)
{
    TDrawInfo parent({100, 0}, 0.5f, 2.0f, DrawFlag::FlipHorizontal | DrawFlag::FromOrigin);
    parent.blendMode = BlendMode::AdditiveAlpha;
    parent.tint = {0.5f, 1, 1, 0.25f};
    const TDrawInfo child({5, 5}, 0.5f, 1.0f, DrawFlag::FlipHorizontal | DrawFlag::FlipVertical);

    const TDrawInfo combined = CombineDrawInfo(child, parent, true);
    EXPECT_EQ(combined.transform.GetTranslation(), (TVec2{110, 10}));
    EXPECT_EQ(combined.alpha, 0.25f);
    EXPECT_EQ(combined.flags, DrawFlag::FlipVertical);
    EXPECT_EQ(combined.blendMode, BlendMode::AdditiveAlpha);
    EXPECT_EQ(combined.tint, (TColor{0.5f, 1, 1, 1}));
    EXPECT_EQ(CombineDrawInfo(child, parent, false).tint, child.tint);
}

TEST(Random, IsTheMersenneTwister)
{
    TRandom random;
    EXPECT_EQ(random.Next(), 1067595299u);

    random.Seed(42);
    std::mt19937 reference(42);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(random.Next(), reference());
    }
}

} // namespace
} // namespace TF50
