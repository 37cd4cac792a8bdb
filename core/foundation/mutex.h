#pragma once

#include <chrono>
#include <mutex>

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
        return m_mutex.try_lock_for(std::chrono::milliseconds(timeoutMs));
    }

    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_timed_mutex m_mutex;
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
