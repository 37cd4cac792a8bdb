#include "core/services/simplehttprequest.h"

#include "core/foundation/log.h"

#include <utility>

namespace TF50 {

TSimpleHttpRequest::TSimpleHttpRequest(HttpTransfer transfer, TString outputFile)
    : m_transfer(std::move(transfer)), m_outputFile(std::move(outputFile)),
      m_worker([this](const std::stop_token& stop) { m_status = HttpWorker(stop); })
{
}

std::string_view TSimpleHttpRequest::GetReply() const
{
    return m_status == HttpStatus::Done ? m_reply : std::string_view();
}

HttpStatus TSimpleHttpRequest::HttpWorker(const std::stop_token& stop)
{
    const int error = m_transfer.Perform([this](std::string_view bytes) { return Store(bytes); }, stop);
    if (error == 0) {
        // An empty reply replaces the file too.
        OpenDestination();
    } else if (!m_hasAnswer && !stop.stop_requested()) {
        LogConnectionError(error);
    }
    if (m_cannotWrite) {
        return HttpStatus::CannotWrite;
    }
    const bool isStored = !m_file.IsOpen() || m_file.Close();
    return error == 0 && isStored ? HttpStatus::Done : HttpStatus::Failed;
}

/// Waits for the server's answer, so that a request that gets none leaves the old file in place.
bool TSimpleHttpRequest::OpenDestination()
{
    if (!std::exchange(m_hasAnswer, true) && !m_outputFile.IsEmpty()) {
        m_cannotWrite = !m_file.Open(m_outputFile, FileMode::Write);
    }
    return !m_cannotWrite;
}

bool TSimpleHttpRequest::Store(std::string_view bytes)
{
    if (!OpenDestination()) {
        return false;
    }
    if (m_file.IsOpen()) {
        return m_file.Write(bytes.data(), bytes.size()) == bytes.size();
    }
    m_reply += bytes;
    return true;
}

void TSimpleHttpRequest::LogConnectionError(int error) const
{
    const char* const plainKind = m_transfer.form ? "POST" : "InternetOpenUrl";
    Log("Error creating connection (%s) %d", m_transfer.IsSecure() ? "HTTPS" : plainKind, error);
}

} // namespace TF50
