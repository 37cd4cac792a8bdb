#include "core/script/luatable.h"
#include "core/script/script.h"
#include "minigames/marblefire/canon.h"
#include "minigames/marblefire/chainrules.h"
#include "minigames/marblefire/marblepath.h"
#include "minigames/marblefire/statemgmarblefire.h"
#include "tests/minigames/minigamefixture.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace ZKT::Test {
namespace {

using MarbleFire::Bullet;
using MarbleFire::Marble;
using MarbleFire::MarblePath;
using MarbleFire::StateMGMarbleFire;

constexpr const char* kIntroPlayed = "intro_played@level/minigames/marblefire/marblefire";

float DistanceToSegment(TVec2 point, TVec2 from, TVec2 to)
{
    const TVec2 span = to - from;
    const float along = std::clamp((point - from).Dot(span) / span.LengthSquared(), 0.0f, 1.0f);
    return Distance(point, from + span * along);
}

class MarbleShooter : public MiniGameFixture {
protected:
    /// A level whose track runs 800 pixels to the right, with marbles of radius 10 and a cannon below it,
    /// and the given keys besides.
    static TString StraightTrackLevel(const TString& keys)
    {
        return TString(R"({
            id = "marblefire", type = "StateMGMarbleFire", marbleRadius = 10,
            path = (function()
                local points = { 100, 400 }
                for _ = 1, 200 do points[#points + 1], points[#points + 2] = 400, 0 end
                return { points = points, distance = 4 }
            end)(),
            ZktContainer{ name = "bulletContainer" },
            MarbleFireCanon{ name = "MarbleFireCanon", transformMatrix = { x = 500, y = 650 },
                             UI.Group{ name = "bulletContainer", x = 40 } },
            )") +
               keys + " }";
    }

    /// Keys of a chain that stands still once it has rolled in, so that its front is the rightmost marble.
    static constexpr const char* kStandingChain = R"(forwardSpeed = 0,
        marbleTypes = { { UI.Picture{ name = "forward", image = "level/minigames/marblefire/marble1" } },
                        { UI.Picture{ name = "forward", image = "level/minigames/marblefire/marble2" } } })";

    StateMGMarbleFire& Open()
    {
        auto& game = OpenGame<StateMGMarbleFire>("marblefire");
        WaitUntilArmed(game);
        return game;
    }

    void WaitUntilArmed(const StateMGMarbleFire& game)
    {
        if (!StepUntil([&] { return IsArmed(game); })) {
            throw std::runtime_error("The cannon never takes a shot");
        }
    }

    static bool IsArmed(const StateMGMarbleFire& game)
    {
        const MarbleFire::Canon* const canon = game.GetCanon();
        return canon && canon->IsEnabled() && canon->GetLoadedBullet();
    }

    static TVec2 Pivot(const StateMGMarbleFire& game) { return game.GetCanon()->GetPosition(); }

    /// Turns the cannon towards the point, as a player's hand does before the click.
    void ShootAt(TVec2 target)
    {
        MouseMove(ToPoint(target));
        Step();
        Click(ToPoint(target));
    }

    /// Shoots straight up at the marble, the given distance ahead of it along the straight track.
    void ShootBeside(const StateMGMarbleFire& game, const Marble& marble, float ahead)
    {
        const TVec2 aim = marble.GetLogicalPosition() + TVec2{ahead, 0};
        game.GetCanon()->SetPosition(aim.x, Pivot(game).y);
        ShootAt(aim);
    }

    using PlaceFinder = std::function<std::optional<size_t>(const std::vector<int>& chain, int loaded)>;

    /// Opens standing chains, and throws their loaded marbles away below the cannon, until a loaded marble
    /// fits a place that `find` picks from the chain's types and the loaded one.
    std::pair<StateMGMarbleFire*, std::optional<size_t>> AwaitShotFor(const PlaceFinder& find)
    {
        constexpr int kChains = 40;
        constexpr int kThrows = 6;
        for (int chain = 0; chain < kChains; ++chain) {
            auto& game = OpenCustomGame<StateMGMarbleFire>(StraightTrackLevel(kStandingChain));
            WaitUntilArmed(game);
            std::vector<int> types;
            for (const Marble* marble : game.GetChain()) {
                types.push_back(marble->GetType());
            }
            for (int thrown = 0; thrown < kThrows; ++thrown) {
                if (const auto place = find(types, game.GetCanon()->GetLoadedBullet()->GetType())) {
                    return {&game, place};
                }
                ShootAt(Pivot(game) + TVec2{0, 100});
                WaitUntilArmed(game);
            }
            LeaveGame();
        }
        return {nullptr, std::nullopt};
    }

