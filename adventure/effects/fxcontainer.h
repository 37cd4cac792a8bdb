#pragma once

#include "framework/display/displayobjectcontainer.h"

#include <cstdint>
#include <memory>

namespace ZKT::FreeNavigationLibrary {

class Fx;

/// A container that plays the effect of its "fx" table once, and then runs its "callBackAction". With
/// "useGameFx" the effect plays on the game's shared `Fx` instead, and no action runs.
class FxContainer : public Core::DisplayObjectContainer {
    TF50_CLASS(FxContainer, DisplayObjectContainer);

public:
    FxContainer();
    ~FxContainer() override;

    void InitFromLua(const TWindowStyle& style) override;
    void Update() override;

private:
    Fx* GetFx() const;

    std::unique_ptr<Fx> m_ownFx;
    bool m_useGameFx = false;
    TString m_callBackAction;
    uint32_t m_nextUpdate = 0;
};

} // namespace ZKT::FreeNavigationLibrary
