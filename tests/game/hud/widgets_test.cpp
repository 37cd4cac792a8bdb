#include "adventure/interactions/interactionmanager.h"
#include "adventure/interactions/item.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "game/hud/widgets/arrowcontrol.h"
#include "game/hud/widgets/navbutton.h"
#include "game/hud/widgets/nuvrasoundobject.h"
#include "tests/game/hud/hudfixture.h"
#include "tests/support/oggwriter.h"

#include <algorithm>

namespace ZKT::Test {
namespace {

using namespace Nuvra;

class SceneWidgets : public HudFixture {
protected:
    static constexpr TPoint kNowhere{900, 100};

    SceneWidgets()
    {
        RunLua(R"lua(
            function At(x, keys)
                keys.transformMatrix = { x = x, y = 300 }
                return UI.Merge(keys, UI.Looks("hud/menu"))
            end
            function Shown(name, keys)
                return UI.Merge(keys, { name = name, ZktContainer{ name = "conditioned_elements" } })
            end)lua");
    }

    CursorId CursorAt(TPoint point)
    {
        MouseMove(point);
        Step(2);
        return Game().GetCurrentCursorId();
    }

    static bool Shows(const TString& name)
    {
        return Find<Core::DisplayObjectContainer>(name).GetChildAt(0)->IsVisible();
    }
};

TEST_F(SceneWidgets, ButtonsAndClipsShowTheirCursors)
{
    OpenScene("", R"lua(
        NavButton(At(100, { name = "plain" })),
        NavButton(At(200, { name = "left", cursorId = NAVIGATION_CURSORLEFT })),
        NuvraInteractiveMovieClip{ name = "clip", rolloverCursor = HAND_ITEM_CURSOR,
            UI.Picture{ image = "hud/menu_up", x = 400, y = 300 } },
        ArrowControl(At(500, { name = "arrow", arrowType = 65537 })))lua");
    EXPECT_EQ(CursorAt(PointOn(Find("plain"))), CursorId::Up);
    EXPECT_EQ(NavButton::GetHovered(), &Find("plain"));
    EXPECT_EQ(CursorAt(PointOn(Find("left"))), CursorId::Left);
    EXPECT_EQ(CursorAt(kNowhere), CursorId::Normal);
    EXPECT_EQ(NavButton::GetHovered(), nullptr);
    EXPECT_EQ(CursorAt(PointOn(Find("clip"))), CursorId::HandItem);
    EXPECT_EQ(CursorAt(kNowhere), CursorId::Normal);
    EXPECT_EQ(Find<ArrowControl>("arrow").GetArrowType(), 1);
}

TEST_F(SceneWidgets, CursorsAlsoWorkOutsideAScene)
{
    OpenScene("type = 'NavigationLevel',", R"lua(
        NuvraZktButton(At(100, { name = "button", cursorId = WAIT_CURSOR })),
        NuvraInteractiveMovieClip{ name = "clip", rolloverCursor = HAND_ITEM_CURSOR,
            UI.Picture{ image = "hud/menu_up", x = 400, y = 300 } })lua");
    Game().SelectCursor(CursorId::Glass);
    EXPECT_EQ(CursorAt(PointOn(Find("button"))), CursorId::Wait);
    EXPECT_EQ(CursorAt(kNowhere), CursorId::Glass);
    EXPECT_EQ(CursorAt(PointOn(Find("clip"))), CursorId::HandItem);
    EXPECT_EQ(CursorAt(kNowhere), CursorId::Normal);
}

TEST_F(SceneWidgets, ANavButtonAcceptsTheItemThatItRequiresAndLetsThePlayerKeepIt)
{
    Give({"key", "crank"});
    OpenScene("", R"lua(
        NavButton(At(100, { name = "door", requiredItems = { { "key", "door_open" }, { "key", "other" } } })),
        SContainer(Shown("light", { conditions = { { name = "door_open" } } })))lua");
    ClickOn("crank");
    ClickOn("door");
    EXPECT_FALSE(Game().GetCondition("door_open"));
    ClickOn("key");
    ClickOn("door");
    EXPECT_TRUE(Shows("light"));
    EXPECT_FALSE(Game().GetCondition("other"));
    EXPECT_EQ(Held(), "");
    EXPECT_TRUE(Game().GetCondition("_zkt_item_@key"));
    EXPECT_TRUE(IsShown("key"));
}

TEST_F(SceneWidgets, ANavButtonShowsTheHeldItemAsItsConditionsSay)
{
    Give({"key", "crank"});
    OpenScene("", R"lua(NavButton(At(100, { name = "door",
        requiredItems = { { "key", "door_open" }, { "crank", "door_wound" } } })))lua");
    const auto pictureOf = [](const char* name) {
        return Scene()
            .GetInteractions()
            .Find<FreeNavigationLibrary::Interactions::Item>(name)
            ->GetDisplayObject();
    };

    ClickOn("key");
    pictureOf("key")->SetVisible(false);
    ClickOn("door");
    EXPECT_TRUE(Game().GetCondition("door_open"));
    EXPECT_TRUE(pictureOf("key")->IsVisible());

    ClickOn("crank");
    Game().EraseCondition("_zkt_item_@crank");
    ClickOn("door");
    EXPECT_TRUE(Game().GetCondition("door_wound"));
    EXPECT_FALSE(pictureOf("crank")->IsVisible());
    EXPECT_EQ(Held(), "");
}

