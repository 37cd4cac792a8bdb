#include "core/platform/instancelock.h"
#include "core/platform/system.h"
#include "tests/core/foundation/probe/probegame.h"
#include "tests/support/engineharness.h"
#include "tests/support/packwriter.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace TF50::Test {
namespace {

using testing::HasSubstr;

constexpr const char* kEnvironment = R"(
    export XDG_DATA_HOME=$PWD/data SDL_AUDIODRIVER=dummy
    # Where there is no message bus, SDL never frees the text of that error.
    echo leak:libdbus > leaks.txt
    export LSAN_OPTIONS=suppressions=$PWD/leaks.txt:print_suppressions=0
)";

std::string MakeProbePack()
{
    return MakePack({{"scripts/mainloop.lua", R"(
        OpenWindow(Probe{ name = "pad", x = 100, y = 50, w = 200, h = 100 })
        CommandLoop()
    )"}});
}

/// What the probe game has reported, without the times and the engine's own lines.
std::string Reports(const std::string& log)
{
    std::string reports;
    for (size_t start = log.find('['); start != std::string::npos; start = log.find('[', start + 1)) {
        reports += log.substr(start, log.find(']', start) - start + 1);
    }
    return reports;
}

TEST(ProbeGame, AScriptInAPackOpensAWindowThatGetsClicksAndKeysOffScreen)
{
    EngineHarness engine({.start = false, .callbacks = MakeProbeGame(), .screen = std::nullopt});
    engine.WriteAsset("game.cvp", MakeProbePack());
    ASSERT_TRUE(engine.Start()) << engine.LogText();

    engine.Click(10, 10);
    engine.Click(130, 70);
    engine.Type("aé");
    engine.PressKey(Key::kLeft, Modifier::kCtrl);
    EXPECT_EQ(
        Reports(engine.LogText()),
        "[density 96][pad down 30,20][pad up 30,20][pad key 65+0][pad char a][pad char é][pad key 130+2]");

    engine.Draw();
    EXPECT_EQ(engine.Pixel(100, 50), TColor32(0, 255, 0));
    EXPECT_NE(engine.Pixel(99, 50), TColor32(0, 255, 0));
    engine.SaveScreenshot("probe");
}

/// Runs the probe game as a process of its own, installed in a temporary folder.
class ProbeProcess : public testing::Test {
protected:
    ProbeProcess()
    {
        m_folder.Put("assets/game.cvp", MakeProbePack());
        std::filesystem::copy_file(GetProgramPath().parent_path() / "engine_probe", m_folder.Path("probe"));
    }

    /// Runs shell commands in that folder, with no display unless they bring one. True when all succeed.
    bool Shell(const std::string& commands, const std::string& launcher = "") const
    {
        m_folder.Put("commands.sh", kEnvironment + commands);
        const std::string line =
            "cd '" + m_folder.Path("").string() +
            "' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " + launcher +
            " timeout 120 bash -e commands.sh > output.txt 2>&1";
        return std::system(line.c_str()) == 0;
    }

    std::string Output() const { return m_folder.Get("output.txt"); }
    std::string LogText() const { return m_folder.Get("data/Corvane/Probe/logfile.txt"); }

    TemporaryFolder m_folder;
};

TEST_F(ProbeProcess, GetsClicksAndKeysFromARealDisplay)
{
    const char* const commands = R"(
        ./probe & game=$!
        window=$(xdotool search --sync --onlyvisible --name '^Probe$')
        xdotool windowfocus --sync $window mousemove --window $window 130 70
        log=data/Corvane/Probe/logfile.txt
        # A click that comes with the focus is taken to have only brought the window forward.
        until grep -q 'pad down' $log; do xdotool click 1 sleep 0.2; done
        xdotool key a shift+b Return Up alt+Return
        # In full screen the game is stretched to twice its size.
        until grep -q 'pad down 150,70' $log; do xdotool mousemove 500 240 click 1 sleep 0.2; done
        xdotool key Escape
        wait $game
    )";
    ASSERT_TRUE(Shell(commands, "xvfb-run -a -s '-screen 0 1280x960x24'")) << Output() << LogText();
    EXPECT_THAT(Reports(LogText()),
                HasSubstr("[pad down 30,20][pad up 30,20][pad key 65+0][pad char a][pad key 66+1][pad char B]"
                          "[pad key 13+0][pad key 128+0][full screen 1]"));
}

TEST_F(ProbeProcess, TakesTheDensityThatTheDesktopSets)
{
    const struct {
        const char* resources;
        const char* reported;
    } cases[] = {
        {"", "[density 96]"},
        {"Xft.antialias:\t1\n", "[density 96]"},
        {"Xft.antialias:\t1\nXft.dpi:\t192\n", "[density 192]"},
    };
    for (const auto& [resources, reported] : cases) {
        const std::string setResources =
            std::string("xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER $'") + resources +
            "'\n";
        const std::string commands = (*resources ? setResources : "") + "./probe -quitafterframe:1\n";
        // Without "-noreset" the server would forget the resources once xprop leaves it.
        ASSERT_TRUE(Shell(commands, "xvfb-run -a -s '-screen 0 1280x960x24 -noreset'"))
            << Output() << LogText();
        EXPECT_THAT(Reports(LogText()), HasSubstr(reported)) << resources;
    }
}

TEST_F(ProbeProcess, RunsAGivenNumberOfEqualFrames)
{
    ASSERT_TRUE(Shell("SDL_VIDEODRIVER=offscreen ./probe -quitafterframe:6 -constantframetime:0.0125"))
        << Output();
    EXPECT_EQ(Reports(LogText()), "[density 96][stopped at 75]");
}

TEST_F(ProbeProcess, SaysSoOnTheTerminalAndInTheLogWhenThereIsNoDisplay)
{
    EXPECT_FALSE(Shell("./probe -noerrormsgboxes -quitafterframe:1"));
    EXPECT_THAT(Output(), HasSubstr("No display is available"));
    EXPECT_THAT(LogText(), HasSubstr("No display is available"));
}

TEST_F(ProbeProcess, ASecondInstanceLeavesTheFirstOnesFilesAlone)
{
    InstanceLock first(m_folder.Path("data/Corvane/Probe"));
    m_folder.Put("data/Corvane/Probe/logfile.txt", "the first one's");
    EXPECT_FALSE(first.TakeKnock());

    EXPECT_FALSE(Shell("SDL_VIDEODRIVER=offscreen ./probe -quitafterframe:1"));
    EXPECT_EQ(Output(), "Probe is already running.\n");
    EXPECT_EQ(LogText(), "the first one's");
    EXPECT_TRUE(first.TakeKnock());
    EXPECT_FALSE(first.TakeKnock());

    EXPECT_TRUE(Shell("SDL_VIDEODRIVER=offscreen ./probe -quitafterframe:1 --multiple")) << Output();
}

} // namespace
} // namespace TF50::Test
