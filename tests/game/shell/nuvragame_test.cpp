#include "app/startup.h"
#include "core/render/textures/texture.h"
#include "framework/settings.h"
#include "tests/support/quillmerefixture.h"

namespace ZKT::Test {
namespace {

using Nuvra::CursorId;

class GameObject : public QuillmereFixture {
protected:
    void OpenScene()
    {
        WriteAsset("level/trial/room.lua", R"(MakeState{ type = "Scene", config = Transitions.fade,
            ZktContainer{ name = "MainContainer", UI.Backdrop("level/menus/title") } })");
        ReachMainMenu();
        OpenLevel("level/trial/room.lua");
    }
};

TEST_F(GameObject, StartsOnlyWhenItsMainScriptDoes)
{
    WriteAsset("scripts/mainloop.lua", "error('broken')");
    EXPECT_FALSE(Restart());
    WriteAsset("scripts/mainloop.lua", "assert(FileExists('scripts/config.lua')); CommandLoop()");
    EXPECT_TRUE(Restart());
    Send({.type = EventType::Close});
    EXPECT_TRUE(HasQuit());
}

TEST_F(GameObject, StoresNoConditionBeforeTheMainMenu)
{
    RunLua("AddCondition('early')");
    EXPECT_FALSE(Game().GetCondition("early"));
    ReachMainMenu();
    RunLua("AddCondition(''); AddCondition('key')");
    EXPECT_EQ(Game().GetConditionBuffer(), std::vector<TString>{"key"});
}

TEST_F(GameObject, KeepsAnErasedConditionOutUntilItIsResuscitated)
{
    ReachMainMenu();
    RunLua("AddCondition('key'); EraseCondition('key'); AddCondition('key')");
    EXPECT_EQ(Game().GetConditionBuffer(), std::vector<TString>{"_CONDITION_ERASED_@key"});
    EXPECT_TRUE(Game().ResuscitateCondition("key"));
    EXPECT_TRUE(Game().GetCondition("key"));
    EXPECT_FALSE(Game().ResuscitateCondition("key"));
}

TEST_F(GameObject, ShowsEachCursorAndKeepsAnImageThroughMouseMoves)
{
    const TPlatform& platform = *TPlatform::Instance();
    for (int id = 1; id <= 15; ++id) {
        Game().SelectCursor(static_cast<CursorId>(id));
        ASSERT_NE(platform.GetCursorTexture(), nullptr) << id;
        EXPECT_GT(platform.GetCursorTexture()->GetWidth(), platform.GetCursorHotSpot().x) << id;
    }
    Game().SelectCursor(static_cast<CursorId>(16));
    EXPECT_EQ(Game().GetCurrentCursorId(), CursorId::BlackHint);

    Game().SetUseCustomCursor(false);
    Game().SetCursorImage("cursor/hand_cursor", {3, 4});
    MouseMove({10, 10});
    EXPECT_EQ(platform.GetCursorTexture(), TTexture::Get("cursor/hand_cursor_a"));
    Game().SelectCursor(CursorId::Wait);
    EXPECT_EQ(platform.GetCursorTexture(), nullptr);
}

TEST_F(GameObject, AsksTheScreenForItsDensityAtStartUp)
{
    // A dense screen ties the cursors to full screen, and in a window the game's own cursors stay off.
    const struct {
        std::optional<int> pixelsPerInch;
        bool customCursor;
    } cases[] = {{std::nullopt, true}, {96, true}, {120, false}};
    for (const auto& [pixelsPerInch, customCursor] : cases) {
        Options().callbacks = Nuvra::MakeGameCallbacks("scripts/mainloop.lua", [=] { return pixelsPerInch; });
        ASSERT_TRUE(Restart());
        ReachMainMenu();
        RunLua("SetUseCustomCursor(true)");
        EXPECT_EQ(Game().UsesCustomCursor(), customCursor) << pixelsPerInch.value_or(0);
    }
}

TEST_F(GameObject, TiesItsCursorsToFullScreenOnADenseDisplay)
{
    ReachMainMenu();
    Game().ApplyDisplayScale(120);
    RunLua("SetUseCustomCursor(true)");
    EXPECT_FALSE(Game().UsesCustomCursor());
    ClickOn("btn_options");
    EXPECT_FALSE(Find<Core::InteractiveObject>("checkboxCustomCursor").IsEnabled());
}

TEST_F(GameObject, OpensOnePauseMenuOverASceneOnceItsTransitionIsOver)
{
    OpenScene();
    RunLua("SwapToNavLevel('level/trial/room.lua')");
    Step();
    EXPECT_TRUE(Game().OpenPauseMenu());
    EXPECT_TRUE(Game().OpenPauseMenu());
    Step(3);
    EXPECT_TRUE(IsInState("room"));

    WaitForState("pausemenu");
    Photograph("pause_menu");
    EXPECT_FALSE(Game().OpenPauseMenu());
    ClickOn("btn_resume");
    Step(3);
    EXPECT_TRUE(IsInState("room"));

    Send({.type = EventType::Activate, .parameter = 0});
    WaitForState("pausemenu");
    Send({.type = EventType::Activate, .parameter = 1});
    ClickOn("btn_mainmenu");
    WaitForState("mainmenu");
    Game().OpenPauseMenu();
    Step(3);
    EXPECT_TRUE(IsInState("mainmenu"));
}

} // namespace
} // namespace ZKT::Test
