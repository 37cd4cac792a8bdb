#include "framework/media/flashmoviemanager.h"

#include "core/script/windows/windowmanager.h"
#include "core/sound/soundmanager.h"
#include "tests/support/engineharness.h"

#include <algorithm>

namespace Embedded {
std::string_view SilentMovie();
std::string_view SoundMovie();
} // namespace Embedded

namespace ZKT::Core {
namespace {

class MovieTest : public TF50::Test::EngineTest {
protected:
    MovieTest() : EngineTest({.screen = PixelSize{256, 192}})
    {
        WriteAsset("silent.swf", Embedded::SilentMovie());
        WriteAsset("sound.swf", Embedded::SoundMovie());
    }
    ~MovieTest() override { m_movies.Close(); }

    /// The name of the colour at a point of the next frame, give or take what the codec loses.
    std::string Shown(int x = 128, int y = 96)
    {
        Draw();
        const TColor32 pixel = Pixel(x, y);
        return pixel.GetRed() > 200 ? "red" : pixel.GetBlue() > 200 ? "blue" : "dark";
    }

    /// The peak of the next moments of sound, which pass without the picture moving.
    static float Loudness()
    {
        std::vector<float> samples;
        TSoundManager::Instance()->Advance(100);
        TSoundManager::Instance()->Advance(20, &samples);
        return std::ranges::max(samples);
    }

    void SetActive(bool active) { Send({.type = EventType::Activate, .parameter = active}); }

    FlashMovieManager& m_movies = FlashMovieManager::Instance();
};

TEST_F(MovieTest, PlaysPausesAndEndsEvenWhenLooped)
{
    for (const char* const name : {"sound.swf", "silent.swf"}) {
        SCOPED_TRACE(name);
        m_movies.PlayLooped(name, true);
        StepTime(480);
        EXPECT_EQ(Shown(), "red");

        SetActive(false);
        m_movies.RequestPause();
        m_movies.ApplyPause();
        StepTime(3000);
        EXPECT_EQ(Shown(), "red");
        EXPECT_EQ(m_movies.GetVariable("c_pauseCutScene"), "true");

        SetActive(true);
        StepTime(48);
        EXPECT_EQ(Shown(), "blue");
        StepTime(450);
        EXPECT_FALSE(m_movies.IsFinished());
        StepTime(48);
        EXPECT_TRUE(m_movies.IsFinished());
        EXPECT_TRUE(m_movies.IsPlaying());
        EXPECT_EQ(Shown(), "blue");

        m_movies.Close();
        EXPECT_FALSE(m_movies.IsPlaying());
        EXPECT_EQ(Shown(), "dark");
    }
    EXPECT_FALSE(LogContains("cut short"));
}

TEST_F(MovieTest, SoundsAtItsLevelUntilPausedOrClosed)
{
    m_movies.Play("sound.swf");
    const float full = Loudness();
    EXPECT_GT(full, 0.05f);

    m_movies.SetVariable("c_soundLevel", "60"); // 20 dB down
    EXPECT_NEAR(Loudness(), full / 10, full / 50);
    m_movies.SetVariable("c_pauseCutScene", "true");
    EXPECT_EQ(Loudness(), 0);
    Step();
    EXPECT_GT(Loudness(), 0);
    m_movies.Close();
    EXPECT_EQ(Loudness(), 0);
}

// The picture follows the sound, so the sound must stand with the game's time for the two to run on together.
TEST_F(MovieTest, StandsWithItsSoundWhileTheTimeIsPaused)
{
    for (const char* const name : {"sound.swf", "silent.swf"}) {
        SCOPED_TRACE(name);
        m_movies.Play(name);
        StepTime(480);
        PressPause();
        StepTime(200);
        EXPECT_EQ(Loudness(), 0);
        StepTime(3000);
        EXPECT_EQ(Shown(), "red");
        PressPause();
        StepTime(48);
        EXPECT_EQ(Shown(), "blue");
        EXPECT_FALSE(m_movies.IsFinished());
        m_movies.Close();
    }
}

TEST_F(MovieTest, KeepsItsShapeInsideTheGamesWindow)
{
    const auto window = std::make_shared<TWindow>();
    window->SetName("mainwindow");
    window->SetPosition(32, 0);
    window->SetSize(192, 192);
    TWindowManager::Instance()->GetMainWindow()->AddChild(window);

    m_movies.Play("silent.swf");
    const std::pair<TPoint, const char*> cases[] = {
        {{33, 49}, "red"}, {{222, 142}, "red"}, {{30, 96}, "dark"}, {{128, 46}, "dark"}, {{226, 96}, "dark"}};
    for (const auto& [point, color] : cases) {
        EXPECT_EQ(Shown(point.x, point.y), color) << point.x << ", " << point.y;
    }
    SaveScreenshot("movie");
}

TEST_F(MovieTest, ADamagedMovieEndsAndAMissingOneChangesNothing)
{
    WriteAsset("bad.swf", "FWS, but nothing that a movie is made of");
    m_movies.Play("bad.swf");
    EXPECT_TRUE(m_movies.IsFinished());
    EXPECT_TRUE(LogContains("The movie bad.swf"));

    WriteAsset("cut.swf", Embedded::SoundMovie().substr(0, Embedded::SoundMovie().size() / 2));
    m_movies.Play("cut.swf");
    m_movies.Play("missing.swf");
    EXPECT_FALSE(m_movies.IsFinished());
    EXPECT_TRUE(StepUntil([this] { return m_movies.IsFinished(); }, 900));
    EXPECT_TRUE(LogContains("Warning: The movie cut.swf is cut short: it ends at 0."));
}

TEST_F(MovieTest, KeepsVariablesAndAnEarlyPauseDoesNotHoldAnActiveGame)
{
    EXPECT_EQ(m_movies.GetVariable("a", "fallback"), "");
    m_movies.RequestPause();
    m_movies.ApplyPause();
    m_movies.Play("sound.swf");
    m_movies.ApplyPause();
    m_movies.SetVariable("a", "undefined");
    EXPECT_EQ(m_movies.GetVariable("a", "fallback"), "fallback");
    EXPECT_EQ(m_movies.GetVariable("c_pauseCutScene"), "true");
    EXPECT_TRUE(StepUntil([this] { return m_movies.IsFinished(); }, 1100));
}

} // namespace
} // namespace ZKT::Core
