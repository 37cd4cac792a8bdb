#include "core/foundation/assets/assetmanager.h"
#include "core/foundation/clock.h"
#include "core/foundation/prefs/sqlconnection.h"
#include "core/foundation/prefsdb.h"
#include "core/foundation/random.h"
#include "core/foundation/settings.h"
#include "core/render/renderer.h"
#include "core/render/textures/texture.h"
#include "core/script/windows/windowmanager.h"
#include "core/sound/soundmanager.h"
#include "tests/support/engineharness.h"
#include "tests/support/testimages.h"

#include <SDL_hints.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace TF50::Test {
namespace {

constexpr auto kProgramTimeLimit = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

class CountingTask : public TTask {
public:
    explicit CountingTask(TaskPhase phase) : m_phase(phase) {}
    bool IsReady(TaskPhase phase) override { return phase == m_phase; }
    bool Run() override { return ++runs > 0; }

    int runs = 0;

private:
    TaskPhase m_phase;
};

/// A game that writes down which of its callbacks are called.
class Engine : public EngineTest {
protected:
    Engine() : EngineTest({.start = false, .screen = PixelSize{320, 240}})
    {
        TEngineCallbacks& game = Options().callbacks;
        game.init = [this](TPlatform&) { return Note("init") && m_initSucceeds; };
        game.shutdown = [this] { Note("shutdown"); };
        game.update = [this](float seconds) { Note(TString::Format("update(%.3f)", seconds)); };
        game.event = [this](const TEvent& event) {
            Note(TString::Format("event(%d,%d)", static_cast<int>(event.type), event.parameter));
            return event.type != EventType::Close;
        };
    }

    ~Engine() override { Stop(); }

    /// Starts, and forgets what a new window has to report.
    void StartQuietly()
    {
        ASSERT_TRUE(Start());
        Step();
        m_calls = {};
    }

    bool Note(const TString& call)
    {
        m_calls += call + " ";
        return true;
    }

    TString m_calls;
    bool m_initSucceeds = true;
};

TEST_F(Engine, DeliversEventsThenUpdatesUntilTheGameQuits)
{
    StartQuietly();
    TPlatform::Instance()->PostEvent({.type = EventType::KeyDown, .parameter = 'A'});
    StepTime(20);
    TPlatform::Instance()->PostEvent({.type = EventType::Close});
    TPlatform::Instance()->PostEvent({.type = EventType::KeyUp});
    Step(2);
    EXPECT_TRUE(HasQuit());
    Stop();
    EXPECT_EQ(m_calls, "event(6,65) update(0.016) update(0.004) event(0,0) shutdown ");
}

TEST_F(Engine, ShutsDownAtOnceWhenInitFails)
{
    m_initSucceeds = false;
    EXPECT_FALSE(Start());
    EXPECT_EQ(m_calls, "init shutdown ");
    EXPECT_TRUE(LogContains("cvInit returned FALSE: going to immediate shutdown."));
}

TEST_F(Engine, LogsADisplayThatCannotBeOpenedAndLeavesNothingHalfMade)
{
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    const bool started = Start();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(started);
    EXPECT_TRUE(LogContains("No display is available")) << LogText();
    EXPECT_EQ(m_calls, "");
    EXPECT_EQ(TPlatform::Instance(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Folder().Path("user/prefsdb.dat")));

    StartQuietly();
    EXPECT_FALSE(LogContains("No display is available"));
}

TEST_F(Engine, TakesANewPreferencesFileToTheDiskOnceTheFirstFrameIsDone)
{
    std::unique_ptr<TPrefsDB> prefs;
    Options().callbacks.init = [&prefs](TPlatform&) {
        prefs = std::make_unique<TPrefsDB>();
        return prefs->SetString("curuser", "-1", TPrefsDB::kInstallWide);
    };
    const auto fileHoldsTheValue = [this] {
        TSqlConnection file;
        int rows = 0;
        return file.Open("file:" + Folder().Path("user/prefsdb.dat").string() + "?immutable=1") &&
               file.Run("SELECT COUNT(*) FROM prefs", {},
                        [&](std::string_view count) { rows = std::stoi(std::string(count)); }) &&
               rows == 1;
    };
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fileHoldsTheValue());
    Step();
    EXPECT_TRUE(fileHoldsTheValue());
}

