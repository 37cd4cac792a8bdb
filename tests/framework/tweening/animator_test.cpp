#include "framework/tweening/animator.h"

#include "core/script/luatable.h"
#include "core/script/script.h"
#include "framework/display/bitmap.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

namespace ZKT::Core::Tweening {
namespace {

constexpr TColor32 kRed(255, 0, 0);
constexpr TColor32 kWhite(255, 255, 255);

class AnimatorTest : public TF50::Test::EngineTest {
protected:
    /// A bitmap of 100 by 40 with its top-left corner at (300, 200); its left half is red.
    AnimatorTest()
    {
        m_bitmap->SetImage(
            TF50::Test::MakeTexture(100, 40, [](int x, int) { return x < 50 ? kRed : kWhite; }));
        Info() = TDrawInfo({300, 200}, 1.0f, 1.0f, DrawFlag::FromOrigin);
    }

    TLuaTable Table(const std::string& fields)
    {
        RunLua("linear = {{type='SimpleEase'}}; animation = {" + fields + "}");
        return *GetWindowScript()->GetGlobalTable("animation");
    }

    TDrawInfo& Info() { return m_bitmap->GetDrawInfo(); }

    /// The frames shown until the animator stops, with "!" where it finishes.
    static std::string Trace(Animator& animator)
    {
        std::string trace;
        animator.OnFinish([&] { trace += '!'; });
        for (int frame = 0; frame < animator.GetTimeline().GetLength(); ++frame) {
            animator.OnFrame(frame, [&trace, frame] { trace += std::to_string(frame); });
        }
        animator.PlayFromStart();
        for (int update = 0; update < 8; ++update) {
            animator.Update();
        }
        return trace;
    }

    std::unique_ptr<Bitmap> m_bitmap = std::make_unique<Bitmap>();
};

TEST_F(AnimatorTest, RepeatsAndFinishes)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "012!"},
        {"repeatCount=2,", "012012!"},
        {"repeatCount=0,", "012012012"},
        {"autoRewind=true,", "012!0"},
    };
    for (const auto& [fields, trace] : cases) {
        Animator bound(Table(fields + "keyframes={{}, {index=2}}"), *m_bitmap);
        EXPECT_EQ(Trace(bound), trace) << fields;
        Animator unbound(Table(fields + "keyframes={{}, {index=2}}"), nullptr);
        EXPECT_EQ(Trace(unbound), trace) << fields;
    }
}

TEST_F(AnimatorTest, PlacesTheObjectRelativeToItsPose)
{
    // Where the bitmap's top-right corner ends up.
    const std::pair<const char*, TVec2> cases[] = {
        {"keyframes={{x=10, y=20, scaleX=1.5}}", {610, 220}},
        {"keyframes={{skewX=90, skewY=90}}", {300, 400}},
        {"keyframes={{skewX=90, skewY=90}}, transformationPoint={x=0.5, y=0.5}", {440, 340}},
        {"keyframes={{scaleX=0}}, transformationPoint={x=30}, transformPointInPixels=true", {360, 200}},
        {"keyframes={{x=10}}, positionMatrix={x=5, scaleX=2, rotation=90}", {500, 230}},
        {"keyframes={{tweens=linear}, {index=5, y=-50}}, orientToPath=true", {300, 0}},
    };
    for (const auto& [fields, corner] : cases) {
        Info() = TDrawInfo({300, 200}, 1.0f, 2.0f, DrawFlag::FromOrigin);
        const Animator animator(Table(fields + std::string(", autoPlay=true")), *m_bitmap);
        EXPECT_LT(Distance(Info().transform.Transform({100, 0}), corner), 0.01f) << fields;
    }
}

TEST_F(AnimatorTest, MovesFadesTintsAndCropsWhatIsDrawn)
{
    Animator animator(
        Table("keyframes={{tweens=linear}, {index=4, x=400, alpha=0, label='gone'},"
              "{index=5, x=0, alpha=1, color={red=0}, sourceRect={x1=0.5}}, {index=6, blank=true}}"),
        *m_bitmap);
    const auto show = [&](int frame) {
        animator.GotoFrame(frame);
        Draw2d([&] { m_bitmap->Draw(TDrawInfo()); });
    };
    show(2);
    EXPECT_NEAR(Pixel(510, 210).GetRed(), 255 * 0.5 * 0.6, 2) << "half faded, two fifths tinted";
    EXPECT_EQ(Pixel(490, 210).GetRed(), 0);
    show(5);
    EXPECT_EQ(Pixel(360, 210), TColor32(0, 255, 255));
    EXPECT_EQ(Pixel(340, 210), TColor32(0, 0, 0));
    show(1000);
    EXPECT_FALSE(m_bitmap->IsVisible());
    animator.GotoLabel("gone");
    EXPECT_EQ(animator.GetCurrentFrame(), 4);
    EXPECT_TRUE(m_bitmap->IsVisible());
}

TEST_F(AnimatorTest, RebindingContinuesFromWhereTheObjectStopped)
{
    AnimatorTimeline timeline;
    timeline.SetValue(9, AnimationChannel::X, 25);
    Animator animator(std::move(timeline), *m_bitmap);
    for (const float x : {325.0f, 350.0f}) {
        animator.RebindEntity();
        animator.PlayFromStart();
        animator.Stop();
        EXPECT_EQ(Info().transform.GetTranslation().x, x);
    }
}

TEST_F(AnimatorTest, HandsScriptCommandsToTheCommandLoop)
{
    RunLua("trace = ''; function Note(text) return function() trace = trace .. text end end");
    Animator animator(Table("keyframeMultiplier=3, keyframes={{}, {index=2}},"
                            "commands={[1]=Note'a', ['2']=Note'b', [4]=Note'late', name=Note'named'}"),
                      *m_bitmap, 2);
    RunLua("CommandLoop()");
    std::string traces;
    for (int frame = 0; frame <= 6; ++frame) {
        animator.GotoFrame(frame);
        traces += GetWindowScript()->GetGlobalString("trace").Str() + ",";
    }
    EXPECT_EQ(traces, ",,a,a,ab,ab,ab,");
}

TEST_F(AnimatorTest, SurvivesTheLossOfItsObjectAndOfItself)
{
    auto animator = std::make_unique<Animator>(Table("autoPlay=true, keyframes={{}, {index=2}}"), *m_bitmap);
    animator->OnFrame(1, [&] { m_bitmap.reset(); });
    animator->OnFinish([&] { animator.reset(); });
    animator->Update();
    animator->Update();
    EXPECT_EQ(animator->GetDisplayObject(), nullptr);
    animator->Update();
    EXPECT_EQ(animator, nullptr);
}

} // namespace
} // namespace ZKT::Core::Tweening
