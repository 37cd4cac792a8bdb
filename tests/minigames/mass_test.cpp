#include "core/foundation/random.h"
#include "framework/display/text.h"
#include "minigames/mass/balance.h"
#include "minigames/mass/scale.h"
#include "minigames/mass/statemgmass.h"
#include "tests/minigames/minigamefixture.h"

#include <cmath>

namespace ZKT::Test {
namespace {

using Mass::Scale;
using Mass::StateMGMass;
using Mass::TrayWeight;
using Mass::Weight;

constexpr float kConversion = 10; // as the shipped level has it
constexpr float kGrowthPerFrame = 0.5f * 0.016f;

/// The xs after settling, by id.
std::vector<float> Settled(std::vector<TrayWeight> weights, size_t added, int trayWidth)
{
    Mass::Settle(weights, added, trayWidth);
    std::vector<float> xs(weights.size());
    for (const TrayWeight& weight : weights) {
        xs[weight.id] = weight.target.value_or(weight.x);
    }
    return xs;
}

class Scales : public MiniGameFixture {
protected:
    static Scale& ScaleNamed(const TString& name) { return Find<Scale>(name); }
    static StateMGMass& TheGame() { return CurrentScene<StateMGMass>(); }

    static Weight* NewestWeight()
    {
        const auto growing = TheGame().GetMainContainer()->GetChildrenOfKind<Weight>();
        return growing.empty() ? nullptr : growing.back();
    }