TEST_F(Engine, StartsAfreshOverTheSameDataFolder)
{
    Options().arguments = {"options=colour=red"};
    ASSERT_TRUE(Start());
    EXPECT_EQ(GetSetting("colour"), "red");
    const uint32_t firstNumber = TPlatform::Instance()->GetRandom().Next();
    WritePng("user:kept.png", 2, 2, TColor32(1, 2, 3));
    RunLua("leftOver = true");
    Step(3);

    Stop();
    EXPECT_EQ(TPlatform::Instance(), nullptr);
    EXPECT_EQ(TWindowManager::Instance(), nullptr);
    EXPECT_EQ(GetAssetManager(), nullptr);

    ASSERT_TRUE(Start());
    EXPECT_EQ(TPlatform::GetTimer(), 0u);
    EXPECT_EQ(TPlatform::Instance()->GetRandom().Next(), firstNumber);
    EXPECT_EQ(Evaluate("leftOver"), "nil");
    EXPECT_TRUE(GetAssetManager()->LoadAsset("user:kept"));
    Draw2d([] {}, {0, 0, 1, 1});
    EXPECT_EQ(Pixel(319, 239), TColor32(0, 0, 255));
}

TEST_F(Engine, ADisplayModeSizesTheScreenAndRunsTheResetTasks)
{
    Options().screen = std::nullopt;
    ASSERT_TRUE(Start());
    TPlatform& platform = *TPlatform::Instance();
    const auto reset = platform.GetResetTaskList().Emplace<CountingTask>(TaskPhase::Update);
    Draw();
    EXPECT_FALSE(platform.SetDisplayMode(0, 0, false));
    EXPECT_EQ(platform.GetDisplayMode(), TDisplayMode{});
    EXPECT_FALSE(platform.IsDeviceUsable());
    EXPECT_EQ(platform.EnumDisplayModes(), (std::vector<PixelSize>{{1920, 1080}}));

    ASSERT_TRUE(platform.SetDisplayMode(200, 100, true));
    EXPECT_EQ(platform.GetDisplayMode(), (TDisplayMode{200, 100, true}));
    EXPECT_EQ(GetSetting("width") + "x" + GetSetting("height"), "200x100");
    EXPECT_EQ(TRenderer::Instance().GetClipRect(), (TRect{0, 0, 200, 100}));
    EXPECT_EQ(platform.GetWindowManager()->GetMainWindow()->GetWidth(), 200);
    EXPECT_EQ(reset->runs, 1);
}

TEST_F(Engine, AltEnterSwitchesTheScreenModeUnlessNoWindowFits)
{
    StartQuietly();
    TPlatform& platform = *TPlatform::Instance();
    KeyDown(Key::kEnter, Modifier::kAlt);
    EXPECT_TRUE(platform.IsFullScreen());
    EXPECT_EQ(m_calls, "event(13,1) ");

    platform.SetDisplayMode(2000, 100, true);
    KeyDown(Key::kEnter, Modifier::kAlt);
    EXPECT_TRUE(platform.IsFullScreen());
    SetSetting("alwaysallowwindowed", "1");
    KeyDown(Key::kEnter, Modifier::kAlt);
    EXPECT_FALSE(platform.IsFullScreen());
}

