#include "game/hud/slide.h"

#include <cmath>

namespace ZKT::Nuvra {

namespace {

constexpr float kShareOfDistancePerFrame = 0.2f;
constexpr float kSmallestStep = 0.1f;

} // namespace

void Slide::Bind(Core::DisplayObject* object, float closedY)
{
    m_object = object;
    m_closedY = closedY;
    if (object) {
        m_openY = object->GetPosition().y;
        object->SetPosition(object->GetPosition().x, closedY);
    }
}

void Slide::MoveTo(bool open)
{
    m_targetY = open ? m_openY : m_closedY;
    m_moving = true;
}

bool Slide::Step()
{
    if (!m_moving || !m_object) {
        return false;
    }
    const TVec2 position = m_object->GetPosition();
    const float step = (m_targetY - position.y) * kShareOfDistancePerFrame;
    m_moving = std::abs(step) >= kSmallestStep;
    m_object->SetPosition(position.x, m_moving ? position.y + step : m_targetY);
    return !m_moving;
}

} // namespace ZKT::Nuvra
