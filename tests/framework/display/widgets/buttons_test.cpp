#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "framework/display/widgets/checkbox.h"
#include "framework/display/widgets/simplebuttonstate.h"
#include "framework/display/widgets/specialbutton.h"
#include "tests/framework/display/stagefixture.h"
#include "tests/support/oggwriter.h"

namespace ZKT::Core {
namespace {

constexpr TPoint kAway{250, 190};

constexpr std::pair<ButtonEvent, const char*> kEvents[] = {
    {ButtonEvent::Press, "press "},
    {ButtonEvent::Click, "click "},
    {ButtonEvent::ReleaseOutside, "outside "},
    {ButtonEvent::RollOver, "over "},
    {ButtonEvent::RollOut, "out "},
    {ButtonEvent::DragOver, "dragover "},
    {ButtonEvent::DragOut, "dragout "},
};

class ButtonTest : public StageFixture {
protected:
    ButtonTest()
    {
        TF50::Test::WritePng("red.png", 40, 20, kRed);
        TF50::Test::WritePng("green.png", 40, 20, kGreen);
        TF50::Test::WritePng("blue.png", 40, 20, kBlue);
        TF50::Test::WritePng("white.png", 40, 20, kWhite);
    }

    /// A button of 40 × 20 pixels that is red, green under the pointer and blue when pressed.
    template <class T = SimpleButton>
    T& Add(int x, const TString& keys = {})
    {
        T& button = Build<T>(TString::Format("{ transformMatrix = { x = %d }, upState = { bitmap = 'red' }, "
                                             "overState = { bitmap = 'green' }, "
                                             "downState = { bitmap = { image = 'blue' } }, %s }",
                                             x, keys));
        for (const auto& [event, name] : kEvents) {
            button.SetAction(event, [this, name = name] { m_log += name; });
        }
        return button;
    }

    static TPoint At(int x) { return {x + 10, 10}; }

    void Press(TPoint point)
    {
        m_stage.DispatchMouseMove(point);
        m_stage.DispatchMouseDown(point);
    }

    void Release(TPoint point)
    {
        m_stage.DispatchMouseMove(point);
        m_stage.DispatchMouseUp(point);
    }

    void ClickAt(int x)
    {
        Press(At(x));
        Release(At(x));
    }

    TColor32 ColorAt(int x)
    {
        DrawStage();
        return Pixel(At(x).x, At(x).y);
    }

    std::string TakeLog() { return std::exchange(m_log, {}); }

