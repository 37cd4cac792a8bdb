#include "core/foundation/assets/loader.h"

#include "core/foundation/assets/assetmanager.h"

namespace TF50 {

TLoader::TLoader()
{
    Start(ThreadPriority::BelowNormal);
}

TLoader::~TLoader()
{
    Stop();
}

TLoader* TLoader::Instance()
{
    TAssetManager* manager = GetAssetManager();
    return manager ? &manager->GetLoader() : nullptr;
}

bool TLoader::ShouldAbort()
{
    TLoader* loader = Instance();
    if (!loader) {
        return true;
    }
    const std::scoped_lock lock(loader->m_mutex);
    return loader->m_stopped;
}

void TLoader::Queue(std::weak_ptr<TAsset> asset)
{
    const std::scoped_lock lock(m_mutex);
    if (!m_stopped) {
        m_queue.push_back(std::move(asset));
        m_changed.notify_all();
    }
}

void TLoader::Cancel(const TAsset& asset)
{
    // Comparing owners takes no handle, so no asset can die, and run its destructor, under the lock.
    const std::weak_ptr<const TAsset> wanted = asset.weak_from_this();
    const std::scoped_lock lock(m_mutex);
    std::erase_if(m_queue, [&](const std::weak_ptr<TAsset>& queued) {
        return !queued.owner_before(wanted) && !wanted.owner_before(queued);
    });
    m_changed.notify_all();
}

void TLoader::WaitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
}

void TLoader::Stop()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_stopped = true;
        m_queue.clear();
        m_changed.notify_all();
    }
    StopAndWait();
}

void TLoader::Run(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_queue.empty(); })) {
        const std::weak_ptr<TAsset> next = std::move(m_queue.front());
        m_queue.pop_front();
        m_busy = true;

        lock.unlock();
        if (const std::shared_ptr<TAsset> asset = next.lock()) {
            asset->EnsureLoaded();
        }
        lock.lock();

        m_busy = false;
        m_changed.notify_all();
    }
}

} // namespace TF50
