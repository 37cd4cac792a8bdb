#include "core/foundation/random.h"
#include "framework/display/text.h"
#include "minigames/filler/bullet.h"
#include "minigames/filler/physicsworld.h"
#include "minigames/filler/statemgfiller.h"
#include "minigames/filler/weight.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>

namespace ZKT::Test {
namespace {

using namespace Filler;

constexpr const char* kComplete = "minigame_complete";

TEST(FillerRules, TheGoalMustBeExceededAndTheAllowanceCountsTheLost)
{
    const PlayableArea field{0, 0, 100, 50};
    FillTally tally(3, 50, field);
    EXPECT_FALSE(tally.AddFilled(2500));
    EXPECT_FLOAT_EQ(tally.GetFilled(), 50);
    EXPECT_TRUE(tally.AddFilled(1));

    EXPECT_TRUE(tally.CanStart(2));
    tally.CountDestroyed();
    EXPECT_FALSE(tally.CanStart(2));
    EXPECT_EQ(tally.Remaining(1), 1);
    EXPECT_FLOAT_EQ(DiscArea(21), 100 * std::numbers::pi_v<float>);
}

TEST(FillerRules, AGrowingDiscTouchesTheOneItOverlapsMost)
{
    const Disc growing{{0, 0}, 40};
    const std::vector<Disc> others{{{100, 0}, 40}, {{30, 0}, 21}, {{0, 30}, 21}, {{-35, 0}, 40}};
    // Overlaps: none; 20 + 10 - 30 = 0, which is none; the same; 40 - 35 = 5.
    EXPECT_EQ(FindMostOverlapping(growing, others), 3u);
    const std::vector<Disc> tie{{{0, 39}, 40}, {{39, 0}, 40}};
    EXPECT_EQ(FindMostOverlapping(growing, tie), 0u);
    EXPECT_EQ(FindMostOverlapping(growing, std::vector<Disc>{{{100, 100}, 40}}), std::nullopt);

    EXPECT_EQ(TouchingPosition({{-30, 0}, 40}, others[3]), (TVec2{5, 0}));
    EXPECT_EQ(TouchingPosition({{100, 0}, 40}, others[0]), (TVec2{100, 0}));
}

TEST(FillerRules, TheFieldAndTheWorldMeasureInTheirOwnDirections)
{
    const PhysicsScale scale{768};
    EXPECT_NEAR(scale.ToPhysics({200, 768}).x, 3, 1e-5);
    EXPECT_NEAR(scale.ToPhysics({200, 68}).y, 10.5, 1e-5);
    const TVec2 back = scale.ToDisplay(scale.ToPhysics({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    EXPECT_FLOAT_EQ(PhysicsScale::Radius(201), 100 / kPixelsPerUnit);

    const PlayableArea field{10, 20, 110, 220};
    EXPECT_TRUE(field.Contains({10, 20}));
    EXPECT_FALSE(field.Contains({110, 100}));
    EXPECT_FALSE(field.IsLeftBy({10, 20, 110, 220}));
    EXPECT_TRUE(field.IsLeftBy({9, 30, 50, 60}));
    EXPECT_TRUE(field.IsLeftBy({20, 30, 50, 221}));
}

TEST(FillerRules, DrawsKeepFifteenBitsAndFollowTheirSeed)
{
    TRandom first;
    TRandom second;
    first.Seed(5);
    second.Seed(5);
    for (int draw = 0; draw < 200; ++draw) {
        const float unit = DrawUnit(first);
        EXPECT_EQ(unit, DrawUnit(second));
        EXPECT_GE(unit, 0);
        EXPECT_LE(unit, 1);
        EXPECT_FLOAT_EQ(std::round(unit * 32767), unit * 32767);
    }
}

TEST(PhysicsWorld, DiscsPileUpOnAFloorAndStopWhenTheyLeaveTheBounds)
{
    PhysicsWorld world({-10, -10}, {10, 10}, {0, -10});
    world.AddBox({0, -1}, {5, 1}, {.friction = 1});
    PhysicsBody lower = world.AddDisc({0, 1}, 0.5f, {.density = 1, .friction = 1});
    PhysicsBody beside = world.AddDisc({3, 3}, 0.5f, {.density = 1, .friction = 1});
    PhysicsBody lost = world.AddDisc({8, 5}, 0.5f, {.density = 1});
    for (int step = 0; step < 300; ++step) {
        world.Step(1.0f / 60, 10);
    }
    EXPECT_NEAR(lower.GetPosition().y, 0.5, 0.05);
    EXPECT_NEAR(beside.GetPosition().y, 0.5, 0.05);
    EXPECT_FALSE(lost.IsEnabled());
    EXPECT_LT(lost.GetPosition().y, -10);
    EXPECT_GT(lost.GetPosition().y, -12);
    EXPECT_TRUE(lower.IsEnabled());

    lost.Destroy();
    EXPECT_EQ(world.GetBodyCount(), 3);
}

TEST(PhysicsWorld, ABodyOutlivesItsWorldHarmlessly)
{
    PhysicsBody body;
    {
        PhysicsWorld world({-10, -10}, {10, 10}, {0, -10});
        body = world.AddDisc({0, 0}, 1, {.density = 1});
        EXPECT_TRUE(body);
    }
    EXPECT_FALSE(body);
    body.SetVelocity({1, 1});
    body.Destroy();
}

/// What a careful player manages, in frames of 1/60 s: taking the pointer to a place chosen by eye, letting
/// go after seeing a wisp come close, and looking the tank over again once a pearl has settled.
constexpr int kReachFrames = 24;
constexpr int kReactionFrames = 15;
constexpr int kLookFrames = 30;
/// Places are told apart by eye this far, and a wisp is seen as close within this much of a pearl's rim.
constexpr int kJudgedTo = 40;
constexpr float kCloseWisp = 60;
/// How far from a wisp the player would rather not start.
constexpr float kWispBerth = 40;

class LakePearls : public MiniGameFixture {
protected:
    static StateMGFiller& Filler() { return CurrentScene<StateMGFiller>(); }
    /// The game's own, also while the complete screen lies over it.
    static TString Plaque(const StateMGFiller& game)
    {
        const auto* const plaque = game.GetRootContainer().FindChildByName<Core::Text>("instructions");
        return plaque ? plaque->GetLabel() : TString("(no plaque)");
    }

    /// How free the place looks: room to the sides, the pearls and the wisps, and lower is better, since a
    /// pearl laid on the pile stays where it was grown.
    static float LooksFree(TVec2 point)
    {
        const PlayableArea& field = Filler().GetPlayableArea();
        float room =
            std::min({point.x - static_cast<float>(field.x1), static_cast<float>(field.x2) - point.x,
                      point.y - static_cast<float>(field.y1), static_cast<float>(field.y2) - point.y});
        for (const Weight* const pearl : Filler().GetWeights()) {
            const Disc disc = pearl->GetDisc();
            room = std::min(room, Distance(point, disc.centre) - static_cast<float>(disc.width) / 2);
        }
        for (const Bullet* const wisp : Filler().GetBullets()) {
            room = std::min(room, Distance(point, wisp->GetPosition()) - kWispBerth);
        }
        constexpr float kLowerIsBetter = 0.05f;
        return room + kLowerIsBetter * point.y;
    }

    static TPoint ChoosePlace()
    {
        const PlayableArea& field = Filler().GetPlayableArea();
        TPoint best{field.x1 + kJudgedTo / 2, field.y1 + kJudgedTo / 2};
        for (int y = field.y1 + kJudgedTo / 2; y < field.y2; y += kJudgedTo) {
            for (int x = field.x1 + kJudgedTo / 2; x < field.x2; x += kJudgedTo) {
                if (LooksFree(ToVec2({x, y})) > LooksFree(ToVec2(best))) {
                    best = {x, y};
                }
            }
        }
        return best;
    }

    static bool WispComesClose(const Weight& pearl)
    {
        const Disc disc = pearl.GetDisc();
        const auto close = [&](const Bullet* wisp) {
            const float rims = static_cast<float>(disc.width + wisp->GetGlobalBounds().Width()) / 2;
            return Distance(wisp->GetPosition(), disc.centre) - rims < kCloseWisp;
        };
        return std::ranges::any_of(Filler().GetBullets(), close);
    }

    /// Grows one pearl as a careful player does: the tank has moved on by the time the pointer is where they
    /// chose, and they let go a reaction after a wisp comes close, if the pearl has not stopped by then.
    void GrowPearlCarefully()
    {
        const TPoint place = ChoosePlace();
        Step(kReachFrames);
        MouseMove(place);
        MouseDown(place);
        Step();
        const std::vector<Weight*> pearls = Filler().GetWeights();
        const Core::ObjectRef<Weight> pearl(pearls.empty() ? nullptr : pearls.back());
        std::vector<bool> seenClose;
        while (pearl && pearl->IsGrowing()) {
            seenClose.push_back(WispComesClose(*pearl));
            if (seenClose.size() > kReactionFrames && seenClose[seenClose.size() - 1 - kReactionFrames]) {
                break;
            }
            Step();
        }
        MouseUp(place);
        Step(kLookFrames);
    }

    /// Starts a pearl right on the wisp, which breaks it at once.
    void PressOnTheWisp()
    {
        const TPoint onTheWisp = ToPoint(Filler().GetBullets().front()->GetPosition());
        MouseMove(onTheWisp);
        MouseDown(onTheWisp);
        Step();
        MouseUp(onTheWisp);
    }
};

TEST_F(LakePearls, ACarefulPlayerFillsTheShippedTankWithPressesAndWins)
{
    for (const int seed : {1, 2, 3}) {
        // The wisps' throws follow the game's generator, whatever ran before.
        Game().GetRandom().Seed(seed);
        const auto& game = OpenGame<StateMGFiller>("filler");
        Step(30);
        if (seed == 1) {
            Photograph("mg_filler");
        }
        while (!IsInState(kComplete) && game.GetTally().Remaining(game.GetWeights().size()) > 0) {
            GrowPearlCarefully();
            if (seed == 1 && game.GetWeights().size() == 5) {
                Photograph("mg_filler_half");
            }
        }
        Step(30);
        ASSERT_TRUE(game.GetTally().IsWon())
            << "seed " << seed << ": filled " << game.GetTally().GetFilled() << " of "
            << game.GetTally().GetGoal() << ", " << game.GetTally().GetDestroyed() << " pearls burst";
        EXPECT_EQ(game.GetRootContainer().FindChildByName<Core::Text>("areaText")->GetLabel(), "You Rule!");
        if (seed == 1) {
            Photograph("mg_filler_solved");
        }
        FinishGame();
    }
}

// Without balls or gravity, so that the discs stay where they stop.
constexpr const char* kStillField = R"({
    id = "filler", type = "StateMGFiller", maxWeightNumber = 4, growfactor = 0.5, areaGoal = 90,
    x1PlayableArea = 100, y1PlayableArea = 100, x2PlayableArea = 900, y2PlayableArea = 600 })";

TEST_F(LakePearls, APearlStopsWhenLetGoFullGrownAtASideOrAgainstAnother)
{
    OpenCustomGame<StateMGFiller>(kStillField);
    const auto newest = [] { return Filler().GetWeights().back(); };
    Click(300, 300);
    Step();
    EXPECT_FALSE(newest()->IsGrowing());
    EXPECT_NEAR(newest()->GetScale().x, Weight::kStartScale, 0.02);
    const float smallest = Filler().GetTally().GetFilled();
    EXPECT_FLOAT_EQ(smallest, DiscArea(newest()->GetGlobalWidth()) * 100 / (800 * 500));

    MouseMove({500, 350});
    MouseDown({500, 350});
    StepTime(1800);
    EXPECT_TRUE(newest()->IsGrowing());
    StepTime(200);
    EXPECT_FALSE(newest()->IsGrowing());
    EXPECT_LE(newest()->GetScale().x, 1);
    EXPECT_GT(newest()->GetScale().x, 0.95);
    MouseUp({500, 350});
    const Disc full = newest()->GetDisc();

    MouseMove({650, 350});
    MouseDown({650, 350});
    ASSERT_TRUE(StepUntil([&] { return !newest()->IsGrowing(); }));
    MouseUp({650, 350});
    const Disc beside = newest()->GetDisc();
    const int touching = full.width / 2 + beside.width / 2; // radii are whole pixels
    EXPECT_NEAR(Distance(beside.centre, full.centre), touching, 0.5);

    MouseMove({880, 550});
    MouseDown({880, 550});
    ASSERT_TRUE(StepUntil([&] { return !newest()->IsGrowing(); }));
    EXPECT_LT(newest()->GetGlobalWidth(), 60);
    EXPECT_EQ(newest()->GetPosition(), (TVec2{880, 550}));
    MouseUp({880, 550});
    EXPECT_FALSE(IsInState(kComplete));
}

TEST_F(LakePearls, RefusesPressesOutsideOnAPearlAndBeyondTheAllowance)
{
    OpenCustomGame<StateMGFiller>(R"({
        id = "filler", type = "StateMGFiller", maxWeightNumber = 3, bulletNumber = 1, growfactor = 0.5,
        areaGoal = 90, x1PlayableArea = 20, y1PlayableArea = 20, x2PlayableArea = 1000, y2PlayableArea = 740 })");
    const auto counter = [] { return Find<Core::Text>("counterText").GetLabel(); };
    EXPECT_EQ(counter(), "3");
    EXPECT_FALSE(Game().OnMouseDown({10, 10}));
    Game().OnMouseUp({10, 10});
    Click(800, 600);
    Step();
    const TPoint onIt = ToPoint(Filler().GetWeights().front()->GetPosition());
    EXPECT_FALSE(Game().OnMouseDown(onIt));
    EXPECT_EQ(Filler().GetWeights().size(), 1u);

    const TPoint onTheBall = ToPoint(Filler().GetBullets().front()->GetPosition());
    MouseMove(onTheBall);
    MouseDown(onTheBall);
    Step();
    EXPECT_EQ(Filler().GetTally().GetDestroyed(), 1);
    EXPECT_EQ(Filler().GetWeights().size(), 1u);
    MouseUp(onTheBall);
    EXPECT_EQ(counter(), "1");

    Click(200, 600);
    EXPECT_EQ(counter(), "0");
    EXPECT_TRUE(Game().OnMouseDown({500, 650}));
    Game().OnMouseUp({500, 650});
    EXPECT_EQ(Filler().GetWeights().size(), 2u);
}

/// A field with a wisp and no gravity, where `allowance` pearls may be started.
TString OneWispField(int allowance, float goal)
{
    return TString::Format(R"({
        id = "filler", type = "StateMGFiller", maxWeightNumber = %d, bulletNumber = 1, growfactor = 0.5,
        areaGoal = %f, x1PlayableArea = 20, y1PlayableArea = 20, x2PlayableArea = 1000, y2PlayableArea = 740 })",
                           allowance, goal);
}

