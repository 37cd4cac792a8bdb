#include "core/services/metrics/metricsupload.h"

#include "core/foundation/settings.h"
#include "core/platform/localtime.h"
#include "core/services/simplehttp.h"
#include "tests/core/services/loopbackserver.h"
#include "tests/support/engineharness.h"

#include <gmock/gmock.h>

#include <chrono>
#include <map>

namespace TF50::Test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

std::string DisableUntil(const std::string& until)
{
    return "<settings><disablepostmetrics until='" + until + "'/></settings>";
}

class MetricsUpload : public EngineTest {
protected:
    MetricsUpload() : EngineTest({.start = false})
    {
        Options().configure = [this] {
            for (const auto& [key, value] : m_settings) {
                SetSetting(key, value);
            }
        };
    }

    void PlayOnce(const LoopbackServer& server)
    {
        m_settings["site"] = server.Site();
        ASSERT_TRUE(Start());
        Stop();
    }

    std::map<TString, TString> m_settings = {{"postmetrics", "1"},
                                             {"gamename", "Hide & Seek"},
                                             {"cvgamehandle", "hide_seek"},
                                             {"version", "1.4"},
                                             {"portalname", "Big Portal"}};
};

TEST_F(MetricsUpload, AsksForTheSettingsAndPostsTheFinishedReportAtExit)
{
    const LoopbackServer server;
    server.SetReply("<settings/>");
    m_settings["site"] = server.Site();
    ASSERT_TRUE(Start());
    RunLua("SetState('begin-session', 'Session'); SetState('add-value', 'a&b'); SetState('end-', '')");
    const std::string guid = GetSetting("computerid").Str();
    EXPECT_THAT(server.Requests(), IsEmpty());
    Stop();

    const std::string report = Folder().Get("user/metrics.txt");
    EXPECT_THAT(report, testing::MatchesRegex("Session,.*,\"a&b\"\r\nComputerSpecFields,.*"));
    EXPECT_THAT(
        server.Requests(),
        ElementsAre("GET /servlet/postSettings?game=Hide%20%26%20Seek\nUser-Agent: Corvane\n\n",
                    "POST /servlet/exitStats\nUser-Agent: Corvane\n"
                    "Content-Type: application/x-www-form-urlencoded\n\n"
                    "game=hide_seek&game_version=1.4&game_variant=windows&portalname=Big%20Portal&guid=" +
                        guid + "&game_data=" + UrlEncode(report).Str()));
    EXPECT_EQ(Folder().Get("user/postsettings.xml"), "<settings/>");
    EXPECT_THAT(LogText(), HasSubstr("PostMetrics{ game = 'hide_seek', game_version = '1.4', game_variant = "
                                     "'windows', portalname = 'Big Portal', guid = '" +
                                     guid + "' }"));
}

TEST_F(MetricsUpload, SendsTheStartOfALongReportEvenAfterAnErrorPage)
{
    const LoopbackServer server;
    server.SetReply("Not found");
    Folder().Put("user/metrics.txt", std::string(70'000, 'x'));
    m_settings["postmetricsid"] = "chosen";
    m_settings["postsettingsparam"] = "/mine?a=1";
    PlayOnce(server);

    EXPECT_THAT(server.Requests(),
                ElementsAre(StartsWith("GET /servlet/postSettings/mine?a=1\n"),
                            EndsWith("&guid=chosen&game_data=" + std::string(65'536, 'x'))));
    EXPECT_GT(Folder().Get("user/metrics.txt").size(), 70'000u);
}

TEST_F(MetricsUpload, StopsPostingAndCollectingWhenTheServerSaysSo)
{
    const LoopbackServer server;
    server.SetReply(DisableUntil("-1"));
    PlayOnce(server);
    const std::string report = Folder().Get("user/metrics.txt");
    PlayOnce(server);

    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("GET ")));
    EXPECT_EQ(Folder().Get("user/metrics.txt"), report);
}

TEST_F(MetricsUpload, ObeysOnlyASoundSettingsDocument)
{
    const struct {
        std::string document;
        bool disabled;
    } cases[] = {{DisableUntil("-1"), true},
                 {DisableUntil("99990101"), true},
                 {DisableUntil(FormatLocalTime("%Y%m%d")), false},
                 {DisableUntil("20110301"), false},
                 {DisableUntil("soon"), false},
                 {"<a><disablepostmetrics/><disablepostmetrics until='-1'/></a>", false},
                 {"<html><body>Not found<br></html>", false},
                 {"<!-- no root -->", false},
                 {"", false}};
    ASSERT_TRUE(Start());
    for (const auto& [document, disabled] : cases) {
        Folder().Put("user/postsettings.xml", document);
        EXPECT_EQ(IsPostMetricsDisabled(), disabled) << document;
    }
}

TEST_F(MetricsUpload, NeedsASiteAndPermissionAndAReport)
{
    ASSERT_TRUE(Start());
    Stop();
    EXPECT_FALSE(LogContains("PostMetrics") || LogContains("Error creating connection"));

    const LoopbackServer server;
    m_settings["postmetrics"] = "0";
    PlayOnce(server);
    EXPECT_THAT(server.Requests(), IsEmpty());

    // Permission that comes after start-up finds that nothing has been collected.
    Folder().Put("user/metrics.txt", "");
    Options().arguments = {"options=postmetrics=1"};
    PlayOnce(server);
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(MetricsUpload, ASilentServerDelaysTheExitByAboutFiveSeconds)
{
    const LoopbackServer server("silent");
    m_settings["site"] = server.Site();
    ASSERT_TRUE(Start());

    const auto start = std::chrono::steady_clock::now();
    Stop();
    const auto delay = std::chrono::steady_clock::now() - start;
    EXPECT_GE(delay, 5s);
    EXPECT_LT(delay, 7s);
    EXPECT_TRUE(LogContains("PostMetrics{"));
}

} // namespace
} // namespace TF50::Test
