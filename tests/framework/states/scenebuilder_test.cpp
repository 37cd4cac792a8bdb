#include "core/script/script.h"
#include "framework/display/widgets/checkbox.h"
#include "tests/support/gamefixture.h"
#include "tests/support/testimages.h"

namespace ZKT::Core {
namespace {

/// The names in a tree, such as "a b(c d)".
std::string Outline(const DisplayObjectContainer& container)
{
    std::string outline;
    for (const auto& child : container.GetChildren()) {
        outline += (outline.empty() ? "" : " ") + child->GetName().Str();
        const auto* const inner = ObjectCast<DisplayObjectContainer>(child.get());
        if (inner && inner->GetNumChildren() > 0) {
            outline += "(" + Outline(*inner) + ")";
        }
    }
    return outline;
}

class SceneBuilding : public Test::GameFixture {
protected:
    SceneBuilding() : GameFixture({.screen = {256, 192}})
    {
        RunLua("function Box(name, ...) return ZktContainer{ name = name, ... } end");
    }

    ~SceneBuilding() override { EXPECT_EQ(Evaluate("_GetCreationDepth()"), "0"); }

    std::string StageOutline() const { return Outline(CurrentState().GetRootContainer()); }
    size_t StateCount() const { return GetGame().GetStateMachine().GetStates().size(); }
};

TEST_F(SceneBuilding, BuildsChildrenInOrderFromReusableTables)
{
    RunLua("gShared = Box('s', ZktText{ name = 't' })");
    PushState("{ name = 'menu', Box('a', gShared, Box('b')), nil, false, { Box('c'), gShared } }");
    EXPECT_EQ(StageOutline(), "a(s(t) b) c s(t)");
    EXPECT_EQ(Evaluate("GetCurrentStateName() .. ' ' .. GetCurrentStateType()"), "menu BaseGameState");
}

TEST_F(SceneBuilding, BuildsIntoAContainerOfTheCallerEvenDuringABuild)
{
    DisplayObjectContainer own;
    WriteAsset("part.lua", "MakeDisplayHierarchy{ Box('file') }");
    RunLua("gOne = { typename = 'ZktContainer', name = 'one', Box('in') }; gList = { Box('x'), Box('y') }");
    TScript& script = *GetWindowScript();
    script.Bind("BuildElsewhere", [&] {
        GetGame().LoadDisplayHierarchyFile(own, "part.lua");
        GetGame().MakeDisplayHierarchy(own, script.GetGlobal("gOne"));
        GetGame().MakeDisplayHierarchy(own, script.GetGlobal("gList"));
        GetGame().LoadDisplayHierarchyString(own, "Box('text')(); PopDisplayObject(); PopDisplayObject()");
    });
    PushState("{ Box('a', BuildElsewhere, Box('b')) }");
    EXPECT_EQ(Outline(own), "file one(in) x y text");
    EXPECT_EQ(StageOutline(), "a(b)");
}

TEST_F(SceneBuilding, FillsEachContainerLookOfEveryKindOfButton)
{
    RunLua("function Look(name) return { push = true, Box(name) } end");
    for (const char* type : {"ZktButton", "ZktCheckBox"}) {
        PushState(TString::Format(R"({ %s{ name = "button", upState = Look("up"), overState = {},
            downState = Look("down"), disabledState = Look("off"), selectedState = Look("on") }, Box("next") })",
                                  type));
        EXPECT_EQ(StageOutline(), "button next");
        const std::pair<VisualState, const char*> looks[] = {{VisualState::Up, "up"},
                                                             {VisualState::Down, "down"},
                                                             {VisualState::Disabled, "off"},
                                                             {VisualState::Selected, "on"}};
        for (const auto& [state, name] : looks) {
            const auto* look =
                ObjectCast<DisplayObjectContainer>(Find<SimpleButton>("button").GetStateObject(state));
            ASSERT_TRUE(look) << name;
            EXPECT_EQ(Outline(*look), name);
        }
    }
}

