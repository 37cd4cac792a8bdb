#include "adventure/interactivemovieclip.h"

#include "adventure/thought.h"
#include "framework/media/particles.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::Core {
namespace {

class InteractiveMovieClipTest : public ZKT::Test::LevelFixture {
protected:
    /// A clip at (500, 300), whose film lasts half a second.
    InteractiveMovieClip& ShowClip(const std::string& fields)
    {
        Game().SetFrameMultiplier(1);
        OpenHall(R"(Layers({}, {InteractiveMovieClip{name = "clip", transformMatrix = {x = 500, y = 300},
            ZktBitmap{image = "thing", animation = {keyframes = {{x = 0}, {index = 500, x = 1}}}}, )" +
                 fields + "}})");
        return *ObjectCast<InteractiveMovieClip>(&InScene("clip"));
    }
};

TEST_F(InteractiveMovieClipTest, AClickTogglesItAndItsParticles)
{
    const InteractiveMovieClip& clip = ShowClip(R"(hint = "bird",
        ZktContainer{ZktParticles{name = "dust", path = "scripts/fx/falling_pink_dust.lua", playTime = 9000}})");
    const auto& dust = *clip.FindChildByName<Particles>("dust");
    Click(600, 300);
    EXPECT_FALSE(clip.IsPlaying() || dust.IsPlaying());
    Click(500, 300);
    EXPECT_TRUE(clip.IsPlaying() && dust.IsPlaying());
    EXPECT_FALSE(Playable().GetThoughts()->GetText().IsEmpty());
    Click(500, 300);
    EXPECT_FALSE(clip.IsPlaying() || dust.IsPlaying());
}

TEST_F(InteractiveMovieClipTest, PlaysWhileTheMouseIsOverIt)
{
    const InteractiveMovieClip& clip = ShowClip("interactivMovieClipType = 1");
    Click(500, 300);
    EXPECT_TRUE(clip.IsPlaying());
    MouseMove({600, 300});
    Step();
    EXPECT_FALSE(clip.IsPlaying());
}

TEST_F(InteractiveMovieClipTest, PlaysOnceWhenShownThenRunsItsCommandAndHides)
{
    RunLua("gRuns = 0");
    InteractiveMovieClip& clip =
        ShowClip("interactivMovieClipType = 3, visible = false, luaCommandOnFinished = 'gRuns = gRuns + 1'");
    StepTime(1000);
    clip.SetVisible(true);
    StepTime(400);
    EXPECT_EQ(Evaluate("gRuns"), "0");
    StepTime(400);
    EXPECT_EQ(Evaluate("gRuns"), "1");
    EXPECT_FALSE(clip.IsVisible());
}

} // namespace
} // namespace ZKT::Core
