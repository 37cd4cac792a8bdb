#pragma once

#include "core/foundation/classid.h"

#include <cstdint>
#include <stop_token>
#include <thread>

namespace TF50 {

enum class ThreadPriority { Idle = -2, BelowNormal = -1, Unchanged = 0, AboveNormal = 1 };

/// An engine thread: a subclass supplies the body and leaves it when asked to stop.
///
/// A subclass calls StopAndWait in its own destructor, since its members are gone by the time this one runs.
class TThread {
    TF50_ROOT_CLASS(TThread);

public:
    TThread() = default;
    virtual ~TThread();

    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    /// Runs the body on a new thread, after stopping an earlier run. The priority is a wish that the system
    /// may refuse.
    void Start(ThreadPriority priority = ThreadPriority::Unchanged);
    void RequestStop();
    void StopAndWait();

protected:
    virtual void Run(std::stop_token stop) = 0;

    /// Sleeps, but wakes as soon as a stop is requested; false in that case.
    static bool SleepUnlessStopped(const std::stop_token& stop, uint32_t milliseconds);

private:
    std::jthread m_thread;
};

/// A number of its own for each run of a TThread; 0 on the main thread and on any other.
uint32_t GetCurrentThreadSerial();

} // namespace TF50
