#include "framework/tweening/transition.h"

#include "framework/tweening/transitionfade.h"
#include "framework/tweening/transitionnone.h"
#include "tests/framework/display/stagefixture.h"

namespace ZKT::Core::Tweening {
namespace {

class RecordingTransition : public Transition {
public:
    std::vector<float> shown;

private:
    void Progress(float progress) override { shown.push_back(progress); }
};

class TransitionTest : public StageFixture {
protected:
    std::unique_ptr<Transition> Make(const TString& stateTable)
    {
        RegisterClass("TransitionFade", Create<TransitionFade>);
        RegisterClass("TransitionNone", Create<TransitionNone>);
        RunLua("gState = " + stateTable);
        const auto description = ReadTransitionDescription(*GetWindowScript()->GetGlobalTable("gState"));
        auto transition = description ? CreateTransition(*description) : nullptr;
        if (transition) {
            transition->SetFromSnapshot(TF50::Test::MakeTexture(8, 8, kRed));
            transition->SetToSnapshot(TF50::Test::MakeTexture(8, 8, kGreen));
            transition->Start();
        }
        return transition;
    }

    /// The colour of the transition over a blue screen.
    TColor32 Shown(Transition& transition)
    {
        Draw2d([&] { transition.Draw(TDrawInfo()); }, {0, 0, 1, 1});
        return Pixel(7, 7);
    }
};

TEST_F(TransitionTest, CountsSecondsOrUpdates)
{
    const struct {
        bool clockMode;
        float duration;
        std::vector<float> shown;
    } cases[] = {{true, 0.5f, {0, 0.5f, 1, 1}}, {false, 4, {0, 0.25f, 0.5f, 0.75f, 1}}, {true, 0, {1, 1}}};
    for (const auto& [clockMode, duration, shown] : cases) {
        RecordingTransition transition;
        int ends = 0;
        transition.SetAction([&ends](Transition&) { ++ends; });
        transition.SetClockMode(clockMode);
        transition.SetDuration(duration);
        transition.Start();
        for (int update = 0; update < 8; ++update) {
            AdvanceTime(250);
            transition.Update();
        }
        EXPECT_EQ(transition.shown, shown) << duration;
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(TransitionTest, FadesTheOldScreenByTheStatesEaseAndMayDieInItsAction)
{
    auto fade = Make(R"({ transition = { type = "TransitionFade", duration = 9 }, duration = 0.4,
                          tween = { functionName = "Quadratic", easingMethod = "easeIn" } })");
    fade->SetAction([&fade](Transition&) { fade.reset(); });
    EXPECT_EQ(Shown(*fade), kRed);

    AdvanceTime(200);
    fade->Update();
    const TColor32 halfway = Shown(*fade);
    EXPECT_NEAR(halfway.GetRed(), 191, 1);
    EXPECT_NEAR(halfway.GetBlue(), 64, 1);
    EXPECT_EQ(halfway.GetGreen(), 0);

    AdvanceTime(201);
    fade->Update();
    EXPECT_FALSE(fade);
}

TEST_F(TransitionTest, NoneShowsNothingAndUnknownTypesMakeNone)
{
    const auto none = Make("{ transition = { type = 'TransitionNone' }, duration = 5 }");
    EXPECT_EQ(Shown(*none), kBlue);
    AdvanceTime(1);
    none->Update();
    EXPECT_FALSE(none->IsRunning());

    EXPECT_FALSE(Make("{ duration = 1 }"));
    EXPECT_FALSE(Make("{ transition = { type = 'Unknown' } }"));
}

} // namespace
} // namespace ZKT::Core::Tweening
