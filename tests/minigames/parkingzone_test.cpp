#include "core/foundation/platform.h"
#include "core/foundation/random.h"
#include "minigames/parkingzone/parkingzonepieces.h"
#include "minigames/parkingzone/statemgparkingzone.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>

namespace ZKT::Test {
namespace {

using ParkingZone::ParkingLot;
using ParkingZone::ParkingZoneBeetle;
using ParkingZone::ParkingZoneHolderGlow;
using ParkingZone::StateMGParkingZone;

constexpr int kNone = ParkingLot::kNone;
const char* const kShippedColours[] = {"wine", "amber", "leaf", "teal", "sapphire", "plum"};

/// The beetles to click, in order, for the shortest way to put the lot in order.
std::vector<int> Solve(const ParkingLot& start)
{
    const auto key = [](const ParkingLot& lot) {
        std::vector<int> places;
        for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
            places.push_back(lot.GetHolderOf(beetle));
        }
        return places;
    };
    std::map<std::vector<int>, std::vector<int>> clicksTo{{key(start), {}}};
    std::deque<ParkingLot> open{start};
    while (!open.empty()) {
        const ParkingLot lot = open.front();
        open.pop_front();
        std::vector<int> clicks = clicksTo[key(lot)];
        if (lot.IsSolved()) {
            return clicks;
        }
        for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
            const int target = lot.FindFreeNeighbour(lot.GetHolderOf(beetle));
            if (target == kNone) {
                continue;
            }
            ParkingLot next = lot;
            next.Move(beetle, target);
            if (clicksTo.emplace(key(next), clicks).second) {
                clicksTo[key(next)].push_back(beetle);
                open.push_back(next);
            }
        }
    }
    return {};
}

class ParkingZoneGame : public MiniGameFixture {
protected:
    void ClickBeetle(const StateMGParkingZone& game, int beetle)
    {
        ClickOn(*game.GetBeetle(beetle));
        if (!StepUntil([&] { return !game.IsBusy() || game.IsSolved(); })) {
            throw std::runtime_error("The beetles do not come to rest");
        }
    }

    /// A beetle that may move, and one that may not.
    static std::pair<int, int> MovableAndStuck(const StateMGParkingZone& game)
    {
        const ParkingLot& lot = game.GetLot();
        int movable = kNone;
        int stuck = kNone;
        for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
            (lot.HasFreeNeighbour(lot.GetHolderOf(beetle)) ? movable : stuck) = beetle;
        }
        return {movable, stuck};
    }
};

TEST(ParkingLot, ABeetleGoesToTheFirstFreeEndOfItsHoldersPaths)
{
    ParkingLot lot;
    const int a = lot.AddHolder("a", true);
    const int b = lot.AddHolder("b", false);
    const int c = lot.AddHolder("c", false);
    const int d = lot.AddHolder("d", true);
    EXPECT_EQ(lot.AddHolder("a", false), 4);
    EXPECT_EQ(lot.FindHolderByColor("a"), a) << "the first of a colour";
    EXPECT_EQ(lot.FindHolderByColor("e"), kNone);

    lot.AddPath(d, a);
    lot.AddPath(c, a);
    lot.AddPath(b, c);
    EXPECT_EQ(lot.FindFreeNeighbour(a), c) << "the second path leads to the first free holder";
    EXPECT_EQ(lot.FindFreeNeighbour(b), c) << "a destination before an origin";
    EXPECT_EQ(lot.FindFreeNeighbour(d), kNone);
    lot.AddPath(kNone, d);
    EXPECT_FALSE(lot.HasFreeNeighbour(d)) << "a path with a missing end";

    const int beetle = lot.AddBeetle("c", a);
    EXPECT_FALSE(lot.IsSolved());
    lot.Move(beetle, c);
    EXPECT_FALSE(lot.IsOccupied(a));
    EXPECT_TRUE(lot.IsOccupied(c));
    EXPECT_TRUE(lot.IsSolved());
    EXPECT_EQ(lot.AddBeetle("x", kNone), 1);
    EXPECT_FALSE(lot.IsSolved()) << "a beetle on no holder is not at home";
    EXPECT_TRUE(ParkingLot().IsSolved());
}

