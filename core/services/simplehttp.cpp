#include "core/services/simplehttp.h"

#include "core/services/simplehttprequest.h"

#include <utility>

namespace TF50 {
namespace {

constexpr const char* kUserAgent = "Corvane";
constexpr std::string_view kReservedCharacters = " \"#$%&+,/:;<=>?@[\\]^`{|}";

} // namespace

TSimpleHttp::TSimpleHttp() = default;

TSimpleHttp::~TSimpleHttp() = default;

void TSimpleHttp::SetRequest(const TString& url, HttpMethod method, const TString& outputFile)
{
    m_request.reset();
    m_url = url;
    m_method = method;
    m_outputFile = outputFile;
    m_body = {};
    m_isFirstField = true;
}

void TSimpleHttp::AddFormField(const TString& key, const TString& value)
{
    const bool isFirst = std::exchange(m_isFirstField, false);
    const TString field = key + "=" + UrlEncode(value);
    if (m_method == HttpMethod::Post) {
        m_body += isFirst ? field : "&" + field;
    } else {
        m_url += (isFirst ? "?" : "&") + field;
    }
}

void TSimpleHttp::Start(uint32_t options)
{
    // The old worker must be done with the output file before the new one opens it.
    m_request.reset();
    HttpTransfer transfer{.url = m_url.Str(), .userAgent = kUserAgent};
    if (m_method == HttpMethod::Post) {
        transfer.form = m_body.Str();
    }
    transfer.bypassCaches = (options & HttpOption::kNoCache) != 0 || transfer.form || transfer.IsSecure();
    transfer.allowNameMismatch = (options & HttpOption::kAllowNameMismatch) != 0;
    m_request = std::make_unique<TSimpleHttpRequest>(std::move(transfer), m_outputFile);
}

HttpStatus TSimpleHttp::GetStatus() const
{
    return m_request ? m_request->GetStatus() : HttpStatus::Failed;
}

std::string_view TSimpleHttp::GetReply() const
{
    return m_request ? m_request->GetReply() : std::string_view();
}

TString UrlEncode(std::string_view text)
{
    std::string encoded;
    for (const char character : text) {
        if (kReservedCharacters.find(character) != std::string_view::npos) {
            encoded += TString::Format("%%%02X", character).View();
        } else {
            encoded += character;
        }
    }
    return encoded;
}

} // namespace TF50
