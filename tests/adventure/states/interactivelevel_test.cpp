#include "core/foundation/clock.h"
#include "core/script/script.h"
#include "framework/media/particles.h"
#include "framework/tweening/animator.h"
#include "tests/adventure/levelfixture.h"

namespace ZKT::FreeNavigationLibrary::States {
namespace {

using Core::Tweening::Animator;
using InteractiveLevelTest = Test::LevelFixture;

TEST_F(InteractiveLevelTest, HintsAtAShownTargetWhenThePlayerIdles)
{
    InteractiveLevel& level = OpenHall("Layers{Thing('door_1', 500, 300), Thing('well_1', 700, 300)}");
    InScene("well_1").SetVisible(false);
    level.SetHintParticles(std::make_unique<Core::Particles>("scripts/fx/falling_pink_dust.lua"));
    const Core::Particles& particles = *level.GetHintParticles();
    level.UpdateHintParticles();
    StepTime(17'900);
    level.UpdateHintParticles();
    EXPECT_EQ(particles.GetParent(), nullptr);
    StepTime(200);
    level.UpdateHintParticles();
    EXPECT_EQ(particles.GetParent(), level.GetUIContainer());
    EXPECT_EQ(particles.GetPosition(), (TVec2{500, 300}));

    // A clock started again does not count as a long idle time.
    level.GetHintParticles()->Stop();
    level.GetClock()->Reset();
    StepTime(1'000);
    level.UpdateHintParticles();
    EXPECT_FALSE(particles.IsPlaying());

    WriteAsset("scripts/fx/HojaRoja2.lua", "");
    level.SetHintPosition("w/hall@door_1", {11, 22});
    level.AddInteractionTarget(InScene("door_1"));
    level.ShowHintEffect();
    EXPECT_EQ(level.GetUIContainer()->GetChildren().back()->GetPosition(), (TVec2{11, 22}));
}

TEST_F(InteractiveLevelTest, NeverOffersAgainWhatWasCollected)
{
    Game().AddCondition("_zkt_item_@key");
    Game().EraseCondition("_zkt_item_@stick");
    InteractiveLevel& level = OpenHall("Layers{}, AvailableItems = 'w/things.xml'");
    RunLua("SetVisibleConcreteItem('hook', false); EnableAvailableConcreteItem('key')");
    EXPECT_EQ(level.GetAvailableItems().size(), 2u);
    EXPECT_FALSE(level.AnyAvailableItemVisible());
    level.EnableAvailableItems();
    EXPECT_TRUE(InScene("hook").IsVisible());
    EXPECT_FALSE(InScene("key").IsVisible());
}

TEST_F(InteractiveLevelTest, TakesNoClicksWhileASceneCoversIt)
{
    OpenHall("Layers{}, AvailableItems = 'w/things.xml', enabledAvailableItems = {'key'}");
    WriteLevel("w/shed.lua", "Layers{}");
    Navigate("PushIntoTopNavLevel('w/shed.lua')");
    Click(120, 120);
    EXPECT_EQ(Inventory(), "");
    Navigate("PopTopNavLevel()");
    Click(120, 120);
    EXPECT_EQ(Inventory(), "key ");
}

TEST_F(InteractiveLevelTest, StepsItsAnimatorsWhichMayRemoveEachOther)
{
    InteractiveLevel& level = OpenHall("Layers{Thing('door_1', 500, 300)}");
    RunLua("Slide = {keyframes = {{x = 0}, {index = 2, x = 10}, {index = 50, x = 10}}}");
    const auto add = [&](const TString& name) -> Animator& {
        const TLuaTable table = *GetWindowScript()->GetGlobalTable("Slide");
        Animator& animator = level.AddAnimator(name, std::make_unique<Animator>(table, InScene("door_1")));
        animator.PlayFromStart();
        return animator;
    };
    Animator& first = add("a");
    add("b");
    first.OnFrame(5, [&] { EXPECT_TRUE(level.RemoveAnimator("b") && level.RemoveAnimatorObject(&first)); });
    Step(3);
    EXPECT_EQ(InScene("door_1").GetPosition().x, 510);
    Step(5);
    EXPECT_EQ(level.GetAnimator("a"), nullptr);
    EXPECT_EQ(InScene("door_1").GetPosition().x, 500);
}

} // namespace
} // namespace ZKT::FreeNavigationLibrary::States