    /// A marble of the loaded colour that the shot reaches before any other, best one beside its own colour.
    static std::optional<TVec2> ChooseTarget(const StateMGMarbleFire& game)
    {
        const std::vector<Marble*> chain = game.GetChain();
        const int colour = game.GetCanon()->GetLoadedBullet()->GetType();
        const float clearance = 2.0f * static_cast<float>(game.GetRadius()) + 4;
        std::optional<TVec2> best;
        int bestScore = 0;
        for (size_t index = 0; index < chain.size(); ++index) {
            const TVec2 target = chain[index]->GetLogicalPosition();
            if (chain[index]->GetType() != colour || game.GetPath().IndexOf(chain[index]->GetTravel()) < 3) {
                continue;
            }
            bool blocked = false;
            for (size_t other = 0; other < chain.size() && !blocked; ++other) {
                const bool neighbour = other + 1 >= index && other <= index + 1;
                blocked = !neighbour && DistanceToSegment(chain[other]->GetLogicalPosition(), Pivot(game),
                                                          target) < clearance;
            }
            const bool paired = (index > 0 && chain[index - 1]->GetType() == colour) ||
                                (index + 1 < chain.size() && chain[index + 1]->GetType() == colour);
            const int score = paired ? 2 : 1;
            if (!blocked && score > bestScore) {
                best = target;
                bestScore = score;
            }
        }
        return best;
    }

