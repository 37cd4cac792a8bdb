#pragma once

#include "framework/object.h"

#include <any>
#include <cstdint>

namespace ZKT::Core {

/// A numbered message from one object to another. It names both by id, so either may die while it waits.
class Telegram {
public:
    Telegram() = default;
    Telegram(uint32_t dispatchTime, ObjectId sender, ObjectId receiver, uint32_t message,
             std::any extraInfo = {});

    uint32_t GetMessage() const { return m_message; }
    ObjectId GetSender() const { return m_sender; }
    ObjectId GetReceiver() const { return m_receiver; }
    /// Whatever the sender and the receiver have agreed on.
    const std::any& GetExtraInfo() const { return m_extraInfo; }
    /// The clock time at which a delayed telegram falls due; 0 for an immediate one.
    uint32_t GetDispatchTime() const { return m_dispatchTime; }
    void SetDispatchTime(uint32_t time) { m_dispatchTime = time; }

    /// True for a repeat: the same message between the same objects, due less than 25 ms apart.
    bool operator==(const Telegram& other) const;
    /// Orders by due time, sender, receiver and message; a repeat comes neither before nor after. Being a
    /// repeat is not transitive, so this is no order for a set or a sort.
    bool operator<(const Telegram& other) const;

private:
    std::any m_extraInfo;
    uint32_t m_dispatchTime = 0;
    uint32_t m_message = 0;
    ObjectId m_receiver = 0;
    ObjectId m_sender = 0;
};

} // namespace ZKT::Core
