#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace TF50 {

/// One HTTP or HTTPS exchange. Redirects are followed, and the system's proxy settings apply.
struct HttpTransfer {
    /// Takes the next piece of the reply's body. False gives the transfer up.
    using Receiver = std::function<bool(std::string_view bytes)>;

    std::string url;
    std::string userAgent;
    /// Already encoded. With a form the request is a POST, without one a GET.
    std::optional<std::string> form;
    /// Asks the proxies on the way for a fresh reply.
    bool bypassCaches = false;
    /// The certificate may then name another host, but must still come from a trusted authority.
    bool allowNameMismatch = false;

    bool IsSecure() const { return url.starts_with("https:"); }

    /// Blocks until the reply is complete, whatever its HTTP status, or until a stop is requested. Returns 0
    /// for a complete reply and else libcurl's error code. Any thread may call it.
    int Perform(const Receiver& receive, const std::stop_token& stop) const;
};

} // namespace TF50
