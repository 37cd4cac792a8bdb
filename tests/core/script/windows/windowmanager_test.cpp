#include "core/foundation/clock.h"
#include "core/render/renderer.h"
#include "core/script/windows/windowmanager.h"
#include "core/script/windowstyle.h"
#include "tests/support/engineharness.h"
#include "tests/support/packwriter.h"
#include "tests/support/testimages.h"

#include <gmock/gmock.h>

namespace TF50 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<TString>;

/// Notes what reaches it, and does what its description says.
class Probe : public TWindow {
public:
    explicit Probe(Events& events) : m_events(events) {}

    void Init(const TWindowStyle& style) override
    {
        TWindow::Init(style);
        m_style = style;
        SetFlag(WindowFlag::FocusOnClick, style.GetBool("focusable"));
        if (style.GetBool("tracked")) {
            TrackMouse();
        }
        if (style.Has("period")) {
            StartAnimation(style.GetInt("period"));
        }
    }

    void Draw() override
    {
        const Draw2dScope scope;
        TRenderer::Instance().FillRect({0, 0, 500, 500}, m_style.GetColor("color", {}));
    }

    bool OnMouseDown(const TPoint& point) override
    {
        if (m_style.GetBool("vanishes")) {
            GetParent()->RemoveChild(*this);
        }
        return Note(TString::Format("down %d,%d", point.x, point.y));
    }

    bool OnMouseUp(const TPoint&) override { return Note("up"); }
    bool OnMouseLeave() override { return Note("leave"); }
    bool OnMouseHover(const TPoint&) override { return Note("hover"); }
    bool OnKeyDown(int key, int) override { return Note(TString::Format("key %d", key)); }
    bool OnChar(const TString& text) override { return Note("char " + text); }
    bool OnMessage(const TMessage& message) override { return Note("message " + message.name); }
    bool OnAnimate() override { return Note("animate"); }

private:
    bool Note(const TString& what)
    {
        m_events.push_back(GetName() + " " + what);
        return m_style.GetBool("consumes", true);
    }

    Events& m_events;
    TWindowStyle m_style;
};

class WindowManagerTest : public Test::EngineTest {
protected:
    WindowManagerTest() { RegisterProbe(); }

    void RegisterProbe()
    {
        Manager().RegisterWindowType("Probe", [this] { return std::make_shared<Probe>(m_events); });
    }

    static TWindowManager& Manager() { return *TWindowManager::Instance(); }
    static TWindow* Find(const TString& name) { return Manager().GetMainWindow()->FindChild(name); }
    Events Take() { return std::exchange(m_events, {}); }

private:
    Events m_events;
};

TEST_F(WindowManagerTest, AScriptInAPackOpensAWindowThatGetsClicksAndKeys)
{
    WriteAsset("game.cvp", TF50::Test::MakePack({{"scripts/main.lua", R"(
        OpenWindow(Probe{ name = 'a', x = 100, y = 50, w = 20, h = 20, focusable = true })
        CommandLoop()
    )"}}));
    ASSERT_TRUE(Restart());
    RegisterProbe();
    ASSERT_TRUE(GetWindowScript()->RunScript("scripts/main.lua"));

    PressKey(Key::kEnter);
    Click(120, 60);
    EXPECT_THAT(Take(), IsEmpty());

    Click(105, 60);
    PressKey(Key::kEnter);
    Send({.type = EventType::Char, .parameter = 0xE9});
    EXPECT_THAT(Take(), ElementsAre("a down 5,10", "a up", "a key 13", "a char \xC3\xA9"));
}

TEST_F(WindowManagerTest, WhatAWindowLeavesGoesToItsParent)
{
    RunLua(R"(OpenWindow(Probe{ name = 'outer', x = 10, y = 10, focusable = true,
        Probe{ name = 'covered' },
        Probe{ name = 'inner', x = 5, y = 5, consumes = false, vanishes = true },
        Probe{ name = 'hidden', visible = false } }))");
    EXPECT_FALSE(Manager().GetMainWindow()->FindChild("inner", 1));

    Manager().PostMessage({.name = "hello", .target = Find("inner")->weak_from_this()});
    Step();
    EXPECT_THAT(Take(), ElementsAre("inner message hello", "outer message hello"));

    MouseDown({20, 20});
    EXPECT_THAT(Take(), ElementsAre("inner down 5,5", "outer down 10,10"));
    EXPECT_EQ(Manager().GetFocus(), Find("outer"));
    EXPECT_FALSE(Find("inner"));
}

TEST_F(WindowManagerTest, ATrackedWindowHearsOfLeavingAndOfAReleaseOutside)
{
    RunLua("OpenWindow(Probe{ name = 'a', w = 100, h = 100, tracked = true })");
    MouseMove({50, 50});
    StepTime(1500);
    MouseMove({150, 50});
    MouseMove({160, 50});
    MouseUp({160, 50});
    MouseDown({160, 50});
    EXPECT_THAT(Take(), ElementsAre("a hover", "a leave", "a up"));

    MouseMove({50, 50});
    Send({.type = EventType::MouseLeave});
    EXPECT_THAT(Take(), ElementsAre("a leave"));
}

TEST_F(WindowManagerTest, AModalLayerStopsInputAndTimeBelowIt)
{
    RunLua("OpenWindow(Probe{ name = 'game', period = 16, focusable = true })");
    MouseDown({1, 1});
    AdvanceTime(32);
    Step();
    EXPECT_THAT(Take(), ElementsAre("game down 1,1", "game animate", "game animate", "game animate"));

    const auto clock = Find("game")->GetClock();
    const uint32_t before = clock->GetTime();
    RunLua(
        "PushModal('box') OpenWindow(Probe{ name = 'ok', w = 10, h = 10 }) closed = WaitForMessage().name");
    Click(500, 500);
    PressKey('A');
    Click(1, 1);
    EXPECT_THAT(Take(), ElementsAre("ok down 1,1", "ok up"));
    EXPECT_EQ(clock->GetTime(), before);

    RunLua("PopModal() PopModal()");
    PressKey('A');
    EXPECT_THAT(Take(), ElementsAre("game key 65", "game animate"));
    EXPECT_EQ(Evaluate("closed"), "box");
    EXPECT_FALSE(Find("ok"));
}

TEST_F(WindowManagerTest, AClosedWindowLosesFocusAndAnimation)
{
    RunLua("OpenWindow(Probe{ name = 'a', period = 100, focusable = true, tracked = true })");
    MouseDown({1, 1});
    Take();
    RunLua("CloseWindow('a')");
    StepTime(300);
    Click(1, 1);
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(Manager().GetFocus());
    EXPECT_FALSE(Find("a"));
}

TEST_F(WindowManagerTest, WindowsDrawAtTheirPlaceAndWithinTheirParent)
{
    Manager().GetMainWindow()->SetBackgroundColor({0, 0, 1, 1});
    RunLua(R"(OpenWindow(Probe{ x = 600, y = 600, w = 100, h = 100, color = { 1, 0, 0 },
        Probe{ x = 50, y = 50, color = { 0, 1, 0 } } }))");
    Draw();

    const TColor32 red(255, 0, 0);
    const TColor32 green(0, 255, 0);
    const TColor32 blue(0, 0, 255);
    const std::pair<int, TColor32> diagonal[] = {{599, blue},  {600, red},   {649, red},
                                                 {650, green}, {699, green}, {700, blue}};
    for (const auto& [position, color] : diagonal) {
        EXPECT_EQ(Pixel(position, position), color) << position;
    }
}

} // namespace
} // namespace TF50
