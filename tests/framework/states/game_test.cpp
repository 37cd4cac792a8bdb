#include "framework/states/game.h"

#include "core/foundation/clock.h"
#include "core/render/textures/texturelock.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/tweening/transition.h"
#include "tests/support/gamefixture.h"
#include "tests/support/oggwriter.h"
#include "tests/support/testimages.h"

#include <algorithm>

namespace ZKT::Core {
namespace {

constexpr TColor32 kRed(255, 0, 0);
constexpr TColor32 kGreen(0, 255, 0);
constexpr TColor32 kBlue(0, 0, 255);
constexpr TPoint kTop{128, 40};
constexpr TPoint kBottom{128, 150};

/// Counts its updates and the input that reaches it.
class CountingState : public BaseGameState {
    TF50_CLASS(CountingState, BaseGameState);

public:
    using BaseGameState::Update;

    void Update(Object&) override { ++updates; }
    bool OnMouseDown(const TPoint&) override { return Hear("down "); }
    bool OnKeyUp(int) override { return Hear("key "); }
    bool OnChar(const TString&) override { return Hear("char "); }
    void OnDeactivate() override { Hear("inactive "); }

    int updates = 0;
    std::string heard;

private:
    bool Hear(const char* event)
    {
        heard += event;
        return true;
    }
};

/// A screen over the others, such as the options, that must not change what plays.
class QuietState : public BaseGameState {
    TF50_CLASS(QuietState, BaseGameState);

public:
    QuietState() { SetSoundLayers(false); }
};

class GameTest : public Test::GameFixture {
protected:
    GameTest() : GameFixture({.screen = {256, 192}})
    {
        GetGame().RegisterStateType("Counting", Create<CountingState>);
        GetGame().RegisterStateType("Quiet", Create<QuietState>);
    }

    void ExpectColor(TPoint point, TColor32 expected)
    {
        Draw();
        const TColor32 shown = Pixel(point.x, point.y);
        EXPECT_NEAR(shown.GetRed(), expected.GetRed(), 12) << point.y;
        EXPECT_NEAR(shown.GetGreen(), expected.GetGreen(), 12) << point.y;
        EXPECT_NEAR(shown.GetBlue(), expected.GetBlue(), 12) << point.y;
    }

    bool ShowsAnything()
    {
        Draw();
        const Image image = Screenshot();
        return std::ranges::any_of(image.pixels,
                                   [&](TColor32 pixel) { return pixel != image.pixels.back(); });
    }
};

TEST_F(GameTest, ADialogFadesInAndOutBetweenUprightSnapshots)
{
    using TF50::Test::WritePng;
    WritePng("menu.png", 256, 192, [](int, int y) { return y < 96 ? kRed : kBlue; });
    WritePng("panel.png", 256, 96, kGreen);
    WriteAsset("dialog.lua",
               R"(MakeState{ name = "dialog", transition = { type = "TransitionFade" }, duration = 0.32,
        TestButton("panel.png", { name = "close", command = PopState }) })");
    PushState(R"({ name = "menu", transition = { type = "TransitionFade" }, duration = 0.32,
        TestButton("menu.png", { name = "open", command = function() PushDialog("dialog.lua") end }) })");
    StepTime(400);

    ClickOn("open");
    ASSERT_TRUE(GetGame().GetTransition());
    {
        const TTextureLock from(*GetGame().GetTransition()->GetFromImage(), LockMode::ReadOnly);
        const TTextureLock to(*GetGame().GetTransition()->GetToImage(), LockMode::ReadOnly);
        EXPECT_EQ(from->At(kTop.x, kTop.y), kRed);
        EXPECT_EQ(from->At(kBottom.x, kBottom.y), kBlue);
        EXPECT_EQ(to->At(kTop.x, kTop.y), kGreen);
        EXPECT_EQ(to->At(kBottom.x, kBottom.y), kBlue);
    }
    Step(4);
    ExpectColor(kTop, TColor32(191, 64, 0));
    ExpectColor(kBottom, kBlue);
    SaveScreenshot("dialog_fade");
    StepTime(400);
    ExpectColor(kTop, kGreen);

    ClickOn("close");
    Step(4);
    ExpectColor(kTop, TColor32(64, 191, 0));
    ExpectColor(kBottom, kBlue);
    StepTime(400);
    ExpectColor(kTop, kRed);
    EXPECT_EQ(CurrentState().GetName(), "menu");
    EXPECT_EQ(Evaluate("gClosedDialogs"), "1");
}

TEST_F(GameTest, AStateWaitsForItsTransitionAndHearsOnlyCharacters)
{
    GetGame().SetDefaultTransition("TransitionFade", {}, nullptr, 0.2f);
    auto& state = PushState<CountingState>("{ type = 'Counting' }");
    Click(kTop);
    Type("a");
    EXPECT_EQ(state.heard, "char ");
    ASSERT_TRUE(StepUntil([&] { return !GetGame().GetTransition(); }));
    EXPECT_EQ(state.updates, 0);
    EXPECT_EQ(state.GetClock()->GetTime(), 0u);

    Click(kTop);
    Type("a");
    GetGame().OnActivate(false);
    EXPECT_EQ(state.heard, "char down char key inactive ");
    EXPECT_EQ(state.updates, 2);
    EXPECT_EQ(state.GetClock()->GetTime(), 2 * kFrameMs);
}

