#include "core/services/metrics/metricsupload.h"

#include "core/foundation/files/file.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/log.h"
#include "core/foundation/platform.h"
#include "core/foundation/settings.h"
#include "core/platform/localtime.h"
#include "core/services/simplehttp.h"

#include <chrono>

namespace TF50 {
namespace {

constexpr const char* kSettingsFile = "user:postsettings.xml";
constexpr const char* kReportFile = "user:metrics.txt";
constexpr const char* kGameVariant = "windows";
constexpr size_t kMaxReportBytes = 65536;
constexpr uint32_t kWaitStepMs = 50;
constexpr std::chrono::milliseconds kRequestTimeLimit{2500};

/// Leaves a request that overruns its time to be cancelled with its owner.
void Perform(TSimpleHttp& http)
{
    const auto deadline = std::chrono::steady_clock::now() + kRequestTimeLimit;
    http.Start(HttpOption::kNoCache);
    while (http.GetStatus() == HttpStatus::Running && std::chrono::steady_clock::now() < deadline) {
        TPlatform::Sleep(kWaitStepMs);
    }
}

void FetchSettings(const TString& site)
{
    const TString query = GetSetting("postsettingsparam", "?game=" + UrlEncode(GetSetting("gamename")));
    TSimpleHttp http;
    http.SetRequest(TString::Format("http://%s/servlet/postSettings%s", site, query), HttpMethod::Get,
                    kSettingsFile);
    Perform(http);
}

TString ReadReport()
{
    TFile file;
    if (!file.Open(kReportFile)) {
        return {};
    }
    std::string text(kMaxReportBytes, '\0');
    file.Read(text.data(), text.size());
    return text.c_str();
}

} // namespace

bool IsPostMetricsDisabled()
{
    TiXmlDocument document;
    if (!document.LoadFile(kSettingsFile)) {
        return false;
    }
    const TiXmlElement* const order = document.RootElement()->FirstChildElement("disablepostmetrics");
    const int32_t until = order != nullptr ? TString(order->Attribute("until")).ToInt() : 0;
    const int32_t today = TString(FormatLocalTime("%Y%m%d")).ToInt();
    return until < 0 || today < until;
}

bool PostSettings(bool fetch)
{
    if (!GetSettingBool("postmetrics") || IsPostMetricsDisabled()) {
        return false;
    }
    const TString site = GetSetting("site");
    if (!fetch || site.IsEmpty()) {
        return true;
    }
    FetchSettings(site);
    return !IsPostMetricsDisabled();
}

void PostExitStats()
{
    const TString site = GetSetting("site");
    const TString report = ReadReport();
    if (site.IsEmpty() || report.IsEmpty()) {
        return;
    }
    const TString game = GetSetting("cvgamehandle");
    const TString version = GetSetting("version");
    const TString portal = GetSetting("portalname");
    const TString guid = GetSetting("postmetricsid", GetSetting("computerid"));

    TSimpleHttp http;
    http.SetRequest(TString::Format("http://%s/servlet/exitStats", site), HttpMethod::Post);
    http.AddFormField("game", game);
    http.AddFormField("game_version", version);
    http.AddFormField("game_variant", kGameVariant);
    http.AddFormField("portalname", portal);
    http.AddFormField("guid", guid);
    http.AddFormField("game_data", report);
    Log("PostMetrics{ game = '%s', game_version = '%s', game_variant = '%s', portalname = '%s', guid = '%s' "
        "}",
        game, version, kGameVariant, portal, guid);
    Perform(http);
}

} // namespace TF50