TEST_F(ParkingZoneGame, TheShippedLevelIsSolvedByClicksAndEndsWithItsReward)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    Photograph("mg_parkingzone");
    const std::vector<int> clicks = Solve(game.GetLot());
    ASSERT_FALSE(clicks.empty());
    EXPECT_GE(clicks.size(), 6U);

    const auto [movable, stuck] = MovableAndStuck(game);
    ASSERT_NE(stuck, kNone);
    const TVec2 stuckPlace = game.GetBeetle(stuck)->GetPosition();
    ClickBeetle(game, stuck);
    EXPECT_EQ(game.GetBeetle(stuck)->GetPosition(), stuckPlace) << "a beetle without a free neighbour";

    ClickOn(*game.GetBeetle(clicks[0]));
    Step(3);
    EXPECT_TRUE(game.IsBusy());
    EXPECT_TRUE(game.GetBeetle(clicks[0])->IsWalking());
    Photograph("mg_parkingzone_walking");
    ASSERT_TRUE(StepUntil([&] { return !game.IsBusy(); }));
    EXPECT_FALSE(game.GetBeetle(clicks[0])->IsWalking());

    for (size_t index = 1; index < clicks.size(); ++index) {
        EXPECT_FALSE(IsRewardOffered());
        ClickBeetle(game, clicks[index]);
    }
    Step();
    const ParkingLot& lot = game.GetLot();
    EXPECT_TRUE(lot.IsSolved());
    for (const char* const colour : kShippedColours) {
        EXPECT_TRUE(Find<ParkingZoneHolderGlow>(TString("glow_") + colour).IsGlowing()) << colour;
    }
    EXPECT_TRUE(Game().GetCondition(game.GetSceneName() + "finish_parking"));
    Step();
    Photograph("mg_parkingzone_solved");
    const TVec2 resting = game.GetBeetle(movable)->GetPosition();
    ClickOn(*game.GetBeetle(movable));
    StepTime(1000);
    EXPECT_EQ(game.GetBeetle(movable)->GetPosition(), resting) << "a click once the garden is in order";
    CollectReward();
    FinishGame();
}

// A beetle that starts at home has never lit its ring, and would stand dark among the others at the end.
TEST_F(ParkingZoneGame, NoBeetleOfTheShippedGardenStartsAtHome)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        TF50::TPlatform::Instance()->GetRandom().Seed(seed);
        const auto& game = OpenGame<StateMGParkingZone>("parkingzone");
        const ParkingLot& lot = game.GetLot();
        for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
            EXPECT_FALSE(lot.IsHome(beetle))
                << "seed " << seed << ", " << lot.GetColor(lot.GetHolderOf(beetle));
        }
        ASSERT_FALSE(Solve(lot).empty()) << seed;
        LeaveGame();
    }
}

TEST_F(ParkingZoneGame, AClickWhileABeetleWalksIsIgnored)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    const ParkingLot& lot = game.GetLot();
    const int first = Solve(lot).front();
    ClickOn(*game.GetBeetle(first));
    const auto holders = [&] {
        std::vector<int> places;
        for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
            places.push_back(lot.GetHolderOf(beetle));
        }
        return places;
    };
    const std::vector<int> before = holders();
    for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
        ClickOn(*game.GetBeetle(beetle));
    }
    ASSERT_TRUE(StepUntil([&] { return !game.IsBusy(); }));
    std::vector<int> expected = before;
    expected[first] = lot.GetHolderOf(first);
    EXPECT_NE(expected[first], before[first]);
    EXPECT_EQ(holders(), expected) << "only the first click moved a beetle";
}

TEST_F(ParkingZoneGame, AfterAMoveTheBeetlesThatMayMoveFaceTheFreeStoneAndTheOthersStayAsTheyWere)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    const ParkingLot& lot = game.GetLot();
    std::vector<float> before;
    for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
        before.push_back(game.GetBeetle(beetle)->GetRotation());
    }
    const int mover = MovableAndStuck(game).first;
    ASSERT_NE(mover, kNone);
    const TVec2 freed = game.GetBeetle(mover)->GetPosition();
    ClickBeetle(game, mover);

    int turned = 0;
    for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
        const ParkingZoneBeetle& each = *game.GetBeetle(beetle);
        float expected = before[beetle];
        if (lot.HasFreeNeighbour(lot.GetHolderOf(beetle))) {
            const TVec2 way = freed - each.GetPosition();
            expected = std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>;
            ++turned;
        }
        EXPECT_NEAR(std::remainder(each.GetRotation() - expected, 360.0f), 0, 1) << beetle;
    }
    EXPECT_GE(turned, 2);
    EXPECT_LT(turned, lot.CountBeetles());
}

