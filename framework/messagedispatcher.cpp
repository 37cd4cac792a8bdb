#include "framework/messagedispatcher.h"

#include "core/foundation/clock.h"
#include "core/foundation/platform.h"

#include <algorithm>

namespace ZKT::Core {

void MessageDispatcher::SetClock(std::shared_ptr<TClock> clock)
{
    m_clock = std::move(clock);
}

void MessageDispatcher::Dispatch(int32_t delayMs, ObjectId sender, ObjectId receiver, uint32_t message,
                                 std::any extraInfo)
{
    if (!Object::FindById(receiver)) {
        return;
    }
    Telegram telegram(0, sender, receiver, message, std::move(extraInfo));
    if (delayMs == 0) {
        Deliver(receiver, telegram);
        return;
    }

    telegram.SetDispatchTime(Now() + static_cast<uint32_t>(delayMs));
    if (std::ranges::find(m_queue, telegram) == m_queue.end()) {
        const auto later =
            std::ranges::find_if(m_queue, [&](const Telegram& queued) { return telegram < queued; });
        m_queue.insert(later, std::move(telegram));
    }
}

void MessageDispatcher::Update()
{
    const uint32_t now = Now();
    while (!m_queue.empty() && m_queue.front().GetDispatchTime() < now) {
        // The receiver may change the queue.
        const Telegram telegram = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        Deliver(telegram.GetReceiver(), telegram);
    }
}

void MessageDispatcher::RemoveMessage(uint32_t message)
{
    const auto found = std::ranges::find(m_queue, message, &Telegram::GetMessage);
    if (found != m_queue.end()) {
        m_queue.erase(found);
    }
}

void MessageDispatcher::Clear()
{
    m_queue.clear();
}

void MessageDispatcher::Deliver(ObjectId receiver, const Telegram& telegram)
{
    if (Object* const object = Object::FindById(receiver)) {
        object->HandleMessage(telegram);
    }
}

uint32_t MessageDispatcher::Now() const
{
    return m_clock ? m_clock->GetTime() : TPlatform::GetTimer();
}

} // namespace ZKT::Core
