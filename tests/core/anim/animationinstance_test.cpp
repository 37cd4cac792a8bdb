#include "core/anim/2danimationinstance.h"
#include "core/anim/keyframedanimation.h"
#include "core/foundation/clock.h"
#include "core/render/textures/animatedtexture.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace TF50::Test {
namespace {

/// A timeline of 50 ms frames, from the attributes of its keyframes with "|" between them.
std::string Timeline(const std::string& name, const std::string& keyFrames)
{
    std::string xml = "<timeline frametime='50' name=\"" + name + "\">";
    std::istringstream list(keyFrames);
    for (std::string attributes; std::getline(list, attributes, '|');) {
        xml += "<keyframe " + attributes + "/>";
    }
    return xml + "</timeline>";
}

class AnimationInstance : public EngineTest {
protected:
    AnimationInstance() { WritePng("sheet.png", 4, 4, TColor32(255, 255, 255)); }

    void Describe(const std::string& file, const std::string& timelines) const
    {
        const std::string frames = "<img name='sheet.png'/><framelist><frame w='4' h='4'/></framelist>";
        WriteAsset(file + ".xml", "<sequence>" + frames + timelines + "</sequence>");
    }

    void Play(const std::string& keyFrames, const std::string& otherTimelines = {})
    {
        player.reset();
        texture.reset();
        Describe("anim", Timeline("main", keyFrames) + otherTimelines);
        texture = TAnimatedTexture::Get("anim", /*immediate=*/true);
        player = T2dAnimationInstance::Create(texture->GetTimeline("main"), nullptr);
        player->Update();
    }

    /// The frame after each of so many updates, counted from 1 as in the file, or "." once it has ended.
    std::string Watch(int updates, uint32_t milliseconds = 50)
    {
        std::string frames;
        for (int update = 0; update < updates; ++update) {
            AdvanceTime(milliseconds);
            player->Update();
            frames += player->IsPlaying() ? std::to_string(player->GetCurrentFrame() + 1) : ".";
        }
        return frames;
    }

    std::shared_ptr<TAnimatedTexture> texture;
    std::shared_ptr<T2dAnimationInstance> player;
};

TEST_F(AnimationInstance, WalksTheKeyFrames)
{
    const struct {
        const char* keyFrames;
        const char* seen;
        const char* logged = "";
    } cases[] = {
        {"frame='1' time='100'|frame='2'|time='100'|frame='3'", "12223.."},
        {"frame='1'|frame='2' name='loop'|comment='c' time='500'|frame='3'|jumpto='loop'", "232323"},
        {"frame='1'|frame='2' time='0'|frame='3'", "222222"},
        {"frame='1'|frame='2'|jumpto='9'", "212121", "references an illegal keyframe 9"},
        {"frame='1'|switchtotimeline='none'|frame='3'", "3.", "invalid target animation none"},
        {"frame='4'|jumpto='2'|jumpto='1'", "4444"},
        {"frame='4'|frame='5' time='-7'|jumpto='1'", "5555"},
        {"switchtotimeline='main'", "0000"},
        {"frame='1'|lua='thisAnim.delay = 150'|frame='2'", "1112."},
        {"frame='1'|lua='thisAnim.delay = 100'", "11.."},
        {"frame='1'|lua='thisAnim.textureframe = 6'|frame='2'", "72."},
        {"frame='1'|lua='thisAnim.defaulttime = 100'|frame='2'|frame='3'", "2233."},
        {"frame='1'|lua='GotoFrame(\"end\")'|frame='2'|frame='3' name='end'", "3."},
        {"frame='1'|frame='2'|lua='thisAnim.n = not thisAnim.n; if thisAnim.n then GotoFrame(0) end'",
         "212."},
        {"frame='1'|lua='Gosub(\"none\")'|frame='2'", "2.", "target timeline [none] not found."},
        {"frame='1'|lua='not lua'|frame='2'", "2.", "unexpected symbol"},
    };
    for (const auto& [keyFrames, seen, logged] : cases) {
        ClearLog();
        Play(keyFrames);
        EXPECT_EQ(Watch(static_cast<int>(std::strlen(seen))), seen) << keyFrames;
        EXPECT_TRUE(LogContains(logged)) << keyFrames;
    }
}

TEST_F(AnimationInstance, CatchesUpWithAtMostAFifthOfASecond)
{
    Play("frame='1'|frame='2'|frame='3'|frame='4'|frame='5'|frame='6'|frame='7'");
    EXPECT_EQ(Watch(1, 1000), "5");
}

TEST_F(AnimationInstance, ASwitchCycleShorterThanTheUpdateEndsOnAFrame)
{
    Play("frame='1'|frame='2'|frame='3'|switchtotimeline='main'");
    EXPECT_EQ(Watch(3, 200).find_first_not_of("123"), std::string::npos);
    EXPECT_NE(Watch(1), Watch(1));
}

TEST_F(AnimationInstance, PausesUntilResumed)
{
    for (const std::string pause : {"time='pause'", "lua='thisAnim.delay = -1'"}) {
        Play("frame='1'|frame='2'|" + pause + "|frame='3'|frame='4' time='500'");
        EXPECT_EQ(Watch(6), "222222");
        EXPECT_TRUE(player->IsPaused());
        player->SetPaused(false);
        EXPECT_FLOAT_EQ(player->GetTime(), 0.1f);
        EXPECT_EQ(Watch(2), "44") << pause;
    }
}

TEST_F(AnimationInstance, RewindsToTheFirstKeyFrame)
{
    Play("frame='4' time='100'|frame='2'");
    EXPECT_EQ(Watch(4), "42..");
    EXPECT_EQ(player->GetCurrentFrame(), 1);
    EXPECT_FLOAT_EQ(player->GetClampedTime(), 0.15f);
    player->SetTime(0.0f);
    EXPECT_EQ(Watch(3), "42.");

    const auto clock = TClock::Create();
    player->SetClock(clock);
    EXPECT_TRUE(LogContains("rewinding."));
    EXPECT_EQ(Watch(3), "444");
    clock->Resume();
    EXPECT_EQ(Watch(3), "42.");
}

TEST_F(AnimationInstance, CallsAnotherTimelineAndReturns)
{
    Play("frame='1'|lua='Gosub(\"it&apos;s\")'|frame='2' time='100'",
         Timeline("it's", "lua='seen = thisAnim.current.a'|frame='7' time='100'|lua='Returnsub()'"));
    std::string frames = Watch(40, 10);
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    EXPECT_EQ(frames, "172.");
    EXPECT_EQ(Evaluate("seen"), "anim<it's>");
}

TEST_F(AnimationInstance, EachHasALuaTableOfItsOwnForAsLongAsItLives)
{
    Play("frame='1'|lua='not lua'|frame='2'");
    const auto other = std::exchange(player, T2dAnimationInstance::Create(player->GetAnimation(), nullptr));
    player->Update();
    AdvanceTime(10);
    other->Update();
    RunLua("foreign = {jumpto = 0}; thisAnim = foreign");
    EXPECT_EQ(Watch(1), "2");
    other->Update();

    RunLua("function Count() local n = 0; for _ in pairs(gAnimData) do n = n + 1 end; return n end");
    EXPECT_EQ(Evaluate("Count()"), "2");
    player.reset();
    EXPECT_EQ(Evaluate("Count()"), "1");
}

} // namespace
} // namespace TF50::Test