// Every ring is a beetle's home in the beetle's colour; a coloured mark on the middle stone would read as one
// more home, and a green one as the green beetle's. The mark stays, carved in the stone's own grey.
TEST_F(ParkingZoneGame, TheMiddleStoneIsMarkedInNoBeetlesColour)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    const ParkingLot& lot = game.GetLot();
    const int middle = lot.FindHolderByColor("moss");
    ASSERT_NE(middle, kNone);
    // The middle is joined to every stone of the ring, so a beetle standing there can always leave it.
    for (int beetle = 0; beetle < lot.CountBeetles(); ++beetle) {
        if (lot.GetHolderOf(beetle) == middle) {
            ClickBeetle(game, beetle);
        }
    }
    ASSERT_FALSE(lot.IsOccupied(middle));
    Draw();
    const Image screen = Screenshot();
    // The mean colour and brightness of a circle about a stone's middle.
    const auto around = [&](TVec2 centre, double radius) {
        constexpr int kSamples = 360;
        double red = 0, green = 0, blue = 0;
        for (int i = 0; i < kSamples; ++i) {
            const double angle = 2 * std::numbers::pi * i / kSamples;
            const TColor32 pixel =
                screen.View().At(static_cast<int>(std::lround(centre.x + radius * std::cos(angle))),
                                 static_cast<int>(std::lround(centre.y + radius * std::sin(angle))));
            red += pixel.GetRed();
            green += pixel.GetGreen();
            blue += pixel.GetBlue();
        }
        const double channels[] = {red / kSamples, green / kSamples, blue / kSamples};
        const auto [low, high] = std::ranges::minmax(channels);
        return std::pair{high - low, (channels[0] + channels[1] + channels[2]) / 3};
    };
    const TVec2 centre{512, 384};
    const auto [markColour, markBrightness] = around(centre, 18);
    const auto [stoneColour, stoneBrightness] = around(centre, 32);
    EXPECT_LT(markColour, 20) << "the mark is grey, as the stone is";
    EXPECT_LT(markBrightness + 20, stoneBrightness) << "the mark is carved, darker than the stone about it";
    for (const char* const colour : kShippedColours) {
        const TVec2 home = Find<ParkingZoneHolderGlow>(TString("glow_") + colour).GetGlobalPosition();
        EXPECT_GT(around(home, 54).first, markColour + 25) << colour << "'s ring shows its colour";
    }
    SaveScreenshot("mg_parkingzone_middle");
}

TEST_F(ParkingZoneGame, AGlowShowsWhileItsBeetleIsHome)
{
    auto& game = OpenCustomGame<StateMGParkingZone>(R"({ id = "parkingzone", type = "StateMGParkingZone",
        velocityMoveBeetle = 200, velocityTurnBeetle = 100,
        Holder{ color = "a", state = 1, transformMatrix = { x = 300, y = 300 } },
        Holder{ color = "b", transformMatrix = { x = 500, y = 300 } },
        Holder{ color = "c", state = 1, transformMatrix = { x = 700, y = 300 } },
        HolderPath{ originHolderColor = "a", destinationHolderColor = "b" },
        HolderGlow{ name = "glow", color = "b", normalImage = "level/minigames/parkingzone/ring_teal",
                    glowImage = "level/minigames/parkingzone/ring_teal_lit",
                    UI.Picture{ image = "level/minigames/parkingzone/ring_teal" } },
        Beetle{ name = "walker", color = "b", actualParkingColor = "a", transformMatrix = { x = 300, y = 300 },
                UI.Picture{ name = "anim", image = "level/minigames/parkingzone/beetle_teal" } },
        Beetle{ name = "stuck", color = "a", actualParkingColor = "c", transformMatrix = { x = 700, y = 300 },
                UI.Picture{ name = "anim", image = "level/minigames/parkingzone/beetle_wine" } } })");
    const auto& glow = Find<ParkingZoneHolderGlow>("glow");
    ClickBeetle(game, 0);
    EXPECT_TRUE(glow.IsGlowing());
    EXPECT_TRUE(Sounds().Contains("audio/fx/fx_core_popup_hurry_up.ogg")) << "a beetle comes home";
    EXPECT_NEAR(Find("walker").GetRotation(), 180, 0.5) << "it faces the way back";
    ClickBeetle(game, 0);
    EXPECT_FALSE(glow.IsGlowing());
    EXPECT_EQ(Find("walker").GetPosition(), (TVec2{300, 300}));
    EXPECT_FALSE(game.IsSolved());
}