TEST_F(GameTest, OnlyTheTopStateRunsAndLostUpdatesAreMadeUp)
{
    auto& below = PushState<CountingState>("{ type = 'Counting' }");
    Step(2);
    auto& above = PushState<CountingState>("{ type = 'Counting' }");
    AdvanceTime(9 * kFrameMs);
    Click(kTop);
    EXPECT_EQ(above.updates, 10);
    EXPECT_EQ(below.updates, 2);
    EXPECT_EQ(below.heard, "");

    GetGame().PopState();
    Step();
    EXPECT_EQ(below.GetClock()->GetTime(), 3 * kFrameMs);
}

TEST_F(GameTest, SurvivesRunningOutOfStates)
{
    GetGame().SetDefaultTransition("TransitionFade", {}, nullptr, 0.1f);
    GetGame().PopState();
    GetGame().PushState(nullptr);
    GetGame().ChangeState(nullptr);
    PushState("{}");
    RunLua("PopAllStates()");
    StepTime(200);
    EXPECT_FALSE(GetGame().GetTransition());
    EXPECT_FALSE(GetGame().OnMouseDown(kTop));
    EXPECT_FALSE(GetGame().OnActivate(true));
}

TEST_F(GameTest, TakesTheOutgoingScreenOnceAFrameAndGivesItToAPop)
{
    GetGame().SetDefaultTransition("TransitionFade", {}, nullptr, 0.2f);
    PushState("{ name = 'menu' }");
    StepTime(400);
    PushState("{ name = 'first' }");
    const auto menuScreen = GetGame().GetTransition()->GetFromImage();
    ASSERT_TRUE(menuScreen);
    PushState("{ name = 'second' }");
    EXPECT_FALSE(GetGame().GetTransition()->GetFromImage());
    GetGame().PopState();
    EXPECT_EQ(GetGame().GetTransition()->GetFromImage(), menuScreen);

    Step();
    GetGame().PopState();
    EXPECT_NE(GetGame().GetTransition()->GetFromImage(), menuScreen);
}

TEST_F(GameTest, ClearingResumesEachStateBeforeItGoes)
{
    struct LoggingState : BaseGameState {
        void Resume(Object& owner) override
        {
            BaseGameState::Resume(owner);
            *log += "resume " + GetName().Str() + " ";
        }
        void Exit(Object& owner) override
        {
            BaseGameState::Exit(owner);
            *log += "exit " + GetName().Str() + " ";
        }
        std::string* log = nullptr;
    };
    std::string log;
    for (const char* name : {"a", "b", "c"}) {
        auto state = std::make_shared<LoggingState>();
        state->SetName(name);
        state->log = &log;
        GetGame().PushState(state);
    }
    GetGame().ClearStates();
    EXPECT_EQ(log, "exit c resume b exit b resume a exit a ");
}

TEST_F(GameTest, DeletesAtTheNextUpdateWhatIsStillThere)
{
    Stage& stage = PushState(R"({ ZktContainer{ name = "outer", ZktContainer{ name = "inner" } },
                                  ZktContainer{ name = "kept" } })")
                       .GetRootContainer();
    for (const char* name : {"inner", "outer", "outer"}) {
        GetGame().DeleteLater(Find(name));
    }
    EXPECT_FALSE(Find("outer").IsVisible());
    Step();
    ASSERT_EQ(stage.GetNumChildren(), 1);
    EXPECT_EQ(stage.GetChildAt(0)->GetName(), "kept");
}

TEST_F(GameTest, BackgroundSoundFollowsTheStack)
{
    for (const std::string name : {"a", "b", "c"}) {
        WriteAsset(name + ".ogg", TF50::Test::EncodeOgg({.seconds = 0.2}));
    }
    const auto playing = [this] {
        StepTime(2000);
        std::string names;
        for (const auto& instance : TSoundManager::Instance()->GetInstances()) {
            names += instance->GetSound()->GetFileName().Str().front();
        }
        return names;
    };
    PushState("{ sound = 'a.ogg' }");
    PushState("{ sound = 'b.ogg' }");
    EXPECT_EQ(playing(), "b");
    WriteAsset("c.lua", "MakeState{ sound = 'c.ogg' }");
    RunLua("SwapToState('c.lua')");
    EXPECT_EQ(playing(), "c");
    GetGame().PopState();
    EXPECT_EQ(playing(), "a");

    // A screen that keeps out of the sound pushes, swaps and pops no layer.
    PushState("{ type = 'Quiet', sound = 'b.ogg' }");
    EXPECT_EQ(playing(), "a");
    WriteAsset("quiet.lua", "MakeState{ type = 'Quiet', sound = 'c.ogg' }");
    RunLua("SwapToState('quiet.lua')");
    EXPECT_EQ(playing(), "a");
    GetGame().PopState();
    EXPECT_EQ(playing(), "a");

    GetGame().ClearStates();
    EXPECT_EQ(playing(), "");
}

TEST_F(GameTest, TheCheatNoticeBlinksWhileTheModeIsOn)
{
    PressKey('C', Modifier::kCtrl);
    EXPECT_FALSE(Game::IsCheatMode());
    PressKey('C', Modifier::kCtrl | Modifier::kShift);
    const bool shownAtFirst = ShowsAnything();
    AdvanceTime(900);
    EXPECT_NE(ShowsAnything(), shownAtFirst);

    PressKey('C', Modifier::kCtrl | Modifier::kShift);
    EXPECT_FALSE(ShowsAnything());
    AdvanceTime(900);
    EXPECT_FALSE(ShowsAnything());
}

TEST_F(GameTest, ShowsTheWatermarkOfAProperFile)
{
    for (const std::string root : {"ZKT", "zkt"}) {
        WriteAsset("__zkt/watermark.xml", "<" + root + ">Preview</" + root + ">");
        ASSERT_TRUE(Restart());
        EXPECT_EQ(ShowsAnything(), root == "ZKT");
    }
}

} // namespace
} // namespace ZKT::Core