    /// Presses above the scale's pan, holds the button until the weight has that size, and lets it fall.
    void DropWeight(const Scale& scale, float size)
    {
        const TPoint above = ToPoint(scale.GetPosition() + TVec2{100, -110});
        MouseMove(above);
        MouseDown(above);
        const Weight* const weight = NewestWeight();
        ASSERT_TRUE(weight && weight->IsGrowing());
        while (weight->GetSize() + kGrowthPerFrame / 2 < size) {
            Step();
        }
        MouseUp(above);
        ASSERT_TRUE(StepUntil([weight] { return !weight->IsFalling(); }, 5000));
        StepTime(1000);
    }
};

TEST(ScalesTray, ANewWeightPushesItsNeighboursApartOrIsPushedBackFromTheEdge)
{
    const struct {
        std::vector<TrayWeight> weights;
        std::vector<float> xs;
    } cases[] = {
        // Nothing in the way.
        {{{0, 100, 20, 20}, {1, 40, 20, 20}}, {100, 40}},
        // Both neighbours make room.
        {{{0, 100, 20, 20}, {1, 80, 20, 20}, {2, 90, 20, 20}}, {110, 70, 90}},
        // A neighbour at the right end cannot move; the others stay and the new one moves back.
        {{{0, 190, 20, 20}, {1, 185, 20, 20}}, {190, 170}},
        // The new weight itself sticks out.
        {{{0, 5, 20, 20}}, {10}},
    };
    for (const auto& [weights, xs] : cases) {
        const size_t added = weights.size() - 1;
        EXPECT_EQ(Settled(weights, added, 200), xs) << weights.size();
    }
    // More than the tray can hold settles too, overlapping.
    std::vector<TrayWeight> crowded;
    for (size_t id = 0; id < 8; ++id) {
        crowded.push_back({id, 50, 40, 40});
    }
    Mass::Settle(crowded, 7, 100);
    EXPECT_EQ(crowded.size(), 8u);
}

TEST(ScalesVerdict, TakesTheHeaviestAgainstTheLightest)
{
    const std::vector<float> close{3.0f, 2.5f};
    EXPECT_EQ(Mass::Verdict(close, 1.0f), "good, the max diference is 1.00, your diference is 0.50");
    const std::vector<float> apart{3.0f, 2.0f};
    EXPECT_EQ(Mass::Verdict(apart, 1.0f), "looser, the max diference is 1.00, your diference is 1.00");
    EXPECT_EQ(Mass::Spread(std::vector<float>{1, 1, 1}), 0);
    EXPECT_EQ(Mass::Spread(std::vector<float>{2, 5, 3}), 3);
    TRandom random;
    for (int draw = 0; draw < 200; ++draw) {
        const float size = Mass::RandomStartSize(random);
        EXPECT_TRUE(size >= 0.25f && size <= 1.0f) << size;
    }
}

TEST_F(Scales, TheShippedLevelIsBalancedByPressesAndEndsWithDone)
{
    auto& game = OpenGame<StateMGMass>("mass");
    StepTime(3000);
    Photograph("mg_mass");
    ASSERT_NE(game.GetCounterText(), nullptr);
    EXPECT_FALSE(
        game.GetCounterText()->GetGlobalBounds().Overlaps(Find<Core::Text>("title").GetGlobalBounds()));
    Scale& left = ScaleNamed("left_scale");
    Scale& right = ScaleNamed("right_scale");
    ASSERT_GT(left.GetTotal(), 0);
    ASSERT_GT(right.GetTotal(), 0);
    EXPECT_EQ(game.GetWeightsLeft(), 6);

    // Three of the smallest on the heavier side, then three on the lighter that make up the rest.
    const bool leftHeavier = left.GetTotal() > right.GetTotal();
    Scale& heavier = leftHeavier ? left : right;
    Scale& lighter = leftHeavier ? right : left;
    for (int count = 0; count < 3; ++count) {
        DropWeight(heavier, Weight::kStartSize);
    }
    for (int left = 3; left > 0; --left) {
        const float missing =
            (heavier.GetTotal() - lighter.GetTotal()) / kConversion / static_cast<float>(left);
        DropWeight(lighter, std::clamp(missing, Weight::kStartSize, 1.0f));
    }
    EXPECT_EQ(game.GetWeightsLeft(), 0);
    EXPECT_LT(std::abs(heavier.GetTotal() - lighter.GetTotal()), 0.5f);
    EXPECT_EQ(game.GetResultText(), nullptr);
    Click(300, 300);
    ASSERT_NE(game.GetResultText(), nullptr);
    EXPECT_TRUE(game.GetResultText()->GetLabel().StartsWith("good, "));
    StepTime(500);
    Photograph("mg_mass_result");
    EXPECT_TRUE(game.IsSolved());
    ClickOn("btn_done");
    EXPECT_EQ(EndingTitle(), "Puzzle Finished");
    FinishGame();
}

TEST_F(Scales, APressOnDoneSpendsNoWeight)
{
    auto& game = OpenGame<StateMGMass>("mass");
    StepTime(3000);
    const Core::DisplayObject& done = Find("btn_done");
    // Done stands above the right pan, where a press anywhere else would start a weight.
    EXPECT_LT(
        std::abs(done.GetGlobalBounds().Centre().x - ScaleNamed("right_scale").GetGlobalBounds().Centre().x),
        100);
    MouseMove(PointOn(done));
    MouseDown(PointOn(done));
    EXPECT_EQ(game.GetWeightsLeft(), 6);
    EXPECT_EQ(NewestWeight(), nullptr);
    EXPECT_EQ(game.GetCounterText()->GetLabel(), "6");
    MouseUp(PointOn(done));
    EXPECT_EQ(EndingTitle(), "Puzzle Set Aside");
    FinishGame();
}

TEST_F(Scales, ALandingSinksItsScaleAndRaisesTheOther)
{
    const TString kScale =
        R"(MassScale{ name = "%s", transformMatrix = { x = %d, y = 400 }, commonSpeed = 100,
        displacementFactor = 40, UI.Picture{ name = "scale", image = "level/minigames/mass/pan", x = 100 } })";
    OpenCustomGame(R"({ id = "mass", type = "StateMGMass", maxWeightNumber = 2, weightConversionFactor = 4,
        gravitySpeed = 200, growfactor = 0.5, )" +
                   TString::Format(kScale.Str(), "one", 200) + ", " +
                   TString::Format(kScale.Str(), "two", 600) + "}");
    Scale& one = ScaleNamed("one");
    Scale& two = ScaleNamed("two");
    DropWeight(one, Weight::kStartSize);
    EXPECT_FLOAT_EQ(one.GetTotal(), 1.0f);
    EXPECT_NEAR(one.GetPosition().y, 410, 0.5);
    EXPECT_NEAR(two.GetPosition().y, 390, 0.5);

    // Held long enough, a weight falls by itself at full size.
    const TPoint above = ToPoint(two.GetPosition() + TVec2{100, -110});
    MouseMove(above);
    MouseDown(above);
    StepTime(2000);
    EXPECT_FALSE(NewestWeight() && NewestWeight()->IsGrowing());
    MouseUp(above);
    StepTime(2000);
    const float size = two.GetTotal() / 4;
    EXPECT_GT(size, 0.99f);
    EXPECT_NEAR(two.GetPosition().y, 390 + 40 * size, 0.5);
    EXPECT_NEAR(one.GetPosition().y, 410 - 40 * size, 0.5);
    EXPECT_EQ(TheGame().GetResultText(), nullptr);
    Click(100, 300);
    EXPECT_NE(TheGame().GetResultText(), nullptr);
}

TEST_F(Scales, WithoutWeightsTheFirstPressJudgesAndTheGameCanBeSkippedOrLeftMidFall)
{
    OpenCustomGame(R"({ id = "mass", type = "StateMGMass", MassScale{ name = "bare" } })");
    EXPECT_TRUE(LogContains("named \"scale\""));
    ClearLog();
    Click(500, 300);
    ASSERT_NE(TheGame().GetResultText(), nullptr);
    // Nothing on the scales is no difference, but none is accepted either.
    EXPECT_TRUE(TheGame().GetResultText()->GetLabel().StartsWith("looser, "));
    LeaveGame();

    OpenGame("mass");
    const TPoint above{655, 200};
    MouseMove(above);
    MouseDown(above);
    StepTime(200);
    MouseUp(above);
    Step(3);
    ASSERT_TRUE(NewestWeight() && NewestWeight()->IsFalling());
    RunLua("MiniGame.Leave()");
    WaitForState("puzzleroom");

    OpenGame("mass");
    ClickSkip();
    FinishGame();
}

} // namespace
} // namespace ZKT::Test
