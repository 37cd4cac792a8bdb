#include "minigames/spell/discturns.h"
#include "minigames/spell/spelldisc.h"
#include "minigames/spell/statemgspell.h"
#include "tests/minigames/minigamefixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace ZKT::Test {
namespace {

using Spell::SpellDisc;
using Spell::StateMGSpell;

/// A point on each disc of the shipped level, from the outside in, which its turns do not move.
const struct {
    const char* name;
    TPoint point;
} kShippedDiscs[] = {
    {"disc_outer", {512, 170}},
    {"disc_middle", {512, 227}},
    {"disc_inner", {512, 280}},
    {"disc_centre", {512, 372}},
};

constexpr const char* kTurnSound = "audio/fx/fx_core_popup_hurry_up.ogg";

constexpr TPoint kSeal{512, 372};
constexpr TPoint kAsideOfTheSeal{300, 650};

/// Where the brass of the carving is read about each join between two pieces of the seal, from the plate
/// inwards: the radius of the join, and two circles on each side of it within that side's picture, clear of
/// the rims.
const struct {
    double join, outsideFar, outsideNear, insideNear, insideFar;
} kJoins[] = {
    {231, 245, 238, 224, 218},
    {172, 186, 180, 163, 158},
    {118, 132, 126, 109, 104},
    {66, 80, 74, 57, 51},
};

/// Brass and its shades, which the stone, the ink and the wine of the middle stone are not.
bool IsBrass(TColor32 pixel)
{
    return pixel.GetRed() - pixel.GetBlue() > 50 && pixel.GetGreen() - pixel.GetBlue() > 25;
}

/// The middles of the brass stretches of the circle of that radius about the seal, in degrees.
std::vector<double> BrassAround(const Image& screen, double radius)
{
    constexpr int kSamples = 1440;
    std::vector<bool> brass(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        const double angle = 2 * std::numbers::pi * i / kSamples;
        brass[i] =
            IsBrass(screen.View().At(static_cast<int>(std::lround(kSeal.x + radius * std::cos(angle))),
                                     static_cast<int>(std::lround(kSeal.y + radius * std::sin(angle)))));
    }
    std::vector<double> middles;
    const auto start = std::ranges::find(brass, false) - brass.begin();
    // Walks once round from a plain sample, so that a stretch over the starting angle is one stretch.
    for (int i = 0; start < kSamples && i < kSamples;) {
        const int first = static_cast<int>((start + i) % kSamples);
        int length = 0;
        for (; i < kSamples && brass[(start + i) % kSamples]; ++i) {
            ++length;
        }
        if (length == 0) {
            ++i;
        } else {
            middles.push_back(std::fmod((first + length / 2.0) * 360.0 / kSamples, 360.0));
        }
    }
    return middles;
}

double DegreesApart(double first, double second)
{
    return std::fabs(std::remainder(first - second, 360.0));
}

/// Where the lines that cross the near circle would cross the join, each drawn on straight from the far
/// circle (or square across, when it does not reach that far).
std::vector<double> LinesReaching(const Image& screen, double join, double near, double far)
{
    const std::vector<double> beyond = BrassAround(screen, far);
    std::vector<double> reaching;
    for (double angle : BrassAround(screen, near)) {
        double from = angle;
        double nearest = 12;
        for (double other : beyond) {
            if (DegreesApart(other, angle) < nearest) {
                from = other;
                nearest = DegreesApart(other, angle);
            }
        }
        reaching.push_back(angle + std::remainder(angle - from, 360.0) * (join - near) / (near - far));
    }
    return reaching;
}

/// The share of the carving's lines that reach the join from either side and go on from the other, where
/// they were heading, within a few pixels: the smaller of the two sides' shares, and 1 where no line comes to
/// the join at all.
double ShareRunningOn(const Image& screen, int join)
{
    const auto& edges = kJoins[join];
    const std::vector<double> outer = LinesReaching(screen, edges.join, edges.outsideNear, edges.outsideFar);
    const std::vector<double> inner = LinesReaching(screen, edges.join, edges.insideNear, edges.insideFar);
    const double tolerance = 6.0 / edges.join * 180 / std::numbers::pi;
    const auto shareGoingOn = [tolerance](const std::vector<double>& lines,
                                          const std::vector<double>& others) {
        if (lines.empty()) {
            return others.empty() ? 1.0 : 0.0;
        }
        const auto goOn = std::ranges::count_if(lines, [&](double angle) {
            return std::ranges::any_of(others,
                                       [&](double other) { return DegreesApart(angle, other) <= tolerance; });
        });
        return static_cast<double>(goOn) / static_cast<double>(lines.size());
    };
    return std::min(shareGoingOn(outer, inner), shareGoingOn(inner, outer));
}

class SpellDiscs : public MiniGameFixture {
protected:
    static int DegreesOf(const char* disc) { return Find<SpellDisc>(disc).GetDegrees(); }

