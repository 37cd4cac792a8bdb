#pragma once

#include "adventure/interactions/interacion.h"
#include "framework/display/displayobject.h"
#include "framework/objectref.h"

#include <vector>

namespace ZKT::FreeNavigationLibrary::Interactions {

/// A thing in the scene that changes when something is used on it. The target fades away; of the further
/// assets, those whose names end in an odd digit are seen before the change and the others after it.
class TwoAssetsInteraction : public Interacion {
    TF50_CLASS(TwoAssetsInteraction, Interacion);

public:
    using Assets = std::vector<Core::ObjectRef<Core::DisplayObject>>;

    /// With `done` the scene shows the change at once. Without, the interaction starts disabled.
    TwoAssetsInteraction(TString name, Core::DisplayObject* target, Assets assets, TString fxName, bool done);

    static void SetAssetState(Core::DisplayObject* asset, bool after);

    /// Whether it has happened or could: the target is visible.
    bool IsDone() const override;
    void OnDone() override;

private:
    void SetAssetStates(bool after) const;

    bool m_startDone;
    Core::ObjectRef<Core::DisplayObject> m_target;
    Assets m_assets;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
