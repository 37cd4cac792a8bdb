#include "core/foundation/binarywriter.h"
#include "core/foundation/settings.h"
#include "core/platform/timesource.h"
#include "core/services/gamestate.h"
#include "core/services/portal/portallink.h"
#include "core/sound/soundmanager.h"
#include "tests/support/engineharness.h"

#include <gmock/gmock.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace TF50::Test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr float kVolume = 0.75f;

/// The game at one end of a socket pair, and the test as its host at the other.
class Portal : public EngineTest {
protected:
    Portal() : EngineTest({.start = false}) {}
    ~Portal() override { HangUp(); }

    void Launch(std::vector<TString> switches)
    {
        Stop();
        HangUp();
        int ends[2] = {};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        m_socket = ends[0];
        switches.push_back(TString::Format("-wnd=%x", ends[1]));
        Options().arguments = std::move(switches);
        ASSERT_TRUE(Start());
        TSoundManager::Instance()->SetVolume(kVolume);
    }

    void HangUp() { close(std::exchange(m_socket, -1)); }

    void SendPacket(const std::string& bytes)
    {
        ASSERT_EQ(send(m_socket, bytes.data(), bytes.size(), 0), std::ssize(bytes));
        Send({.type = EventType::MouseMove});
    }

    /// Arrives at once and takes no time.
    void Notify(HostCode code)
    {
        SendPacket(TBinaryWriter().Write<int32_t>(static_cast<int32_t>(code)).Write<int32_t>(0).Bytes());
    }

    /// The commands that have been completed since the last call.
    std::vector<std::string> Commands()
    {
        std::vector<std::string> commands;
        char packet[16] = {};
        for (ssize_t size = 0; (size = recv(m_socket, packet, sizeof(packet), MSG_DONTWAIT)) > 0;) {
            EXPECT_EQ(size, 8);
            m_partial.append(packet, static_cast<size_t>(size));
            if (const size_t end = m_partial.find('\0'); end != std::string::npos) {
                EXPECT_EQ(m_partial.find_first_not_of('\0', end), std::string::npos);
                commands.push_back(std::exchange(m_partial, {}).substr(0, end));
            }
        }
        return commands;
    }

    /// The log's lines, without their time.
    std::vector<std::string> LoggedLines() const
    {
        std::vector<std::string> lines;
        std::istringstream log(LogText());
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line.substr(line.find(": ") + 2));
        }
        return lines;
    }

    static TGameState& State() { return *TGameState::Instance(); }
    static float Volume() { return TSoundManager::Instance()->GetGroupVolume(TSoundManager::kAllGroups); }

private:
    int m_socket = -1;
    std::string m_partial;
};

/// Host-window mode without a host.
class TriedPortal : public EngineTest {
protected:
    TriedPortal() : EngineTest({.start = false}) {}
};

TEST_F(TriedPortal, LogsWhatTheGameWouldTellTheHost)
{
    const std::string gameReady = "To the portal host: GameReady(\"<data><mode>story</mode></data>\")";
    for (const bool tried : {false, true}) {
        Options().arguments = {"-zylom"};
        if (tried) {
            Options().arguments.emplace_back("--axtest");
        }
        ASSERT_TRUE(Start());
        EXPECT_EQ(GetSetting("activex"), TString(tried ? "1" : ""));
        TGameState::Instance()->SetState("gamemode", "story");
        EXPECT_EQ(LogContains(gameReady), tried) << LogText();
        Stop();
    }
}

