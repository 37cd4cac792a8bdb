#include "framework/telegram.h"

#include <algorithm>
#include <tuple>

namespace ZKT::Core {
namespace {

constexpr uint32_t kRepeatWindowMs = 25;

} // namespace

Telegram::Telegram(uint32_t dispatchTime, ObjectId sender, ObjectId receiver, uint32_t message,
                   std::any extraInfo)
    : m_extraInfo(std::move(extraInfo)), m_dispatchTime(dispatchTime), m_message(message),
      m_receiver(receiver), m_sender(sender)
{
}

bool Telegram::operator==(const Telegram& other) const
{
    const auto [earlier, later] = std::minmax(m_dispatchTime, other.m_dispatchTime);
    return later - earlier < kRepeatWindowMs && m_sender == other.m_sender &&
           m_receiver == other.m_receiver && m_message == other.m_message;
}

bool Telegram::operator<(const Telegram& other) const
{
    // Ids compare as unsigned numbers, so an id of no object comes after every real one.
    const auto key = [](const Telegram& telegram) {
        return std::tuple(telegram.m_dispatchTime, static_cast<uint32_t>(telegram.m_sender),
                          static_cast<uint32_t>(telegram.m_receiver), telegram.m_message);
    };
    return *this != other && key(*this) < key(other);
}

} // namespace ZKT::Core
