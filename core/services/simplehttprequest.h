#pragma once

#include "core/foundation/files/file.h"
#include "core/platform/httptransfer.h"
#include "core/services/simplehttp.h"

#include <atomic>
#include <string>
#include <thread>

namespace TF50 {

/// A request under way on a thread of its own. Destroying it cancels the request and joins the thread.
class TSimpleHttpRequest {
public:
    TSimpleHttpRequest(HttpTransfer transfer, TString outputFile);

    HttpStatus GetStatus() const { return m_status; }
    std::string_view GetReply() const;

private:
    HttpStatus HttpWorker(const std::stop_token& stop);
    bool OpenDestination();
    bool Store(std::string_view bytes);
    void LogConnectionError(int error) const;

    const HttpTransfer m_transfer;
    const TString m_outputFile;

    // The worker's alone until it publishes the status.
    TFile m_file;
    std::string m_reply;
    bool m_hasAnswer = false;
    bool m_cannotWrite = false;

    std::atomic<HttpStatus> m_status = HttpStatus::Running;
    /// Last, so that it starts after and ends before everything that it uses.
    std::jthread m_worker;
};

} // namespace TF50
