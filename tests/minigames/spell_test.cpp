#include "minigames/spell/discturns.h"
#include "minigames/spell/spelldisc.h"
#include "minigames/spell/statemgspell.h"
#include "tests/minigames/minigamefixture.h"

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
    Click(kShippedDiscs[0].point);
    EXPECT_EQ(DegreesOf(kShippedDiscs[0].name), 0);
    CollectReward();
    FinishGame();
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