    void TurnIntoPlace(const char* disc, TPoint point)
    {
        for (int click = 0; click < 16 && DegreesOf(disc) != 0; ++click) {
            Click(point);
            Settle();
        }
        ASSERT_EQ(DegreesOf(disc), 0) << disc;
    }

    static bool IsSpellLit() { return IsShown("background_empty") && IsShown("lines_active"); }
};

TEST(DiscTurns, OnlyAWholeTurnEitherWayWrapsToRest)
{
    const struct {
        int degrees, wrapped;
    } cases[] = {{360, 0}, {-360, 0}, {0, 0}, {400, 400}, {720, 720}, {-90, -90}};
    for (const auto& [degrees, wrapped] : cases) {
        EXPECT_EQ(Spell::WrapFullTurn(degrees), wrapped) << degrees;
    }
    EXPECT_TRUE(Spell::AreAllAtRest(std::vector<int>{}));
    EXPECT_FALSE(Spell::AreAllAtRest(std::vector<int>{0, 360}));
}

TEST_F(SpellDiscs, TheShippedLevelIsSolvedByClicksAndEndsWithItsReward)
{
    OpenGame<StateMGSpell>("spell");
    Photograph("mg_spell");
    for (const auto& [disc, point] : kShippedDiscs) {
        EXPECT_FALSE(IsRewardOffered());
        TurnIntoPlace(disc, point);
    }
    // The last disc came round at its last click, and the spell is whole from the next move on.
    EXPECT_FALSE(IsSpellLit());
    MouseMove({300, 650});
    Settle();
    EXPECT_TRUE(IsSpellLit());
    EXPECT_TRUE(IsShown("discTextureActive"));
    EXPECT_TRUE(Game().GetCondition("spell_minigame_finish"));
    EXPECT_TRUE(Game().GetCondition("spell_seal_lit"));

    StepTime(2000);
    Photograph("mg_spell_solved");
    ASSERT_TRUE(IsRewardOffered());
    for (const auto& [disc, point] : kShippedDiscs) {
        EXPECT_FALSE(FindOfferedReward()->HitTestObject(Find(disc))) << disc << " stays in sight";
    }
    Click(kShippedDiscs[0].point);
    EXPECT_EQ(DegreesOf(kShippedDiscs[0].name), 0);
    CollectReward();
    FinishGame();
}

TEST_F(SpellDiscs, EachRingsCarvingRunsOnIntoItsNeighboursAtItsRightTurnOnly)
{
    // Each ring is turned through all its turns with its neighbours in place; another ring stays out, so that
    // the spell is never lit.
    const struct {
        int ring, keptOut;
    } cases[] = {{0, 3}, {1, 3}, {2, 0}, {3, 0}};
    OpenGame<StateMGSpell>("spell");
    for (const auto& [ring, keptOut] : cases) {
        const auto& [disc, point] = kShippedDiscs[ring];
        if (DegreesOf(kShippedDiscs[keptOut].name) == 0) {
            Click(kShippedDiscs[keptOut].point);
        }
        for (int neighbour : {ring - 1, ring + 1}) {
            if (neighbour >= 0 && neighbour < 4) {
                TurnIntoPlace(kShippedDiscs[neighbour].name, kShippedDiscs[neighbour].point);
            }
        }
        const int turns = 360 / std::abs(Find<SpellDisc>(disc).GetStep());
        std::string wholeAt;
        std::ostringstream shares;
        for (int turn = 0; turn < turns; ++turn) {
            MouseMove(kAsideOfTheSeal);
            Settle();
            Draw();
            const Image screen = Screenshot();
            // The plate lies outside the outer ring, and the middle stone has nothing inside it. Where half
            // the lines of each join go on, the eye takes the ring for whole.
            const double share =
                std::min(ShareRunningOn(screen, ring), ring == 3 ? 1.0 : ShareRunningOn(screen, ring + 1));
            const bool whole = share >= 0.5;
            shares << " " << DegreesOf(disc) << ": " << share;
            if (whole) {
                wholeAt += " " + std::to_string(DegreesOf(disc));
            }
            if (whole != (DegreesOf(disc) == 0)) {
                SaveScreenshot(std::string(disc) + "_at_" + std::to_string(DegreesOf(disc)));
            }
            Click(point);
        }
        EXPECT_EQ(wholeAt, " 0") << disc << " reads whole at these turns; the share of its lines that go on:"
                                 << shares.str();
    }
    EXPECT_FALSE(Game().GetCondition("spell_minigame_finish"));
}

TEST_F(SpellDiscs, ClicksBesideTheDiscsTurnNothingAndTheHoverFollowsThePointer)
{
    OpenGame<StateMGSpell>("spell");
    Click(512, 126);
    Click(250, 372);
    Settle();
    EXPECT_EQ(DegreesOf("disc_outer"), 90);

    EXPECT_FALSE(Sounds().Contains(kTurnSound));

    Click(kShippedDiscs[1].point);
    EXPECT_TRUE(Sounds().Contains(kTurnSound));
    Settle();
    EXPECT_EQ(DegreesOf("disc_outer"), 90);
    EXPECT_EQ(DegreesOf("disc_middle"), -180);

    auto& outer = Find<SpellDisc>("disc_outer");
    MouseMove(kShippedDiscs[0].point);
    Step();
    EXPECT_TRUE(outer.FindChildByName("discTextureMouseOver")->IsVisible());
    MouseMove(kShippedDiscs[1].point);
    Step();
    EXPECT_FALSE(outer.FindChildByName("discTextureMouseOver")->IsVisible());
    EXPECT_TRUE(outer.FindChildByName("discTexture")->IsVisible());
}

TEST_F(SpellDiscs, ASkipLightsTheSpellAndOffersTheReward)
{
    OpenGame<StateMGSpell>("spell");
    ClickSkip();
    EXPECT_TRUE(IsSpellLit());
    EXPECT_TRUE(Game().GetCondition("spell_minigame_finish"));
    CollectReward();
    FinishGame();
}

TEST_F(SpellDiscs, ASolvedSpellOpensLitWithItsRewardAndTurnsNoMore)
{
    RunLua("ResetPuzzleProgress(); AddCondition('spell_minigame_finish')");
    RunLua("PushIntoTopNavLevel(MiniGame.ScriptOf('spell'))");
    WaitForState("mg_spell");
    EXPECT_TRUE(IsSpellLit());
    EXPECT_FALSE(Sounds().Contains("audio/fx/fx_anm_magic_disks.ogg")) << "no sound for a spell lit before";
    EXPECT_TRUE(IsRewardOffered());
    Click(kShippedDiscs[0].point);
    Settle();
    EXPECT_EQ(DegreesOf("disc_outer"), 90);
    CollectReward();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
