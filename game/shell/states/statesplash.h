#pragma once

#include "framework/states/basegamestate.h"

namespace ZKT::Nuvra::States {

/// Stays for its "duration" or until a click, and then runs its "actionOnComplete" until that replaces it.
class StateSplash : public Core::BaseGameState {
    TF50_CLASS(StateSplash, BaseGameState);

public:
    using BaseGameState::Update;

    void InitFromLua(const TWindowStyle& style) override;
    void Update(Object& owner) override;
    bool OnMouseDown(const TPoint& point) override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    static constexpr int kDefaultDurationMs = 1000;

    int m_durationMs = kDefaultDurationMs;
    uint32_t m_startTime = 0; // 0 until the clock has been seen running
    bool m_done = false;
    TString m_actionOnComplete;
};

} // namespace ZKT::Nuvra::States
