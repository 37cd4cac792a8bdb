#include "core/services/metrics/metricsstore.h"

#include "core/foundation/binaryreader.h"
#include "core/foundation/binarywriter.h"
#include "core/foundation/files/xmldocument.h"
#include "core/foundation/platform.h"
#include "core/foundation/settings.h"
#include "core/platform/localtime.h"

#include <fstream>

namespace TF50 {
namespace {

constexpr const char* kTimeFile = "/time.dat";
constexpr uint32_t kMillisecondsPerSecond = 1000;

/// Only what looks like a number goes without quotes.
TString EncodeValue(TString value)
{
    value.Replace("\"", "\"\"", TStringFlags::ReplaceAll);
    return IsDigitChar(value.CharAt(0)) && !value.Contains(",") ? value : "\"" + value + "\"";
}

} // namespace

TMetricsStore::TMetricsStore() : m_startTime(TPlatform::GetTimer()) {}

TMetricsStore::~TMetricsStore()
{
    WriteComputerSpecs();
}

void TMetricsStore::SetStatus(const TString& key, const TString& value)
{
    m_status[key] = value;
}

TString TMetricsStore::GetStatus(const TString& key) const
{
    const auto found = m_status.find(key);
    return found != m_status.end() ? found->second : TString();
}

TMetricsTimer& TMetricsStore::GetTimer(const TString& name)
{
    return m_timers[name];
}

int32_t TMetricsStore::GetTimerMilliseconds(const TString& name) const
{
    const auto found = m_timers.find(name);
    return found != m_timers.end() ? found->second.GetMilliseconds() : 0;
}

uint32_t TMetricsStore::GetTotalPlayTime() const
{
    return TPlatform::GetTimer() - m_startTime + m_previousTotal;
}

void TMetricsStore::SetOutputFolder(const TString& folder)
{
    m_outputFolder = folder;
    SetSetting("collectspecs", folder);
}

void TMetricsStore::SetOutputFile(const TString& name)
{
    m_outputFile = name.StartsWith("/") ? name : "/" + name;
}

void TMetricsStore::ReadTimeFile()
{
    std::string bytes(sizeof(uint32_t), '\0');
    if (std::ifstream(GetPath(kTimeFile), std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        m_previousTotal = TBinaryReader(bytes).Read<uint32_t>();
    }
}

void TMetricsStore::WriteTimeFile() const
{
    std::ofstream(GetPath(kTimeFile), std::ios::binary)
        << TBinaryWriter().Write<uint32_t>(GetTotalPlayTime()).Bytes();
}

void TMetricsStore::WriteLine(const TString& name, const std::vector<TString>& values) const
{
    TString line = name + "," + FormatTimestamp();
    for (const TString& value : values) {
        line += "," + EncodeValue(value);
    }
    std::ofstream(GetPath(m_outputFile), std::ios::binary | std::ios::app) << line.View() << "\r\n";
}

/// Empty, so that no file opens, while there is no folder.
std::string TMetricsStore::GetPath(const TString& file) const
{
    return m_outputFolder.IsEmpty() ? std::string() : (m_outputFolder + file).Str();
}

TString TMetricsStore::FormatTimestamp() const
{
    return TString::Format("%s,%d", FormatLocalTime("%d.%m.%Y,%H:%M:%S"),
                           GetTotalPlayTime() / kMillisecondsPerSecond);
}

void TMetricsStore::WriteComputerSpecs() const
{
    SetSetting("getspecs", m_outputFolder);
    const TString path = GetSetting("specs");
    tinyxml2::XMLDocument document;
    if (path.IsEmpty() || document.LoadFile(path.CStr()) != tinyxml2::XML_SUCCESS ||
        document.RootElement() == nullptr) {
        return;
    }
    std::vector<TString> names;
    std::vector<TString> texts;
    for (const TiXmlElement* const field : ChildElements(document.RootElement())) {
        names.emplace_back(field->Name());
        texts.emplace_back(field->GetText());
    }
    WriteLine("ComputerSpecFields", names);
    WriteLine("ComputerSpecs", texts);
}

} // namespace TF50
