#include "core/foundation/thread.h"

#include "core/platform/threadpriority.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace TF50 {

namespace {

std::atomic<uint32_t> lastSerial = 0;
thread_local uint32_t currentSerial = 0;

} // namespace

TThread::~TThread()
{
    StopAndWait();
}

void TThread::Start(ThreadPriority priority)
{
    StopAndWait();
    m_thread = std::jthread([this, priority](std::stop_token stop) {
        currentSerial = ++lastSerial;
        AdjustThreadPriority(static_cast<int>(priority));
        Run(std::move(stop));
    });
}

void TThread::RequestStop()
{
    m_thread.request_stop();
}

void TThread::StopAndWait()
{
    if (m_thread.joinable()) {
        RequestStop();
        m_thread.join();
    }
}

bool TThread::SleepUnlessStopped(const std::stop_token& stop, uint32_t milliseconds)
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, std::chrono::milliseconds(milliseconds),
                                           [] { return false; });
    return !stop.stop_requested();
}

uint32_t GetCurrentThreadSerial()
{
    return currentSerial;
}

} // namespace TF50
