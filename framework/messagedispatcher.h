#pragma once

#include "framework/telegram.h"

#include <memory>
#include <vector>

namespace TF50 {
class TClock;
}

namespace ZKT::Core {

/// Delivers telegrams to `Object::HandleMessage`, at once or after a delay on a clock.
class MessageDispatcher {
public:
    /// The clock that delays are measured on; without one, the engine's timer.
    void SetClock(std::shared_ptr<TClock> clock);

    /// Delivers before returning when the delay is 0, and queues otherwise. A telegram to nobody is dropped,
    /// and so is one that repeats a queued telegram.
    void Dispatch(int32_t delayMs, ObjectId sender, ObjectId receiver, uint32_t message,
                  std::any extraInfo = {});
    /// Delivers the telegrams whose time has passed.
    void Update();
    /// Drops the earliest queued telegram with that number.
    void RemoveMessage(uint32_t message);
    void Clear();

    static void Deliver(ObjectId receiver, const Telegram& telegram);

private:
    uint32_t Now() const;

    std::vector<Telegram> m_queue; // earliest first
    std::shared_ptr<TClock> m_clock;
};

} // namespace ZKT::Core