TEST_F(ParkingZoneGame, ASkipLeavesAWalkingBeetleWhereItIsAndLeavingInMidMoveIsSafe)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    const int walker = MovableAndStuck(game).first;
    ClickOn(*game.GetBeetle(walker));
    LeaveGame();

    auto& again = OpenGame<StateMGParkingZone>("parkingzone");
    ASSERT_TRUE(StepUntil([] { return Find("skipThisMinigame").GetAlpha() == 1; }));
    const int mover = MovableAndStuck(again).first;
    ClickOn(*again.GetBeetle(mover));
    Step(2);
    ASSERT_TRUE(again.IsBusy());
    ClickOn("skipThisMinigame");
    const ParkingZoneBeetle& beetle = *again.GetBeetle(mover);
    EXPECT_TRUE(again.IsSolved());
    EXPECT_TRUE(beetle.IsWalking());
    const TVec2 stopped = beetle.GetPosition();
    StepTime(2000);
    EXPECT_EQ(beetle.GetPosition(), stopped);
    EXPECT_FALSE(again.GetLot().IsSolved());
    CollectReward();
    FinishGame();
}

TEST_F(ParkingZoneGame, ASolvedGardenOffersItsRewardAgainAndStaysPlayable)
{
    auto& game = OpenGame<StateMGParkingZone>("parkingzone");
    const TString condition = game.GetSceneName() + "finish_parking";
    LeaveGame();
    Game().AddCondition(condition);
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('parkingzone'))");
    WaitForState("mg_parkingzone");
    auto& again = CurrentScene<StateMGParkingZone>();
    EXPECT_TRUE(IsRewardOffered());
    EXPECT_FALSE(again.IsSolved());
    const int walker = MovableAndStuck(again).first;
    const int from = again.GetLot().GetHolderOf(walker);
    ClickBeetle(again, walker);
    EXPECT_NE(again.GetLot().GetHolderOf(walker), from);
}

TEST_F(ParkingZoneGame, QuickMovesSnapAndLevelFaultsAreReported)
{
    auto& game = OpenCustomGame<StateMGParkingZone>(R"({ id = "parkingzone", type = "StateMGParkingZone",
        Holder{ color = "a", state = 1, transformMatrix = { x = 300, y = 300 } },
        Holder{ color = "b", transformMatrix = { x = 300, y = 300 } },
        Holder{ color = "c", transformMatrix = { x = 600, y = 400 } },
        HolderPath{ originHolderColor = "a", destinationHolderColor = "c" },
        HolderPath{ originHolderColor = "a", destinationHolderColor = "nowhere" },
        HolderGlow{ color = "c", normalImage = "level/minigames/parkingzone/ring_teal",
                    glowImage = "level/minigames/parkingzone/ring_teal_lit" },
        Beetle{ name = "bug", color = "c", actualParkingColor = "a", transformMatrix = { x = 300, y = 300 },
                UI.Picture{ name = "anim", image = "level/minigames/parkingzone/beetle_teal" } } })");
    EXPECT_TRUE(LogContains("\"nowhere\""));
    ClearLog();
    ClickOn("bug");
    Step(3);
    EXPECT_EQ(Find("bug").GetPosition(), (TVec2{600, 400})) << "a move without a duration";
    ASSERT_TRUE(StepUntil([&] { return game.IsSolved(); }));
    // It faces the holder where it would go next.
    EXPECT_NEAR(Find("bug").GetRotation(), -161.565, 0.01) << "a turn without a duration";
    EXPECT_TRUE(LogContains("it has no picture to light"));
    EXPECT_TRUE(Game().GetCondition(game.GetSceneName() + "finish_parking"));
    ClearLog();
}

} // namespace
} // namespace ZKT::Test
