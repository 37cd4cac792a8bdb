#include "core/platform/system.h"
#include "core/services/gamestate.h"
#include "tests/support/engineharness.h"

namespace TF50::Test {
namespace {

class PlugIns : public EngineTest {
protected:
    PlugIns() : EngineTest({.start = false}) {}

    void Install(const std::string& kind, const std::string& name)
    {
        const std::filesystem::path target = Folder().Path("program/assets/" + name);
        std::filesystem::create_directories(target.parent_path());
        copy_file(GetProgramPath().parent_path() / "testmodules" / (kind + "_module.cvmod"), target);
    }
};

TEST_F(PlugIns, JoinTheChainInNameOrderAfterTheBuiltInHandlers)
{
    Install("working", "a.cvmod");
    Install("working", "b.cvmod.so");
    Options().arguments = {"-msn"};
    ASSERT_TRUE(Start());

    RunLua("SetState('sessionready', 1); SetState('secret', 1); SetState('score', 5)");
    EXPECT_EQ(Evaluate("GetState('keys')"), "cmdline;commondatadir;userdatadir;secret;score;|"
                                            "cmdline;commondatadir;userdatadir;score;|");
    EXPECT_TRUE(TGameState::Instance()->QueryJumpToMenu());
    EXPECT_FALSE(TGameState::Instance()->QueryRestartMode());

    Stop();
    EXPECT_EQ(Folder().Get("user/farewell.txt"), "destroyed;destroyed;");
}

TEST_F(PlugIns, ThatAreFaultyOrMisplacedAreLeftOut)
{
    Install("working", "vistrel.cvmod");
    Install("working", "folder/deep.cvmod");
    Install("working", "unmarked.so");
    Install("declining", "declining.cvmod");
    Install("incomplete", "incomplete.cvmod");
    WriteAsset("text.cvmod", "no library");
    ASSERT_TRUE(Start());

    EXPECT_EQ(TGameState::Instance()->GetState("keys"), "");
}

} // namespace
} // namespace TF50::Test
