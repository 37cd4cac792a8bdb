#include "core/foundation/binarywriter.h"
#include "core/foundation/settings.h"
#include "core/platform/computer.h"
#include "core/services/gamestate.h"
#include "core/services/metrics/machineid.h"
#include "tests/support/engineharness.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace TF50::Test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr uint32_t kMinute = 60'000;

class Metrics : public EngineTest {
protected:
    Metrics() : EngineTest({.configure = [] { SetSetting("vistrel", "1"); }}) {}

    static void Set(std::initializer_list<std::pair<TString, TString>> keys)
    {
        for (const auto& [name, value] : keys) {
            TGameState::Instance()->SetState(name, value);
        }
    }

    static TString Get(const TString& name) { return TGameState::Instance()->GetState(name); }

    /// The report's lines without their date and time of day, and without those about the computer.
    std::vector<std::string> Lines(const std::string& file = "metrics.txt") const
    {
        const std::regex form(R"(([^,]*),\d\d\.\d\d\.\d{4},\d\d:\d\d:\d\d(,.*)\r)");
        std::vector<std::string> lines;
        std::istringstream report(Folder().Get("user/" + file));
        for (std::string line; std::getline(report, line);) {
            if (!line.starts_with("ComputerSpec")) {
                lines.push_back(std::regex_replace(line, form, "$1$2"));
            }
        }
        return lines;
    }
};

TEST_F(Metrics, WritesAStatusBlockAtItsEndAndQuotesWhatIsNoNumber)
{
    Set({{"score", "612"}, {"play", "1"}});
    AdvanceTime(2999);
    Set({{"begin-status", "Now"},
         {"score", "swallowed"},
         {"add-state", "score"},
         {"add-state", "unknown"},
         {"add-timer", "play"},
         {"add-timer", "unknown"}});
    for (const char* const text : {"1.4 beta", "1,5", "-3", "\"hi\""}) {
        Set({{"add-value", text}});
    }
    EXPECT_THAT(Lines(), IsEmpty());
    Set({{"end-", ""}, {"outputfile", "other.txt"}, {"begin-status", "Next"}, {"end-anything", ""}});

    EXPECT_THAT(Lines(), ElementsAre(R"(Now,2,612,"",2,0,1.4 beta,"1,5","-3","""hi""")"));
    EXPECT_THAT(Lines("other.txt"), ElementsAre("Next,2"));
}

TEST_F(Metrics, TimersStartStopResumeAndRestart)
{
    // Each step is followed by 100 ms. The first comes at engine time 0.
    const struct {
        const char *key, *value;
        int elapsed;
    } steps[] = {{"t", "1", 100},           {"t", "1", 200},
                 {"t", "0", 200},           {"t", "00", 300},
                 {"t", "restart!", 100},    {"elapsed-time t", " 9000", 9000},
                 {"t", "1", 9100},          {"elapsed-time:t", "-50", 750},
                 {"elapsed-time", "5", 850}};
    for (const auto& [key, value, elapsed] : steps) {
        Set({{key, value}});
        AdvanceTime(100);
        EXPECT_EQ(Get("elapsed-time t"), TString::Format("%12d", elapsed)) << key << "=" << value;
    }
    EXPECT_EQ(Get("elapsed-time"), "           5");
}

TEST_F(Metrics, ReportsEachMarkOncePerInstallationAndSessionsAtShutdown)
{
    const auto play = [this](uint32_t minutes) {
        Set({{"begin-session", "B"}, {"add-value", "1"}, {"end-", ""}, {"begin-session", "A"}, {"end-", ""}});
        Set({{"begin-session", "B"}, {"add-state", "level"}, {"end-", ""}});
        for (const int mark : {5, 12, 20, 30}) {
            Set({{TString::Format("begin-elapsed(%d)", mark), TString::Format("M%d", mark)},
                 {"add-state", "level"},
                 {"end-", ""}});
        }
        Set({{"level", "1"}});
        AdvanceTime(5 * kMinute);
        TGameState::Instance()->QueryJumpToMenu();
        Set({{"level", "2"}});
        AdvanceTime((minutes - 5) * kMinute);
        Stop();
    };
    play(10);
    ASSERT_TRUE(Start());
    play(15);

    EXPECT_THAT(Lines(), ElementsAre("M5,300,1", "A,600", "B,600,1,2", "M12,900,1", "A,1500", "B,1500,1,2",
                                     "M20,1500,2"));
    EXPECT_EQ(Folder().Get("user/time.dat"), TBinaryWriter().Write<uint32_t>(25 * kMinute).Bytes());
}

TEST_F(Metrics, AMarkThatHasJustPassedIsWrittenWithAllItsValues)
{
    AdvanceTime(2 * kMinute);
    Set({{"begin-elapsed(1)", "Late"}, {"add-value", "1"}, {"add-value", "2"}, {"end-", ""}, {"next", "1"}});
    EXPECT_THAT(Lines(), ElementsAre("Late,120,1,2"));
}

TEST_F(Metrics, ADefinitionWithoutMinutesIsReportedAndSkipped)
{
    for (const char* const command : {"begin-elapsed(0)", "begin-elapsed"}) {
        Set({{command, "Bad"}, {"add-value", "1"}, {"begin-status", "Hidden"}, {"end-", ""}});
    }
    Stop();
    EXPECT_THAT(Lines(), ElementsAre("TVistrelHandlerError,0,\"Incorrect time value in: begin-elapsed(0)\"",
                                     "TVistrelHandlerError,0,\"Incorrect time value in: begin-elapsed\""));
}

TEST_F(Metrics, EndsEachRunWithTheComputersSpecifications)
{
    Stop();
    EXPECT_THAT(Folder().Get("user/metrics.txt"),
                MatchesRegex("ComputerSpecFields,[^\n]*,\"Processor\",[^\n]*,\"OpenGLVersion\"\r\n"
                             "ComputerSpecs,[^\n]*,\"Linux [^\n]*,1920x1080,[^\n]*\r\n"));
}

TEST_F(Metrics, NothingIsCollectedUnlessASettingAsksForIt)
{
    Stop();
    std::filesystem::remove_all(Folder().Path("user"));
    Options().configure = {};
    ASSERT_TRUE(Restart());
    Stop();
    for (const char* const file : {"user/metrics.txt", "user/time.dat", "user/dxdiag.xml"}) {
        EXPECT_FALSE(exists(Folder().Path(file))) << file;
    }
}

TEST_F(Metrics, TheMachineIdIsStableButDiffersFromGameToGame)
{
    const TString id = GetSetting("computerid");
    EXPECT_THAT(id.Str(), MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(GetMachineId() == id, !ReadSystemMachineId().empty());
    SetSetting("cvgamehandle", "another");
    EXPECT_NE(GetMachineId(), id);
}

} // namespace
} // namespace TF50::Test
