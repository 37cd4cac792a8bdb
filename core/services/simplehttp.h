#pragma once

#include "core/foundation/tstring.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace TF50 {

class TSimpleHttpRequest;

enum class HttpMethod { Get, Post };

enum class HttpStatus {
    Running,
    Done, ///< The whole reply has arrived, though it may be an error page.
    Failed,
    CannotWrite, ///< The output file could not be opened.
};

/// Flags for `TSimpleHttp::Start`.
namespace HttpOption {
/// Keeps the reply out of caches. Forms and secure requests always do.
inline constexpr uint32_t kNoCache = 1;
/// Accepts a trusted certificate that was made out to another host.
inline constexpr uint32_t kAllowNameMismatch = 2;
} // namespace HttpOption

/// Makes one HTTP or HTTPS request at a time, in the background; the owner polls for its end. There is no
/// time limit, but describing or starting another request, or destroying this object, cancels it.
class TSimpleHttp {
public:
    TSimpleHttp();
    ~TSimpleHttp();

    /// The reply goes to the file of that virtual name, or without one stays in memory.
    void SetRequest(const TString& url, HttpMethod method, const TString& outputFile = {});
    /// Adds to the body of a POST or the query of a GET. Only the value is encoded.
    void AddFormField(const TString& key, const TString& value);
    void Start(uint32_t options);

    /// `Failed` when no request has been started.
    HttpStatus GetStatus() const;
    /// Empty unless the request is done and had no output file.
    std::string_view GetReply() const;

private:
    TString m_url;
    TString m_outputFile;
    TString m_body;
    HttpMethod m_method = HttpMethod::Get;
    bool m_isFirstField = true;
    std::unique_ptr<TSimpleHttpRequest> m_request;
};

/// Percent-encodes the blank and the punctuation that means something in an address. Line ends and
/// characters beyond ASCII stay as they are.
TString UrlEncode(std::string_view text);

} // namespace TF50
