#include "tests/core/services/loopbackserver.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace TF50::Test {

using namespace std::chrono_literals;

LoopbackServer::LoopbackServer(const std::string& kind)
{
    setenv("no_proxy", "127.0.0.1", 1);
    SetReply("");
    const std::string command =
        "python3 '" NUVRA_LOOPBACK_SERVER "' '" + m_folder.Path("").string() + "' " + kind;
    m_process.reset(popen(command.c_str(), "we"));
    if (!WaitUntil([this] { return m_folder.Get("port").ends_with('\n'); })) {
        throw std::runtime_error("The loopback server did not start.");
    }
    m_site = "127.0.0.1:" + std::to_string(std::stoi(m_folder.Get("port")));
}

std::vector<std::string> LoopbackServer::Requests() const
{
    std::vector<std::string> requests;
    while (true) {
        std::string request = m_folder.Get("request" + std::to_string(requests.size()));
        if (request.empty()) {
            return requests;
        }
        requests.push_back(std::move(request));
    }
}

bool WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace TF50::Test
