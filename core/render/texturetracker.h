#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>

namespace TF50 {

class TSurfaceTexture;

/// Measures texture thrashing: the bytes that a card with the memory of the setting "virtualvram" would have
/// to upload each frame, if it always gave up the texture that it drew longest ago.
class TTextureTracker {
public:
    /// Starts a frame, and starts afresh if the setting has changed.
    void Update();
    /// Notes that the texture is being drawn.
    void Touch(const std::shared_ptr<TSurfaceTexture>& texture);
    std::int64_t GetFrameBytes() const { return m_frameBytes; }
    void Clear();

private:
    struct Entry {
        std::weak_ptr<TSurfaceTexture> texture;
        std::int64_t bytes;
    };

    void EvictOverBudget();

    std::list<Entry> m_resident; ///< Least recently drawn first.
    std::map<std::weak_ptr<TSurfaceTexture>, std::list<Entry>::iterator, std::owner_less<>> m_index;
    std::int64_t m_total = 0;
    std::int64_t m_budget = 0;
    std::int64_t m_frameBytes = 0;
};

} // namespace TF50
