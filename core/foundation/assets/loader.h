#pragma once

#include "core/foundation/thread.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

namespace TF50 {

class TAsset;

/// The thread that loads queued assets, one at a time and in order. The queue holds them weakly, so an asset
/// that nobody wants any more is not loaded.
class TLoader : private TThread {
public:
    TLoader();
    ~TLoader() override;

    /// The asset manager's loader; null when there is no asset manager.
    static TLoader* Instance();

    /// Whether a long Load should give up because the loader is shutting down or gone.
    static bool ShouldAbort();

    void Queue(std::weak_ptr<TAsset> asset);
    void Cancel(const TAsset& asset);

    /// Blocks until the queue is empty and no load is running.
    void WaitUntilIdle();

    /// Drops the queue and ends the thread; call it before tearing down anything that a Load uses. Afterwards
    /// assets load only on demand.
    void Stop();

private:
    void Run(std::stop_token stop) override;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<std::weak_ptr<TAsset>> m_queue;
    bool m_busy = false;
    bool m_stopped = false;
};

} // namespace TF50
