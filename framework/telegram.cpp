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
    return *this != other &&
           std::tie(m_dispatchTime, m_sender, m_receiver, m_message) <
               std::tie(other.m_dispatchTime, other.m_sender, other.m_receiver, other.m_message);
}

} // namespace ZKT::Core
