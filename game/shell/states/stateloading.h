#pragma once

#include "framework/display/bitmap.h"
#include "framework/media/assetpreloader.h"
#include "framework/objectref.h"
#include "framework/states/basegamestate.h"
#include <optional>

namespace ZKT::Nuvra {

/// Loads what its "assetScript" lists, one asset an update, behind the growing bitmap "loadBar", and then
/// gives way to its "nextState".
class StateLoading : public Core::BaseGameState {
    TF50_CLASS(StateLoading, BaseGameState);

public:
    using BaseGameState::Update;

    void PostChildrenInit(const TWindowStyle& style) override;
    void Enter(Object& owner) override;
    void Update(Object& owner) override;

private:
    void ShowProgress(double fraction);

    TString m_nextState;
    TString m_assetScript;
    std::optional<Core::AssetPreloader> m_preloader;
    Core::ObjectRef<Core::Bitmap> m_loadBar;
};

} // namespace ZKT::Nuvra
