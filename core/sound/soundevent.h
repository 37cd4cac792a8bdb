#pragma once

#include <cstdint>
#include <memory>

namespace TF50 {

class TSoundInstance;

/// Is told, on the main thread, how a playing gets on.
class TSoundEventListener {
public:
    virtual ~TSoundEventListener() = default;

    virtual void OnNextSource(TSoundInstance& instance) = 0;
    virtual void OnFinished(TSoundInstance& instance) = 0;
};

/// A notice on its way from the sound thread to a listener.
struct TSoundEvent {
    std::shared_ptr<TSoundInstance> instance;
    TSoundEventListener* listener = nullptr;
    /// 0 reports the move to the next source. Anything else reports the end, once the instance has played
    /// for that many milliseconds: sources are read well ahead of what is heard.
    uint32_t delay = 0;
};

} // namespace TF50