    /// Plays as a careful player does: a shot at a pair of its colour, or else at a lone marble of it, or
    /// else through the gap between the pipe and the well, so that a colour that does not fit is lost.
    void TakeTurn(const StateMGMarbleFire& game)
    {
        const std::vector<Marble*> chain = game.GetChain();
        const bool closing = std::ranges::any_of(
            chain, [](const Marble* marble) { return marble->GetMotion() != Marble::Motion::Forward; });
        if (!IsArmed(game) || closing) {
            Step();
            return;
        }
        constexpr float kGap = -156 * std::numbers::pi_v<float> / 180;
        const auto target = ChooseTarget(game);
        ShootAt(target.value_or(Pivot(game) + TVec2{std::cos(kGap), std::sin(kGap)} * 380));
    }
};

class MarbleParts : public TF50::Test::EngineTest {
protected:
    TLuaTable Table(const TString& source)
    {
        RunLua("gTable = " + source);
        return *GetWindowScript()->GetGlobalTable("gTable");
    }
};

TEST_F(MarbleParts, APathReadsStepsInHundredthsAndRestsAtItsEnds)
{
    const TLuaTable description = Table("{ points = { 10, 20, 150.9, -250, 100, 0 }, distance = 0 }");
    const MarblePath path = MarbleFire::ReadMarblePath(description);
    ASSERT_EQ(path.PointCount(), 3);
    EXPECT_EQ(path.distance, 1);
    EXPECT_EQ(path.points[1], TVec2(11.5f, 17.5f));
    EXPECT_EQ(path.points[2], TVec2(12.5f, 17.5f));

    const struct {
        float travel;
        TVec2 position;
        bool onSegment;
    } cases[] = {{0.5f, {10.75f, 18.75f}, true},
                 {1.5f, {12, 17.5f}, true},
                 {2, {12.5f, 17.5f}, false},
                 {9, {12.5f, 17.5f}, false},
                 {-4, {10, 20}, false}};
    for (const auto& [travel, position, onSegment] : cases) {
        const auto place = MarbleFire::PlaceOnPath(path, travel);
        EXPECT_NEAR(place.position.x, position.x, 1e-4) << travel;
        EXPECT_NEAR(place.position.y, position.y, 1e-4) << travel;
        EXPECT_EQ(place.angle.has_value(), onSegment) << travel;
    }
    EXPECT_FALSE(path.IsPastEnd(2.9f));
    EXPECT_TRUE(path.IsPastEnd(3));
    EXPECT_EQ(MarbleFire::PlaceOnPath({}, 5).position, TVec2());
    EXPECT_EQ(MarbleFire::PlaceOnPath(MarbleFire::ReadMarblePath(Table("{ points = { 7, 8 } }")), 3).position,
              TVec2(7, 8));
}

TEST(ChainRules, RunsScoresAndFeeding)
{
    const std::vector<int> types{1, 2, 2, 2, 3, 2};
    EXPECT_EQ(MarbleFire::FindRun(types, 2).first, 1u);
    EXPECT_EQ(MarbleFire::FindRun(types, 2).last, 3u);
    EXPECT_EQ(MarbleFire::FindRun(types, 5).Length(), 1u);
    EXPECT_EQ(MarbleFire::ScoreOf(3, 0), 5);
    EXPECT_EQ(MarbleFire::ScoreOf(5, 1), 14);

    EXPECT_EQ(MarbleFire::FeedTravels(std::nullopt, 10), std::vector<float>{0});
    EXPECT_EQ(MarbleFire::FeedTravels(75, 10), (std::vector<float>{55, 35, 15}));
    EXPECT_EQ(MarbleFire::FeedTravels(5, 0), (std::vector<float>{3, 1}));
    EXPECT_TRUE(MarbleFire::FeedTravels(25, 10).empty());
}

TEST_F(MarbleParts, ABumpDiesAwayOncePerUpdateAndThenReportsTheMarbleSettled)
{
    struct Listener {
        int settled = 0;
        void OnSettled(Marble*) { ++settled; }
    } listener;
    Marble marble(1);
    marble.GetSettledEvent().Add(&listener, &Listener::OnSettled);
    marble.SetPosition(100, 50);
    marble.SetBumpOffset({10, 0});
    EXPECT_EQ(marble.GetPosition(), TVec2(110, 50));
    marble.Update();
    EXPECT_NEAR(marble.GetBumpOffset().x, 6, 1e-5);
    marble.Update();
    EXPECT_NEAR(marble.GetBumpOffset().x, 3.6, 1e-5);
    EXPECT_EQ(marble.GetLogicalPosition(), TVec2(100, 50));

    marble.SetBumpOffset({0.2f, 0.2f});
    marble.Update();
    EXPECT_EQ(marble.GetBumpOffset(), TVec2());
    EXPECT_EQ(listener.settled, 1);
    for (int update = 0; update < 5; ++update) {
        marble.Update();
    }
    EXPECT_EQ(listener.settled, 1);
}

TEST_F(MarbleShooter, TheShippedLevelIsWonByShotsAndEndsAfterItsAnimation)
{
    auto& game = OpenGame<StateMGMarbleFire>("marblefire");
    StepTime(300);
    Photograph("mg_marblefire_intro");
    EXPECT_TRUE(IsShown("intro_animation"));
    EXPECT_FALSE(Find("intro_animation").HitTestObject(*game.GetCanon())) << "the turret stays in sight";
    EXPECT_FALSE(IsArmed(game));
    WaitUntilArmed(game);
    EXPECT_TRUE(Game().GetCondition(kIntroPlayed));
    EXPECT_GE(game.GetChain().size(), 15u);
    Photograph("mg_marblefire");

    bool photographed = false;
    float biggestGain = 0;
    for (int frame = 0; frame < 60'000 && !game.IsWon(); ++frame) {
        const float before = game.GetScore();
        TakeTurn(game);
        biggestGain = std::max(biggestGain, game.GetScore() - before);
        if (!photographed && game.GetScore() >= 50) {
            Draw();
            Photograph("mg_marblefire_playing");
            photographed = true;
        }
    }
    ASSERT_TRUE(game.IsWon()) << game.GetScore();
    EXPECT_GT(game.GetScore(), 100);
    // Now and then a closing gap brings a colour together, and that second run counts double.
    EXPECT_GE(biggestGain, 10);
    EXPECT_TRUE(game.GetChain().empty());
    StepTime(600);
    Photograph("mg_marblefire_won");
    FinishGame();
    EXPECT_TRUE(Game().GetCondition("ending_played@level/minigames/marblefire/marblefire"));
}

TEST_F(MarbleShooter, AClickOnTheCannonOrDuringAFlightFiresNothing)
{
    auto& game = Open();
    Bullet* const loaded = game.GetCanon()->GetLoadedBullet();
    Click(ToPoint(Pivot(game)));
    Step();
    EXPECT_EQ(game.GetCanon()->GetLoadedBullet(), loaded);
    EXPECT_EQ(game.GetFlyingBullet(), nullptr);

    ShootAt(Pivot(game) + TVec2{0, 300});
    ASSERT_EQ(game.GetFlyingBullet(), loaded);
    const Bullet* const next = game.GetCanon()->GetLoadedBullet();
    Click(ToPoint(Pivot(game) + TVec2{300, 0}));
    EXPECT_EQ(game.GetFlyingBullet(), loaded);
    EXPECT_EQ(game.GetCanon()->GetLoadedBullet(), next);
}

TEST_F(MarbleShooter, OffersTheSkipAfterTheIntroAndSurvivesLeavingInMidFlight)
{
    auto& game = OpenGame<StateMGMarbleFire>("marblefire");
    StepTime(1000);
    EXPECT_TRUE(IsShown("intro_animation"));
    EXPECT_EQ(TryFind("skipThisMinigame"), nullptr);
    WaitUntilArmed(game);
    ShootAt(Pivot(game) + TVec2{0, 300});
    ASSERT_NE(game.GetFlyingBullet(), nullptr);
    LeaveGame();

    auto& again = Open();
    ClickSkip();
    EXPECT_TRUE(again.IsWon());
    FinishGame();
}

TEST_F(MarbleShooter, ALostChainRollsBackAndANewOneStartsFromNothing)
{
    auto& game = OpenCustomGame<StateMGMarbleFire>(StraightTrackLevel(R"(forwardSpeed = 200,
        marbleTypes = { { UI.Picture{ name = "forward", image = "level/minigames/marblefire/marble1" } }, 7,
                        { UI.Picture{ name = "forward", image = "level/minigames/marblefire/marble2" } } })"));
    WaitUntilArmed(game);
    for (const Marble* marble : game.GetChain()) {
        EXPECT_TRUE(marble->GetType() == 1 || marble->GetType() == 3) << marble->GetType();
    }
    // The straight track is 800 pixels long, and the chain runs off it in a few seconds.
    ASSERT_TRUE(StepUntil([&] { return !game.GetCanon()->IsEnabled(); }, 10'000));
    const size_t lost = game.GetChain().size();
    EXPECT_TRUE(std::ranges::all_of(game.GetChain(), [](const Marble* marble) {
        return marble->GetMotion() == Marble::Motion::Backward;
    }));
    EXPECT_TRUE(StepUntil([&] { return game.GetChain().size() < lost; }, 2000));
    WaitUntilArmed(game);
    EXPECT_FALSE(game.IsWon());
    // The new chain has just rolled in: fifteen marbles, twenty travel units apart.
    EXPECT_LT(game.GetChain().front()->GetTravel(), 20 * 17);
}

TEST_F(MarbleShooter, AShotMarbleJoinsOnTheSideOfTheMarbleItHitsAndPushesTheFrontOn)
{
    const TString level = StraightTrackLevel(kStandingChain);
    // The marble aimed at, counted from the front, and how far ahead of it (along the track) the shot goes.
    const struct {
        int hit;
        float ahead;
        int offset; ///< where the shot marble lies in the chain, counted from the one it hit
    } cases[] = {{5, 5, -1}, {5, -5, 1}, {-1, 5, -1}, {-1, -5, -1}};
    for (const auto& [hit, ahead, offset] : cases) {
        SCOPED_TRACE(testing::Message() << hit << " " << ahead);
        auto& game = OpenCustomGame<StateMGMarbleFire>(level);
        WaitUntilArmed(game);
        const std::vector<Marble*> chain = game.GetChain();
        ASSERT_GE(chain.size(), 15u);
        const size_t hitIndex = hit < 0 ? chain.size() - 1 : static_cast<size_t>(hit);
        std::vector<float> travels;
        for (const Marble* marble : chain) {
            travels.push_back(marble->GetTravel());
        }
        Marble* const target = chain[hitIndex];
        Bullet* const shot = game.GetCanon()->GetLoadedBullet();
        ShootBeside(game, *target, ahead);
        ASSERT_EQ(game.GetFlyingBullet(), shot);
        ASSERT_TRUE(StepUntil([&] { return game.GetFlyingBullet() == nullptr; }, 5000));

        const std::vector<Marble*> after = game.GetChain();
        ASSERT_EQ(after.size(), chain.size() + 1);
        const auto at = std::ranges::find(after, shot) - after.begin();
        const auto hitAt = std::ranges::find(after, target) - after.begin();
        ASSERT_EQ(at - hitAt, offset);
        // Everything in front of the shot moves on by one marble; what lies behind it stays.
        for (size_t index = 0; index < chain.size(); ++index) {
            const bool inFront = std::cmp_less(index, at);
            EXPECT_FLOAT_EQ(chain[index]->GetTravel(), travels[index] + (inFront ? 20 : 0)) << index;
        }
        EXPECT_FLOAT_EQ(shot->GetTravel(), after[static_cast<size_t>(at) + 1]->GetTravel() + 20);
        LeaveGame();
    }
}

TEST_F(MarbleShooter, ARunInTheMiddleRollsTheFrontBackUntilItJoinsAndTheJoinMayScoreDouble)
{
    // A pair of the loaded colour between two marbles of the other, one of which has a third beside it.
    const auto [found, pair] =
        AwaitShotFor([](const std::vector<int>& types, int loaded) -> std::optional<size_t> {
            for (size_t first = 1; first + 2 < types.size(); ++first) {
                const int other = types[first - 1];
                const bool pattern = types[first] == loaded && types[first + 1] == loaded &&
                                     other != loaded && types[first + 2] == other;
                const bool three = (first >= 2 && types[first - 2] == other) ||
                                   (first + 3 < types.size() && types[first + 3] == other);
                if (pattern && three) {
                    return first;
                }
            }
            return std::nullopt;
        });
    ASSERT_TRUE(pair);
    StateMGMarbleFire& game = *found;
    const std::vector<Marble*> chain = game.GetChain();
    size_t joining = 0;
    for (size_t index = *pair; index-- > 0 && chain[index]->GetType() == chain[*pair - 1]->GetType();) {
        ++joining;
    }
    for (size_t index = *pair + 2;
         index < chain.size() && chain[index]->GetType() == chain[*pair - 1]->GetType(); ++index) {
        ++joining;
    }

    ShootBeside(game, *chain[*pair + 1], 5);
    ASSERT_TRUE(StepUntil([&] { return game.GetScore() > 0; }, 3000));
    EXPECT_EQ(game.GetScore(), MarbleFire::ScoreOf(3, 0));
    for (size_t index = 0; index < chain.size(); ++index) {
        if (index < *pair || index > *pair + 1) {
            const auto motion = index < *pair ? Marble::Motion::Backward : Marble::Motion::Forward;
            EXPECT_EQ(chain[index]->GetMotion(), motion) << index;
        }
    }
    // The gap closes, and the marbles that meet there count twice as much as a first run.
    ASSERT_TRUE(StepUntil([&] { return game.GetScore() > MarbleFire::ScoreOf(3, 0); }, 3000));
    EXPECT_GE(game.GetScore(), MarbleFire::ScoreOf(3, 0) + MarbleFire::ScoreOf(joining, 1));
    StepTime(2000);
    const std::vector<Marble*> closed = game.GetChain();
    for (size_t index = 1; index < closed.size(); ++index) {
        EXPECT_NEAR(closed[index - 1]->GetTravel() - closed[index]->GetTravel(), 20, 1e-3) << index;
        EXPECT_EQ(closed[index]->GetMotion(), Marble::Motion::Forward) << index;
    }
}

TEST_F(MarbleShooter, ARunAtTheBackVanishesWithoutRollingAnythingBack)
{
    const auto [found, back] =
        AwaitShotFor([](const std::vector<int>& types, int loaded) -> std::optional<size_t> {
            const size_t last = types.size() - 1;
            if (types[last] == loaded && types[last - 1] == loaded && types[last - 2] != loaded) {
                return last;
            }
            return std::nullopt;
        });
    ASSERT_TRUE(back);
    StateMGMarbleFire& game = *found;
    const std::vector<Marble*> chain = game.GetChain();
    std::vector<float> travels;
    for (const Marble* marble : chain) {
        travels.push_back(marble->GetTravel());
    }
    ShootBeside(game, *chain[*back], -5);
    ASSERT_TRUE(StepUntil([&] { return game.GetScore() > 0; }, 3000));
    EXPECT_EQ(game.GetScore(), MarbleFire::ScoreOf(3, 0));
    // What lay in front stays where the shot pushed it, and the generator fills the space behind.
    StepTime(500);
    const std::vector<Marble*> left = game.GetChain();
    ASSERT_GE(left.size(), *back - 1);
    for (size_t index = 0; index + 1 < *back; ++index) {
        EXPECT_EQ(left[index], chain[index]) << index;
        EXPECT_EQ(left[index]->GetMotion(), Marble::Motion::Forward) << index;
        EXPECT_FLOAT_EQ(left[index]->GetTravel(), travels[index] + 20) << index;
    }
}

TEST_F(MarbleShooter, ALevelWithoutItsCannonIsReportedAndCanBeSkipped)
{
    auto& game = OpenCustomGame<StateMGMarbleFire>(R"({
        id = "marblefire", type = "StateMGMarbleFire", marbleRadius = 10,
        path = { points = { 100, 400, 80000, 0 } } })");
    EXPECT_TRUE(LogContains("named \"MarbleFireCanon\""));
    EXPECT_TRUE(LogContains("named \"bulletContainer\""));
    ClearLog();
    StepTime(500);
    // Without marble types no marble comes, and an empty chain is a won game.
    EXPECT_TRUE(game.IsWon());
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
