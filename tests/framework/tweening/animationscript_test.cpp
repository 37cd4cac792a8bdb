#include "core/script/script.h"

#include <gtest/gtest.h>

namespace Embedded {
std::string_view AnimationScript();
}

namespace ZKT::Core::Tweening {
namespace {

TEST(AnimationScript, PlaysHoldsAndRepeatsFrames)
{
    TF50::TScript script;
    int current = 0;
    std::string shown;
    script.Bind("setCurrentFrame", [&](int frame) { current = frame; });
    script.Bind("showFrame", [&] { shown += std::to_string(current); });
    ASSERT_TRUE(script.RunChunk(Embedded::AnimationScript(), "zktanimation"));
    ASSERT_TRUE(
        script.DoLuaString("loop(function() playFrames(1, 3); frame(4, 2); playFrames(3, 2) end, 2)"));
    EXPECT_EQ(shown, "12344321234432");
}

} // namespace
} // namespace ZKT::Core::Tweening
