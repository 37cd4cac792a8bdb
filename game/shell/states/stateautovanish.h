#pragma once

#include "game/scenes/scene.h"

namespace ZKT::Nuvra::States {

/// A scene that is complete after "delay" seconds, or at a click unless "completeOnClick" is false. It is its
/// "actionOnComplete" that closes it.
class StateAutoVanish : public Scene {
    TF50_CLASS(StateAutoVanish, Scene);

public:
    using Scene::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;
    bool OnMouseDown(const TPoint& point) override;

private:
    void Vanish();

    int64_t m_remainingMs = 0;
    uint32_t m_lastTime = 0;
    bool m_completeOnClick = true;
    bool m_vanished = false;
};

} // namespace ZKT::Nuvra::States