TEST_F(Portal, TheHostPausesMutesAndRestartsTheGame)
{
    Launch({"-msn"});
    State().SetState("sessionready", "");
    EXPECT_EQ(Volume(), 0) << "there is no session yet";
    Notify(HostCode::NewSession);
    EXPECT_EQ(Volume(), kVolume);
    EXPECT_FALSE(State().QueryRestartMode()) << "the first session is no restart";

    Notify(HostCode::Mute);
    EXPECT_EQ(Volume(), 0);
    EXPECT_EQ(Evaluate("QueryMuteGame()"), "true");
    State().SetState("mute", "1");
    Notify(HostCode::Unmute);
    EXPECT_EQ(Volume(), 0) << "the game's own wish remains";
    State().SetState("mute", "0");
    EXPECT_EQ(Volume(), kVolume);

    for (const int resume : {5, 6, 9, 10}) {
        StepTime(100);
        const uint32_t before = TPlatform::GetTimer();
        Notify(HostCode::Pause);
        StepTime(3000);
        EXPECT_TRUE(PortalIsHostPaused());
        EXPECT_EQ(Volume(), 0);
        Notify(HostCode{resume});
        EXPECT_EQ(TPlatform::GetTimer(), before) << resume;
        EXPECT_EQ(Volume(), kVolume);
    }
    EXPECT_EQ(PortalGetPausedTime(), 12'000u);

    for (const HostCode code : {HostCode::Restart, HostCode::NewSession}) {
        Notify(code);
        EXPECT_EQ(Evaluate("QueryRestartMode()"), "true");
        EXPECT_EQ(Evaluate("QueryRestartMode()"), "false");
    }
    Notify(HostCode::JumpToMenu);
    EXPECT_TRUE(State().QueryJumpToMenu());
    EXPECT_FALSE(State().QueryJumpToMenu());
    EXPECT_EQ(Volume(), 0);
    Notify(HostCode::NewSession);
    EXPECT_FALSE(State().QueryRestartMode());
}

TEST_F(Portal, InMsnModeTheGameReportsItsProgressAndWaitsForTheHost)
{
    Launch({"-msn"});
    for (const char* const key :
         {"loadbroadcast", "sessionready", "sessionready", "loadbroadcast", "score"}) {
        State().SetState(key, "7");
    }
    State().SetState("gamemode", "easy");
    EXPECT_THAT(Commands(),
                ElementsAre("LoadBroadcast(\"<data><percentcomplete>100</percentcomplete></data>\")",
                            "SessionReady(\"<data></data>\")",
                            "GameReady(\"<data><mode>easy</mode></data>\")"));

    Notify(HostCode::NewSession);
    for (const int score : {100, 200, 300}) {
        State().SetStateInt("score", score);
        AdvanceTime(3000);
    }
    State().SetState("breaknow", "");
    AdvanceTime(60'000);
    Notify(HostCode::Resume);
    AdvanceTime(1000);
    EXPECT_FALSE(PortalIsHostPaused());
    State().SetState("gameover", "");
    EXPECT_TRUE(PortalIsHostPaused());
    EXPECT_THAT(Commands(), ElementsAre("ScoreBroadcast(\"<game><score>100</score><time>0</time></game>\")",
                                        "ScoreBroadcast(\"<game><score>300</score><time>6</time></game>\")",
                                        "GameBreak(\"<data><breakpoint>1</breakpoint></data>\")",
                                        "ScoreSubmit(\"<game><score>300</score><time>10</time></game>\")",
                                        "GameEnd(\"<gamedata></gamedata>\")"));
}

TEST_F(Portal, InZylomModeTheGameReportsPausesAndMayAskForARestart)
{
    Launch({"-zylom", "-com_interval", "60"});
    RunLua("SetState(kScore, -5); SetState(kLevel, 3); SetState(kSubLevel, 4)");
    Notify(HostCode::NewSession);
    AdvanceTime(60'999);
    RunLua("SetState(kPause, true); SetState(kPause, true)");
    EXPECT_EQ(Volume(), 0);
    AdvanceTime(5000);
    RunLua("SetState(kPause, false)");
    EXPECT_EQ(State().GetState("restartbutton"), "0");
    AdvanceTime(1);
    EXPECT_EQ(State().GetState("restartbutton"), "1");
    RunLua("SetState(kRestartButton, 1); SetState(kGameOver, 1); SetState(kRestartButton, 1)");

    EXPECT_FALSE(PortalIsHostPaused());
    EXPECT_THAT(Commands(),
                ElementsAre("GamePause(\"<data>true</data>\")", "GamePause(\"<data>false</data>\")",
                            "ScoreSubmit(\"<game><score>-5</score><time>61</time><level>3</level>"
                            "<sublevel>4</sublevel></game>\")",
                            "GameEnd(\"<gamedata></gamedata>\")", "Restart"));
}

TEST_F(Portal, TheSwitchesDecideTheModeAndTheGameCanMuteItselfInEach)
{
    const struct {
        std::vector<TString> switches;
        const char* mode;
        size_t commands;
    } cases[] = {{{}, "", 0},          {{"-aol"}, "aol", 0},         {{"-pq=1"}, "msn", 0},
                 {{"-msn"}, "msn", 1}, {{"-msn", "-aol"}, "aol", 1}, {{"-zylom", "-aol"}, "zylom", 1}};
    for (const auto& [switches, mode, commands] : cases) {
        SCOPED_TRACE(testing::PrintToString(switches));
        Launch(switches);
        EXPECT_EQ(State().GetState("systemmode"), mode);
        State().SetState("sessionready", "");
        EXPECT_THAT(Commands(), SizeIs(commands));
        Notify(HostCode::NewSession);
        EXPECT_EQ(Volume(), kVolume);
        State().SetState("mute", "1");
        EXPECT_EQ(Volume(), 0);
        EXPECT_TRUE(State().QueryMuteGame());
    }
}

TEST_F(Portal, ACommandOfMoreThan255BytesIsDropped)
{
    Launch({"-zylom"});
    const size_t room = 255 - std::string_view("GameReady(\"<data><mode></mode></data>\")").size();
    State().SetState("gamemode", std::string(room, 'x'));
    State().SetState("gamemode", std::string(room + 1, 'x'));
    EXPECT_THAT(Commands(), ElementsAre(SizeIs(255)));
    EXPECT_TRUE(LogContains("too long"));
}

TEST_F(Portal, AHostThatIsSlowGarbledOrGoneDoesNoHarm)
{
    Launch({"-zylom"});
    SendPacket(std::string("\2\0\0\0", 4));
    SendPacket(std::string("\2\0\0\0\0\0\0\0\0", 9));
    EXPECT_EQ(Volume(), kVolume);

    constexpr size_t kBreaks = 500;
    for (size_t count = 0; count < kBreaks; ++count) {
        State().SetState("breaknow", "");
    }
    size_t received = 0;
    EXPECT_TRUE(StepUntil([&] { return (received += Commands().size()) == kBreaks; }));

    HangUp();
    State().SetState("gameover", "");
    Step();
    EXPECT_FALSE(HasQuit());
}

// A host that speaks otherwise than the game learns from the log what the game made of it: one line for each
// kind of fault, however often the host makes it, and one when the host hangs up.
TEST_F(Portal, TheLogSaysOnceEachWhyTheHostsMessagesAreDroppedAndThatTheHostHungUp)
{
    Launch({"-zylom"});
    ClearLog();
    const std::string bigEndianMute = TBinaryWriter().Write<int32_t>(0x02000000).Write<int32_t>(0).Bytes();
    for (int round = 0; round < 10; ++round) {
        SendPacket(std::string("\2\0\0\0", 4));
        SendPacket(std::string(9, '\0'));
        SendPacket({});
        SendPacket(bigEndianMute);
    }
    EXPECT_EQ(Volume(), kVolume) << "a message was taken for a mute";
    Notify(HostCode::Mute);
    EXPECT_EQ(Volume(), 0) << "the host's messages are followed after the faulty ones";

    HangUp();
    Step();
    State().SetState("breaknow", "");
    Step(10);
    const std::vector<std::string> expected = {
        "WARNING: A packet of 4 bytes from the portal host is dropped: each of its messages is one packet of "
        "8 "
        "bytes, a notification's code in the first 4 as a little-endian signed number. Later packets of "
        "another size are dropped unlogged.",
        "WARNING: The portal host sent the code 33554432, which the game does not know, and it is ignored. "
        "Later unknown codes are ignored unlogged.",
        "WARNING: The portal host has closed its end of the line: the game tells it nothing more, and plays "
        "on.",
    };
    EXPECT_EQ(LoggedLines(), expected) << LogText();

    // A host that starts the game with no mode that follows it.
    Launch({"-aol"});
    ClearLog();
    Notify(HostCode::Mute);
    Notify(HostCode::Pause);
    EXPECT_THAT(LoggedLines(), ElementsAre("WARNING: The portal host's notifications are ignored: the game "
                                           "follows its host under -msn or -zylom only."));
}

TEST_F(Portal, HostPausesDoNotCountAsPlayTime)
{
    Options().configure = [] { SetSetting("vistrel", "1"); };
    Launch({"-zylom"});
    State().SetState("before", "1");
    AdvanceTime(1000);
    Notify(HostCode::Pause);
    AdvanceTime(9000);
    State().SetState("during", "1");
    Notify(HostCode::Resume);
    AdvanceTime(500);

    EXPECT_EQ(State().GetState("elapsed-time before").ToInt(), 1500);
    EXPECT_GE(State().GetState("elapsed-time during").ToInt(), 0);
    Stop();
    EXPECT_EQ(Folder().Get("user/time.dat"), TBinaryWriter().Write<uint32_t>(1500).Bytes());
}

// Inside a session the game stands while its host pauses it, as under the Pause key, and runs on from where
// it stood; the two pauses end only once both have.
TEST_F(Portal, TheGameStandsWhileItsHostPausesASession)
{
    Launch({"-msn"});
    State().SetState("sessionready", "");
    Notify(HostCode::NewSession);
    const auto expectStands = [this](const char* what) {
        const uint32_t before = TimeSource::Now();
        StepTime(2000);
        EXPECT_EQ(TimeSource::Now(), before) << what;
    };
    const auto expectRuns = [this](const char* what) {
        const uint32_t before = TimeSource::Now();
        StepTime(2000);
        EXPECT_EQ(TimeSource::Now(), before + 2000) << what;
    };

    Notify(HostCode::Pause);
    expectStands("the host's pause");
    Notify(HostCode::Resume);
    expectRuns("after the host's pause, with no step back");

    Notify(HostCode::Pause);
    PressPause();
    StepTime(1000);
    Notify(HostCode::Resume);
    expectStands("the player's pause outlasts the host's");
    PressPause();
    expectRuns("both pauses over");

    PressPause();
    Notify(HostCode::Pause);
    PressPause();
    expectStands("the host's pause outlasts the player's");
    Notify(HostCode::NewSession);
    expectRuns("a new session ends the host's pause");
    EXPECT_EQ(PortalGetPausedTime(), 5000u) << "the host's pauses, the player's within them too";

    for (const char* const key : {"breaknow", "gameover"}) {
        State().SetState(key, "1");
        expectStands(key);
        Notify(HostCode::NewSession);
        expectRuns(key);
    }
}

// Before the host's first session the game loads and takes the player's name while the link waits for the
// host, so its time runs, and steps back once the host lets the game go.
TEST_F(Portal, BeforeTheFirstSessionTheGameRunsThroughAHostPause)
{
    Launch({"-msn"});
    State().SetState("sessionready", "");
    ASSERT_TRUE(PortalIsHostPaused());
    const uint32_t before = TimeSource::Now();
    StepTime(3000);
    EXPECT_EQ(TimeSource::Now(), before + 3000);
    Notify(HostCode::NewSession);
    EXPECT_EQ(TimeSource::Now(), before);
    EXPECT_EQ(PortalGetPausedTime(), 3000u);
}

TEST_F(Portal, TheGameDoesNotStartWhenTheHandleIsNoPacketSocket)
{
    int stream[2] = {};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, stream), 0);
    for (const int descriptor : {stream[0], -1}) {
        Options().arguments = {"-msn", TString::Format("-wnd=%x", descriptor)};
        EXPECT_FALSE(Start()) << descriptor;
    }
    close(stream[0]);
    close(stream[1]);
}

} // namespace
} // namespace TF50::Test