TEST_F(LakePearls, APearlThatAWispTouchesIsSeenToBurstWhereItWas)
{
    const auto& game = OpenCustomGame<StateMGFiller>(OneWispField(3, 90));
    const TVec2 where = game.GetBullets().front()->GetPosition();
    PressOnTheWisp();
    ASSERT_EQ(game.GetTally().GetDestroyed(), 1);
    auto* const burst = TryFind("pearlBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->IsVisibleInHierarchy());
    const TRect bounds = burst->GetGlobalBounds();
    // However small the pearl was, its burst is big enough to see.
    EXPECT_GE(bounds.Width(), 60);
    EXPECT_NEAR(bounds.left + bounds.Width() / 2.0f, where.x, 9);
    EXPECT_NEAR(bounds.top + bounds.Height() / 2.0f, where.y, 9);
    Photograph("mg_filler_burst");
    const Image shown = Screenshot();
    burst->SetVisible(false);
    Draw();
    const Image hidden = Screenshot();
    burst->SetVisible(true);
    int changed = 0;
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            const size_t at = static_cast<size_t>(y * shown.width + x);
            changed += shown.pixels[at].value != hidden.pixels[at].value ? 1 : 0;
        }
    }
    EXPECT_GT(changed, bounds.Width() * bounds.Height() / 10);

    // Its frames move on as they are drawn.
    EXPECT_TRUE(StepUntil(
        [this] {
            Draw();
            return TryFind("pearlBurst") == nullptr;
        },
        1000));
}