    std::string m_log;
};

TEST_F(ButtonTest, FollowsAPressThatIsDraggedOutAndBack)
{
    Add(0);
    Add(100);
    EXPECT_EQ(ColorAt(0), kRed);
    Press(At(0));
    EXPECT_EQ(ColorAt(0), kBlue);
    m_stage.DispatchMouseMove(At(100));
    EXPECT_EQ(ColorAt(0), kGreen);
    EXPECT_EQ(ColorAt(100), kRed);
    Release(At(1));
    EXPECT_EQ(TakeLog(), "over press dragout dragover click ");
    EXPECT_EQ(SimpleButton::LastClickPosition(), ToVec2(At(1)));

    Press(At(0));
    Release(kAway);
    EXPECT_EQ(TakeLog(), "press dragout outside ");
    EXPECT_EQ(ColorAt(0), kRed);
}

TEST_F(ButtonTest, EnteringAnOverlappingButtonForcesTheFirstOutUnlessItPreventsThat)
{
    for (const bool prevents : {false, true}) {
        const auto& below = Add(0, prevents ? "preventRolloverPropagation = true" : "");
        Add(20);
        m_stage.DispatchMouseMove(At(0));
        m_stage.DispatchMouseMove(At(20));
        EXPECT_EQ(below.IsOver(), prevents);
        m_stage.RemoveAllChildren();
    }
}

TEST_F(ButtonTest, MayLeaveItsEventsToWhatLiesBelow)
{
    Add(0, "allowEventPropagation = true");
    EXPECT_FALSE(m_stage.DispatchMouseMove(At(0)));
    EXPECT_TRUE(m_stage.DispatchMouseDown(At(0)));
    EXPECT_FALSE(m_stage.DispatchMouseUp(At(0)));
    EXPECT_EQ(TakeLog(), "over press click ");
}

TEST_F(ButtonTest, AHitAreaWithAnAlphaDecidesWhatIsOver)
{
    TF50::Test::WritePng("mask.png", 100, 20, [](int x, int) { return x < 50 ? TColor32() : kWhite; });
    Add(20, "hitArea = 'mask', hitAlpha = 128");
    EXPECT_FALSE(m_stage.DispatchMouseMove(At(20)));
    EXPECT_TRUE(m_stage.DispatchMouseMove(At(100)));
}

TEST_F(ButtonTest, DisablingRollsOutAndShowsTheDisabledLook)
{
    auto& button = Add(0, "disabledState = { bitmap = 'white' }");
    m_stage.DispatchMouseMove(At(0));
    button.SetEnabled(false);
    ClickAt(0);
    EXPECT_EQ(TakeLog(), "over out ");
    EXPECT_EQ(ColorAt(0), kWhite);
}

TEST_F(ButtonTest, TheStageHearsTheMouseAgainWhateverBecomesOfAPressedButton)
{
    void (*const fates[])(SimpleButton&) = {
        [](SimpleButton& button) { button.SetVisible(false); },
        [](SimpleButton& button) { button.SetEnabled(false); },
        [](SimpleButton& button) { button.RemoveFromParent(); },
    };
    Add(100);
    for (const auto fate : fates) {
        const ObjectRef button(Add(0));
        Press(At(0));
        fate(*button);
        Release(At(0));
        EXPECT_FALSE(button && button->IsPressed());
        TakeLog();
        ClickAt(100);
        EXPECT_EQ(TakeLog(), "over press click ");
    }
}

TEST_F(ButtonTest, AnyActionMayDestroyTheButton)
{
    for (const bool special : {false, true}) {
        for (const auto& [event, name] : kEvents) {
            const ObjectRef<SimpleButton> button(special ? Add<SpecialButton>(0) : Add(0));
            button->SetAction(event, [](SimpleButton& self) { self.GetParent()->RemoveAllChildren(); });
            Press(At(0));
            m_stage.DispatchMouseMove(kAway);
            Release(At(0));
            Press(At(0));
            Release(kAway);
            m_stage.DispatchMouseMove(At(0));
            m_stage.DispatchMouseMove(kAway);
            EXPECT_TRUE(special || !button) << name;
            m_stage.RemoveAllChildren();
        }
    }
}

TEST_F(ButtonTest, OneToggleAtATimeIsSelectedWhateverOtherButtonsDie)
{
    Add(0, "selectedState = { bitmap = 'white' }");
    Add(100, "selectedState = { bitmap = 'white' }");
    ClickAt(0);
    TakeLog();
    ClickAt(0);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(ColorAt(0), kWhite);

    Add(200).RemoveFromParent();
    ClickAt(100);
    EXPECT_EQ(ColorAt(0), kRed);
    EXPECT_EQ(ColorAt(100), kWhite);
}

TEST_F(ButtonTest, RunsItsScriptCommandWhileTheScriptWaits)
{
    auto& button = Build<SimpleButton>("{ command = function() gRan = 'command' end, "
                                       "releaseCommand = function() gRan = 'release' end }");
    RunLua("CommandLoop()");
    button.Click();
    Step();
    EXPECT_EQ(Evaluate("gRan"), "command");
}

TEST_F(ButtonTest, EachSoundCutsOffTheOneBefore)
{
    WriteAsset("hover.ogg", TF50::Test::EncodeOgg());
    WriteAsset("click.ogg", TF50::Test::EncodeOgg());
    const auto playing = [] {
        TString names;
        for (const auto& instance : TSoundManager::Instance()->GetInstances()) {
            if (!instance->IsDonePlaying() && instance->GetGroup() == TSoundManager::kEffectsGroup) {
                names += instance->GetSound()->GetFileName();
            }
        }
        return names;
    };
    Add(0, "sound = 'click.ogg', overState = { bitmap = 'green', sound = 'hover.ogg' }");
    Press(At(0));
    EXPECT_EQ(playing(), "hover.ogg");
    Release(At(0));
    EXPECT_EQ(playing(), "click.ogg");
    m_stage.RemoveAllChildren();
    EXPECT_EQ(playing(), "");
}

TEST_F(ButtonTest, LabelsTakeWhatTheyLackFromTheButtonAndItsPicture)
{
    const auto& button = Build<SimpleButton>(R"({ font = { '', 16, { 1, 1, 1, 1 } }, label = '#Play on',
        upState = {}, overState = { bitmap = 'red' },
        downState = { bitmap = 'red', text = { label = '#Own', w = 90, font = { '', 9 } } } })");
    const auto label = [&](VisualState state) -> Text& {
        return *ObjectCast<SimpleButtonState>(button.GetStateObject(state))->GetLabel();
    };
    EXPECT_EQ(label(VisualState::Up).GetLabel(), "Play on");
    EXPECT_EQ(label(VisualState::Up).GetLineCount(), 1);
    EXPECT_LT(label(VisualState::Up).GetWidth(), 100);
    EXPECT_EQ(label(VisualState::Over).GetGlobalBounds(), (TRect{0, 0, 40, 20}));
    EXPECT_EQ(label(VisualState::Over).GetFlags(), TextFlag::kCenter | TextFlag::kVerticalCenter);
    EXPECT_EQ(label(VisualState::Over).GetFontSize(), 16);
    EXPECT_EQ(label(VisualState::Down).GetLabel(), "Own");
    EXPECT_EQ(label(VisualState::Down).GetGlobalBounds(), (TRect{0, 0, 90, 20}));
    EXPECT_EQ(label(VisualState::Down).GetFontSize(), 9);