TEST_F(SceneWidgets, ContainersFollowTheirConditions)
{
    RunLua("aNotB = { { name = 'a' }, { name = 'b', value = false }, { name = 'a', value = false } }");
    OpenScene("", R"lua(MapTaskBar{ offset = 30,
        SContainer(Shown("all", { conditions = aNotB })),
        SContainer(Shown("any", { conditions = aNotB, allRequired = false })),
        SFlag(Shown("flag", { conditions = { { name = "b" } } })),
        SContainer(Shown("always", {})) })lua");
    EXPECT_EQ(Find("any").GetPosition().x, 0);
    EXPECT_EQ(Find("always").GetPosition().x, 30);

    const struct {
        const char* added;
        bool all;
        bool any;
        bool flag;
    } steps[] = {{"other", false, true, false}, {"a", true, true, false}, {"b", false, true, true}};
    for (const auto& [added, all, any, flag] : steps) {
        Game().AddCondition(added);
        Scene().CheckCallToActions();
        EXPECT_EQ(Shows("all"), all) << added;
        EXPECT_EQ(Shows("any"), any) << added;
        EXPECT_EQ(Game().GetCondition("_NUVRA_FLAG_@flag"), flag) << added;
    }
}

TEST_F(SceneWidgets, ASoundObjectPlaysWhileItIsVisible)
{
    WriteAsset("hum.ogg", TF50::Test::EncodeOgg({.seconds = 20}));
    RunLua("SetMusicVolume(0) KillAllSounds()");
    OpenScene("", "NuvraSoundObject{ name = 'hum', sounds = { 'hum.ogg' }, visible = false }");
    StepTime(3000);
    const auto isHeard = [&] {
        Step(10);
        std::vector<float> samples;
        TSoundManager::Instance()->Advance(100, &samples);
        return std::ranges::any_of(samples, [](float sample) { return sample > 0.02f; });
    };
    EXPECT_FALSE(isHeard());
    NuvraSoundObject::ResumeAll();
    EXPECT_FALSE(isHeard());
    Find("hum").SetVisible(true);
    EXPECT_TRUE(isHeard());
    NuvraSoundObject::PauseAll();
    EXPECT_FALSE(isHeard());
    NuvraSoundObject::ResumeAll();
    EXPECT_TRUE(isHeard());
}

} // namespace
} // namespace ZKT::Test
