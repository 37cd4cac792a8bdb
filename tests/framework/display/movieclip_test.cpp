#include "framework/display/movieclip.h"

#include "core/foundation/clock.h"
#include "tests/framework/display/screenfixture.h"

namespace ZKT::Core {
namespace {

class MovieClipTest : public ScreenFixture {
protected:
    /// `Actor(n)` stands at x = 100 and moves a pixel a frame, up to frame n.
    MovieClipTest()
    {
        RunLua(R"(function Actor(last)
            return ZktContainer{ name = "actor", transformMatrix = At(100, 0), animation = { autoPlay = true,
                keyframes = { { x = 1, tweens = {{ type = "SimpleEase" }} }, { index = last, x = last + 1 } } } }
        end)");
    }

    MovieClip& ShowClip(const TString& fields)
    {
        Show("ZktMovieClip{ name = 'clip', " + fields + " }");
        return Find<MovieClip>("clip");
    }

    /// Writes each of these frames into the trace when its command runs.
    void Trace(MovieClip& clip, std::initializer_list<uint32_t> frames)
    {
        for (const uint32_t frame : frames) {
            clip.SetCommand([this, frame](MovieClip&) { m_trace += std::to_string(frame) + " "; }, frame);
        }
    }

    std::string m_trace;
};

TEST_F(MovieClipTest, PlaysItsPassesAndStaysOnTheLastFrame)
{
    const std::pair<TString, const char*> cases[] = {
        {"Actor(2)", "12222222 stopped"},
        {"Actor(2), repeatCount = 2", "12012222 stopped"},
        {"Actor(2), repeatCount = 0", "12012012 playing"},
        {"Actor(2), autoPlay = false", "00000000 stopped"},
        {"ZktContainer{}", "00000000 stopped"},
    };
    for (const auto& [fields, expected] : cases) {
        const MovieClip& clip = ShowClip(fields);
        std::string frames;
        for (int update = 0; update < 8; ++update) {
            Step();
            frames += std::to_string(clip.GetCurrentFrame());
        }
        EXPECT_EQ(frames + (clip.IsPlaying() ? " playing" : " stopped"), expected) << fields;
    }
}

TEST_F(MovieClipTest, CountsMillisecondsOfItsStateAndRunsScriptCommands)
{
    GetGame().SetFrameMultiplier(10);
    const MovieClip& clip = ShowClip("Actor(50), commands = { [2] = function() gReached = true end }");
    EXPECT_EQ(Find("actor").GetPosition().x, 101);
    Step();
    EXPECT_EQ(Evaluate("gReached"), "nil");
    Step(4);
    EXPECT_EQ(Evaluate("gReached"), "true");
    EXPECT_EQ(clip.GetCurrentFrame(), 80u);
    EXPECT_FLOAT_EQ(Find("actor").GetPosition().x, 109);

    CurrentState().PauseClock();
    Step(4);
    EXPECT_EQ(clip.GetCurrentFrame(), 80u);

    CurrentState().ResumeClock();
    AdvanceTime(5000);
    Step(2);
    EXPECT_EQ(clip.GetCurrentFrame(), clip.GetFrameCount() - 1);
    EXPECT_FALSE(clip.IsPlaying());
}

TEST_F(MovieClipTest, KeepsItsPlaceWhenItChangesClocks)
{
    GetGame().SetFrameMultiplier(1);
    Step(100);
    MovieClip& clip = ShowClip("Actor(500)");
    Step();
    auto detached = clip.RemoveFromParent();
    clip.Rewind();
    CurrentState().GetRootContainer().AddChild(std::move(detached));
    Step(2);
    EXPECT_EQ(clip.GetCurrentFrame(), 32u);

    CurrentState().GetClock()->Reset();
    Step();
    EXPECT_EQ(clip.GetCurrentFrame(), 32u);
}

TEST_F(MovieClipTest, RunsTheCommandsThatItPasses)
{
    MovieClip& clip = ShowClip("Actor(9)");
    Trace(clip, {0, 2, 4, 8, 20});
    clip.GotoFrame(4, true);
    clip.GotoFrame(2, true);
    EXPECT_EQ(std::exchange(m_trace, {}), "2 4 8 20 0 2 ");

    clip.SetCommand([](MovieClip& self) { self.Stop(); }, 3);
    clip.GotoFrame(8, true);
    EXPECT_EQ(m_trace, "");

    clip.GotoFrame(4, true);
    clip.GotoFrame(20, true);
    EXPECT_EQ(m_trace, "4 ");
}

TEST_F(MovieClipTest, SurvivesCommandsThatDestroyItOrItsChildren)
{
    const MovieClip::Action commands[] = {
        [](MovieClip& clip) { clip.RemoveFromParent(); },
        [](MovieClip& clip) { clip.RemoveAllChildren(); },
        [](MovieClip& clip) { clip.RemoveChildAt(0); },
    };
    for (const auto& command : commands) {
        ShowClip("Actor(9)").SetCommand(command, 1);
        Step(3);
        EXPECT_EQ(GetGame().FindInCurrentState<DisplayObject>("actor"), nullptr);
    }
}

TEST_F(MovieClipTest, StartsOverWhenShownAgainUnlessToldNotTo)
{
    GetGame().SetFrameMultiplier(1);
    for (const auto& [restart, frame] : {std::pair{"true", 16u}, {"false", 64u}}) {
        MovieClip& clip = ShowClip(TString("Actor(500), restartOnVisible = ") + restart);
        Step(3);
        clip.SetVisible(false);
        Step(10);
        clip.SetVisible(true);
        Step(2);
        EXPECT_EQ(clip.GetCurrentFrame(), frame) << restart;
    }
}

} // namespace
} // namespace ZKT::Core
