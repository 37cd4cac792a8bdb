#include "adventure/interactions/twoassetsinteraction.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

TwoAssetsInteraction::TwoAssetsInteraction(TString name, Core::DisplayObject* target, Assets assets,
                                           TString fxName, bool done)
    : Interacion(std::move(name), std::move(fxName)), m_startDone(done), m_target(target),
      m_assets(std::move(assets))
{
    if (!target) {
        return;
    }
    if (done) {
        TwoAssetsInteraction::OnDone();
        MarkFinished();
    } else {
        target->SetVisible(true);
        SetAssetStates(false);
        SetEnabled(false);
    }
}

void TwoAssetsInteraction::SetAssetState(Core::DisplayObject* asset, bool after)
{
    if (asset && !asset->GetName().IsEmpty()) {
        const bool belongsAfter = asset->GetName().Substr(-1).ToInt() % 2 == 0;
        asset->SetVisible(belongsAfter == after);
    }
}

void TwoAssetsInteraction::SetAssetStates(bool after) const
{
    for (const auto& asset : m_assets) {
        SetAssetState(asset.Get(), after);
    }
}

bool TwoAssetsInteraction::IsDone() const
{
    return !IsPending() || (m_target && m_target->IsVisible());
}

void TwoAssetsInteraction::OnDone()
{
    if (m_target && m_startDone) {
        m_target->SetVisible(false);
    } else if (m_target) {
        m_target->FadeOut();
    }
    SetAssetStates(true);
    Interacion::OnDone();
}

} // namespace ZKT::FreeNavigationLibrary::Interactions
