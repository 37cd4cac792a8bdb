#pragma once

#include "tests/support/temporaryfolder.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TF50::Test {

/// A real HTTP server in a process of its own; loopbackserver.py describes it.
class LoopbackServer {
public:
    /// "plain", "secure" or "silent".
    explicit LoopbackServer(const std::string& kind = "plain");

    /// The address and port.
    const std::string& Site() const { return m_site; }
    void SetReply(std::string_view body) const { m_folder.Put("reply", body); }
    /// Each is the verb and path, the user agent and content type, an empty line and the body.
    std::vector<std::string> Requests() const;

private:
    struct ProcessCloser {
        void operator()(FILE* input) const { pclose(input); }
    };

    TemporaryFolder m_folder;
    std::unique_ptr<FILE, ProcessCloser> m_process;
    std::string m_site;
};

/// Waits in real time, up to half a minute.
bool WaitUntil(const std::function<bool()>& condition);

} // namespace TF50::Test