    EXPECT_EQ(Build<SimpleButton>("{ label = '#No font', upState = {} }").GetStateLabel(VisualState::Up), "");
}

TEST_F(ButtonTest, ASpecialButtonIsHitElsewhereAndDecidesAtTheRelease)
{
    Add<SpecialButton>(0).SetHitArea(
        Build<Bitmap>("{ image = 'white', center = {}, transformMatrix = { x = 100 } }"));
    ClickAt(0);
    EXPECT_EQ(TakeLog(), "");
    Press(At(100));
    Release(kAway);
    EXPECT_EQ(TakeLog(), "over press out ");
    ClickAt(100);
    EXPECT_EQ(TakeLog(), "over press click ");
}

TEST_F(ButtonTest, ACheckBoxTogglesItsIcon)
{
    Add<CheckBox>(0, "selected = true, selectedIcon = { image = 'white' }");
    EXPECT_EQ(ColorAt(0), kWhite);
    ClickAt(0);
    EXPECT_EQ(ColorAt(0), kGreen);
}

TEST_F(ButtonTest, InAGroupOnlyASimpleCheckBoxCanBeClickedOff)
{
    const auto& first = Add<CheckBox>(0, "group = 'a', selected = true");
    const auto& second = Add<CheckBox>(50, "group = 'a'");
    const auto& simple = Add<SimpleCheckBox>(100, "group = 'a'");
    const auto selection = [&] {
        return std::vector{first.IsSelected(), second.IsSelected(), simple.IsSelected()};
    };
    ClickAt(50);
    ClickAt(50);
    EXPECT_EQ(selection(), (std::vector{false, true, false}));
    ClickAt(100);
    EXPECT_EQ(selection(), (std::vector{false, false, true}));
    ClickAt(100);
    EXPECT_EQ(selection(), (std::vector{false, false, false}));

    m_stage.RemoveAllChildren();
    EXPECT_EQ(CheckBox::GetSelectedInGroup("a"), nullptr);
}

} // namespace
} // namespace ZKT::Core