// The game sees neither time nor input while Pause holds its time: the clocks and the timer stand, the
// updates take no time, and the time runs on afterwards from where it stood. It hears of the focus, and of
// where the pointer has gone, once its time runs again.
TEST_F(Engine, ThePauseKeyHoldsTheGamesTimeAndInputUntilItIsPressedAgain)
{
    StartQuietly();
    TPlatform& platform = *TPlatform::Instance();
    const auto clock = TClock::Create();
    clock->Resume();
    StepTime(1000);
    const uint32_t clockBefore = clock->GetTime();
    const uint32_t timerBefore = TPlatform::GetTimer();
    m_calls = {};

    KeyDown(Key::kPause);
    EXPECT_EQ(m_calls, "event(14,1) ");
    m_calls = {};
    StepTime(3000);
    Send({.type = EventType::MouseDown, .point = {10, 20}});
    Send({.type = EventType::MouseUp, .point = {10, 20}});
    Send({.type = EventType::MouseMove, .point = {30, 40}});
    KeyDown('A');
    KeyUp('A');
    KeyUp(Key::kPause);
    Send({.type = EventType::Char, .parameter = 'a'});
    Send({.type = EventType::Activate, .parameter = 0});
    Step();
    EXPECT_FALSE(platform.IsForeground()) << "the engine itself hears of the focus";
    EXPECT_EQ(clock->GetTime(), clockBefore);
    EXPECT_EQ(TPlatform::GetTimer(), timerBefore);
    EXPECT_EQ(platform.GetCursorPosition(), (TPoint{30, 40})) << "the pointer follows the mouse";
    EXPECT_EQ(m_calls.Find("event("), -1) << m_calls;
    EXPECT_NE(m_calls.Find("update(0.000)"), -1) << m_calls;
    EXPECT_EQ(m_calls.Find("update(0.016)"), -1) << m_calls;

    m_calls = {};
    KeyDown(Key::kPause);
    EXPECT_EQ(m_calls, "event(14,0) event(3,0) event(12,0) ");
    m_calls = {};
    Step();
    EXPECT_EQ(m_calls, "update(0.016) ") << "no jump after the pause";
    EXPECT_EQ(clock->GetTime(), clockBefore + 16);
}

TEST_F(Engine, AFocusThatWentAndCameBackInAPauseIsNoNewsToTheGame)
{
    StartQuietly();
    KeyDown(Key::kPause);
    Send({.type = EventType::Activate, .parameter = 0});
    Send({.type = EventType::MouseLeave});
    Send({.type = EventType::Activate, .parameter = 1});
    m_calls = {};
    KeyDown(Key::kPause);
    EXPECT_EQ(m_calls, "event(14,0) event(5,0) ");
}

TEST_F(Engine, FallsSilentInTheBackground)
{
    StartQuietly();
    EXPECT_TRUE(TPlatform::Instance()->IsForeground());
    for (const bool active : {false, true}) {
        Send({.type = EventType::Activate, .parameter = active});
        EXPECT_EQ(TPlatform::Instance()->IsForeground(), active);
        EXPECT_EQ(TSoundManager::Instance()->IsMuteAll(), !active);
    }
}

// A press on the window of a game in the background reaches the game with the focus it brings, instead of
// only making the window active: one click on Resume, or on any button, does what the button does.
TEST_F(Engine, HasTheWindowPassOnTheClickThatBringsItForward)
{
    StartQuietly();
    EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
}

TEST_F(Engine, RunsTheDrawTasksOncePerFrameWithOrWithoutAPicture)
{
    StartQuietly();
    const auto task = TPlatform::Instance()->GetTaskList().Emplace<CountingTask>(TaskPhase::Draw);
    Step();
    Draw();
    EXPECT_EQ(task->runs, 2);
}

TEST_F(Engine, LoadsACursorsTextureAndLetsGoOfItAtShutdown)
{
    StartQuietly();
    WritePng("cursor.png", 8, 8, TColor32(255, 0, 0));
    TPlatform::Instance()->SetCursor(TTexture::Get("cursor?noqueue"), 3, 4);
    const std::weak_ptr<TTexture> cursor = TPlatform::Instance()->GetCursorTexture();
    EXPECT_FALSE(cursor.expired());
    EXPECT_FALSE(LogContains("ERROR"));
    Stop();
    EXPECT_TRUE(cursor.expired());
}

TEST_F(Engine, OpensNothingButWebAddresses)
{
    StartQuietly();
    for (const char* address : {"file:///bin/sh", "--help", "game.desktop"}) {
        EXPECT_FALSE(TPlatform::Instance()->OpenWebAddress(address)) << address;
    }
}

/// Programs of the test's own, found first along PATH, that write down the arguments they are given: the
/// desktop's opener and a browser that a portal host might name.
class WebAddresses : public Engine {
protected:
    WebAddresses()
    {
        for (const std::string program : {"browser", "xdg-open"}) {
            const std::string record = "'" + Folder().Path(program).string() + "'";
            Folder().Put("bin/" + program, "#!/bin/sh\nprintf '%s\\0' \"$@\" > " + record + ".part && mv " +
                                               record + ".part " + record);
            std::filesystem::permissions(Folder().Path("bin/" + program), std::filesystem::perms::owner_exec,
                                         std::filesystem::perm_options::add);
        }
        const char* const path = std::getenv("PATH");
        m_path = path != nullptr ? path : "/usr/bin:/bin";
        setenv("PATH", (Folder().Path("bin").string() + ":" + m_path).c_str(), 1);
    }

