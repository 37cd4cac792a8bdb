#pragma once

#include <chrono>
#include <mutex>
#include <thread>

namespace TF50 {

/// A mutex that the thread holding it may lock again, and whose Lock can give up after a time.
class TMutex {
public:
    static constexpr int kNoTimeout = -1;

    /// True when the mutex was acquired; every success is paired with one Unlock.
    bool Lock(int timeoutMs = kNoTimeout)
    {
        if (timeoutMs < 0) {
            m_mutex.lock();
            return true;
        }
        // Tries again and again rather than with a timed lock, which the C library takes by a call that
        // thread checkers do not see: they would then count the holder's unlock as a fault, and miss races.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!m_mutex.try_lock()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(kRetryInterval);
        }
        return true;
    }

    void Unlock() { m_mutex.unlock(); }

private:
    static constexpr std::chrono::milliseconds kRetryInterval{1};

    std::recursive_mutex m_mutex;
};

/// Holds a TMutex for the length of a scope.
class TMutexLock {
public:
    [[nodiscard]] explicit TMutexLock(TMutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~TMutexLock() { m_mutex.Unlock(); }

    TMutexLock(const TMutexLock&) = delete;
    TMutexLock& operator=(const TMutexLock&) = delete;

private:
    TMutex& m_mutex;
};

} // namespace TF50
