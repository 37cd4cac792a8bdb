#include "core/foundation/settings.h"
#include "core/render/framestatistics.h"
#include "core/render/textures/surfacetexture.h"
#include "core/render/texturetracker.h"
#include "tests/support/engineharness.h"

namespace TF50::Test {
namespace {

TEST(FrameStatistics, SummarizesEverySixtyFrames)
{
    uint32_t now = 5000;
    FrameStatistics statistics(now);
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(statistics.GetFramesPerSecond(), 0);
        statistics.AddFrame(now += 16, frame == 7 ? 6000 : 0);
        EXPECT_EQ(statistics.GetLastFrameMs(), 16u);
    }
    EXPECT_FLOAT_EQ(statistics.GetFramesPerSecond(), 60000.0f / 944);
    EXPECT_EQ(statistics.GetAverageThrash(), 100);
    EXPECT_EQ(statistics.GetMaximumThrash(), 6000);
}

using TextureTracker = EngineTest;

TEST_F(TextureTracker, CountsWhatABudgetWouldHaveToUploadAgain)
{
    constexpr int kBytes = 10 * 10 * 4;
    const auto a = TSurfaceTexture::Create(10, 10, true);
    const auto b = TSurfaceTexture::Create(10, 10, true);
    const auto c = TSurfaceTexture::Create(10, 10, true);
    const struct {
        const char* budget;
        int uploads;
    } cases[] = {{"0", 6}, {"800", 4}, {"100000", 3}};

    TTextureTracker tracker;
    for (const auto& [budget, uploads] : cases) {
        SetSetting("virtualvram", budget);
        tracker.Update();
        for (const auto& texture : {a, b, a, c, a, b}) {
            tracker.Touch(texture);
        }
        EXPECT_EQ(tracker.GetFrameBytes(), uploads * kBytes) << budget;
    }
}

} // namespace
} // namespace TF50::Test