    ~WebAddresses() override
    {
        Stop();
        close(m_host);
        setenv("PATH", m_path.c_str(), 1);
    }

    void StartWith(std::vector<TString> switches)
    {
        Options().arguments = std::move(switches);
        StartQuietly();
    }

    /// The test is the host, at the other end of a socket pair.
    void StartForAHost(std::vector<TString> switches)
    {
        int ends[2] = {};
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
        m_host = ends[0];
        switches.push_back(TString::Format("-wnd=%x", ends[1]));
        StartWith(std::move(switches));
    }

    /// What the program was started with, once it has written it down; nothing when it is not started.
    std::optional<std::vector<std::string>> ArgumentsOf(const std::string& program) const
    {
        const auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
        while (!std::filesystem::exists(Folder().Path(program))) {
            if (std::chrono::steady_clock::now() > deadline) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        std::vector<std::string> arguments;
        const std::string record = Folder().Get(program);
        for (size_t start = 0; start < record.size(); start = record.find('\0', start) + 1) {
            arguments.push_back(record.substr(start, record.find('\0', start) - start));
        }
        std::filesystem::remove(Folder().Path(program));
        return arguments;
    }

    /// Whether every program that the test process has started has ended and left nothing behind.
    static bool ChildrenAreReaped()
    {
        const auto deadline = std::chrono::steady_clock::now() + kProgramTimeLimit;
        while (std::chrono::steady_clock::now() < deadline) {
            siginfo_t child{};
            if (waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) != 0 && errno == ECHILD) {
                return true;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return false;
    }

private:
    std::string m_path;
    int m_host = -1;
};

using Arguments = std::vector<std::string>;

TEST_F(WebAddresses, OpenWithTheHostsProgramAsItsOneArgumentUntouched)
{
    StartForAHost({"-host=browser"});
    for (const char* address : {"https://example.com/a b", "http://x/?q=\"it's\";$(touch gone)`id`&a=-b",
                                "https://x/ -rf |cat\n>out"}) {
        EXPECT_TRUE(TPlatform::Instance()->OpenWebAddress(address)) << address;
        EXPECT_EQ(ArgumentsOf("browser"), Arguments{address});
    }
    EXPECT_TRUE(ChildrenAreReaped());
    for (const char* address : {"-https://example.com/", "file:///bin/sh"}) {
        EXPECT_FALSE(TPlatform::Instance()->OpenWebAddress(address)) << address;
    }
    EXPECT_FALSE(std::filesystem::exists(Folder().Path("xdg-open")));
}

TEST_F(WebAddresses, OpenWithTheHostsProgramWhenHostWindowModeIsTriedWithoutAHost)
{
    StartWith({"--axtest", "-host=browser"});
    EXPECT_TRUE(TPlatform::Instance()->OpenWebAddress("https://example.com/"));
    EXPECT_EQ(ArgumentsOf("browser"), Arguments{"https://example.com/"});
}

TEST_F(WebAddresses, OpenWithTheDesktopsOpenerOutsideHostWindowModeOrWithoutAProgram)
{
    const std::vector<std::vector<TString>> setups = {{"-host=browser"}, {}};
    for (const auto& switches : setups) {
        StartWith(switches);
        EXPECT_TRUE(TPlatform::Instance()->OpenWebAddress("https://example.com/"));
        EXPECT_EQ(ArgumentsOf("xdg-open"), Arguments{"https://example.com/"}) << switches.size();
        Stop();
    }
    StartForAHost({});
    EXPECT_TRUE(TPlatform::Instance()->OpenWebAddress("https://example.com/"));
    EXPECT_EQ(ArgumentsOf("xdg-open"), Arguments{"https://example.com/"});
    EXPECT_FALSE(std::filesystem::exists(Folder().Path("browser")));
}

TEST_F(WebAddresses, FailWhenTheHostsProgramCannotStart)
{
    StartForAHost({"-host=" + Folder().Path("bin/none").string()});
    EXPECT_FALSE(TPlatform::Instance()->OpenWebAddress("https://example.com/"));
    EXPECT_TRUE(LogContains("Cannot start")) << LogText();
}

} // namespace
} // namespace TF50::Test
