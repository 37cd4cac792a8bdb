#include "core/services/gamestate.h"
#include "core/sound/sound.h"
#include "core/sound/soundinstance.h"
#include "core/sound/soundmanager.h"
#include "tests/support/engineharness.h"
#include "tests/support/oggwriter.h"

#include <algorithm>

namespace TF50::Test {
namespace {

class EngineSound : public EngineTest {
protected:
    EngineSound() { WriteAsset("tone.ogg", EncodeOgg()); }

    bool IsAudible()
    {
        Step(4);
        std::vector<float> samples;
        TSoundManager::Instance()->Advance(20, &samples);
        return std::ranges::max(samples) > 0.0f;
    }
};

TEST_F(EngineSound, EndsAsTheEnginesTimePasses)
{
    const auto instance = TSound::Get("tone")->Play();
    StepTime(1000);
    EXPECT_FALSE(instance->IsDonePlaying());
    StepTime(600);
    EXPECT_TRUE(instance->IsDonePlaying());
}

TEST_F(EngineSound, IsSilentWhileMutedOrInTheBackground)
{
    TSound::Get("tone")->Play(true);
    for (const bool silent : {true, false}) {
        TGameState::Instance()->SetState("mute", silent ? "1" : "0");
        EXPECT_EQ(IsAudible(), !silent);
    }
    for (const bool active : {false, true}) {
        Send({.type = EventType::Activate, .parameter = active});
        EXPECT_EQ(IsAudible(), active);
    }
}

} // namespace
} // namespace TF50::Test
