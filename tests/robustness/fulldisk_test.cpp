#include "tests/support/fulldisk.h"
#include "tests/support/quillmerefixture.h"

#include <gmock/gmock.h>

namespace ZKT::Test {
namespace {

using testing::HasSubstr;

/// Far less than a progress record, and far more than the log of a short game.
constexpr rlim_t kRoomLeft = rlim_t{64} * 1024;

class FullDiskGame : public QuillmereFixture {};

TEST_F(FullDiskGame, PlaysOnAndSavesWhatItCouldNotOnceThereIsRoom)
{
    ReachMainMenu();
    SetDifficulty(Difficulty::Relaxed);
    OpenLevel("level/story/island.lua");
    {
        const TF50::Test::FullDisk disk(kRoomLeft);
        RunLua("AddCondition('found_on_a_full_disk')");
        EXPECT_THAT(LogText(), HasSubstr("ERROR: Could not save the preferences"));
        EXPECT_THAT(LogText(), HasSubstr("ERROR: The progress could not be saved"));

        RunLua("GoToMainMenu()");
        WaitForState("mainmenu");
        OpenLevel("level/story/square.lua");
        EXPECT_TRUE(TakesInput());
    }
    ClearLog();

    // No change follows once there is room: the game saves at exit what it could not before.
    ASSERT_TRUE(Restart());
    ReachMainMenu();
    EXPECT_TRUE(Progress().HasCondition("found_on_a_full_disk"));
}

} // namespace
} // namespace ZKT::Test