TEST_F(LakePearls, ThePlaqueSaysWhenThePearlsAreSpentAndHowToGoOn)
{
    constexpr const char* kSpent =
        "The pearls are spent before the tank is full: press Restart to try again.";
    struct Case {
        const char* what;
        int allowance;
        float goal;
        bool lastBursts;
        bool spent;
    };
    // Each opens over the one before; the one that ends goes first, and so back to the room.
    for (const Case& test : {Case{"the last reaching the goal", 1, 0, false, false},
                             Case{"the last laid short of the goal", 2, 90, false, true},
                             Case{"the last burst", 2, 90, true, true}}) {
        const auto& game = OpenCustomGame<StateMGFiller>(OneWispField(test.allowance, test.goal));
        const TString instructions = Plaque(game);
        for (int pearl = 1; pearl < test.allowance; ++pearl) {
            Click(100 + 200 * pearl, 600);
        }
        EXPECT_EQ(Plaque(game), instructions) << test.what;
        if (test.lastBursts) {
            PressOnTheWisp();
        } else {
            Click(500, 200);
        }
        Step();
        EXPECT_EQ(Plaque(game), test.spent ? kSpent : instructions.Str()) << test.what;
        EXPECT_EQ(IsInState(kComplete), !test.spent) << test.what;
        if (test.spent) {
            Photograph("mg_filler_spent");
            ClickOn("btn_restart");
            WaitForState("mg_filler");
            EXPECT_EQ(Plaque(Filler()), instructions) << test.what;
        } else {
            FinishGame();
        }
    }
}

TEST_F(LakePearls, SurvivesLeavingOrRestartingWhilePearlsGrowAndFallAndCanBeSkipped)
{
    OpenGame<StateMGFiller>("filler");
    Click(200, 200);
    MouseMove({400, 200});
    MouseDown({400, 200});
    Step(5);
    ASSERT_TRUE(Filler().GetWeights().back()->IsGrowing());
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");
    MouseUp({400, 200});

    OpenGame<StateMGFiller>("filler");
    EXPECT_TRUE(Filler().GetWeights().empty());
    Click(300, 300);
    Step(20);
    ClickOn("btn_restart");
    WaitForState("mg_filler");
    EXPECT_TRUE(Filler().GetWeights().empty());
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
