#include "core/services/gamestate.h"

#include "core/sound/soundmanager.h"
#include "tests/support/engineharness.h"

namespace TF50::Test {
namespace {

/// Writes what it is told into a trace, consumes one key, and signs the answers to "signed".
class TracingHandler : public TGameStateHandler {
public:
    TracingHandler(std::string name, std::string& trace, std::string consumedKey = {})
        : m_name(std::move(name)), m_trace(trace), m_consumedKey(std::move(consumedKey))
    {
    }
    ~TracingHandler() override { m_trace += m_name + (m_finished ? " finished;" : " dropped;"); }

    bool SetState(const char* name, const char* value) override
    {
        m_trace += m_name + " " + name + "=" + value + ";";
        return name == m_consumedKey;
    }

    const char* GetState(const char* name, const char* current) override
    {
        m_answer = current + m_name;
        return std::string_view(name) == "signed" ? m_answer.c_str() : current;
    }

    bool QueryRestartMode() override { return std::exchange(wantsRestart, false); }

    bool wantsRestart = false;

private:
    std::string m_name;
    std::string& m_trace;
    std::string m_consumedKey;
    std::string m_answer;
};

class GameState : public EngineTest {
protected:
    ~GameState() override { Stop(); }

    TracingHandler& AddHandler(const std::string& name, const std::string& consumedKey = {})
    {
        const auto handler = std::make_shared<TracingHandler>(name, m_trace, consumedKey);
        RegisterGameStateHandler(handler);
        return *handler;
    }

    static TGameState& State() { return *TGameState::Instance(); }

    std::string m_trace;
};

TEST_F(GameState, OffersAChangeUntilAHandlerConsumesIt)
{
    AddHandler("a", "score");
    AddHandler("b");
    State().SetStateInt("score", 41);
    State().SetState("++score", "ignored");
    State().SetState("++level", "");
    EXPECT_EQ(m_trace, "a score=41;a score=42;a level=1;b level=1;");
    EXPECT_EQ(State().GetState("score"), "42");
    EXPECT_EQ(State().GetState("never set"), "");

    State().SetState("signed", "x");
    EXPECT_EQ(State().GetState("signed"), "xab");
}

TEST_F(GameState, AQueryStopsAtTheFirstYes)
{
    AddHandler("a").wantsRestart = true;
    AddHandler("b").wantsRestart = true;
    EXPECT_EQ(Evaluate("QueryJumpToMenu()"), "false");
    for (const char* answer : {"true", "true", "false"}) {
        EXPECT_EQ(Evaluate("QueryRestartMode()"), answer);
    }
}

TEST_F(GameState, MuteSavesTheVolumeOnceUnlessAHandlerTakesIt)
{
    TSoundManager& sound = *TSoundManager::Instance();
    const auto volume = [&] { return sound.GetGroupVolume(TSoundManager::kAllGroups); };
    sound.SetVolume(0.5f);
    RunLua("SetState(kMute, true) SetState(kMute, true)");
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_EQ(Evaluate("QueryMuteGame()"), "true");
    RunLua("SetState(kMute, false)");
    EXPECT_EQ(volume(), 0.5f);

    AddHandler("portal", "mute");
    RunLua("SetState(kMute, true)");
    EXPECT_EQ(volume(), 0.5f);
    EXPECT_EQ(Evaluate("GetState(kMute)"), "1");
}

TEST_F(GameState, AHandlerRegisteredEarlySeesStartUpAndIsFinishedAtShutdown)
{
    Stop();
    EXPECT_EQ(TGameState::Instance(), nullptr);
    AddHandler("a");
    AddHandler("b", "");
    Options().arguments = {"-x", "y"};
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_trace.starts_with("a cmdline=-x y;b cmdline=-x y;a commondatadir=")) << m_trace;
    EXPECT_EQ(State().GetState("userdatadir"), Folder().Path("user/").string());

    m_trace.clear();
    Stop();
    EXPECT_EQ(m_trace, "a finished;b finished;");
}

} // namespace
} // namespace TF50::Test