TEST_F(SceneBuilding, LogsMistakesWithTheirPlaceAndBuildsTheRest)
{
    const struct {
        const char* child;
        const char* logged;
    } cases[] = {
        {"{ typename = 'Unicorn', Box('lost') }", "no class \"Unicorn\""},
        {"ZktText{ Box('lost') }", "has no container"},
        {"function() GenericDisplayObjectCreate{ typename = 'ZktText' }; error('broken') end", "broken"},
        {"17", "cannot be built from 17"},
    };
    for (const auto& [child, logged] : cases) {
        ClearLog();
        WriteAsset("screen.lua", TString::Format("\nMakeState{ Box('a', %s, Box('b')), Box('c') }", child));
        RunLua("SwapToState('screen.lua')");
        EXPECT_EQ(StageOutline(), "a(b) c") << child;
        EXPECT_TRUE(LogContains(logged)) << logged;
        EXPECT_TRUE(LogContains("screen.lua:2")) << logged;
    }
}

TEST_F(SceneBuilding, KeepsTheScreenWhenTheNextCannotBeMade)
{
    PushState("{ name = 'first' }");
    WriteAsset("type.lua", "MakeState{ type = 'Nowhere', Box('lost') }");
    WriteAsset("class.lua", "\n\nMakeState{ Unicorn{} }");
    RunLua("SwapToState('type.lua'); SwapToState('class.lua'); SwapToState('missing.lua')");
    RunLua("InsertState(true); PostStateCreate{}; PostChildrenCreate{}; PopDisplayObject()");
    EXPECT_EQ(CurrentState().GetName(), "first");
    for (const char* logged : {"\"Nowhere\"", "type.lua:1", "class.lua:3", "missing.lua"}) {
        EXPECT_TRUE(LogContains(logged)) << logged;
    }
}

TEST_F(SceneBuilding, OpensScreensFromFilesAndLeavesScenesUnderConstruction)
{
    WriteAsset("screen.lua", "MakeState{ name = gStateArguments and gStateArguments.name or 'plain' }");
    RunLua("gInsertScene = false; PushState('screen.lua'); PushState({ 'screen.lua', { name = 'second' } })");
    EXPECT_EQ(CurrentState().GetName(), "second");
    RunLua("SwapToState({ 'screen.lua', })");
    EXPECT_FALSE(GetGame().HasStateNamed("second"));
    EXPECT_EQ(StateCount(), 2u);

    RunLua("MakeState{ name = 'scene', Box('a') }");
    EXPECT_EQ(StateCount(), 2u);
    const auto scene = GetGame().TakeCreatedState();
    ASSERT_TRUE(scene);
    EXPECT_EQ(Outline(scene->GetRootContainer()), "a");
    EXPECT_FALSE(GetGame().TakeCreatedState());
}

TEST_F(SceneBuilding, OnlyADialogReportsThatItClosed)
{
    WriteAsset("screen.lua", "MakeState{}");
    RunLua("PushDialog('screen.lua'); PushState('screen.lua'); PopState()");
    Step(2);
    EXPECT_EQ(Evaluate("gClosedDialogs"), "0");
    RunLua("PopState()");
    Step(2);
    EXPECT_EQ(Evaluate("gClosedDialogs"), "1");
    EXPECT_EQ(Evaluate("VerifyCloseState() or VerifyCloseState({ type = 1001 })"), "false");
}

TEST_F(SceneBuilding, ScriptsReachTheObjectsOfTheTopStateByName)
{
    constexpr const char* kCalls = R"(ZktSetButtonToggleState("box", true); ZktSetFocus("box")
        ZktSetDefaultButton("ok"); ZktSetCancelButton("bad"); EnableDisplayObject("off", false)
        SetVisibleDisplayObject("off", false); ZktSetButtonToggleState("ok", true))";
    RunLua(kCalls);
    EXPECT_EQ(Evaluate("ZktGetButtonToggleState('box')"), "false");

    PushState(R"({ ZktCheckBox{ name = "box" }, Box("off"),
        ZktButton{ name = "ok", command = function() gAnswer = "ok" end },
        ZktButton{ name = "bad", command = function() error("bad button") end } })");
    RunLua(kCalls);
    EXPECT_EQ(Evaluate("ZktGetButtonToggleState('box')"), "true");
    EXPECT_EQ(CurrentState().GetRootContainer().GetFocus(), &Find("box"));
    EXPECT_FALSE(Find<InteractiveObject>("off").IsEnabled());
    EXPECT_FALSE(Find("off").IsVisible());
    PressKey(Key::kEscape);
    EXPECT_TRUE(LogContains("bad button"));
    PressKey(Key::kEnter);
    EXPECT_EQ(Evaluate("gAnswer"), "ok");
}

} // namespace
} // namespace ZKT::Core
