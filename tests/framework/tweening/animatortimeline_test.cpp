#include "framework/tweening/animatortimeline.h"

#include "core/script/luatable.h"
#include "core/script/script.h"

#include <gtest/gtest.h>

namespace ZKT::Core::Tweening {
namespace {

using Channel = AnimationChannel;

/// In the keyframes' text, `Linear(target)` is a list of one linear tween.
AnimatorTimeline TimelineOf(const std::string& keyframes, float multiplier = 1.0f)
{
    TF50::TScript script;
    EXPECT_TRUE(script.DoLuaString("function Linear(target) return {{type='SimpleEase', target=target}} end "
                                   "timeline = {keyframes={" +
                                   keyframes + "}}"));
    return AnimatorTimeline(*script.GetGlobalTable("timeline"), multiplier);
}

TEST(AnimatorTimeline, GivesChannelValuesBetweenKeyframes)
{
    const struct {
        const char* keyframes;
        Channel channel;
        int frame;
        float value;
    } cases[] = {
        {"", Channel::ScaleY, 0, 1},
        {"{x=0}, {index=10, x=100}", Channel::X, 9, 0},
        {"{x=0}, {index=10, x=100}", Channel::X, 10, 100},
        {"{x=0}, {index=10, x=100}", Channel::X, 11, 0},
        {"{tweens=Linear(0)}, {index=10, x=100}", Channel::X, 4, 40},
        {"{tweens=Linear(4)}, {index=10, x=100}", Channel::X, 4, 0},
        {"{tweens=Linear(3)}, {index=5, y=1}, {index=10, x=100}", Channel::X, 7, 70},
        {"{tweens=Linear(0)}, {index=5, y=1}, {index=10, x=100}", Channel::X, 3, 0},
        {"{x=10}, {index=5, tweens=Linear(0)}, {index=10, x=60}", Channel::X, 7, 30},
        {"{alpha=0.5}, {index=4, blank=true}, {index=9}", Channel::Alpha, 9, 1},
        {"{x=5, tweens=Linear(0)}, {index=4, blank=true, x=9}", Channel::X, 2, 5},
        {"{x=5}, {index=4, x=-99999}", Channel::X, 4, 5},
        {"{index=3, x=7}, {index=6}", Channel::X, 1, 0},
        {"{index=3, x=7}, {index=6}", Channel::Alpha, 4, 1},
        {"{skewX=350, tweens=Linear(7)}, {index=2, skewX=10}", Channel::SkewX, 1, 360},
        {"{skewX=350, rotateDirection=1, rotateTimes=1, tweens=Linear(7)}, {index=2, skewX=10}",
         Channel::SkewX, 1, 540},
        {"{skewX=350, rotateDirection=2, tweens=Linear(7)}, {index=2, skewX=10}", Channel::SkewX, 1, 180},
        {"{rotateDirection=5, tweens=Linear(9)}, {index=2, skewY=90}", Channel::SkewY, 1, -135},
    };
    for (const auto& [keyframes, channel, frame, value] : cases) {
        EXPECT_FLOAT_EQ(TimelineOf(keyframes).ValueAt(frame, channel), value) << keyframes << " at " << frame;
    }
}

TEST(AnimatorTimeline, BlendsColorsAndSourceRects)
{
    const AnimatorTimeline timeline =
        TimelineOf("{tweens=Linear(0)}, {index=4, color={red=0}, sourceRect={x2=0}, tweens=Linear(12)}, "
                   "{index=8, sourceRect={}}");
    EXPECT_EQ(timeline.ColorAt(1), (TF50::TColor{0.75f, 1, 1, 1}));
    EXPECT_EQ(timeline.ColorAt(8), (TF50::TColor{0, 1, 1, 1}));
    EXPECT_EQ(timeline.SourceRectAt(3), std::nullopt);
    EXPECT_EQ(timeline.SourceRectAt(5), (SourceRect{0, 0, 0.25f, 1}));
}

TEST(AnimatorTimeline, StretchesIndicesAndKeepsTheFirstKeyframeOfEach)
{
    AnimatorTimeline timeline =
        TimelineOf("{}, {index=3, label='a', x=1}, {index=3.2, label='b', x=2}, {index=-1}, {index=1e30}", 2);
    EXPECT_EQ(timeline.GetLength(), 7);
    EXPECT_EQ(timeline.FindLabel("a")->GetIndex(), 6);
    EXPECT_EQ(timeline.FindLabel("b"), nullptr);

    timeline.SetValue(9, Channel::Y, 4);
    timeline.SetValue(6, Channel::Y, 3);
    EXPECT_EQ(timeline.ValueAt(9, Channel::X), 1);
    EXPECT_EQ(timeline.ValueAt(8, Channel::Y), 3);
    EXPECT_EQ(timeline.ValueAt(9, Channel::Y), 4);
}

} // namespace
} // namespace ZKT::Core::Tweening
