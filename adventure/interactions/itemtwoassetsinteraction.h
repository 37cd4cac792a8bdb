#pragma once

#include "adventure/interactions/containerinteraction.h"

namespace ZKT::FreeNavigationLibrary::Interactions {

class Item;
class TwoAssetsInteraction;

/// The use of one item on one thing in the scene, which changes the thing and uses the item up. Unless it is
/// `done` it starts disabled, and waits for `TryExecute`.
class ItemTwoAssetsInteraction : public ContainerInteraction {
    TF50_CLASS(ItemTwoAssetsInteraction, ContainerInteraction);

public:
    ItemTwoAssetsInteraction(TString name, Item& item, TwoAssetsInteraction& twoAssets, TString fxName,
                             bool done);

    bool Execute(Core::DisplayObjectContainer* fxParent = nullptr) override;
};

} // namespace ZKT::FreeNavigationLibrary::Interactions
